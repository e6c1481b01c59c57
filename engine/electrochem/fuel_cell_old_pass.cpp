// The old fuel-cell model's pass: the sides' pressures and temperatures,
// the cell's operating point (voltage, current density, area, resistance,
// current, power), the energy balance with the outlet states, and the
// cell's rows of the mass and energy equations.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/fuel_cell_flow.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/fuel_cell_old_support.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

consteval std::int32_t slot(std::string_view name) { return item_slot(ty::kFuelCell, name); }
constexpr std::int32_t kDele = slot("DELE"), kToutps = slot("TOUTPS"), kImeq = slot("IMEQ"), kIeeq = slot("IEEQ"),
                       kUox = slot("UOX"), kDelep = slot("DELEP"), kDcac = slot("DCAC"), kPower = slot("POWER"),
                       kPfcell = slot("PFCELL"), kTfcell = slot("TFCELL"), kTh2oos = slot("TH2OOS"),
                       kRma1 = slot("RMA1"), kRma2 = slot("RMA2"), kRmk = slot("RMK"), kOfrat = slot("OFRAT"),
                       kUflPass = slot("(UFL)"), kUoxPass = slot("(UOX)"), kEstmfl = slot("ESTMFL"),
                       kEstmox = slot("ESTMOX"), kXshift = slot("XSHIFT");

// The data items of each side, in the order inlet pressure, outlet
// pressure, pressure loss, inlet temperature, outlet temperature,
// temperature difference: the cooling cycle, the anode, the cathode.
// Both gas sides leave at TOUTPS.
constexpr std::array<std::array<std::int32_t, 6>, 3> kSideItems = {{
    {slot("PIN1"), slot("POUT1"), slot("DELP1"), slot("TIN1"), slot("TOUT1"), slot("DELT1")},
    {slot("PINAN"), slot("POUTAN"), slot("DELPAN"), slot("TINAN"), kToutps, slot("DELTAN")},
    {slot("PINCA"), slot("POUTCA"), slot("DELPCA"), slot("TINCA"), kToutps, slot("DELTCA")},
}};
enum SideItem : std::size_t { kPin, kPout, kDelp, kTin, kTout, kDelt };

// The &GEODAT entry of a cell.
enum GeoReal : std::int32_t { kRcell = 1, kVcell, kElecth, kCdens, kAcell, kCdDes, kEstvlt, kEstcdn };
enum GeoInt : std::int32_t { kKind = 1, kFlow, kNiter };

constexpr std::int32_t kAnodeCode = 2;
// The anode molar flow before anything better is known, a single-precision
// value of the cell's data.
constexpr double kStartMolarFlow = static_cast<double>(0.1F);
constexpr double kCathodeRatioEstimate = 10.0, kCappedUtilisation = 0.95;

// A side: its pipes, its data (older names applied) and its state digit
// (0 done, 6 or 7 temperatures open, 8 pressures open).
struct Side {
  SidePipes pipes;
  std::array<double, 6> data{};
  std::int32_t state = 0;
  std::int32_t in() const { return pipes.nin > 0 ? pipes.in[0] : 0; }
  std::int32_t out() const { return pipes.nout > 0 ? pipes.out[0] : 0; }
};

void one_pipe(SidePipes& s, bool inlet, std::int32_t k) {
  (inlet ? s.in : s.out).push_back(k);
  ++(inlet ? s.nin : s.nout);
}

// The three sides: the cooling cycle on the designated pipes, the anode on
// the pipes with code 2 at the cell, the cathode on the others.
std::array<Side, 3> cell_sides(std::int32_t position, Pipes pipes) {
  std::array<Side, 3> sides;
  sides[0].pipes = side_pipes(position, 1, pipes);
  const SidePipes rest = side_pipes(position, kSide2, pipes);
  for (std::int32_t j = 0; j < rest.nin; ++j) {
    const std::int32_t k = rest.in[static_cast<std::size_t>(j)];
    one_pipe(sides[pipes.end_code(k) == kAnodeCode ? 1 : 2].pipes, true, k);
  }
  for (std::int32_t j = 0; j < rest.nout; ++j) {
    const std::int32_t k = rest.out[static_cast<std::size_t>(j)];
    one_pipe(sides[pipes.start_code(k) == kAnodeCode ? 1 : 2].pipes, false, k);
  }
  return sides;
}

// The state of a side from what is known at its inlet's end and its
// outlet's start.
std::int32_t side_state(const Side& s, Pipes pipes) {
  if (s.in() == 0 || s.out() == 0) return 0;
  const PipeEnd in = pipes.finish(s.in()), out = pipes.start(s.out());
  if (!in.known_p() || !out.known_p()) return kVisited;
  if (!in.known_T() || !out.known_T()) return kPressuresSet;
  return kComplete;
}

