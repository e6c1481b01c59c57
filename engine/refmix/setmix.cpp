#include "engine/refmix/setmix.h"

#include <cmath>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/components.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/mixture_functions.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

namespace rt = corvane::runtime;

constexpr std::int32_t kAmmonia = 38;
constexpr double kNormalPressure = 101.325;  // kPa
// Below this critical temperature a fluid's reference temperature is its
// normal boiling point whatever the choice.
constexpr double kColdFluid = 280.0;  // K
// The gas constant of the own-equation offsets, kJ/(kmol K), and the
// density times temperature of the ideal gas at 101.325 kPa (mol K/L).
constexpr double kOwnGasConstant = 8.31434;
constexpr double kIdealGasAtmosphere = 12.18677610008732;

struct ReferenceValues {
  double h, s;  // kJ/kg, kJ/(kg K)
};

ReferenceValues reference_values(std::int32_t choice) {
  return choice == kReference273 ? ReferenceValues{200, 1} : ReferenceValues{0, 0};
}

double reference_temperature(std::int32_t choice, const BasicFluid& f) {
  if (f.Tc < kColdFluid) return f.Tb;
  switch (choice) {
    case kReference233: return 233.15;
    case kReference273: return 273.15;
    default: return f.Tb;
  }
}

// The data the model kind needs of each fluid of LIST, the first gap
// refused with its line. Mixtures of every kind but the ammonia equation
// are computed on the CSD equation, whose record must be complete with its
// ideal-gas polynomial; a pure fluid of kind 2 needs its
// corresponding-states and ideal-gas data, its own MBWR coefficients
// where its equation is its own, and its CSD record too, which the
// saturation routines start from.
bool data_present(std::int32_t kind, std::int32_t nc, const FluidList& list) {
  if (kind == kModelAmmonia) {
    if (nc == 1 && list[0] == kAmmonia) return true;
    rt::write_fmt(kUnitMessages,
                  "(1X,'*** SETMIX: MODEL KIND 3 (AMMONIA EQUATION) ONLY FOR PURE NH3 (NUMBER ',I0,')')",
                  kAmmonia);
    return false;
  }
  for (int i = 0; i < nc; ++i) {
    const std::int32_t n = list[i];
    // Without its ideal-gas polynomial every enthalpy and entropy would be
    // wrong while the states converge, so such a record is not used at all.
    if (!check_data("SETMIX", RecordPart::Csd, n) ||
        !check_data("SETMIX", RecordPart::CsdIdealGas, n)) {
      return false;
    }
    if (kind != kModelCorrespondingStates || nc != 1) continue;
    if (!check_data("SETMIX", RecordPart::CorrespondingStates, n) ||
        !check_data("SETMIX", RecordPart::IdealGas, n)) {
      return false;
    }
  }
  return true;
}

bool request_valid(std::int32_t nc, const FluidList& list) {
  if (nc < 1 || nc > kMaxComponents) {
    rt::write_fmt(kUnitMessages, "(1X,'*** SETMIX: NO MIXTURE OF ',I0,' COMPONENTS (1 TO ',I0,')')",
                  nc, kMaxComponents);
    return false;
  }
  for (int i = 0; i < nc; ++i) {
    if (!check_fluid_number("SETMIX", list[i])) return false;
  }
  return data_present(REFMIX.SETUP.model_kind, nc, list);
}

// No current mixture: the caller's inputs and the start of the next
// pseudo-critical search stay, everything the set-up writes goes.
void drop_mixture() {
  SetupArea& s = REFMIX.SETUP;
  SetupArea empty;
  empty.model_kind = s.model_kind;
  empty.reference_choice = s.reference_choice;
  empty.FIN0 = s.FIN0;
  empty.FIN1 = s.FIN1;
  empty.XMIX = s.XMIX;
  empty.Tc_star = s.Tc_star;
  s = empty;
  REFMIX.CMP.NC = 0;
  REFMIX.TRN.ready = false;
}

// Step 1 and 2: switches, components and pair tables.
void place_components(std::int32_t nc, const FluidList& list) {
  SetupArea& s = REFMIX.SETUP;
  s.TOLH = 1e-4;
  s.TOLS = 5e-6;
  s.NC = REFMIX.CMP.NC = nc;
  s.ammonia = s.model_kind == kModelAmmonia ? 1 : 0;
  const BasicFluid& first = kBasicTable[list[0]];
  s.Tc1 = first.Tc;
  s.Pc1 = first.Pc;
  s.Vc1 = first.Vc;
  for (int i = 0; i < nc; ++i) {
    const std::int32_t n = list[i];
    const BasicFluid& f = kBasicTable[n];
    s.pair_slot[i] = {n, f.D1, f.D2, f.D3};
    if (s.model_kind == kModelCorrespondingStates) LODCMP(i + 1, list);
    s.MW[i] = f.M;
    s.TREF[i] = reference_temperature(s.reference_choice, f);
    s.HOFF[i] = s.SOFF[i] = 0;
    s.VREF[i] = 1;
    for (int j = i + 1; j < nc; ++j) {
      s.FIJ0(i + 1, j + 1) = s.FIJ0(j + 1, i + 1) = s.FIN0(i + 1, j + 1);
      s.FIJ1(i + 1, j + 1) = s.FIJ1(j + 1, i + 1) = s.FIN1(i + 1, j + 1);
    }
    s.FIJ0(i + 1, i + 1) = 0;
    // The ammonia equation of kind 3 leaves the CSD record unread.
    if (const CsdRecord* c = csd_record(n)) s.csd[i] = *c;
  }
}

