// The fuel cell's pass: sides, operating point, energy balance and its
// rows of the system's equations.
#include "engine/electrochem/fuel_cell_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/composition_row.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "engine/electrochem/fuel_cell_electrodes.h"
#include "engine/electrochem/fuel_cell_flow.h"
#include "engine/electrochem/fuel_cell_results.h"
#include "engine/electrochem/fuel_cell_voltage.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/run_state.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;
using enum FuelCellGeo::Real;
using enum FuelCellGeo::Int;

consteval int slot(std::string_view name) { return item_slot(ty::kFuelCell, name); }

constexpr int kDele = slot("DELE"), kToutps = slot("TOUTPS"), kImeq = slot("IMEQ"), kIeeq = slot("IEEQ"),
              kDelep = slot("DELEP"), kDcac = slot("DCAC"), kPower = slot("POWER"), kPfcell = slot("PFCELL"),
              kTfcell = slot("TFCELL"), kTh2oos = slot("TH2OOS"), kVover = slot("V_OVER"), kRohm = slot("R_OHM"),
              kRma1 = slot("RMA1"), kRma2 = slot("RMA2"), kRmk = slot("RMK"), kOfrat = slot("OFRAT"),
              kUfl = slot("(UFL)"), kUox = slot("(UOX)"), kEstmfl = slot("ESTMFL"), kXshift = slot("XSHIFT");

// The oxygen (or, in a carbonate cell, carbon dioxide) utilisation that a
// ratio raised for want of it is set to.
constexpr double kRaisedUtilisation = 0.95;

// The sides of the cell and their data items.
enum Side : std::size_t { kCooling, kAnode, kCathode };
struct SideItems {
  int pin, pout, delp, tin, tout, delt;
};
constexpr std::array<SideItems, 3> kSideItems = {
    SideItems{slot("PIN1"), slot("POUT1"), slot("DELP1"), slot("TIN1"), slot("TOUT1"), slot("DELT1")},
    SideItems{slot("PINAN"), slot("POUTAN"), slot("DELPAN"), slot("TINAN"), kToutps, slot("DELTAN")},
    SideItems{slot("PINCA"), slot("POUTCA"), slot("DELPCA"), slot("TINCA"), kToutps, slot("DELTCA")}};

// The pipes of the cell: anode and cathode inlet and outlet (0 where
// missing) and the three sides' lists.
struct CellPipes {
  std::int32_t ai = 0, ao = 0, ci = 0, co = 0;
  bool cooled = false;
  std::array<SidePipes, 3> side;
};

CellPipes cell_pipes(std::int32_t position, Pipes pipes, ApparatusTable apps) {
  CellPipes c;
  c.cooled = at(pipes.topology().APSID1, apps.count(), position, 1) > 0;
  if (c.cooled) c.side[kCooling] = side_pipes(position, 1, pipes);
  const SidePipes gas = side_pipes(position, kSide2, pipes);
  for (std::int32_t k : std::span(gas.in).first(static_cast<std::size_t>(gas.nin)))
    (pipes.end_code(k) == 2 ? c.ai : c.ci) = k;
  for (std::int32_t k : std::span(gas.out).first(static_cast<std::size_t>(gas.nout)))
    (pipes.start_code(k) == 2 ? c.ao : c.co) = k;
  c.side[kAnode] = {{c.ai}, {c.ao}, 1, 1};
  c.side[kCathode] = {{c.ci}, {c.co}, 1, 1};
  return c;
}

// A gas side is open while a pressure (8) or a temperature (7) at its
// inlet's end or its outlet's start is not known at all.
std::int32_t gas_side_digit(Pipes pipes, std::int32_t in, std::int32_t out) {
  const PipeEnd a = pipes.finish(in), b = pipes.start(out);
  if (a.level_p() == kLevelUnknown || b.level_p() == kLevelUnknown) return kVisited;
  if (a.level_T() == kLevelUnknown || b.level_T() == kLevelUnknown) return kPressuresSet;
  return kComplete;
}

// The cell's &GEODAT row and its entry in the table of chemical
// equilibria, both from 1.
struct CellRows {
  std::int32_t geo = 0, entry = 0;
};

