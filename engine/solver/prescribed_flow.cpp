/*
 * Adjusts apparatus data items, one secant step per main iteration, until the pipes named by the
 * extra conditions carry their prescribed mass flows, and reports the conditions still missed.
 * vary_for_flows reads and rewrites the secant points kept in the FlowVariations spans, so those
 * spans must persist from one iteration to the next. When a stepped item is a pressure or
 * temperature, the pipes of that apparatus are marked for fresh calculation.
 */
#include "engine/solver/prescribed_flow.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/apitem.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

// The secant's first point: 2 % below the input value.
constexpr double kStartFactor = 0.98;
// Smallest magnitude a varied value may take; its sign follows the value it is stepped from.
constexpr double kLowestValue = 0.01;
// A condition is met within this fraction of EPS.
constexpr double kMetFraction = 0.05;

bool met(const FlowVariations& v, std::int32_t i, double EPS, std::span<const double> solved) {
  const std::int32_t pipe = at(v.code_and_pipe, v.rows, i, 2);
  // This bound is far tighter than the 10 EPS of missed_prescribed_flows, so stepping goes on
  // after a flow is no longer reported.
  return flow_deviation(at(solved, pipe), at(v.prescribed, i)) < kMetFraction * EPS;
}

// Items whose change makes the pipes of the apparatus be calculated afresh:
// the inlet and outlet pressures and temperatures of both sides.
bool changes_pipe_states(std::int32_t item) {
  constexpr std::int32_t kItems[] = {1, 2, 4, 5, 9, 10, 12, 13};
  return std::ranges::find(kItems, item) != std::end(kItems);
}

// Zeroing the level flags at both ends and the mass-fraction status marks every pipe that starts
// or ends at the apparatus as not yet known; other pipes keep theirs.
void forget_pipes_of(Pipes pipes, std::int32_t apparatus) {
  for (std::int32_t l = 1; l <= pipes.count(); ++l) {
    if (pipes.from(l) != apparatus && pipes.to(l) != apparatus) continue;
    pipes.mass_fraction_status(l) = 0;
    for (std::int32_t j : {kPipeStart, kPipeEnd}) {
      const PipeEnd e = pipes.end(l, j);
      e.level_p() = e.level_T() = e.level_h() = e.level_x() = 0;
    }
  }
}

}  // namespace

FlowVariations work_area_flow_variations() {
  WorkArea& w = WORKAR;
  const CycleControl& c = CYCCOM;
  // rows is at least 1, so the tables keep a valid leading dimension even with no conditions.
  return {c.NEXCO,          std::max(c.NEXCO, 1), w.integers(cEXVAR), w.reals(cEXMFL), w.reals(cVARMP),
          w.reals(cVARML),  w.reals(cVARXP),      w.reals(cVARXC)};
}

double flow_deviation(double m, double prescribed) {
  const double off = std::fabs(m - prescribed);
  // Example: m = 11 against 10 gives 0.1; m = 0.5 against 0 gives 0.5 kg/s.
  return prescribed == 0.0 ? off : off / prescribed;
}

std::vector<MissedFlow> missed_prescribed_flows(const FlowVariations& v, std::int32_t NLIN, double EPS,
                                                std::span<const double> solved) {
  std::vector<MissedFlow> missed;
  for (std::int32_t i = 1; i <= v.conditions; ++i) {
    if (at(v.code_and_pipe, v.rows, i, 1) == 0) continue;
    const std::int32_t pipe = at(v.code_and_pipe, v.rows, i, 2);
    if (pipe < 1 || pipe > NLIN) continue;
    const double deviation = flow_deviation(at(solved, pipe), at(v.prescribed, i));
    if (deviation > 10.0 * EPS) missed.push_back({pipe, deviation});
  }
  return missed;
}

bool prescribed_flows_met(const FlowVariations& v, double EPS, std::span<const double> solved) {
  for (std::int32_t i = 1; i <= v.conditions; ++i)
    if (at(v.code_and_pipe, v.rows, i, 1) != 0 && !met(v, i, EPS, solved)) return false;
  return true;
}

