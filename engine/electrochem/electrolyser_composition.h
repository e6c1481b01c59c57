// The gases of the electrolysis cell (see electrolyser_input.h): the
// cathode gas after a fraction of its water has been split, the anode's
// sweep gas after taking up the oxygen released, and the composition
// stage that sets both outlets from the inlets.
//
// Pipes: the cathode inlet and outlet carry link code 2 at the cell (steam
// in, steam and hydrogen out), the anode inlet and outlet any other code
// (sweep gas in, sweep gas with oxygen out).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The species the cell works with, joined to the component list in the
// first main iteration.
inline constexpr std::array<std::string_view, 7> kElectrolyserSpecies = {"H2", "H2O", "CO", "CO2", "N2", "AR", "O2"};

// The cathode gas x over the n species `names` after the fraction U of
// its water has become hydrogen (one mole per mole split); `total` returns
// the sum of the amounts, by which x is then divided.
void ELCATH(std::int32_t n, std::span<const SpeciesName> names, double U, std::span<double> x, double& total);

// The anode gas x after taking up the oxygen of the fraction U of the
// cathode-inlet water x_w, with r moles of anode gas per mole of cathode
// gas: x_O2 + 0.5 U x_w / r; then as ELCATH.
void ELANOD(std::int32_t n, std::span<const SpeciesName> names, double U, double x_w, double r, std::span<double> x,
            double& total);

// The composition stage of the cell at `position`: the outlets' gases
// from the inlets' with the H2O utilisation UH2O, the ratio r of anode to
// cathode inlet molar flow (from UOX, else from the mass flows, else from
// the first-iteration estimates ESTMOX and ESTMFL, else 10), and the items
// the pass reads: 33 and 35 the anode and cathode mole ratios, 36 r, 37
// UH2O, 38 UOX. Messages 31.40 to 31.54; a sweep gas without oxygen
// (31.44) or a cathode inlet without flow (31.45) has no ratio to work
// with and is a counted error.
void ELCOMP(std::int32_t position, StageLists& s, PassData& d);

}  // namespace vorcalc