// The &GEODAT row of apparatus number `no`; 0 when it has none.
std::int32_t geometry_row(std::int32_t no, const GeometryTables& geometry, std::int32_t numgeo) {
  std::int32_t geo = 0;
  for (std::int32_t g = 1; g <= numgeo && geo == 0; ++g)
    if (at(geometry.GEONO, g) == no) geo = g;
  return geo;
}

void report_missing_rows(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 21.72  ERROR  ---> FUEL CELL (APPARATUS NO.',I4,').'/"
            "20X,'NO GEOMETRICAL DATA (&GEODAT) OR NO ENTRY IN THE TABLE'/"
            "20X,'OF CHEMICAL EQUILIBRIA FOUND: THE CELL CANNOT BE CALCULATED.')",
            no);
  CNTERR();
}

double fraction(Pipes pipes, std::span<const double> x, std::string_view name) {
  for (std::int32_t c = 1; c <= pipes.components(); ++c)
    if (pipes.component(c) == name) return x[static_cast<std::size_t>(c - 1)];
  return 0.0;
}

// h(p, T) and T(p, h) of the gas of composition row `row` in the medium of
// pipe `pipe`.
double enthalpy(Pipes pipes, std::int32_t pipe, std::int32_t row, double p, double T) {
  return HPTMED(p, T, 1.0, pipes.medium(pipe), row, pipes.composition());
}
double temperature(Pipes pipes, std::int32_t pipe, std::int32_t row, double p, double h) {
  return TPHMED(p, h, 1.0, pipes.medium(pipe), row, pipes.composition());
}

// The convertible part of the anode gas x for the kind: what one unit of
// fuel utilisation works on.
double convertible(Pipes pipes, std::span<const double> x, const FuelCellKind& kind) {
  const auto f = [&](std::string_view name) { return fraction(pipes, x, name); };
  if (kind == "AFC" || kind == "PAFC" || kind == "SPFC") return f("H2");
  if (kind == "DCFC") return 2.0 * f("C(S)") + f("CO");
  if (kind == "MCFC-DIR" || kind == "SOFC-DIR") return f("H2") + f("CO") + 4.0 * f("CH4");
  if (kind == "MCFC-ER" || kind == "MCFC-IIR" || kind == "SOFC-ER" || kind == "SOFC-IIR") return f("H2") + f("CO");
  return 0.0;
}

bool carbonate(const FuelCellKind& kind) { return kind.view().substr(0, 4) == "MCFC"; }

// Everything one call works with.
struct Call {
  std::int32_t position, no;
  Pipes pipes;
  ApparatusTable apps;
  const IterationControl& run;
  const RunCounts& counts;
  const GeometryTables& geometry;
  CellPipes cell;
  CellRows rows;
  std::int32_t eeqcod;
  std::array<std::int32_t, 3> digit{};
  std::int32_t missing = 0;  // pipes whose enthalpy is still open

  double& item(std::int32_t k) { return vorcalc::item(apps, position, k); }
  double& geo(std::int32_t k) const { return at(geometry.GEOREA, counts.NUMGEO, rows.geo, k); }
  std::int32_t geo_int(std::int32_t k) const { return at(geometry.GEOINT, counts.NUMGEO, rows.geo, k); }
  double M(std::int32_t k) const { return pipes.molar_mass(k); }
  std::int32_t state() const { return 10 * digit[kCooling] + std::max(digit[kAnode], digit[kCathode]); }
};

// Steps of the sides: pressures, then the given temperatures. Returns the
// outlet temperature each side's data gave (the marker where none).
std::array<double, 3> settle_sides(Call& c, std::int32_t status) {
  std::array<double, 3> tout;
  tout.fill(kNotGiven);
  c.digit[kCooling] = c.cell.cooled ? status / 10 % 10 : kComplete;
  c.digit[kAnode] = gas_side_digit(c.pipes, c.cell.ai, c.cell.ao);
  c.digit[kCathode] = gas_side_digit(c.pipes, c.cell.ci, c.cell.co);
  for (std::size_t s = kCooling; s <= kCathode; ++s) {
    std::int32_t& digit = c.digit[s];
    if (digit == kComplete) continue;
    digit = std::min(digit, kVisited);
    const SideItems& it = kSideItems[s];
    const SidePipes& side = c.cell.side[s];
    if (digit == kVisited) {
      double pin = c.item(it.pin), pout = c.item(it.pout);
      PRSLK1(c.run.EPS, side.nout, side.out, pout, side.nin, side.in, pin, c.item(it.delp), c.pipes, digit);
    }
    if (digit != 6 && digit != kPressuresSet) continue;
    StreamData v{c.item(it.tout), c.item(it.tin), kNotGiven, kNotGiven, c.item(it.delt)};
    PTDAT2(c.no, c.missing, digit, {side.out, side.in, side.nout, side.nin}, v, c.pipes);
    tout[s] = v.tout;
  }
  return tout;
}

