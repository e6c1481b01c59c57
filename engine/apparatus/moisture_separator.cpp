// The moisture separator and gas cooler (TYPE 22): a gas mixture (side 2)
// cooled against a coolant (side 1) gives up the water that condenses.
// Either the condensate flow per unit gas flow is given (CGRATI) and the
// gas leaves at its dew point, or the gas outlet temperature is given and
// the gas leaves with at most the water that saturates it there.
#include <cmath>

#include "engine/apparatus/moisture_separator.h"
#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/saturator.h"
#include "engine/apparatus/separator.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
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
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

// First item of each side's block in the record: side_data reads the inlet pressure here, then the
// outlet pressure, the pressure drop, the inlet temperature, the outlet temperature and one
// further stream value.
constexpr std::int32_t kStreamData1 = 1;
constexpr std::int32_t kStreamData2 = 9;
// Item slots are 1-based: DEFMSEP indexes the raw record with slot - 1, and item() takes the slot
// itself.
constexpr std::int32_t kDeltl = item_slot(ty::kMoistureSeparator, "DELTL");
constexpr std::int32_t kDele = item_slot(ty::kMoistureSeparator, "DELE");
constexpr std::int32_t kRpsm = item_slot(ty::kMoistureSeparator, "RPSM");
constexpr std::int32_t kPout2 = item_slot(ty::kMoistureSeparator, "POUT2");
constexpr std::int32_t kTout2 = item_slot(ty::kMoistureSeparator, "TOUT2");
constexpr std::int32_t kImeq = item_slot(ty::kMoistureSeparator, "IMEQ");
constexpr std::int32_t kEsttgs = item_slot(ty::kMoistureSeparator, "ESTTGS");
constexpr std::int32_t kCgrati = item_slot(ty::kMoistureSeparator, "CGRATI");
constexpr std::int32_t kDelth = item_slot(ty::kMoistureSeparator, "DELTH");
constexpr std::int32_t kEstpgs = item_slot(ty::kMoistureSeparator, "ESTPGS");
// Pipe codes 2 and 3 tell the gas outlet from the condensate outlet in CMMSEP; the two medium
// codes go to the property calls, water alone for the saturation lookups and the mixture for
// enthalpies.
constexpr std::int32_t kGasCode = 2, kCondensateCode = 3;
constexpr double kWaterCode = -1.0, kGasMixtureCode = 1.0;
// The condensate leaves just colder than the gas, and the gas is taken at
// its saturation state from just the other side.
constexpr double kDewOffset = 1e-6;

// Reached when no pressure is given, or when CGRATI and a temperature (TOUT2 or ESTTGS) are both
// given or both absent; the error is counted and the stage returns before any composition of the
// gas is set.
void report_3_45(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 3.45 ERROR   ---> MOISTURE SEPARATOR',' (APPARATUS NUMBER',I4,')'/"
            "'                   ALWAYS SPECIFY POUT2 OR ESTPGS.'/"
            "'                   TO DETERMINE MASS FLOW OF',' CONDENSATE, SPECIFY CGRATI'/"
            "'                   DO =NOT= SPECIFY TOUT2 OR ESTTGS'/"
            "'                   TO DETERMINE EXIT GAS TEMPERATURE',' SPECIFY TOUT2 OR ESTTGS'/"
            "'                   DO =NOT= SPECIFY CGRATI'/)",
            no);
  CNTERR();
}

// One side of the separator in the pass: its inlet, its outlet (the gas
// outlet on side 2) and, on side 2, the condensate outlet; 0 where absent.
struct Side {
  std::int32_t in = 0, out = 0, cond = 0;
  // One decimal digit of the pass status: 9 is the first visit, 8 means the pressures are not
  // linked yet, 7 means they are, 0 means the side needs nothing more and side_data skips it.
  std::int32_t state = 0;
};

// The condensate leaves just colder than the gas, once the gas is known.
void condensate_follows(std::int32_t gas, std::int32_t cond, Pipes pipes) {
  // Nothing is set without a condensate pipe or before the gas outlet temperature has reached the
  // computed level.
  if (cond == 0 || pipes.start(gas).level_T() < kLevelComputed) return;
  const PipeEnd condensate = pipes.start(cond);
  // E.g. gas leaving at 30 C gives condensate at 30 - 1e-6 C, with its enthalpy from the
  // gas-mixture property call at the condensate's own pressure.
  const double t = pipes.start(gas).T() - kDewOffset;
  condensate.T() = t;
  condensate.level_T() = kLevelComputed;
  // A local copy is passed, so whatever HPTMED does with its pipe argument leaves `cond`
  // untouched.
  std::int32_t pipe = cond;
  condensate.h() =
      HPTMED(condensate.p(), t, pipes.mass_fraction(cond), kGasMixtureCode, pipe, pipes.composition());
  condensate.level_h() = kLevelComputed;
}

