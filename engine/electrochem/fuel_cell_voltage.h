// The cell model of the fuel cell (TYPE 21, current model): the local
// reversible voltage along the cell, its integral over the fuel converted,
// and the relations between cell voltage, mean current density and power
// density for a given fuel utilisation.
//
// The cell has one voltage V; where the fraction z of the convertible fuel
// has been converted the reversible voltage is E(z) and the local current
// density is proportional to E(z) - V, so the mean current density for the
// utilisation U is i = U S / R with S = 1 / (integral over [0, U] of
// dz / (E(z) - V)). A polymer cell replaces the linear loss R i by its
// activation, mass-transport and ohmic loss curve.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/electrochem/fuel_cell_results.h"
#include "engine/gasmix/gasdata.h"
#include "platform/runtime/text.h"

namespace vorcalc {

// The state of one cell that every evaluation reads: compositions over the
// n species `names` (mole fractions), the cathode-to-anode inlet molar flow
// ratio r, pressure p (bar), temperature T (degrees C), the molar Gibbs
// energies of formation g at T (J/mol), the water dragged per proton of a
// polymer cell (the anode may lower it) and the shift fraction.
struct FuelCellState {
  std::int32_t no = 0;
  FuelCellKind kind;
  corvane::runtime::Text<12> flow;
  std::int32_t n = 0;
  std::span<const SpeciesName> names;
  std::span<const double> anode_inlet, cathode_inlet;
  double r = 0.0, p = 0.0, T = 0.0;
  std::span<const double> g;
  double th2oos = 0.0, xshift = 0.0;
};

// The loss curve of a polymer cell: design current density i_d, internal
// i_n, exchange i_0 and limiting i_L current densities (A/m2), the
// mass-transport coefficient B (V) and the ohmic resistance r_ohm (ohm m2).
struct SpfcCurve {
  double i_d = 0.0, i_n = 0.0, i_0 = 0.0, i_L = 0.0, B = 0.0, r_ohm = 0.0;
};

// E(z) in V. `anode` is the working anode gas: with dz exactly 0 it starts
// again from the inlet (dz becomes z), otherwise it holds the gas at an
// earlier point and moves on by the conversion dz. A point without
// reaction product gives 1e20. `failed` tells whether the anode's
// equilibria failed in this evaluation.
double FCEREV(FuelCellState& c, std::span<double> anode, double U, double z, double& dz, bool& failed);

// The same by the second edition's rules, which differ only for the
// direct-carbon cell; `cathode` returns the cathode gas at the point.
double FCEREVB(FuelCellState& c, std::span<double> anode, std::span<double> cathode, double U, double z, double& dz,
               bool& failed);

// S = 1 / integral of dz / (E - V) over [0, U] by Simpson's rule. V above
// the inlet's E is an error (21.90, the not-given marker); an outlet E
// below V lowers U by 5 % steps for the integral alone (21.91). U returns
// unchanged. `quiet` leaves the crossover at the inlet and the unsettled
// integral unreported, for a trial its caller repeats.
double FCSIMP(FuelCellState& c, double V, double& U, bool& failed, bool quiet = false);

// U S / R at the cell voltage V (cell resistance R in ohm m2): the mean
// current density of a cell with a linear loss; the not-given marker when
// there is no integral (a crossover at the inlet).
double FCCDL(FuelCellState& c, double V, double R, double U, bool& failed, bool quiet = false);

// The mean current density at the cell voltage V (cell resistance R in
// ohm m2); the not-given marker when it cannot be had.
double FCCDV(FuelCellState& c, double V, double R, double U, double tol, bool& failed, const SpfcCurve& spfc,
             bool quiet = false);

// The cell voltage for the mean current density i, and for the power
// density P; `estimate` (or the not-given marker) starts the search.
double FCVCD(FuelCellState& c, double i, double R, double estimate, double U, double tol, bool& failed,
             const SpfcCurve& spfc);
double FCVPD(FuelCellState& c, double P, double R, double estimate, double U, double tol, bool& failed,
             const SpfcCurve& spfc);

// The polymer cell's loss-curve objective in x = a(1): a(2..9) are U, S,
// r_ohm, K, B, i_n, i_0, i_L. Zero where the loss K ln((x + i_n)/i_0) -
// B ln(1 - (x + i_n)/i_L) + r_ohm (x + i_n) equals U S.
double FCOBJ(const std::array<double, 10>& a);

// The Tafel coefficient K that makes the loss at the design current
// density equal to i_d R.
double FCTAFK(const SpfcCurve& spfc, double R);

// The polymer cell's loss at the current density x (plus the internal
// i_n), K ln((x + i_n)/i_0) - B ln(1 - (x + i_n)/i_L) + r_ohm (x + i_n),
// divided by x.
double FCLOSR(double x, double r_ohm, double K, double B, double i_n, double i_0, double i_L);

// The cell resistance (ohm m2) of a carbonate cell from its anode and
// cathode gases and the electrolyte thickness (m). An anode without
// hydrogen has none: error 21.97, the not-given marker.
double FCRMCF(std::int32_t no, double p, double T, std::int32_t n, std::span<const SpeciesName> names,
              std::span<const double> anode, std::span<const double> cathode, double thickness);

}  // namespace vorcalc
