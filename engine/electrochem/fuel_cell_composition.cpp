#include "engine/electrochem/fuel_cell_composition.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/electrochem/component_list.h"
#include "engine/electrochem/fuel_cell_electrodes.h"
#include "engine/electrochem/fuel_cell_results.h"
#include "engine/electrochem/fuel_cell_stage.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;
using namespace cell_items;

// The oxidant/fuel ratio when nothing better is known, and the oxygen or
// carbon dioxide utilisation to which a ratio too low is raised.
constexpr double kRatioEstimate = 10.0, kLoweredUtilisation = 0.95;

// The stage's messages: the head with the apparatus number, then `body`
// (format items after the head's closing parenthesis).
template <class... Args>
void error(std::string_view number, std::string_view body, std::int32_t no, const Args&... args) {
  write_fmt(kUnitMessages,
            "(/' " + std::string(number) + " ERROR ---> FUEL CELL (APPARATUS NUMBER',I4,')'" + std::string(body) + ")",
            no, args...);
  CNTERR();
}
template <class... Args>
void warning(std::string_view number, std::string_view body, std::int32_t no, const Args&... args) {
  write_fmt(
      kUnitMessages,
      "(/' " + std::string(number) + " WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,')'" + std::string(body) + ")", no,
      args...);
}

bool begins(const FuelCellKind& kind, std::string_view head) { return kind.view().substr(0, head.size()) == head; }
bool internal_reforming(const FuelCellKind& kind) {
  return kind == "MCFC-DIR" || kind == "SOFC-DIR" || kind == "MCFC-IIR" || kind == "SOFC-IIR";
}

struct CellPipes {
  std::int32_t anode_in = 0, anode_out = 0, cathode_in = 0, cathode_out = 0;
};

// The four process pipes by their marks at the cell (2 the anode's); false
// when a role has not exactly one pipe.
bool found_pipes(const StageLists& s, Pipes pipes, CellPipes& p) {
  std::int32_t anode_in = 0, cathode_in = 0, anode_out = 0, cathode_out = 0;
  for (std::int32_t k : s.inlets) {
    const bool anode = pipes.end_code(k) == kAnodeCode;
    (anode ? p.anode_in : p.cathode_in) = k;
    ++(anode ? anode_in : cathode_in);
  }
  for (std::int32_t k : s.outlets) {
    const bool anode = pipes.start_code(k) == kAnodeCode;
    (anode ? p.anode_out : p.cathode_out) = k;
    ++(anode ? anode_out : cathode_out);
  }
  return anode_in == 1 && cathode_in == 1 && anode_out == 1 && cathode_out == 1;
}

// The position of the pipe numbered `number` (an item); 0 when none has it.
std::int32_t pipe_numbered(double number, Pipes pipes) {
  return LSTPOS(pipes.topology().PIPNUM, pipes.count(), static_cast<std::int32_t>(std::lround(number)));
}

// The checks before anything is computed (21.40 to 21.45). False when the
// run has counted an error, this cell's or another's: the stop notice then
// closes the cell's messages.
bool checked_cell(std::int32_t position, const StageLists& s, Pipes pipes, ApparatusTable apps,
                  const GeometryTables& geometry, std::int32_t numgeo, FuelCellKind& kind, CellPipes& p) {
  const std::int32_t no = apps.number(position);
  const std::int32_t g = LSTPOS(geometry.GEONO, numgeo, no);
  if (g == 0)
    error("21.40", "/17X,'NO GEOMETRICAL DATA FOUND.'", no);
  else
    kind = FCKNAM(at(geometry.GEOINT, numgeo, g, 1));
  if (s.nin != 2) error("21.41", ",' MUST HAVE TWO INLET PIPES.'", no);
  if (s.nout != 2) error("21.42", ",' MUST HAVE TWO OUTLET PIPES.'", no);
  if (!found_pipes(s, pipes, p))
    error("21.43",
          "/18X,'INCORRECT NUMBER OF CONNECTED PIPES. THE ANODE INLET AND '/"
          "18X,'OUTLET AS WELL AS THE CATHODE INLET AND OUTLET SHOULD HAVE'/18X,'EXACTLY ONE PIPE CONNECTED!'",
          no);
  const double ipufl = item(apps, position, kIpufl), ipuox = item(apps, position, kIpuox);
  if (ISDEF(ipufl) && pipe_numbered(ipufl, pipes) == 0)
    error("21.44",
          "/18X,'SPECIFIED PIPE, IPUFL =',I4,', IN RELATION TO WHICH'/"
          "18X,'THE FUEL UTILISATION HAS BEEN SPECIFIED, DOES NOT EXIST!'",
          no, static_cast<std::int32_t>(std::lround(ipufl)));
  if (ISDEF(ipuox) && pipe_numbered(ipuox, pipes) == 0)
    error("21.45",
          "/18X,'SPECIFIED PIPE, IPUOX =',I4,', IN RELATION TO WHICH'/"
          "18X,'THE OXIDANT UTILISATION IS  SPECIFIED, DOES NOT EXIST!'",
          no, static_cast<std::int32_t>(std::lround(ipuox)));
  if (!ANYERR()) return true;
  write_fmt(kUnitMessages,
            "(//' ** COMPUTATION STOPPED DUE TO ERRORS IN INPUT DATA FOR FUEL CELL. (APPARATUS NUMBER',I4,')'/"
            "' ** NUMBER OF ERRORS =',I3)",
            no, NERRS());
  return false;
}

