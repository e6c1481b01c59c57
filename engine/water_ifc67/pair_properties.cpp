#include "engine/water_ifc67/pair_properties.h"

#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/pair_state.h"

namespace vorcalc {

using State = ifc67::PairState<ifc67::EngineEdition>;

double VAPOHTS(const double& t, const double& s, const double& tol) { return State::h_ts(t, s, tol); }
double VAPOUTS(const double& t, const double& s, const double& tol) { return State::u_ts(t, s, tol); }

double VAPOHPV(const double& p, const double& v, const double& tol) { return State::h_pv(p, v, tol); }
double VAPOSPV(const double& p, const double& v, const double& tol) { return State::s_pv(p, v, tol); }
double VAPOUPV(const double& p, const double& v, const double& tol) { return State::u_pv(p, v, tol); }

}  // namespace vorcalc
