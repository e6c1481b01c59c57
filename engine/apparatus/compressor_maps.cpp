#include "engine/apparatus/compressor_maps.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::same_text;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

// (kappa - 1) / kappa of air, kappa 1.4 in single precision.
constexpr double kKP = (f32(1.4) - 1.0) / f32(1.4);

constexpr double kC[] = {f32(24.961874), f32(0.35853806), 0.005871550761,  -1.534065012e-5, f32(1.0738448),
                         0.0029496,      -6.6906953973e-6, -0.021240227871, 7.792864074e-5};
constexpr double kE[] = {f32(-32.144627), f32(3.8624513), -0.0541172455, 0.000151362058, f32(1.0258174),
                         -0.0435783416,   0.000336976566, -8.17821088e-7, 0.0331490281,   -0.000117798199};
constexpr double kG[] = {f32(-45.22252), f32(1.1247083), -0.0060825905,  -4.21842889e-5, f32(4.62723),
                         -0.0712211056,  0.000516174077, -1.47568023e-6, -0.0080317498,  9.69806452e-5};

// The terms the two efficiency maps share (they differ in their last
// cross term), and their derivative by H.
double efficiency_terms(const double (&k)[10], double w, double h) {
  return k[0] + k[1] * w + k[2] * w * w + k[3] * w * w * w + k[4] * h + k[5] * h * h + k[6] * h * h * h +
         k[7] * h * h * h * h + k[8] * w * h;
}
double efficiency_terms_dh(const double (&k)[10], double w, double h) {
  return k[4] + k[8] * w + 2.0 * k[5] * h + 3.0 * k[6] * h * h + 4.0 * k[7] * h * h * h;
}

// A point of the map outside its valid area: the message of that area.
void out_of_range(const char* number, std::int32_t no, const char* gap, const char* area) {
  write_fmt(kUnitMessages, "(/1X,A,' WARNING --> COMPRESSOR WITH APPARATUSNUMBER ',I3,A,'OUT OF RANGE:'/19X,A/)",
            std::string_view(number), no, std::string_view(gap), std::string_view(area));
}

// The design run: the correlation, with the range messages and the
// efficiency after them.
double design_run(const CompressorPoint& c, std::int32_t no) {
  if (c.mainit == 0) return f32(0.85);
  bool warned = false;
  if (c.v < 20.0 || c.v > 350.0) {
    write_fmt(kUnitMessages,
              "(/' 4.130 WARNING --> COMPRESSOR APPARATUSNUMBER ',I3/"
              "19X,'INLET VOLUME OUT OF RANGE FOR  CALCULATING ISENTROPIC EFFICIENCY'/"
              "19X,'INLET VOLUME = ',G12.6,',  RANGE: 20 <= INLET VOLUME <= 350')",
              no, c.v);
    warned = true;
  }
  if (c.pr < 2.0 || c.pr > 7.0) {
    write_fmt(kUnitMessages,
              "(/' 4.131 WARNING --> COMPRESSOR APPARATUSNUMBER ',I3/"
              "19X,'PRESSURE RATIO OUT OF RANGE FOR CALCULATING ISENTROPIC EFFICIENCY'/"
              "19X,'PRESSURE RATIO: ',G12.6,', RANGE: 2 <= PRESSURE RATIO <= 7')",
              no, c.pr);
    warned = true;
  }
  const double eta = design_efficiency(c.v);
  if (warned) write_fmt(kUnitMessages, "(19X,'CALCULATED EFFICIENCY: ',G12.6)", eta);
  return eta;
}

// The root of a derivative by H between 10 and 320: the pressure rise of
// maximum efficiency. Should the search give up, the design point's.
template <class F>
double best_rise(F derivative, double eps) {
  const double h = COROOT(derivative, 10.0, 320.0, eps);
  return ISDEF(h) ? h : 100.0;
}

// The speed-controlled kind: E at the operating point.
double speed_map(const CompressorPoint& c, double w, double& h, double eps, std::int32_t no) {
  const auto best = [&] { return best_rise([w](double x) { return efficiency_a_dh(w, x); }, eps); };
  double n = 0.0;
  if (ISDEF(h)) {
    if (ISDEF(c.pctrpm))
      write_fmt(kUnitMessages,
                "(/' 4.133 WARNING  --> COMPRESSOR WITH APPARATUSNUMBER ',I3,' TOO MUCH DATA AVAILBALE.'/"
                "18X,'SPECIFIED PCTRPM IS NEGLECTED!'/)",
                no);
    n = speed_a(w, h);
  } else if (ISDEF(c.pctrpm)) {
    const double low = w - 45.0, high = 200.0;
    h = COROOT([&](double x) { return speed_a(w, x) - c.pctrpm; }, low, high, eps);
    n = c.pctrpm;
    // Regula falsi may leave its bracket for a root of the polynomial far
    // outside the map: the speed counts as reached only within it.
    if (!(std::abs(speed_a(w, h) - c.pctrpm) <= eps && h >= low && h <= high)) {
      h = best();
      n = speed_a(w, h);
      write_fmt(kUnitMessages,
                "(/' 4.132 WARNING  --> COMPRESSOR WITH APPARATUSNUMBER ',I3,' OUT OF RANGE:'/"
                "18X,'IMPOSSIBLE ROTATIONAL SPEED !'/"
                "18X,'PROGRAM CONTINUES WITH PCTRPM = ',F6.2,', CALCULATED AT MAXIMUM EFFICIENCY'/)",
                no, n);
    }
  } else {
    h = best();
    n = speed_a(w, h);
  }
  const double e = efficiency_a(w, h);
  if (surge_a(w) - h <= 0.0) out_of_range("4.134", no, " ", "IN SURGE AREA");
  if (n < 80.0) out_of_range("4.135", no, " ", "TOO LOW ROTATIONAL SPEED, AREA 1");
  if (n > 105.0) out_of_range("4.136", no, " ", "TOO HIGH ROTATIONAL SPEED, AREA 2");
  if (e < 94.0) out_of_range("4.137", no, "  ", "BELOW MINIMAL EFFICIENCY, AREA 3");
  return e;
}

