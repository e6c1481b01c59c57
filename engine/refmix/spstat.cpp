// The state at given pressure and entropy: the saturated entropies at the
// bubble and dew points decide between compressed liquid, two phases and
// superheated vapour; above the pseudo-critical pressure the entropy at
// the pseudo-critical point decides the side.
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/state.h"
#include "engine/refmix/two_phase.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

// A bubble temperature below this share of Tc* lies below the range the
// bubble-point search covers.
constexpr double kBelowRangeShare = f32(0.31);
constexpr double kEntropyMatch = 2e-6;  // kJ/(kmol K)

}  // namespace

void SPSTAT(const double& S, const double& P, const Composition& Z, double& T, double& Q,
            Composition& X, Composition& Y, double& VL, double& VV, double& SL, double& SV,
            std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  STATUS = kStateFound;
  const int nc = component_count();
  double& Tc = REFMIX.SEARCH.spstat_Tc_start;
  double Pc = 0, Vc = 0;
  CRITX(Z, Tc, Pc, Vc);

  REFMIX.IPRINT = 0;
  Composition z = Z;
  double Tb = 0, VVb = 0;
  std::int32_t ierr = 0;
  BUBLP(P, z, Y, Tb, VL, VVb, true, ierr);
  const double VLb = VL;
  const double sc = SVTMIX(Tc, Vc, Z);
  if (kBelowRangeShare * Tc > Tb) {
    STATUS = kStateBelowSaturationRange;
    return;
  }

  double V = 0;
  if (ierr != 0) {
    Q = beyond_two_phase(SPIN, S, P, Z, Tc, sc, Vc, T, V, STATUS);
    VL = VV = V;
    SL = SV = S;
    X = Y = Z;
    return;
  }

  SL = SVTMIX(Tb, VLb, Z);
  SV = SVTMIX(Tb, VVb, Z);
  if (S <= SL) {
    Q = beside_two_phase(SPIN, S, P, Z, Tb, SL, VLb, true, SL, SV, T, V, STATUS);
    VL = V;
    VV = VVb;
    SL = S;
    X = Y = Z;
    return;
  }

  double Td = Tb, VLd = VLb;
  if (nc > 1) {
    z = Z;
    BUBLP(P, X, z, Td, VLd, VV, false, ierr);
    if (ierr != 0) note_status(STATUS, kStateEndPointFailed);
  } else {
    VV = VVb;
    X = Z;
  }
  const double VVd = VV;
  SV = SVTMIX(Td, VVd, Z);
  if (S >= SV) {
    SL = SVTMIX(Td, VLd, Z);
    Q = beside_two_phase(SPIN, S, P, Z, Td, SV, VVd, false, SL, SV, T, V, STATUS);
    VV = V;
    VL = VLd;
    SV = S;
    X = Y = Z;
    return;
  }

  inside_two_phase(S, kEntropyMatch, SVTMIX, P, Z, nc, Tb, Td, VVb, SL, SV, T, Q, X, Y, VL, VV,
                   STATUS);
}

}  // namespace vorcalc::refmix
