// Region 1 of IAPWS-IF97 (liquid water): the Gibbs free energy
// gamma(pi, tau), pi = p/16.53 MPa, tau = 1386 K/T, with its derivatives,
// the dimensionless property combinations and the properties in MPa, K,
// m3/kg, kJ/kg, kJ/(kg K) and m/s.
#pragma once

#include <array>

#include "engine/water_if97/terms.h"

namespace vorcalc {

// Reduced variables.
double TAU1(double T);
double PI1(double p);

// gamma and its derivatives (P: in pi, T: in tau).
double GAM1(double pi, double tau);
double GAM1P(double pi, double tau);
double GAM1T(double pi, double tau);
double GAM1PP(double pi, double tau);
double GAM1TT(double pi, double tau);
double GAM1PT(double pi, double tau);

// pv/(RT), u/(RT), s/R, h/(RT), cp/R, cv/R, w^2/(RT) and the isentropic
// exponent w^2/(pv).
double PVRT1(double pi, double tau);
double URT1(double pi, double tau);
double SR1(double pi, double tau);
double HRT1(double pi, double tau);
double CPR1(double pi, double tau);
double CVR1(double pi, double tau);
double W2RT1(double pi, double tau);
double KAP1(double pi, double tau);

// Properties from p [MPa] and T [K].
double V1PT(double p, double T);
double H1PT(double p, double T);
double U1PT(double p, double T);
double S1PT(double p, double T);
double CP1PT(double p, double T);
double CV1PT(double p, double T);
double W1PT(double p, double T);
double KAP1PT(double p, double T);

// h [kJ/kg] or s [kJ/(kg K)] with its slope along the isobar, cp or cp/T.
struct Slope1 {
  double y;
  double dydt;
};

// Region 1 along one isobar, for the searches that step on T: the pressure
// power of every term is worked out once, and one pass at each temperature
// gives the property with its slope.
class Isobar1 {
 public:
  explicit Isobar1(double p);
  Slope1 enthalpy(double T) const;
  Slope1 entropy(double T) const;

 private:
  // gamma (when asked for), gamma_tau and gamma_tautau at tau.
  template <unsigned W>
  if97::Sums at(double tau) const;

  std::array<double, 34> x_power_;  // (7.1 - pi)^I of each term
};

}  // namespace vorcalc
