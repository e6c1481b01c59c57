// Saturation and density of ammonia: the saturation pressure comes from
// the vapour-pressure equation, the two densities from the equation of
// state at that pressure.
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/ammonia_equation.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;
using namespace ammonia;

constexpr double kCriticalT = 405.4;     // K, of the IERR test
constexpr double kCriticalP = 11333.0;   // kPa, of the IERR test
constexpr double kSlopeFloor = 0.1;      // atm cm3/g, of the volume routine's iteration
constexpr double kVapourStart = f32(1e-4), kLiquidStart = f32(0.73);  // g/cm3

// Both phases at T and p (atm); the liquid's sums stay in REFMIX.NH3.
void phase_volumes(double T, double p, double& VL, double& VV) {
  const double m = REFMIX.SETUP.MW[0] / 1000;
  VV = m / density(p, kVapourStart, T, kSlopeFloor).rho;
  VL = m / density(p, kLiquidStart, T, kSlopeFloor).rho;
}

}  // namespace

void NH3SAT(const double& T, double& XL, double& XV, double& P, double& VL, double& VV,
            const Composition&, std::int32_t& IERR) {
  XL = XV = 1;
  IERR = T > kCriticalT ? kAmmoniaOutOfRange : 0;
  const double ps = vapour_pressure(T);
  P = kAtm * ps;
  // Above 405.5 K the vapour-pressure equation gives 0: no density has a
  // meaning there.
  if (ps == 0.0) return;
  phase_volumes(T, ps, VL, VV);
}

void NH3SAP(const double& P, double& XL, double& XV, double& T, double& VL, double& VV,
            const Composition&, std::int32_t& IERR) {
  XL = XV = 1;
  IERR = P > kCriticalP ? kAmmoniaOutOfRange : 0;
  const double p = P / kAtm;
  const double Ts = NH3TSP(p);
  if (Ts == 0.0) {
    IERR = kAmmoniaOutOfRange;
    return;
  }
  T = Ts;
  phase_volumes(T, p, VL, VV);
}

void NH3RHO(double& RHO, const double& P, const double& RHO0, const double& T, double& DPDRHO) {
  const Density d = density(P, RHO0, T, f32(0.1));
  RHO = d.rho;
  DPDRHO = d.dpdrho;
}

}  // namespace vorcalc::refmix
