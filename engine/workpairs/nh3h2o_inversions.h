// Ammonia-water: temperature or pressure of one phase from an enthalpy or
// an entropy. Each is a Newton iteration (tolerance 0.1 kJ/kg or
// 0.0001 kJ/(kg K), 50 steps) started at the saturation boundary of its
// phase; a given value on the other side of that boundary returns the
// boundary itself. T in K, p in bar, h in kJ/kg, s in kJ/(kg K), w the
// ammonia mass fraction; J 2 vapour, any other value liquid; i 1 water,
// 2 ammonia. At the step limit a routine writes its records, counts one
// warning and returns its last iterate.
#pragma once

namespace vorcalc {

// Mixture temperature from (p, h) and from (p, s) in phase J.
double TPHWJ(const double& p, const double& h, const int& J, const double& w);
double TPSWJ(const double& p, const double& s, const int& J, const double& w);

// Temperature of pure liquid (L) or vapour (G) i.
double TLIPH(const double& p, const double& h, const int& i);
double TGIPH(const double& p, const double& h, const int& i);
double TLIPS(const double& p, const double& s, const int& i);
double TGIPS(const double& p, const double& s, const int& i);

// Pressure of pure liquid or vapour i at (T, h).
double PLITH(const double& T, const double& h, const int& i);
double PGITH(const double& T, const double& h, const int& i);

// Pressure of the mixture w in phase J at the temperature T with the
// enthalpy h; each iterate is left in p, the last one returned.
double PTHWJ(double& p, const double& h, const int& J, const double& w, const double& T);

// State of pure i at p from h (s): T and the liquid and vapour mass
// fractions fL and fV.
void TPHPUR(const double& p, const int& i, const double& h, double& T, double& fL, double& fV);
void TPSPUR(const double& p, const int& i, const double& s, double& T, double& fL, double& fV);

}  // namespace vorcalc
