// The lithium bromide-water correlations: one Gibbs-energy model of the
// solution (pure water, the LiBr standard state, ideal mixing and an
// excess term on a six-term osmotic-coefficient series, each with its
// pressure term) and a fugacity function of the water vapour written with
// a hyperbolic cosine.
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/recent.h"
#include "engine/medium/libr.h"
#include "engine/medium/libr_brent.h"

namespace vorcalc {

namespace {

constexpr double R = 8.31447;
constexpr double T0 = 273.15;
constexpr double kLnP0 = -0.49298570563765964;  // ln 0.6108 kPa
constexpr double kT0Squared = 74610.92249999999;
constexpr double kT0Cubed = 20379973.480874997;
constexpr double kMWater = 18.015, kMLiBr = 86.845;

// Osmotic-coefficient series: A_k(T) = a + b/T + c/T^2.
struct Abc {
  double a, b, c;
};
constexpr Abc kSeries[6] = {
    {-21.963155, 4937.2316, -655484.06},          {-3810.4752, 2611534.5, -366996910},
    {122808.54, -77187923, 10398560000},          {-1471673.7, 919528480, -118945020000},
    {7765821.3, -4937566600, 631755470000},       {-15118922, 9839974400, -1273789800000},
};
// Pressure coefficients V_j(T) = V_j0 + V_j1/T + V_j2/T^2 of m^0, m^(1/2), m.
constexpr Abc kVolume[3] = {
    {-4.417865429e-5, 0.03114899167, -4.36112257},
    {3.079399233e-4, -0.1863209833, 27.38713655},
    {-4.080794292e-4, 0.2160795472, -25.17597132},
};
// The water volume v_w = R (c0 + c1 T + c2 T^2).
constexpr double c0 = 0.0026629961, c1 = -3.8651891e-6, c2 = 7.4648411e-9;

double value(const Abc& k, double T) { return k.a + k.b / T + k.c / (T * T); }
double slope(const Abc& k, double T) { return -k.b / (T * T) - 2.0 * k.c / (T * T * T); }

// The series' powers m^(k/2), k = 1 to 6, at k - 1.
using HalfPowers = std::array<double, 6>;

// Kept for the molalities asked lately: a temperature search at one
// composition and the v, h, s and u of one liquid state take the same m's
// powers again and again, and pow is most of what the series cost. Each
// is pow's own value (m^2 is not m * m, whose last bit may differ). The
// steps of a two-phase search each bring the powers of a new equilibrium
// liquid, so the mixture's own (asked at every step) would soon leave a
// store of the last few; 128 in sets of two keep nearly every one a plant
// asks for again.
struct MolalityHash {
  std::size_t operator()(Bits m) const { return hash_bits(0, m); }
};
KeptAnswers<Bits, HalfPowers, 6, MolalityHash> kept_half_powers;

// m^1 is m itself, as pow(m, 1) gives it to the bit: pow is accurate to well
// within one unit in the last place, and no double but m lies that close
// to the exact m^1.
HalfPowers powers_of(double m) {
  HalfPowers p;
  for (int k = 1; k <= 6; ++k) p[static_cast<std::size_t>(k - 1)] = k == 2 ? m : std::pow(m, 0.5 * k);
  return p;
}
HalfPowers half_powers(double m) { return kept_half_powers.get(Bits(m), [m] { return powers_of(m); }); }

// The osmotic series' A_k(T).
std::array<double, 6> series_values(double T) {
  std::array<double, 6> A;
  for (std::size_t k = 0; k < 6; ++k) A[k] = value(kSeries[k], T);
  return A;
}

double phi(const std::array<double, 6>& A, const HalfPowers& p) {
  double sum = 1.0;
  for (std::size_t k = 0; k < 6; ++k) sum += A[k] * p[k];
  return sum;
}
// E, E' and E'': the series' sums of (2/k) A_k, A_k' and c_k times m^(k/2).
double series_E(double T, const HalfPowers& p) {
  double sum = 0.0;
  for (int k = 1; k <= 6; ++k) sum += 2.0 / k * value(kSeries[k - 1], T) * p[static_cast<std::size_t>(k - 1)];
  return sum;
}
double series_E1(double T, const HalfPowers& p) {
  double sum = 0.0;
  for (int k = 1; k <= 6; ++k) sum += 2.0 / k * slope(kSeries[k - 1], T) * p[static_cast<std::size_t>(k - 1)];
  return sum;
}
double series_E2(const HalfPowers& p) {
  double sum = 0.0;
  for (int k = 1; k <= 6; ++k) sum += 2.0 / k * kSeries[k - 1].c * p[static_cast<std::size_t>(k - 1)];
  return sum;
}
double series_W(double T, double m) { return value(kVolume[1], T) * std::sqrt(m) + value(kVolume[2], T) * m; }
double series_W1(double T, double m) { return slope(kVolume[1], T) * std::sqrt(m) + slope(kVolume[2], T) * m; }
double pressure_heat(double P, double m) {
  return 0.5 * P * (kVolume[1].c * std::sqrt(m) + kVolume[2].c * m);
}

double molality(double x) { return x / (1.0 - x) / kMWater; }

// Pure liquid water, in units of R.
double water_volume(double T) { return R * (c0 + c1 * T + c2 * T * T); }
double water_H(double T) {
  return 11.971933 * (T - T0) - 0.0091527555 * (T * T - kT0Squared) +
         9.569792666666667e-6 * (T * T * T - kT0Cubed);
}
double water_S(double T) {
  return 11.971933 * std::log(T / T0) - 0.018305511 * (T - T0) + 1.4354689e-5 * (T * T - kT0Squared);
}
double water_C(double T) { return 11.971933 - 0.018305511 * T + 2.8709378e-5 * T * T; }

// The LiBr standard state.
double solute_H(double T) {
  return -57.1521 + R * (944013.36 * (1.0 / T - 1.0 / T0) + 292116285 * (1.0 / (T * T) - 1.0 / kT0Squared));
}
double solute_S(double T) {
  return 47.5562 + R * (472006.68 * (1.0 / (T * T) - 1.0 / kT0Squared) +
                        (584232570.0 / 3.0) * (1.0 / (T * T * T) - 1.0 / kT0Cubed));
}
double solute_C(double T) { return R / (T * T) * (-944013.36 - 584232570.0 / T); }

double water_log10_pressure(double T) {
  const double T2 = T * T;
  return 7.137272101 - 1820.059457 / T + 53309.1578 / T2 - 45431991.41 / (T2 * T) + 4602051824 / (T2 * T2);
}

// The vapour pressure of a solution at T, by the rounded fugacity
// coefficients: what it takes of T alone is worked out once, as the search
// for the equilibrium composition at (P, T) asks at every step.
struct SolutionAtT {
  std::array<double, 6> A;  // the osmotic series
  double alpha, beta, water;  // water: the cosh of the pure water's term

