#include "engine/workpairs/nh3h2o_start.h"

#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/base/guarded.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

// The anchors: log10 of the reduced pressures 0.02, 0.5 and 5 (0.2, 5 and
// 50 bar), and the pressures as they are compared.
constexpr double kL1 = f32(-1.69897);
constexpr double kL2 = f32(-0.30103);
constexpr double kL3 = f32(0.69897);
constexpr double kLowAnchor = f32(0.02);
constexpr double kHighAnchor = f32(5.0);

// -1.8 log10(pr) - 3.742 from L = log10(pr).
double ammonia_exponent(double L) { return -f32(1.8) * L - f32(3.742); }

// Interpolation weights in log10(pr) = L: from the 0.2 bar toward the
// 50 bar anchor (a), toward the 5 bar anchor (b), and from the 5 bar toward
// the 50 bar anchor (c).
struct Weights {
  double a, b, c;
};
Weights weights(double L) { return {(L - kL1) / (kL3 - kL1), (L - kL1) / (kL2 - kL1), (L - kL2) / (kL3 - kL2)}; }

// A composition at pr from its curves at the three anchors: the 5 bar
// curve from 4.5 to 5.5 bar, else between it and the 0.2 or 50 bar curve.
double blend(double pr, const Weights& k, double low, double mid, double high) {
  if (pr < 0.45) return pr == kLowAnchor ? low : low + k.b * (mid - low);
  if (pr > 0.55) return pr == kHighAnchor ? high : mid + k.c * (high - mid);
  return mid;
}

// The liquid in equilibrium with a vapour v at one anchor: a parabola
// through 0 up to v = 0.8, a second parabola above, a steep line near 1.
struct LiquidCurve {
  double a2, a1, b2, b1, b0, slope;
  double operator()(double v) const {
    if (v > 0.9995) return slope * v - (slope - 1.0);
    return v < 0.8 ? (a2 * v + a1) * v : (b2 * v + b1) * v + b0;
  }
};
constexpr LiquidCurve kLiquidLow{0.1875, -0.025, 12.607, -20.9318, 8.777, 1100.0};
constexpr LiquidCurve kLiquidMid{0.1875, 0.075, 17.6472, -29.4, 12.406, 700.0};
constexpr LiquidCurve kLiquidHigh{0.28125, 0.1625, 23.7026, -39.2944, 16.57585, 40.0};

// The vapour in equilibrium with a liquid x at one anchor: two parabolas
// meeting at a knee, then a line rising slowly from 0.99.
struct VapourCurve {
  double knee, a2, a1, b2, b1, b0, tail, run;
  double operator()(double x) const {
    if (x > tail) return (x - tail) / run + 0.99;
    return x < knee ? (a2 * x + a1) * x : (b2 * x + b1) * x + b0;
  }
};
constexpr VapourCurve kVapourLow{0.2, -32.5, 11.25, -2.5, 1.65, 0.72, 0.3, 70.0};
constexpr VapourCurve kVapourMid{0.3, -12.2222, 6.83333, -1.48798, 1.38691, 0.667851, 0.44, 56.0};
constexpr VapourCurve kVapourHigh{0.4, -4.625, 4.075, -1.32105, 1.78894, 0.385792, 0.71, 29.0};

// Reduced bubble temperatures of a liquid x at 50 and 0.2 bar.
double bubble_high(double x) { return (1.2 * x - 3.0) * x + 5.4315; }
double bubble_low(double x) { return (1.28 * x - 2.48) * x + 3.2815; }

// Reduced dew temperatures of a vapour v at 50 and 0.2 bar.
double dew_high(double v) {
  return (537.65955 + v * (-2021.0627 + v * (2661.8857 + v * (-1441.2816 + v * 262.36026)))) /
         (1.0 + v * (-3.6471224 + v * (4.5861597 + v * (-2.3036997 + v * 0.3634499)))) / 100.0;
}
double dew_low(double v) {
  return (333.27795 + v * (-757.5744 + v * (536.53625 + v * -112.20251))) /
         (1.0 + v * (-2.2109523 + v * (1.4995177 + v * -0.2883987))) / 100.0;
}

// The pressure on a line whose reduced temperatures at 50 and 0.2 bar are
// high and low, with 1/T linear in log10(pr) between the anchors.
double pressure_on_line(double Tr, double high, double low) {
  if (Tr == high) return kHighAnchor;
  if (Tr == low) return kLowAnchor;
  return std::pow(10.0, kL1 + (kL3 - kL1) * (10.0 / Tr - 10.0 / low) / (10.0 / high - 10.0 / low));
}

double liquid_at(double Tr, const Weights& k) {
  const double g = 10.0 / Tr;
  const double u = 4.2 - 1.81 * k.a;
  double y;
  if (g <= u) {
    const double l = 3.0 - 1.14 * k.a;
    y = 0.5 * (g - l) / (u - l);
  } else {
    y = 0.5 + 0.5 * (g - u) / ((4.72 - 1.96 * k.a) - u);
  }
  if (y >= 1.0) return 0.9999;
  if (y <= 0.0) return 0.0001;
  return y;
}

double liquid_of_vapour(double pr, double L, double v) {
  const double yL = v >= 0.999999 ? 1.0 - std::pow(10.0, ammonia_exponent(L))
                                  : blend(pr, weights(L), kLiquidLow(v), kLiquidMid(v), kLiquidHigh(v));
  return yL >= v ? v - 0.000001 : yL;
}

double vapour_of_liquid(double pr, double L, double x) {
  if (1.0 - std::pow(10.0, ammonia_exponent(L)) < x) return 0.999999;
  const double yG = blend(pr, weights(L), kVapourLow(x), kVapourMid(x), kVapourHigh(x));
  return pr < 0.45 && x >= yG ? x + 0.000001 : yG;
}

double bubble_temperature(double pr, double L, double x) {
  if (pr == kHighAnchor) return bubble_high(x);
  if (pr == kLowAnchor) return bubble_low(x);
  const double low = bubble_low(x);
  return 10.0 / (10.0 / low + weights(L).a * (10.0 / bubble_high(x) - 10.0 / low));
}

}  // namespace

void EQSTRT(double& Tr, double& pr, double& yL, double& yG, const int& code) {
  switch (code) {
    case kStartLiquidAtTP: yL = liquid_at(Tr, weights(SAFLOG(pr))); break;
    case kStartLiquidOfVapour: yL = liquid_of_vapour(pr, SAFLOG(pr), yG); break;
    case kStartVapourOfLiquid: yG = vapour_of_liquid(pr, SAFLOG(pr), yL); break;
    case kStartBubbleTemperature: Tr = bubble_temperature(pr, SAFLOG(pr), yL); break;
    case kStartBubblePressure: pr = pressure_on_line(Tr, bubble_high(yL), bubble_low(yL)); break;
    case kStartDewPressure: pr = pressure_on_line(Tr, dew_high(yG), dew_low(yG)); break;
    default: break;
  }
}

double nh3h2o_ammonia_limit(double pr) { return 1.0 - std::pow(10.0, ammonia_exponent(SAFLOG(pr))); }

}  // namespace vorcalc
