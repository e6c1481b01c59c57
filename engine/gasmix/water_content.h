// The water content of a gas or fuel composition: as the data set gives it
// (mass fractions turned into mole fractions, the moisture WAMSFR of a fuel
// moved into its water component, the fractions normalised), and what is
// left of a pipe's gas when its water condenses.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "platform/runtime/numeric.h"

namespace vorcalc {

// The molar mass of water these conversions use, held in single precision.
inline constexpr double kWaterMolarMass = corvane::runtime::f32(0.0180152);

// fractions(1..ncomp) over names(1..ncomp), changed in place. by_mass: the
// fractions are mass fractions, turned into mole fractions; to_mass (alone):
// mole into mass fractions. WAMSFR (not given: the marker) is the mass
// fraction of moisture; a standard coal by mole gets its WAMSFR rewritten.
// A composition by mass that lists no "H2O" gets one appended for the
// moved water while `names` has room. Warnings 3.81 to 3.85 go to the
// message file, uncounted.
void FUELH2O(std::span<double> fractions, bool by_mass, bool to_mass, bool normalise, double& WAMSFR,
             std::string_view defaul, std::span<SpeciesName> names, std::int32_t& ncomp);

// The water that condenses out of the gas of row `pipe` of the composition
// matrix (NLIN + 7 rows, ncomp columns) at p (bar) and T (degrees
// Celsius): when the last "H2O" component with a positive fraction y has a
// partial pressure y p above the saturation pressure ps, water is taken out
// until its fraction is ps / p. The remaining gas goes to row NLIN + 5
// (`row`; the pipe's own row when nothing condenses, and for pure water),
// its molar mass to PIPMM(row); `condensed` is the amount condensed per
// unit amount of the pipe's gas, `ps` the saturation pressure (the marker
// above the critical temperature, when nothing condenses).
void H2OCND(double p, double T, std::int32_t pipe, std::span<const SpeciesName> names, std::span<double> CMPFRC,
            std::span<double> PIPMM, std::span<const std::int32_t> CMPIDX, std::int32_t ncomp, std::int32_t NLIN,
            std::int32_t& row, double& condensed, double& ps);

}  // namespace vorcalc