// The outlet temperature of the cell: TOUTPS, else what the anode's or
// the cathode's data gave; with the system's energy equation the outlet
// state that is known. The marker where there is none yet.
double outlet_temperature(Call& c, const std::array<double, 3>& tout) {
  for (double T : {c.item(kToutps), tout[kAnode], tout[kCathode]})
    if (ISDEF(T)) return T;
  if (c.eeqcod != 1) return kNotGiven;
  for (std::int32_t k : {c.cell.ao, c.cell.co}) {
    const PipeEnd e = c.pipes.start(k);
    if (e.known_h()) return temperature(c.pipes, k, k, e.p(), e.h());
  }
  return kNotGiven;
}

// The operating point of one call.
struct Operation {
  double P = kNotGiven;  // DC power, kW
  double dele = 0.0;     // heat loss, kW
  double m_ai = 0.0, m_ao = 0.0;
  double Up = 0.0, D = 0.0, r = 0.0;
  std::vector<double> x, cathode_in;  // anode gas for the reaction, cathode inlet gas
  double T_out = kNotGiven;
  // What the final call writes to &GEODAT.
  double rcell = kNotGiven, vcell = kNotGiven, cdens = kNotGiven, acell = kNotGiven;
  bool off_design = false;
  double Uox = kNotGiven;
};

