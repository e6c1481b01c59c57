// The fuel cell (TYPE 21) of the old model, chosen by &CYCLE MAXITM above
// 1000: a slab cell along which the local current density is the local
// driving voltage (reversible voltage minus cell voltage) over the
// area-specific resistance, the reversible voltage following the fuel
// converted so far.
//
// Cell kinds (the &GEODAT text FCTYPE): 1 to 3 oxide-ion cells (SOFC,
// SOFC-IIR, SOFC-DIR), 4 to 6 carbonate cells (MCFC, MCFC-IIR, MCFC-DIR),
// 7 phosphoric acid (PAFC), 8 solid polymer (SPFC), 9 alkaline (AFC).
// The cell code of the voltage routines is 100 kind + 10 flow + mode: flow
// 0 co-flow, 1 counter-flow, 2 cross-flow; mode 1 hydrogen, 2 hydrogen and
// carbon monoxide with shift equilibrium at the anode, 3 with methane
// reforming as well.
//
// The composition table's work rows NLIN + 1 to NLIN + 4 hold the cell's
// anode inlet, cathode inlet, and the local anode and cathode gas at the
// point last visited.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"
#include "platform/runtime/text.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// What the voltage routines know of the cell: the component list, the
// composition table ((NLIN + 7) x MAXCOM, by columns) with the four work
// rows, the Gibbs energies of formation of the components at the cell's
// state (J/mol, per component), the cell temperature (degrees Celsius) and
// pressure (bar), the cell code, the water dragged through a polymer
// membrane (mol H2O per mol H+) and the degree of shift equilibrium.
struct OldCell {
  std::span<const SpeciesName> names;
  std::int32_t ncomp = 0;
  std::int32_t nlin = 0;
  std::span<double> PIPCMP;
  std::span<const double> gibbs;
  double T = 0.0, p = 0.0;
  std::int32_t code = 0;
  double th2oos = 0.0, xshift = 0.0;
};

// The reversible voltage (V) at the point after converting the step
// `delta` of the fuel left at cumulative utilisation z0 (of the overall
// utilisation U), with r moles of cathode inlet gas per mole of anode inlet
// gas. The local anode row moves on from where the last call left it;
// delta 0 restarts from the anode inlet and converts z0 in one step
// (delta then returns z0). A failed shift or reforming equilibrium returns
// 0 with `failed` set and leaves the rows alone; a water (or, in a
// carbonate cell, carbon dioxide) fraction that is not positive gives
// 1e20. A flow digit other than 0, 1, 2 stops the run.
double EREV(const OldCell& cell, double U, double z0, double& delta, double r, bool& failed);

// The relations between cell voltage V, mean current density i (A/m2),
// power density P = V i (W/m2) and area-specific resistance R (ohm m2) at
// overall utilisation U, named result first: CDVZ i from (V, R), ZCDV R
// from (i, V), VCDZ V from (i, R), VPDZ V from (P, R). `tol` is the run's
// tolerance; Vest the start voltage (not-given marker: none). A raised
// `failed` means the result is not usable. CDVZ and ZCDV leave U as given,
// also when they integrate over a lowered utilisation (4.235).
double CDVZ(const OldCell& cell, double& U, double r, double V, double R, double tol, bool& failed);
double ZCDV(const OldCell& cell, double& U, double r, double i, double V, double tol, bool& failed);
double VCDZ(const OldCell& cell, double& U, double r, double i, double R, double Vest, double tol, bool& failed);
double VPDZ(const OldCell& cell, double& U, double r, double P, double R, double Vest, double tol, bool& failed);

// Defaults of a fuel-cell record: energy-equation code 1 when the
// temperature TOUTPS (item 13) is given, else 2; the name "FUELCELL".
void DEFFCEL(std::span<double, 50> data, corvane::runtime::Text<8>& kind, std::int32_t& eeqcod,
             corvane::runtime::Text<12>& apname);

// The cell entry of a &GEODAT record: the kind code from FCTYPE into the
// first integer (1.220 when not given, 1.221 when unknown, both counted),
// the flow arrangement (second integer) 0 unless 1 or 2, and, when the
// record gives what the cell's power follows from (RCELL, ACELL and VCELL
// or CDENS) but the apparatus no POWER (item 25, `power`), the power
// marker 1.111E14.
void CHKFCT(std::span<double> reals, std::span<std::int32_t> ints, const corvane::runtime::Text<8>& fctype,
            double& power);

// The power marker: the cell's power follows from its cell data.
inline constexpr double kCellPowerMarker = 1.111e14;

// The oxygen atoms that complete oxidation of one mole of the gas of
// composition row `row` needs, accumulated in single precision.
float OXDMND(std::int32_t row, Pipes pipes);

// The composition stage: checks the cell's data, finds the equilibrium
// anode gas (pre-reforming at PREACT and TREACT), the utilisations per
// pass, the anode and cathode outlet gases and the oxidant/fuel ratio, and
// writes the engine's items RMA1, RMA2, RMK, OFRAT, (UFL), (UOX) and, on
// the final pass, (UC).
void CMFCEL(std::int32_t position, StageLists& s, PassData& d);

// The pass: the pressures and temperatures of the cooling cycle, anode and
// cathode, the operating point (the design case from VCELL or ELECTH and
// CDENS, the off-design case from ACELL and RCELL with CDENS, VCELL or
// POWER), the energy balance (the cathode flow for a given outlet
// temperature TOUTPS, else the common adiabatic outlet temperature, or the
// cooling stream's state) and the cell's rows of the mass and energy
// equations. The final pass writes the operating point back into the
// &GEODAT entry and the AC power (kW) into POWER.
void CALFCEL(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
