// Node classification: the connection apparatus (node, sink/source, node
// with energy equation) get a class digit from their pipes, so that the
// result stages can tell a junction from a fork and a heat input from a
// fuel input. NODCLS turns every plain type t into the type code 10 t plus
// that digit; the caller turns the codes back by integer division by 10.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// Sub-classes of the sink/source (type 10) that the result tables read.
inline constexpr std::int32_t kHeatInputCode = 103;
inline constexpr std::int32_t kHeatOutputCode = 104;
inline constexpr std::int32_t kFuelInputCode = 105;

// QTOTAL: net enthalpy flow into each apparatus (kW); PIPCON NLIN x 4 and
// APDAT NAPP x 50 by columns; APNAMS NAPP names of 12 characters, of which
// the not-given name "XXXXXXXXXXXX" is replaced by the class name.
// Warning 4.09 for SUBTYP 2 on a sink/source with an inlet.
void NODCLS(std::int32_t NLIN, std::int32_t NAPP, std::span<const std::int32_t> APNUM,
            std::span<const double> QTOTAL, std::span<const std::int32_t> PIPCON, std::span<std::int32_t> APTYPE,
            std::span<char> APNAMS, std::span<const double> APDAT, std::span<const double> PIPLHV);

// Every type code back to its plain type.
void NODUNC(std::int32_t NAPP, std::span<std::int32_t> APTYPE);

}  // namespace vorcalc