// Voltage, current and power from the cell data, and the fuel flow.
void operating_point(Call& c, Operation& o, const ReactingTables& reacting) {
  const Pipes pipes = c.pipes;
  const FuelCellKind kind = FCKNAM(c.geo_int(kKindCode));
  const double rma1 = c.item(kRma1), Mai = c.M(c.cell.ai);
  const double estvlt = c.geo(kEstvlt), acell = c.geo(kAcell);
  o.rcell = c.geo(kRcell), o.vcell = c.geo(kVcell), o.cdens = c.geo(kCdens), o.acell = acell;
  o.off_design = ISDEF(acell) && (ISDEF(o.rcell) || carbonate(kind));
  const bool start_up = o.off_design && ISDEFI(c.geo_int(kNiter)) && c.run.ITER < c.geo_int(kNiter);

  const std::span<const double> entry =
      reacting.REACMP.subspan(static_cast<std::size_t>(c.rows.entry - 1) * static_cast<std::size_t>(c.counts.MAXCOM),
                              static_cast<std::size_t>(pipes.components()));
  o.x.assign(entry.begin(), entry.end());
  o.cathode_in = composition_row(pipes, c.cell.ci);
  const std::vector<double> anode_in = composition_row(pipes, c.cell.ai);
  o.D = FCELEM(pipes.components(), pipes.compositions().COMPNM, anode_in);
  o.Up = c.item(kUfl);
  o.r = c.item(kOfrat) / rma1;
  double pfcell = c.item(kPfcell);
  if (!ISDEF(pfcell)) pfcell = 0.5 * (pipes.finish(c.cell.ai).p() + pipes.start(c.cell.ao).p());
  const double tfcell = c.item(kTfcell);
  double u = o.Up * o.D / (convertible(pipes, o.x, kind) * rma1);
  std::vector<double> g(static_cast<std::size_t>(pipes.components()));
  SPCGIB(pfcell, tfcell, pipes.components(), pipes.compositions().COMPNM, g);

  FuelCellState cell{.no = c.no, .kind = kind, .flow = FLOWNM(c.geo_int(kFlow)), .n = pipes.components(),
                     .names = pipes.compositions().COMPNM, .anode_inlet = o.x, .cathode_inlet = o.cathode_in,
                     .r = o.r, .p = pfcell, .T = tfcell, .g = g, .th2oos = c.item(kTh2oos),
                     .xshift = c.item(kXshift)};
  const SpfcCurve spfc{c.geo(kCdDes), c.geo(kCdIfc), c.geo(kCdExc), c.geo(kCdLim), c.item(kVover), c.item(kRohm)};
  const double per_ampere = Mai / (kTwoFaraday * o.D * o.Up);  // kg/s of fuel per A
  const double estmfl = c.item(kEstmfl);
  bool failed = false;
  // The fuel flow that the cell's own flow gives, with its current.
  const auto from_flow = [&](double& I) {
    const double na = FCRATU(pipes, c.run, c.cell.ai, estmfl);
    I = kTwoFaraday * o.D * o.Up * na;
    o.m_ai = na * Mai;
  };
  double I = 0.0;
  if (start_up) {
    if (ISDEF(o.P) && ISDEF(estvlt)) {
      o.m_ai = 1000.0 * o.P / estvlt * per_ampere;
    } else {
      from_flow(I);
      if (ISDEF(o.vcell))
        o.P = o.vcell * I / 1000.0;
      else if (ISDEF(estvlt))
        o.P = estvlt * I / 1000.0;
    }
  } else if (o.off_design) {
    if (carbonate(kind) && !ISDEF(o.rcell))
      o.rcell = FCRMCF(c.no, pfcell, tfcell, pipes.components(), pipes.compositions().COMPNM, o.x, o.cathode_in,
                       c.geo(kElecth));
    if (ISDEF(o.cdens)) {
      o.vcell = FCVCD(cell, o.cdens, o.rcell, estvlt, u, c.run.EPS, failed, spfc);
      I = o.cdens * acell;
      o.P = o.vcell * I / 1000.0;
      o.m_ai = I * per_ampere;
    } else if (ISDEF(o.vcell)) {
      o.cdens = FCCDV(cell, o.vcell, o.rcell, u, c.run.EPS, failed, spfc);
      I = o.cdens * acell;
      o.P = o.vcell * I / 1000.0;
      o.m_ai = I * per_ampere;
    } else if (ISDEF(o.P)) {
      const double density = 1000.0 * o.P / acell;  // W/m2
      o.vcell = FCVPD(cell, density, o.rcell, estvlt, u, c.run.EPS, failed, spfc);
      o.cdens = density / o.vcell;
      o.m_ai = acell * o.cdens * per_ampere;
    } else {
      from_flow(I);
      o.cdens = I / acell;
      o.vcell = FCVCD(cell, o.cdens, o.rcell, estvlt, u, c.run.EPS, failed, spfc);
      o.P = o.vcell * I / 1000.0;
    }
  } else {
    if (ISDEF(o.P)) {
      I = 1000.0 * o.P / o.vcell;
      o.m_ai = I * per_ampere;
    } else {
      from_flow(I);
      o.P = o.vcell * I / 1000.0;
    }
    if (c.run.LAST) {
      const double S = FCSIMP(cell, o.vcell, u, failed);
      o.rcell = ISDEF(S) ? u * S / o.cdens : kNotGiven;
      o.acell = I / o.cdens;
    }
  }
  o.m_ao = o.m_ai * rma1 * c.item(kRma2) * c.M(c.cell.ao) / Mai;
  const double dele = c.item(kDele);
  o.dele = ISDEF(dele) ? dele : c.item(kDelep) * o.P;
}

void warn_outlet_lowered(std::int32_t no, double T) {
  write_fmt(kUnitMessages,
            "(/' 21.70 WARNING ---> FUEL CELL (APPARATUS NO.',I4,').'/"
            "20X,'TEMPERATURE AT OUTLET TOO HIGH,',' RESULTING IN SHORTAGE'/"
            "20X,'OF CO2 OR O2. ',' TEMPERATURE LOWERED TO',F6.1/)",
            no, T);
}