// The older anode names (the cooling cycle's) of a cell without one: each
// stands in for its anode item not given; true when one did.
bool older_names(const Side& cooling, Side& anode) {
  bool used = false;
  for (std::size_t k = 0; k < 6; ++k) {
    if (ISDEF(anode.data[k]) || !ISDEF(cooling.data[k])) continue;
    anode.data[k] = cooling.data[k];
    used = true;
  }
  return used;
}

void older_names_warning(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.21.TMP WARNING ---> FUELCELL NO. ',I4,':'/23X,'OLD PARAMETERS USED TO SPECIFY THERMO-'/"
            "23X,'DYNAMIC PROPERTIES OF ANODE.'/23X,'USE ''PINAN'', ''DELTAN'', ETC. IN STEAD OF'/"
            "23X,'''PIN1'', ''DELT1'', ETC.'/23X,'FOR THE CATHODE THE NEW PARAMETERS END WITH ''CA'''/"
            "23X,'IN STEAD OF ''2''.')",
            no);
}

// Everything the operating point and the energy balance share.
struct Cell {
  std::int32_t position = 0, no = 0, geo = 0;
  CellKind kind{};
  bool cooled = false;
  std::array<Side, 3> sides;
  std::int32_t an_in = 0, an_out = 0, ca_in = 0, ca_out = 0;
  double tfcell = 0.0, pfcell = 0.0, tout = kNotGiven;
  double dcac = 1.0, power = kNotGiven;  // the DC power POWER' (kW) when the user gave one
  double Od = 0.0, U = 0.0, ufl = 0.0, r = 0.0;
  // The operating point: voltage, current density, area, resistance,
  // current (A), DC power and heat loss (kW).
  double V = kNotGiven, i = kNotGiven, A = kNotGiven, R = kNotGiven, I = 0.0, Pdc = 0.0, dele = 0.0;
  double m_an_in = 0.0, m_an_out = 0.0;
  double uox_pass = 0.0;
  bool fuel_fixed = false;
};

double& geo_real(const GeometryTables& geometry, std::int32_t numgeo, const Cell& c, std::int32_t k) {
  return at(geometry.GEOREA, numgeo, c.geo, k);
}

bool failed_relation(const Cell& c, bool off_design, const char* what) {
  if (off_design) {
    write_list(kUnitMessages, "** Fuel Cell, Apparatus No.", c.no);
    write_list(kUnitMessages, what);
  }
  CNTERR();
  return false;
}
constexpr const char* kVoltageFailed = "** Calculation of cell voltage failed...";
constexpr const char* kCurrentFailed = "** Calculation of current density failed...";

// The voltage of a design cell given its electrode losses ELECTH: the
// Nernst voltage of hydrogen oxidation at the mean gas of both electrodes,
// E0 = -g(H2O) / 2F.
double electh_voltage(const Cell& c, double electh, const CellSpecies& k, std::span<const double> gibbs,
                      const CellRows& rows) {
  const double TK = c.tfcell + 273.15;
  const double gH2O = k.H2O > 0 ? gibbs[static_cast<std::size_t>(k.H2O - 1)] : 0.0;
  const double H2 = 0.5 * (rows.get(rows.anode_inlet(), k.H2) + rows.get(c.an_out, k.H2));
  const double H2O = 0.5 * (rows.get(rows.anode_inlet(), k.H2O) + rows.get(c.an_out, k.H2O));
  const double O2 = 0.5 * (rows.get(c.ca_in, k.O2) + rows.get(c.ca_out, k.O2));
  return -gH2O / kTwoFaraday - electh +
         kR * TK / kFourFaraday * (2.0 * SAFLN(std::sqrt(O2) * H2 / H2O) + SAFLN(c.pfcell));
}

// The molar flow of the anode inlet while the flows are not fixed by the
// current.
double free_molar_flow(const Cell& c, Pipes pipes, ApparatusTable apps, const IterationControl& run) {
  return FCRATU(pipes, run, c.an_in, item(apps, c.position, kEstmfl), kStartMolarFlow);
}

