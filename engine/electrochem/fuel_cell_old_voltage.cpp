// The old fuel-cell model's reversible voltage along the cell and the
// relations between voltage, current density, power density and cell
// resistance that integrate it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/fuel_cell_old_support.h"
#include "engine/gasmix/shift_equilibria.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr double kNoVoltage = 1e20;
// The trial voltages of VCDZ and VPDZ are lowered after a failed trial
// down to this voltage; below it no cell of this model works.
constexpr double kLowestTrialVoltage = 0.2;
// A crossing of the reversible voltage inside the cell lowers the
// utilisation step by step; the reversible voltage near the inlet lies
// above the cell voltage (checked first), so a few dozen lowerings reach
// it. The bound only ends a search that cannot.
constexpr int kMaxLowerings = 1000;

// The local anode amounts that the electrode reactions move.
struct Anode {
  double H2 = 0.0, H2O = 0.0, CO = 0.0, CO2 = 0.0, CH4 = 0.0, C = 0.0;
};

double gibbs(const OldCell& c, std::int32_t k) { return k > 0 ? c.gibbs[static_cast<std::size_t>(k - 1)] : 0.0; }

// Moves the anode on by the step delta; W returns the water dragged
// through a polymer membrane. False when an equilibrium failed.
bool advance(const OldCell& c, CellKind kind, std::int32_t mode, double delta, double Kshift, double Kref, Anode& a,
             double& W, bool& failed) {
  W = 0.0;
  const bool carbonate = is_carbonate(kind);
  if (mode == 2) {
    a.CO2 += (carbonate ? a.H2 + 2.0 * a.CO : a.CO) * delta;
    a.H2O += a.H2 * delta;
    a.H2 *= 1.0 - delta;
    a.CO *= 1.0 - delta;
    WGSR(Kshift, a.CO2, a.H2, a.CO, a.H2O, failed);
  } else if (mode == 3) {
    a.CO2 += (carbonate ? a.H2 + 2.0 * a.CO + 5.0 * a.CH4 : a.CO + a.CH4) * delta;
    a.H2O += (a.H2 + 2.0 * a.CH4) * delta;
    a.H2 *= 1.0 - delta;
    a.CO *= 1.0 - delta;
    a.CH4 *= 1.0 - delta;
    WGSREF(Kref, Kshift, a.CH4, a.H2, a.CO, a.H2O, a.CO2, failed);
  } else if (mode == 1) {
    switch (kind) {
      case CellKind::Alkaline:
        a.H2O += 2.0 * a.H2 * delta;
        a.H2 *= 1.0 - delta;
        break;
      case CellKind::PhosphoricAcid: a.H2 *= 1.0 - delta; break;
      case CellKind::SolidPolymer:
        W = c.th2oos * 2.0 * delta * a.H2;
        a.H2 *= 1.0 - delta;
        a.H2O = std::max(0.0, a.H2O - W);
        break;
      default:
        // Hydrogen alone in a high-temperature cell: the oxide or
        // carbonate ions turn it into water at the anode (and carbon
        // dioxide in a carbonate cell).
        a.H2O += a.H2 * delta;
        if (carbonate) a.CO2 += a.H2 * delta;
        a.H2 *= 1.0 - delta;
        break;
    }
    if (c.xshift > 0.0) {
      Anode eq = a;
      WGSR(Kshift, eq.CO2, eq.H2, eq.CO, eq.H2O, failed);
      if (failed) return false;
      const auto mixed = [&](double x, double x_eq) { return (1.0 - c.xshift) * x + c.xshift * x_eq; };
      a.CO2 = mixed(a.CO2, eq.CO2);
      a.H2 = mixed(a.H2, eq.H2);
      a.CO = mixed(a.CO, eq.CO);
      a.H2O = mixed(a.H2O, eq.H2O);
    }
  }
  return !failed;
}

}  // namespace

