// The combustor's defaults and its pressure, temperature and enthalpy
// pass.
#include "engine/apparatus/combustor.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

using corvane::runtime::write_fmt;

namespace {

// The seed ash flow is the float 0.01f widened to double, so it carries the float's rounding
// rather than an exact 0.01.
constexpr double kFirstAshFlow = static_cast<double>(0.01f);
// Taken as lambda in correct_ratio when the ratio in hand falls below stoichiometric; also a float
// value widened to double.
constexpr double kExcessAir = static_cast<double>(1.05f);
// Reference temperature (C) of the enthalpy differences in correct_ratio.
constexpr double kReference = 25.0;

// Chosen in CALCOMB: Lambda when LAMBDA is given, Balance when the energy-equation code is 2,
// AirFactor otherwise.
enum class Mode { Lambda, Balance, AirFactor };

// h (kJ/kg) of pipe k at p and T.
double enthalpy(Pipes pipes, std::int32_t k, double p, double T) {
  std::int32_t pipe = k;
  return HPTMED(p, T, 1.0, pipes.medium(k), pipe, pipes.composition());
}

// A warning of too much data: its number, then the lines that follow
// the first, as format items.
void too_much_data(std::int32_t no, std::string_view number, std::string_view lines) {
  // The format is built at run time, so `lines` must already be quoted format items joined by '/';
  // the outer '/' characters give an empty line before and after.
  write_fmt(kUnitMessages,
            "(/' " + std::string(number) +
                " WARNING ---> TOO MUCH DATA AVAILABLE FOR COMBUSTOR (APPARATUS NUMBER',I5,').'/" +
                std::string(lines) + "/)",
            no);
}

// Inlet and outlet pressure and the ash pressure; false while the known
// pressures do not suffice. The inlets meet at the lowest of their
// pressures, so that is taken only once every inlet's is known, or once a
// sweep has made no progress: taken from the first inlet a sweep happens
// to reach, it would force that pressure on the others, and the plant's
// result would hang on the order of its apparatus.
bool pressures(std::int32_t position, std::int32_t no, const SidePipes& s, const CombustorPipes& c,
               ApparatusTable apps, Pipes pipes, IterationControl& run) {
  const double eps = run.EPS;
  const std::span<const std::int32_t> in(s.in.data(), static_cast<std::size_t>(s.nin));
  const std::span<const std::int32_t> flue(&c.flue_gas, 1);
  const double pin_item = item(apps, position, kCombPin), pout_item = item(apps, position, kCombPout);
  // known(0) is false, so a missing oxidant never counts as a known pressure.
  const auto known = [&](std::int32_t k) { return k != 0 && (pipes.start(k).known_p() || pipes.finish(k).known_p()); };
  // With no pressure item and no known pressure on the fuel, oxidant or flue gas there is nothing
  // to start from yet.
  if (!ISDEF(pin_item) && !ISDEF(pout_item) && !known(c.fuel) && !known(c.oxidant) && !known(c.flue_gas))
    return false;

  bool in_known = true, out_known = true;
  double pin = pin_item, pout = pout_item;
  if (ISDEF(pin_item)) {
    PSETIN(in, s.nin, pin, kLevelFixed, pipes);
  } else {
    // Mode 4 is passed only once a sweep has stalled; otherwise PLOW is asked for the inlets'
    // pressure without forcing it, and an open result marks the sweep as still waiting.
    std::int32_t mode = run.stalled ? 4 : 0;
    in_known = PLOW(eps, in, s.nin, pin, mode, pipes) != 1;
    run.waiting = run.waiting || (!in_known && !run.stalled);
    // The mode variable, as PLOW leaves it, goes to PSETIN as the level of the inlet pressures.
    if (in_known) PSETIN(in, s.nin, pin, mode, pipes);
  }
  if (ISDEF(pout_item)) {
    PSETOUT(flue, 1, pout, kLevelFixed, pipes);
  } else {
    std::int32_t mode = 0;
    out_known = PHIGH(eps, flue, 1, pout, mode, pipes) != 1;
  }
  if (const double delp = item(apps, position, kCombDelp); ISDEF(delp)) {
    if (in_known && out_known) {
      too_much_data(no,
                    "4.113", "'                    INLET AND OUTLET PRESSURE ARE COMPUTABLE FROM INPUT, DOWNSTREAM'/"
                    "'                    OR UPSTREAM APPARATUS WHILE DELP HAS BEEN SPECIFIED.'/"
                    "'                    DELP IGNORED !'");
    } else if (in_known) {
      // Example: inlets at 20 bar and DELP 0.5 put 19.5 bar at the flue gas's start.
      PSETOUT(flue, 1, pin - delp, kLevelComputed, pipes);
    } else if (out_known) {
      PSETIN(in, s.nin, pout + delp, kLevelComputed, pipes);
    } else {
      return false;
    }
  } else if (!in_known || !out_known) {
    // Without DELP both sides must be known on their own.
    return false;
  }

  if (c.ash != 0) {
    const double pash = item(apps, position, kCombPash), preact = item(apps, position, kCombPreact);
    // PASH wins; otherwise the reaction pressure (PREACT, or the flue gas pressure plus DPREAC)
    // less DPASH. With a flue gas at 19.5 bar and the zero defaults of DEFCOMB the ash also leaves
    // at 19.5 bar, at the computed level.
    const double p = ISDEF(pash) ? pash
                                 : (ISDEF(preact) ? preact : pipes.start(c.flue_gas).p() +
                                                                 item(apps, position, kCombDpreac)) -
                                       item(apps, position, kCombDpash);
    PSETOUT(std::span<const std::int32_t>(&c.ash, 1), 1, p, ISDEF(pash) ? kLevelFixed : kLevelComputed, pipes);
  }
  return true;
}

// The ash leaves at the reaction temperature less DTASH unless TASH is
// given; an ash pipe without components carries nothing.
void ash_state(std::int32_t position, std::int32_t no, std::int32_t ash, ApparatusTable apps, Pipes pipes,
               const ReactingTables& reacting, const RunCounts& counts) {
  const PipeEnd start = pipes.start(ash), finish = pipes.finish(ash);
  double TA = item(apps, position, kCombTash);
  if (!ISDEF(TA)) {
    double treact = item(apps, position, kCombTreact);
    if (!ISDEF(treact)) {
      // Without TREACT the reaction temperature comes from the apparatus's reacting-table entry,
      // or 0 when it has none.
      const std::int32_t e = reacting_entry(no, reacting, counts);
      treact = e != 0 ? at(reacting.REACT2, e) : 0.0;
    }
    TA = treact - item(apps, position, kCombDtash);
  }
  start.T() = TA;
  start.level_T() = kLevelComputed;
  // A zero molar mass means the ash pipe has no components; its far end is set only while both its
  // temperature and enthalpy are unknown, so the error is reported once per such pipe.
  if (pipes.molar_mass(ash) == 0.0) {
    start.h() = 0.0;
    if (finish.level_h() <= kLevelUnknown && finish.level_T() <= kLevelUnknown) {
      finish.T() = TA;
      finish.h() = 0.0;
      finish.level_T() = kLevelComputed;
      finish.level_h() = kLevelComputed;
      write_fmt(kUnitMessages,
                "(/' 4.112 ERROR  --> NO COMPONENTS IN ASHPIPE OF COMBUSTER','  (APNO.',I5,')'/"
                "'                  TEMPERATURE AND ENTHALPY AT OUTLET',' SET 0.'/"
                "'                  TOO MUCH DATA MAY RESULT!'/)",
                no);
      CNTERR();
    }
  } else {
    start.h() = enthalpy(pipes, ash, start.p(), TA);
  }
  start.level_h() = kLevelComputed;
}

// Air-factor mode: the oxidant-to-fuel ratio that brings the flue gas to
// its temperature, into the oxidant equation.
void correct_ratio(std::int32_t position, std::int32_t no, std::int32_t& status, const CombustorPipes& c,
                   ApparatusTable apps, Pipes pipes, EquationStore& eq, const IterationControl& run) {
  const std::int32_t n = pipes.count();
  const bool first = run.ITER == 0;
  const PipeEnd gas = pipes.start(c.flue_gas), oxidant = pipes.finish(c.oxidant);
  const double TG = gas.T(), TO = oxidant.T();
  const double preact = item(apps, position, kCombPreact);
  const double pG = ISDEF(preact) ? preact : gas.p();
  const double pO = oxidant.p();
  double* const cell = mass_equation_cell(apps, eq, n, position, kCombImeq2, c.fuel);
  double ofr = 0.0;
  // The first main iteration starts from ESTOFR or 5; later iterations read back the ratio stored
  // in the equation cell at the end of the previous call, and 0 when there is no cell.
  if (first) {
    const double estofr = item(apps, position, kCombEstofr);
    ofr = ISDEF(estofr) ? estofr : 5.0;
  } else if (cell != nullptr) {
    ofr = *cell;
  }
  // hG0 and dHG measure the flue gas from 25 C, at PREACT when given, else at its own pressure.
  const double hG0 = enthalpy(pipes, c.flue_gas, pG, kReference);
  const double dHG = enthalpy(pipes, c.flue_gas, pG, TG) - hG0;
  double hA = 0.0, rA = 0.0;
  // The ash is counted only after the first iteration, when its enthalpy and its flow relative to
  // the fuel exist.
  if (c.ash != 0 && !first) {
    hA = pipes.start(c.ash).h();
    rA = pipes.flow(c.ash) / pipes.flow(c.fuel);
  }
  // Mixed inlet enthalpy per unit of flue gas: fuel 1 plus oxidant ofr less ash rA. Example: ofr
  // 5, no ash, oxidant at 0 and fuel at 100 kJ/kg give 100/6 kJ/kg.
  const double HIN = (oxidant.h() * ofr - hA * rA + pipes.finish(c.fuel).h()) / (ofr + 1.0 - rA);
  // DELE per unit of inlet flow; left out in the first iteration.
  const double loss = first ? 0.0 : item(apps, position, kCombDele) / (pipes.flow(c.fuel) + pipes.flow(c.oxidant));
  const double Q = HIN - hG0 - loss;
  const double HO1 = enthalpy(pipes, c.oxidant, pO, TO), HO0 = enthalpy(pipes, c.oxidant, pO, kReference);
  double S = 0.0;
  const CompositionTables& t = pipes.compositions();
  STOICH(n, pipes.components(), t.COMPNM, t.PIPCMP, c.fuel, c.oxidant, t.PIPMM, S);
  // Lambda is the oxidant-to-fuel ratio over the stoichiometric one.
  double lambda = ofr / S;
  // An air deficit is not iterated: lambda is reset to the excess-air level and no correction step
  // is taken this call.
  if (lambda < 1.0) {
    write_fmt(kUnitMessages,
              "(/' 4.110 WARNING--> VALUE FOR LAMBDA<1 (AIR DEFICIT)'/"
              "'                  PROGRAM ASSUMES EXCESS AIR LEVEL'/)");
    lambda = kExcessAir;
  } else {
    // Near stoichiometric, a sensible rise more than 0.5% above the available enthalpy means TOUT
    // exceeds the adiabatic temperature; the call returns with the cell and status untouched.
    if (lambda < 1.001 && dHG / Q > 1.005) {
      write_fmt(kUnitMessages,
                "(/' 4.111 ERROR  --> USER DEFINED TEMPERATURE AT OUTLET',' OF COMBUSTER (APNO.',I5,'),'/"
                "'                  TOUT = ',F8.3,', HIGHER THAN',' ADIABATIC TEMPERATURE:',"
                "'                  CAN NOT BE REACHED!'/)",
                no, TG);
      CNTERR();
      return;
    }
    // Correction step toward dHG = Q. Example: S 10, lambda 1.2, Q - dHG 50, dHG - HO1 + HO0 500:
    // lambda grows by 50 * 13 / 5000 = 0.13 to 1.33.
    lambda += (Q - dHG) * (S * lambda + 1.0) / ((dHG - HO1 + HO0) * S);
    // The step may overshoot below 1; it is held just above stoichiometric.
    if (lambda < 1.0) lambda = 1.0005;
  }
  status = kComplete;
  // Stored as lambda * S, the oxidant-to-fuel ratio that the next call reads back.
  if (cell != nullptr) *cell = lambda * S;
}

}  // namespace

