// The cell model of the electrolysis cell (see electrolyser_input.h): the
// local reversible voltage along the cell, its integral over the water
// converted, and the relations between cell voltage, mean current density
// and power density for a given H2O utilisation.
//
// The cell has one voltage V above the reversible voltage E(z) of the
// point where the fraction z of the cathode-inlet water has been split;
// the local current density there is (V - E(z)) / R, so the mean current
// density for the utilisation U is i = U S / R with S = 1 / (integral over
// [0, U] of dz / (V - E(z))). A current density exists only for V above
// the inlet's E, and it grows with V: the voltage solvers start above that
// voltage and move a trial that cannot be evaluated further up.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// The state of one cell that every evaluation reads: the inlet gases over
// the n species `names` (mole fractions), the ratio r of anode-inlet to
// cathode-inlet molar flow, pressure p (bar), temperature T (degrees C)
// and the molar Gibbs energies of formation g of the species (J/mol).
struct ElectrolyserCell {
  std::int32_t no = 0;
  std::int32_t n = 0;
  std::span<const SpeciesName> names;
  std::span<const double> cathode_inlet, anode_inlet;
  double r = 0.0, p = 0.0, T = 0.0;
  std::span<const double> g;
};

// E(z) in V. `cathode` is the working cathode gas: with dz exactly 0 it
// starts again from the inlet (dz becomes z), otherwise it holds the gas
// at the point z and moves on by the conversion dz. `anode` returns the
// anode gas at the point reached. Where hydrogen or oxygen is missing E is
// 0.1; where the water is used up while both are present, 1e20.
double ELEREV(const ElectrolyserCell& c, std::span<double> cathode, std::span<double> anode, double z, double& dz);

// S = 1 / integral of dz / (V - E) over [0, U] by Simpson's rule. V below
// the inlet's E is an error (31.90, the not-given marker); an outlet E
// above V lowers U by 20 % steps for the integral alone. U returns
// unchanged. `quiet` leaves the crossover and the unsettled integral
// unreported, for a trial its caller repeats.
double ELSIMP(const ElectrolyserCell& c, double V, double& U, bool& failed, bool quiet = false);

// The verdict on an integral that has not settled to 0.001 within its
// passes: a relative change up to 0.01 is accepted silently (true); a
// larger one is warning 31.92 unless `quiet`, and false.
bool ELSIMP_accepts(std::int32_t no, double change, bool quiet);

// The mean current density at the cell voltage V (cell resistance R in
// ohm m2); the not-given marker when it cannot be had.
double ELCDV(const ElectrolyserCell& c, double V, double R, double U, bool& failed, bool quiet = false);
// The same judged by the integral's value instead of the failure flag:
// the not-given marker only when there is no integral (a crossover at the
// inlet); an unsettled one still gives S / R x U.
double ELCDL(const ElectrolyserCell& c, double V, double R, double U, bool& failed, bool quiet = false);

// The cell voltage for the mean current density i (31.93 when i or R is
// not positive), and for the power density P (31.95 when P or R is not
// positive); `estimate` (or the not-given marker) starts the search.
double ELVCD(const ElectrolyserCell& c, double i, double R, double estimate, double U, double tol, bool& failed);
double ELVPD(const ElectrolyserCell& c, double P, double R, double estimate, double U, double tol, bool& failed);

}  // namespace vorcalc