// The operating point; false when a relation failed (counted) and the pass
// is to return.
bool operating_point(Cell& c, const OldCell& oc, Pipes pipes, ApparatusTable apps, const GeometryTables& geometry,
                     std::int32_t numgeo, const IterationControl& run) {
  const auto geo = [&](std::int32_t k) -> double& { return geo_real(geometry, numgeo, c, k); };
  const double vcell = geo(kVcell), cdens = geo(kCdens), acell = geo(kAcell), rcell = geo(kRcell),
               estvlt = geo(kEstvlt);
  const bool power_given = ISDEF(c.power);
  const double per_amp = kTwoFaraday * c.ufl * c.Od;  // anode inlet mol/s per A
  double n = 0.0;
  bool n_from_current = power_given;
  bool failed = false;
  if (!ISDEF(acell)) {
    // Design: the current density and voltage are the user's.
    c.i = cdens;
    if (ISDEF(vcell)) {
      c.V = vcell;
      if (ISDEF(cdens)) {
        if (run.LAST) {
          c.R = ZCDV(oc, c.U, c.r, cdens, c.V, run.EPS, failed);
          if (failed) return failed_relation(c, false, nullptr);
        }
      } else {
        write_fmt(kUnitMessages,
                  "(/' 4.225 WARNING ---> NAMELIST &GEODAT'/20X,'FUEL CELL (APPARATUS NO.',I4,').'/"
                  "20X,'BOTH AREA (ACELL) AND RESISTANCE (RCELL) MUST BE SPECIFIED'/20X,'TO CALCULATE CURRENT DENSITY')",
                  c.no);
      }
    } else {
      const double electh = geo(kElecth);
      if (!ISDEF(electh)) {
        // A design cell has no resistance to find its voltage by.
        write_fmt(kUnitMessages,
                  "(/' 4.226 ERROR ---> NAMELIST &GEODAT'/"
                  "18X,'NO CELL VOLTAGE FOR THE DESIGN OF FUEL CELL (APPARATUS NO.',I4,').'/"
                  "18X,'SPECIFY THE VOLTAGE (VCELL) OR THE ELECTRODE LOSSES (ELECTH)')",
                  c.no);
        CNTERR();
        return false;
      }
      const CellSpecies k = cell_species(oc.names, oc.ncomp);
      c.V = electh_voltage(c, electh, k, oc.gibbs,
                           CellRows{pipes.compositions().PIPCMP, pipes.count(), pipes.components()});
    }
    if (power_given) {
      c.I = 1000.0 * c.power / c.V;
      n = c.I / per_amp;
      c.Pdc = c.power;
    } else {
      n = free_molar_flow(c, pipes, apps, run);
      c.I = per_amp * n;
      c.Pdc = c.V * c.I / 1000.0;
    }
    if (ISDEF(cdens)) c.A = c.I / cdens;
  } else {
    // Off-design: the cell's area and resistance are the user's.
    c.A = acell;
    c.R = rcell;
    const std::int32_t niter = at(geometry.GEOINT, numgeo, c.geo, kNiter);
    c.fuel_fixed = ISDEF(vcell) || ISDEF(cdens);
    n_from_current = power_given || c.fuel_fixed;
    if (ISDEFI(niter) && run.ITER < niter) {
      c.i = geo(kEstcdn);
      c.V = estvlt;
      // Without a power of the user's, the estimated current density
      // stands for the current at start-up.
      c.I = power_given ? 1000.0 * c.power / c.V : c.i * c.A;
      c.Pdc = power_given ? c.power : c.V * c.I / 1000.0;
      n_from_current = n_from_current || ISDEF(estvlt);
    } else if (ISDEF(cdens)) {
      c.i = cdens;
      c.V = VCDZ(oc, c.U, c.r, cdens, rcell, estvlt, run.EPS, failed);
      if (failed) return failed_relation(c, true, kVoltageFailed);
      c.I = cdens * acell;
      c.Pdc = c.V * c.I / 1000.0;
    } else if (ISDEF(vcell)) {
      c.V = vcell;
      c.i = CDVZ(oc, c.U, c.r, vcell, rcell, run.EPS, failed);
      if (failed) return failed_relation(c, true, kCurrentFailed);
      c.I = acell * c.i;
      c.Pdc = c.V * c.I / 1000.0;
    } else if (power_given) {
      const double P = 1000.0 * c.power / acell;
      c.V = VPDZ(oc, c.U, c.r, P, rcell, estvlt, run.EPS, failed);
      if (failed) return failed_relation(c, true, kVoltageFailed);
      c.i = P / c.V;
      c.I = acell * c.i;
      c.Pdc = c.power;
    } else {
      c.I = per_amp * free_molar_flow(c, pipes, apps, run);
      c.i = c.I / acell;
      c.V = VCDZ(oc, c.U, c.r, c.i, rcell, estvlt, run.EPS, failed);
      if (failed) return failed_relation(c, true, kVoltageFailed);
      c.Pdc = c.V * c.I / 1000.0;
    }
    n = n_from_current ? c.I / per_amp : kStartMolarFlow;
  }
  c.fuel_fixed = c.fuel_fixed || power_given;

  const double dele = item(apps, c.position, kDele), delep = item(apps, c.position, kDelep);
  c.dele = ISDEF(dele) ? dele : ISDEF(delep) ? delep * c.Pdc : 0.0;
  // A cell whose fuel flow is fixed by its current takes the flow that
  // current needs, whichever cell datum it follows from.
  const double M_in = pipes.molar_mass(c.an_in);
  c.m_an_in = c.fuel_fixed || run.ITER == 0 ? n * M_in : pipes.flow(c.an_in);
  c.m_an_out =
      c.m_an_in * item(apps, c.position, kRma1) * item(apps, c.position, kRma2) * pipes.molar_mass(c.an_out) / M_in;
  return true;
}

