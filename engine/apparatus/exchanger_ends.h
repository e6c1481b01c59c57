// The four pipe ends of a two-sided exchanger with one inlet and one outlet
// on each side, and the heat-transfer step that finds one missing end from
// Q = kA * LMTD. The four-pipe state routine of the pass and the condenser
// share the gathering of the ends, the choice of the sought end and the
// storing of the results; each keeps its own working set and its own rule
// for a condensing heating side.
//
// Positions 1..4 (index 0..3): 1 side-1 outlet, 2 side-1 inlet, 3 side-2
// outlet, 4 side-2 inlet. Positions k and 5 - k lie at the same end of the
// exchanger; side 2 heats side 1. Outlets meet the apparatus at their
// start, inlets at their end. ExchangerEnds (pass_entries.h) holds each
// end's pipe and state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

using EndsKnown = std::array<bool, 4>;  // whether each end's temperature is known

// Which side's enthalpy change gives the heat flow in TNEWHX.
inline constexpr std::int32_t kHeatFromOpposite = 0, kHeatFromSide2 = 1, kHeatFromSide1 = 2;

// One solve of TNEWHX: the apparatus number (for warning 4.31), the
// main-iteration counter (below 1 only the start state is set), the
// tolerance, the sought position i and the other end j of its stream
// (1..4), the known end difference at the far end of the exchanger (K) and
// the capacity kA (kW/K).
struct SoughtEnd {
  std::int32_t no = 0, mainit = 0;
  double tol = 1e-4;
  std::int32_t i = 1, j = 2;
  double dt_known = 0.0, kA = 0.0;
};

// Finds h and T of the sought end; mass flows and the composition come
// from the pass data. `selector` (kHeatFrom...) is switched on a restart
// and comes back as last used. Defined by the apparatus models.
void TNEWHX(const SoughtEnd& s, ExchangerEnds& ends, std::int32_t& selector, const PassData& d);

// The pipe end (1 start, 2 end) at which position index e meets the apparatus.
constexpr std::int32_t apparatus_end(std::size_t e) { return e % 2 == 0 ? 1 : 2; }

// Takes what is known of the four pipes at the apparatus into `ends`: the
// mass fraction when its status is above 1, p, h, T and x where their
// levels are above 1; whatever is not taken stays as `ends` held it. A
// pipe without a mass-flow mark gets the start flow 1.0.
void gather_ends(const std::array<std::int32_t, 4>& pipes, ExchangerEnds& ends, EndsKnown& known, Pipes view);

// A condensing heating side: the side-2 inlet's temperature is the
// saturation temperature at its pressure and quality, and counts as known.
void saturated_heating_inlet(ExchangerEnds& ends, EndsKnown& known);

// What heats side 1 of a four-pipe exchanger: a stream that stays one, or
// steam that condenses (the flashed heater's bleed).
enum class HeatingSide : bool { Stream, CondensingSteam };

// Chooses the end the heat-transfer step solves for (s.i, s.j) and the
// known end difference at the far end (s.dt_known), and estimates the
// unknown temperatures in `ends`.
void choose_sought_end(const EndsKnown& known, ExchangerEnds& ends, SoughtEnd& s);

// Stores the enthalpy of end e at its pipe (level 2 unless fixed) and
// completes that pipe's state; true when the pipe's enthalpy stays open.
bool store_end(std::size_t e, const ExchangerEnds& ends, Pipes pipes);

// Completes the four ends of the two-sided exchanger at `position` around
// TNEWHX with the capacity kA (kW/K), the apparatus number, the
// main-iteration counter and the tolerance of the pass; `selector` is
// handed on and comes back. The ends not refreshed from the pipes keep
// what an earlier call left. 1 and nothing changed when a side has other
// than one inlet and one outlet pipe.
std::int32_t HX4STA(std::int32_t position, HeatingSide heating, double kA, std::int32_t& selector, PassData& d);

}  // namespace vorcalc
