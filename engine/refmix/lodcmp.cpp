#include "engine/refmix/components.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {

namespace {

// The gas constant of the components' critical compressibility, bar L/(mol K).
constexpr double kZcGasConstant = 0.0831434;

void copy_fields(const EcsRecord& r, int first, double* to, int count) {
  for (int k = 0; k < count; ++k) to[k] = r[first + k];
}

void load_row(MbwrBlock& m, const OwnEquationRow& row) {
  m.Pc = row.Pc;
  m.rhoc = row.rhoc;
  m.Tc = row.Tc;
  m.omega = row.omega;
  m.gamma = 1.0 / (row.rhoc * row.rhoc);
  m.b = row.b;
  m.pt = row.pt;
  m.rhot = row.rhot;
  m.Tt = row.Tt;
}

}  // namespace

// Values the record does not hold stay the marker, and so does whatever is
// derived from them.
void load_record(int s, const EcsRecord& r) {
  ComponentArea& c = REFMIX.CMP;
  const int k = s - 1;
  c.PCK[k] = r[ecs::kPc];
  const double vc = r[ecs::kVc];
  c.DCK[k] = !ISDEF(vc) ? kNotGiven : (vc == 0 ? 0 : 1000.0 / vc);
  c.TCK[k] = r[ecs::kTc];
  c.WK[k] = r[ecs::kOmega];
  c.WMK[k] = r[ecs::kM];
  c.TBK[k] = r[ecs::kTb];
  copy_fields(r, ecs::kCp0, c.CP0K[k].data(), 7);
  c.HF0K[k] = r[ecs::kHf0];
  c.SF0K[k] = r[ecs::kSf0];
  copy_fields(r, ecs::kShape, c.ECSK[k].data(), 15);
  copy_fields(r, ecs::kViscosity, c.ETAK[k].data(), 7);
  copy_fields(r, ecs::kConductivity, c.TCNK[k].data(), 7);
  c.KCLSK[k] = static_cast<std::int32_t>(r[ecs::kClass]);
  c.SIGK[k] = r[ecs::kSigma];
  c.EPSK[k] = r[ecs::kEpsilon];
  copy_fields(r, ecs::kTransport, c.TRNK[k].data(), 4);
  const bool zc_known = ISDEF(c.PCK[k]) && ISDEF(c.DCK[k]) && ISDEF(c.TCK[k]) && c.DCK[k] != 0;
  c.ZCK[k] = zc_known ? c.PCK[k] / (c.DCK[k] * kZcGasConstant * c.TCK[k]) : kNotGiven;
  // A missing value is the (negative) marker, so it counts as absent here too.
  c.LJOK[k] = c.EPSK[k] >= 0.001 && c.SIGK[k] >= 0.001;
  c.SCLK[k] = 1;
}

bool LODCMP(const std::int32_t& I, const FluidList& NF) {
  if (I < 1 || I > kMaxComponents) {
    refuse_slot("LODCMP", I);
    return false;
  }
  const std::int32_t fluid = NF[I - 1];
  if (!check_fluid_number("LODCMP", fluid)) return false;
  // A pure fluid of model kind 2 is computed on its own equation where the
  // tables hold one.
  const bool own_block = REFMIX.SETUP.model_kind == kModelCorrespondingStates &&
                         REFMIX.SETUP.NC == 1 && has_own_equation(fluid);

  const OwnEquationRow& reference = own_equation(1);
  MbwrBlock& m0 = REFMIX.MBWR0;
  load_row(m0, reference);
  m0.Zc = m0.Pc / (m0.Rm * m0.rhoc * m0.Tc);
  m0.M = reference.M;
  REFMIX.MBWRF = REFMIX.MBWR0;

  // The temperature caches belong to the blocks just replaced.
  MbwrKept& kept = REFMIX.KEPT;
  kept.mbwref.T0 = kept.mbwrpd.T = kept.mbwrow.T = -1.0;

  REFMIX.CMP.NFK[I - 1] = fluid;
  REFMIX.CMP.name[I - 1] = kFluidNames[fluid].chemical;

  // The molar mass of the block stays the reference fluid's.
  if (own_block) {
    MbwrBlock& mf = REFMIX.MBWRF;
    load_row(mf, own_equation(own_equation_row(fluid)));
    mf.Zc = mf.Pc / (mf.Rm * mf.Tc * mf.rhoc);
  }

  load_record(I, ecs_record(fluid));
  return true;
}

}  // namespace vorcalc::refmix