double enthalpy(Pipes pipes, double p, double T, std::int32_t row) {
  std::int32_t pipe = row;
  return HPTMED(p, T, 1.0, 1.0, pipe, pipes.composition());
}
double temperature(Pipes pipes, double p, double h, std::int32_t row) {
  std::int32_t pipe = row;
  return TPHMED(p, h, 1.0, 1.0, pipe, pipes.composition());
}

// Sets the outlet `k` to temperature T with its enthalpy from its own gas,
// also where the outlet temperature was given: the balance overrules it.
void set_outlet(Pipes pipes, std::int32_t k, double T) {
  const PipeEnd e = pipes.start(k);
  e.T() = T;
  e.h() = enthalpy(pipes, e.p(), T, k);
  e.level_T() = std::max(e.level_T(), kLevelComputed);
  e.level_h() = std::max(e.level_h(), kLevelComputed);
}

// Mixes `ratio` moles of the gas of row `b` per mole of the gas of row `a`
// into the local-anode work row, normalised, and returns that row.
std::int32_t mixture(Pipes pipes, std::int32_t a, std::int32_t b, double ratio) {
  const CompositionTables& t = pipes.compositions();
  const CellRows rows{t.PIPCMP, pipes.count(), pipes.components()};
  const std::int32_t mix = rows.local_anode();
  for (std::int32_t c = 1; c <= pipes.components(); ++c) rows.cell(mix, c) = rows.cell(a, c) + ratio * rows.cell(b, c);
  rows.normalise(mix);
  MIXMM(mix, t.PIPCMP, t.CMPIDX, pipes.count(), pipes.components(), t.PIPMM);
  return mix;
}

// The adiabatic common outlet temperature of anode and cathode gas, both
// outlets set to it.
double common_outlet(Cell& c, Pipes pipes, std::int32_t mix, double m_ca_in, double m_ca_out) {
  const double h_an_in = pipes.finish(c.an_in).h(), h_ca_in = pipes.finish(c.ca_in).h();
  const double h_mix = (h_an_in * c.m_an_in - c.dele - c.Pdc + h_ca_in * m_ca_in) / (c.m_an_out + m_ca_out);
  const double T = temperature(pipes, pipes.start(c.ca_out).p(), h_mix, mix);
  set_outlet(pipes, c.an_out, T);
  set_outlet(pipes, c.ca_out, T);
  return T;
}

