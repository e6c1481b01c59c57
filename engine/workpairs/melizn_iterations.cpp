#include "engine/workpairs/melizn_iterations.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/workpairs/melizn_equations.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

}  // namespace

// Second-order steps on the depression F(W), which must rise by
// ln(PSOL / p) for the solution to boil at p.
double WBSOL(double T, double p) {
  constexpr int kSteps = 4;
  double W = 0.34, Wn = W;
  for (int step = 0; step < kSteps; ++step) {
    const melizn::Depression d = melizn::depression(W, T);
    const double s = SAFLN(p / PSOL(W, T));
    double D = d.dF * d.dF - 4.0 * d.half_d2F * s;
    if (D < 0.0) D = 0.0;
    Wn = W - (d.dF + SAFSQR(D)) / (2.0 * d.half_d2F);
    if (std::fabs((W - Wn) / W) < 0.002) break;
    W = Wn;
  }
  return Wn;
}

// Bisection between 243 K and the saturation temperature.
double TL1PH(double p, double h) {
  constexpr double kLow = 243.0;
  constexpr int kEvaluations = 15;
  double up = TSMET(p), low = kLow;
  if (h < HLMET(kLow, p)) {
    write_list(kUnitMessages, "TL1PH : VERLAAG ONDERGRENS TLAAG ");
    return kLow;
  }
  double T = low, hc = 0.0;
  for (int i = 0; i < kEvaluations; ++i) {
    T = (low + up) / 2.0;
    hc = HLMET(T, p);
    const double d = hc - h, m = (h + hc) / 2.0;
    double error = 1.0;
    if (std::fabs(m) > 1e-4) error = d / m;
    else if (std::fabs(h) <= 1e-4) return T;
    if (std::fabs(error) <= 1e-4) return T;
    if (d < 0.0) low = T;
    if (d > 0.0) up = T;
  }
  write_list(kUnitMessages, " WARNING ---> NA 15 ITERATIE\"S IS T = ", T, " P = ", p);
  write_list(kUnitMessages, " MET OPGEVEN H = ", h, " BEREKENDE H = ", hc);
  return T;
}

// A search from 323.15 K whose step, 20 K at first, is halved on the first
// move and at every reversal of direction.
double TG1PH(double p, double h) {
  constexpr int kEvaluations = 30;
  double T = 323.15, step = 20.0;
  bool up = true, down = true;  // the reversal marks: a move against a set mark halves the step
  for (int i = 0; i < kEvaluations; ++i) {
    const double d = HVMET(T, p) - h;
    if (std::fabs(d) <= 10.0) return T;
    if (d < 0.0) {
      if (up) step /= 2.0;
      up = false;
      down = true;
      T += step;
    } else if (d > 0.0) {
      if (down) step /= 2.0;
      down = false;
      up = true;
      T -= step;
    }
  }
  write_fmt(kUnitMessages, "(' WARNING ---> ITERATION OF TG1PH FAILED')");
  return T;
}

namespace melizn {

void THPWI(const double& H, const double& P, const double& W, double& T, double& X) {
  constexpr int kPasses = 100;
  int count = 0;
  if (P > 0.0) {
    double wL = W, Xp = 0.0, WGp = 0.9999;
    while (wL > 0.0) {
      T = TBSOL(wL, P);
      const double hv = HVMET(T, P), hl = HSOL(wL, T);
      X = (H - hl) / (hv - hl);
      if (X <= 0.0) {
        T = THSOL(W, H);
        return;
      }
      if (std::fabs(X - Xp) <= 0.001 && std::fabs(1.0 / WGp - 1.0) <= 0.001) return;
      Xp = X;
      if (++count > kPasses) break;
      wL = (W - X) / (1.0 - X);
      WGp = 1.0;
    }
  }
  write_fmt(kUnitMessages, "(' WARNING ---> AFTER ',I4,' CALCULATIONS IS THPWI STOPPED',/)", count);
}

}  // namespace melizn

}  // namespace vorcalc