// The vane-controlled kind: E at the operating point.
double vane_map(double w, double& h, double eps, std::int32_t no) {
  if (!ISDEF(h)) h = best_rise([w](double x) { return efficiency_av_dh(w, x); }, eps);
  const double e = efficiency_av(w, h);
  if (surge_av(w) - h <= 0.0) out_of_range("4.138", no, " ", "IN SURGE AREA");
  if (min_angle_av(w) - h > 0.0) out_of_range("4.139", no, " ", "BELOW MINIMAL ANGLE, AREA 1");
  // Above H = 127 the root is not real and the test does not hold.
  if (h <= 127.0 && 100.0 - w + 2.0 * std::sqrt(127.0 - h) <= 0.0)
    out_of_range("4.140", no, " ", "ABOVE MAXIMAL ANGLE, AREA 2");
  if (e < 92.0) out_of_range("4.141", no, " ", "BELOW MINIMAL EFFICIENCY, AREA 3");
  return e;
}

}  // namespace

double speed_a(double w, double h) {
  const double* c = kC;
  return c[0] + c[1] * w + c[2] * w * w + c[3] * w * w * w + c[4] * h + c[5] * h * h + c[6] * h * h * h +
         c[7] * w * h + c[8] * w * w * h;
}

double efficiency_a(double w, double h) { return efficiency_terms(kE, w, h) + kE[9] * w * h * h; }

double efficiency_a_dh(double w, double h) { return efficiency_terms_dh(kE, w, h) + 2.0 * kE[9] * w * h; }

double surge_a(double w) { return 0.0001851173 * w * w * w - 0.08049768 * w * w + 11.3801 * w - 380.0093; }

double efficiency_av(double w, double h) { return efficiency_terms(kG, w, h) + kG[9] * w * w * h; }

double efficiency_av_dh(double w, double h) { return efficiency_terms_dh(kG, w, h) + kG[9] * w * w; }

double surge_av(double w) {
  return 3.292877e-5 * w * w * w - 0.01416412 * w * w + f32(2.621454) * w - f32(24.632227);
}

double min_angle_av(double w) { return -f32(1.4827306) * w * w + 130.7565877 * w - 2813.797041; }

double design_efficiency(double v) {
  if (v < 48.0) return ((8.7874114e-7 * v - 0.00011100823) * v + 0.004948358) * v + f32(0.77463704);
  return (-1.6831632e-7 * v + 0.0001057093) * v + f32(0.84889376);
}

double part_load_efficiency(double e, double pr, double ethaid) {
  const double pk = std::pow(pr, kKP);
  // The polytropic efficiency that goes with the design's isentropic one
  // at this ratio, in single precision.
  const auto l1 = static_cast<float>(SAFLN(pk)), l2 = static_cast<float>(SAFLN(1.0 + (pk - 1.0) / ethaid));
  const float r = l1 / l2;
  const double ep = e * static_cast<double>(r) / 100.0;
  return (pk - 1.0) / (std::pow(pr, kKP / ep) - 1.0);
}

double compressor_efficiency(const CompressorPoint& c, double eps, std::int32_t no) {
  if (c.ndload <= 0) return design_run(c, no);
  const double w = c.mainit == 0 ? 100.0 : 100.0 * c.v / c.volfld;
  double h = ISDEF(c.pratid) ? 100.0 * (c.pr - 1.0) / (c.pratid - 1.0) : kNotGiven;
  double e = 0.0;
  if (same_text(c.kind, "ROVOZ-A")) {
    e = speed_map(c, w, h, eps, no);
  } else if (same_text(c.kind, "ROVOZ-AV")) {
    e = vane_map(w, h, eps, no);
  } else {
    write_list(kUnitMessages, "** PROGRAMERROR: UNKNOWN CONMPRESSOR TYPE **");
    CNTERR();
    return kNotGiven;
  }
  const double p = ISDEF(c.pr) ? c.pr : (c.pratid - 1.0) * h / 100.0 + 1.0;
  return part_load_efficiency(e, p, c.ethaid);
}

}  // namespace vorcalc
