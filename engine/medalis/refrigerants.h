// Refrigerants and their mixtures by the engine's refrigerant-mixture
// library, in the engine's units: the server's pure fluids of "Zerla" and
// "RefProp", the free mixtures of "freeBlendaro" and the named blends of
// "Blendaro".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/medalis/helmholtz.h"
#include "engine/medalis/models.h"
#include "engine/refmix/constants.h"

namespace medalis {

// One fluid of the library: model kind, fluid numbers and mole fractions;
// and its reference equation of state where one is published (a pure
// fluid's, or a named blend's pseudo-pure one at the blend's own
// composition), which then computes every property but transport.
struct Refrigerant {
  std::int32_t kind = 0;
  std::int32_t nc = 0;
  vorcalc::refmix::FluidList list{};
  vorcalc::refmix::Composition z{};
  std::string name;  // as the user named it, for replies
  const helmholtz::EquationOfState* eos = nullptr;
  // The library's range of temperature (K): from the highest of the
  // components' lowest temperatures up to the lowest temperature where a
  // component's ideal-gas heat capacity stops rising (infinity: none).
  double tmin = 0, tmax = 0;
  // The critical point (K, kPa) of the fluid as the library computes it.
  double tc = 0, pc = 0;
};

inline bool operator==(const Refrigerant& a, const Refrigerant& b) {
  return a.kind == b.kind && a.nc == b.nc && a.list == b.list && a.z == b.z && a.eos == b.eos;
}

// The library's name of fluid number n ("R134A").
std::string refrigerant_name(std::int32_t n);

// The pure fluids that the library sets up for model m, by number; for the
// mixture models those that it mixes.
const std::vector<std::int32_t>& pure_refrigerants(Model m);
// The named blends and their components by name.
struct Blend {
  std::string_view name;
  std::vector<std::string_view> components;
  std::vector<double> mass_fractions;
};
const std::vector<Blend>& named_blends();

// A pure fluid (Zerla, RefProp), a mixture of up to three pure fluids
// named "A/B" or "A/B/C" (freeBlendaro) or a named blend (Blendaro), with
// the mole fractions `fractions` (empty: the mixture's own composition,
// equal shares for a free mixture). Sets `out` and returns "", or the
// problem, which names the fluid.
std::string define_refrigerant(Model m, std::string_view name, const std::vector<double>& fractions,
                               Refrigerant& out);

// The name of the mixture of model m whose components GetFluid gives back
// (names of pure fluids, in order): the blend with those components, or
// the free mixture "A/B"; "" when the names are no such list.
std::string mixture_of_components(Model m, const std::vector<std::string>& names);

// A property for two given values as `evaluate` takes them (models.h).
std::string refrigerant_property(const Refrigerant& r, std::string_view spec, double v1, double v2,
                                 Property wanted, double& result);
Constants refrigerant_constants(const Refrigerant& r);

}  // namespace medalis
