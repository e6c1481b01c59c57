// The library's own pair routines on pressure and temperature, on a quality
// with pressure or temperature, and on volume with quality.
#include <cmath>

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/pair_state.h"
#include "engine/water_ifc67/pressure_pairs.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/temperature_pairs.h"
#include "frontend/waterlib/edition.h"

namespace {

using corvane::vapo::VapoEdition;
namespace ifc67 = vorcalc::ifc67;
namespace vapo = corvane::vapo;

// A quality names a wet state only from 0 to 1 (and never when it is NaN).
bool is_quality(double x) { return x >= 0.0 && x <= 1.0; }

// The region-3 volume at (p, T) from two start volumes.
double volume3(double p, double t, double v1, double v2, double tol) {
  return vapo::VAPOQI2(vapo::p3, t, p, v1, v2, tol);
}

// The specific volume of the wet state (T, x) as its sub-region gives it;
// beyond the critical temperature, where the quality lines meet, the
// critical volume.
double wet_volume(double t, double x, double tol) {
  double first = t, second = x;
  const int r = vaportx_(&first, &second, &tol);
  if (r == 7) return ifc67::kCritV;
  return ifc67::PairState<VapoEdition>::placed(r, x, t, vapo::VAPOQPT(t), tol).v;
}

}  // namespace

extern "C" {

// A (p, T) pair on the saturation line does not fix the state (any quality
// lies there): sub-region 7.
int vaporpt_(double* p, double* t, double* tol) {
  const double temp = *t;
  if (temp <= ifc67::kCritTC) {
    const double ps = vapo::VAPOQPT(temp);
    if (*tol * *p > std::fabs(*p - ps)) return 7;
    if (temp <= 350.0) return ps > *p ? 2 : 1;
    if (*p > ps) {
      *p = volume3(*p, temp, 6e-5 * temp - 0.01899, ifc67::kVolume3Low, *tol);
      return 4;
    }
  }
  if (*p / ifc67::kCritP < ifc67::beta_l(ifc67::theta_of(temp))) return 2;
  *p = temp > ifc67::kCritTC ? volume3(*p, temp, 0.00137, 0.0088, *tol)
                             : volume3(*p, temp, 5.6e-6 * temp - 0.00073, 0.01545 - 2.18e-5 * temp, *tol);
  return 3;
}

int vaporpx_(double* p, double* x, double* /*tol*/) {
  if (*p > ifc67::kCritP || !is_quality(*x)) return 7;
  const double ts = vapo::VAPOQIT(*p);
  const int region = *p <= ifc67::kP350 ? 6 : 5;
  *p = *x;
  *x = ts;
  return region;
}

int vaportx_(double* t, double* x, double* /*tol*/) {
  if (*t > ifc67::kCritTC || !is_quality(*x)) return 7;
  const double temp = *t;
  *t = *x;
  *x = temp;
  return temp <= 350.0 ? 6 : 5;
}

// The temperature at which the wet state of quality x has the volume v,
// between the triple point and the critical temperature. At low qualities
// the volume passes through a minimum below the critical volume on its way
// there: a volume that the two ends do not bracket belongs to two wet
// states or to none, and is refused like any pair that names no state.
int vaporvx_(double* v, double* x, double* tol) {
  if (!is_quality(*x)) return 7;
  double t1 = 0.01, t2 = ifc67::kCritTC;
  if ((wet_volume(t1, *x, *tol) - *v) * (wet_volume(t2, *x, *tol) - *v) > 0.0) return 7;
  double first = vapo::VAPOQI3(wet_volume, *x, *v, t1, t2, *tol), second = *x;
  const int r = vaportx_(&first, &second, tol);
  if (r == 7) return 7;
  *v = first;
  *x = second;
  return r;
}

}  // extern "C"
