#include "engine/electrochem/electrolyser_voltage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/cell_solvers.h"
#include "engine/electrochem/electrolyser_composition.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

// E where a product is missing, and where the water is used up: the first
// keeps the integral finite at a hydrogen-free inlet, the second makes the
// point add nothing to it.
constexpr double kNoProduct = 0.1, kNoWater = 1e20;
// The integral is taken as settled at this relative change, and still
// accepted at the second after the last pass.
constexpr double kSettled = 0.001, kAcceptable = 0.01;
// How often a trial voltage that cannot be evaluated is raised by 10 %.
constexpr int kTrialRaises = 30;

const CellMessages kMessages{"ELECTROLYSER", false};

double fraction(const ElectrolyserCell& c, std::span<const double> x, std::string_view name) {
  for (std::int32_t k = 0; k < c.n; ++k)
    if (c.names[static_cast<std::size_t>(k)] == name) return x[static_cast<std::size_t>(k)];
  return 0.0;
}

// The working gases of one evaluation along the cell.
struct Walk {
  const ElectrolyserCell& c;
  std::vector<double> cathode, anode;
  explicit Walk(const ElectrolyserCell& cell)
      : c(cell), cathode(static_cast<std::size_t>(cell.n)), anode(static_cast<std::size_t>(cell.n)) {}
  double from_inlet(double z) {
    double dz = 0.0;
    return ELEREV(c, cathode, anode, z, dz);
  }
  double on(double z, double dz) { return ELEREV(c, cathode, anode, z, dz); }
};

// The voltage solvers' function at the trial voltage V: the current
// density (or V times it) less the given value. A trial that cannot be
// evaluated (below the inlet's E, or an unsettled integral) is raised
// silently by 10 %, at least to just above the inlet's E; false when none
// could be evaluated.
struct Trial {
  const ElectrolyserCell& c;
  double R, U, Ein, given;
  bool power;
  bool operator()(double& V, double& D) const {
    bool failed = false;
    double i = ELCDV(c, V, R, U, failed, true);
    for (int raise = 1; failed; ++raise) {
      if (raise > kTrialRaises) return false;
      V = std::max(f32(1.1) * V, Ein + f32(0.01));
      i = ELCDV(c, V, R, U, failed, true);
    }
    D = (power ? V * i : i) - given;
    return true;
  }
};

// E at the inlet and at the utilisation U.
std::pair<double, double> end_voltages(const ElectrolyserCell& c, double U) {
  Walk walk(c);
  const double Ein = walk.from_inlet(0.0);
  return {Ein, walk.from_inlet(U)};
}

// The second start value, raised by 10 % when it nearly meets the first.
double apart(double V1, double V2) { return std::fabs(V2 - V1) < f32(0.01) ? f32(1.1) * V2 : V2; }

}  // namespace

double ELEREV(const ElectrolyserCell& c, std::span<double> cathode, std::span<double> anode, double z, double& dz) {
  const auto n = static_cast<std::size_t>(c.n);
  double converted = 0.0;
  if (dz == 0.0) {
    std::copy_n(c.cathode_inlet.begin(), n, cathode.begin());
    dz = z;
    converted = z;
  } else {
    converted = 1.0 - (1.0 - z) * (1.0 - dz);
  }
  double total = 0.0;
  ELCATH(c.n, c.names, dz, cathode, total);
  std::copy_n(c.anode_inlet.begin(), n, anode.begin());
  ELANOD(c.n, c.names, converted, fraction(c, c.cathode_inlet, "H2O"), c.r, anode, total);

  const double water = fraction(c, cathode, "H2O"), hydrogen = fraction(c, cathode, "H2");
  const double oxygen = fraction(c, anode, "O2");
  if (water > 0.0 && oxygen > 0.0 && hydrogen > 0.0) {
    const double E0 = -fraction(c, c.g, "H2O") / kTwoFaraday;
    return E0 + kR * (c.T + 273.15) / kTwoFaraday * SAFLN(hydrogen * SAFSQR(oxygen) * SAFSQR(c.p) / water);
  }
  if (hydrogen == 0.0 || oxygen == 0.0) return kNoProduct;
  return kNoWater;
}

bool ELSIMP_accepts(std::int32_t no, double change, bool quiet) {
  if (change <= kAcceptable) return true;
  if (!quiet) simpson_unsettled_message(kMessages, "31.92 WARNING ", no, change);
  return false;
}

double ELSIMP(const ElectrolyserCell& c, double V, double& U, bool& failed, bool quiet) {
  failed = false;
  Walk walk(c);
  const double Ein = walk.from_inlet(0.0);
  if (Ein > V) {
    if (!quiet) {
      crossover_message(kMessages, "31.90  ERROR  ", "CROSSOVER OF VOLTAGE AT INLET", c.no, Ein, V);
      CNTERR();
    }
    failed = true;
    return kNotGivenPreset;
  }
  // E rises along the cell; the part beyond V carries no current. E at
  // the inlet lies below V, so the steps end.
  const double kept = U;
  for (int step = 0; walk.from_inlet(U) > V && step < 200; ++step) U *= 0.8;

  double I = 0.0, change = 0.0;
  const bool settled = simpson_along_cell(
      U, kSettled, [&] { return walk.from_inlet(0.0); }, [&](double z, double dz) { return walk.on(z, dz); },
      [V](double E) { return V - E; }, I, change);
  if (!settled && !ELSIMP_accepts(c.no, change, quiet)) failed = true;
  U = kept;
  return 1.0 / I;
}

double ELCDV(const ElectrolyserCell& c, double V, double R, double U, bool& failed, bool quiet) {
  double u = U;
  const double S = ELSIMP(c, V, u, failed, quiet);
  return failed ? kNotGivenPreset : U * S / R;
}

double ELCDL(const ElectrolyserCell& c, double V, double R, double U, bool& failed, bool quiet) {
  double u = U;
  const double S = ELSIMP(c, V, u, failed, quiet);
  return ISDEF(S) ? S / R * U : kNotGivenPreset;
}

double ELVCD(const ElectrolyserCell& c, double i, double R, double estimate, double U, double tol, bool& failed) {
  failed = false;
  const auto [Ein, Eout] = end_voltages(c, U);
  const VoltageSearch search{kMessages, "31", c.no, false, i, R, tol};
  if (!(i > 0.0) || !(R > 0.0)) return refuse_voltage(search, failed);
  // The local current density lies between what the outlet's and the
  // inlet's E leave of V, so V lies between E_in + i R and E_out + i R.
  const double V1 = ISDEF(estimate) ? estimate : Eout + i * R;
  return search_voltage(search, Trial{c, R, U, Ein, i, false}, V1, apart(V1, Ein + i * R), failed);
}

double ELVPD(const ElectrolyserCell& c, double P, double R, double estimate, double U, double tol, bool& failed) {
  failed = false;
  const auto [Ein, Eout] = end_voltages(c, U);
  const VoltageSearch search{kMessages, "31", c.no, true, P, R, tol};
  if (!(P > 0.0) || !(R > 0.0)) return refuse_voltage(search, failed);
  // With a uniform E the power density is V (V - E) / R: its root above E
  // for the outlet's and the inlet's E brackets the voltage.
  const auto ohmic = [&](double E) { return (E + std::sqrt(E * E + 4.0 * R * P)) / 2.0; };
  const double V1 = ISDEF(estimate) ? estimate : ohmic(Eout);
  return search_voltage(search, Trial{c, R, U, Ein, P, true}, V1, apart(V1, ohmic(Ein)), failed);
}

}  // namespace vorcalc
