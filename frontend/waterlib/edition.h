// The library's edition of the IFC-67 pair routines: what the region
// decisions shared with the engine (water_ifc67/edition.h lists them) take
// from this library. Its constants are exact decimals where the engine
// holds single-precision ones; its region-3 volumes start from 0.0088
// m3/kg on the vapour side; its root finders warn when they run out.
#pragma once

#include <algorithm>
#include <ostream>
#include <string_view>

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/reduced.h"
#include "frontend/waterlib/guard.h"
#include "frontend/waterlib/library.h"
#include "frontend/waterlib/regions.h"
#include "frontend/waterlib/roots.h"
#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/vapo.h"

namespace corvane::vapo {

struct VapoEdition {
  static double v1(const double& p, const double& t) { return vapo::v1(p, t); }
  static double h1(const double& p, const double& t) { return vapo::h1(p, t); }
  static double s1(const double& p, const double& t) { return vapo::s1(p, t); }
  static double u1(const double& p, const double& t) { return vapo::u1(p, t); }
  static double cp1(const double& p, const double& t) { return vapo::cp1(p, t); }
  static double v2(const double& p, const double& t) { return vapo::v2(p, t); }
  static double h2(const double& p, const double& t) { return vapo::h2(p, t); }
  static double s2(const double& p, const double& t) { return vapo::s2(p, t); }
  static double u2(const double& p, const double& t) { return vapo::u2(p, t); }
  static double cp2(const double& p, const double& t) { return vapo::cp2(p, t); }
  static double p3(const double& v, const double& t) { return vapo::p3(v, t); }
  static double h3(const double& v, const double& t) { return vapo::h3(v, t); }
  static double s3(const double& v, const double& t) { return vapo::s3(v, t); }
  static double u3(const double& v, const double& t) { return vapo::u3(v, t); }
  static double cp3(const double& v, const double& t) { return vapo::cp3(v, t); }
  static double viscosity(double v, double t) { return vapo::viscosity(v, t); }
  static double conductivity(double v, double t) { return vapo::conductivity(v, t); }

  static double psat(double t) { return VAPOQPT(t); }
  static double tsat(double p) { return VAPOQIT(p); }
  static double boundary_temperature(double p) {
    return vorcalc::ifc67::boundary_temperature<VapoGuard>(p);
  }

  static double liquid_volume3(double t, double p, double tol) {
    double v1 = std::min(6e-5 * t - 0.01899, vorcalc::ifc67::kCritV), v2 = 0.00174;
    return VAPOQI2(p3, t, p, v1, v2, tol);
  }
  static double vapour_volume3(double t, double p, double tol) {
    double v1 = std::max(0.08611 - 0.000222 * t, vorcalc::ifc67::kCritV), v2 = 0.0088;
    return VAPOQI2(p3, t, p, v1, v2, tol);
  }
  static double critical_isotherm_volume(double p, double tol) {
    double v1 = vorcalc::ifc67::kCritV, v2 = 0.001314782578;
    return VAPOQI2(p3, vorcalc::ifc67::kCritTC, p, v1, v2, tol);
  }

  template <class F>
  static double falsi(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
    return VAPOQI1(f, fixed, target, x1, x2, tol);
  }
  template <class F>
  static double root(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
    return VAPOQI2(f, fixed, target, x1, x2, tol);
  }
  template <class F>
  static double search(F&& f, double fixed, double target, double& a, double& b, double tol) {
    return VAPOQI3(f, fixed, target, a, b, tol);
  }
  template <class F, class G>
  static void nested(F&& f, double y, G&& g, double z, double& va, double& vb, double& ta,
                     double& tb, double tol) {
    VAPOQID(f, y, g, z, va, vb, ta, tb, tol);
  }

  static constexpr double kMarginH = 0.2;
  static constexpr double kMarginS = 0.0002;

  static void refuse_th(double t, double h) {
    message() << " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T = " << t << ", H = " << h << '\n';
  }
  static void refuse_tu(double t, double u) {
    message() << " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T = " << t << ", U = " << u << '\n';
  }
  static void refuse_us(double u, double s) {
    message() << " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  U = " << u << ", S = " << s << '\n';
  }
  static void refuse_sx(double s) { message() << " POINT IS BELOW CRITICAL POINT  S = " << s << '\n'; }
  static void not_wet_sx(double s, double x) {
    message() << " POINT IS NOT IN WET-REGIONINT  S = " << s << ", X = " << x << '\n';
  }
  static void exhausted(std::string_view code) { iteration_warning(code); }

  static int pv(double& p, double& v, double tol) { return vaporpv_(&p, &v, &tol); }
  static int ts(double& t, double& s, double tol) { return vaports_(&t, &s, &tol); }
};

}  // namespace corvane::vapo
