#include "engine/workpairs/nh3h2o_equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/base/recent.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_potentials.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_report.h"
#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_start.h"

namespace vorcalc {

namespace {

using nh3h2o::kStepLimit;

// A given mole fraction nearer than 0.000001 to 0 or 1 is a pure component.
constexpr double kPure = 0.000001;
bool is_pure(double y) { return y < kPure || y > 1.0 - kPure; }

// The state of an iteration in reduced variables and ammonia mole fractions.
struct State {
  double Tr, pr, yL, yG;
};

// An unknown of the iteration: one member of the state.
using Unknown = double State::*;

// Iteration variables are kept where the formulation holds before each
// evaluation: fractions inside (0, 1), 0.1 to 60 bar, at least 200 K.
void hold_fraction(double& y) {
  if (y >= 1.0) y = 0.999999;
  if (y <= 0.0) y = 0.000001;
}
void hold(State& s, Unknown u) {
  double& x = s.*u;
  if (u == &State::Tr) {
    x = std::max(x, 2.0);
  } else if (u == &State::pr) {
    x = std::clamp(x, 0.01, 6.0);
  } else {
    hold_fraction(x);
  }
}

// The derivatives of both residuals with respect to one unknown.
void column(Unknown u, const State& s, const NH3H2OExcessTerms& F, double& dr1, double& dr2) {
  if (u == &State::Tr) {
    DMUDT(s.yL, s.yG, s.Tr, s.pr, dr1, dr2);
  } else if (u == &State::pr) {
    DMUDP(s.yL, s.Tr, s.pr, dr1, dr2);
  } else if (u == &State::yL) {
    DMUDXL(s.yL, s.Tr, F.F1, F.F2, F.F3, dr1, dr2);
  } else {
    DMUDXG(s.yG, s.Tr, dr1, dr2);
  }
}

// What the potentials take from (Tr, pr) alone: the pure components'
// reduced Gibbs energies (1 water, 2 ammonia) and the excess functions.
struct AtTP {
  double GL1, GG1, GL2, GG2;
  NH3H2OExcessTerms F;
};

AtTP at_tp(double Tr, double pr) {
  return {GLIPT(Tr, pr, kNH3H2OWater), GGIPT(Tr, pr, kNH3H2OWater), GLIPT(Tr, pr, kNH3H2OAmmonia),
          GGIPT(Tr, pr, kNH3H2OAmmonia), nh3h2o::excess_gibbs(Tr, pr)};
}

// The full Newton step (d1, d2) on two unknowns that brings both residuals
// mu1G - mu1L and mu2G - mu2L to zero, by Cramer's rule, with the terms t
// at the state's (Tr, pr); the potentials are left in NH3MU.
void newton_step(State& s, const AtTP& t, Unknown first, Unknown second, double& d1, double& d2) {
  CHEMPT(s.yL, s.yG, s.Tr, t.GL1, t.GG1, t.GL2, t.GG2, t.F.F1, t.F.F2, t.F.F3);
  const double r1 = NH3MU.mu1G - NH3MU.mu1L;
  const double r2 = NH3MU.mu2G - NH3MU.mu2L;
  double a11, a21, a12, a22;
  column(first, s, t.F, a11, a21);
  column(second, s, t.F, a12, a22);
  const double det = a11 * a22 - a12 * a21;
  d1 = (a12 * r2 - a22 * r1) / det;
  d2 = (a21 * r1 - a11 * r2) / det;
}

// Newton steps on two unknowns, each from held values, until `done()`
// holds after a step; n counts the steps (51 when 50 did not end it), d1
// and d2 keep the last one.
template <class Done>
void iterate(State& s, Unknown first, Unknown second, int& n, double& d1, double& d2, Done done) {
  for (n = 1; n <= kStepLimit; ++n) {
    hold(s, first);
    hold(s, second);
    newton_step(s, at_tp(s.Tr, s.pr), first, second, d1, d2);
    s.*first += d1;
    s.*second += d2;
    if (done()) return;
  }
}

// The pure component of a composition at the limits, and its mass fraction.
int component(double y) { return y < 0.5 ? kNH3H2OWater : kNH3H2OAmmonia; }
double pure_mass_fraction(double y) { return component(y) == kNH3H2OAmmonia ? 1.0 : 0.0; }

// What an equilibrium iteration gives its caller: a temperature and a
// composition, or the two compositions, and its step count.
struct Found {
  double first, second;
  int n;
};

// Each routine's answers for the last distinct pairs of given values. A
// flash bisects in temperature at one pressure, and the bubble and dew
// points of one stream are asked for at every pass and by every function
// of the state; the answers are the very bits the iteration gave.
using Kept = KeptAnswers<std::array<Bits, 2>, Found, 0, void, 64>;
// The bubble points (TWGPWL), the dew points (TWLPWG) and the flashes
// (WLWGPT): the equations are constant, so their answers hold for the
// whole program.
constinit Kept bubble_points, dew_points, flashes;

// The iteration's answer for the given pair (x, y), from `kept` when it
// is there. An answer whose iteration wrote a message is computed again at
// every asking, so that its message is written again: the step limit's,
// and the guarded logarithms' of a given value that is not positive
// (`positive` false: such an answer is not kept at all).
template <class Iterate>
Found remembered(Kept& kept, double x, double y, bool positive, Iterate iterate_anew) {
  if (!positive) return iterate_anew();
  bool anew = false;
  const Found f = kept.get({Bits(x), Bits(y)}, [&] {
    anew = true;
    return iterate_anew();
  });
  return anew || f.n <= kStepLimit ? f : iterate_anew();
}

// Both phases' compositions at (Tr, pr) and the steps it took: 0 where one
// pure component alone already decides the phase.
Found phases_at(double Tr, double pr) {
  State s{Tr, pr, 0.0, 0.0};
  int n = 0;
  const double GL1 = GLIPT(s.Tr, s.pr, kNH3H2OWater), GG1 = GGIPT(s.Tr, s.pr, kNH3H2OWater);
  if (GG1 <= GL1) {
    s.yL = s.yG = 0.000001;  // even pure water is vapour
  } else if (const double GL2 = GLIPT(s.Tr, s.pr, kNH3H2OAmmonia), GG2 = GGIPT(s.Tr, s.pr, kNH3H2OAmmonia);
             GL2 <= GG2) {
    s.yL = s.yG = 0.999999;  // even pure ammonia is liquid
  } else {
    // (Tr, pr) stay as given: the pure Gibbs energies just compared serve
    // every step. At a temperature or pressure that is not positive they
    // are taken again at each step, so that the guarded logarithms warn
    // there as often as they always did.
    const AtTP given{GL1, GG1, GL2, GG2, nh3h2o::excess_gibbs(s.Tr, s.pr)};
    const bool positive = s.Tr > 0.0 && s.pr > 0.0;
    const double ammonia_limit = nh3h2o_ammonia_limit(s.pr);
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartLiquidAtTP);
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartVapourOfLiquid);
    double dyL = 0.0, dyG = 0.0;
    for (n = 1; n <= kStepLimit; ++n) {
      hold_fraction(s.yL);
      hold_fraction(s.yG);
      if (s.yG <= s.yL) s.yG = s.yL + 0.000001;
      const State old = s;
      newton_step(s, positive ? given : at_tp(s.Tr, s.pr), &State::yL, &State::yG, dyL, dyG);
      s.yL += dyL;
      s.yG += dyG;
      const bool small_liquid_step = std::fabs(dyL) <= 0.000001;
      if (small_liquid_step && std::fabs(dyG) <= 0.000001) break;
      if (small_liquid_step && s.yL > ammonia_limit) {
        s.yG = 0.999999;
        break;
      }
      if (n >= 11 && s.yG >= 1.0) {
        if (s.yL > ammonia_limit) s.yG = 0.999999;
        break;
      }
      // Damped where the last value sat on the lower bound.
      if (old.yL <= 0.000001) s.yL /= 2.0;
      if (old.yG <= 0.000001) s.yG /= 2.0;
      if (s.yL > ammonia_limit) s.yG = 0.999999;
    }
    if (n > kStepLimit) {
      if (std::fabs(dyG) > 0.00001) {
        nh3h2o::report_iteration_limit("(' WLWGPT: DXL = ',F8.6,' DXG = ',F8.6,' AFTER ',I2,' ITERATIONS')",
                                       dyL, dyG, n);
      }
      if (s.yL > ammonia_limit) s.yG = 0.999999;
    }
    s.yL = std::clamp(s.yL, 0.0, 1.0);
    s.yG = std::clamp(s.yG, 0.0, 1.0);
  }
  if (s.yG <= s.yL) s.yG = s.yL + corvane::runtime::f32(1e-7);
  return {WMASS(s.yL), WMASS(s.yG), n};
}

}  // namespace

