// Heat input and absorbed power of the whole plant, as the system
// efficiency takes them after every calculation and the efficiencies table
// lists them. APTYPE holds the type codes (type x 10 + class digit) while
// these run; e is the net energy flow into each apparatus (kW); tables are
// slices stored by columns (APDAT NAPP x 50, PIPCON NLIN x 4, APSID1
// NAPP x 2, TDPPMP NTDP x ndim10).
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/pipehelp.h"

namespace vorcalc {

// Heat an apparatus takes in (kW): a fuel input the heating value (LHV
// item, else its pipe's, when above 1e-4) times the mass flow of its first
// side-2 outlet; a boiler or reheater -e / ETHAB (-e when ETHAB is not
// given); every other apparatus 0.
double absorbed_heat(std::int32_t pos, std::int32_t NAPP, std::int32_t NLIN, std::span<const double> e,
                     std::span<const std::int32_t> PIPCON, std::span<const double> APDAT,
                     std::span<const std::int32_t> APTYPE, std::span<const std::int32_t> APSID1,
                     std::span<const double> PIPMFL, std::span<const double> PIPLHV);

// Qsys: the heat input of the plant, the sum of absorbed_heat over all
// apparatus (negative terms included).
void HEATIN(std::int32_t NAPP, std::int32_t NLIN, std::span<const double> e, std::span<const std::int32_t> PIPCON,
            std::span<const double> APDAT, std::span<const std::int32_t> APTYPE,
            std::span<const std::int32_t> APSID1, std::span<const double> PIPMFL, std::span<const double> PIPLHV,
            double& Qsys);

// Pabs: the power the motor-driven pumps and compressors absorb (-e over
// their drive efficiency, which goes to ETHATT, item 16, of every pump and
// compressor) plus the given powers of the &AUXPOW consumers.
void ABSPWR(std::int32_t NAPP, std::int32_t NTDP, std::int32_t ndim10, std::span<const double> e,
            std::span<double> APDAT, std::span<const std::int32_t> APTYPE, std::span<const std::int32_t> TDPPMP,
            double& Pabs, std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> PIPMFL);

}  // namespace vorcalc