// Pressures and stream data of one side (items from `first`): the state
// 9 becomes 8, 7 once the pressures are settled.
void side_data(std::int32_t position, std::int32_t no, Side& side, std::int32_t first, std::int32_t& missing,
               Pipes pipes, ApparatusTable apps, double eps) {
  // Sides already done (state 0) and sides missing an inlet or outlet pipe are left as they are.
  if (side.state == 0 || side.in == 0 || side.out == 0) return;
  const std::int32_t n = pipes.count();
  const PipeStateTables& states = pipes.states();
  if (side.state == 9) side.state = 8;
  // One-element views over the side's pipe numbers, the list form PRSLK2 and PTDAT2 take.
  const std::span<const std::int32_t> in(&side.in, 1), out(&side.out, 1);
  double pin = item(apps, position, first), pout = item(apps, position, first + 1);
  // A nonzero result means the inlet and outlet pressures cannot be linked yet; the side stays at
  // 8, and CALMSEP then returns for a later sweep.
  if (PRSLK2(eps, 1, out, pout, 1, in, pin, item(apps, position, first + 2), pipes) != 0)
    return;
  // The condensate outlet shares the gas outlet's pressure when it has none yet.
  if (side.cond != 0 && pipes.start(side.cond).level_p() == kLevelUnknown)
    SETKNOWN(n, side.cond, kPipeStart, pipes.start(side.out).p(), kLevelComputed, states.KNWP, states.PIPP);
  side.state = 7;
  // The temperatures go outlet first (first + 4), then inlet (first + 3), matching the {out, in}
  // order of the pipe lists; PTDAT2 adds the ends it cannot settle to `missing` and may change
  // side.state.
  StreamData v{item(apps, position, first + 4), item(apps, position, first + 3), kNotGiven, kNotGiven,
               item(apps, position, first + 5)};
  PTDAT2(no, missing, side.state, {out, in, 1, 1}, v, pipes);
}

bool temperature_known(Pipes pipes, std::int32_t pipe, std::int32_t end) {
  // Any known level counts, not only computed ones.
  return pipe != 0 && pipes.end(pipe, end).level_T() > kLevelUnknown;
}

}  // namespace

void DEFMSEP(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kMoistureSeparator, eeqcod, apname);
  // DELTH arrives in the slot the equation set-up later fills with the
  // separator's mass equation.
  data[kDelth - 1] = data[kImeq - 1];
  // Leaves IMEQ unset so that CMMSEP reads it as the row of the mass equation; a test puts 12.5 in
  // IMEQ and finds it in DELTH.
  data[kImeq - 1] = kNotGivenPreset;
  // RPSM becomes the first-iteration mass flow of both coolant pipes in CALMSEP; DELE is passed to
  // EQTOUT and EBPIPE.
  if (!ISDEF(data[kRpsm - 1])) data[kRpsm - 1] = 1.0;
  if (!ISDEF(data[kDele - 1])) data[kDele - 1] = 0.0;
}

