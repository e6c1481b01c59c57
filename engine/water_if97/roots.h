// The root finders of the IAPWS-IF97 package: f(x) = target in at most 40
// iterations, each a regula falsi step followed by a bisection step. The
// start values x1 and x2 are the caller's and shrink in place to the last
// bracket. The four one-variable finders differ in the argument order of
// the objective (D: the fixed datum, X: the searched variable), in what they
// do when the starts do not bracket the root and in what they return after
// 40 iterations; ROOT2D and ROOT2DB search a region 3 state (v, T) from two
// properties. tol is relative: a residual counts as met below |target tol|,
// a bracket as closed below |x1| tol.
#pragma once

namespace vorcalc {

using Objective = double (*)(double, double);
using ObjectiveTol = double (*)(double, double, double);

// f(data, x); runs the bracket iterations even without a sign change and
// returns the last regula falsi point after 40 iterations.
double ROOTDX(Objective f, double data, double target, double& x1, double& x2, double tol);
// ROOTDX for a caller that knows f(data, x2) = f2 already.
double rootdx_known_end(Objective f, double data, double target, double& x1, double& x2, double f2, double tol);
// f(x, data); starts without a sign change take secant iterations. After 40
// iterations the last regula falsi or secant point.
double ROOTXD(Objective f, double data, double target, double& x1, double& x2, double tol);
// f(data, x, tol) and f(x, data, tol): as ROOTDX, but 0 after 40 iterations.
double ROOTDXT(ObjectiveTol f, double data, double target, double& x1, double& x2, double tol);
double ROOTXDT(ObjectiveTol f, double data, double target, double& x1, double& x2, double tol);

// (v, T) with fi(v, T) = ti and fo(v, T) = to: a bracket search on T in
// [T1, T2] whose every step finds v by ROOTXD on fi (tolerance tol^1.25).
// ROOT2D starts every volume search from v1 and v2; ROOT2DB from the volumes
// found at the current ends of the temperature bracket. The result is
// written to v1 = v2 and T1 = T2; after 40 iterations without convergence it
// is the last regula falsi point.
void ROOT2D(Objective fo, double to, Objective fi, double ti, double& v1, double& v2, double& T1, double& T2,
            double tol);
void ROOT2DB(Objective fo, double to, Objective fi, double ti, double& v1, double& v2, double& T1, double& T2,
             double tol);

}  // namespace vorcalc
