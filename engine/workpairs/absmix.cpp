#include "engine/workpairs/absmix.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/workpairs/absmix_equations.h"
#include "engine/workpairs/absmix_iterations.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The caller's variables.
struct State {
  double &T, &P, &H, &W, &WL, &WG, &X, &Y;
  int n;
};

bool is_pure(double W) { return W > 0.999; }

// A request the package cannot answer: one counted error, the marker as
// its further result.
void refuse(State& a) {
  CNTERR();
  a.Y = kNotGiven;
}

// The crystallisation test of the pairs that have a limit; WC the limit.
bool crystallised(const State& a, double& WC) {
  if (a.n != 2 && a.n != 3 && a.n != 17) return false;
  int flag = 0;
  CRISAL(a.W, a.T, WC, flag, a.n);
  return flag == 1;
}

// The saturation temperature of a liquid of fraction w inside a function;
// a search that fails leaves its last iterate.
double bubble(const State& a, double w) {
  double T = 0.0;
  absmix::bubble_temperature(a.P, w, a.n, T, 1.0);
  return T;
}

// Functions 3, 7 and 29: T and X at (P, H). A pure refrigerant is vapour
// or liquid, never two-phase.
void state_ph(State& a) {
  if (is_pure(a.W)) {
    const double hv = absmix::vapour_enthalpy(bubble(a, a.W), a.P, a.n);
    const int mode = a.H > 0.9999 * hv ? 2 : 1;
    a.X = mode == 2 ? 1.0 : 0.0;
    TENTHA(mode, a.P, a.W, a.H, a.T, a.n);
    return;
  }
  THPWI(a.H, a.P, a.W, a.T, a.X, a.n);
  double WC = 0.0;
  if (a.X == 0.0 && crystallised(a, WC)) a.X = -1.0;
}

// Functions 4 and 8: the quality at (P, T), with the liquid's fraction for
// a mixture. False when the liquid has crystallised (X = -1).
bool quality_pt(State& a) {
  if (is_pure(a.W)) {
    a.W = corvane::runtime::NINT(a.W);
    const double TS = bubble(a, 0.999);
    if (TS > 1.001 * a.T) {
      a.X = 0.0;
    } else if (0.999 * a.T > TS) {
      a.X = 1.0;
    } else {
      a.X = 0.5;
      write_fmt(kUnitMessages,
                "(/,' X IS GIVEN THE VALUE 0.5 .MEDIUM IN SATURATION ',/,"
                "' CONDITIONS.FUNCTION: XPTW  ,MEDIUM:  NH3/H2O ')");
    }
    return true;
  }
  double WC = 0.0;
  if (crystallised(a, WC)) {
    a.X = -1.0;
    return false;
  }
  WFGA(a.T, a.P, a.WL, a.WG, a.n);
  a.X = a.W >= 0.999 * a.WG ? 1.0 : 1.001 * a.WL >= a.W ? 0.0 : (a.W - a.WL) / (a.WG - a.WL);
  return true;
}

void enthalpy_pt(State& a) {
  if (a.X < 0.001) {
    a.H = absmix::liquid_enthalpy(a.T, a.W, a.n);
  } else if (a.X > 0.001 && a.X < 0.999) {
    const double wL = is_pure(a.W) ? a.W : a.WL;
    a.H = a.X * absmix::vapour_enthalpy(a.T, a.P, a.n) + (1.0 - a.X) * absmix::liquid_enthalpy(a.T, wL, a.n);
  } else if (a.X > 0.999) {
    a.H = absmix::vapour_enthalpy(a.T, a.P, a.n);
  }
}

// Function 5: the enthalpy at (P, X); a liquid or vapour at its bubble
// point, or a two-phase mixture whose vapour is pure refrigerant.
void enthalpy_px(State& a) {
  if (a.X >= 0.999 || a.X <= 0.001) {
    a.T = bubble(a, a.W);
    ENTHA(static_cast<int>(a.X + 0.2) + 1, a.T, a.P, a.W, a.H, a.n);
    return;
  }
  a.WL = (a.X - a.W) / (a.X - 1.0);
  const double TS = bubble(a, a.WL);
  a.H = a.X * absmix::vapour_enthalpy(TS, a.P, a.n) + (1.0 - a.X) * absmix::liquid_enthalpy(TS, a.WL, a.n);
}

void viscosity(State& a) {
  if (a.X < 0.001) {
    a.Y = absmix::liquid_viscosity(a.T, a.n);
    return;
  }
  write_fmt(kUnitMessages,
            "(//,'  VOOR HET MENGSEL NH3/H2O ROEP JE DE FUNCTIE :',A6,' AAN .',/,"
            "'  DEZE BESTAAT ECHTER NIET VOOR DE W EN X : ',F5.3,F5.3,//)",
            "DVPTW", a.W, a.X);
  refuse(a);
}

void dispatch(State& a, int f, corvane::runtime::Text<30>& NAME) {
  double wg = 1.0;
  switch (f) {
    case 1:
    case 2:
      if (!is_pure(a.W)) {
        refuse(a);
        (f == 1 ? a.P : a.T) = kNotGiven;
      } else if (f == 1) {
        PWGA(a.T, a.W, a.P, wg, a.n);
      } else {
        a.T = bubble(a, a.W);
      }
      return;
    case 3:
    case 7:
    case 29: state_ph(a); return;
    case 4:
      if (quality_pt(a)) enthalpy_pt(a);
      return;
    case 8: quality_pt(a); return;
    case 5: enthalpy_px(a); return;
    case 6: a.Y = DHTP(a.T, a.WL, a.P, a.P, a.n); return;
    case 17: viscosity(a); return;
    case 21: {
      double WC = 0.0;
      if (crystallised(a, WC)) a.X = -1.0;
      a.Y = WC;
      return;
    }
    case 25: WFGA(a.T, a.P, a.WL, a.WG, a.n); return;
    case 26: PWGA(a.T, a.WL, a.P, a.WG, a.n); return;
    case 27:
      a.T = bubble(a, a.WL);
      a.WG = 1.0;
      return;
    case 30: ABSNAM(a.n, NAME); return;
    default:
      write_fmt(kUnitMessages, "(//,' **** FUNCTIE NUMMER : ',I4,' BESTAAT NIET ****')", f);
      refuse(a);
      return;
  }
}

}  // namespace

void ABSMIX(double& T, double& P, double& H, double& W, double& WL, double& WG, double& X, double& Y,
            corvane::runtime::Text<30>& NAME, const int& NRFUNC, const int& n) {
  State a{T, P, H, W, WL, WG, X, Y, n};
  Y = 0.0;
  // The pair selects a row of the tables: a number without one is refused.
  if (n < 1 || n > absmix::kPairs) {
    write_fmt(kUnitMessages, "(//,' **** MENGSEL NUMMER : ',I4,' BESTAAT NIET ****')", n);
    refuse(a);
    return;
  }
  dispatch(a, NRFUNC, NAME);
}

}  // namespace vorcalc
