#include "engine/workpairs/absmix_iterations.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/workpairs/absmix_equations.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// An iteration that failed: its record, worded as a warning (and so
// counted), so that a run which goes on with the value it had shows it.
template <class... T>
void report_failure(std::string_view format, const T&... values) {
  write_fmt(kUnitMessages, format, values...);
}

}  // namespace

namespace absmix {

bool bubble_temperature(double P, double WL, int n, double& T, double WG) {
  constexpr int kLastTry = 50;
  int count = 0;
  double Tk = 330.0;
  if (P >= 0.0001) {
    // A fraction PWGA refuses yields no new pressure: the try repeats.
    double pk = 0.0, wg = 1.0;
    for (int k = 0;; ++k) {
      PWGA(Tk, WL, pk, wg, n);
      if (std::fabs(P / pk - 1.0) < 0.001) {
        T = Tk;
        return true;
      }
      if (WL > 100000.0 || k == kLastTry) {
        count = k == kLastTry ? k : std::max(k - 1, 0);
        break;
      }
      if (pk > 0.0) Tk *= std::pow(P / pk, 0.1);
    }
  }
  report_failure(
      "(' WARNING ---> AFTER ',I4,' CALCULATIONS IS THE',' CALCULATION STOPPED IN TWGA',/,4X,'T  = ',F7.2,'K',' P = ',"
      "F7.2,'MBAR',/,4X,'WG = ',F4.2,' AND W-LIQUID = ',F4.2,/)",
      count, T, P, WG, WL);
  T = Tk;
  return false;
}

}  // namespace absmix

void TWGA(const double& P, const double& WL, double& T, double& WG, const int& n) {
  double Tk = T;
  if (!absmix::bubble_temperature(P, WL, n, Tk, WG)) return;
  T = Tk;
  WG = 1.0;
}

void WFGA(const double& T, const double& P, double& WL, double& WG, const int& n) {
  constexpr double kStart = 0.35;
  constexpr int kLastTry = 100;
  WG = 1.0;
  const double ps = absmix::vapour_pressure_kpa(T, n) / 100.0;
  double wk = kStart, pk = 0.0, wg = 1.0;
  int k = 0;
  for (;; ++k) {
    PWGA(T, wk, pk, wg, n);
    if (std::fabs(P / pk - 1.0) < 0.001) {
      WL = wk;
      return;
    }
    if (ps < 1e-10 || pk < 1e-10) break;
    wk *= std::pow(P / pk, 0.5 * SAFSQR(P / ps));
    if (std::fabs(kStart - wk) <= 0.005) {
      write_fmt(kUnitMessages,
                "(4X,'AFTER',I3,'CALCULATIONS IS THE',' CALCULATION IN WFGA STOPPED BECAUSE',/,4X,"
                "']WSTAR1 - WSTART]<= 0.005',/,4X,'WSTAR1 =',F8.4,/,4X,'WSTART = ',F8.4,/)",
                k, kStart, wk);
    }
    if (wk > 1.0) {
      WL = 1.0;
      return;
    }
    if (k == kLastTry) break;
  }
  report_failure(
      "(' WARNING ---> AFTER ',I3,' CALCULATIONS IS THE ','CALCULATION IN WFGA STOPPED',/,4X,'WL =',F8.4,/,4X,'WG =',"
      "F8.4,/)",
      k, WL, WG);
}

void TENTHA(const int& mode, const double& P, const double& w, const double& H, double& T, const int& n) {
  constexpr int kTries = 101;
  double Tk = 300.0;
  for (int k = 0; k < kTries; ++k) {
    const double slope =
        mode == 2 ? absmix::vapour_heat_capacity(Tk, n) : absmix::liquid_heat_capacity(Tk, w, n);
    double hk = 0.0;
    ENTHA(mode, Tk, P, w, hk, n);
    if (std::fabs(H - hk) < 0.1) {
      T = Tk;
      return;
    }
    Tk += (H - hk) / slope;
  }
  report_failure(
      "(' WARNING ---> AFTER ',I4,' CALCULATIONS HAS THE ',' CALCULATION IN TENTHA STOPPED',/,'    MIXNO = ',I4,/)",
      kTries, n);
}

// The liquid in equilibrium with the pure-refrigerant vapour is followed
// from W down: each pass takes the bubble point of the present liquid and
// the quality its enthalpy balance gives, until the quality settles.
void THPWI(const double& H, const double& P, const double& W, double& T, double& X, const int& n) {
  constexpr int kPasses = 100;
  X = 0.0;
  double wL = W, Xp = 0.0, WGp = 0.9999;
  int count = 0;
  if (P > 0.0) {
    while (wL > 0.0) {
      double WG = 1.0;
      TWGA(P, wL, T, WG, n);
      const double hv = absmix::vapour_enthalpy(T, P, n), hl = absmix::liquid_enthalpy(T, wL, n);
      X = (H - hl) / (hv - hl);
      if (X <= 0.0) {
        TENTHA(1, P, W, H, T, n);
        return;
      }
      if (std::fabs(X - Xp) <= 0.001 && std::fabs(WG / WGp - 1.0) <= 0.001) return;
      ++count;
      Xp = X;
      WGp = WG;
      if (count > kPasses) break;
      wL = (W - WG * X) / (1.0 - X);
    }
  }
  report_failure("(' WARNING ---> AFTER ',I4,' CALCULATIONS IS THPWI STOPPED',/)", count);
}

