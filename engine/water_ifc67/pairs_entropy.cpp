// The engine's pair routines on enthalpy or internal energy with entropy
// (shared with the other edition: entropy_pairs.h).
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/entropy_pairs.h"
#include "engine/water_ifc67/pair_properties.h"
#include "engine/water_ifc67/pairs.h"

namespace vorcalc {

using ifc67::EngineEdition;

int VAPORHS(double& h, double& s, const double& tol) {
  return ifc67::enthalpy_entropy_pair<EngineEdition>(VAPOHTS, h, s, tol);
}

int VAPORUS(double& u, double& s, const double& tol) {
  return ifc67::energy_entropy_pair<EngineEdition>(VAPOUTS, u, s, tol);
}

}  // namespace vorcalc
