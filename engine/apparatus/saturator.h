// What the saturator (TYPE 28) and the parallel-flow saturator (TYPE 25)
// share: the roles of their four pipes, the water component, the checks
// that open their composition stages, the gas outlet's composition from
// its water fraction and the gas-side mass-flow equation.
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

// The defaults of a saturator record.
void DEFSATU(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the gas humidified to RELHUM.
void CMSATU(std::int32_t position, StageLists& s, PassData& d);
// The pass (saturator_pass.cpp).
void CALSATU(std::int32_t position, std::int32_t& status, PassData& d);

// The four pipes of a saturator by role, 0 where none has the role.
struct SaturatorPipes {
  std::int32_t gas_in = 0, gas_out = 0, water_in = 0, water_out = 0;
  bool complete() const { return gas_in != 0 && gas_out != 0 && water_in != 0 && water_out != 0; }
};

// The roles by connection code: code 1 is the gas pipe, 2 or higher the
// water pipe; of two pipes with the same role the later one in the list
// takes it.
SaturatorPipes saturator_roles(std::span<const std::int32_t> inlets, std::span<const std::int32_t> outlets,
                               Pipes pipes);

// The component position of "H2O": the first in the list, or the last;
// 0 when the list has none.
std::int32_t water_component(Pipes pipes, bool last = false);

// Which of the two saturators a shared stage serves: its messages name it.
enum class SaturatorFlow : bool { Counter, Parallel };

// The opening of both composition stages: two inlets and two outlets
// (error 3.101 in the type's own words), the pipe roles (3.102), the
// water component, the water outlet made pure water, both inlets known
// (else the stage waits without a message), the gas outlet settled, and
// every pipe a gas mixture (3.104). False when the stage ends here.
bool open_saturator_stage(SaturatorFlow flow, std::int32_t position, StageLists& s, ApparatusTable apps, Pipes pipes,
                          SaturatorPipes& p, std::int32_t& water);

// Sets the gas outlet's water fraction to y and scales every other
// component of the gas inlet to the rest; its molar mass follows.
void humidified_gas(Pipes pipes, const SaturatorPipes& p, std::int32_t water, double y);

// Writes q into the gas inlet's column and -1 into the gas outlet's column
// of the apparatus's mass-flow equation (item IMEQ): q times the gas inlet
// flow is the gas outlet flow.
void gas_flow_equation(std::int32_t position, const SaturatorPipes& p, double q, ApparatusTable apps, Pipes pipes,
                       EquationStore& store);

// The gas mass ratio, outlet over inlet, of the gas outlet's present
// composition against its inlet's, the gas outlet holding the water
// fraction y and the inlet y_in.
double gas_mass_ratio(Pipes pipes, const SaturatorPipes& p, double y, double y_in);

// The pass's view of a saturator: its pipes (all on side 2) and their
// roles; false when it lacks its four pipes, which the composition stage
// reports.
bool saturator_pass_pipes(std::int32_t position, Pipes pipes, SidePipes& s, SaturatorPipes& p);

// Stores a given value v (not the marker) as fixed at end `end` of `pipe`.
void fix_given(std::span<double> values, std::span<std::int32_t> levels, std::int32_t pipe, std::int32_t end,
               double v, std::int32_t n);

// Carries the known pressures of the inlets and outlets across their
// pipes; true when all four pressures at the apparatus are known.
bool carry_pressures(const SidePipes& s, const SaturatorPipes& p, Pipes pipes, double eps);

// Temperature T and its enthalpy h(p, T) at end `end` of `pipe`, both as
// computed values.
void set_computed_temperature(std::int32_t pipe, std::int32_t end, double T, Pipes pipes);

// The run's memory of the saturator at `position`.
SaturatorMemory& saturator_memory(std::int32_t position);

// Messages both types write in the same words.
void report_3_106(std::int32_t no, const SaturatorPipes& p, Pipes pipes);  // a wetter gas inlet (warning)
void report_3_109(std::int32_t no);                                        // RELHUM outside 0..1 (error)

}  // namespace vorcalc
