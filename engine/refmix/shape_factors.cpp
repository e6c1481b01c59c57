// Shape factors of a component: f and h from the generalised form in the
// reduced temperature, with the 150 K floor of the reference temperature.
//
// The saturation-boundary attempt stops at its guard T0 > 0.4 Tc0 for
// every reference temperature above the floor (Tc0 = 374.179 K), so the
// factors always come from the generalised form; the attempt's saturation
// evaluations would feed only the secant behind the guard and are not made.
#include <algorithm>
#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

constexpr double kLowestTr = 0.3;
constexpr double kHighestTr = 0.9;   // of the saturation-boundary window
constexpr double kTopTr = 2.0;       // the factors stay at their value there beyond it
constexpr double kFloor = 150.0;     // K, lowest reference temperature of the attempt
constexpr double kFactorStep = 1e-4;

// Coefficient rows of ECSK (0-based).
constexpr int kA1 = 11, kA2 = 12, kB1 = 13, kB2 = 14;

bool derivative_mode(std::int32_t mode) { return mode != kShapeAgain && mode != kShapeFirstNoDerivatives; }

// What is left of the saturation-boundary attempt: the component's
// constants for the liquid-density routine, and the floor. Returns the
// reduced temperature of the generalised form.
double boundary_attempt(int k, double T, double Tr, std::int32_t& IFLAG, std::int32_t MODE) {
  const ComponentArea& c = REFMIX.CMP;
  REFMIX.ECS.CMPLST = {c.TCK[k], c.PCK[k], c.DCK[k], c.SCLK[k], c.ZCK[k]};
  const double omega0 = REFMIX.MBWR0.omega;
  double f1 = MODE == kShapeFirst || MODE == kShapeFirstNoDerivatives
                  ? c.F0K[k] * (1 + (c.WK[k] - omega0) *
                                        (kShapeStart0 + kShapeStart1 * std::log(T / c.TCK[k])))
                  : REFMIX.ECS.FK[k];
  for (int pass = 1; pass <= 2; ++pass) {
    const double T0 = T / (f1 * (1 + kFactorStep));
    if (T0 > kFloor) return Tr;  // the guard ends the attempt
    f1 = c.F0K[k];
  }
  IFLAG = 1;
  return T / c.TCK[k];
}

void generalised(int k, double Tr, std::int32_t MODE) {
  const ComponentArea& c = REFMIX.CMP;
  EcsArea& e = REFMIX.ECS;
  const auto& row = c.ECSK[k];
  const double t = std::log(std::min(kTopTr, Tr));
  const double dw = c.WK[k] - REFMIX.MBWR0.omega;
  const double theta = 1 + dw * (row[kA1] + row[kA2] * t);
  const double phi = 1 + dw * (row[kB1] + row[kB2] * t);
  e.FK[k] = c.F0K[k] * theta;
  e.HK[k] = c.H0K[k] * phi;
  if (!derivative_mode(MODE)) return;
  if (Tr > kTopTr) {
    e.FTK[k] = e.HTK[k] = 0;
  } else {
    e.FTK[k] = dw * row[kA2] / theta;
    e.HTK[k] = dw * row[kB2] / phi;
  }
}

// The ratios of the whole fluid; a pure fluid on its own equation is not
// reduced at all.
void fluid_ratios(int k) {
  EcsArea& e = REFMIX.ECS;
  const SetupArea& s = REFMIX.SETUP;
  if (s.NC == 1) {
    e.FX = e.FK[k];
    e.HX = e.HK[k];
  }
  const std::int32_t first = REFMIX.CMP.NFK[0];
  if (s.model_kind == kModelCorrespondingStates && s.NC == 1 && is_fluid_number(first) &&
      has_own_equation(first)) {
    e.FREF = e.HREF = 1;
    e.FTK[k] = e.HTK[k] = 0;
  } else {
    e.FREF = e.FX;
    e.HREF = e.HX;
  }
}

bool slot_ok(const char* routine, std::int32_t I) {
  if (I >= 1 && I <= kMaxComponents) return true;
  refuse_slot(routine, I);
  return false;
}

}  // namespace

void FRSTVP(const std::int32_t& I, const double& T, std::int32_t& IFLAG, const std::int32_t& MODE) {
  if (!slot_ok("FRSTVP", I)) return;
  IFLAG = 0;
  const int k = I - 1;
  EcsArea& e = REFMIX.ECS;
  if (REFMIX.CMP.NFK[k] == kReferenceFluid) {
    e.FK[k] = e.HK[k] = 1;
    e.FTK[k] = e.HTK[k] = 0;
    fluid_ratios(k);
    return;
  }
  double Tr = std::max(kLowestTr, T / REFMIX.CMP.TCK[k]);
  if (Tr > kLowestTr && Tr < kHighestTr) Tr = boundary_attempt(k, T, Tr, IFLAG, MODE);
  generalised(k, Tr, MODE);
  fluid_ratios(k);
}

void FRSTVC(const std::int32_t& I, const double& T, const double& OMEGA, const double& RHOC,
            const double& TC, const double& ZC, std::int32_t& IFLAG, const std::int32_t& MODE) {
  if (!slot_ok("FRSTVC", I)) return;
  IFLAG = 0;
  const int k = I - 1;
  ComponentArea& c = REFMIX.CMP;
  const MbwrBlock& m0 = REFMIX.MBWR0;
  c.WK[k] = OMEGA;
  c.DCK[k] = RHOC;
  c.TCK[k] = TC;
  c.ZCK[k] = ZC;
  c.F0K[k] = TC / m0.Tc;
  c.H0K[k] = m0.rhoc * m0.Zc / (RHOC * ZC);
  const double Tr = boundary_attempt(k, T, std::max(kLowestTr, T / TC), IFLAG, MODE);
  generalised(k, Tr, MODE);
  fluid_ratios(k);
}

}  // namespace vorcalc::refmix
