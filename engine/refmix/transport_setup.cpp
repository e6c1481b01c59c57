// The transport set-up: the components loaded again, their pair factors,
// the density routine prepared, then each component's liquid-density limit
// and the viscosity mass that makes the corresponding-states viscosity
// meet its own correlation.
#include <cmath>

#include "engine/refmix/components.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/numerics.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "engine/refmix/transport_scaling.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {
namespace {

constexpr double kEpsRef = 277.74, kSigmaRef = 5.067;
constexpr double kTwoThirds = corvane::runtime::f32(2.0 / 3.0);

// The slot's fluid can be computed: its number is in the tables and its
// record has the corresponding-states and ideal-gas parts.
bool transport_data(std::int32_t fluid) {
  return check_fluid_number("TRNSET", fluid) &&
         check_data("TRNSET", RecordPart::CorrespondingStates, fluid) &&
         check_data("TRNSET", RecordPart::IdealGas, fluid);
}

}  // namespace

void scale_lennard_jones(int k) {
  ComponentArea& c = REFMIX.CMP;
  if (c.LJOK[k]) return;
  c.EPSK[k] = kEpsRef * REFMIX.ECS.FK[k];
  c.SIGK[k] = kSigmaRef * CBRTSG(REFMIX.ECS.HK[k]);
}

double viscosity_mass(double eta, double eta0, double f, double h, double d_eta) {
  const double m = (eta - eta0) * std::pow(h, kTwoThirds) /
                   (d_eta * std::sqrt(f / REFMIX.MBWR0.M));
  return m * m;
}

void TRNSET(const Composition& X, const FluidList& LIST, std::int32_t& IERR) {
  REFMIX.TRN.ready = false;
  if (!mixture_ready()) {
    IERR = 1;
    return;
  }
  IERR = 0;
  const int n = component_count();
  ComponentArea& c = REFMIX.CMP;
  for (int k = 0; k < n; ++k) {
    const std::int32_t fluid = LIST[k];
    if (!transport_data(fluid)) {
      IERR = 1;
      return;
    }
    c.last_short_name = kFluidNames[fluid].short_name;
    c.NFK[k] = fluid;
    if (!LODCMP(k + 1, LIST)) {
      IERR = 1;
      return;
    }
  }
  ECSPRF();
  double rho = 0;
  std::int32_t ierr = 0;
  DCST(1.0, rho, 300.0, X, -1, ierr);
  TRNREF(X);
  REFMIX.TRN.ready = true;
}

void TRNREF(const Composition&) {
  const int n = component_count();
  ComponentArea& c = REFMIX.CMP;
  const EcsArea& e = REFMIX.ECS;
  TransportArea& t = REFMIX.TRN;
  for (int k = 0; k < n; ++k) {
    std::int32_t flag = 0;
    FRSTVP(k + 1, c.TCK[k], flag, 2);
    double ps, rhol, rhov;
    SAT0(c.TCK[k] / e.FK[k], ps, rhol, rhov);
    t.L[k] = rhol / e.HK[k];
  }
  for (int k = 0; k < n; ++k) {
    const double tf = c.ETAK[k][6];
    t.M_eta[k] = c.WMK[k];
    t.T_eta[k] = ISDEF(tf) && tf > 1e-6 ? tf : 0;
    if (t.T_eta[k] == 0) continue;
    std::int32_t flag = 0;
    FRSTVP(k + 1, tf, flag, 2);
    scale_lennard_jones(k);
    const double t0 = tf / e.FK[k];
    double ps, rhol, rhov;
    SAT0(t0, ps, rhol, rhov);
    const double d_eta = ETADNS(rhol, t0);
    const double eta = ETALK(k + 1, tf, flag);
    if (flag == 1) continue;
    t.M_eta[k] = viscosity_mass(eta, ETA0PC(tf, k + 1), e.FK[k], e.HK[k], d_eta);
  }
}

}  // namespace vorcalc::refmix