// A gas over the component list: the fractions of a row of the composition
// table, by component name.
struct Gas {
  std::span<const SpeciesName> names;
  std::vector<double> x;

  Gas(Pipes pipes, std::span<const double> table, std::int32_t row, std::int32_t rows)
      : names(pipes.compositions().COMPNM.first(static_cast<std::size_t>(pipes.components()))), x(names.size()) {
    for (std::size_t c = 0; c < x.size(); ++c)
      x[c] = table[c * static_cast<std::size_t>(rows) + static_cast<std::size_t>(row - 1)];
  }
  double operator[](std::string_view name) const {
    for (std::size_t c = 0; c < x.size(); ++c)
      if (names[c] == name) return x[c];
    return 0.0;
  }
  std::int32_t n() const { return static_cast<std::int32_t>(x.size()); }
};

Gas pipe_gas(Pipes pipes, std::int32_t pipe) {
  return Gas(pipes, pipes.compositions().PIPCMP, pipe, pipes.count() + Pipes::kWorkRows);
}

// Writes `gas` as the composition of pipe `pipe`, with its molar mass.
void set_pipe_gas(Pipes pipes, std::int32_t pipe, const Gas& gas) {
  for (std::int32_t c = 1; c <= gas.n(); ++c) pipes.mole_fraction(pipe, c) = gas.x[static_cast<std::size_t>(c - 1)];
  const CompositionTables& t = pipes.compositions();
  MIXMM(pipe, t.PIPCMP, t.CMPIDX, pipes.count(), pipes.components(), t.PIPMM);
}

// The fuel of the anode gas that the kind converts, in oxygen atoms per
// mole: carbon counts twice, methane (reformed at the anode) four times.
double convertible(const FuelCellKind& kind, const Gas& gas) {
  if (kind == "AFC" || kind == "PAFC" || kind == "SPFC") return gas["H2"];
  if (kind == "DCFC") return 2.0 * gas["C(S)"] + gas["CO"];
  if (kind == "MCFC-DIR" || kind == "SOFC-DIR") return 4.0 * gas["CH4"] + gas["H2"] + gas["CO"];
  return gas["H2"] + gas["CO"];
}

// The utilisation per pass on a recycle loop: the reactant flows through
// the cell's inlet, its outlet and the pipe `number` outside the loop to
// which the overall utilisation refers (m the mass flows, `share` the
// reactant through that pipe per mole of that entering the cell). An
// implausible value warns (21.50, 21.51). False after error 21.57 when no
// gas leaves the loop, where the utilisation has no value.
bool loop_per_pass(std::int32_t no, double number, double overall, double share, double m_in, double m_v, double m_out,
                   double estimate, double& used) {
  const auto pipe = static_cast<std::int32_t>(std::lround(number));
  const double exit = m_out == 0.0 ? 0.0 : loop_exit_share(m_in, m_v, m_out);
  if (exit == 0.0) {
    error("21.57",
          "/18X,'UTILISATION PER PASSAGE CANNOT BE CALCULATED FOR THE'/"
          "18X,'RECYCLE THROUGH PIPE',I4,': NO GAS LEAVES THE RECYCLE LOOP.'",
          no, pipe);
    return false;
  }
  const CheckedPerPass checked = checked_per_pass(per_pass(overall, share, exit), overall, estimate);
  used = checked.used;
  if (checked.finding == CheckedPerPass::Finding::OutsideUnit)
    warning("21.50",
            "/20X,'CALCULATED UTILISATION/PASSAGE BASED ON COMPOSITION'/"
            "20X,'IN PIPE',I4,' NOT BETWEEN 0 AND 1: USING UTILISATION'/20X,'PER PASSAGE = ',F6.2",
            no, pipe, used);
  else if (checked.finding == CheckedPerPass::Finding::AboveOverall)
    warning("21.51",
            "/20X,'CALCULATED UTILISATION/PASSAGE BASED ON COMPOSITION'/"
            "20X,'IN PIPE',I4,' HIGHER THAN TOTAL UTILISATION: USING'/20X,'UTILISATION PER PASSAGE = ',F6.2",
            no, pipe, used);
  return true;
}

}  // namespace

