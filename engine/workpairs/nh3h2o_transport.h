// Ammonia-water: empirical fits of the dynamic viscosity and the thermal
// conductivity of liquid water, of the liquid mixture and of liquid and
// gaseous ammonia, in the units of the water and steam branch of the
// medium routines: Pa s and kW/(m K). T in K, w the ammonia mass fraction.
#pragma once

namespace vorcalc {

double DVWATL(const double& T);
double DVMIXL(const double& T, const double& w);
double DVNH3G(const double& T);
double DVNH3L(const double& T);

double TCWATL(const double& T);
double TCMIXL(const double& T, const double& w);
double TCNH3G(const double& T);
double TCNH3L(const double& T);

}  // namespace vorcalc
