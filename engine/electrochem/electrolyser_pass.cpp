/*
 * Solves one pass of an electrolysis cell within the plant iteration. It finds the cell's four
 * pipes and settles their pressures and temperatures from the item data. Once both inlet states
 * are known, it derives flow, current, voltage and power from whichever cell data are given. The
 * outlets then follow from the energy balance: EEQCOD 1 keeps the outlet temperature and corrects
 * the sweep flow, EEQCOD 2 keeps the sweep ratio and finds the temperature. Last come the
 * mass-flow and energy rows; results are written back to the items and cell data only on the last
 * pass.
 */
#include "engine/electrochem/electrolyser_pass.h"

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
#include "engine/electrochem/electrolyser_composition.h"
#include "engine/electrochem/electrolyser_input.h"
#include "engine/electrochem/electrolyser_voltage.h"
#include "engine/electrochem/fuel_cell_flow.h"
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
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

// Item slots the pass reads. IMEQ and IEEQ hold the cell's row numbers in the mass and energy
// systems, rounded to integers before use.
constexpr int kDele = item_slot(ty::kFuelCell, "DELE"), kToutps = item_slot(ty::kFuelCell, "TOUTPS"),
              kMassRow = item_slot(ty::kFuelCell, "IMEQ"), kEnergyRow = item_slot(ty::kFuelCell, "IEEQ"),
              kDelep = item_slot(ty::kFuelCell, "DELEP"), kDcac = item_slot(ty::kFuelCell, "DCAC"),
              kPower = item_slot(ty::kFuelCell, "POWER"), kPcell = item_slot(ty::kFuelCell, "PFCELL"),
              kTcell = item_slot(ty::kFuelCell, "TFCELL"), kAnodeRatio = item_slot(ty::kFuelCell, "RMA1"),
              kCathodeRatio = item_slot(ty::kFuelCell, "RMK"), kFlowRatio = item_slot(ty::kFuelCell, "OFRAT"),
              kUh2oUsed = item_slot(ty::kFuelCell, "(UFL)"), kUoxUsed = item_slot(ty::kFuelCell, "(UOX)"),
              kEstmfl = item_slot(ty::kFuelCell, "ESTMFL");
// The pressure and temperature items of the anode (side 2) and the
// cathode (side 3): inlet and outlet pressure, pressure drop, inlet
// temperature, temperature rise.
struct SideItems {
  int pin, pout, delp, tin, delt;
};
constexpr SideItems kAnodeItems{item_slot(ty::kFuelCell, "PINAN"), item_slot(ty::kFuelCell, "POUTAN"),
                                item_slot(ty::kFuelCell, "DELPAN"), item_slot(ty::kFuelCell, "TINAN"),
                                item_slot(ty::kFuelCell, "DELTAN")};
constexpr SideItems kCathodeItems{item_slot(ty::kFuelCell, "PINCA"), item_slot(ty::kFuelCell, "POUTCA"),
                                  item_slot(ty::kFuelCell, "DELPCA"), item_slot(ty::kFuelCell, "TINCA"),
                                  item_slot(ty::kFuelCell, "DELTCA")};

// A pipe whose end or start code equals this value is a cathode pipe; any other code counts as
// anode.
constexpr std::int32_t kCathodeCode = 2;
// When the settled sweep ratio would push the oxygen utilisation above 1, the ratio is raised
// until the utilisation equals this value.
constexpr double kOxygenCap = 0.95;
// The spare composition rows: the mixture of both outlets, and the anode
// gas for the sweep flow being settled.
constexpr std::int32_t kMixtureRow = 3, kAnodeRow = 6;

// Pipe numbers of the four connections; 0 while a role has no pipe.
struct StackPipes {
  std::int32_t cathode_in = 0, anode_in = 0, cathode_out = 0, anode_out = 0;
};

// A later pipe in the same role replaces an earlier one.
StackPipes find_pipes(std::int32_t position, Pipes pipes) {
  StackPipes p;
  for (std::int32_t k = 1; k <= pipes.count(); ++k) {
    if (pipes.to(k) == position) (pipes.end_code(k) == kCathodeCode ? p.cathode_in : p.anode_in) = k;
    if (pipes.from(k) == position) (pipes.start_code(k) == kCathodeCode ? p.cathode_out : p.anode_out) = k;
  }
  return p;
}

// Mole fraction of the named component in x. A name missing from the component list gives 0, which
// stops ELCALC before the cell is solved.
double fraction(Pipes pipes, std::span<const double> x, std::string_view name) {
  for (std::int32_t c = 0; c < pipes.components(); ++c)
    if (pipes.component(c + 1) == name) return x[static_cast<std::size_t>(c)];
  return 0.0;
}

