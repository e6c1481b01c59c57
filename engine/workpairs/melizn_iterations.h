// The methanol / LiBr-ZnBr2 pair: the inversions of its equations. T in
// K, p in Pa, h in J/kg. An iteration that fails writes its record and
// counts one warning, and returns its last estimate.
#pragma once

namespace vorcalc {

double WBSOL(double T, double p);  // methanol fraction of the solution boiling at (T, p)
double TL1PH(double p, double h);  // temperature of liquid methanol
double TG1PH(double p, double h);  // temperature of methanol vapour

namespace melizn {

// Temperature T and quality X of the solution of overall methanol
// fraction W at (P, H); X <= 0 marks the subcooled solution, whose T is
// that of the solution at W. Distinct from the absorption pairs' flash:
// this one follows the solution's own bubble line.
void THPWI(const double& H, const double& P, const double& W, double& T, double& X);

}  // namespace melizn

}  // namespace vorcalc