void warn_negative_cathode_flow(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 21.71 WARNING ---> FUEL CELL (APPARATUS NO.',I4,').'/"
            "20X,'(SPFC WITHOUT COOLING CYCLE,',' ENERGY BALANCE USED TO'/"
            "20X,'CALCULATE THE MASS FLOW THROUGH',' THE CATHODE)'/"
            "20X,'NEGATIVE CATHODE FLOW CALCULATED!'/"
            "20X,'THIS IS PROBABLY CAUSED BY A HEAT',' DEFICIT.'/"
            "20X,'A LOT OF ENERGY IS NEEDED TO HEAT',' THE WATER THAT IS'/"
            "20X,'TRANSPORTED FROM ANODE TO CATHODE.'/"
            "20X,'ONE WAY TO FIND OUT HOW MUCH IS',' NEEDED, IS TO USE A'/"
            "20X,'COOLING CYCLE. THIS CYCLE WILL',' HAVE A NEGATIVE MASS FLOW'/"
            "20X,'IF THERE IS A HEAT DEFICIT.')",
            no);
}

// Both outlets at T (level 2) with their enthalpies: the anode outlet's
// from its own gas, the cathode outlet's from composition row `cathode`.
void set_outlets(Call& c, double T, std::int32_t cathode) {
  const Pipes pipes = c.pipes;
  const PipeStateTables& states = pipes.states();
  for (std::int32_t k : {c.cell.ao, c.cell.co})
    SETKNOWN(pipes.count(), k, kPipeStart, T, kLevelComputed, states.KNWT, states.PIPT);
  SETKNOWN(pipes.count(), c.cell.ao, kPipeStart, enthalpy(pipes, c.cell.ao, c.cell.ao, pipes.start(c.cell.ao).p(), T),
           kLevelComputed, states.KNWH, states.PIPH);
  SETKNOWN(pipes.count(), c.cell.co, kPipeStart, enthalpy(pipes, c.cell.co, cathode, pipes.start(c.cell.co).p(), T),
           kLevelComputed, states.KNWH, states.PIPH);
}

// The outlet temperature of the adiabatic mixing of both outlet gases:
// `ratio` moles of cathode inlet gas per mole of anode gas for the
// reaction, (RMK) moles of cathode outlet gas per mole of it.
double mixing_temperature(Call& c, const Operation& o, double ratio, double rmk, double m_ci, double m_co) {
  const Pipes pipes = c.pipes;
  const std::int32_t mix = pipes.count() + 3;
  const double per_anode = ratio * rmk / (c.item(kRma1) * c.item(kRma2));
  std::vector<double> x = composition_row(pipes, c.cell.ao);
  const std::vector<double> cathode = composition_row(pipes, c.cell.co);
  double sum = 0.0;
  for (std::size_t k = 0; k < x.size(); ++k) sum += (x[k] += per_anode * cathode[k]);
  for (double& v : x) v /= sum;
  set_composition_row(pipes, mix, x);
  const double h_mix =
      (pipes.finish(c.cell.ai).h() * o.m_ai + pipes.finish(c.cell.ci).h() * m_ci - o.P - o.dele) / (o.m_ao + m_co);
  return temperature(pipes, c.cell.co, mix, pipes.start(c.cell.co).p(), h_mix);
}

