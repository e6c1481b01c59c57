// Region 3 states from the pressure and one caloric property (h, s or u) by
// Newton steps on the Helmholtz equation in (delta, tau): one evaluation of
// phi and its derivatives gives both residuals and their Jacobian, where a
// nested search on T and v needs a volume search at every temperature.
#pragma once

namespace vorcalc {

enum class Caloric3 { kEnthalpy, kEntropy, kEnergy };

// Where the state must lie: T in [t1, t2] and, below the critical
// pressure, v on the liquid (v <= vc) or the vapour side (v >= vc). Above
// it an isotherm meets the isobar once: either side.
enum class Side3 { kLiquid, kVapour, kEither };
struct Box3 {
  double t1;
  double t2;
  Side3 side;
};

// (v, T) with P3VT(v, T) = p within |p| tol^1.25 and y(v, T) = y within
// |y| tol, by Newton steps from the (v, T) given, which it overwrites.
// False when the steps find no mechanically stable state (dp/dv < 0) in
// the box within their limit; the caller then searches otherwise.
bool newton3(Caloric3 given, double p, double y, const Box3& box, double tol, double& v, double& T);

}  // namespace vorcalc
