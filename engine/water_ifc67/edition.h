// An edition of the library: what the shared region decisions
// (temperature_pairs.h, pressure_pairs.h, volume_pairs.h, entropy_pairs.h,
// quality_pairs.h, pair_state.h, state_point.h) take from the library they serve. Each edition brings its
// own region functions (with their caches and range reports), saturation
// routines, root finders, start volumes on region 3, margins and refusal
// lines; the equations underneath are the same templates for both.
//
// An edition E offers, as static members:
//   v1 h1 s1 u1 cp1 (p, T), v2 h2 s2 u2 cp2 (p, T), p3 h3 s3 u3 cp3 (v, T),
//   viscosity (Pa s) and conductivity (W/(m K)) at (v, T);
//   psat(T), tsat(p), boundary_temperature(p);
//   liquid_volume3, vapour_volume3 (T, psat, tol), critical_isotherm_volume(p, tol);
//   falsi (the pressure pairs' search on T), root (volumes on region 3),
//   search (the searches on a pair property), nested (v, T on region 3);
//   kMarginH (enthalpy and energy), kMarginS (entropy);
//   refuse_th, refuse_tu (T, value), refuse_us (u, s), refuse_sx (s) and
//   not_wet_sx (s, x): the refusal lines; exhausted(code): the warning of
//   an iteration that ran out of steps;
//   pv and ts: its (p,v) and (T,s) pair routines.
// EngineEdition is the engine's.
#pragma once

#include <string_view>

#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/energies.h"
#include "engine/water_ifc67/falsi.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/nested.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"
#include "engine/water_ifc67/volumes3.h"

namespace vorcalc::ifc67 {

struct EngineEdition {
  static double v1(const double& p, const double& t) { return VAPOV1(p, t); }
  static double h1(const double& p, const double& t) { return VAPOH1(p, t); }
  static double s1(const double& p, const double& t) { return VAPOS1(p, t); }
  static double u1(const double& p, const double& t) { return VAPOU1(p, t); }
  static double v2(const double& p, const double& t) { return VAPOV2(p, t); }
  static double h2(const double& p, const double& t) { return VAPOH2(p, t); }
  static double s2(const double& p, const double& t) { return VAPOS2(p, t); }
  static double u2(const double& p, const double& t) { return VAPOU2(p, t); }
  static double p3(const double& v, const double& t) { return VAPOP3(v, t); }
  static double h3(const double& v, const double& t) { return VAPOH3(v, t); }
  static double s3(const double& v, const double& t) { return VAPOS3(v, t); }
  static double u3(const double& v, const double& t) { return VAPOU3(v, t); }
  static double cp1(const double& p, const double& t) { return VAPOCP1(p, t); }
  static double cp2(const double& p, const double& t) { return VAPOCP2(p, t); }
  static double cp3(const double& v, const double& t) { return VAPOCP3(v, t); }
  static double viscosity(double v, double t) { return VAPODV(v, t); }
  static double conductivity(double v, double t) { return VAPOTC(v, t); }

  static double psat(double t) { return VAPO_PT(t); }
  static double tsat(double p) { return VAPOTSAT(p); }
  static double boundary_temperature(double p) { return VAPOTL(p); }

  static double liquid_volume3(double t, double p, double tol) { return ifc67::liquid_volume3(t, p, tol); }
  static double vapour_volume3(double t, double p, double tol) { return ifc67::vapour_volume3(t, p, tol); }
  static double critical_isotherm_volume(double p, double tol) {
    return ifc67::critical_isotherm_volume(p, tol);
  }

  template <class F>
  static double falsi(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
    return VAPO_I1(f, fixed, target, x1, x2, tol);
  }
  template <class F>
  static double root(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
    return VAPOROOT(f, fixed, target, x1, x2, tol);
  }
  template <class F>
  static double search(F&& f, double fixed, double target, double& a, double& b, double tol) {
    return VAPOFALSI(f, fixed, target, a, b, tol);
  }
  template <class F, class G>
  static void nested(F&& f, double y, G&& g, double z, double& va, double& vb, double& ta,
                     double& tb, double tol) {
    VAPO_ID(f, y, g, z, va, vb, ta, tb, tol);
  }

  // The engine holds these margins in single precision.
  static constexpr double kMarginH = corvane::runtime::f32(0.2);
  static constexpr double kMarginS = corvane::runtime::f32(0.0002);

  // The refusal lines go to the library's message unit and are counted
  // nowhere.
  static void refuse_th(double t, double h) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit,
                                "(1X,' SUB-REGION CAN NOT BE CALCULATED IN THIS STATE ',' T=',"
                                "1PD16.9,' H=',1PD16.9)",
                                t, h);
  }
  static void refuse_tu(double t, double u) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit,
                                "(1X,' SUB-REGION CANNOT BE CALCULATED IN THIS STATE',' T=',"
                                "1PD16.9,' U=',1PD16.9)",
                                t, u);
  }
  static void refuse_us(double u, double s) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit,
                                "(' SUB-REGION CANNOT BE CALCULATED IN THIS STATE',' U=',D16.9,"
                                "' S=',D16.9)",
                                u, s);
  }

  static void refuse_sx(double s) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit, "(' POINT IS BELOW CRITICAL POINT  S=',D16.9)", s);
  }
  static void not_wet_sx(double s, double x) {
    corvane::runtime::write_fmt(VAPOCTL.message_unit,
                                "(' POINT IS NOT IN WET-REGION  S=',D16.9,' X=',D16.9)", s, x);
  }
  static void exhausted(std::string_view code) { iteration_warning(code); }

  static int pv(double& p, double& v, double tol) { return VAPORPV(p, v, tol); }
  static int ts(double& t, double& s, double tol) { return VAPORTS(t, s, tol); }
};

}  // namespace vorcalc::ifc67