// No cooling stream, the outlet temperature fixed: the cathode flow closes
// the balance, unless the oxygen (or carbon dioxide) it carries does not
// suffice; then the ratio is raised and the outlet temperature follows.
void balance_by_cathode_flow(Call& c, Operation& o, double& rmk) {
  Pipes pipes = c.pipes;
  const CellPipes& p = c.cell;
  const FuelCellKind kind = FCKNAM(c.geo_int(kKindCode));
  const double Mai = c.M(p.ai), Mci = c.M(p.ci), Mco = c.M(p.co);
  double m_ci = o.m_ai * c.item(kOfrat) * Mci / Mai;
  double m_co = rmk * m_ci * Mco / Mci;
  set_outlets(c, o.T_out, p.co);
  const double h_ao = pipes.start(p.ao).h(), h_co = pipes.start(p.co).h();
  const double h_T = enthalpy(pipes, p.ci, p.ci, pipes.start(p.ci).p(), o.T_out);
  const double h_ai = pipes.finish(p.ai).h(), h_ci = pipes.finish(p.ci).h();
  // A cathode inlet already at the outlet temperature takes up no heat:
  // its start value stands.
  if (h_T != h_ci) m_ci += (h_ai * o.m_ai + h_ci * m_ci - h_ao * o.m_ao - h_co * m_co - o.P - o.dele) / (h_T - h_ci);
  double ratio = (m_ci / o.m_ai) * (Mai / Mci);

  const double x_O2 = fraction(pipes, o.cathode_in, "O2"), x_CO2 = fraction(pipes, o.cathode_in, "CO2");
  const double oxygen = 0.5 * o.D * o.Up / x_O2;
  bool raised = false;
  o.Uox = oxygen / ratio;
  if (o.Uox >= 1.0) {
    o.Uox = kRaisedUtilisation;
    ratio = oxygen / kRaisedUtilisation;
    raised = true;
  }
  if (carbonate(kind) && o.Up * o.D / x_CO2 / ratio >= 1.0) {
    ratio = o.Up * o.D / x_CO2 / kRaisedUtilisation;
    o.Uox = oxygen / ratio;
    raised = true;
  }

  const std::int32_t row = pipes.count() + 6;
  std::vector<double> x = o.cathode_in;
  FCCATH(c.no, pipes.components(), pipes.compositions().COMPNM, o.Up, o.D, ratio, kind, c.item(kTh2oos), x, rmk);
  if (kind == "SPFC" && m_ci < 0.0) {
    double sum = 0.0;
    for (std::int32_t k = 1; k <= pipes.components(); ++k) {
      double& v = at(std::span(x), k);
      if (pipes.component(k) == "H2O") v = at(std::span(o.cathode_in), k);
      sum += v;
    }
    for (double& v : x) v /= sum;
    rmk = sum;
    warn_negative_cathode_flow(c.no);
  }
  set_composition_row(pipes, row, x);

  if (raised) {
    m_ci = o.m_ai * ratio * Mci / Mai;
    m_co = rmk * m_ci * Mco / Mci;
    o.T_out = mixing_temperature(c, o, ratio, rmk, m_ci, m_co);
    set_outlets(c, o.T_out, p.co);
    warn_outlet_lowered(c.no, o.T_out);
  }
  SETKNOWN(pipes.count(), p.co, kPipeStart, enthalpy(pipes, p.co, row, pipes.start(p.co).p(), o.T_out), kLevelComputed,
           pipes.states().KNWH, pipes.states().PIPH);
  if (!c.run.LAST) {
    for (std::int32_t k = 1; k <= pipes.components(); ++k) pipes.mole_fraction(p.co, k) = pipes.mole_fraction(row, k);
    pipes.molar_mass(p.co) = pipes.molar_mass(row);
  }
}

// No cooling stream, the cathode flow from the ratio: both outlets leave
// at the temperature of the adiabatic mixing.
void balance_by_mixing(Call& c, Operation& o, double rmk) {
  const CellPipes& p = c.cell;
  const double ofrat = c.item(kOfrat);
  o.Uox = 0.5 * o.D * o.Up / fraction(c.pipes, o.cathode_in, "O2") / ofrat;
  const double m_ci = o.m_ai * ofrat * c.M(p.ci) / c.M(p.ai);
  const double m_co = rmk * m_ci * c.M(p.co) / c.M(p.ci);
  o.T_out = mixing_temperature(c, o, ofrat, rmk, m_ci, m_co);
  set_outlets(c, o.T_out, p.co);
  c.digit[kAnode] = c.digit[kCathode] = kComplete;
}

// The cell's rows of the mass equations from (IMEQ): anode outlet from
// anode inlet, with (UOX) the cathode outlet from the cathode inlet, and
// the fuel flow where the current fixes it.
void mass_rows(Call& c, const Operation& o, double rmk, const EquationStore& equations) {
  const CellPipes& p = c.cell;
  auto row = static_cast<std::int32_t>(std::lround(c.item(kImeq)));
  const auto coefficient = [&](std::int32_t pipe) -> double& { return equations.EQBASE->at(row, pipe); };
  coefficient(p.ai) = c.item(kRma1) * c.item(kRma2) * c.M(p.ao) / c.M(p.ai);
  coefficient(p.ao) = -1.0;
  if (ISDEF(c.item(kUox))) {
    ++row;
    coefficient(p.ci) = rmk * c.M(p.co) / c.M(p.ci);
    coefficient(p.co) = -1.0;
  }
  if (ISDEF(c.item(kPower)) || (o.off_design && (ISDEF(c.geo(kVcell)) || ISDEF(c.geo(kCdens))))) {
    ++row;
    coefficient(p.ai) = 1.0;
    at(equations.EQBRHS, row) = o.m_ai;
  }
}

