#include "engine/water_if97/region5.h"

#include <array>

#include "engine/water_if97/gas.h"

namespace vorcalc {
namespace {

using if97::Term;

// IAPWS-IF97 (1997) Table 37: ideal-gas part, n0 tau^J0.
constexpr std::array<Term, 6> kIdeal{{
    {0, 0, -0.13179983674201e2},
    {0, 1, 0.68540841634434e1},
    {0, -3, -0.24805148933466e-1},
    {0, -2, 0.36901534980333},
    {0, -1, -0.31161318213925e1},
    {0, 2, -0.32961626538917},
}};

// IAPWS-IF97 (1997) Table 38: residual part, n pi^I tau^J.
constexpr std::array<Term, 5> kResidual{{
    {1, 0, -0.12563183589592e-3},
    {1, 1, 0.21774678714571e-2},
    {1, 3, -0.45942820899910e-2},
    {2, 9, -0.39724828359569e-5},
    {3, 3, 0.12919228289784e-6},
}};

constexpr if97::GasRegion kRegion5{kIdeal, kResidual, 1000.0, 0.0};

}  // namespace

double TAU5(double T) { return 1000.0 / T; }

double GAM5I(double pi, double tau) { return if97::ideal<kRegion5, if97::kF>(pi, tau).f; }
double GAM5IP(double pi, double tau) { return if97::ideal<kRegion5, if97::kFx>(pi, tau).fx; }
double GAM5IT(double pi, double tau) { return if97::ideal<kRegion5, if97::kFy>(pi, tau).fy; }
double GAM5IPP(double pi, double tau) { return if97::ideal<kRegion5, if97::kFxx>(pi, tau).fxx; }
double GAM5ITT(double pi, double tau) { return if97::ideal<kRegion5, if97::kFyy>(pi, tau).fyy; }
double GAM5IPT(double, double) { return 0.0; }
double GAM5R(double pi, double tau) { return if97::residual<kRegion5, if97::kF>(pi, tau).f; }
double GAM5RP(double pi, double tau) { return if97::residual<kRegion5, if97::kFx>(pi, tau).fx; }
double GAM5RT(double pi, double tau) { return if97::residual<kRegion5, if97::kFy>(pi, tau).fy; }
double GAM5RPP(double pi, double tau) { return if97::residual<kRegion5, if97::kFxx>(pi, tau).fxx; }
double GAM5RTT(double pi, double tau) { return if97::residual<kRegion5, if97::kFyy>(pi, tau).fyy; }
double GAM5RPT(double pi, double tau) { return if97::residual<kRegion5, if97::kFxy>(pi, tau).fxy; }

double PVRT5(double pi, double tau) { return if97::pvrt<kRegion5>(pi, tau); }
double URT5(double pi, double tau) { return if97::urt<kRegion5>(pi, tau); }
double SR5(double pi, double tau) { return if97::sr<kRegion5>(pi, tau); }
double HRT5(double pi, double tau) { return if97::hrt<kRegion5>(pi, tau); }
double CPR5(double pi, double tau) { return if97::cpr<kRegion5>(pi, tau); }
double CVR5(double pi, double tau) { return if97::cvr<kRegion5>(pi, tau); }
double KAP5(double pi, double tau) { return if97::kap<kRegion5>(pi, tau); }
double WR5PT(double pi, double tau) { return if97::w2rt<kRegion5>(pi, tau); }

double V5PT(double p, double T) { return if97::gas_v<kRegion5>(p, T); }
double H5PT(double p, double T) { return if97::gas_h<kRegion5>(p, T); }
double U5PT(double p, double T) { return if97::gas_u<kRegion5>(p, T); }
double S5PT(double p, double T) { return if97::gas_s<kRegion5>(p, T); }
double CP5PT(double p, double T) { return if97::gas_cp<kRegion5>(p, T); }
double CV5PT(double p, double T) { return if97::gas_cv<kRegion5>(p, T); }
double W5PT(double p, double T) { return if97::gas_w<kRegion5>(p, T); }
double KAP5PT(double p, double T) { return if97::gas_kap<kRegion5>(p, T); }
}  // namespace vorcalc