void DEFCOMB(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kCombustor, eeqcod, apname);
  const auto slot = [&](std::int32_t k) -> double& { return data[static_cast<std::size_t>(k - 1)]; };
  // Offsets and the heat loss default to zero so that later arithmetic on them stays defined.
  for (std::int32_t k : {kCombDtreac, kCombDpreac, kCombDele, kCombDtash, kCombDpash})
    if (!ISDEF(slot(k))) slot(k) = 0.0;
  // TOUT and LAMBDA both fix the combustion; TOUT is dropped from the data.
  if (ISDEF(slot(kCombTout)) && ISDEF(slot(kCombLambda))) {
    write_fmt(kUnitMessages,
              "(/' 4.013 WARNING ---> COMBUSTOR'/"
              "'                    TOUT AND LAMBDA CANNOT BE SPECIFIED BOTH FOR COMBUSTOR.'/"
              "'                    TOUT IS NEGLECTED!'/)");
    slot(kCombTout) = kNotGivenPreset;
  }
}

void CALCOMB(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t n = d.NLIN, no = at(d.APNUM, position);
  // Status above 8 is brought back to 8 before the checks.
  if (status > 8) status = 8;
  const SidePipes s = side_pipes(position, kSide2, d);
  const bool bad_in = s.nin < 1 || s.nin > 2, bad_out = s.nout < 1 || s.nout > 2;
  if (bad_in) {
    write_fmt(kUnitMessages,
              "(/' 4.12  ERROR ---> NUMBER OF INLET PIPES MORE THAN TWO NOT ALLOWED FOR'/"
              "'                  COMBUSTER (APPARATUS NUMBER',I5,').'/)",
              no);
    CNTERR();
  }
  if (bad_out) {
    write_fmt(kUnitMessages,
              "(/' 4.11  ERROR ---> NUMBER OF OUTLET PIPES MORE THAN TWO NOT ALLOWED FOR'/"
              "'                  COMBUSTER (APPARATUS NUMBER',I5,').'/)",
              no);
    CNTERR();
  }
  // Both counts are checked, and both errors reported, before the pass gives up.
  if (bad_in || bad_out) return;
  const std::span<const std::int32_t> in(s.in.data(), static_cast<std::size_t>(s.nin));
  const CombustorPipes c =
      combustor_pipes(in, std::span<const std::int32_t>(s.out.data(), static_cast<std::size_t>(s.nout)), d);
  // The composition stage reports a missing fuel inlet or flue-gas outlet.
  if (c.fuel == 0 || c.flue_gas == 0) return;

  const Mode mode = ISDEF(item(d, position, kCombLambda)) ? Mode::Lambda
                    : at(d.APEQCD, position) == 2         ? Mode::Balance
                                                          : Mode::AirFactor;
  // Only the first main iteration seeds flows, and not in air-factor mode: fuel 1, oxidant ESTOFR
  // or 15, the flue gas their sum (16 without ESTOFR), and the ash its seed.
  if (d.ITER == 0 && mode != Mode::AirFactor) {
    const auto first_flow = [&](std::int32_t k, double m) {
      at(d.PIPMFL, k) = m;
      d.PIPMRK.set(k, kLevelComputed);
    };
    first_flow(c.fuel, 1.0);
    double flue = 1.0;
    if (c.oxidant != 0) {
      const double estofr = item(d, position, kCombEstofr);
      const double m = ISDEF(estofr) ? estofr : 15.0;
      first_flow(c.oxidant, m);
      flue += m;
    }
    first_flow(c.flue_gas, flue);
    if (c.ash != 0) first_flow(c.ash, kFirstAshFlow);
  }

  // The pressures are settled once; status kPressuresSet makes later visits skip them.
  if (status == kVisited) {
    if (!pressures(position, no, s, c, d, d, d)) return;
    status = kPressuresSet;
  }

  if (c.ash != 0) ash_state(position, no, c.ash, d, d, d, d);
  const std::span<const std::int32_t> flue(&c.flue_gas, 1);
  if (const double tin = item(d, position, kCombTin); ISDEF(tin))
    for (std::int32_t k : in) SETKNOWN(n, k, kPipeEnd, tin, kLevelFixed, d.KNWT, d.PIPT);
  // In balance mode TOUT is cleared in the data itself, so the warning comes only once; otherwise
  // TOUT fixes the flue gas's start temperature.
  if (double& tout = item(d, position, kCombTout); ISDEF(tout)) {
    if (mode == Mode::Balance) {
      too_much_data(no,
                    "4.115", "'                    TOUT IS SPECIFIED WHILE EEQCOD = 2.'/"
                    "'                    TOUT IGNORED !'");
      tout = kNotGivenPreset;
    } else {
      SETKNOWN(n, c.flue_gas, kPipeStart, tout, kLevelFixed, d.KNWT, d.PIPT);
    }
  }

  std::int32_t open = 0;
  // A true result for the inlet ends stops the pass until they are settled.
  if (PIPSTA(kSelectEnd, s.nin, in, open, d)) return;
  if (!PIPSTA(kSelectStart, 1, flue, open, d)) {
    // In balance mode an outlet temperature estimated or better from elsewhere is thrown away at
    // both ends, and open = 1 forces the energy balance to recompute it.
    if (mode == Mode::Balance && d.end(c.flue_gas, kPipeStart).level_T() >= kLevelEstimated) {
      too_much_data(no,
                    "4.114", "'                    THE OUTLET TEMPERATURE IS COMPUTABLE FROM UPSTREAM'/"
                    "'                    APPARATUS WHILE EEQCOD = 2. THE TEMPERATURE COMPUTED FROM'/"
                    "'                    UPSTREAM APPARATUS WILL BE IGNORED AND THE OUTLET TEMPERATURE'/"
                    "'                    WILL BE RECALCULATED WITH THE ENERGY BALANCE OF THE COMBUSTOR !'");
      for (std::int32_t j : {kPipeStart, kPipeEnd}) {
        d.end(c.flue_gas, j).level_T() = kLevelUnknown;
        d.end(c.flue_gas, j).level_h() = kLevelUnknown;
      }
      open = 1;
    } else {
      status = kComplete;
    }
  }
  // Lambda and balance modes close the energy balance with DELE once the outlet is open;
  // air-factor mode instead corrects the oxidant ratio once the outlet state is known and an
  // oxidant exists.
  if (mode != Mode::AirFactor) {
    if (open == 1) {
      EBPIPE(position, item(d, position, kCombDele), d, d);
      status = kComplete;
    }
  } else if (open == 0 && c.oxidant != 0) {
    correct_ratio(position, no, status, c, d, d, d, d);
  }
}

}  // namespace vorcalc
