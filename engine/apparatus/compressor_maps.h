// The isentropic efficiency of an axial compressor that has none of its
// own: by design a correlation of the inlet volume flow, in part load the
// compressor's characteristic relative to its design point (a speed map
// for the speed-controlled kind, a vane-angle map for the kind with
// adjustable inlet vanes), turned into the isentropic efficiency at the
// present pressure ratio. Map variables are in per cent of the design
// point: W the inlet volume flow, H the pressure rise, N the speed, E the
// polytropic efficiency.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

// The maps, their limit lines and the derivatives whose roots are the
// points of maximum efficiency.
double speed_a(double w, double h);           // N of the speed-controlled kind
double efficiency_a(double w, double h);      // E of the speed-controlled kind
double efficiency_a_dh(double w, double h);   // its derivative by H
double surge_a(double w);                     // the surge line, H
double efficiency_av(double w, double h);     // E of the vane-controlled kind
double efficiency_av_dh(double w, double h);  // its derivative by H
double surge_av(double w);                    // the surge line, H
double min_angle_av(double w);                // the minimal-angle line, H

// The design-run correlation: the isentropic efficiency from the inlet
// volume flow (m3/s).
double design_efficiency(double v);

// The isentropic efficiency at ratio `pr` of the polytropic efficiency
// `e` (per cent of the design's) of a compressor whose design isentropic
// efficiency is `ethaid`.
double part_load_efficiency(double e, double pr, double ethaid);

// A root of f between a and b by regula falsi with bisection, to within
// `eps` in f or relative to a in the bracket. After 100 steps warning
// 4.142 and the not-given marker.
template <class F>
double COROOT(F f, double a, double b, double eps) {
  const auto sign = [](double v) { return v < 0.0 ? -1 : 1; };
  double fa = f(a);
  if (std::abs(fa) < eps) return a;
  double fb = f(b);
  if (std::abs(fb) < eps) return b;
  if (std::abs(a) * eps > std::abs(a - b)) return (a + b) / 2.0;
  for (std::int32_t step = 1;; ++step) {
    if (std::abs(fa - fb) < eps) break;
    const double c = a - (a - b) * fa / (fa - fb), fc = f(c);
    if (std::abs(fc) < eps) return c;
    if (sign(fa) != sign(fc)) {
      const double m = (a + c) / 2.0, fm = f(m);
      if (sign(fa) != sign(fm)) {
        b = m;
        fb = fm;
      } else {
        a = m;
        b = c;
        fa = fm;
        fb = fc;
      }
    } else {
      const double m = (c + b) / 2.0, fm = f(m);
      if (sign(fb) != sign(fm)) {
        a = m;
        fa = fm;
      } else {
        a = c;
        b = m;
        fa = fc;
        fb = fm;
      }
    }
    if (step == 100) {
      corvane::runtime::write_fmt(kUnitMessages,
                                  "(/' 4.142 WARNING ---> REGULA FALSI METHOD USED IN COMPRESSERROUTINES REACHED'/"
                                  "20X,'MAXIMUM NUMBER OF ITERATIONS.'/)");
      return kNotGiven;
    }
    if (std::abs(a) * eps > std::abs(a - b)) break;
  }
  return (a + b) / 2.0;
}

// What the estimate reads of the compressor: its kind text, the run's
// load code and main iteration, and the design point of a part-load run
// (APDAT items 17 to 20: ETHAID, VOLFLD, PRATID, PCTRPM).
struct CompressorPoint {
  std::string_view kind;
  std::int32_t ndload = 0, mainit = 0;
  double v = 0.0;   // present inlet volume flow, m3/s
  double pr = 0.0;  // present pressure ratio
  double ethaid = kNotGiven, volfld = kNotGiven, pratid = kNotGiven, pctrpm = kNotGiven;
};

// The estimated isentropic efficiency (messages 4.130 to 4.141 on the
// way); the not-given marker when there is none.
double compressor_efficiency(const CompressorPoint& c, double eps, std::int32_t no);

}  // namespace vorcalc
