// Ammonia-water: the state of a mixture of overall ammonia mass fraction w
// in or near the two-phase region, with the compositions w' (wL) of its
// liquid and w'' (wG) of its vapour and the phase fractions fL and fV
// (fV the quality). Subcooled and superheated states fall back to the
// single-phase inversions. T in K, p in bar, h in kJ/kg, s in kJ/(kg K).
#pragma once

namespace vorcalc {

// From (p, h) and from (p, s); n the number of the last bisection pass.
// A pressure outside 0.1 to 50 bar is reported and computed all the same.
void TPHWCO(const double& p, const double& w, const double& h, double& T, double& wL, double& wG, double& fL,
            double& fV, int& n);
void TPSWCO(const double& p, const double& w, const double& s, double& T, double& wL, double& wG, double& fL,
            double& fV, int& n);

// From (p, x): a secant search on the vapour composition; m switches on
// the record at the 200-guess limit.
void TPXWCO(const double& p, const double& w, const double& x, double& T, double& wL, double& wG, int& n,
            const bool& m);

// From (T, x): a chord iteration on the pressure between the bubble and
// the dew pressure. A temperature outside what 0.1 to 50 bar give for
// (w, x) is reported with its window and counted as an error; p then
// holds the not-given marker and false is returned.
bool PTXWCO(const double& T, const double& w, const double& x, double& p, double& wL, double& wG);

}  // namespace vorcalc