void CMMSEP(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  // Anything but one inlet and two outlets is a counted error, and no fraction is set.
  if (s.nin != 1 || s.nout != 2) {
    write_fmt(kUnitMessages,
              "(/' 3.41 ERROR ---> A MOISTURE SEPARATOR (APPARATUS NR. ',I3,') MUST HAVE ONE'/"
              "'                 SECONDAIRY INLET PIPE AND TWO',' SECONDAIRY OUTLET PIPES.'/)",
              no);
    CNTERR();
    return;
  }
  const std::int32_t in = s.inlets[0];
  std::int32_t gas = 0, cond = 0;
  // Sorts the two outlets by pipe code; a code other than 2 or 3 fails here.
  if (!outlets_by_code(s.outlets.first(2), kGasCode, kCondensateCode, gas, cond, d)) {
    write_fmt(kUnitMessages,
              "(/' 3.42 ERROR ---> INCORRECT PIPECODES FOR MOISTURE SEPA','RATOR (APPARATUS NR ',I3,').'/"
              "'                 USE THE FOLLOWING CODES:'/"
              "'                 - GAS PIPE        :  CODE = 2'/"
              "'                 - CONDENSATE PIPE :  CODE = 3'/)",
              no);
    CNTERR();
    return;
  }

  Pipes pipes = d;
  const std::int32_t water = water_component(d);
  double yw = water != 0 ? pipes.mole_fraction(in, water) : 0.0;
  // The negated test also catches a NaN fraction; with yw at 0 nothing condenses and the gas keeps
  // the inlet composition.
  if (!(yw > 0.0)) {
    write_fmt(kUnitMessages,
              "(/' 3.43 WARNING ---> NO \"H2O\" IN INLET PIPE OF COOLER'/"
              "'                   (APPARATUS NUMBER ',I3,', PIPE',' NUMBER ',I3,').'/"
              "'                   CHANGE COMPOSTION FOR THIS PIPE !'/)",
              no, at(d.PIPNUM, in));
    yw = 0.0;
  }
  // The condensate is pure water (all zeros when there is no water component); MIXMM then
  // recomputes its molar mass.
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) pipes.mole_fraction(cond, c) = c == water ? 1.0 : 0.0;
  MIXMM(cond, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);

  const double cgrati = item(d, position, kCgrati);
  const bool condensate_mode = ISDEF(cgrati);
  double P = 0.0, T = 0.0;
  // The first main iteration takes the estimates ESTPGS and ESTTGS before POUT2 and TOUT2; later
  // iterations take the gas outlet's current state.
  if (d.ITER == 0) {
    P = ISDEF(item(d, position, kEstpgs)) ? item(d, position, kEstpgs) : item(d, position, kPout2);
    T = ISDEF(item(d, position, kEsttgs)) ? item(d, position, kEsttgs) : item(d, position, kTout2);
    // condensate_mode == ISDEF(T) holds exactly when both or neither of CGRATI and a temperature
    // are given.
    if (!ISDEF(P) || condensate_mode == ISDEF(T)) {
      report_3_45(no);
      return;
    }
  } else {
    P = pipes.start(gas).p();
    T = pipes.start(gas).T();
  }

  const double m_cond = at(d.PIPMM, cond), m_in = at(d.PIPMM, in);
  double yout = yw;
  if (!condensate_mode) {
    // Saturation pressure just below T; if it is under the water partial pressure yw P, the gas
    // leaves saturated. E.g. at 30 C and 1.01325 bar: 0.0424669 < 0.15 * 1.01325 = 0.15199, so
    // yout = 0.04191; at 60 C, 0.19946 is above 0.15199 and yout stays 0.15.
    const double psat = PTXMED(T - kDewOffset, 1.0, at(d.PIPXI, gas), kWaterCode, gas);
    if (psat < yw * P) yout = psat / P;
  } else {
    // In the first iteration, CGRATI kg of condensate per unit of inflow; later, the current flows
    // of the two pipes.
    const double wanted = d.ITER == 0 ? cgrati : at(d.PIPMFL, cond);
    const double inflow = d.ITER == 0 ? 1.0 : at(d.PIPMFL, in);
    // Without a water component no condensate can form: any wish for one
    // is short of water, none is no change.
    const double nc = m_cond > 0.0 ? wanted / m_cond : (wanted > 0.0 ? HUGE_VAL : 0.0);
    const double nin = inflow / m_in;
    // E.g. CGRATI 0.2: nc = 0.2 / 0.018015 = 11.10 mol against yw nin = 0.15 / 0.026514 = 5.66
    // mol, so a warning is written and the gas leaves dry.
    if (yw * nin < nc) {
      write_fmt(kUnitMessages,
                "(/' 3.44 WARNING ---> IN A MOISTURE SEPARATOR (APPARAT','US NR. ',I3,') NOT ENOUGH '/"
                "'                   WATER IS COMING IN, TO REACH THE ','REQUIRED  MASSFLOW '/"
                "'                   RATE OF CONDENSATE!!'/)",
                no);
      yout = 0.0;
    } else {
      // Water balance in moles. E.g. CGRATI 0.05: nin = 37.716, nc = 2.775, so yout = (5.657 -
      // 2.775) / (37.716 - 2.775) = 0.08248.
      yout = (yw * nin - nc) / (nin - nc);
    }
  }

  // An inlet of water alone leaves nothing else to scale.
  const double scale = yw < 1.0 ? (1.0 - yout) / (1.0 - yw) : 0.0;
  for (std::int32_t c = 1; c <= d.NCOMP; ++c)
    pipes.mole_fraction(gas, c) = c == water ? yout : pipes.mole_fraction(in, c) * scale;
  MIXMM(gas, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);
  // Condensate mass per unit inlet mass: (yw - yout) / (1 - yout) mol condensed per mol in, times
  // the ratio of molar masses. E.g. 0.11282 * 0.018015 / 0.026514 = 0.07666.
  const double r = (yw - yout) * (m_cond / m_in) / (1.0 - yout);

  // With the temperature given, the flows are left to the equation system: the row numbered by
  // IMEQ gets r m(in) - m(condensate) = 0.
  if (!condensate_mode) {
    FlowEquation eq;
    // When flow_equation_rows fails, no row is written.
    if (!flow_equation_rows(no, in, static_cast<std::int32_t>(std::lround(item(d, position, kImeq))), d, eq)) return;
    d.EQBASE->at(eq.row, in) = r;
    d.EQBASE->at(eq.row, cond) = -1.0;
    return;
  }
  // Only the first iteration seeds the condensate flow per unit inflow; r then equals CGRATI, e.g.
  // 0.05.
  if (d.ITER == 0) at(d.PIPMFL, cond) = r;
  // A dry gas has no dew point: its outlet state is left to the pass.
  if (yout > 0.0) {
    // Dew point: saturation temperature at the water partial pressure, plus the offset. E.g.
    // 0.08248 * 1.01325 = 0.08358 bar gives 42.34 C; temperature and enthalpy are both set as
    // computed at the gas outlet start.
    const double t_gas = TPXMED(yout * P, 1.0, at(d.PIPXI, gas), kWaterCode, gas) + kDewOffset;
    std::int32_t pipe = gas;
    const double h_gas = HPTMED(P, t_gas, at(d.PIPXI, gas), kGasMixtureCode, pipe, pipes.composition());
    SETKNOWN(n, gas, kPipeStart, t_gas, kLevelComputed, d.KNWT, d.PIPT);
    SETKNOWN(n, gas, kPipeStart, h_gas, kLevelComputed, d.KNWH, d.PIPH);
  }
}