// The cell without a cooling cycle whose outlet temperature is given: the
// cathode flow follows from the energy balance, the oxygen (and carbon
// dioxide) utilisation from that flow.
void given_outlet_temperature(Cell& c, Pipes pipes, ApparatusTable apps, const IterationControl& run,
                              const CellSpecies& k) {
  const std::int32_t n = pipes.count();
  const PipeStateTables& states = pipes.states();
  const CompositionTables& t = pipes.compositions();
  const CellRows rows{t.PIPCMP, n, pipes.components()};
  const auto M = [&](std::int32_t row) { return pipes.molar_mass(row); };
  const double M_an_in = M(c.an_in), M_ca_in = M(c.ca_in);
  const double ofrat = item(apps, c.position, kOfrat), rmk = item(apps, c.position, kRmk);
  double m_ca_in = ofrat * c.m_an_in * M_ca_in / M_an_in;
  double m_ca_out = rmk * m_ca_in * M(c.ca_out) / M_ca_in;

  for (std::int32_t k2 : {c.an_out, c.ca_out})
    SETKNOWN(n, k2, kPipeStart, c.tout, kLevelComputed, states.KNWT, states.PIPT);
  const double h_an_out = enthalpy(pipes, pipes.start(c.an_out).p(), c.tout, c.an_out);
  SETKNOWN(n, c.an_out, kPipeStart, h_an_out, kLevelComputed, states.KNWH, states.PIPH);
  const double p_ca_out = pipes.start(c.ca_out).p();
  double h_ca_out = enthalpy(pipes, p_ca_out, c.tout, c.ca_out);
  const double h_ca_T = enthalpy(pipes, pipes.finish(c.ca_in).p(), c.tout, c.ca_in);
  const double h_an_in = pipes.finish(c.an_in).h(), h_ca_in = pipes.finish(c.ca_in).h();
  // Without a change of the cathode gas's enthalpy the balance says nothing
  // about its flow: the start value stands.
  if (h_ca_T != h_ca_in)
    m_ca_in += (h_an_in * c.m_an_in + h_ca_in * m_ca_in - h_an_out * c.m_an_out - h_ca_out * m_ca_out - c.Pdc -
                c.dele) /
               (h_ca_T - h_ca_in);

  double r = m_ca_in / c.m_an_in * (M_an_in / M_ca_in);
  const double xO2 = rows.get(c.ca_in, k.O2), xCO2 = rows.get(c.ca_in, k.CO2);
  const bool carbonate = is_carbonate(c.kind);
  const double fuel = c.ufl * c.Od;
  double uox = 0.5 * fuel / (xO2 * r);
  double uco2 = carbonate ? fuel / (xCO2 * r) : 0.0;
  bool raised = false;
  if (uox >= 1.0) {
    r = 0.5 * fuel / (kCappedUtilisation * xO2);
    uox = kCappedUtilisation;
    if (carbonate) uco2 = fuel / (xCO2 * r);
    raised = true;
  }
  if (uco2 >= 1.0) {
    r = fuel / (kCappedUtilisation * xCO2);
    uox = 0.5 * fuel / (xO2 * r);
    uco2 = kCappedUtilisation;
    raised = true;
  }
  c.uox_pass = uox;

  // The cathode outlet gas in work row 6.
  const std::int32_t six = n + 6;
  rows.copy(c.ca_in, six);
  rows.set(six, k.O2, (1.0 - uox) * xO2);
  rows.set(six, k.CO2, xCO2 * (1.0 - uco2));
  const double converted = 2.0 * uox * xO2;
  if (c.kind == CellKind::PhosphoricAcid || c.kind == CellKind::SolidPolymer)
    rows.set(six, k.H2O, rows.get(six, k.H2O) + converted);
  if (c.kind == CellKind::SolidPolymer) {
    if (m_ca_in < 0.0) {
      rows.set(six, k.H2O, rows.get(c.ca_out, k.H2O));
      write_fmt(kUnitMessages,
                "(/' 4.21.1 WARNING ---> FUELCELL NO.',I4,':'/"
                "21X,'(SPFC WITHOUT COOLING CYCLE, ENERGY BALANCE USED TO'/"
                "21X,'CALCULATE THE MASS FLOW THROUGH THE CATHODE)'/21X,'NEGATIVE CATHODE FLOW CALCULATED!'/"
                "21X,'THIS IS PROBABLY CAUSED BY A HEAT DEFICIT.'/"
                "21X,'A LOT OF ENERGY IS NEEDED TO HEAT THE WATER THAT IS'/"
                "21X,'TRANSPORTED FROM ANODE TO CATHODE.'/"
                "21X,'ONE WAY TO FIND OUT HOW MUCH IS NEEDED, IS TO USE A'/"
                "21X,'COOLING CYCLE. THIS CYCLE WILL HAVE A NEGATIVE MASS FLOW'/21X,'IF THERE IS A HEAT DEFICIT.')",
                c.no);
    } else {
      const double n_in = c.m_an_in / M_an_in, n_out = c.m_an_out / M(c.an_out);
      const double dragged = item(apps, c.position, kTh2oos) * 2.0 *
                             (rows.get(c.an_in, k.H2) * n_in - rows.get(c.an_out, k.H2) * n_out) / n_in / std::fabs(r);
      rows.set(six, k.H2O, rows.get(six, k.H2O) + dragged);
    }
  }
  if (c.kind == CellKind::Alkaline) rows.set(six, k.H2O, rows.get(six, k.H2O) - converted);
  const double S6 = rows.normalise(six);
  MIXMM(six, t.PIPCMP, t.CMPIDX, n, pipes.components(), t.PIPMM);

  if (!raised) {
    h_ca_out = enthalpy(pipes, p_ca_out, c.tout, six);
  } else {
    // The given outlet temperature leaves too little oxidant: the gases
    // leave together at the temperature of the raised flow's balance.
    const double m_ca = c.m_an_in * r * M_ca_in / M_an_in;
    const double m_ca6 = m_ca * S6 * M(six) / M_ca_in;
    const std::int32_t mix =
        mixture(pipes, c.an_out, six, r * S6 / (item(apps, c.position, kRma1) * item(apps, c.position, kRma2)));
    c.tout = common_outlet(c, pipes, mix, m_ca, m_ca6);
    h_ca_out = pipes.start(c.ca_out).h();
    write_fmt(kUnitMessages,
              "(/' WARNING 4.222 ---> FUELCELL (APPARATUS NUMBER',I4,')'/"
              "21X,'TEMPERATURE AT OUTLET TOO HIGH, RESULTING IN SHORTAGE OF CO2 OR O2'/"
              "21X,'TEMPERATURE LOWERED TO',F6.1)",
              c.no, c.tout);
  }
  if (!run.LAST) {
    rows.copy(six, c.ca_out);
    MIXMM(c.ca_out, t.PIPCMP, t.CMPIDX, n, pipes.components(), t.PIPMM);
  }
  SETKNOWN(n, c.ca_out, kPipeStart, h_ca_out, kLevelComputed, states.KNWH, states.PIPH);
}