double EREV(const OldCell& c, double U, double z0, double& delta, double r, bool& failed) {
  failed = false;
  const auto kind = static_cast<CellKind>(c.code / 100);
  const std::int32_t flow = c.code % 100 / 10, mode = c.code % 10;
  if (flow < 0 || flow > 2) stop_with_error("** Programmers error in == EREV ==: incorrect fc-code **");

  const CellSpecies k = cell_species(c.names, c.ncomp);
  const double TK = c.T + 273.15;
  const double Kshift =
      std::exp(-(gibbs(c, k.CO2) + gibbs(c, k.H2) - gibbs(c, k.H2O) - gibbs(c, k.CO)) / (kR * TK));
  const double Kref =
      std::exp(-(3.0 * gibbs(c, k.H2) + gibbs(c, k.CO) - gibbs(c, k.CH4) - gibbs(c, k.H2O)) / (kR * TK)) * c.p * c.p;

  const CellRows rows{c.PIPCMP, c.nlin, c.ncomp};
  double z = 0.0;
  if (delta == 0.0) {
    rows.copy(rows.anode_inlet(), rows.local_anode());
    delta = z0;
    z = z0;
  } else {
    z = 1.0 - (1.0 - z0) * (1.0 - delta);
  }

  const std::int32_t la = rows.local_anode();
  Anode a{rows.get(la, k.H2), rows.get(la, k.H2O), rows.get(la, k.CO),
          rows.get(la, k.CO2), rows.get(la, k.CH4), rows.get(la, k.CS)};
  double W = 0.0;
  if (!advance(c, kind, mode, delta, Kshift, Kref, a, W, failed)) return 0.0;
  rows.set(la, k.H2, a.H2);
  rows.set(la, k.H2O, a.H2O);
  rows.set(la, k.CO, a.CO);
  rows.set(la, k.CO2, a.CO2);
  rows.set(la, k.CH4, a.CH4);
  rows.set(la, k.CS, a.C);
  rows.normalise(la);
  const std::int32_t lc = rows.local_cathode(), ci = rows.cathode_inlet();
  rows.copy(ci, lc);

  // The amount converted per mole of anode inlet gas where the cathode
  // gas meets this point: counter-flow meets the anode's end first,
  // cross-flow sees the cell's mean.
  const std::int32_t ai = rows.anode_inlet();
  double F = rows.get(ai, k.H2);
  if (mode == 2) F += rows.get(ai, k.CO);
  if (mode == 3) F += rows.get(ai, k.CO) + 4.0 * rows.get(ai, k.CH4);
  const double converted = flow == 0 ? z * F : flow == 1 ? (U - z) * F : 0.5 * U * F;
  const double d = converted / r;

  rows.set(lc, k.O2, rows.get(lc, k.O2) - 0.5 * d);
  if (kind == CellKind::Alkaline) rows.set(lc, k.H2O, rows.get(lc, k.H2O) - d);
  if (kind == CellKind::PhosphoricAcid) rows.set(lc, k.H2O, rows.get(lc, k.H2O) + d);
  if (kind == CellKind::SolidPolymer) rows.set(lc, k.H2O, W / r);
  if (is_carbonate(kind)) rows.set(lc, k.CO2, rows.get(lc, k.CO2) - d);
  const double S = rows.normalise(lc);

  const double E0 = -gibbs(c, k.H2O) / kTwoFaraday;
  const double f = kR * TK / kTwoFaraday;
  const double xH2 = rows.get(la, k.H2), xH2Oa = rows.get(la, k.H2O), xCO2a = rows.get(la, k.CO2);
  double xO2 = rows.get(lc, k.O2), xH2Oc = rows.get(lc, k.H2O);
  const double xCO2c = rows.get(lc, k.CO2);
  if (kind == CellKind::SolidPolymer) {
    xH2Oc = (rows.get(ci, k.H2O) + d) / (S + d);
    xO2 = xO2 * S / (S + d);
  }
  const double oxygen = SAFSQR(xO2) * SAFSQR(c.p);
  if (is_carbonate(kind)) {
    if (xH2Oa > 0.0 && xCO2a > 0.0) return E0 + f * SAFLN(xH2 * xCO2c * oxygen / (xCO2a * xH2Oa));
  } else if (is_oxide_ion(kind) || kind == CellKind::Alkaline) {
    if (xH2Oa > 0.0) return E0 + f * SAFLN(xH2 * oxygen / xH2Oa);
  } else if (xH2Oc > 0.0) {
    return E0 + f * SAFLN(xH2 * oxygen / xH2Oc);
  }
  return kNoVoltage;
}