void PWGTWL(const double& T, const double& wL, double& p, double& wG, int& n) {
  State s{T / 100.0, 0.0, XMOLE(wL), 0.0};
  if (is_pure(s.yL)) {
    wG = pure_mass_fraction(s.yL);
    PSATI(T, component(s.yL), p, n);
    return;
  }
  EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartBubblePressure);
  EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartVapourOfLiquid);
  const double ammonia_limit = nh3h2o_ammonia_limit(s.pr);
  double dpr = 0.0, dyG = 0.0;
  bool settled = false;  // accepted on the pressure alone, the vapour being nearly pure ammonia
  iterate(s, &State::pr, &State::yG, n, dpr, dyG, [&] {
    if (std::fabs(dyG) <= 0.000001 && std::fabs(dpr) <= 0.000001) return true;
    settled = std::fabs(dpr) <= 0.00001 && s.yL > ammonia_limit;
    return settled;
  });
  const bool at_limit = n > kStepLimit;
  if (at_limit && std::fabs(dyG) > 0.000001) {
    nh3h2o::report_iteration_limit("(' PWGTWL: DXG = ',F8.6,' DPR = ',F8.6,' AFTER ',I2,' ITERATIONS')", dyG,
                                   dpr, n);
  }
  if ((settled || at_limit) && s.yG > 1.0) s.yG = 0.999999;
  if (s.yG <= s.yL) s.yG = s.yL + 0.000001;
  p = 10.0 * s.pr;
  wG = WMASS(s.yG);
}