void write_back(Call& c, const Operation& o) {
  c.item(kUox) = o.Uox;
  c.item(kPower) = o.P * c.item(kDcac);
  c.geo(kRcell) = o.rcell;
  c.geo(kVcell) = o.vcell;
  c.geo(kCdens) = o.cdens;
  c.geo(kAcell) = o.acell;
}

}  // namespace

void CALFCEL2(std::int32_t position, std::int32_t& status, PassData& d) {
  Call c{position, at(d.APNUM, position), d, d, d, d, d, cell_pipes(position, d, d), {}, at(d.APEQCD, position)};
  c.rows = {geometry_row(c.no, d, d.NUMGEO), reacting_entry(c.no, d, d)};
  if (c.rows.geo == 0 || c.rows.entry == 0) {
    report_missing_rows(c.no);
    status = kComplete;
    return;
  }
  const CellPipes& p = c.cell;
  // The composition stage has refused a cell without its four gas pipes.
  if (p.ai == 0 || p.ao == 0 || p.ci == 0 || p.co == 0) {
    status = kComplete;
    return;
  }

  const std::array<double, 3> tout = settle_sides(c, status);
  status = c.state();
  if ((c.eeqcod == 1 && (c.digit[kAnode] > 6 || c.digit[kCathode] > 6)) || !d.end(p.ai, kPipeEnd).known_T() ||
      !d.end(p.ci, kPipeEnd).known_T())
    return;
  Operation o;
  o.T_out = outlet_temperature(c, tout);
  if (c.eeqcod == 1 && !ISDEF(o.T_out)) return;

  const double power = c.item(kPower);
  if (ISDEF(power) && power != kPowerFromCellData) o.P = 1000.0 * power / c.item(kDcac);
  operating_point(c, o, d);

  double rmk = c.item(kRmk);
  o.Uox = c.item(kUox);
  if (p.cooled) {
    const SidePipes& cooling = p.side[kCooling];
    const bool cooling_known = (cooling.nin > 0 && d.end(cooling.in[0], kPipeEnd).known_T()) ||
                               (cooling.nout > 0 && d.end(cooling.out[0], kPipeStart).known_T());
    if (c.eeqcod == 2 && c.missing == 1 && cooling_known) {
      EBPIPE(position, o.P + o.dele, d, d);
      c.digit[kCooling] = kComplete;
    }
  } else if (c.eeqcod == 1) {
    balance_by_cathode_flow(c, o, rmk);
  } else if (c.eeqcod == 2) {
    balance_by_mixing(c, o, rmk);
  }

  status = c.state();
  if (status != kComplete) return;
  mass_rows(c, o, rmk, d);
  if (c.eeqcod == 1) at(d.EQRHS, static_cast<std::int32_t>(std::lround(c.item(kIeeq)))) = o.P + o.dele;
  if (d.LAST) write_back(c, o);
}

void keep_fuel_cell_inputs(ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo) {
  RUNST.fuel_cells.clear();
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    if (apps.type(a) != ty::kFuelCell) continue;
    const std::int32_t g = geometry_row(apps.number(a), geometry, numgeo);
    if (g == 0) continue;
    const auto geo = [&](std::int32_t k) { return at(geometry.GEOREA, numgeo, g, k); };
    RUNST.fuel_cells.push_back(
        {a, g, item(apps, a, kPower), item(apps, a, kUox), {geo(kRcell), geo(kVcell), geo(kCdens), geo(kAcell)}});
  }
}

void restore_fuel_cell_inputs(ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo) {
  for (const FuelCellInputs& f : RUNST.fuel_cells) {
    item(apps, f.position, kPower) = f.power;
    item(apps, f.position, kUox) = f.uox;
    std::size_t k = 0;
    for (std::int32_t s : {kRcell, kVcell, kCdens, kAcell}) at(geometry.GEOREA, numgeo, f.geo, s) = f.cell[k++];
  }
}

}  // namespace vorcalc
