#include "engine/workpairs/potassium_transport.h"

#include <cmath>

#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_checks.h"

namespace vorcalc {

using namespace potassium;

namespace {

// The vapour's conductivity and viscosity share the temperature function
// of a dilute gas, referred to 916 K.
double dilute_gas(double TK) { return std::sqrt(TK) * (1.0 + f32(0.323) * std::log(TK / 916.0)); }

}  // namespace

double CPKAL(const double& p, const double& T, const std::int32_t& flag) {
  TCHKAL(T, "CPKAL   ");
  PCHKAL(p, "CPKAL   ");
  if (flag < 0) return kKJPerCalorie * (f32(0.1285) + 1.9116e-4 * (T + kKelvinOffset));
  if (flag == 0) return kKJPerCalorie * (f32(0.2004) - 8.777e-5 * T + 1.097e-7 * T * T);
  const double upper = T + 0.5, lower = T - 0.5;
  return HPTKAL(p, upper, flag) - HPTKAL(p, lower, flag);
}

double RHOKAL(const double& p, const double& T, const std::int32_t& flag) { return 1.0 / VPTKAL(p, T, flag); }

double WGKKAL(const double& T, const std::int32_t& flag) {
  TCHKAL(T, "WGKKAL  ");
  const double TK = T + kKelvinOffset;
  if (flag < 0) return f32(0.4184) * (f32(0.301) - 1.44e-4 * TK);
  if (flag == 0) return f32(0.0438) - 2.22e-5 * T + f32(3.95) / TK;
  return 9.06359e-7 * dilute_gas(TK);
}

double DYVKAL(const double& T, const std::int32_t& flag) {
  TCHKAL(T, "DYVKAL  ");
  const double TK = T + kKelvinOffset;
  if (flag < 0) return 0.0;
  if (flag > 0) return 5.112e-7 * dilute_gas(TK);
  // Liquid: from the density in g/cm3, by two fits that meet at 380 C.
  const double rho = 1e-3 * liquid_density(T);
  const double cube_root = std::pow(rho, f32(0.33333334));
  if (T < 380.0) return f32(0.1131) * cube_root * std::exp(680.0 * rho / TK) / 1000.0;
  return f32(0.0799) * cube_root * std::exp(978.0 * rho / TK) / 1000.0;
}

double SIGKAL(const double& T, const std::int32_t& flag) {
  TCHKAL(T, "SIGKAL  ");
  return flag == 0 ? (f32(115.7) - f32(0.064) * T) / 1000.0 : 0.0;
}

}  // namespace vorcalc
