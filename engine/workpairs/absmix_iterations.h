// Absorption working pairs: the inversions of the pair equations and the
// crystallisation limits. T in K, P in bar, H in kJ/kg; n the pair number.
// An iteration that fails writes its record and counts one warning; the
// value it was to deliver keeps what it had before the call.
#pragma once

namespace vorcalc::absmix {

// The bubble temperature at P of a liquid of fraction WL, as TWGA finds
// it; false when the search fails (its record written, one warning
// counted). T is then the last temperature tried (330 K when none was).
// T and WG hold the caller's values on entry, for the record.
bool bubble_temperature(double P, double WL, int n, double& T, double WG);

}  // namespace vorcalc::absmix

namespace vorcalc {

// The bubble temperature T at P of a liquid of fraction WL; WG := 1.
void TWGA(const double& P, const double& WL, double& T, double& WG, const int& n);
// The liquid fraction WL whose equilibrium pressure at T is P; WG := 1.
void WFGA(const double& T, const double& P, double& WL, double& WG, const int& n);
// The temperature T at which ENTHA in the mode gives H at (P, w).
void TENTHA(const int& mode, const double& P, const double& w, const double& H, double& T, const int& n);
// Temperature T and quality X of a mixture of overall fraction W at (P, H).
// X <= 0 marks a subcooled liquid, whose T is that of the liquid at W.
void THPWI(const double& H, const double& P, const double& W, double& T, double& X, const int& n);

// The crystallisation fraction WC at T of pairs 2, 3 and 17; FLAG := 1
// (with a message) when the liquid of fraction W has reached it. The
// caller clears FLAG.
void CRIS2(const double& W, const double& T, double& WC, int& FLAG);
void CRIS3(const double& W, const double& T, double& WC, int& FLAG);
void CRIS17(const double& W, const double& T, double& WC, int& FLAG);
// FLAG := 0, then the limit of pair n; WC := 0 for pairs without one.
void CRISAL(const double& W, const double& T, double& WC, int& FLAG, const int& n);

}  // namespace vorcalc