bool vary_for_flows(const FlowVariations& v, Pipes pipes, ApparatusTable apps, double EPS,
                    std::span<const double> solved, std::int32_t it) {
  // Iteration 1 leaves every value as input; iteration 2 starts the secant from the flow solved
  // with it.
  if (it < 2 || v.conditions < 1) return false;
  bool varied = false;
  for (std::int32_t i = 1; i <= v.conditions; ++i) {
    const std::int32_t code = at(v.code_and_pipe, v.rows, i, 1);
    if (code == 0) continue;
    // The code splits into apparatus position and item: 108 gives apparatus 1, item 8.
    const std::int32_t a = code / 100, k = code - 100 * a, pipe = at(v.code_and_pipe, v.rows, i, 2);
    double& value = item(apps, a, k);
    if (it == 2) {
      at(v.older_flow, i) = at(solved, pipe);
      at(v.older_value, i) = value;
      value = at(v.newer_value, i) = kStartFactor * value;
    } else {
      if (met(v, i, EPS, solved)) continue;
      const double m = at(solved, pipe), target = at(v.prescribed, i);
      at(v.last_flow, i) = m;
      const double x = at(v.newer_value, i);
      double dx = at(v.older_value, i) - x;
      // A zero or tiny change in value becomes +EPS whatever its sign, so the slope stays finite.
      if (std::fabs(dx) < EPS) dx = EPS;
      double slope = (at(v.older_flow, i) - m) / dx;
      // A flat secant is steepened, not turned round.
      if (std::fabs(slope) < EPS) slope = std::copysign(EPS, slope);
      // Example: from (500, 10) and (490, 9.8) the slope is 0.02, so the step is 490 + (20 - 9.8)
      // / 0.02 = 1000.
      value = x + (target - m) / slope;
      // The floor keeps the variable on its own side of zero: a source's
      // flow is held negative, and must not be turned into a sink's.
      const double side = x < 0.0 ? -1.0 : 1.0;
      // Example: from x = 0.1, a step to -2.7 gives side * value = -2.7, below the floor, so the
      // warning is written and 0.01 is kept.
      if (side * value <= kLowestValue) {
        corvane::runtime::write_fmt(
            kUnitMessages,
            "(/' 6.17 WARNING ---> DURING ITERATION TO CALCULATE THE BEST FIT OF INPUT'/"
            "19X,'CONDITION OF VARIABLE ',A6,' OF APPARATUS NUMBER ',I3/"
            "19X,'SUBJECT TO INITIALIZED MASS FLOW IN PIPE NUMBER ',I3,' .'/"
            "19X,'THIS CONDITION IS NOW: ',F12.4/"
            "19X,'EXAMINE CLOSELY THE PRESCRIBED CONDITIONS AND CHECK IF'/"
            "19X,'THE SPECIFIED MASS FLOW CAN BE OBTAINED BY VARYING THE'/"
            "19X,'QUANTITY IDENTIFIED BY \"VAR\" ANY HOW.'/"
            "19X,'EXECUTION CONTINUED WITH THE VALUE 0.01 !')",
            ITMNAM(apps.type(a), k).view().substr(0, 6), apps.number(a), pipes.number(pipe), value);
        value = side * kLowestValue;
      }
      // The newer point becomes the older one, so the next secant runs through the last two values
      // tried.
      at(v.older_value, i) = x;
      at(v.older_flow, i) = m;
      at(v.newer_value, i) = value;
    }
    varied = true;
    // Only stepped items reset the pipes, because met conditions have already been skipped.
    if (changes_pipe_states(k)) forget_pipes_of(pipes, a);
  }
  return varied;
}

bool VARMFL(Pipes pipes, ApparatusTable apps, double EPS, std::span<const double> solved, std::int32_t it) {
  return vary_for_flows(work_area_flow_variations(), pipes, apps, EPS, solved, it);
}

}  // namespace vorcalc
