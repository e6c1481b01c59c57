// Time per property call of IAPWS-IF97 water and steam, region by region:
// h(p,T), T(p,h), T(p,s) and h(p,s), once through the region routines (the
// state solver and the region's own equation) and once through the engine's
// entry IF97BC, which adds the input check, the dispatch, the property list
// and the unit conversion. Each case walks a fixed grid of states inside its
// region, so the two routes of one case see the same states, every lap a
// little moved (bench/laps.h), so that the entry's kept answers answer none.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/laps.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"

namespace {

constexpr double kTol = 1e-8;  // the tolerance the property interface hands on

struct State {
  double p;  // MPa
  double T;  // K
  double h;  // kJ/kg
  double s;  // kJ/(kg K)
};

// A state of the grid: its region by the (p, T) solver, or for region 4 the
// wet state of vapour fraction x at p.
bool region_state(int region, double p, double y, State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t r = 0;
  if (region == 4) {
    const double T = vorcalc::TS4P(p);
    st = {p, T, vorcalc::H4TX(y, T, kTol), vorcalc::S4TX(y, T, kTol)};
    return true;
  }
  vorcalc::ST97PT(p, y, kTol, a, b, r);
  if (r != region) return false;
  switch (r) {
    case 1:
      st = {p, y, vorcalc::H1PT(p, y), vorcalc::S1PT(p, y)};
      return true;
    case 2:
      st = {p, y, vorcalc::H2PT(p, y), vorcalc::S2PT(p, y)};
      return true;
    case 3:
      st = {p, y, vorcalc::H3VT(a, y), vorcalc::S3VT(a, y)};
      return true;
    case 5:
      st = {p, y, vorcalc::H5PT(p, y), vorcalc::S5PT(p, y)};
      return true;
    default:
      return false;
  }
}

// A grid of about 1000 states over the region's pressures and temperatures
// (for region 4 its vapour fractions).
std::vector<State> grid(int region) {
  struct Box {
    double p0, p1, y0, y1;
  };
  static constexpr std::array<Box, 6> kBoxes{{
      {},
      {0.01, 95.0, 275.0, 620.0},
      {0.01, 95.0, 300.0, 1070.0},
      {16.6, 95.0, 624.0, 860.0},
      {0.001, 22.0, 0.02, 0.98},
      {0.01, 10.0, 1080.0, 2270.0},  // the engine takes region 5 up to 10 MPa
  }};
  const Box& box = kBoxes[static_cast<std::size_t>(region)];
  std::vector<State> states;
  constexpr int kSteps = 60;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const double p = box.p0 + (box.p1 - box.p0) * i / (kSteps - 1);
      const double y = box.y0 + (box.y1 - box.y0) * j / (kSteps - 1);
      State st{};
      if (region_state(region, p, y, st)) states.push_back(st);
    }
  }
  return states;
}

// h from a solver's region and state pair.
double enthalpy(std::int32_t region, double a, double b) {
  switch (region) {
    case 1:
      return vorcalc::H1PT(a, b);
    case 2:
      return vorcalc::H2PT(a, b);
    case 3:
      return vorcalc::H3VT(a, b);
    case 4:
      return vorcalc::H4TX(a, b, kTol);
    case 5:
      return vorcalc::H5PT(a, b);
    default:
      return 0.0;
  }
}

double region_h_of_pT(const State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t r = 0;
  vorcalc::ST97PT(st.p, st.T, kTol, a, b, r);
  return enthalpy(r, a, b);
}
// Regions 1, 2 and 5 are written in (p, T): no solver stands before h.
double direct_h_of_pT(const State& st, int region) {
  switch (region) {
    case 1:
      return vorcalc::H1PT(st.p, st.T);
    case 2:
      return vorcalc::H2PT(st.p, st.T);
    case 5:
      return vorcalc::H5PT(st.p, st.T);
    default:
      return region_h_of_pT(st);
  }
}
double region_T_of_ph(const State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t r = 0;
  vorcalc::ST97PH(st.p, st.h, kTol, a, b, r);
  return b;
}
double region_T_of_ps(const State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t r = 0;
  vorcalc::ST97PS(st.p, st.s, kTol, a, b, r);
  return b;
}
double region_h_of_ps(const State& st) {
  double a = 0.0;
  double b = 0.0;
  std::int32_t r = 0;
  vorcalc::ST97PS(st.p, st.s, kTol, a, b, r);
  return enthalpy(r, a, b);
}

// The same through the engine's entry, in bar and degrees Celsius; the
// codes as the engine's callers pass them, texts of known length.
double front(std::string_view c1, double v1, std::string_view c2, double v2, std::string_view dependents) {
  double r = 0.0;
  vorcalc::IF97BC(c1, v1, c2, v2, dependents, std::span<double>(&r, 1));
  return r;
}
double front_h_of_pT(const State& st) { return front("P", st.p * 10.0, "T", st.T - 273.15, "H."); }
double front_T_of_ph(const State& st) { return front("P", st.p * 10.0, "H", st.h, "T."); }
double front_T_of_ps(const State& st) { return front("P", st.p * 10.0, "S", st.s, "T."); }
double front_h_of_ps(const State& st) { return front("P", st.p * 10.0, "S", st.s, "H."); }

