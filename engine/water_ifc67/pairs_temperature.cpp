// The engine's pair routines on temperature with volume, enthalpy, internal
// energy or entropy (the decision is shared: temperature_pairs.h).
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/temperature_pairs.h"

namespace vorcalc {

using ifc67::EngineEdition;
using namespace ifc67::on_temperature;

int VAPORTV(double& t, double& v, const double& tol) {
  return temperature_pair<EngineEdition, Volume<EngineEdition>>(t, v, tol);
}
int VAPORTH(double& t, double& h, const double& tol) {
  return temperature_pair<EngineEdition, Enthalpy<EngineEdition>>(t, h, tol);
}
int VAPORTU(double& t, double& u, const double& tol) {
  return temperature_pair<EngineEdition, Energy<EngineEdition>>(t, u, tol);
}
int VAPORTS(double& t, double& s, const double& tol) {
  return temperature_pair<EngineEdition, Entropy<EngineEdition>>(t, s, tol);
}

}  // namespace vorcalc
