// The electrode chemistry of the fuel cell (TYPE 21, current model): what a
// fuel gas needs of oxygen, and the anode and cathode gases after a given
// conversion, for each cell kind.
//
// A composition is a species list of 8-character names with one amount per
// species; the model passes its twelve species "H2", "CH4", "H2S", "H2O",
// "CO", "CO2", "N2", "AR", "HCL", "C(S)", "SO2", "O2". A species a rule
// needs but the list lacks counts as zero and is not written. The kind is
// one of the names of FCKNAM; any other text converts nothing.
#pragma once

#include <cstdint>
#include <span>

#include "engine/electrochem/fuel_cell_results.h"
#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// Positions (0-based) in a species list of the species the cell reactions
// touch, each where its name first stands; -1 where the list lacks one.
struct CellPositions {
  int H2 = -1, CH4 = -1, H2O = -1, CO = -1, CO2 = -1, C = -1, O2 = -1;
};

// The positions in the list of n `names`. A cell evaluates its electrodes
// at every point of every integral along it over one list: the positions
// are kept with a copy of the names they were found in and found again
// when a list with other names is given.
CellPositions cell_positions(std::int32_t n, std::span<const SpeciesName> names);

// The oxygen atoms that complete oxidation of the n species needs: the sum
// of x (2 C + H/2 - O). Needs the species database.
double FCELEM(std::int32_t n, std::span<const SpeciesName> names, std::span<const double> x);

// The cathode gas x after c = a b / r oxygen atoms per unit of x have been
// taken up (with the carbon dioxide of carbonate cells and the water of
// alkaline cells; a polymer cell's cathode gains the product water and the
// water `th2oos` dragged per proton). `total` is the sum of the amounts
// after the change; x is then divided by it, unless it is 0. A negative
// water (AFC, 21.85), carbon dioxide (carbonate cells, 21.86) or oxygen
// (21.87) is a counted error; the amount stays as it is.
void FCCATH(std::int32_t no, std::int32_t n, std::span<const SpeciesName> names, double a, double b, double r,
            const FuelCellKind& kind, double th2oos, std::span<double> x, double& total);

// The anode gas x after the fraction u of its fuel has been converted at the
// cell temperature T (degrees C), then brought towards the equilibria the
// kind keeps, with the molar Gibbs energies g of the species at T: the
// shift reaction by the fraction `xshift` for AFC, PAFC and SPFC, the
// Boudouard reaction by `xshift` for DCFC, the full shift for SOFC and MCFC
// and shift with reforming for direct internal reforming. A polymer cell
// whose dragged water exceeds the anode's water gets warning 21.80 and
// `th2oos` lowered to what the water allows. `total` is always the sum of
// the amounts; x is divided by it unless an equilibrium failed (`failed`),
// a partial shift left negative hydrogen (21.81, counted) or it is 0.
void FCANOD(std::int32_t no, std::int32_t n, std::span<const SpeciesName> names, double u, const FuelCellKind& kind,
            double T, std::span<const double> g, double& th2oos, double xshift, std::span<double> x, double& total,
            bool& failed);

}  // namespace vorcalc
