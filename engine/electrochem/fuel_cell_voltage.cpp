// The fuel cell's reversible voltage along the cell and the solvers that
// relate its voltage, current density and power density.
#include "engine/electrochem/fuel_cell_voltage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/cell_solvers.h"
#include "engine/electrochem/fuel_cell_electrodes.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"
#include "engine/base/roots.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

// E of a point whose reaction product is missing: E - V is then so large
// that the point adds nothing to the integral.
constexpr double kNoProduct = 1e20;
// Below this trial voltage the solvers give up lowering a trial that
// could not be evaluated.
constexpr double kLowestTrialVoltage = 0.2;

enum class Edition { First, Second };

double at(std::span<const double> x, int k) { return k >= 0 ? x[static_cast<std::size_t>(k)] : 0.0; }

bool is(const FuelCellState& c, std::string_view name) { return c.kind == name; }
bool family(const FuelCellState& c, std::string_view four) { return c.kind.view().substr(0, 4) == four; }

double reversible_voltage(FuelCellState& c, std::span<double> anode, std::span<double> cathode, double U, double z,
                          double& dz, bool& failed, Edition edition) {
  const CellPositions k = cell_positions(c.n, c.names);
  const double TK = c.T + 273.15;
  const double E0_H = -at(c.g, k.H2O) / kTwoFaraday;
  const double E0_C = edition == Edition::First ? -at(c.g, k.CO2) / kFourFaraday : E0_H;

  // The anode moves on from the point it was left at; the cathode's
  // conversion is the anode's total since the inlet.
  double converted = 0.0;
  if (dz == 0.0) {
    std::copy_n(c.anode_inlet.begin(), c.n, anode.begin());
    dz = z;
    converted = z;
  } else {
    converted = 1.0 - (1.0 - z) * (1.0 - dz);
  }
  double total = 0.0;
  failed = false;
  FCANOD(c.no, c.n, c.names, dz, c.kind, c.T, c.g, c.th2oos, c.xshift, anode, total, failed);

  // Counter-flow meets the anode's outlet where the anode enters,
  // cross-flow sees the cell's mean everywhere.
  double seen = converted;
  if (c.flow == "COUNTER-FLOW") seen = U - converted;
  if (c.flow == "CROSS-FLOW") seen = 0.5 * U;

  const std::span<const double> in = c.anode_inlet;
  double demand = 0.0;
  if (is(c, "DCFC"))
    demand = (edition == Edition::First ? 2.0 : 1.0) * at(in, k.C);
  else if (is(c, "AFC") || is(c, "PAFC") || is(c, "SPFC"))
    demand = at(in, k.H2);
  else if (is(c, "MCFC-ER") || is(c, "MCFC-IIR") || is(c, "SOFC-ER") || is(c, "SOFC-IIR"))
    demand = at(in, k.H2) + at(in, k.CO);
  else if (is(c, "MCFC-DIR") || is(c, "SOFC-DIR"))
    demand = 4.0 * at(in, k.CH4) + at(in, k.CO) + at(in, k.H2);

  std::copy_n(c.cathode_inlet.begin(), c.n, cathode.begin());
  double cathode_total = 0.0;
  FCCATH(c.no, c.n, c.names, seen, demand, c.r, c.kind, c.th2oos, cathode, cathode_total);

  // Water beyond saturation would condense: neither electrode holds more
  // than p_sat / p of it. The working gases keep their own water.
  double water_an = at(anode, k.H2O), water_ca = at(cathode, k.H2O);
  if (k.H2O >= 0) {
    const double psat = PTXMED(c.T, 0.0, 0.0, -1.0, 0);
    if (ISDEF(psat)) {
      water_an = std::min(water_an, psat / c.p);
      water_ca = std::min(water_ca, psat / c.p);
    }
  }

  const double f = kR * TK / kTwoFaraday;
  const double H2 = at(anode, k.H2), CO2_an = at(anode, k.CO2);
  const double O2_ca = at(cathode, k.O2), CO2_ca = at(cathode, k.CO2);
  if (family(c, "MCFC")) {
    if (!(water_an > 0.0 && CO2_an > 0.0)) return kNoProduct;
    return E0_H + f * SAFLN(H2 * SAFSQR(O2_ca) * CO2_ca * SAFSQR(c.p) / (water_an * CO2_an));
  }
  if (is(c, "DCFC")) {
    if (!(CO2_an > 0.0)) return kNoProduct;
    if (edition == Edition::Second) return E0_C + f * SAFLN(SAFSQR(CO2_ca) * SAFSQR(O2_ca) * SAFSQR(c.p));
    return E0_C + f * SAFLN(CO2_ca * SAFSQR(O2_ca) / (CO2_an * SAFSQR(CO2_an)));
  }
  if (family(c, "SOFC") || is(c, "AFC")) {
    if (!(water_an > 0.0)) return kNoProduct;
    return E0_H + f * SAFLN(H2 * SAFSQR(O2_ca) * SAFSQR(c.p) / water_an);
  }
  if (is(c, "SPFC") || is(c, "PAFC")) {
    if (!(water_ca > 0.0)) return kNoProduct;
    return E0_H + f * SAFLN(H2 * SAFSQR(O2_ca) * SAFSQR(c.p) / water_ca);
  }
  return 0.0;
}