void CMFCEL2(std::int32_t position, StageLists& s, PassData& d) {
  if (carried_cooling_gas(position, s, d, d)) return;
  if (d.ITER == 0 && !add_components(kFuelCellSpecies, d, d)) return;
  FuelCellKind kind;
  CellPipes p;
  if (!checked_cell(position, s, d, d, d, d.NUMGEO, kind, p)) return;
  const std::int32_t no = at(d.APNUM, position);
  const auto data = [&](std::int32_t k) -> double& { return item(d, position, k); };
  const std::int32_t entry = reacting_entry(no, d, d);
  if (entry == 0) return;
  const auto e = static_cast<std::size_t>(entry - 1);

  // The cell's pressure: the anode inlet's once the pressures are known.
  double pfcell = data(kPfcell);
  if (!ISDEF(pfcell)) pfcell = d.ITER == 0 ? 1.0 : d.end(p.anode_in, kPipeEnd).p();
  const double tfcell = data(kTfcell);

  // The anode gas the cell reacts, with n_r moles of it per mole of inlet
  // gas, kept in the cell's equilibrium entry for the pass.
  double n_r = 1.0;
  if (internal_reforming(kind)) {
    const double preact = ISDEF(data(kPreact)) ? data(kPreact) : pfcell;
    n_r = reform_into_entry(no, entry, p.anode_in, data(kTreact), preact, d, d, d, d);
  } else {
    for (std::int32_t c = 1; c <= d.NCOMP; ++c)
      at(d.REACMP, d.MAXCOM, c, entry) = at(d.PIPCMP, d.NLIN + 7, p.anode_in, c);
    d.REACT3[e] = n_r;
  }
  data(kRma1) = n_r;
  const Gas reacting(d, d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM)), 1, 1);
  const Gas anode_in = pipe_gas(d, p.anode_in), cathode_in = pipe_gas(d, p.cathode_in);

  // What the gases must hold for the utilisations to have a meaning.
  const double D = FCELEM(anode_in.n(), anode_in.names, anode_in.x);
  if (!(D > 0.0)) {
    error("21.46",
          "/18X,'THE GAS AT THE ANODE INLET HOLDS NO FUEL: ITS OXYGEN'/"
          "18X,'DEMAND FOR COMPLETE OXIDATION IS',F8.4,' MOLE O/MOLE.'",
          no, D);
    return;
  }
  const double xO2 = cathode_in["O2"], xCO2 = cathode_in["CO2"];
  const bool carbonate = begins(kind, "MCFC");
  if (!(xO2 > 0.0)) {
    error("21.48", "/18X,'NO OXYGEN IN THE GAS AT THE CATHODE INLET:'/18X,'SUPPLY AN OXIDANT AT THE CATHODE!'", no);
    return;
  }
  if (carbonate && !(xCO2 > 0.0)) {
    error("21.49",
          "/18X,'NO CO2 IN THE GAS AT THE CATHODE INLET: A MOLTEN'/"
          "18X,'CARBONATE FUEL CELL NEEDS CO2 AT THE CATHODE!'",
          no);
    return;
  }

  // The fuel utilisation on all combustibles, from the part of the fuel
  // that UFL refers to.
  double U_all = data(kUfl);
  const double iccufl = data(kIccufl);
  if (iccufl == 1.0) U_all *= anode_in["H2"] / D;
  if (iccufl == 2.0) U_all *= (anode_in["H2"] + anode_in["CO"]) / D;
  if (iccufl == 3.0) U_all *= (4.0 * anode_in["CH4"] + anode_in["H2"] + anode_in["CO"]) / D;
  data(kUflall) = U_all;

  const auto flow = [&](std::int32_t k) { return at(d.PIPMFL, k); };
  const auto molar = [&](std::int32_t k) { return at(d.PIPMM, k); };
  double U_p = U_all;
  const double ipufl = data(kIpufl);
  if (ISDEF(ipufl) && d.ITER > 0) {
    const std::int32_t r = pipe_numbered(ipufl, d);
    const Gas fresh = pipe_gas(d, r);
    const double share =
        (flow(r) * FCELEM(fresh.n(), fresh.names, fresh.x) / molar(r)) / (flow(p.anode_in) * D / molar(p.anode_in));
    if (!loop_per_pass(no, ipufl, U_all, share, flow(p.anode_in), flow(r), flow(p.anode_out), data(kEstufl), U_p))
      return;
  }
  data(kUflPass) = U_p;

  // The conversion of the fuel the kind converts.
  const double d_k = convertible(kind, reacting);
  if (!(d_k > 0.0)) {
    error("21.47",
          "/18X,'THE ANODE GAS HOLDS NONE OF THE COMPONENTS THAT A FUEL'/"
          "18X,'CELL OF TYPE \"',A,'\" CONVERTS: NO CURRENT CAN FLOW.'",
          no, std::string(kind.trim()));
    return;
  }
  double u = U_p * D / (d_k * n_r);
  if (u > 1.0) {
    warning("21.56",
            "/20X,'CALCULATED FUEL UTILISATION BASED ON REACTING COMPONENTS'/"
            "20X,'CANNOT BE ACHIEVED! LOWER FUEL UTILISATION \"UFL\".'",
            no);
    const double estufl = data(kEstufl);
    u = ISDEF(estufl) ? estufl : begins(kind, "MCFC") ? 0.75 : begins(kind, "SOFC") ? 0.85 : 0.8;
  }

  std::vector<double> g(reacting.x.size());
  SPCGIB(pfcell, tfcell, reacting.n(), reacting.names, g);
  Gas anode_out = reacting;
  double total = 0.0;
  bool failed = false;
  FCANOD(no, anode_out.n(), anode_out.names, u, kind, tfcell, g, data(kTh2oos), data(kXshift), anode_out.x, total,
         failed);
  set_pipe_gas(d, p.anode_out, anode_out);
  data(kRma2) = total;

  // The oxygen utilisation per pass, where one is given.
  double U_ox = data(kUox);
  const double ipuox = data(kIpuox);
  if (ISDEF(U_ox) && ISDEF(ipuox) && d.ITER > 0) {
    const std::int32_t r = pipe_numbered(ipuox, d);
    const double share = (flow(r) * pipe_gas(d, r)["O2"] / molar(r)) / (flow(p.cathode_in) * xO2 / molar(p.cathode_in));
    if (!loop_per_pass(no, ipuox, U_ox, share, flow(p.cathode_in), flow(r), flow(p.cathode_out), data(kEstuox), U_ox))
      return;
  }
  data(kUoxPass) = U_ox;

  // The oxidant/fuel ratio S, raised where the cathode gas would run out
  // of oxygen or, in a carbonate cell, of carbon dioxide.
  const double oxygen_taken = U_p * 0.5 * D / xO2;  // over S: the oxygen utilisation
  double S = 0.0;
  if (ISDEF(U_ox)) {
    S = oxygen_taken / U_ox;
  } else if (d.ITER > 0) {
    S = (flow(p.cathode_in) / flow(p.anode_in)) * (molar(p.anode_in) / molar(p.cathode_in));
    if (S < 0.0) {
      warning("21.53",
              "/20X,'NEGATIVE MASSFLOW ENCOUNTERED. ESTIMATED'/"
              "20X,'OXIDANT/FUEL RATIO = 10 HAS BEEN USED TO CALCULATE COMPOSITIONS.'",
              no);
      S = kRatioEstimate;
    }
  } else if (ISDEF(data(kEstmox)) && ISDEF(data(kEstmfl))) {
    S = (data(kEstmox) / data(kEstmfl)) * (molar(p.anode_in) / molar(p.cathode_in));
  } else {
    warning("21.52",
            "/20X,'ESTIMATED OXIDANT/FUEL RATIO = 10 HAS BEEN USED IN FIRST ITERATION.'/"
            "20X,'YOU CAN ASSIGN AN OTHER VALUE BY SPECIFYING ESTMOX AND ESTMFL.'",
            no);
    S = kRatioEstimate;
  }
  if (oxygen_taken / S > 1.0) {
    warning("21.54",
            "/20X,'OXIDANT/FUEL RATIO USED IN ITERATION ',I3,' TOO LOW,'/"
            "20X,'RESULTING IN NEGATIVE O2 CONCENTRATION:'/20X,'OXYGEN UTILISATION LOWERED TO',F6.3",
            no, d.ITER, kLoweredUtilisation);
    S = oxygen_taken / kLoweredUtilisation;
  }
  // The CO2 utilisation of a carbonate cell; the raised ratio leaves it at
  // the lowered value.
  double U_c = 0.0;
  if (carbonate) {
    U_c = U_p * D / xCO2 / S;
    if (U_c > 1.0) {
      warning("21.55",
              "/20X,'OXIDANT/FUELRATIO USED IN  IN ITERATION ',I3,' TOO LOW,'/"
              "20X,'RESULTING IN NEGATIVE CO2 CONCENTRATION:'/20X,'OXYGEN UTILISATION LOWERED TO',F6.3",
              no, d.ITER, kLoweredUtilisation);
      S = U_p * D / xCO2 / kLoweredUtilisation;
      U_c = kLoweredUtilisation;
    }
  }
  data(kOfrat) = S;
  data(kUc) = U_c;

  Gas cathode_out = cathode_in;
  FCCATH(no, cathode_out.n(), cathode_out.names, U_p, D, S, kind, data(kTh2oos), cathode_out.x, total);
  set_pipe_gas(d, p.cathode_out, cathode_out);
  data(kRmk) = total;
}

}  // namespace vorcalc
