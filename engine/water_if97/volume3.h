// The volume of a region 3 state from the pressure and a temperature above
// the critical one, where an isotherm meets an isobar once.
#pragma once

namespace vorcalc {

// v [m3/kg] with P3VT(v, T) = p [MPa] at T [K] between the critical
// temperature and the top of the 2-3 boundary: Newton steps on the
// density from a start read off a table, to a step within tol of the
// density; where a step leaves the bracket the steps have built or meets
// an unstable slope (near the critical point), the bracket search of
// ROOTXD between the region's start volumes, within |p| tol.
double volume3_above_critical(double p, double T, double tol);

}  // namespace vorcalc