// The transport set-up loads every component of the list, so it runs only
// when all of them have the data it needs; otherwise it is left out
// without a line (TRNSET itself would refuse them).
bool transport_data(std::int32_t nc, const FluidList& list) {
  for (int i = 0; i < nc; ++i) {
    if (!has_data(list[i], RecordPart::CorrespondingStates) ||
        !has_data(list[i], RecordPart::IdealGas)) {
      return false;
    }
  }
  return true;
}

Composition pure(int r) {
  Composition x{};
  x[r - 1] = 1;
  return x;
}

}  // namespace

bool fix_reference_state(const std::int32_t& R) {
  SetupArea& s = REFMIX.SETUP;
  const int k = R - 1;
  const ReferenceValues ref = reference_values(s.reference_choice);
  Composition x = pure(R), y{};
  double p = 0, vl = s.VREF[k], vv = 0;
  std::int32_t ierr = 0;
  BUBLT(s.TREF[k], x, y, p, vl, vv, true, ierr);
  if (ierr != 0) {
    const std::int32_t n = s.pair_slot[k].fluid;
    rt::write_fmt(kUnitMessages,
                  "(1X,'*** SETMIX: NO SATURATED LIQUID OF ',A,' (NUMBER ',I0,') AT ',F7.2,' K')",
                  kFluidNames[n].short_name.trim(), n, s.TREF[k]);
    return false;
  }
  s.VREF[k] = vl;
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(1, s.TREF[k], s.VREF[k], x, h, cv, cp, w);
  const double entropy = SVTMIX(s.TREF[k], s.VREF[k], x);
  s.HOFF[k] = h - s.MW[k] * ref.h;
  s.SOFF[k] = entropy - s.MW[k] * ref.s;
  return true;
}

bool fix_own_reference_state() {
  SetupArea& s = REFMIX.SETUP;
  EcsArea& e = REFMIX.ECS;
  const ReferenceValues ref = reference_values(s.reference_choice);
  double T = s.TREF[0];
  double rho = 0, rhov = 0;
  std::int32_t ierr = 0;
  // Only choice 1 itself refines; any other value keeps TREF as choice 1 does.
  if (s.reference_choice != kReferenceBoiling) {
    FRSTVP(1, T, ierr, kShapeFirst);
    e.FX = std::fabs(e.FK[0]);
    e.HX = e.HK[0];
    double p0 = 0, rhol0 = 0;
    SATF(T / e.FREF, p0, rhol0, rhov);
    rho = rhol0 / e.HREF;
    ierr = 0;
  } else {
    // The temperature at which the conformal saturation pressure is
    // 101.325 kPa: TSATEC's bounded secant, which writes its own line.
    TSATEC(kNormalPressure, T, rho, rhov, ierr);
  }
  double h0rt = 0, s0r = 0, cp0r = 0;
  CP0MIX(T, pure(1), h0rt, s0r, cp0r);
  MBWREF(rho, T);
  const MbwrResults& m = REFMIX.MBWR;
  s.HOFF[0] = (m.HRESX + h0rt) * kOwnGasConstant * T - s.MW[0] * ref.h;
  s.SOFF[0] = kOwnGasConstant * (m.SRESX + s0r + std::log(kIdealGasAtmosphere / (rho * T))) -
              s.MW[0] * ref.s;
  return ierr == 0;
}

void SETMIX(const std::int32_t& NC, const FluidList& LIST, std::int32_t& IERR) {
  drop_mixture();
  if (!request_valid(NC, LIST)) {
    IERR = kSetupRefused;
    return;
  }
  IERR = kSetupDone;
  SetupArea& s = REFMIX.SETUP;
  place_components(NC, LIST);
  s.ready = true;

  const bool transport = transport_data(NC, LIST);
  for (int r = 1; r <= NC; ++r) {
    if (transport) {
      std::int32_t ierr = 0;
      TRNSET(pure(r), LIST, ierr);
    }
    if (!fix_reference_state(r)) IERR = kSetupReferenceFailed;
  }
  if (NC == 1 && s.model_kind == kModelCorrespondingStates) {
    if (!fix_own_reference_state()) IERR = kSetupReferenceFailed;
  }

  if (NC == 1) {
    s.Tc_star = s.Tc1;
    s.Pc_star = s.Pc1;
    s.Vc_star = s.Vc1;
  } else {
    const CritxSearch c = critx_search(s.XMIX, s.Tc_star);
    s.Pc_star = kCriticalPressureFactor * c.a / (c.b * c.b);
    s.Vc_star = kCriticalVolumeFactor * c.b;
  }
  s.Tb_mix = 0;
  for (int i = 0; i < NC; ++i) s.Tb_mix += kBasicTable[LIST[i]].Tb;
  s.Tb_mix /= NC;
}

void set_up_mixture(const std::int32_t& MODEL, const std::int32_t& REFST, const PairTable& FIN0,
                    const PairTable& FIN1, const Composition& XMIX, const std::int32_t& NC,
                    const FluidList& LIST, std::int32_t& IERR) {
  SetupArea& s = REFMIX.SETUP;
  s.model_kind = MODEL;
  s.reference_choice = REFST;
  s.FIN0 = FIN0;
  s.FIN1 = FIN1;
  s.XMIX = XMIX;
  SETMIX(NC, LIST, IERR);
}

}  // namespace vorcalc::refmix