  SolutionAtT() = default;
  explicit SolutionAtT(double T)
      : A(series_values(T)),
        alpha(11.375 - 3859.0 / T + 513190.0 / (T * T)),
        beta(0.8601 - 195.75 / T + 23136.0 / (T * T)),
        water(std::cosh(alpha - beta * std::log(std::pow(10.0, water_log10_pressure(T))))) {}

  // The pressure of a solution of m with the osmotic coefficient `osmotic`.
  double pressure(double m, double osmotic) const {
    const double C = water * std::exp(2.0 * beta * kMWater * m * osmotic);
    return std::exp((alpha - std::log(C + std::sqrt(C * C - 1.0))) / beta);
  }
};

// The last two temperatures' terms: a state at (P, T) takes its mixture's
// vapour pressure at T, then searches its equilibrium liquid at T; a
// two-phase search opens at the temperature of its bracket's end, where
// the search of the mixture before it ended or began.
KeptAnswers<Bits, SolutionAtT, 0, void, 2> recent_solution;

SolutionAtT solution_at(double T) {
  return recent_solution.get(Bits(T), [T] { return SolutionAtT(T); });
}

double solution_pressure(double T, double m) {
  const SolutionAtT at = solution_at(T);
  return at.pressure(m, phi(at.A, half_powers(m)));
}

// The vapour's fugacity function, full coefficients, at (P, T).
struct Vapour {
  double T, beta, beta1, a1P, a1P0, y, y0, lnP;
  double alpha2, beta2;