// E at z reached from the inlet in one step.
double from_inlet(FuelCellState& c, std::span<double> anode, double U, double z, bool& failed) {
  double dz = 0.0;
  return FCEREV(c, anode, U, z, dz, failed);
}

const CellMessages kFuelCellMessages{"FUEL CELL", true};

// The voltage solvers' function at the trial voltage V: the current
// density (or V times it) less the given value. A trial that cannot be
// evaluated is repeated silently at 0.8 V while V lies above the lowest
// trial voltage; false when none could be evaluated.
struct Trial {
  FuelCellState& c;
  double R, U, tol, given;
  const SpfcCurve& spfc;
  bool power;
  bool operator()(double& V, double& D) const {
    bool failed = false;
    double i = FCCDV(c, V, R, U, tol, failed, spfc, true);
    while (failed) {
      if (!(V > f32(kLowestTrialVoltage))) return false;
      V *= f32(0.8);
      i = FCCDV(c, V, R, U, tol, failed, spfc, true);
    }
    D = (power ? V * i : i) - given;
    return true;
  }
};

void end_voltages(FuelCellState& c, double U, double& Ein, double& Eout) {
  std::vector<double> anode(static_cast<std::size_t>(c.n));
  bool failed = false;
  Ein = from_inlet(c, anode, U, 0.0, failed);
  Eout = from_inlet(c, anode, U, U, failed);
}

}  // namespace

double FCEREV(FuelCellState& c, std::span<double> anode, double U, double z, double& dz, bool& failed) {
  std::vector<double> cathode(static_cast<std::size_t>(c.n));
  return reversible_voltage(c, anode, cathode, U, z, dz, failed, Edition::First);
}

double FCEREVB(FuelCellState& c, std::span<double> anode, std::span<double> cathode, double U, double z, double& dz,
               bool& failed) {
  return reversible_voltage(c, anode, cathode, U, z, dz, failed, Edition::Second);
}

double FCSIMP(FuelCellState& c, double V, double& U, bool& failed, bool quiet) {
  std::vector<double> anode(static_cast<std::size_t>(c.n));
  const double Ein = from_inlet(c, anode, U, 0.0, failed);
  if (V > Ein) {
    if (!quiet) {
      crossover_message(kFuelCellMessages, "21.90  ERROR  ", "CROSSOVER OF VOLTAGE AT INLET", c.no, Ein, V);
      CNTERR();
    }
    failed = true;
    return kNotGivenPreset;
  }
  const double kept = U;
  for (double Eout = from_inlet(c, anode, U, U, failed); Eout < V; Eout = from_inlet(c, anode, U, U, failed)) {
    U *= 0.95;
    crossover_message(kFuelCellMessages, "21.91 WARNING ", "CROSSOVER OF VOLTAGE AT OUTLET", c.no, Eout, V,
              "/20X,'UFL TEMPORARY LOWERED TO ',F6.3", U);
  }

  double I = 0.0, change = 0.0;
  const bool settled = simpson_along_cell(
      U, 1e-4, [&] { return from_inlet(c, anode, U, 0.0, failed); },
      [&](double z, double dz) { return FCEREV(c, anode, U, z, dz, failed); }, [V](double E) { return E - V; }, I,
      change);
  if (!settled) {
    if (!quiet) {
      simpson_unsettled_message(kFuelCellMessages, "21.92 WARNING ", c.no, change);
    }
    failed = true;
  }
  U = kept;
  return 1.0 / I;
}

double FCTAFK(const SpfcCurve& s, double R) {
  const double d = s.i_d + s.i_n;
  return (s.B * SAFLN(1.0 - d / s.i_L) + s.i_d * R - d * s.r_ohm) / SAFLN(d / s.i_0);
}

double FCLOSR(double x, double r_ohm, double K, double B, double i_n, double i_0, double i_L) {
  const double loss = K * SAFLN((x + i_n) / i_0) - B * SAFLN(1.0 - (x + i_n) / i_L) + r_ohm * (x + i_n);
  return loss / x;
}

double FCOBJ(const std::array<double, 10>& a) {
  const double x = a[0], U = a[1], S = a[2];
  return x - U * S / FCLOSR(x, a[3], a[4], a[5], a[6], a[7], a[8]);
}