namespace {

enum class Solved { CurrentDensity, Resistance };

// The integral of dz / (E(z) - V) over [0, U] by Simpson's rule, the
// intervals halved until the tested quantity (the integral for CDVZ, the
// resistance U / (i I) for ZCDV) settles. A reversible voltage below V
// inside the cell lowers U (message 4.235) and starts again; `lowered`
// tells whether that happened. False past the level limit.
bool integrate(const OldCell& c, double& U, double r, double V, double i, Solved what, double& I, bool& lowered) {
  const bool cdvz = what == Solved::CurrentDensity;
  const std::int32_t max_level = cdvz ? 20 : 12;
  for (int lowering = 0; lowering <= kMaxLowerings; ++lowering) {
    double previous = 0.0;
    std::int32_t n = 2;
    bool crossed = false;
    for (std::int32_t level = 1; level <= max_level && !crossed; ++level, n *= 2) {
      double sum = 0.0, E0 = 0.0;
      bool failed = false;
      for (std::int32_t k = 1; k <= n; ++k) {
        const double z0 = (k - 1) * U / n, zm = (k - 0.5) * U / n, z1 = k * U / n;
        if (k == 1) {
          double restart = 0.0;
          E0 = EREV(c, U, 0.0, restart, r, failed);
        }
        double step = 1.0 - (1.0 - zm) / (1.0 - z0);
        const double Em = EREV(c, U, z0, step, r, failed);
        step = 1.0 - (1.0 - z1) / (1.0 - zm);
        const double E1 = EREV(c, U, zm, step, r, failed);
        const double f0 = 1.0 / (E0 - V), fm = 1.0 / (Em - V), f1 = 1.0 / (E1 - V);
        if (f0 < 0.0 || fm < 0.0 || f1 < 0.0) {
          U = (cdvz ? U : zm) * f32(0.95);
          lowered = true;
          write_fmt(kUnitMessages, "(/' 4.235 WARNING ---> ',A,': YFL HAS BEEN LOWERED TO: ',E9.3)",
                    cdvz ? "CDVZ" : "ZCDV", U);
          crossed = true;
          break;
        }
        sum += (f0 + 4.0 * fm + f1) / 6.0;
        E0 = E1;
      }
      if (crossed) break;
      I = sum * U / n;
      const double tested = cdvz ? I : U / (i * I);
      if (std::fabs((tested - previous) / tested) <= f32(1e-4)) return true;
      previous = tested;
    }
    if (!crossed) return false;
  }
  return false;
}

// The reversible voltages at the inlet and, after converting U, at the
// outlet.
void end_voltages(const OldCell& c, double U, double r, double& Ein, double& Eout) {
  bool failed = false;
  double step = 0.0;
  Ein = EREV(c, U, 0.0, step, r, failed);
  step = 0.0;
  Eout = EREV(c, U, U, step, r, failed);
}

void write_voltages(const char* first_line, double E, double V) {
  const std::string format =
      std::string("(/' ") + first_line + "'/23X,'REVERSIBLE VOLTAGE = ',F6.3/23X,'CELLVOLTAGE        = ',F6.3)";
  write_fmt(kUnitMessages, format, E, V);
}

// CDVZ; a trial of VCDZ or VPDZ (`trial`) leaves a voltage above the
// inlet's reversible voltage unreported, since the solver lowers it.
double current_density(const OldCell& c, double& U, double r, double V, double R, bool trial, bool& failed) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, r, Ein, Eout);
  if (Ein < V) {
    if (!trial) {
      write_voltages("4.231 ERROR ---> CDVZ: CROSSOVER OFF VOLTAGE AT INLET OF FUELCELL", Ein, V);
      CNTERR();
    }
    failed = true;
    return kNotGivenPreset;
  }
  if (Eout < V) {
    write_voltages("4.232 WARNING ---> CDVZ: CROSSOVER OFF VOLTAGE AT OUTLET OF FUELCELL: UFL WILL BE LOWERED",
                   Eout, V);
  }
  const double entry = U;
  double I = 0.0;
  bool lowered = false;
  const bool settled = integrate(c, U, r, V, 0.0, Solved::CurrentDensity, I, lowered);
  const double current = U;
  U = entry;
  failed = lowered || !settled;
  return settled ? current / I / R : 0.0;
}

// f(V) of the voltage solvers: the current density (VCDZ) or the power
// density (VPDZ) at the trial voltage V less the given one. A trial that
// CDVZ cannot use is repeated at 0.8 V while V lies above the lowest trial
// voltage; false when none could be used.
struct Trial {
  const OldCell& c;
  double& U;
  double r, R, given;
  bool power;
  bool operator()(double& V, double& f) const {
    bool failed = false;
    double i = current_density(c, U, r, V, R, true, failed);
    while (failed) {
      if (!(V > kLowestTrialVoltage)) return false;
      V *= f32(0.8);
      i = current_density(c, U, r, V, R, true, failed);
    }
    f = (power ? V * i : i) - given;
    return true;
  }
};

void write_unreachable(const char* first_line, const char* quantity, double value, double R) {
  const std::string format = std::string("(/' ") + first_line + "'/18X,'CELLRESISTANCE'/18X,'" + quantity +
                             " = ',F9.3/18X,'EQUIVALENT CELLRESISTANCE = ',F12.6)";
  write_fmt(kUnitMessages, format, value, R);
  CNTERR();
}