// The side's state digit: 8 while the pressures at the cell are open, 7
// while a temperature there is, else 0; then what its data settle.
std::int32_t side_digit(std::int32_t position, std::int32_t in, std::int32_t out, const SideItems& s, double toutps,
                        std::int32_t& missing, Pipes pipes, ApparatusTable apps, const IterationControl& run) {
  const PipeEnd a = pipes.finish(in), b = pipes.start(out);
  // The digit is 8 while either pressure at the cell is unknown, and 7 while both pressures are
  // known but a temperature is not.
  std::int32_t digit = !(a.known_p() && b.known_p()) ? 8 : !(a.known_T() && b.known_T()) ? 7 : 0;
  if (digit == 0) return 0;
  const std::vector<std::int32_t> ins{in}, outs{out};
  if (digit == 8) {
    double pin = item(apps, position, s.pin), pout = item(apps, position, s.pout);
    // When PRSLK1 returns 1, the side stays at 8 and the temperature step is skipped.
    if (PRSLK1(run.EPS, 1, outs, pout, 1, ins, pin, item(apps, position, s.delp), pipes, digit) == 1)
      return digit;
  }
  StreamData v{toutps, item(apps, position, s.tin), kNotGiven, kNotGiven, item(apps, position, s.delt)};
  // PTDAT2 may lower the digit as it settles temperatures. missing is shared by both sides through
  // the caller.
  PTDAT2(apps.number(position), missing, digit, {outs, ins, 1, 1}, v, pipes);
  return digit;
}

}  // namespace

