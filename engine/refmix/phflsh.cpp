// The state at given pressure and enthalpy: the boundary enthalpies at the
// bubble and dew points decide between subcooled liquid, two phases and
// superheated vapour; where the pressure has no bubble point the enthalpy
// at the pseudo-critical point decides the side.
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/state.h"
#include "engine/refmix/two_phase.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

// A boundary temperature below this share of Tc* ends the search.
constexpr double kColdShare = f32(0.4);
constexpr double kEnthalpyMatch = 0.2;  // kJ/kmol

}  // namespace

void PHFLSH(const double& H, const double& P, const Composition& X, double& T, double& Q,
            Composition& XL, Composition& XV, double& VL, double& VV, double& HL, double& HV,
            std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  STATUS = kStateFound;
  REFMIX.IPRINT = 0;
  const int nc = component_count();
  double& Tc = REFMIX.SEARCH.phflsh_Tc_start;
  double Pc = 0, Vc = 0;
  CRITX(X, Tc, Pc, Vc);
  const double hc = enthalpy_tv(Tc, Vc, X);

  Composition z = X;
  double VVb = 0;
  std::int32_t ierr = 0;
  BUBLP(P, z, XV, T, VL, VVb, true, ierr);
  const double Tb = T;
  double V = 0;
  if (ierr != 0) {
    Q = beyond_two_phase(HPIN, H, P, X, Tc, hc, Vc, T, V, STATUS);
    VL = VV = V;
    HL = HV = H;
    XL = XV = X;
    return;
  }
  if (Tb < kColdShare * Tc) {
    STATUS = kStateBoundaryTooCold;
    return;
  }
  HL = enthalpy_tv(Tb, VL, X);
  HV = enthalpy_tv(Tb, VVb, X);
  if (H <= HL) {
    Q = beside_two_phase(HPIN, H, P, X, Tb, HL, VL, true, HL, HV, T, V, STATUS);
    HL = H;
    VL = V;
    VV = VVb;
    return;
  }

  z = X;
  double Td = 0, VLd = 0;
  BUBLP(P, XL, z, Td, VLd, VV, false, ierr);
  if (ierr != 0) note_status(STATUS, kStateEndPointFailed);
  if (Td < kColdShare * Tc) {
    // The bubble temperature, as the routine has always returned here.
    T = Tb;
    note_status(STATUS, kStateBoundaryTooCold);
    return;
  }
  HV = enthalpy_tv(Td, VV, X);
  if (H >= HV) {
    VL = VLd;
    HL = enthalpy_tv(Td, VLd, X);
    Q = beside_two_phase(HPIN, H, P, X, Td, HV, VV, false, HL, HV, T, V, STATUS);
    HV = H;
    VV = V;
    return;
  }

  inside_two_phase(H, kEnthalpyMatch, enthalpy_tv, P, X, nc, Tb, Td, VVb, HL, HV, T, Q, XL, XV, VL,
                   VV, STATUS);
}

}  // namespace vorcalc::refmix
