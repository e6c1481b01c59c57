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

CellPipes cell_pipes(std::int32_t position, const PassData& d) {
  CellPipes c;
  c.cooled = at(d.APSID1, d.NAPP, position, 1) > 0;
  if (c.cooled) c.side[kCooling] = side_pipes(position, 1, d);
  const SidePipes gas = side_pipes(position, kSide2, d);
  for (std::int32_t k : std::span(gas.in).first(static_cast<std::size_t>(gas.nin)))
    (d.end_code(k) == 2 ? c.ai : c.ci) = k;
  for (std::int32_t k : std::span(gas.out).first(static_cast<std::size_t>(gas.nout)))
    (d.start_code(k) == 2 ? c.ao : c.co) = k;
  c.side[kAnode] = {{c.ai}, {c.ao}, 1, 1};
  c.side[kCathode] = {{c.ci}, {c.co}, 1, 1};
  return c;
}

// A gas side is open while a pressure (8) or a temperature (7) at its
// inlet's end or its outlet's start is not known at all.
std::int32_t gas_side_digit(const PassData& d, std::int32_t in, std::int32_t out) {
  const PipeEnd a = d.end(in, kPipeEnd), b = d.end(out, kPipeStart);
  if (a.level_p() == kLevelUnknown || b.level_p() == kLevelUnknown) return kVisited;
  if (a.level_T() == kLevelUnknown || b.level_T() == kLevelUnknown) return kPressuresSet;
  return kComplete;
}

// The cell's &GEODAT row and its entry in the table of chemical
// equilibria, both from 1.
struct CellRows {
  std::int32_t geo = 0, entry = 0;
};

CellRows cell_rows(std::int32_t no, const PassData& d) {
  CellRows r;
  for (std::int32_t g = 1; g <= d.NUMGEO && r.geo == 0; ++g)
    if (at(d.GEONO, g) == no) r.geo = g;
  r.entry = reacting_entry(no, d, d);
  return r;
}

void report_missing_rows(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 21.72  ERROR  ---> FUEL CELL (APPARATUS NO.',I4,').'/"
            "20X,'NO GEOMETRICAL DATA (&GEODAT) OR NO ENTRY IN THE TABLE'/"
            "20X,'OF CHEMICAL EQUILIBRIA FOUND: THE CELL CANNOT BE CALCULATED.')",
            no);
  CNTERR();
}

// One row of the composition table as a vector over the components, and
// back.
std::vector<double> composition_row(const PassData& d, std::int32_t row) {
  std::vector<double> x(static_cast<std::size_t>(d.NCOMP));
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) at(std::span(x), c) = at(d.PIPCMP, d.NLIN + 7, row, c);
  return x;
}
void set_composition_row(PassData& d, std::int32_t row, std::span<const double> x) {
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) at(d.PIPCMP, d.NLIN + 7, row, c) = x[static_cast<std::size_t>(c - 1)];
  MIXMM(row, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);
}

double fraction(const PassData& d, std::span<const double> x, std::string_view name) {
  for (std::int32_t c = 1; c <= d.NCOMP; ++c)
    if (at(d.COMPNM, c) == name) return x[static_cast<std::size_t>(c - 1)];
  return 0.0;
}

// h(p, T) and T(p, h) of the gas of composition row `row` in the medium of
// pipe `pipe`.
double enthalpy(PassData& d, std::int32_t pipe, std::int32_t row, double p, double T) {
  return HPTMED(p, T, 1.0, at(d.MEDCOD, pipe), row, composition_of(d));
}
double temperature(PassData& d, std::int32_t pipe, std::int32_t row, double p, double h) {
  return TPHMED(p, h, 1.0, at(d.MEDCOD, pipe), row, composition_of(d));
}