constexpr const char* k4240 = "4.240 ERROR ---> VCDZ: NEGATIVE CELLVOLTAGE CALCULATED FOR GIVEN CURRENTDENSITY AND";
constexpr const char* k4241 = "4.241 ERROR ---> VPDZ: POWERDENSITY CANNOT BE REACHED FOR GIVEN POWERDENSITY AND ";

}  // namespace

double CDVZ(const OldCell& c, double& U, double r, double V, double R, double /*tol*/, bool& failed) {
  return current_density(c, U, r, V, R, false, failed);
}

double ZCDV(const OldCell& c, double& U, double r, double i, double V, double /*tol*/, bool& failed) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, r, Ein, Eout);
  if (Ein < V || Eout < V) {
    write_voltages(Ein < V ? "4.236 ERROR ---> ZCDV: CROSSOVER OFF VOLTAGE AT INLET OF FUELCELL"
                           : "4.237 ERROR ---> ZCDV: CROSSOVER OFF VOLTAGE AT OUTLET OF FUELCELL",
                   Ein < V ? Ein : Eout, V);
    CNTERR();
    failed = true;
    return kNotGivenPreset;
  }
  const double entry = U;
  double I = 0.0;
  bool lowered = false;
  const bool settled = integrate(c, U, r, V, i, Solved::Resistance, I, lowered);
  U = entry;
  if (!settled) {
    failed = true;
    return 0.0;
  }
  return entry / (I * i);
}

double VCDZ(const OldCell& c, double& U, double r, double i, double R, double Vest, double tol, bool& failed) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, r, Ein, Eout);
  const auto refuse = [&] {
    write_unreachable(k4240, "CURRENTDENSITY           ", i, R);
    failed = true;
    return 0.0;
  };
  if (Ein < i * R) return refuse();
  double V1 = 0.0, V2 = 0.0;
  if (ISDEF(Vest)) {
    V1 = Vest;
    V2 = (Ein + Eout) / 2.0 - i * R;
  } else if (Eout <= Ein - i * R) {
    V1 = f32(0.9) * Eout;
    V2 = f32(0.9) * f32(0.9) * Eout;
  } else {
    V1 = Ein - i * R;
    V2 = Eout - i * R;
  }
  if (std::fabs(V2 - V1) < f32(0.01)) V2 *= f32(0.9);

  const Trial f{c, U, r, R, i, false};
  double f1 = 0.0, f2 = 0.0;
  if (!f(V1, f1)) return refuse();
  if (std::fabs(f1) < tol) return V1;
  if (!f(V2, f2)) return refuse();
  if (std::fabs(f2) < tol) return V2;
  for (int step = 1; step <= 25; ++step) {
    const double V = V2 - (V2 - V1) * f2 / (f2 - f1);
    V1 = V2;
    f1 = f2;
    V2 = V;
    if (!f(V2, f2)) return refuse();
    if (std::fabs(f2) < 10.0 * tol) return V2;
  }
  failed = true;
  return V2;
}

double VPDZ(const OldCell& c, double& U, double r, double P, double R, double Vest, double tol, bool& failed) {
  failed = false;
  double Ein = 0.0, Eout = 0.0;
  end_voltages(c, U, r, Ein, Eout);
  const auto refuse = [&] {
    write_unreachable(k4241, "POWERDENSITY             ", P, R);
    failed = true;
    return 0.0;
  };
  if (Ein * Ein - 4.0 * R * P < 0.0) return refuse();
  const double Vr = (Eout + std::sqrt(std::max(0.0, Eout * Eout - 4.0 * P * R))) / 2.0;
  double V1 = 0.0, V2 = 0.0;
  if (ISDEF(Vest)) {
    V1 = Vest;
    V2 = Vr <= Eout ? Vr : Eout - tol;
    if (std::fabs(V2 - V1) < f32(0.01)) V2 *= f32(0.9);
  } else {
    V1 = Vr;
    V2 = f32(0.9) * V1;
  }

  const Trial f{c, U, r, R, P, true};
  double f1 = 0.0, f2 = 0.0;
  if (!f(V1, f1)) return refuse();
  if (std::fabs(f1) < tol) return V1;
  if (!f(V2, f2)) return refuse();
  if (std::fabs(f2) < tol) return V2;
  for (int step = 1; step <= 100; ++step) {
    double V = V2 - (V2 - V1) * f2 / (f2 - f1);
    if (V > Eout) V = Eout - tol;
    V1 = V2;
    f1 = f2;
    V2 = V;
    if (!f(V2, f2)) return refuse();
    if (std::fabs(f2 / P) < tol) return V2;
  }
  failed = true;
  return V2;
}

}  // namespace vorcalc