namespace {

// A limit WC computed for the branch of W; `none` says the branch rules
// crystallisation out. Otherwise the liquid is crystallised when WC >= W.
struct Limit {
  double WC;
  bool none = false;
};

bool crystallised_at_limit(const Limit& l, double W, double& WC) {
  WC = l.WC;
  return !l.none && WC - W >= 0.0;
}

Limit limit2(double W, double t) {
  if (W <= 0.36) {
    const double WC = t * t * (1.0581e-8 * t - 3.0158e-6 - 3.9364e-11 * t * t) + 0.360207 - 0.00012856 * t;
    return {WC, WC < 0.0};
  }
  if (W <= 0.43) {
    const double WC = (0.0003 * t + 0.0124) * t + 0.4924;
    return {WC, WC > 0.36};
  }
  if (W <= 0.565) {
    const double WC = (-0.0094 - 0.0001 * t) * t + 0.386;
    return {WC, WC < 0.43};
  }
  if (W <= 0.735) {
    const double WC = 0.2198 - 0.006444 * t;
    return {WC, WC < 0.565};
  }
  const double WC = 0.080303 * t + 7.2395;
  return {WC, WC > 1.0};
}

Limit limit3(double W, double t) {
  if (W <= 0.3) return {W};
  if (W <= 0.3076) return {0.3152};
  if (W <= 0.3362) return {69.93 * W - 9.0105 > t ? 0.3362 : 0.12885};
  if (W <= 0.4304) return {0.41318};
  if (W <= 0.5072) {
    const double WC = 0.000854 * t * t + 0.443413;
    if (WC > 0.5072) return {WC, true};
    return {152.983 * std::sqrt(W) - 102.9657 > t ? 0.5072 : WC};
  }
  if (W <= 0.6434) {
    const double WC = (-0.003126 - 1.9e-5 * t) * t + 0.527643;
    return {WC, WC < 0.5072};
  }
  if (W <= 0.6649) {
    const double WC = -0.004605 * t + 0.40761;
    return {WC, WC > 0.6649};
  }
  if (W <= 0.7826) {
    const double WC = 3.09e-5 * t * t + 0.57452;
    return {WC, WC < 0.6649 || t > 0.0};
  }
  const double WC = 0.07378 * t + 6.7214;
  return {WC, WC > 1.0};
}

Limit limit17(double W, double t) {
  if (W <= 0.3) return {0.3};
  if (W <= 0.32) {
    const double WC = (0.00143 - 1.9e-5 * t) * t + 0.29294;
    return {WC, WC < 0.3};
  }
  if (W <= 0.411) {
    const double WC = (7.5e-5 - 7.8e-5 * t) * t + 0.4143;
    return {WC, WC < 0.32};
  }
  const double WC = 0.42582 - 0.00495 * t;
  return {WC, WC > 1.0 || WC < 0.411};
}

}  // namespace

void CRIS2(const double& W, const double& T, double& WC, int& FLAG) {
  if (!crystallised_at_limit(limit2(W, T - 273.15), W, WC)) return;
  write_fmt(kUnitMessages,
            "('     CRISTALLIZATION LINE ATTAINED',/,'    CONCENTRATION IS ',F7.3,/,"
            "'    CRISTALLISATION CONCENTRATION IS ',F7.3,/)",
            W, WC);
  FLAG = 1;
}

void CRIS3(const double& W, const double& T, double& WC, int& FLAG) {
  if (!crystallised_at_limit(limit3(W, T - 273.15), W, WC)) return;
  write_fmt(kUnitMessages,
            "('     CRISTALLIZATION LINE ATTAINED;',/,'     CONCENTRATION IS                ',F7.3,/,"
            "'     CRISTALLIZATION CONCENTRATION IS',F7.3)",
            W, WC);
  FLAG = 1;
}

void CRIS17(const double& W, const double& T, double& WC, int& FLAG) {
  if (T <= 273.15) {
    write_fmt(kUnitMessages, "('   SUBROUTINE STOPPED; TEMPERATURE TO LOW',/,'   THE TEMPERATURE IS:',F7.2,2X,'K')",
              T);
    FLAG = 1;
  }
  if (!crystallised_at_limit(limit17(W, T - 273.15), W, WC)) return;
  write_fmt(kUnitMessages,
            "('   CRISTALLIZATION LINE ATTAINED,',/,'   CONCENTRATION IS',10X,F7.3,/,"
            "' CRISTALLIZATION CONCENTRATION  IS',2X,F7.3)",
            W, WC);
  FLAG = 1;
}

void CRISAL(const double& W, const double& T, double& WC, int& FLAG, const int& n) {
  FLAG = 0;
  switch (n) {
    case 2: CRIS2(W, T, WC, FLAG); return;
    case 3: CRIS3(W, T, WC, FLAG); return;
    case 17: CRIS17(W, T, WC, FLAG); return;
    default: WC = 0.0; return;
  }
}

}  // namespace vorcalc
