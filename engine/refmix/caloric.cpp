// Enthalpy, heat capacities and speed of sound of one phase. The CSD
// branch differentiates the residual Helmholtz energy
//   A_res = R T (4y - 3y^2)/(1 - y)^2 + (a/b) ln(V/(V + b)),  y = b/(4V),
// exactly, with a(T) and b(T) and their derivatives from CSDMIX.
#include <algorithm>
#include <cmath>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/branches.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

void csd_caloric(std::int32_t IQ, double T, double V, const Composition& X, double& H, double& CV,
                 double& CP, double& W) {
  // The enthalpy needs the first derivatives and the ideal-gas integrals,
  // which CSDMIX leaves from an earlier call when asked for IQ 0 or less.
  double a, b;
  CSDMIX(std::max(IQ, 1), T, X, a, b);
  const CsdResults& r = REFMIX.CSD;
  const SetupArea& s = REFMIX.SETUP;
  const int nc = component_count();
  const double da = r.DADT, db = r.DBDT;
  const double q = b / 4;
  const double vq = V - q;
  const double vq3 = vq * vq * vq;
  const double L = std::log(V / (V + b));

  if (IQ <= 3) {
    const double h_res = 2 * RGAS * T * V * (2 * V - q) * (b - T * db) / (4 * vq3) +
                         ((a + T * (a * db / b - da)) * L + a * (T * db - b) / (V + b)) / b;
    double h0 = 0;
    for (int i = 0; i < nc; ++i) h0 += X[i] * (r.H0I[i] - s.HOFF[i]);
    H = h_res + h0;
  }
  if (IQ < 2) return;

  const double d2a = r.D2ADT2, d2b = r.D2BDT2;
  const double cv_res =
      T * (V * RGAS *
               (T * db * db / 8 +
                (q - 2 * V) * (3 * T * db * db / (8 * vq) + db + T * d2b / 2)) /
               vq3 +
           ((1 / (V + b) + L / b) * (a * b * d2b + 2 * b * db * da - 2 * a * db * db) / b -
            d2a * L - a * db * db / ((V + b) * (V + b))) /
               b);
  double cp0 = 0, M = 0;
  for (int i = 0; i < nc; ++i) {
    cp0 += X[i] * r.CP0I[i];
    M += X[i] * s.MW[i];
  }
  CV = cv_res - RGAS + cp0;
  if (IQ != 3 && IQ != 5) return;

  // (dp/dT)_V and (dp/dV)_T of p = R T Z(y)/V - a/(V (V + b)), with
  // Z = (1 + y + y^2 - y^3)/(1 - y)^3 and dZ/dy = (4 + 4y - 2y^2)/(1 - y)^4.
  const double y = q / V;
  const double one_y = 1 - y;
  const double one_y3 = one_y * one_y * one_y;
  const double Z = (1 + y + y * y - y * y * y) / one_y3;
  const double dZ = (4 + 4 * y - 2 * y * y) / (one_y3 * one_y);
  const double dpdt = RGAS * (Z + T * dZ * db / (4 * V)) / V - da / (V * (V + b)) +
                      a * db / (V * (V + b) * (V + b));
  const double dpdv = -RGAS * T * (1 + 4 * y + 4 * y * y - 4 * y * y * y + y * y * y * y) /
                          (V * V * one_y3 * one_y) +
                      a * (2 * V + b) / (V * V * (V + b) * (V + b));
  CP = CV - T * dpdt * dpdt / dpdv;
  // Inside the spinodal ((dp/dV)_T > 0) there is no sound.
  W = V * std::sqrt(std::fabs(1000 * CP * -std::min(0.0, dpdv) / (CV * M)));
}

}  // namespace

void HCVCPW(const std::int32_t& IQ, const double& T, const double& V, const Composition& X,
            double& H, double& CV, double& CP, double& W) {
  switch (property_branch()) {
    case Branch::Ammonia:
      NH3CAL(IQ, T, V, X, H, CV, CP, W);
      return;
    case Branch::OwnEquation:
      REFMIX.own_M = REFMIX.SETUP.MW[0];
      HCPOWN(IQ, T, V, X, H, CV, CP, W);
      return;
    case Branch::Csd:
      csd_caloric(IQ, T, V, X, H, CV, CP, W);
      return;
  }
}

}  // namespace vorcalc::refmix
