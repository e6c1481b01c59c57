// The isentropic relation between the two ends of an expanding or
// compressing apparatus: the end enthalpy from the start state, the end
// pressure and the efficiency (a compressing apparatus passes 1/eta, so
// that the same formula raises the enthalpy), and one further point on the
// expansion line, straight or curved in the h-s plane.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

struct Composition;

// Line shapes of the further point.
inline constexpr std::int32_t kStraightLine = 0, kCurvedLine = 1;

// An expansion line: its start state (p1, h1), its end pressure p2 and
// efficiency eta; c1, c2 and cb are the concentration values of the start,
// the end and the further point; every property call refers to the medium
// code and position of `pipe`.
struct ExpansionLine {
  double p1, h1, p2, eta;
  double c1, c2, cb;
  double medcod;
  std::int32_t pipe;
};

// h2 from the line's start expanded to p2; with `further` not 0 also hb at
// pb on the line of `shape` (warning 4.22 when it does not settle within
// tol).
void EXPLIN(const ExpansionLine& line, double& h2, std::int32_t further, double pb, double& hb, std::int32_t shape,
            double tol, const Composition& comp);

// Completes the outlet pipe's start from the inlet pipe's end (forward,
// while the outlet enthalpy is open), or else the inlet enthalpy from the
// outlet state by iteration; then both pipe states. `no` names the
// apparatus in message 4.58.
void ISNEND(std::int32_t no, std::int32_t inpipe, std::int32_t outpipe, double p1, double p2, double& h1,
            double& h2, double eta, double cin, double cout, Pipes pipes, double eps);

}  // namespace vorcalc
