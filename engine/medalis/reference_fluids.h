// The server's fluids that have a published reference equation of state:
// states from the given pairs the server serves, and their properties in
// the engine's units (bar, degrees Celsius, m3/kg, kJ/kg, kJ/(kg K)).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/medalis/helmholtz.h"
#include "engine/medalis/models.h"

namespace medalis {

// The equation of the refrigerant library's fluid or blend `name`
// ("R134A", "R410A"), nullptr for one without a reference equation.
const helmholtz::EquationOfState* reference_equation(std::string_view name);

// A state: one phase, or the saturated liquid and vapour with the
// vapour's mass share q. A pseudo-pure blend boils from its bubble-point
// temperature to its dew-point temperature at one pressure; between them
// its temperature goes with q.
struct ReferenceState {
  bool two_phase = false;
  helmholtz::Point one;
  helmholtz::Saturation sat;
  double q = 0;
  double T() const { return two_phase ? sat.liquid.T + q * (sat.vapour.T - sat.liquid.T) : one.T; }
  double p() const { return two_phase ? sat.liquid.p + q * (sat.vapour.p - sat.liquid.p) : one.p; }
};

// The state of the given values c1 = v1, c2 = v2 (the letters of
// `given_code` for the input pair `spec`) in engine units: (p, T), (p, h),
// (p, s), (p, q) and (T, q) in either order. Sets `state` and returns "",
// or the problem, which names the fluid.
std::string reference_state(const helmholtz::EquationOfState& eos, std::string_view name, std::string_view spec,
                            char c1, double v1, char c2, double v2, ReferenceState& state);

// A property of the state in engine units; nullopt for the heat capacities
// and speed of sound of two phases (and for transport, which the caller
// takes from the refrigerant library).
std::optional<double> reference_property(const helmholtz::EquationOfState& eos, const ReferenceState& s,
                                         Property wanted);

Constants reference_constants(const helmholtz::EquationOfState& eos);

// The refusal of a given value (or of the state it gives) outside the
// range a fluid is computed in: "Temperature -15 C is below the range of
// "R114", computed from 0 C up"; `what` names the value, with its unit,
// `limit` the range's end (below: its lowest temperature).
std::string out_of_range(std::string_view name, std::string_view what, double given, std::string_view unit,
                         bool below, double limit, std::string_view limit_unit);

// The refusal of a two-phase request (at_pressure: given bar, else given C)
// at or above the critical pressure pc (bar) or temperature Tc (C).
std::string no_two_phases(std::string_view name, bool at_pressure, double given, double pc, double Tc);

}  // namespace medalis