void ELCALC(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const StackPipes pipes = find_pipes(position, d);
  // Without its four pipes the cell has nothing to settle; its
  // composition stage reports the plant (31.43).
  if (pipes.cathode_in == 0 || pipes.anode_in == 0 || pipes.cathode_out == 0 || pipes.anode_out == 0) {
    status = 0;
    return;
  }
  std::int32_t geo = 0;
  // Takes the first cell-data record with this apparatus number. geo stays 0 when there is none.
  for (std::int32_t g = 1; g <= d.NUMGEO && geo == 0; ++g)
    if (at(d.GEONO, g) == no) geo = g;
  const auto real = [&](int k) -> double& { return at(d.GEOREA, d.NUMGEO, geo, k); };
  const double toutps = item(d, position, kToutps);

  std::int32_t missing = 0;
  // Both sides are settled before the cell, and the higher of the two digits becomes the status.
  const std::int32_t anode =
      side_digit(position, pipes.anode_in, pipes.anode_out, kAnodeItems, toutps, missing, d, d, d);
  const std::int32_t cathode =
      side_digit(position, pipes.cathode_in, pipes.cathode_out, kCathodeItems, toutps, missing, d, d, d);
  status = std::max(anode, cathode);
  const std::int32_t eeqcod = at(d.APEQCD, position);
  // The energy balance needs the pressures at the cell whatever the code;
  // at EEQCOD 1 the outlet temperatures as well.
  if (status > 7 || (eeqcod == 1 && status > 6) || geo == 0) return;
  const PipeEnd ca_in = d.end(pipes.cathode_in, kPipeEnd), an_in = d.end(pipes.anode_in, kPipeEnd);
  const PipeEnd ca_out = d.end(pipes.cathode_out, kPipeStart), an_out = d.end(pipes.anode_out, kPipeStart);
  // The balances below need the inlet temperature and enthalpy on both sides.
  if (!ca_in.known_T() || !an_in.known_T() || !ca_in.known_h() || !an_in.known_h()) return;
  const double U = item(d, position, kUh2oUsed), r0 = item(d, position, kFlowRatio);
  if (!ISDEF(U) || !ISDEF(r0)) return;  // the composition stage refused the plant

  const Composition comp = Pipes(d).composition();
  // row selects whose composition the property call uses: a pipe, or a spare row past NLIN.
  const auto h_at = [&](double p, double T, std::int32_t row, double medium) {
    std::int32_t k = row;
    return HPTMED(p, T, 1.0, medium, k, comp);
  };
  const auto T_at = [&](double p, double h, std::int32_t row, double medium) {
    std::int32_t k = row;
    return TPHMED(p, h, 1.0, medium, k, comp);
  };
  const double medium_ca = at(d.MEDCOD, pipes.cathode_out), medium_an = at(d.MEDCOD, pipes.anode_out);

  // A given TOUTPS fixes the outlet temperature. At EEQCOD 1 without it, the temperature is read
  // back from a known outlet enthalpy, anode first; with neither known, the pass waits. At EEQCOD
  // 2 the temperature comes from the balance further down.
  double T_out = toutps;
  if (!ISDEF(T_out) && eeqcod == 1) {
    if (an_out.known_h())
      T_out = T_at(an_out.p(), an_out.h(), pipes.anode_out, medium_an);
    else if (ca_out.known_h())
      T_out = T_at(ca_out.p(), ca_out.h(), pipes.cathode_out, medium_ca);
    else
      return;
  }

  // The cell.
  const std::vector<double> cathode_gas = composition_row(d, pipes.cathode_in);
  const std::vector<double> anode_gas = composition_row(d, pipes.anode_in);
  // x_w is the steam fraction entering the cathode; x_o is the oxygen fraction in the sweep gas
  // entering the anode.
  const double x_w = fraction(d, cathode_gas, "H2O"), x_o = fraction(d, anode_gas, "O2");
  if (!(x_w > 0.0) || !(x_o > 0.0)) return;  // nothing to split, or no sweep ratio (31.44)
  // PFCELL when given, else the mean of the anode inlet and outlet pressures; for example, 1.2 and
  // 1.0 give 1.1.
  const double p_cell =
      ISDEF(item(d, position, kPcell)) ? item(d, position, kPcell) : 0.5 * (an_in.p() + an_out.p());
  const double T_cell = item(d, position, kTcell);
  const std::span<const SpeciesName> names = d.COMPNM.first(static_cast<std::size_t>(d.NCOMP));
  std::vector<double> g(static_cast<std::size_t>(d.NCOMP));
  // g gets one SPCGIB value per component at the cell's pressure and temperature. The cell model
  // receives it together with both inlet compositions and the sweep ratio.
  SPCGIB(p_cell, T_cell, d.NCOMP, names, g);
  ElectrolyserCell cell{no, d.NCOMP, names, cathode_gas, anode_gas, r0, p_cell, T_cell, g};

  double R = real(kElRcell), V = real(kElVcell), i = real(kElCdens), A = real(kElAcell);
  const double estvlt = real(kElEstvlt);
  const std::int32_t niter = at(d.GEOINT, d.NUMGEO, geo, kElNiter);
  const double dcac = item(d, position, kDcac);
  const bool power_given = ISDEF(item(d, position, kPower));
  // P has the sign of -V·I/1000 used below, so a cell taking power has P below 0, and the -P in
  // the balance adds that energy. The final pass divides DCAC out again.
  double P = power_given ? 1000.0 * dcac * item(d, position, kPower) : kNotGiven;
  const double M_ca = at(d.PIPMM, pipes.cathode_in), M_an = at(d.PIPMM, pipes.anode_in);
  // The molar flow FCRATU gives at the cathode inlet from ESTMFL; it is used wherever no cell data
  // fix the flow.
  const double n_e = FCRATU(d, d, pipes.cathode_in, item(d, position, kEstmfl));
  const double charge = x_w * kTwoFaraday * U;  // C per mole of cathode-inlet gas
  // Off-design needs both ACELL and RCELL and solves the cell from them; otherwise VCELL is taken
  // as given.
  const bool off_design = ISDEF(A) && ISDEF(R);
  double n = 0.0, I = 0.0;
  bool failed = false;
  if (!off_design) {
    // Design: a given POWER fixes the current through V, else the estimated flow fixes it. The
    // last pass derives R from ELSIMP and A as I/CDENS.
    if (power_given) {
      I = -1000.0 * P / V;
      n = I / charge;
    } else {
      n = n_e;
      I = charge * n;
      P = -V * I / 1000.0;
    }
    if (d.LAST) {
      // ELSIMP gets a copy of U, so U keeps the value read from the items.
      double u = U;
      const double S = ELSIMP(cell, V, u, failed);
      R = ISDEF(S) ? U * S / i : kNotGiven;
      A = I / i;
    }
  } else if (ISDEFI(niter) && d.ITER < niter) {
    if (power_given && ISDEF(estvlt)) {
      n = -(1000.0 * P / estvlt) / charge;
    } else {
      n = n_e;
      I = charge * n;
      if (ISDEF(V))
        P = -V * I / 1000.0;
      else if (ISDEF(estvlt))
        P = -estvlt * I / 1000.0;
    }
  } else if (ISDEF(i)) {
    V = ELVCD(cell, i, R, estvlt, U, d.EPS, failed);
    P = -V * i * A / 1000.0;
    n = i * A / charge;
  } else if (ISDEF(V)) {
    i = ELCDV(cell, V, R, U, failed);
    P = -V * i * A / 1000.0;
    n = i * A / charge;
  } else if (power_given) {
    // Power per cell area, with its sign turned to match V·i; i then follows as Pd/V.
    const double Pd = -1000.0 * P / A;
    V = ELVPD(cell, Pd, R, estvlt, U, d.EPS, failed);
    i = Pd / V;
    n = i * A / charge;
  } else {
    n = n_e;
    I = charge * n;
    i = I / A;
    V = ELVCD(cell, i, R, estvlt, U, d.EPS, failed);
    P = -V * I / 1000.0;
  }
  // Mass flow from molar flow and the inlet's molar mass. RMK·M_ca_out/M_ca turns the cathode
  // inlet mass into the outlet mass.
  const double m_ca = n * M_ca;
  const double M_ca_out = at(d.PIPMM, pipes.cathode_out);
  const double m_ca_out = m_ca * item(d, position, kCathodeRatio) * M_ca_out / M_ca;
  // A given DELE is the heat loss itself. Otherwise DELEP is a share of the power: P = -1000 with
  // DELEP 0.1 gives Q = 100.
  const double Q = ISDEF(item(d, position, kDele)) ? item(d, position, kDele) : -P * item(d, position, kDelep);

  // The outlets leave at one temperature: that of the mixture of both
  // outlet gases at the enthalpy the balance leaves them.
  const auto mixture_temperature = [&](double r, double anode_ratio, double m_an, double m_an_out) {
    // Specific enthalpy of the combined outlets, from the balance of both inlets, the power and
    // the loss.
    const double h = (m_an * an_in.h() + m_ca * ca_in.h() - P - Q) / (m_ca_out + m_an_out);
    const std::vector<double> x_ca = composition_row(d, pipes.cathode_out);
    const std::vector<double> x_an = composition_row(d, pipes.anode_out);
    std::vector<double> mix(static_cast<std::size_t>(d.NCOMP));
    // Anode-outlet moles per cathode-outlet mole, so mix is the normalised blend of both outlets.
    // For example, r 2, anode ratio 1.1 and RMK 0.9 give a weight of about 2.44.
    const double weight = r * anode_ratio / item(d, position, kCathodeRatio);
    double total = 0.0;
    for (std::size_t c = 0; c < mix.size(); ++c) total += mix[c] = x_ca[c] + weight * x_an[c];
    for (double& v : mix) v /= total;
    // The blend goes into a spare row, so the property call uses it without touching any pipe's
    // own row.
    set_composition_row(d, d.NLIN + kMixtureRow, mix);
    return T_at(an_out.p(), h, d.NLIN + kMixtureRow, medium_an);
  };
  const auto settle = [&](std::int32_t k, const PipeEnd& e, double T, bool with_h, double medium) {
    // Only the pipe start is set, at the computed level; with_h adds the enthalpy at that end's
    // pressure.
    SETKNOWN(d.NLIN, k, kPipeStart, T, kLevelComputed, d.KNWT, d.PIPT);
    if (with_h) SETKNOWN(d.NLIN, k, kPipeStart, h_at(e.p(), T, k, medium), kLevelComputed, d.KNWH, d.PIPH);
  };

  double r = r0, u_ox = 0.0;
  if (eeqcod == 2) {
    // EEQCOD 2 keeps the sweep ratio OFRAT. Each mole of steam split frees half a mole of oxygen,
    // so u_ox is 0.5·x_w·U over the x_o·r supplied. For example, x_w 0.9, U 0.8, x_o 0.21 and r 4
    // give 0.36/0.84, about 0.43.
    u_ox = 0.5 * x_w * U / (x_o * r);
    const double m_an = m_ca * r * M_an / M_ca;
    const double m_an_out = m_an * item(d, position, kAnodeRatio) * at(d.PIPMM, pipes.anode_out) / M_an;
    T_out = mixture_temperature(r, item(d, position, kAnodeRatio), m_an, m_an_out);
    settle(pipes.cathode_out, ca_out, T_out, true, medium_ca);
    settle(pipes.anode_out, an_out, T_out, true, medium_an);
  } else {
    // EEQCOD 1 keeps T_out and moves the sweep flow. The balance residual at T_out, divided by
    // what a unit of sweep gas gains from its inlet enthalpy to T_out, corrects m_an in one step.
    double m_an = m_ca * r * M_an / M_ca;
    const double m_an_out = m_an * item(d, position, kAnodeRatio) * at(d.PIPMM, pipes.anode_out) / M_an;
    settle(pipes.cathode_out, ca_out, T_out, true, medium_ca);
    settle(pipes.anode_out, an_out, T_out, false, medium_an);
    const double h_ca_out = h_at(ca_out.p(), T_out, pipes.cathode_out, medium_ca);
    const double h_an_out = h_at(an_out.p(), T_out, pipes.anode_out, medium_an);
    const double h_star = h_at(an_in.p(), T_out, pipes.anode_in, at(d.MEDCOD, pipes.anode_in));
    m_an += (m_an * an_in.h() + m_ca * ca_in.h() - P - Q - m_ca_out * h_ca_out - m_an_out * h_an_out) /
            (h_star - an_in.h());
    // The sweep ratio follows back from the corrected mass flows.
    r = m_an / m_ca * M_ca / M_an;
    u_ox = 0.5 * x_w * U / (x_o * r);
    const bool capped = u_ox > 1.0;
    // There is too little oxygen to carry off. The ratio is set so that u_ox equals kOxygenCap,
    // and the outlet temperature is then recomputed from the mixture balance.
    if (capped) {
      r = 0.5 * x_w * U / (x_o * kOxygenCap);
      u_ox = kOxygenCap;
    }
    std::vector<double> sweep = anode_gas;
    double total = 0.0;
    // ELANOD turns the sweep inlet gas into the anode outlet gas for this ratio. The total it
    // returns serves as the anode mole ratio when the temperature is recomputed.
    ELANOD(d.NCOMP, names, U, x_w, r, sweep, total);
    set_composition_row(d, d.NLIN + kAnodeRow, sweep);
    if (capped) {
      const double m_an_capped = m_ca * r * M_an / M_ca;
      T_out = mixture_temperature(r, total, m_an_capped,
                                  m_an_capped * total * at(d.PIPMM, d.NLIN + kAnodeRow) / M_an);
      settle(pipes.cathode_out, ca_out, T_out, true, medium_ca);
      SETKNOWN(d.NLIN, pipes.anode_out, kPipeStart, T_out, kLevelComputed, d.KNWT, d.PIPT);
      write_fmt(kUnitMessages,
                "(/' 31.70 WARNING ---> ELECTROLYSER (APPARATUS NO.',I4,').'/20X,'TEMPERATURE AT OUTLET TOO HIGH,',"
                "' RESULTING IN SHORTAGE'/20X,'OF CO2 OR O2. '' TEMPERATURE LOWERED TO',F6.1)",
                no, T_out);
    }
    // The anode outlet enthalpy uses the sweep composition in the spare row.
    SETKNOWN(d.NLIN, pipes.anode_out, kPipeStart, h_at(an_out.p(), T_out, d.NLIN + kAnodeRow, medium_an),
             kLevelComputed, d.KNWH, d.PIPH);
    // On passes before the last, the anode outlet pipe also takes the sweep composition.
    if (!d.LAST) set_composition_row(d, pipes.anode_out, sweep);
  }
  status = 0;

  // The rows of the mass-flow system.
  auto row = static_cast<std::int32_t>(std::lround(item(d, position, kMassRow)));
  const auto coefficient = [&](std::int32_t k) -> double& { return d.EQBASE->at(row, k); };
  // Cathode outlet mass equals RMK·M_ca_out/M_ca times the cathode inlet mass.
  coefficient(pipes.cathode_in) = item(d, position, kCathodeRatio) * M_ca_out / M_ca;
  coefficient(pipes.cathode_out) = -1.0;
  // The anode row is written only when (UOX) holds a value.
  if (ISDEF(item(d, position, kUoxUsed))) {
    ++row;
    coefficient(pipes.anode_in) = item(d, position, kAnodeRatio) * at(d.PIPMM, pipes.anode_out) / M_an;
    coefficient(pipes.anode_out) = -1.0;
  }
  // When power or off-design cell data fix the flow, one more row pins the cathode inlet mass flow
  // to m_ca.
  if (power_given || (off_design && (ISDEF(real(kElVcell)) || ISDEF(real(kElCdens))))) {
    ++row;
    coefficient(pipes.cathode_in) = 1.0;
    at(d.EQBRHS, row) = m_ca;
  }
  // At EEQCOD 1, the right side of the cell's energy row gets the power plus the loss.
  if (eeqcod == 1)
    at(d.EQRHS, static_cast<std::int32_t>(std::lround(item(d, position, kEnergyRow)))) = P + Q;

  // Only the last pass writes results back into the items and cell data.
  if (d.LAST) {
    item(d, position, kUoxUsed) = u_ox;
    item(d, position, kPower) = P / dcac;
    real(kElRcell) = R;
    real(kElVcell) = V;
    real(kElCdens) = i;
    real(kElAcell) = A;
  }
}

}  // namespace vorcalc
