#include "frontend/waterlib/saturation.h"

#include <cmath>

#include "engine/water_ifc67/falsi.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/saturation_line.h"
#include "frontend/waterlib/library.h"

namespace corvane::vapo {

namespace ifc67 = vorcalc::ifc67;

double VAPOQPT(double t) {
  if (t > ifc67::kCritTC) {
    vapoerr("VAPOQPT", 2, t);
    return -1.0;
  }
  return ifc67::psat_k(t);
}

double VAPOQIT(double p) {
  if (p > ifc67::kCritP || p < 0.006112444) {
    vapoerr("VAPOQIT", 1, p);
    return 0.01;
  }
  // The saturation line is smooth and monotonic: a tolerance far below the
  // caller's, whatever that is.
  constexpr double kTol = 1e-12;
  auto g = [p](double t) { return VAPOQPT(t) - p; };
  double t1 = 0.01, t2 = ifc67::kCritTC, t = t1;
  if (!vorcalc::falsi_search<ifc67::ZeroProduct::SameSide>(g, std::fabs(kTol * p), kTol, t1, t2, t)) {
    iteration_warning("VAPOQIT");
  }
  return t;
}

}  // namespace corvane::vapo