  Vapour(double P, double T_) : T(T_) {
    const double T2 = T * T, T3 = T2 * T, T4 = T2 * T2;
    const double alpha = 11.37546583 - 3858.651602 / T + 513193.4189 / T2;
    beta = 0.8600916277 - 195.7518338 / T + 23136.42943 / T2;
    const double alpha1 = 3858.651602 / T2 - 1026386.8378 / T3;
    beta1 = 195.7518338 / T2 - 46272.85886 / T3;
    alpha2 = -7717.303204 / T3 + 3079160.5134 / T4;
    beta2 = -391.5036676 / T3 + 138818.57658 / T4;
    lnP = std::log(P);
    y = alpha - beta * lnP;
    y0 = alpha - beta * kLnP0;
    a1P = alpha1 - beta1 * lnP;
    a1P0 = alpha1 - beta1 * kLnP0;
  }
  double log_cosh_ratio() const { return std::log(std::cosh(y)) - std::log(std::cosh(y0)); }
  // G1 with the log_cosh_ratio() worked out already.
  double G1(double ratio) const {
    return ratio * beta1 / (beta * beta) + a1P0 * std::tanh(y0) / beta - a1P * std::tanh(y) / beta;
  }
  double G1() const { return G1(log_cosh_ratio()); }
  double D(double yy, double lnp, double a1) const {
    return ((alpha2 - beta2 * lnp) * beta - beta1 * a1) / (beta * beta) * std::tanh(yy) +
           2.0 * a1 * a1 * std::tanh(yy) / (beta * std::sinh(2.0 * yy));
  }
  double G2() const {
    return (beta * beta2 - 2.0 * beta1 * beta1) / (beta * beta * beta) * log_cosh_ratio() +
           beta1 / (beta * beta) * (a1P * std::tanh(y) - a1P0 * std::tanh(y0)) - D(y, lnP, a1P) +
           D(y0, kLnP0, a1P0);
  }
};

double ideal_H(double T) {
  return 45066.324 + 32.47938674 * (T - T0) + (0.0004927450899 / 2.0) * (T * T - kT0Squared) +
         (9.925542772e-6 / 3.0) * (T * T * T - kT0Cubed);
}
double ideal_S(double T) {
  return 164.977767 + 32.47938674 * std::log(T / T0) + 0.0004927450899 * (T - T0) +
         (9.925542772e-6 / 2.0) * (T * T - kT0Squared);
}
double ideal_C(double T) { return 32.47938674 + 0.0004927450899 * T + 9.925542772e-6 * T * T; }

// The upper end of the search for the equilibrium molality.
constexpr double kRichestMolality = 0.04;

// The powers of a molality the equilibrium search meets. Inside the
// bracket it meets each m once, so they are not kept; its ends are the
// same for every (P, T): pow(+0, y > 0) is +0, and 0.04's are taken once.
HalfPowers search_powers(double m) {
  static const HalfPowers richest = powers_of(kRichestMolality);
  if (Bits(m) == Bits(0.0)) return HalfPowers{};
  if (Bits(m) == Bits(kRichestMolality)) return richest;
  return powers_of(m);
}

// A search's result and its code (0, or that of its failure).
struct Found {
  double root;
  int code;
};

// A search's two arguments, kept by their bits.
struct ArgumentsHash {
  std::size_t operator()(const std::pair<Bits, Bits>& k) const { return hash_bits(hash_bits(0, k.first), k.second); }
};
template <int SetBits>
using KeptSearches = KeptAnswers<std::pair<Bits, Bits>, Found, SetBits, ArgumentsHash>;

// The result of `search(code)` for the arguments (u, v), from the store when
// it was run for them lately; `code` is set as the search would set it.
template <int SetBits, class Search>
double kept_search(KeptSearches<SetBits>& store, double u, double v, int& code, Search&& search) {
  const Found found = store.get({Bits(u), Bits(v)}, [&] {
    Found f{0.0, 0};
    f.root = search(f.code);
    return f;
  });
  if (found.code != 0) code = found.code;
  return found.root;
}

// The equilibrium molality at (P, T), by the package's search on [0, 0.04].
// The molalities of the last (P, T) are kept: an inversion at a given
// pressure starts its two-phase search at the same temperature (the
// boiling point of the richest solution) for every enthalpy it is asked,
// and a state asked again after its answer has left LIBRPR's store
// searches at the same temperatures again.
constinit KeptSearches<8> kept_molalities;  // 512 answers, zeros when loaded: only what is kept is touched

double equilibrium_molality(double P, double T, int& code) {
  return kept_search(kept_molalities, P, T, code, [P, T](int& c) {
    const SolutionAtT at = solution_at(T);
    return libr::bracketed_root([&](double m) { return at.pressure(m, phi(at.A, search_powers(m))) - P; }, 0.0,
                                kRichestMolality, 1e-8, c);
  });
}

// The boiling temperatures of the last pressures and compositions are
// kept: each inversion at a given pressure asks for the bubble points of
// its mixture and of the richest solution, and a plant asks at a few
// pressures, for a few dozen mixtures (the absorption chiller 36 pairs).
constinit KeptSearches<5> kept_boiling_points;  // 64 answers

double boiling_temperature(double P, double m, int& code) {
  return kept_search(kept_boiling_points, P, m, code, [P, m](int& c) {
    const HalfPowers p = half_powers(m);
    return libr::bracketed_root(
        [&](double T) {
          const SolutionAtT at(T);
          return at.pressure(m, phi(at.A, p)) - P;
        },
        250.0, 800.0, 1e-8, c);
  });
}

// The boiling points of water at the last pressures: every dew point and
// every saturated end of an inversion at a pressure asks for one, and a
// plant has few pressures.
constinit KeptAnswers<Bits, double, 0, void, 4> water_boiling_points;

}  // namespace

double MMLBRX(const double& x) { return kMLiBr * x + kMWater * (1.0 - x); }
double MLLBRX(const double& x) { return molality(x); }
double XLBRML(const double& m) { return std::fabs(m) < 1e-8 ? 0.0 : 1.0 / (1.0 / m / kMWater + 1.0); }
double MLLBRW(const double& w) { return w / (1.0 - w) / kMLiBr; }
double WLBRML(const double& m) { return std::fabs(m) < 1e-8 ? 0.0 : 1.0 / (1.0 / m / kMLiBr + 1.0); }
double WLBRX(const double& x) { return std::fabs(x) < 1e-8 ? 0.0 : 1.0 / ((1.0 - x) / x * kMWater / kMLiBr + 1.0); }
double XLBRW(const double& w) { return std::fabs(w) < 1e-8 ? 0.0 : 1.0 / ((1.0 - w) / w * kMLiBr / kMWater + 1.0); }

double LBPW(const double& T) { return std::pow(10.0, water_log10_pressure(T)); }

double LBTSW(const double& P) {
  return water_boiling_points.get(Bits(P), [P] {
    // Steps of 10 K toward the root, halved at each change of sign.
    constexpr int kSteps = 10000;
    const double L = std::log10(P);
    double T = 350.0, step = 10.0, previous_T = 0.0, previous_d = 0.0;
    for (int i = 0; i < kSteps; ++i) {
      const double d = L - water_log10_pressure(T);
      step = d > 0.0 ? std::fabs(step) : -std::fabs(step);
      if (previous_d * d < 0.0) step *= 0.5;
      if (std::fabs(T - previous_T) <= 1e-4) return T;
      previous_T = T;
      previous_d = d;
      T += step;
    }
    return T;
  });
}

double LBPSAT(const double& T, const double& x) {
  return solution_pressure(T, molality(x));
}

void LBPSM(const double& T, const double& m, double& P) { P = solution_pressure(T, m); }

void LBPSMP(const double& T, const double& m, double& P) {
  constexpr int kSteps = 100;
  const SolutionAtT at(T);
  const double series = phi(at.A, half_powers(m));
  double Pk = at.pressure(m, series);
  for (int i = 0; i < kSteps; ++i) {
    const double osmotic =
        series + Pk * 0.5 * (0.5 * std::sqrt(m) * value(kVolume[1], T) + m * value(kVolume[2], T));
    const double next = at.pressure(m, osmotic);
    if (std::fabs(Pk - next) / Pk <= 1e-8) break;
    Pk = next;
  }
  P = Pk;
}

double LBXSAT(const double& P, const double& T) {
  int code = 0;
  const double m = equilibrium_molality(P, T, code);
  return m == 0.0 ? 0.0 : 1.0 / (1.0 / m / kMWater + 1.0);
}

double LBTSAT(const double& P, const double& x) {
  int code = 0;
  return boiling_temperature(P, molality(x), code);
}

double LBTSM(const double& P, const double& m, std::int32_t& code) {
  int c = 0;
  const double T = boiling_temperature(P, m, c);
  if (c != 0) code = c;
  return T;
}

void LBTSMS(const double& P, const double& m, double& T) {
  std::int32_t code = 0;
  T = LBTSM(P, m, code);
}

double LBMSAT(const double& P, const double& T, std::int32_t& code) {
  int c = 0;
  const double m = equilibrium_molality(P, T, c);
  if (c != 0) code = c;
  return m;
}

void LBMSMS(const double& P, const double& T, double& m) {
  std::int32_t code = 0;
  m = LBMSAT(P, T, code);
}

double LBVLIQ(const double&, const double& T, const double& x) {
  const double m = molality(x);
  return (1.0 - x) * water_volume(T) +
         x * R * T * (value(kVolume[0], T) + value(kVolume[1], T) * std::sqrt(m) + value(kVolume[2], T) * m);
}

// Every pressure term runs from P0 to the given P: the liquid's enthalpy
// rises by (v - T dv/dT) dP above its vapour pressure, so a pump that
// compresses the solution isentropically takes v dP of work.
double LBHLIQ(const double& P, const double& T, const double& x) {
  const double m = molality(x);
  const double dP = P - 0.6108;
  return (1.0 - x) * R * (water_H(T) + (c0 - c2 * T * T) * dP) +
         x * (solute_H(T) + R * (kVolume[0].b + 2.0 * kVolume[0].c / T) * dP -
              2.0 * R * T * T * (series_E1(T, half_powers(m)) + 0.5 * P * series_W1(T, m)));
}

// The ideal-mixing term counts from 1 mol LiBr per kg of water up; the
// pressure terms run to the given P, as in the enthalpy.
double LBSLIQ(const double& P, const double& T, const double& x) {
  const double m = molality(x);
  const double dP = P - 0.6108;
  const double mixing = m > 0.001 ? -2.0 * R * (std::log(m / 0.001) - 1.0) : 0.0;
  const HalfPowers p = half_powers(m);
  return (1.0 - x) * R * (water_S(T) - (c1 + 2.0 * c2 * T) * dP) +
         x * (solute_S(T) - R * (kVolume[0].a - kVolume[0].c / (T * T)) * dP + mixing) -
         2.0 * R * x *
             (series_E(T, p) + 0.5 * P * series_W(T, m) + T * (series_E1(T, p) + 0.5 * P * series_W1(T, m)));
}

double LBCPLQ(const double& P, const double& T, const double& x) {
  const double m = molality(x);
  return (1.0 - x) * R * water_C(T) + x * solute_C(T) -
         4.0 * R * x / (T * T) * (series_E2(half_powers(m)) + pressure_heat(P, m));
}

double LBULIQ(const double& P, const double& T, const double& x) { return LBHLIQ(P, T, x) - P * LBVLIQ(P, T, x); }

double LBVVAP(const double& P, const double& T) {
  const Vapour f(P, T);
  return R * T * std::tanh(f.y) / P + water_volume(T);
}

double LBHVAP(const double& P, const double& T) { return ideal_H(T) - R * T * T * Vapour(P, T).G1(); }

double LBSVAP(const double& P, const double& T) {
  const Vapour f(P, T);
  return ideal_S(T) + R / f.beta * f.log_cosh_ratio() - R * T * f.G1();
}

VapourState vapour_state(const double& P, const double& T) {
  const Vapour f(P, T);
  const double ratio = f.log_cosh_ratio(), g1 = f.G1(ratio);
  return {R * T * std::tanh(f.y) / P + water_volume(T), ideal_H(T) - R * T * T * g1,
          ideal_S(T) + R / f.beta * ratio - R * T * g1};
}

double LBCPVP(const double& P, const double& T) {
  const Vapour f(P, T);
  return ideal_C(T) - 2.0 * R * T * f.G1() - R * T * T * f.G2();
}

double LBUVAP(const double& P, const double& T) { return LBHVAP(P, T) - P * LBVVAP(P, T); }

void LBGEX(const double& T, const double& P, const double& n, const double& m, double& result) {
  result = 2.0 * R * n * T * (series_E(T, half_powers(m)) + 0.5 * P * series_W(T, m));
}

void LBHEX(const double& T, const double& P, const double& n, const double& m, double& result) {
  result = -2.0 * R * n * T * T * (series_E1(T, half_powers(m)) + 0.5 * P * series_W1(T, m));
}

void LBCPEX(const double& T, const double& P, const double& n, const double& m, double& result) {
  result = -(4.0 * R * n / (T * T)) * (series_E2(half_powers(m)) + pressure_heat(P, m));
}

void LBEMPT() {}

}  // namespace vorcalc
