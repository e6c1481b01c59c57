#include "engine/gasmix/shift_equilibria.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/recent.h"
#include "engine/base/roots.h"

namespace vorcalc {

namespace {

constexpr std::int32_t kJointPasses = 35;
constexpr double kJointSettled = 1e-4;

// What a reaction's warning shows of one amount.
struct Shown {
  const char* label;
  double amount;
};

// The extent z of the reaction with the polynomial c (ascending powers, N
// coefficients) that the amounts allow: consumed at most a and b, produced
// at most c and d per unit of extent. On a failure of the root finder the
// warning `title` with the amounts as given is written and counted. false
// when no single admissible extent exists (or the root finder failed);
// z is then the chosen root, if any, else 0.
template <std::size_t N>
bool extent(std::array<double, N> c, double a, double b, double pc, double pd, const char* title,
            std::span<const Shown> shown, double& z, bool& failed) {
  failed = false;
  std::array<double, N> re{}, im{}, work{};
  std::int32_t m = 0, ier = 0;
  constexpr auto n = static_cast<std::int32_t>(N);
  POLRTS(c, n, re, im, work, m, ier);
  if (ier != 0) {
    corvane::runtime::write_list(kUnitMessages, title);
    for (const Shown& s : shown) corvane::runtime::write_fmt(kUnitMessages, "(A22,F12.5)", s.label, s.amount);
    failed = true;
  }
  std::int32_t isel = 0;
  ROOTSEL(isel, n, re, im, a, b, pc, pd, failed);
  z = isel >= 1 && isel <= m ? re[static_cast<std::size_t>(isel - 1)] : 0.0;
  return isel >= 1 && isel <= m;
}

// The shifted amounts of the gases shifted lately. A fuel cell's voltage
// search shifts the same few anode gases at every step (999 shifts of 58
// gases in the bundled fuel-cell plant); the result is a function of the
// constant and the four amounts alone, so a shift that repeats their bits
// takes the bits it had. A failed shift is never kept: shifted again, it
// warns again.
struct Shift {
  Bits K, CO2, H2, CO, H2O;
  bool operator==(const Shift&) const = default;
};
struct Shifted {
  double CO2, H2, CO, H2O;
};
struct ShiftHash {
  std::size_t operator()(const Shift& s) const {
    return hash_bits(hash_bits(hash_bits(hash_bits(hash_bits(0, s.K), s.CO2), s.H2), s.CO), s.H2O);
  }
};
KeptAnswers<Shift, Shifted, 6, ShiftHash> shifts;

}  // namespace

void WGSR(double K, double& CO2, double& H2, double& CO, double& H2O, bool& failed) {
  const Shift shift{Bits(K), Bits(CO2), Bits(H2), Bits(CO), Bits(H2O)};
  if (const Shifted* kept = shifts.find(shift)) {
    failed = false;
    CO2 = kept->CO2, H2 = kept->H2, CO = kept->CO, H2O = kept->H2O;
    return;
  }
  // (CO2 + z)(H2 + z) = K (CO - z)(H2O - z)
  const std::array<double, 3> c{CO2 * H2 - K * CO * H2O, CO2 + H2 + K * (CO + H2O), 1.0 - K};
  const Shown shown[] = {{"   Mole fraction CO2: ", CO2},
                         {"   Mole fraction H2 : ", H2},
                         {"   Mole fraction CO : ", CO},
                         {"   Mole fraction H20: ", H2O}};
  double z = 0.0;
  if (!extent(c, CO, H2O, CO2, H2, "Warning: Water-gas-shift reaction failed:", shown, z, failed)) return;
  CO -= z;
  H2O -= z;
  CO2 += z;
  H2 += z;
  if (!failed) shifts.keep(shift, {CO2, H2, CO, H2O});
}

void REFEQ(double K, double& CH4, double& H2O, double& CO, double& H2, bool& failed) {
  // (CO + z)(H2 + 3z)^3 = K (CH4 - z)(H2O - z)
  const std::array<double, 5> c{CO * H2 * H2 * H2 - K * CH4 * H2O, 9.0 * CO * H2 * H2 + H2 * H2 * H2 + K * (CH4 + H2O),
                                27.0 * CO * H2 + 9.0 * H2 * H2 - K, 27.0 * (CO + H2), 27.0};
  const Shown shown[] = {{"   Mole fraction CH4: ", CH4},
                         {"   Mole fraction H20: ", H2O},
                         {"   Mole fraction CO : ", CO},
                         {"   Mole fraction H2 : ", H2}};
  double z = 0.0;
  if (!extent(c, CH4, H2O, CO, H2 / 3.0, "Warning: CH4-reforming reaction failed:", shown, z, failed)) return;
  CH4 -= z;
  H2O -= z;
  CO += z;
  H2 += 3.0 * z;
}

void BOUDEQ(double K, double& C, double& CO2, double& CO, bool& failed) {
  // (CO + 2z)^2 = K (CO2 - z); solid carbon has unit activity.
  const std::array<double, 3> c{CO * CO - K * CO2, 4.0 * CO + K, 4.0};
  const Shown shown[] = {
      {"   Mole fraction CO2: ", CO2}, {"   Mole fraction C  : ", C}, {"   Mole fraction CO : ", CO}};
  double z = 0.0;
  // No second product: the reaction cannot run backwards into carbon.
  if (!extent(c, C, CO2, CO / 2.0, 0.0, "Warning: Boudouard reaction failed:", shown, z, failed)) return;
  C -= z;
  CO2 -= z;
  CO += 2.0 * z;
}

void WGSREF(double Kref, double Kshift, double& CH4, double& H2, double& CO, double& H2O, double& CO2,
            bool& failed) {
  for (std::int32_t pass = 1; pass <= kJointPasses; ++pass) {
    const std::array<double, 5> before{H2, CO, H2O, CO2, CH4};
    bool reforming_failed = false;
    REFEQ(Kref, CH4, H2O, CO, H2, reforming_failed);
    WGSR(Kshift, CO2, H2, CO, H2O, failed);
    // The shift clears the flag on entry; a failed reforming step must
    // still reach the caller.
    failed = failed || reforming_failed;
    if (failed) return;
    const std::array<double, 5> after{H2, CO, H2O, CO2, CH4};
    bool settled = true;
    for (std::size_t i = 0; i < after.size(); ++i) settled = settled && std::fabs(after[i] - before[i]) < kJointSettled;
    if (settled) return;
  }
  CNTERR();
  corvane::runtime::stop_run("== NO CONVERGENCE IN WGSREF ==");
}

}  // namespace vorcalc
