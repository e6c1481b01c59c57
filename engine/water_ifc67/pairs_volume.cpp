// The engine's pair routines on the specific volume (shared with the other
// edition: volume_pairs.h).
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/pair_properties.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/volume_pairs.h"

namespace vorcalc {

using ifc67::EngineEdition;

int VAPORPV(double& p, double& v, const double& tol) {
  return ifc67::pressure_volume_pair<EngineEdition>(p, v, tol);
}

int VAPORVH(double& v, double& h, const double& tol) {
  return ifc67::volume_search<EngineEdition>(VAPOHPV, ifc67::kSearchVH, v, h, tol);
}

int VAPORVS(double& v, double& s, const double& tol) {
  return ifc67::volume_search<EngineEdition>(VAPOSPV, ifc67::kSearchVS, v, s, tol);
}

int VAPORVU(double& v, double& u, const double& tol) {
  return ifc67::volume_search<EngineEdition>(VAPOUPV, ifc67::kSearchVU, v, u, tol);
}

}  // namespace vorcalc
