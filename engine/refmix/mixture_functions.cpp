/*
 * Converts a mixture between mole and mass fractions with its molar mass from the basic table. It
 * also mixes the loaded components' cp0 polynomials into ideal-gas enthalpy, entropy and heat
 * capacity. XMOLM depends only on the fluid numbers it is given. CP0MIX reads the component area,
 * so the components must be loaded before it is called; it keeps the mixed coefficients in
 * REFMIX.CP0MIX_C.
 */
#include "engine/refmix/mixture_functions.h"

#include <cmath>

#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr double kCalorieGasConstant = 1.98716;  // cal/(mol K)
constexpr double kStandardTemperature = 298.15;   // K

}  // namespace

void XMOLM(Composition& X, Composition& W, const FluidList& NF, const std::int32_t& NC,
           const bool& MOLAR, const std::int32_t& CONV, double& WM) {
  // The count and every fluid number are checked before anything is written, so a refusal leaves
  // WM, X and W as they were.
  if (NC > kMaxComponents) {
    corvane::runtime::write_fmt(
        kUnitMessages, "(1X,'*** XMOLM: NO COMPONENT COUNT ',I0,' (1 TO ',I0,')')", NC,
        kMaxComponents);
    return;
  }
  for (int i = 0; i < NC; ++i) {
    if (!check_fluid_number("XMOLM", NF[i])) return;
  }
  if (NC < 1) {
    WM = 0;
    return;
  }
  if (MOLAR) {
    double wm = 0;
    for (int i = 0; i < NC; ++i) wm += X[i] * kBasicTable[NF[i]].M;
    WM = wm;
    if (CONV == 1) {
      for (int i = 0; i < NC; ++i) W[i] = X[i] * kBasicTable[NF[i]].M / wm;
    }
    return;
  }
  // Mass basis: s = sum w_i/M_i is moles per unit mass and WM = sum w / s. For example, w =
  // (0.25369, 0.74631) with M = (52.024, 102.03) gives 82.0276.
  double s = 0, w = 0;
  for (int i = 0; i < NC; ++i) s += W[i] / kBasicTable[NF[i]].M;
  for (int i = 0; i < NC; ++i) w += W[i];
  WM = w / s;
  if (CONV == 1) {
    for (int i = 0; i < NC; ++i) X[i] = (W[i] / kBasicTable[NF[i]].M) / s;
  }
}

void CP0MIX(const double& T, const Composition& X, double& H0RT, double& S0R, double& CP0R) {
  const ComponentArea& c = REFMIX.CMP;
  const int nc = component_count();
  for (int i = 0; i < nc; ++i) {
    if (!check_data("CP0MIX", RecordPart::IdealGas, c.NFK[i])) return;
  }
  std::array<double, 7>& C = REFMIX.CP0MIX_C;
  double hc = 0, sc = 0;
  C = {};
  for (int i = 0; i < nc; ++i) {
    for (int k = 0; k < 7; ++k) C[k] += X[i] * c.CP0K[i][k];
    hc += X[i] * c.HF0K[i];
    sc += X[i] * c.SF0K[i];
  }
  // cp0 and its integrals over T and over T/T, term by term.
  const auto cp0 = [&](double t) {
    double v = 0, p = 1;
    for (int k = 0; k < 7; ++k, p *= t) v += C[k] * p;
    return v;
  };
  const auto ih = [&](double t) {
    double v = 0, p = t;
    for (int k = 0; k < 7; ++k, p *= t) v += C[k] * p / (k + 1);
    return v;
  };
  const auto is = [&](double t) {
    // The C_0 term integrates cp0/T to ln t; each further C_k t^(k-1) gives C_k t^k/k.
    double v = C[0] * std::log(t), p = t;
    for (int k = 1; k < 7; ++k, p *= t) v += C[k] * p / k;
    return v;
  };
  const double tr = kStandardTemperature;
  CP0R = cp0(T) / kCalorieGasConstant;
  H0RT = (ih(T) - ih(tr) + hc) / (kCalorieGasConstant * T);
  double mixing = 0;
  for (int i = 0; i < nc; ++i) {
    // Zero fractions are skipped because 0 * log(0) would give NaN.
    if (X[i] > 0) mixing += X[i] * std::log(X[i]);
  }
  S0R = (is(T) - is(tr) + sc) / kCalorieGasConstant - mixing;
}

}  // namespace vorcalc::refmix
