/*
 * Evaluates pure water and pure ammonia in each phase from the coefficients that
 * nh3h2o_component(i) returns, where any i other than 2 reads water. The reduced functions take
 * the gas constant as 1, and GLIPT and GGIPT merge enthalpy and entropy into G = h - Tr s. Each
 * specific wrapper divides T by 100 and p by 10, calls one reduced function and scales by a
 * molar-mass factor.
 */
#include "engine/workpairs/nh3h2o_pure.h"

#include "engine/base/guarded.h"

namespace vorcalc {

namespace nh3h2o {

// Liquid: a volume linear in pressure and quadratic in temperature, a heat
// capacity quadratic in temperature, both from the reference state
// (Tr0, pr0) where the enthalpy is hL0 and the entropy sL0.

double liquid_volume(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  return c.A1 + c.A2 * pr + c.A3 * Tr + c.A4 * Tr * Tr;
}

double liquid_enthalpy(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  // The heat capacity is integrated from Tr0 at pr0, where its pressure term vanishes, then v - T
  // dv/dT = A1 + A2 pr - A4 Tr^2 is integrated from pr0 to pr.
  return c.hL0 + c.B1 * (Tr - T0) + c.B2 / 2.0 * (Tr * Tr - T0 * T0) +
         c.B3 / 3.0 * (Tr * Tr * Tr - T0 * T0 * T0) +
         (pr - p0) * (c.A1 - c.A4 * Tr * Tr + c.A2 / 2.0 * (pr + p0));
}

double liquid_entropy(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  // The integral of cp/Tr from Tr0, then minus dv/dT = A3 + 2 A4 Tr times the pressure rise.
  return c.sL0 + c.B1 * SAFLN(Tr / T0) + c.B2 * (Tr - T0) + c.B3 / 2.0 * (Tr * Tr - T0 * T0) -
         (pr - p0) * (c.A3 + 2.0 * c.A4 * Tr);
}

double liquid_heat_capacity(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  // -T d2v/dT2 integrated over pressure; at pr = pr0 only the B polynomial remains.
  return c.B1 + c.B2 * Tr + c.B3 * Tr * Tr - 2.0 * c.A4 * Tr * (pr - c.pr0);
}

// Vapour: an ideal gas with a heat capacity quadratic in temperature plus
// virial terms in pr/Tr^3, pr/Tr^11 and pr^3/Tr^11.

double vapour_volume(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T3 = Tr * Tr * Tr, T11 = T3 * T3 * T3 * Tr * Tr;
  return Tr / pr + c.C1 + c.C2 / T3 + c.C3 / T11 + c.C4 * pr * pr / T11;
}

double vapour_enthalpy(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  const double T3 = Tr * Tr * Tr, T11 = T3 * T3 * T3 * Tr * Tr;
  const double T03 = T0 * T0 * T0, T011 = T03 * T03 * T03 * T0 * T0;
  // The D polynomial is the ideal-gas heat capacity; each virial part enters as its residual at
  // (Tr, pr) less that at (Tr0, pr0), e.g. C2/Tr^3 gives 4 C2 pr/Tr^3.
  return c.hG0 + c.D1 * (Tr - T0) + c.D2 / 2.0 * (Tr * Tr - T0 * T0) +
         c.D3 / 3.0 * (T3 - T03) + c.C1 * (pr - p0) + 4.0 * c.C2 * (pr / T3 - p0 / T03) +
         12.0 * c.C3 * (pr / T11 - p0 / T011) + 4.0 * c.C4 * (pr * pr * pr / T11 - p0 * p0 * p0 / T011);
}

double vapour_entropy(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  const double T4 = Tr * Tr * Tr * Tr, T12 = T4 * T4 * T4;
  const double T04 = T0 * T0 * T0 * T0, T012 = T04 * T04 * T04;
  // -ln(pr/pr0) is the ideal-gas pressure term; the virial parts are -dv/dT integrated over
  // pressure, so C2/Tr^3 gives 3 C2 pr/Tr^4.
  return c.sG0 + c.D1 * SAFLN(Tr / T0) + c.D2 * (Tr - T0) + c.D3 / 2.0 * (Tr * Tr - T0 * T0) -
         SAFLN(pr / p0) + 3.0 * c.C2 * (pr / T4 - p0 / T04) + 11.0 * c.C3 * (pr / T12 - p0 / T012) +
         11.0 / 3.0 * c.C4 * (pr * pr * pr / T12 - p0 * p0 * p0 / T012);
}

double vapour_heat_capacity(double Tr, double pr, int i) {
  const auto& c = nh3h2o_component(i);
  const double T4 = Tr * Tr * Tr * Tr, T12 = T4 * T4 * T4;
  // -T d2/dT2 of the virial volume integrated over pressure: 3*4 = 12 for Tr^-3, 11*12 = 132 for
  // Tr^-11, 132/3 = 44 for the pr^3 term.
  return c.D1 + c.D2 * Tr + c.D3 * Tr * Tr - 12.0 * c.C2 * pr / T4 - 132.0 * c.C3 * pr / T12 -
         44.0 * c.C4 * pr * pr * pr / T12;
}

}  // namespace nh3h2o

double GLIPT(const double& Tr, const double& pr, const int& i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  // hL - Tr sL merged: B1 (Tr - T0) - Tr B1 ln(Tr/T0) becomes the first bracket, and the pressure
  // part is the liquid volume integrated from pr0.
  return c.hL0 - Tr * c.sL0 + c.B1 * ((1.0 - SAFLN(Tr / T0)) * Tr - T0) -
         (Tr - T0) * (Tr - T0) * (c.B2 / 2.0 + c.B3 * (Tr + 2.0 * T0) / 6.0) +
         (pr - p0) * (c.A1 + c.A3 * Tr + c.A4 * Tr * Tr + c.A2 / 2.0 * (pr + p0));
}

double GGIPT(const double& Tr, const double& pr, const int& i) {
  const auto& c = nh3h2o_component(i);
  const double T0 = c.Tr0, p0 = c.pr0;
  const double T3 = Tr * Tr * Tr, T11 = T3 * T3 * T3 * Tr * Tr;
  const double T03 = T0 * T0 * T0, T011 = T03 * T03 * T03 * T0 * T0;
  // The same merge for the vapour, e.g. 4 C2 (pr/Tr^3 - p0/T0^3) - 3 Tr C2 (pr/Tr^4 - p0/T0^4)
  // gives the C2 term.
  return c.hG0 - Tr * c.sG0 + c.D1 * ((1.0 - SAFLN(Tr / T0)) * Tr - T0) -
         (Tr - T0) * (Tr - T0) * (c.D2 / 2.0 + c.D3 * (Tr + 2.0 * T0) / 6.0) + Tr * SAFLN(pr / p0) +
         c.C1 * (pr - p0) + c.C2 * (pr / T3 + p0 / T03 * (3.0 * Tr / T0 - 4.0)) +
         c.C3 * (pr / T11 + p0 / T011 * (11.0 * Tr / T0 - 12.0)) +
         c.C4 / 3.0 * (pr * pr * pr / T11 + p0 * p0 * p0 / T011 * (11.0 * Tr / T0 - 12.0));
}

namespace {

// A specific value: the reduced one at (T/100, p/10) times the factor of
// the component's molar mass.
template <double (*reduced)(double, double, int), double (*factor)(double)>
double specific(double T, double p, int i) {
  // For water at 373.15 K and 1.01325 bar the reduced call takes (3.7315, 0.101325), and the
  // enthalpy factor 831.4/18.015 is about 46.15.
  return factor(nh3h2o_component(i).M) * reduced(T / 100.0, p / 10.0, i);
}

}  // namespace

double HLIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::liquid_enthalpy, nh3h2o_enthalpy_factor>(T, p, i);
}
double HGIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::vapour_enthalpy, nh3h2o_enthalpy_factor>(T, p, i);
}
double SLIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::liquid_entropy, nh3h2o_entropy_factor>(T, p, i);
}
double SGIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::vapour_entropy, nh3h2o_entropy_factor>(T, p, i);
}
double VLIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::liquid_volume, nh3h2o_volume_factor>(T, p, i);
}
double VGIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::vapour_volume, nh3h2o_volume_factor>(T, p, i);
}
double CPLIPT(const double& T, const double& p, const int& i) {
  // Heat capacities use the entropy factor since both are in kJ/(kg K).
  return specific<nh3h2o::liquid_heat_capacity, nh3h2o_entropy_factor>(T, p, i);
}
double CPGIPT(const double& T, const double& p, const int& i) {
  return specific<nh3h2o::vapour_heat_capacity, nh3h2o_entropy_factor>(T, p, i);
}

}  // namespace vorcalc
