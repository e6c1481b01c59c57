// Post-processing after a converged calculation: the derived apparatus
// values, the choice of the listing tables, and the feasibility tests of
// the pipes and the balance tests of the nodes and valves.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// Sets the first sixteen print flags from the print level L (5 or more:
// all off), the gas components, the exergy flag and the apparatus present
// (APTYPE holding type codes); the last four keep their values.
void PRTSEL(std::int32_t L, std::int32_t NSPEC, bool EXGFLG, std::span<const std::int32_t> APTYPE,
            std::int32_t NAPP, std::int32_t NUMGEN, std::int32_t NDLOAD, std::int32_t NTDP);

// Derived items: the fuel mass flow DELM of boilers and reheaters with a
// given LHV, POWER of turbines and fuel cells, ETHATT and POWER of pumps
// and compressors. e is the energy balance (kW), APDAT NAPP x 50, TDPPMP
// the pump entries of the &TDP records (NTDP x ndim10), all by columns.
void APDERV(std::int32_t NAPP, std::span<const double> e, std::span<const std::int32_t> APTYPE,
            std::span<double> APDAT, std::span<const std::int32_t> TDPPMP, std::int32_t NTDP, std::int32_t ndim10);

// The tests on the message file: negative mass flows (warnings),
// pressures below zero and temperatures below absolute zero (errors), and
// energy balances of nodes (types 9 and 11) and valves (14) off by 0.5 kW
// or more (warnings). APDAT NAPP x 50.
void FEASCHK(Pipes pipes, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
             std::span<const double> e, std::span<const double> APDAT);

}  // namespace vorcalc
