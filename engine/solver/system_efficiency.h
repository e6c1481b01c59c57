// The net system efficiency of a calculated state, the optimiser's
// objective when no user function is chosen.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// result = (gross power - absorbed power) / heat input when the heat input
// and the gross power both exceed EPS; otherwise result is left as it
// was. APTYPE is lent to the node classification and comes back with the
// plain types it brought. Slices are stored by columns.
void SYSEFF(std::int32_t NAPP, std::int32_t NLIN, std::int32_t NTURB, std::int32_t NTDP, std::int32_t ndim10,
            std::int32_t NUMGEN, double EPS, std::span<const double> QTOTAL, std::span<const std::int32_t> PIPCON,
            std::span<char> APNAMS, std::span<const std::int32_t> APNUM, std::span<double> APDAT,
            std::span<std::int32_t> APTYPE, std::span<const std::int32_t> TDPTUR,
            std::span<const std::int32_t> APSID1, std::span<const double> PIPMFL,
            std::span<const std::int32_t> TDPPMP, std::span<const double> GENREA,
            std::span<const std::int32_t> GENAPP, std::span<const double> PIPLHV, double& result,
            std::span<const std::int32_t> PIPNUM);

// The same on the run's own control block and work array.
void SYSEFF(double& value);

}  // namespace vorcalc
