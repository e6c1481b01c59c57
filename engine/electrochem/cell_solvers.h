// What the cell models of the fuel cell and the electrolysis cell share:
// the Simpson integral of 1 / (distance to the reversible voltage) along
// the cell, walked point by point from the inlet; the secant search of the
// cell voltage; and the messages the two write alike, which differ only in
// the apparatus they name and in whether an empty line closes them.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorcalc {

inline constexpr int kCellSimpsonPasses = 12;
inline constexpr int kCellSecantSteps = 26;

// How a cell model's messages read: the apparatus named in the heading
// ("FUEL CELL", "ELECTROLYSER") and whether an empty line follows them.
struct CellMessages {
  std::string_view subject;
  bool closing_line;
};

// The integral over [0, U] of 1 / gap(E(z)) by Simpson's rule, with 2, 4,
// ... intervals until the relative change between two passes is at most
// `settle` (the absolute change for an integral of at most 1e-8), at most
// kCellSimpsonPasses passes. `inlet()` gives E at the inlet, `walk(z, dz)`
// E at the point reached by converting dz more after z, the working gases
// moving along the cell. `change` returns the last change; true when the
// integral settled.
template <class Inlet, class Walk, class Gap>
bool simpson_along_cell(double U, double settle, Inlet inlet, Walk walk, Gap gap, double& integral, double& change) {
  double previous = 0.0;
  bool settled = false;
  for (int pass = 1, n = 2; pass <= kCellSimpsonPasses && !settled; ++pass, n *= 2) {
    const double h = U / n;
    double sum = 0.0, Ea = 0.0;
    for (int k = 1; k <= n; ++k) {
      const double za = (k - 1) * h, zm = (k - 0.5) * h, zb = k * h;
      if (k == 1) Ea = inlet();
      const double Em = walk(za, 1.0 - (1.0 - zm) / (1.0 - za));
      const double Eb = walk(zm, 1.0 - (1.0 - zb) / (1.0 - zm));
      sum += 1.0 / gap(Ea) + 4.0 / gap(Em) + 1.0 / gap(Eb);
      Ea = Eb;
    }
    integral = sum * h / 6.0;
    change = std::fabs(integral) > 1e-8 ? std::fabs(integral - previous) / std::fabs(integral)
                                        : std::fabs(integral - previous);
    settled = change <= settle;
    previous = integral;
  }
  return settled;
}

// How a secant search of the voltage solvers ended.
enum class Secant { Solved, Unevaluated, Exhausted };

// The secant search for the root of f from the trial voltages V1 and V2;
// f(V, D) sets D at V (and may move V to where it could be evaluated),
// false when it could not be evaluated at all. `first`, `second` and
// `later` judge the value at the first, the second and every later trial.
// V returns the last voltage tried. Two trials with the same value give
// the secant no slope to step along: the search ends there, unsettled.
template <class F, class First, class Second, class Later>
Secant secant(const F& f, double V1, double V2, First first, Second second, Later later, double& V) {
  double D1 = 0.0, D2 = 0.0;
  if (!f(V1, D1)) return Secant::Unevaluated;
  V = V1;
  if (first(D1)) return Secant::Solved;
  if (!f(V2, D2)) return Secant::Unevaluated;
  V = V2;
  if (second(D2)) return Secant::Solved;
  for (int step = 1; step <= kCellSecantSteps; ++step) {
    if (D2 == D1) return Secant::Exhausted;
    const double V3 = V2 - (V2 - V1) * D2 / (D2 - D1);
    V1 = V2, D1 = D2, V2 = V3;
    if (!f(V2, D2)) return Secant::Unevaluated;
    V = V2;
    if (later(D2)) return Secant::Solved;
  }
  return Secant::Exhausted;
}

// What a voltage search looks for: the mean current density (`power`
// false) or the power density `given` at the cell resistance R, to the
// tolerance `tol`; its messages are those of cell `no` in `chapter`
// ("21", "31").
struct VoltageSearch {
  const CellMessages& m;
  std::string_view chapter;
  std::int32_t no;
  bool power;
  double given, R, tol;
};

// No cell voltage for the data: message 93 (current density) or 95 (power
// density) of the chapter, counted; `failed` set; the not-given marker.
double refuse_voltage(const VoltageSearch& s, bool& failed);

// The voltage of the search by the secant method from V1 and V2, f as for
// `secant`. A current density is found when the first trial lies within
// tol or a later one within 10 tol; a power density when the first lies
// within tol, the second within tol or within tol relative to the power,
// a later one within tol relative. A trial that cannot be evaluated
// refuses the data; a search out of steps is message 94 or 96, `failed`
// set and the last voltage returned.
template <class F>
double search_voltage(const VoltageSearch& s, const F& f, double V1, double V2, bool& failed);

// The voltage crossover: `first` is the number with its severity ("21.90
// ERROR  "), `where` the first text line; `tail` adds format items after
// the two voltages, filled by `lowered`. Counts nothing.
void crossover_message(const CellMessages& m, std::string_view first, std::string_view where, std::int32_t no,
                       double E, double V, std::string_view tail = {}, double lowered = 0.0);

// No cell voltage for the given `quantity` ("CURRENT DENSITY", "POWER
// DENSITY") and resistance R; `cannot` opens the first text line. Counts
// an error.
void unreachable_message(const CellMessages& m, std::string_view first, std::string_view cannot,
                         std::string_view quantity, std::int32_t no, double value, double R);

// The secant search of the voltage from `from` ("CURRENT", "POWER") ran
// out of steps. Counts an error.
void secant_exhausted_message(const CellMessages& m, std::string_view first, std::string_view from,
                              std::int32_t no);

// The Simpson integral did not settle: the relative change reached.
// Counts a warning.
void simpson_unsettled_message(const CellMessages& m, std::string_view first, std::int32_t no, double change);

template <class F>
double search_voltage(const VoltageSearch& s, const F& f, double V1, double V2, bool& failed) {
  const double tol = s.tol, given = s.given;
  const auto within = [tol](double D) { return std::fabs(D) < tol; };
  const auto near = [tol](double D) { return std::fabs(D) <= 10.0 * tol; };
  const auto relative = [tol, given](double D) { return std::fabs(D / given) <= tol; };
  const auto second = [&](double D) { return within(D) || relative(D); };
  double V = V1;
  const Secant outcome =
      s.power ? secant(f, V1, V2, within, second, relative, V) : secant(f, V1, V2, within, near, near, V);
  if (outcome == Secant::Unevaluated) return refuse_voltage(s, failed);
  if (outcome == Secant::Exhausted) {
    const std::string first = std::string(s.chapter) + (s.power ? ".96" : ".94") + "  ERROR  ";
    secant_exhausted_message(s.m, first, s.power ? "POWER" : "CURRENT", s.no);
    failed = true;
  }
  return V;
}

}  // namespace vorcalc