// The convertible part of the anode gas x for the kind: what one unit of
// fuel utilisation works on.
double convertible(const PassData& d, std::span<const double> x, const FuelCellKind& kind) {
  const auto f = [&](std::string_view name) { return fraction(d, x, name); };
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
  PassData& d;
  CellPipes pipes;
  CellRows rows;
  std::int32_t eeqcod;
  std::array<std::int32_t, 3> digit{};
  std::int32_t missing = 0;  // pipes whose enthalpy is still open

  double& item(std::int32_t k) const { return vorcalc::item(d, position, k); }
  double& geo(std::int32_t k) const { return at(d.GEOREA, d.NUMGEO, rows.geo, k); }
  std::int32_t geo_int(std::int32_t k) const { return at(d.GEOINT, d.NUMGEO, rows.geo, k); }
  double M(std::int32_t k) const { return at(d.PIPMM, k); }
  double h(std::int32_t k, std::int32_t end) const { return at(d.PIPH, d.NLIN, k, end); }
  double p(std::int32_t k, std::int32_t end) const { return at(d.PIPP, d.NLIN, k, end); }
  std::int32_t state() const { return 10 * digit[kCooling] + std::max(digit[kAnode], digit[kCathode]); }
};

// Steps of the sides: pressures, then the given temperatures. Returns the
// outlet temperature each side's data gave (the marker where none).
std::array<double, 3> settle_sides(Call& c, std::int32_t status) {
  PassData& d = c.d;
  std::array<double, 3> tout;
  tout.fill(kNotGiven);
  c.digit[kCooling] = c.pipes.cooled ? status / 10 % 10 : kComplete;
  c.digit[kAnode] = gas_side_digit(d, c.pipes.ai, c.pipes.ao);
  c.digit[kCathode] = gas_side_digit(d, c.pipes.ci, c.pipes.co);
  for (std::size_t s = kCooling; s <= kCathode; ++s) {
    std::int32_t& digit = c.digit[s];
    if (digit == kComplete) continue;
    digit = std::min(digit, kVisited);
    const SideItems& it = kSideItems[s];
    const SidePipes& side = c.pipes.side[s];
    if (digit == kVisited) {
      double pin = c.item(it.pin), pout = c.item(it.pout);
      PRSLK1(d.NLIN, d.EPS, side.nout, side.out, pout, side.nin, side.in, pin, c.item(it.delp), d.KNWP, d.PIPP,
             digit);
    }
    if (digit != 6 && digit != kPressuresSet) continue;
    StreamData v{c.item(it.tout), c.item(it.tin), kNotGiven, kNotGiven, c.item(it.delt)};
    PTDAT2(c.no, c.missing, digit, {side.out, side.in, side.nout, side.nin}, v, d);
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
  for (std::int32_t k : {c.pipes.ao, c.pipes.co}) {
    const PipeEnd e = c.d.end(k, kPipeStart);
    if (e.known_h()) return temperature(c.d, k, k, e.p(), e.h());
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
void operating_point(Call& c, Operation& o) {
  PassData& d = c.d;
  const FuelCellKind kind = FCKNAM(c.geo_int(kKindCode));
  const double rma1 = c.item(kRma1), Mai = c.M(c.pipes.ai);
  const double estvlt = c.geo(kEstvlt), acell = c.geo(kAcell);
  o.rcell = c.geo(kRcell), o.vcell = c.geo(kVcell), o.cdens = c.geo(kCdens), o.acell = acell;
  o.off_design = ISDEF(acell) && (ISDEF(o.rcell) || carbonate(kind));
  const bool start_up = o.off_design && ISDEFI(c.geo_int(kNiter)) && d.ITER < c.geo_int(kNiter);

  const std::span<const double> entry = d.REACMP.subspan(
      static_cast<std::size_t>(c.rows.entry - 1) * static_cast<std::size_t>(d.MAXCOM),
      static_cast<std::size_t>(d.NCOMP));
  o.x.assign(entry.begin(), entry.end());
  o.cathode_in = composition_row(d, c.pipes.ci);
  const std::vector<double> anode_in = composition_row(d, c.pipes.ai);
  o.D = FCELEM(d.NCOMP, d.COMPNM, anode_in);
  o.Up = c.item(kUfl);
  o.r = c.item(kOfrat) / rma1;
  double pfcell = c.item(kPfcell);
  if (!ISDEF(pfcell)) pfcell = 0.5 * (c.p(c.pipes.ai, kPipeEnd) + c.p(c.pipes.ao, kPipeStart));
  const double tfcell = c.item(kTfcell);
  double u = o.Up * o.D / (convertible(d, o.x, kind) * rma1);
  std::vector<double> g(static_cast<std::size_t>(d.NCOMP));
  SPCGIB(pfcell, tfcell, d.NCOMP, d.COMPNM, g);

  FuelCellState cell{.no = c.no, .kind = kind, .flow = FLOWNM(c.geo_int(kFlow)), .n = d.NCOMP, .names = d.COMPNM,
                     .anode_inlet = o.x, .cathode_inlet = o.cathode_in, .r = o.r, .p = pfcell, .T = tfcell,
                     .g = g, .th2oos = c.item(kTh2oos), .xshift = c.item(kXshift)};
  const SpfcCurve spfc{c.geo(kCdDes), c.geo(kCdIfc), c.geo(kCdExc), c.geo(kCdLim), c.item(kVover), c.item(kRohm)};
  const double per_ampere = Mai / (kTwoFaraday * o.D * o.Up);  // kg/s of fuel per A
  const double estmfl = c.item(kEstmfl);
  bool failed = false;
  // The fuel flow that the cell's own flow gives, with its current.
  const auto from_flow = [&](double& I) {
    const double na = FCRATU(d, c.pipes.ai, estmfl);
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
      o.rcell = FCRMCF(c.no, pfcell, tfcell, d.NCOMP, d.COMPNM, o.x, o.cathode_in, c.geo(kElecth));
    if (ISDEF(o.cdens)) {
      o.vcell = FCVCD(cell, o.cdens, o.rcell, estvlt, u, d.EPS, failed, spfc);
      I = o.cdens * acell;
      o.P = o.vcell * I / 1000.0;
      o.m_ai = I * per_ampere;
    } else if (ISDEF(o.vcell)) {
      o.cdens = FCCDV(cell, o.vcell, o.rcell, u, d.EPS, failed, spfc);
      I = o.cdens * acell;
      o.P = o.vcell * I / 1000.0;
      o.m_ai = I * per_ampere;
    } else if (ISDEF(o.P)) {
      const double density = 1000.0 * o.P / acell;  // W/m2
      o.vcell = FCVPD(cell, density, o.rcell, estvlt, u, d.EPS, failed, spfc);
      o.cdens = density / o.vcell;
      o.m_ai = acell * o.cdens * per_ampere;
    } else {
      from_flow(I);
      o.cdens = I / acell;
      o.vcell = FCVCD(cell, o.cdens, o.rcell, estvlt, u, d.EPS, failed, spfc);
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
    if (d.LAST) {
      const double S = FCSIMP(cell, o.vcell, u, failed);
      o.rcell = ISDEF(S) ? u * S / o.cdens : kNotGiven;
      o.acell = I / o.cdens;
    }
  }
  o.m_ao = o.m_ai * rma1 * c.item(kRma2) * c.M(c.pipes.ao) / Mai;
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
  PassData& d = c.d;
  for (std::int32_t k : {c.pipes.ao, c.pipes.co}) SETKNOWN(d.NLIN, k, kPipeStart, T, kLevelComputed, d.KNWT, d.PIPT);
  SETKNOWN(d.NLIN, c.pipes.ao, kPipeStart, enthalpy(d, c.pipes.ao, c.pipes.ao, c.p(c.pipes.ao, kPipeStart), T),
           kLevelComputed, d.KNWH, d.PIPH);
  SETKNOWN(d.NLIN, c.pipes.co, kPipeStart, enthalpy(d, c.pipes.co, cathode, c.p(c.pipes.co, kPipeStart), T),
           kLevelComputed, d.KNWH, d.PIPH);
}

// The outlet temperature of the adiabatic mixing of both outlet gases:
// `ratio` moles of cathode inlet gas per mole of anode gas for the
// reaction, (RMK) moles of cathode outlet gas per mole of it.
double mixing_temperature(Call& c, const Operation& o, double ratio, double rmk, double m_ci, double m_co) {
  PassData& d = c.d;
  const std::int32_t mix = d.NLIN + 3;
  const double per_anode = ratio * rmk / (c.item(kRma1) * c.item(kRma2));
  std::vector<double> x = composition_row(d, c.pipes.ao);
  const std::vector<double> cathode = composition_row(d, c.pipes.co);
  double sum = 0.0;
  for (std::size_t k = 0; k < x.size(); ++k) sum += (x[k] += per_anode * cathode[k]);
  for (double& v : x) v /= sum;
  set_composition_row(d, mix, x);
  const double h_mix = (c.h(c.pipes.ai, kPipeEnd) * o.m_ai + c.h(c.pipes.ci, kPipeEnd) * m_ci - o.P - o.dele) /
                       (o.m_ao + m_co);
  return temperature(d, c.pipes.co, mix, c.p(c.pipes.co, kPipeStart), h_mix);
}

// No cooling stream, the outlet temperature fixed: the cathode flow closes
// the balance, unless the oxygen (or carbon dioxide) it carries does not
// suffice; then the ratio is raised and the outlet temperature follows.
void balance_by_cathode_flow(Call& c, Operation& o, double& rmk) {
  PassData& d = c.d;
  const CellPipes& p = c.pipes;
  const FuelCellKind kind = FCKNAM(c.geo_int(kKindCode));
  const double Mai = c.M(p.ai), Mci = c.M(p.ci), Mco = c.M(p.co);
  double m_ci = o.m_ai * c.item(kOfrat) * Mci / Mai;
  double m_co = rmk * m_ci * Mco / Mci;
  set_outlets(c, o.T_out, p.co);
  const double h_ao = c.h(p.ao, kPipeStart), h_co = c.h(p.co, kPipeStart);
  const double h_T = enthalpy(d, p.ci, p.ci, c.p(p.ci, kPipeStart), o.T_out);
  const double h_ai = c.h(p.ai, kPipeEnd), h_ci = c.h(p.ci, kPipeEnd);
  // A cathode inlet already at the outlet temperature takes up no heat:
  // its start value stands.
  if (h_T != h_ci) m_ci += (h_ai * o.m_ai + h_ci * m_ci - h_ao * o.m_ao - h_co * m_co - o.P - o.dele) / (h_T - h_ci);
  double ratio = (m_ci / o.m_ai) * (Mai / Mci);

  const double x_O2 = fraction(d, o.cathode_in, "O2"), x_CO2 = fraction(d, o.cathode_in, "CO2");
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

  const std::int32_t row = d.NLIN + 6;
  std::vector<double> x = o.cathode_in;
  FCCATH(c.no, d.NCOMP, d.COMPNM, o.Up, o.D, ratio, kind, c.item(kTh2oos), x, rmk);
  if (kind == "SPFC" && m_ci < 0.0) {
    double sum = 0.0;
    for (std::int32_t k = 1; k <= d.NCOMP; ++k) {
      double& v = at(std::span(x), k);
      if (at(d.COMPNM, k) == "H2O") v = at(std::span(o.cathode_in), k);
      sum += v;
    }
    for (double& v : x) v /= sum;
    rmk = sum;
    warn_negative_cathode_flow(c.no);
  }
  set_composition_row(d, row, x);

  if (raised) {
    m_ci = o.m_ai * ratio * Mci / Mai;
    m_co = rmk * m_ci * Mco / Mci;
    o.T_out = mixing_temperature(c, o, ratio, rmk, m_ci, m_co);
    set_outlets(c, o.T_out, p.co);
    warn_outlet_lowered(c.no, o.T_out);
  }
  SETKNOWN(d.NLIN, p.co, kPipeStart, enthalpy(d, p.co, row, c.p(p.co, kPipeStart), o.T_out), kLevelComputed, d.KNWH,
           d.PIPH);
  if (!d.LAST) {
    for (std::int32_t k = 1; k <= d.NCOMP; ++k) at(d.PIPCMP, d.NLIN + 7, p.co, k) = at(d.PIPCMP, d.NLIN + 7, row, k);
    at(d.PIPMM, p.co) = at(d.PIPMM, row);
  }
}

// No cooling stream, the cathode flow from the ratio: both outlets leave
// at the temperature of the adiabatic mixing.
void balance_by_mixing(Call& c, Operation& o, double rmk) {
  const CellPipes& p = c.pipes;
  const double ofrat = c.item(kOfrat);
  o.Uox = 0.5 * o.D * o.Up / fraction(c.d, o.cathode_in, "O2") / ofrat;
  const double m_ci = o.m_ai * ofrat * c.M(p.ci) / c.M(p.ai);
  const double m_co = rmk * m_ci * c.M(p.co) / c.M(p.ci);
  o.T_out = mixing_temperature(c, o, ofrat, rmk, m_ci, m_co);
  set_outlets(c, o.T_out, p.co);
  c.digit[kAnode] = c.digit[kCathode] = kComplete;
}

// The cell's rows of the mass equations from (IMEQ): anode outlet from
// anode inlet, with (UOX) the cathode outlet from the cathode inlet, and
// the fuel flow where the current fixes it.
void mass_rows(Call& c, const Operation& o, double rmk) {
  PassData& d = c.d;
  const CellPipes& p = c.pipes;
  auto row = static_cast<std::int32_t>(std::lround(c.item(kImeq)));
  const auto coefficient = [&](std::int32_t pipe) -> double& { return at(d.EQBASE, d.NLIN, row, pipe); };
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
    at(d.EQBRHS, row) = o.m_ai;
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
  Call c{position, at(d.APNUM, position), d, cell_pipes(position, d), {}, at(d.APEQCD, position)};
  c.rows = cell_rows(c.no, d);
  if (c.rows.geo == 0 || c.rows.entry == 0) {
    report_missing_rows(c.no);
    status = kComplete;
    return;
  }
  const CellPipes& p = c.pipes;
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
  operating_point(c, o);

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
  mass_rows(c, o, rmk);
  if (c.eeqcod == 1) at(d.EQRHS, static_cast<std::int32_t>(std::lround(c.item(kIeeq)))) = o.P + o.dele;
  if (d.LAST) write_back(c, o);
}

void keep_fuel_cell_inputs(const PassData& d) {
  RUNST.fuel_cells.clear();
  for (std::int32_t a = 1; a <= d.NAPP; ++a) {
    if (at(d.APTYPE, a) != ty::kFuelCell) continue;
    const CellRows rows = cell_rows(at(d.APNUM, a), d);
    if (rows.geo == 0) continue;
    const auto geo = [&](std::int32_t k) { return at(d.GEOREA, d.NUMGEO, rows.geo, k); };
    RUNST.fuel_cells.push_back({a, rows.geo, at(d.APDAT, d.NAPP, a, kPower), at(d.APDAT, d.NAPP, a, kUox),
                                {geo(kRcell), geo(kVcell), geo(kCdens), geo(kAcell)}});
  }
}

void restore_fuel_cell_inputs(PassData& d) {
  for (const FuelCellInputs& f : RUNST.fuel_cells) {
    at(d.APDAT, d.NAPP, f.position, kPower) = f.power;
    at(d.APDAT, d.NAPP, f.position, kUox) = f.uox;
    std::size_t k = 0;
    for (std::int32_t s : {kRcell, kVcell, kCdens, kAcell}) at(d.GEOREA, d.NUMGEO, f.geo, s) = f.cell[k++];
  }
}

}  // namespace vorcalc