// The cell without a cooling cycle whose cathode flow follows the
// oxidant/fuel ratio: both gases leave at the temperature of the adiabatic
// balance.
void adiabatic_outlet(Cell& c, Pipes pipes, ApparatusTable apps, const IterationControl& run, const CellSpecies& k) {
  const CellRows rows{pipes.compositions().PIPCMP, pipes.count(), pipes.components()};
  const auto M = [&](std::int32_t row) { return pipes.molar_mass(row); };
  const double M_an_in = M(c.an_in), M_ca_in = M(c.ca_in);
  const double ofrat = item(apps, c.position, kOfrat), rmk = item(apps, c.position, kRmk);
  c.uox_pass = 0.5 * c.ufl * c.Od / (rows.get(c.ca_in, k.O2) * ofrat);
  double m_ca_in = 0.0;
  if (ISDEF(item(apps, c.position, kUox))) {
    m_ca_in = c.m_an_in * ofrat * M_ca_in / M_an_in;
  } else if (run.ITER > 0) {
    m_ca_in = pipes.flow(c.ca_in);
  } else {
    const double estmox = item(apps, c.position, kEstmox), estmfl = item(apps, c.position, kEstmfl);
    m_ca_in = ISDEF(estmox) && ISDEF(estmfl) ? c.m_an_in * estmox / estmfl
                                             : c.m_an_in * kCathodeRatioEstimate * M_ca_in / M_an_in;
  }
  const double m_ca_out = rmk * m_ca_in * M(c.ca_out) / M_ca_in;
  const double ratio = ofrat * rmk / (item(apps, c.position, kRma1) * item(apps, c.position, kRma2));
  c.tout = common_outlet(c, pipes, mixture(pipes, c.an_out, c.ca_out, ratio), m_ca_in, m_ca_out);
  c.sides[1].state = kComplete;
  c.sides[2].state = kComplete;
}

// The cell's rows of the mass equations and its energy equation's
// right-hand side.
void equations(const Cell& c, Pipes pipes, ApparatusTable apps, const EquationStore& store) {
  const auto M = [&](std::int32_t row) { return pipes.molar_mass(row); };
  const std::int32_t first = static_cast<std::int32_t>(std::lround(item(apps, c.position, kImeq)));
  FlowEquation eq;
  std::int32_t row = first;
  if (!flow_equation_rows(c.no, c.an_out, row, pipes, eq)) return;
  store.EQBASE->at(row, c.an_in) =
      item(apps, c.position, kRma1) * item(apps, c.position, kRma2) * M(c.an_out) / M(c.an_in);
  store.EQBASE->at(row, c.an_out) = -1.0;
  if (ISDEF(item(apps, c.position, kUox))) {
    if (!flow_equation_rows(c.no, c.ca_out, ++row, pipes, eq)) return;
    store.EQBASE->at(row, c.ca_in) = item(apps, c.position, kRmk) * M(c.ca_out) / M(c.ca_in);
    store.EQBASE->at(row, c.ca_out) = -1.0;
  }
  if (c.fuel_fixed) {
    if (!flow_equation_rows(c.no, c.an_in, ++row, pipes, eq)) return;
    store.EQBASE->at(row, c.an_in) = 1.0;
    at(store.EQBRHS, row) = c.m_an_in;
  }
  if (apps.equation_code(c.position) == 1) {
    const std::int32_t e = static_cast<std::int32_t>(std::lround(item(apps, c.position, kIeeq)));
    if (e >= 1 && static_cast<std::size_t>(e) <= store.EQRHS.size()) at(store.EQRHS, e) = c.Pdc + c.dele;
  }
}

std::int32_t geometry_entry(std::int32_t no, const GeometryTables& geometry, std::int32_t numgeo) {
  for (std::int32_t g = 1; g <= numgeo; ++g)
    if (at(geometry.GEONO, g) == no) return g;
  return 0;
}

}  // namespace

