// The refrigerant block (medium codes -3.1 to -3.8): the records of its
// eight refrigerants, the saturation line every routine of the block
// stands on, and the range checks.
//
// Units inside the block are English: P psia, T degrees Rankine, v ft3/lb,
// density lb/ft3, h Btu/lb, s and heat capacities Btu/(lb R). The entry
// FREON (freon.h) converts from and to the engine's units.
//
// A record holds 52 constants, read by their entry number from 1 as the
// equations name them: rec(8) is the critical pressure. Every range or
// critical-point violation writes its message, counts one error and stops
// the run at once; the saturated-liquid density of forms 1 and 2 has no
// value above the critical temperature: one counted error and the
// not-given marker.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/runtime/numeric.h"

namespace vorcalc {

struct FreonRecord {
  std::array<double, 52> entry{};
  constexpr double operator()(int n) const { return entry[static_cast<std::size_t>(n - 1)]; }
};

// The records by refrigerant number: 1 R502, 2 R22, 3 R114, 4 R113, 5 R13,
// 6 R12, 7 R11, 8 R23.
inline constexpr int kFreonCount = 8;
extern const std::array<FreonRecord, kFreonCount> FRNDAT;

namespace freon {

// psia ft3/lb to Btu/lb: the equation of state's double and the latent
// heat's single-precision value.
inline constexpr double kJ = 0.185053;
inline constexpr double kJLatent = corvane::runtime::f32(0.185053);
inline constexpr double kLn10 = 2.302585092994046;

// The named entries.
constexpr double rankine_offset(const FreonRecord& r) { return r(41); }
constexpr double critical_temperature(const FreonRecord& r) { return r(12) + r(41); }
constexpr double critical_pressure(const FreonRecord& r) { return r(8); }
constexpr double pressure_min(const FreonRecord& r) { return r(49); }
constexpr double pressure_max(const FreonRecord& r) { return r(50); }
constexpr double temperature_min(const FreonRecord& r) { return r(51); }
constexpr double temperature_max(const FreonRecord& r) { return r(43); }
constexpr double saturation_max(const FreonRecord& r) { return r(52); }

}  // namespace freon

// MODE 1: P := the saturation pressure at T. Any other MODE: T := the
// saturation temperature at P by Newton steps from the record's start
// temperature (from the lowest temperature where that start lies at or
// above the critical temperature). 100 steps without convergence write the
// iteration message and count one error; a last T outside the saturation
// range is then replaced by its middle, with the out-of-range block.
void VPEQM(double& P, double& T, const std::int32_t& MODE, const FreonRecord& rec);

// dP/dT of the vapour-pressure curve at T, scaled with the P given.
double DPDTFR(const double& P, const double& T, const FreonRecord& rec);

// Saturated-liquid density (lb/ft3) by form 1, 2 or 3; forms 1 and 2 above
// the critical temperature: one counted error and the not-given marker.
double RHOLQ1(const double& T, const FreonRecord& rec);
double RHOLQ2(const double& T, const FreonRecord& rec);
double RHOLQ3(const double& T, const FreonRecord& rec);

// 1 / density by the record's form, or the not-given marker.
double VLIQFR(const double& T, const FreonRecord& rec);

// The latent heat J T (vg - vf(T)) dP/dT (Btu/lb), or the not-given marker
// where vf has no value.
double HFGFRE(const double& T, const double& P, const double& vg, const FreonRecord& rec);

// The range checks (a value that is not a number fails); `name` is the
// 8-character routine name the message prints.
void PCHKFR(const double& P, const double& lower, const double& upper, std::string_view name);
void TCHKFR(const double& T, const double& lower, const double& upper, std::string_view name);
void XCHKFR(const double& x, std::string_view name);

namespace freon {

// The end of every violation: one counted error and the immediate stop.
[[noreturn]] void fatal_end();

// True where the liquid density has no value: the saturated liquid at T
// does not exist for the record's form.
bool no_liquid(const double& T, const FreonRecord& rec);

}  // namespace freon

}  // namespace vorcalc
