// The engine's pair routines on pressure with enthalpy, entropy or internal
// energy (the decision is shared: pressure_pairs.h).
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/pressure_pairs.h"

namespace vorcalc {

using ifc67::EngineEdition;
using namespace ifc67::on_pressure;

int VAPORPH(double& p, double& h, const double& tol) {
  return pressure_pair<EngineEdition, Enthalpy<EngineEdition>>(p, h, tol);
}
int VAPORPS(double& p, double& s, const double& tol) {
  return pressure_pair<EngineEdition, Entropy<EngineEdition>>(p, s, tol);
}
int VAPORPU(double& p, double& u, const double& tol) {
  return pressure_pair<EngineEdition, Energy<EngineEdition>>(p, u, tol);
}

}  // namespace vorcalc
