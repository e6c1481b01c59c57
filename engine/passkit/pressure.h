// The pressure toolkit of the apparatus pass routines: carrying a pressure
// along a pipe by its pressure-difference code, writing an apparatus
// pressure into the pipes of one side, finding the pressure at an
// apparatus from the pipes that meet there, and coupling an apparatus's
// inlet and outlet pressure. Also the energy-balance completion of the one
// pipe whose enthalpy an apparatus determines.
//
// Pressure-difference code c (PIPP column 3): c >= 500 an absolute drop,
// end = start + 1000 - c; -999 < c < 500 a relative one, end = (1 - c)
// start; c <= -999 no relation. A list is a list of pipe positions with its
// length; results are 0 (done) or 1 (the data do not suffice yet).
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// Carries a pipe's known pressure to its other end: forward from the start
// or backward from the end. `exact` makes a code of 1000 copy the value
// exactly. Returns false when the code gives no relation.
bool carry_forward(double start, double code, bool exact, double& end);
bool carry_backward(double end, double code, double& start);

// Writes p at the start (PSETOUT) or end (PSETIN) of every listed pipe:
// level 3 when `level` is 3, else 2 unless already 3; an unknown other end
// (level below 2) is carried from it with level 2.
void PSETOUT(std::span<const std::int32_t> list, std::int32_t n, double p, std::int32_t level, Pipes pipes);
void PSETIN(std::span<const std::int32_t> list, std::int32_t n, double p, std::int32_t level, Pipes pipes);

// The highest known start pressure (PHIGH) or lowest known end pressure
// (PLOW) of the listed pipes, each pipe first completed across its code.
// Mode 4 passes over pipes without any known pressure; in any other mode
// such a pipe ends the search with 1 and p the value so far. On success
// mode becomes 2.
std::int32_t PHIGH(double EPS, std::span<const std::int32_t> list, std::int32_t n, double& p, std::int32_t& mode,
                   Pipes pipes);
std::int32_t PLOW(double EPS, std::span<const std::int32_t> list, std::int32_t n, double& p, std::int32_t& mode,
                  Pipes pipes);

// Couples the apparatus inlet pressure PIN (end of every inlet pipe) and
// outlet pressure POUT (start of every outlet pipe) through DELP = PIN -
// POUT (given when above -8888); PIN and POUT are written back. PRSLK1
// also sets `status` to 7 when it succeeds.
std::int32_t PRSLK2(double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT, double& POUT,
                    std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN, double DELP, Pipes pipes);
std::int32_t PRSLK1(double EPS, std::int32_t NOUT, std::span<const std::int32_t> LOUT, double& POUT,
                    std::int32_t NIN, std::span<const std::int32_t> LIN, double& PIN, double DELP, Pipes pipes,
                    std::int32_t& status);

// The enthalpy of pipe l at the apparatus at `position` from its energy
// balance: inflows times end enthalpies minus outflows times start
// enthalpies equals Q (kW). A pipe without flow (below EPS) gets the mean
// of its two enthalpies.
double EBENTH(double EPS, std::int32_t position, std::int32_t l, double Q, Pipes pipes);

// In the first main iteration spreads unit mass flows over the free pipes
// of the apparatus; then completes the first of its pipes whose enthalpy
// at the apparatus is unknown from the energy balance, with its state at
// that end. Error 4.03 when there is none.
void EBPIPE(std::int32_t position, double Q, Pipes pipes, const IterationControl& run);

// Sets both lists' first n entries to -8888 and r to the not-given preset.
void PCODRST(std::int32_t n, std::span<std::int32_t> list1, std::span<std::int32_t> list2, double& r);

// Lists the pipes of side `side` of the apparatus at `position` (number
// `number`) as APPIPES does and checks the connection codes at the
// apparatus of the absorber types: TYPE 18 wants one outlet (4.11) and
// inlets with codes 3 (4.86) and 2 (4.87); TYPE 17 wants on side 2 two
// inlets with different codes, one of them 2 (4.88), and puts the one
// with code 2 first. Each refusal is a counted error that stops the run.
void PCODCHK(std::int32_t position, std::int32_t number, std::int32_t TYPE, std::int32_t side,
             std::span<std::int32_t> inl, std::span<std::int32_t> outl, std::int32_t& nin, std::int32_t& nout,
             Pipes pipes);

}  // namespace vorcalc
