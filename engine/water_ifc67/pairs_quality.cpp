// The engine's pair routine on entropy and quality (shared with the other
// edition: quality_pairs.h).
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/quality_pairs.h"

namespace vorcalc {

int VAPORSX(double& s, double& x, const double& tol) {
  return ifc67::entropy_quality_pair<ifc67::EngineEdition>(s, x, tol);
}

}  // namespace vorcalc