void TWGPWL(const double& p, const double& wL, double& T, double& wG, int& n) {
  State s{0.0, p / 10.0, XMOLE(wL), 0.0};
  nh3h2o::report_pressure_range("(' TWGPWL: P = ',F8.3,' bar, OUTSIDE VALIDITY RANGE')", p);
  if (is_pure(s.yL)) {
    wG = pure_mass_fraction(s.yL);
    TSATI(p, component(s.yL), T, n);
    return;
  }
  const Found f = remembered(bubble_points, p, wL, s.pr > 0.0, [&] {
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartBubbleTemperature);
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartVapourOfLiquid);
    const double ammonia_limit = nh3h2o_ammonia_limit(s.pr);
    double dTr = 0.0, dyG = 0.0;
    int steps = 0;
    iterate(s, &State::Tr, &State::yG, steps, dTr, dyG, [&] {
      return std::fabs(dTr) <= 0.00001 && (std::fabs(dyG) <= 0.000001 || s.yL > ammonia_limit);
    });
    if (steps > kStepLimit && std::fabs(dyG) > 0.00001) {
      nh3h2o::report_iteration_limit("(' TWGPWL: DXG = ',F8.6,' DTR = ',F8.6,' AFTER ',I2,' ITERATIONS')", dyG,
                                     dTr, steps);
    }
    if (s.yG >= 1.0) s.yG = 0.999999;
    if (s.yG <= s.yL) s.yG = s.yL + 0.000001;
    return Found{100.0 * s.Tr, WMASS(s.yG), steps};
  });
  T = f.first;
  wG = f.second;
  n = f.n;
}

void PWLTWG(const double& T, const double& wG, double& p, double& wL, int& n) {
  State s{T / 100.0, 0.0, 0.0, XMOLE(wG)};
  if (is_pure(s.yG)) {
    wL = pure_mass_fraction(s.yG);
    PSATI(T, component(s.yG), p, n);
    return;
  }
  EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartDewPressure);
  EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartLiquidOfVapour);
  double dpr = 0.0, dyL = 0.0;
  iterate(s, &State::pr, &State::yL, n, dpr, dyL,
          [&] { return std::fabs(dyL) <= 0.000001 && std::fabs(dpr) <= 0.000001; });
  if (n > kStepLimit) {
    if (std::fabs(dyL) > 0.000001) {
      nh3h2o::report_iteration_limit("(' PWLTWG: DXL = ',F8.6,' DPR = ',F8.6,' AFTER ',I2,' ITERATIONS')",
                                     dyL, dpr, n);
    }
    if (s.yL > 1.0) s.yL = 0.999999;
  }
  if (s.yL >= s.yG) s.yL = s.yG - 0.000001;
  p = 10.0 * s.pr;
  wL = WMASS(s.yL);
}

// A vapour between 0.999999 and 1 is still iterated as a mixture: only
// from 1 upwards is it pure ammonia.
void TWLPWG(const double& p, const double& wG, double& T, double& wL, int& n) {
  State s{0.0, p / 10.0, 0.0, XMOLE(wG)};
  nh3h2o::report_pressure_range("(' TWLPWG: P = ',F8.3,' bar, OUTSIDE VALIDITY RANGE')", p);
  if (s.yG < kPure || s.yG >= 1.0) {
    wL = pure_mass_fraction(s.yG);
    TSATI(p, component(s.yG), T, n);
    return;
  }
  const Found f = remembered(dew_points, p, wG, s.pr > 0.0, [&] {
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartLiquidOfVapour);
    EQSTRT(s.Tr, s.pr, s.yL, s.yG, kStartBubbleTemperature);
    double dTr = 0.0, dyL = 0.0;
    int steps = 0;
    iterate(s, &State::Tr, &State::yL, steps, dTr, dyL,
            [&] { return std::fabs(dyL) <= 0.000001 && std::fabs(dTr) <= 0.00001; });
    if (steps > kStepLimit && std::fabs(dyL) > 0.00001) {
      nh3h2o::report_iteration_limit("(' TWLPWG: DXL = ',F8.6,' DTR = ',F8.6,' AFTER ',I2,' ITERATIONS')", dyL,
                                     dTr, steps);
    }
    if (s.yL >= 1.0) s.yL = 0.999999;
    if (s.yL >= s.yG) s.yL = s.yG - 0.000001;
    return Found{100.0 * s.Tr, WMASS(s.yL), steps};
  });
  T = f.first;
  wL = f.second;
  n = f.n;
}

void WLWGPT(const double& T, const double& p, double& wL, double& wG, int& n) {
  nh3h2o::report_pressure_range("(' WLWGPT: P = ',F8.3,' bar, OUTSIDE VALIDITY RANGE')", p);
  const double Tr = T / 100.0, pr = p / 10.0;
  const Found f = remembered(flashes, T, p, Tr > 0.0 && pr > 0.0, [&] { return phases_at(Tr, pr); });
  wL = f.first;
  wG = f.second;
  n = f.n;
}

}  // namespace vorcalc
