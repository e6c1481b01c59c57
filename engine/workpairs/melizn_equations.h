// The methanol / LiBr-ZnBr2 working pair: pure methanol (saturation line,
// a virial equation of state for the vapour, the liquid) and fits of the
// salt solution, which hold for methanol mass fractions 0.28 < W < 0.43.
// Units: T in K, p in Pa, h in J/kg, cp in J/(kg K), density kg/m3,
// viscosity Pa s, conductivity W/(m K); W the methanol mass fraction of
// the liquid.
#pragma once

namespace vorcalc {

// Pure methanol.
double PSMET(double T);            // saturation pressure
double TSMET(double p);            // saturation temperature
double RVMET(double T, double p);  // vapour density
double HVMET(double T, double p);  // vapour enthalpy
double CVMET(double T, double p);  // vapour heat capacity
double RLMET(double T, double p);  // liquid density
double HLMET(double T, double p);  // liquid enthalpy
double CLMET(double T, double p);  // liquid heat capacity
double VISMET(double T);           // liquid viscosity
double TCMET(double T);            // liquid thermal conductivity
double RVAPME(double T);           // heat of vaporisation at T
double SIGMET(double T);           // surface tension, N/m

// The salt solution.
double PSOL(double W, double T);   // vapour pressure
double TBSOL(double W, double p);  // bubble temperature
double HSOL(double W, double T);   // enthalpy
double THSOL(double W, double h);  // temperature from the enthalpy
double CPSOL(double W, double T);  // heat capacity
double RSOL(double W, double T);   // density
double VISSOL(double W, double T); // viscosity
double TCSOL(double W, double T);  // thermal conductivity
double DHSDW(double W, double T);  // derivative of the enthalpy with respect to W

namespace melizn {

// The solution enthalpy h0(W) + b(W) (t + k(W) t^2 / 2), t = T - 313.15.
double enthalpy_base(double W);   // h0
double enthalpy_slope(double W);  // b
double enthalpy_curve(double W);  // k

// The solution's vapour pressure is methanol's divided by exp(F(W, T)),
// F = P1(W) + P2(W)/T: its value and its first two derivatives in W (the
// second halved).
struct Depression {
  double F, dF, half_d2F;
};
Depression depression(double W, double T);

}  // namespace melizn

}  // namespace vorcalc
