// The state at which a generic state routine evaluates its property codes,
// for either edition of the library (edition.h): the sub-region and pair a
// pair routine left, with the wet states settled and the saturated values
// they interpolate between. Units: bar, °C, m3/kg, kJ/kg, kJ/(kg K), Pa s,
// kW/(m K).
#pragma once

#include <algorithm>

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

template <class E>
struct StatePoint {
  int ireg;
  double a, b;        // the sub-region's pair
  double x = 0.0;     // quality (5, 6)
  double psat = 0.0;  // saturation pressure (5, 6)
  double vl = 0.0, vv = 0.0;  // saturated volumes on region 3 (5)
  double v = 0.0;     // volume for the transport properties
  bool v_known = false;
  bool wet_asked = false;

  // A wet state next to a saturation line is taken as that saturated
  // state; the volume of a region-3 state is its first member.
  void settle(double tol) {
    if (ireg >= 5) {
      x = a;
      psat = E::psat(b);
      const double t = b;
      if (ireg == 6) {
        if (x <= 1e-6) {
          ireg = 1;
          a = psat;
        } else if (x >= 0.999999) {
          ireg = 2;
          a = psat;
        }
      } else {
        double g1 = std::max(0.08611 - 0.000222 * t, kCritV), g2 = 0.008799105448;
        vv = E::root(E::p3, t, psat, g1, g2, tol);
        double l1 = std::min(6e-5 * t - 0.01899, kCritV), l2 = 0.00174;
        vl = E::root(E::p3, t, psat, l1, l2, tol);
        if (x <= 1e-6) {
          ireg = 4;
          a = vl;
        } else if (x >= 0.999999) {
          ireg = 3;
          a = vv;
        }
      }
    }
    if (ireg == 3 || ireg == 4) {
      v = a;
      v_known = true;
    }
  }

  double wet(double liquid, double vapour) const { return liquid + (vapour - liquid) * x; }

  // The property f of region 1, 2 or 3 at the state, or interpolated in x
  // between the saturated states.
  template <class F1, class F2, class F3>
  double property(F1 f1, F2 f2, F3 f3) const {
    switch (ireg) {
      case 1: return f1(a, b);
      case 2: return f2(a, b);
      case 3:
      case 4: return f3(a, b);
      case 5: return wet(f3(vl, b), f3(vv, b));
      default: return wet(f1(psat, b), f2(psat, b));
    }
  }

  double transport_volume() {
    if (!v_known) {
      v = ireg == 1 ? E::v1(a, b) : (ireg == 2 ? E::v2(a, b) : a);
      v_known = true;
    }
    return v;
  }

  double pressure() const { return ireg <= 2 ? a : (ireg <= 4 ? E::p3(a, b) : psat); }
  double temperature() const { return b; }
  double volume() const {
    if (ireg == 3 || ireg == 4) return a;
    if (ireg == 5) return wet(vl, vv);
    return property(E::v1, E::v2, E::p3);
  }
  double enthalpy() const { return property(E::h1, E::h2, E::h3); }
  double entropy() const { return property(E::s1, E::s2, E::s3); }
  double quality() const { return ireg >= 5 ? x : (ireg == 2 || ireg == 3 ? 1.0 : 0.0); }

  // Heat capacity and the transport properties have no value in the wet
  // region: 0, and the request is remembered for the closing message.
  double heat_capacity() { return wet_request() ? 0.0 : property(E::cp1, E::cp2, E::cp3); }
  double viscosity() { return wet_request() ? 0.0 : E::viscosity(transport_volume(), b); }
  double conductivity() {
    return wet_request() ? 0.0 : 0.001 * E::conductivity(transport_volume(), b);
  }

 private:
  bool wet_request() {
    if (ireg < 5) return false;
    wet_asked = true;
    return true;
  }
};

}  // namespace vorcalc::ifc67
