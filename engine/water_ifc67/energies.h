// Specific internal energy u = h − 100·p·v of regions 2 and 3 in kJ/kg
// (1 bar·m3/kg = 100 kJ/kg); region 1 has VAPOU1 beside its other
// properties. Each runs its region routine first, so it can be handed to a
// root finder on its own, iterated variable first.
#pragma once

namespace vorcalc {

double VAPOU2(const double& p, const double& t);
double VAPOU3(const double& v, const double& t);

}  // namespace vorcalc