double FCCDL(FuelCellState& c, double V, double R, double U, bool& failed, bool quiet) {
  double u = U;
  const double S = FCSIMP(c, V, u, failed, quiet);
  return ISDEF(S) ? U * S / R : kNotGivenPreset;
}

double FCCDV(FuelCellState& c, double V, double R, double U, double tol, bool& failed, const SpfcCurve& spfc,
             bool quiet) {
  // A linear loss: U S / R, unless the integral failed.
  if (!is(c, "SPFC")) {
    const double i = FCCDL(c, V, R, U, failed, quiet);
    return failed ? kNotGivenPreset : i;
  }
  double u = U;
  const double S = FCSIMP(c, V, u, failed, quiet);
  if (failed) return kNotGivenPreset;

  const std::array<double, 10> a = {0.0,       U,         S,         spfc.r_ohm, FCTAFK(spfc, R), spfc.B,
                                    spfc.i_n, spfc.i_0, spfc.i_L, 0.0};
  double lo = tol > std::fabs(S) || tol > std::fabs(U) ? 0.0 : 0.001;
  double hi = spfc.i_L - 1.0 - spfc.i_n;
  corvane::runtime::Text<40> status;
  const double x = BRENTR(status, lo, hi, tol, 1, FCOBJ, a);
  if (!(status == kBrentOk)) {
    failed = true;
    return kNotGivenPreset;
  }
  return x;
}

double FCVCD(FuelCellState& c, double i, double R, double estimate, double U, double tol, bool& failed,
             const SpfcCurve& spfc) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, Ein, Eout);
  const VoltageSearch search{kFuelCellMessages, "21", c.no, false, i, R, tol};
  if (Ein < i * R) return refuse_voltage(search, failed);
  double V1 = 0.0, V2 = 0.0;
  if (ISDEF(estimate)) {
    V1 = estimate;
    V2 = 0.5 * (Ein + Eout) - i * R;
    if (V2 >= V1) V2 = f32(0.9) * V1;
  } else if (Ein - i * R < Eout) {
    V1 = Ein - i * R;
    V2 = Eout - i * R;
  } else {
    V1 = f32(0.9) * Eout;
    V2 = f32(0.9) * f32(0.9) * Eout;
  }
  if (std::fabs(V2 - V1) < f32(0.01)) V2 *= f32(0.9);
  return search_voltage(search, Trial{c, R, U, tol, i, spfc, false}, V1, V2, failed);
}

double FCVPD(FuelCellState& c, double P, double R, double estimate, double U, double tol, bool& failed,
             const SpfcCurve& spfc) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, Ein, Eout);
  const VoltageSearch search{kFuelCellMessages, "21", c.no, true, P, R, tol};
  if (Ein * Ein - 4.0 * R * P < 0.0) return refuse_voltage(search, failed);
  const double V1 = ISDEF(estimate) ? estimate : (Eout + std::sqrt(std::max(0.0, Eout * Eout - 4.0 * R * P))) / 2.0;
  return search_voltage(search, Trial{c, R, U, tol, P, spfc, true}, V1, f32(0.9) * V1, failed);
}

double FCRMCF(std::int32_t no, double p, double T, std::int32_t n, std::span<const SpeciesName> names,
              std::span<const double> anode, std::span<const double> cathode, double thickness) {
  const CellPositions k = cell_positions(n, names);
  const double H2 = at(anode, k.H2);
  // The anode's polarisation term divides by the hydrogen present; an
  // anode without it has no resistance to give.
  if (!(H2 > 0.0)) {
    write_fmt(kUnitMessages,
              "(/' 21.97  ERROR  ---> FUEL CELL (APPARATUS NUMBER',I4,')'/20X,'NO HYDROGEN AT THE ANODE:',"
              "' THE CELL RESISTANCE'/20X,'OF THE MCFC CANNOT BE CALCULATED.'/)",
              no);
    CNTERR();
    return kNotGivenPreset;
  }
  const double pa = p / 1.01325, TK = T + 273.15, RT = 0.0083143 * TK;
  const double O2 = at(cathode, k.O2), CO2 = at(cathode, k.CO2), H2O = at(cathode, k.H2O);
  const double ohm_cm2 = 0.00948 * (thickness / 9.16e-4) * SAFPOW(23.8 / RT) +
                         9.5e-7 * TK * SAFPOW(27.9 / RT) / std::sqrt(H2 * pa) +
                         6.91e-15 * TK * SAFPOW(179.2 / RT) * std::sqrt(CO2 * pa) / std::pow(pa * O2, 0.75) +
                         3.75e-9 * TK * SAFPOW(67.2 / RT) / (1.07e-6 * H2O * SAFPOW(95.2 / RT) + CO2);
  return ohm_cm2 / 10000.0;
}

}  // namespace vorcalc