void CALMSEP(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  Side sides[2];
  // The units digit holds the coolant side, the tens digit the gas side; 99 starts both at 9, and
  // rebuild packs them back the same way.
  sides[0].state = status % 10;
  sides[1].state = status / 10 % 10;
  for (std::int32_t k = 1; k <= 2; ++k) {
    Side& side = sides[k - 1];
    const SidePipes s = side_pipes(position, k, d);
    // A coolant side with other than one inlet and one outlet is a counted error, but the sweep
    // goes on with what it has.
    if (k == 1 && (s.nin != 1 || s.nout != 1)) {
      write_fmt(kUnitMessages,
                "(/' 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN TWO',' NOT ALLOWED FOR'/"
                "'                 MOISTURE SEPARATOR',' (APPARATUS NUMBER ',I3,').'/)",
                no);
      CNTERR();
    }
    // A side without an inlet or an outlet keeps zero pipes, so side_data skips it.
    if (s.nin < 1 || s.nout < 1) continue;
    side.in = s.in[0];
    side.out = s.out[0];
    // An outlet whose start code matches the inlet's end code is the through-flow outlet, and on
    // the gas side the second outlet is the condensate; on the gas side with codes that differ,
    // the first outlet is the condensate and the second is the gas outlet.
    if (d.start_code(side.out) == d.end_code(side.in)) {
      if (k == 2 && s.nout > 1) side.cond = s.out[1];
    } else if (k == 1) {
      write_fmt(kUnitMessages,
                "(/' 4.?? WARNING ---> WRONG USE OF PIPECODES FOR PIPES OF',' THE PRIMAIRY MEDIUM'/"
                "'                   OF A MOISTURE SEPARATOR',' (APPARATUS NR. ',I3,')'/"
                "'                   THEY SHOULD BOTH HAVE HAD CODE 1 !'/)",
                no);
    } else if (s.nout > 1) {
      side.cond = side.out;
      side.out = s.out[1];
    }
  }
  Side& coolant = sides[0];
  Side& gas = sides[1];
  std::int32_t missing = 0;
  // Coolant first, then gas; `missing` collects the unsettled ends of both sides.
  side_data(position, no, coolant, kStreamData1, missing, d, d, d.EPS);
  side_data(position, no, gas, kStreamData2, missing, d, d, d.EPS);
  const auto rebuild = [&] { status = 10 * gas.state + coolant.state; };
  // While either side's pressures are unsettled, the digits are saved and the call ends.
  if (coolant.state >= 8 || gas.state >= 8) return rebuild();

  // DELTH ties the coolant outlet to the gas inlet, DELTL ties the coolant inlet to the gas
  // outlet; PTDIFF may fill one of the two temperatures and update `missing`.
  if (given_above_marker(item(d, position, kDelth)) && coolant.out != 0 && gas.in != 0)
    PTDIFF(no, missing, coolant.out, gas.in, item(d, position, kDelth), DiffKind::Temperature, d, d.EPS);
  if (given_above_marker(item(d, position, kDeltl)) && coolant.in != 0 && gas.out != 0)
    PTDIFF(no, missing, coolant.in, gas.out, item(d, position, kDeltl), DiffKind::Temperature, d, d.EPS);
  if (gas.out != 0) condensate_follows(gas.out, gas.cond, d);

  const bool energy_equation = at(d.APEQCD, position) == 2;
  // With equation code 2 and exactly one end missing, the energy balance settles it.
  if (energy_equation && missing == 1 && gas.out != 0) {
    const double dele = item(d, position, kDele);
    const PipeEnd gas_out = d.end(gas.out, kPipeStart);
    // A missing gas outlet temperature is started from ESTTGS or TOUT2 in the first iteration; in
    // later iterations EQTOUT solves for it together with the condensate.
    if (gas_out.level_T() == kLevelUnknown) {
      const double t = ISDEF(item(d, position, kEsttgs)) ? item(d, position, kEsttgs) : item(d, position, kTout2);
      // Without an estimate (the dry gas of the condensate mode) the gas
      // outlet waits for a later sweep.
      if (d.ITER == 0 && ISDEF(t)) {
        std::int32_t pipe = gas.out;
        gas_out.T() = t;
        gas_out.level_T() = kLevelComputed;
        gas_out.h() =
            HPTMED(gas_out.p(), t, at(d.PIPXI, gas.out), at(d.MEDCOD, gas.out), pipe, Pipes(d).composition());
        gas_out.level_h() = kLevelComputed;
        condensate_follows(gas.out, gas.cond, d);
      } else if (d.ITER > 0 && gas.cond != 0) {
        EQTOUT(position, dele, gas.in, gas.out, gas.cond, 1.0, d, d, d);
      }
    } else {
      // Some other end is missing: EBPIPE closes the balance. The first iteration seeds the flows
      // first: RPSM for both coolant pipes, 1 for the gas inlet, the condensate from CGRATI or its
      // current flow, and the rest to the gas outlet (e.g. 1 - 0.05 = 0.95).
      if (d.ITER == 0) {
        const double condensate =
            ISDEF(item(d, position, kCgrati)) ? item(d, position, kCgrati) : at(d.PIPMFL, gas.cond);
        const auto first_flow = [&](std::int32_t pipe, double m) {
          if (pipe == 0) return;
          at(d.PIPMFL, pipe) = m;
          d.PIPMRK.set(pipe, kLevelComputed);
        };
        first_flow(coolant.in, item(d, position, kRpsm));
        first_flow(coolant.out, item(d, position, kRpsm));
        first_flow(gas.in, 1.0);
        first_flow(gas.cond, condensate);
        first_flow(gas.out, 1.0 - condensate);
      }
      EBPIPE(position, dele, d, d);
    }
    status = kComplete;
    return;
  }
  // When every end is already known, the pass is complete; with the energy equation chosen, a
  // warning says the balance went unused.
  if (missing == 0) {
    if (energy_equation) {
      write_fmt(kUnitMessages,
                "(/' 4.56 WARNING ---> TOO MUCH DATA AVAILABLE FOR A MOI','STURE SEPARATOR'/"
                "'                   (APPARATUS NR. ',I3,') ENERGYBALANCE',' NOT USED TO CALCULATE'/"
                "'                   A TEMPERATURE!'/)",
                no);
    }
    status = kComplete;
    return;
  }
  // A side whose ends all have temperatures drops to 0 so later sweeps skip it; e.g. a gas side at
  // 7 with the coolant done packs to 70.
  if (temperature_known(d, coolant.in, kPipeEnd) && temperature_known(d, coolant.out, kPipeStart))
    coolant.state = 0;
  if (temperature_known(d, gas.in, kPipeEnd) && temperature_known(d, gas.out, kPipeStart) &&
      temperature_known(d, gas.cond, kPipeStart))
    gas.state = 0;
  rebuild();
}

}  // namespace vorcalc
