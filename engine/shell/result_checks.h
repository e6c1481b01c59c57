// The physical verdict of a run: results that no plant can have are no
// success, however well the iteration converged. A run without errors is
// judged once more at its end, after its tables are printed, so the user
// sees what went wrong. What each apparatus is held to comes from its
// type's row (engine/passkit/apparatus_types.h):
//   1.013  a pipe carries a negative mass flow (every pipe carries its
//          medium from its start to its end);
//   1.014  an apparatus whose energy from outside is its DELE or none (a
//          heat exchanger, a node, a drum, ...), or a given DELE (a boiler,
//          a combustor, ...), leaves its balance open;
//   1.015  the entropy of an apparatus's flows falls where it gives off no
//          heat (a machine, a valve, a heat exchanger, a drum, ...);
//   1.016  a pipe's pressure, temperature or mass flow lies outside the
//          physical range of its quantity (the ranges of the input);
//   1.020  the pressure goes the wrong way through a turbine, pump,
//          compressor or valve;
//   1.022  a gas mixture's printed temperature is not that of its enthalpy:
//          the temperature lookup found none within the range of the
//          mixture's property functions and left 0;
//   1.023  a pipe's enthalpy changes along it by other than the drop its
//          data give it: heat gained or lost where nothing exchanges any;
//   1.024  a pipe's pressure changes along it by other than its drop;
//   1.025  a turbine takes power in, a pump or compressor gives it off;
//   1.026  an apparatus that gives off heat makes less entropy than that
//          heat carries away where it leaves the plant;
//   1.029  a pipe whose ends have one pressure and one enthalpy lists two
//          temperatures: one end's was left from another state.
// Each finding is written to the messages and counted as an error.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/base/marker.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The results the check reads: the pipes (their states, flows, numbers
// and connections, and the enthalpy drop each pipe's data give it, kJ/kg,
// &EXCOND DELH, the marker where none is given); by apparatus, in the work
// array's layout, APTYPE the types as given (after post-processing), e the
// net enthalpy flow into each (kW, LOOPRST), APNAMS names of 12 characters,
// APDAT the data items (NAPP x 50; empty: none given); the surroundings'
// temperature (C; the marker: none given, 15 C taken).
struct PlantResults {
  Pipes pipes;
  std::span<const std::int32_t> APNUM, APTYPE;
  std::span<const double> e;
  std::span<const char> APNAMS;
  std::span<const double> APDAT;
  double surroundings = kNotGiven;
};

// The properties the check asks of a pipe's medium at end j of pipe k: its
// specific entropy (kJ/(kg K)), or the not-given marker where the medium
// has none; and for a gas mixture the enthalpy (kJ/kg) of the end's
// pressure and temperature, the marker for any other medium.
struct PipeProperties {
  std::function<double(std::int32_t k, std::int32_t j)> entropy;
  std::function<double(std::int32_t k, std::int32_t j)> gas_enthalpy;
};

// Checks the results and counts an error per finding; returns their number.
int check_results(const PlantResults& r, const PipeProperties& media);

// The check on the run's own work array, with the media's entropy.
void check_physical_results();

}  // namespace vorcalc
