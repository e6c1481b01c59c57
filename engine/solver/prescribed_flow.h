// Prescribed mass flows met by variation (&EXCOND MASFLO with VAR): one
// secant step per main iteration on the apparatus data item named by VAR
// until the pipe carries the prescribed flow.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/passkit/views.h"

namespace vorcalc {

// The extra conditions' tables: per condition the variation code
// (apparatus position x 100 + data item, 0 for none) and the pipe position
// (EXVAR, conditions x 2 with leading dimension `rows`), the prescribed flow
// and the secant's two points: older flow and value, the last flow a step
// was made for, newer value.
struct FlowVariations {
  std::int32_t conditions = 0, rows = 1;
  std::span<std::int32_t> code_and_pipe;
  std::span<double> prescribed, older_flow, last_flow, older_value, newer_value;
};

FlowVariations work_area_flow_variations();

// How far flow m lies from the prescription: relative to it, absolute
// (kg/s) when the prescription is 0, where a relative measure has no sense.
double flow_deviation(double m, double prescribed);

// A prescribed flow the solved flows miss by more than the standard limits
// (ten times EPS): the pipe's position and the relative deviation.
struct MissedFlow {
  std::int32_t pipe = 0;
  double deviation = 0.0;
};
std::vector<MissedFlow> missed_prescribed_flows(const FlowVariations& v, std::int32_t NLIN, double EPS,
                                                std::span<const double> solved);

// True while every varied condition's solved flow lies within 0.05 EPS of
// its prescription, the bound at which the variation stops stepping.
bool prescribed_flows_met(const FlowVariations& v, double EPS, std::span<const double> solved);

// One variation step in main iteration `it` on the solved mass flows; true
// when it changed a varied value, so that the flows solved before it are
// not yet those of the values the run now holds.
bool vary_for_flows(const FlowVariations& v, Pipes pipes, ApparatusTable apps, double EPS,
                    std::span<const double> solved, std::int32_t it);

bool VARMFL(Pipes pipes, ApparatusTable apps, double EPS, std::span<const double> solved, std::int32_t it);

}  // namespace vorcalc