enum class Op { kHofPT, kTofPH, kTofPS, kHofPS };

void BM_Call(benchmark::State& state, int region, Op op, bool through_front) {
  const std::vector<State> states = grid(region);
  bench::Laps laps(states.size());
  for (auto _ : state) {
    const State& at = states[laps.point()];
    const State st{laps(at.p), laps(at.T), laps(at.h), laps(at.s)};
    double r = 0.0;
    switch (op) {
      case Op::kHofPT:
        r = through_front ? front_h_of_pT(st) : direct_h_of_pT(st, region);
        break;
      case Op::kTofPH:
        r = through_front ? front_T_of_ph(st) : region_T_of_ph(st);
        break;
      case Op::kTofPS:
        r = through_front ? front_T_of_ps(st) : region_T_of_ps(st);
        break;
      case Op::kHofPS:
        r = through_front ? front_h_of_ps(st) : region_h_of_ps(st);
        break;
    }
    benchmark::DoNotOptimize(r);
    laps.next();
  }
  // A refused request costs its warning record, not a property call.
  if (through_front && !(vorcalc::if97bc_message() == "No Errors")) state.SkipWithError("IF97BC refused a state");
  state.SetItemsProcessed(state.iterations());
  state.counters["states"] = static_cast<double>(states.size());
}

// region<N>/<property>/<route>: the route is "region" for the region
// routines, "IF97BC" for the engine's entry.
bool register_calls() {
  constexpr std::array<std::pair<Op, const char*>, 4> kOps{{
      {Op::kHofPT, "h_of_pT"},
      {Op::kTofPH, "T_of_ph"},
      {Op::kTofPS, "T_of_ps"},
      {Op::kHofPS, "h_of_ps"},
  }};
  for (int region : {1, 2, 3, 4, 5}) {
    for (const auto& [op, name] : kOps) {
      if (region == 4 && op == Op::kHofPT) continue;  // (p, T) do not fix a wet state
      for (bool through_front : {false, true}) {
        const std::string label = "region" + std::to_string(region) + "/" + name + "/" +
                                  (through_front ? "IF97BC" : "region");
        benchmark::RegisterBenchmark(label.c_str(), BM_Call, region, op, through_front);
      }
    }
  }
  return true;
}
const bool kRegistered = register_calls();

// Saturation temperature over the pressures of the two-phase region.
void BM_SaturationTemperature(benchmark::State& state) {
  double p = 0.001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorcalc::TS4P(p));
    p = p < 22.0 ? p * 1.01 : 0.001;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaturationTemperature);

}  // namespace

// Closing note. IF97BC over the region routines in the same run, as
// instructions per call of the timed loop (callgrind, counters zeroed at
// the loop's start and read at its end; wall-clock figures spread twofold
// on a shared machine), before and after the entry kept the acceptance
// text apart, read a one-code list and the code pair by table look-ups,
// decided ST97PT's top bands inline, evaluated an isobar's border only on
// its side of the inner bounds and handed the border it evaluated to the
// solver:
//   region 1: h(p,T) 1.13 -> 1.12, T(p,h) 1.15 -> 1.11, T(p,s) 1.09 -> 1.07, h(p,s) 1.06 -> 1.05
//   region 2: h(p,T) 1.07 -> 1.05, T(p,h) 1.10 -> 1.03, T(p,s) 1.21 -> 1.02, h(p,s) 1.18 -> 1.02
//   region 3: h(p,T) 1.00 -> 1.00, T(p,h) 1.02 -> 1.02, T(p,s) 1.02 -> 1.01, h(p,s) 1.01 -> 1.01
//   region 4: T(p,h) 1.04 -> 1.03, T(p,s) 1.04 -> 1.01, h(p,s) 1.06 -> 1.04
//   region 5: h(p,T) 1.47 -> 1.29, T(p,h) 1.38 -> 1.06, T(p,s) 1.36 -> 1.03, h(p,s) 1.35 -> 1.03
// Region 5 h(p,T) is 517 instructions through IF97BC against 400 for the
// equation alone: the rest is the codes, the (p, T) range, the list, the
// code's switch and the region's switch before the equation.
//
// Region 1 T(p,h) and T(p,s) against h(p,T), instructions per call of the
// region routines (callgrind, inclusive cost of ST97PH, ST97PS and H1PT
// over their calls), before and after the Newton step from the backward
// equation was accepted without a second evaluation where its length and
// the bound on the isobar's curvature already put it within the tolerance
// (same states found, bit for bit, over a dense grid of region 1):
//   h(p,T) 1790; T(p,h) 4291 -> 3086 (2.40x -> 1.72x); T(p,s) 5586 -> 3773 (3.12x -> 2.11x)
// What remains per inverse call is the backward equation, the isobar's
// pressure powers, one evaluation of the basic equation and, below
// 16.53 MPa, the saturation temperature.
