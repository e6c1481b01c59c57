// The pair routines: each takes two given values and a relative tolerance,
// places the state in a sub-region and leaves that sub-region's own pair in
// its two arguments:
//   1 region 1 (p, T)   2 region 2 (p, T)
//   3 region 3, vapour side (v, T)   4 region 3, liquid side (v, T)
//   5 wet above 350 °C (x, T)   6 wet up to 350 °C (x, T)
//   7 not placed (arguments unchanged)
#pragma once

namespace vorcalc {

using PairRoutine = int (*)(double& first, double& second, const double& tol);

int VAPORPT(double& p, double& t, const double& tol);
int VAPORPX(double& p, double& x, const double& tol);
int VAPORTX(double& t, double& x, const double& tol);
int VAPORPH(double& p, double& h, const double& tol);
int VAPORPS(double& p, double& s, const double& tol);
int VAPORPU(double& p, double& u, const double& tol);
int VAPORPV(double& p, double& v, const double& tol);
int VAPORTV(double& t, double& v, const double& tol);
int VAPORTH(double& t, double& h, const double& tol);
int VAPORTU(double& t, double& u, const double& tol);
int VAPORTS(double& t, double& s, const double& tol);
int VAPORSX(double& s, double& x, const double& tol);
int VAPORHS(double& h, double& s, const double& tol);
int VAPORUS(double& u, double& s, const double& tol);
int VAPORVH(double& v, double& h, const double& tol);
int VAPORVS(double& v, double& s, const double& tol);
int VAPORVU(double& v, double& u, const double& tol);

}  // namespace vorcalc