void CALFCEL(std::int32_t position, std::int32_t& status, PassData& d) {
  Cell c;
  c.position = position;
  c.no = at(d.APNUM, position);
  const std::int32_t entry = reacting_entry(c.no, d, d);
  if (entry == 0) stop_with_error("** Programmers error: CEC app. not found **");
  const std::span<const SpeciesName> names = d.COMPNM;
  const CellSpecies k = cell_species(names, d.NCOMP);
  // A cell without its &GEODAT entry has been refused by its composition
  // stage already.
  c.geo = geometry_entry(c.no, d, d.NUMGEO);
  if (c.geo == 0) return;

  c.sides = cell_sides(position, d);
  c.cooled = c.sides[0].pipes.nin + c.sides[0].pipes.nout > 0;
  for (std::size_t s = 0; s < 3; ++s)
    for (std::size_t j = 0; j < 6; ++j) c.sides[s].data[j] = item(d, position, kSideItems[s][j]);
  if (!c.cooled && older_names(c.sides[0], c.sides[1])) older_names_warning(c.no);
  for (std::size_t s = 1; s < 3; ++s)
    if (!ISDEF(c.sides[s].data[kDelp])) c.sides[s].data[kDelp] = 0.0;

  const std::int32_t errors = NERRS();
  const double dcac = item(d, position, kDcac), power = item(d, position, kPower);
  c.dcac = ISDEF(dcac) ? dcac : 1.0;
  c.kind = static_cast<CellKind>(at(d.GEOINT, d.NUMGEO, c.geo, kKind));
  const std::int32_t flow = at(d.GEOINT, d.NUMGEO, c.geo, kFlow);
  const std::int32_t mode = is_low_temperature(c.kind) ? 1 : is_direct_internal(c.kind) ? 3 : 2;
  if (ISDEF(geo_real(d, d.NUMGEO, c, kAcell)) != ISDEF(geo_real(d, d.NUMGEO, c, kRcell))) {
    write_fmt(kUnitMessages,
              "(/' 4.224 ERROR ---> NAMELIST &GEODAT'/"
              "18X,'FOR AN OFF-DESIGN CALULATION FOR A FUEL CELL (APPARATUS NO.',I4,').'/"
              "18X,'BOTH AREA (ACELL) AND RESISTANCE (RCELL) MUST BE SPECIFIED')",
              c.no);
    CNTERR();
  }
  // The DC power divides by DCAC: 0 is refused with the values outside.
  if (ISDEF(dcac) && (dcac <= 0.0 || dcac > 1.0)) {
    write_fmt(kUnitMessages,
              "(/' 4.223 ERROR ---> NAMELIST &APDATA'/"
              "18X,'INCORRECT VALUE DC/AC CONVERSION FOR FUEL CELL (APPARATUS NO.',I4,').'/"
              "18X,'SPECIFY VALUE BETWEEN 0 AND 1')",
              c.no);
    CNTERR();
  }
  if (NERRS() > errors) {
    write_fmt(kUnitMessages,
              "(//' ** COMPUTATION STOPPED DUE TO ERRORS IN INPUTDATA FOR FUEL CELL'/' ** NUMBER OF ERRORS IS:',I2)",
              NERRS() - errors);
    return;
  }
  // The default stays with the cell: the listing and the plant's power
  // totals read it.
  if (!ISDEF(dcac)) item(d, position, kDcac) = c.dcac;
  if (ISDEF(power) && power != kCellPowerMarker) c.power = power * 1000.0 / c.dcac;

  // The sides' pressures and temperatures.
  const std::int32_t no = c.no;
  for (std::size_t s = 0; s < 3; ++s) {
    Side& side = c.sides[s];
    if (s == 0 && !c.cooled) continue;
    side.state = side_state(side, d);
    if (side.state == kComplete) continue;
    std::array<double, 6>& v = side.data;
    if (side.state == kVisited) {
      if (PRSLK2(d.EPS, side.pipes.nout, side.pipes.out, v[kPout], side.pipes.nin, side.pipes.in, v[kPin], v[kDelp],
                 d) == 1)
        continue;
      side.state = kPressuresSet;
    }
    std::int32_t missing = 0;
    StreamData stream{v[kTout], v[kTin], kNotGiven, kNotGiven, v[kDelt]};
    PTDAT2(no, missing, side.state, {side.pipes.out, side.pipes.in, side.pipes.nout, side.pipes.nin}, stream, d);
    v[kTout] = stream.tout;
  }
  const auto digits = [&] { return std::max(c.sides[1].state, c.sides[2].state) + 10 * c.sides[0].state; };
  status = digits();
  const std::int32_t eeqcod = at(d.APEQCD, position);
  c.an_in = c.sides[1].in(), c.an_out = c.sides[1].out(), c.ca_in = c.sides[2].in(), c.ca_out = c.sides[2].out();
  if (c.an_in == 0 || c.an_out == 0 || c.ca_in == 0 || c.ca_out == 0) return;
  if (eeqcod == 1 && std::max(c.sides[1].state, c.sides[2].state) >= kPressuresSet) return;
  if (!d.end(c.an_in, kPipeEnd).known_T() || !d.end(c.ca_in, kPipeEnd).known_T()) return;

  // The cell's outlet temperature and state.
  c.tout = ISDEF(c.sides[1].data[kTout]) ? c.sides[1].data[kTout] : c.sides[2].data[kTout];
  if (eeqcod == 1 && !ISDEF(c.tout)) {
    const PipeEnd an = d.end(c.an_out, kPipeStart), ca = d.end(c.ca_out, kPipeStart);
    if (an.known_h()) {
      c.tout = temperature(d, an.p(), an.h(), c.an_out);
    } else if (ca.known_h()) {
      c.tout = temperature(d, ca.p(), ca.h(), c.ca_out);
    } else {
      status = 100 * c.sides[0].state + 10 * c.sides[1].state + c.sides[2].state;
      return;
    }
  }
  c.tfcell = item(d, position, kTfcell);
  c.pfcell = item(d, position, kPfcell);
  if (!ISDEF(c.pfcell)) c.pfcell = 0.5 * (d.end(c.an_in, kPipeEnd).p() + d.end(c.an_out, kPipeStart).p());

  const CellRows rows{d.PIPCMP, d.NLIN, d.NCOMP};
  const std::span<const double> eq = d.REACMP.subspan(static_cast<std::size_t>(entry - 1) * static_cast<std::size_t>(d.MAXCOM));
  for (std::int32_t j = 1; j <= d.NCOMP; ++j) rows.cell(rows.anode_inlet(), j) = at(eq, j);
  rows.copy(c.ca_in, rows.cathode_inlet());
  const auto n = static_cast<std::size_t>(d.NCOMP);
  std::vector<double> gibbs(n), h(n), cp(n), s(n);
  SPCPRP(c.tfcell, c.pfcell, names, d.NCOMP, gibbs, h, cp, s);
  c.Od = OXDMND(c.an_in, d);
  const double rma1 = item(d, position, kRma1);
  c.ufl = item(d, position, kUflPass);
  double F = rows.get(rows.anode_inlet(), k.H2);
  if (mode >= 2) F += rows.get(rows.anode_inlet(), k.CO);
  if (mode == 3) F += 4.0 * rows.get(rows.anode_inlet(), k.CH4);
  c.U = c.ufl * c.Od / F / rma1;
  c.r = item(d, position, kOfrat) / rma1;
  const double th2oos = item(d, position, kTh2oos), xshift = item(d, position, kXshift);
  const OldCell oc{names,    d.NCOMP, d.NLIN, d.PIPCMP, gibbs, c.tfcell, c.pfcell, 100 * static_cast<std::int32_t>(c.kind) + 10 * flow + mode,
                   ISDEF(th2oos) ? th2oos : 0.0, ISDEF(xshift) ? xshift : 0.0};
  if (!operating_point(c, oc, d, d, d, d.NUMGEO, d)) return;

  // The energy balance and the outlet states.
  if (c.cooled) {
    const std::int32_t cin = c.sides[0].in(), cout = c.sides[0].out();
    const bool cooling_known =
        (cin != 0 && d.end(cin, kPipeEnd).known_T()) || (cout != 0 && d.end(cout, kPipeStart).known_T());
    if (eeqcod == 2 && std::max(c.sides[1].state, c.sides[2].state) < kPressuresSet && cooling_known) {
      EBPIPE(position, c.Pdc + c.dele, d, d);
      c.sides[0].state = kComplete;
    }
  } else if (eeqcod == 1) {
    given_outlet_temperature(c, d, d, d, k);
  } else {
    adiabatic_outlet(c, d, d, d, k);
  }

  status = digits();
  if (status > 0) return;
  if (d.LAST) {
    if (!ISDEF(item(d, position, kUox))) item(d, position, kUoxPass) = c.uox_pass;
    geo_real(d, d.NUMGEO, c, kRcell) = c.R;
    geo_real(d, d.NUMGEO, c, kVcell) = c.V;
    geo_real(d, d.NUMGEO, c, kCdens) = c.i;
    geo_real(d, d.NUMGEO, c, kAcell) = c.A;
    item(d, position, kPower) = c.Pdc * c.dcac;
  }
  equations(c, d, d, d);
}

}  // namespace vorcalc
