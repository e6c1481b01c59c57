// The gasifier's defaults and its pressure, temperature and enthalpy pass.
#include "engine/apparatus/gasifier.h"

#include <span>

#include "engine/apparatus/combustor.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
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

// Both constants are floats widened to double, so they hold the float-rounded 0.1 and 0.05.
// first_flows uses them as the ash flow and the cooling-side flow factor on the first iteration.
constexpr double kFirstAshFlow = static_cast<double>(0.1f);
constexpr double kFirstSideOneFlow = static_cast<double>(0.05f);

// One side in the pass: its inlets, its outlet (the product gas on side
// 2), the ash, and its state digit.
struct Side {
  SidePipes pipes;
  std::int32_t out = 0, ash = 0;
  // One decimal digit of the apparatus status. CALGASF takes side 1 from the units digit and side
  // 2 from the tens digit, and puts them back the same way.
  std::int32_t state = 0;
};

// These views cover only the first nin or nout entries, so the counts must not be negative or
// exceed the arrays.
std::span<const std::int32_t> inlets(const SidePipes& s) {
  return std::span<const std::int32_t>(s.in).first(static_cast<std::size_t>(s.nin));
}
std::span<const std::int32_t> outlets(const SidePipes& s) {
  return std::span<const std::int32_t>(s.out).first(static_cast<std::size_t>(s.nout));
}

// A value that is not given leaves every listed pipe end as it was. A given value fixes that end
// of each pipe in the list.
void set_fixed(std::int32_t n, std::span<const std::int32_t> list, std::int32_t end, double v,
               std::span<std::int32_t> levels, std::span<double> values) {
  if (!ISDEF(v)) return;
  for (std::int32_t k : list) SETKNOWN(n, k, end, v, kLevelFixed, levels, values);
}

// The pressures of a side and, on side 2, the ash and product-gas
// temperatures; then its stream data. The state 9 becomes 8, and 7 once
// the pressures are settled.
void side_data(std::int32_t position, std::int32_t no, std::int32_t k, Side& side, std::int32_t& missing,
               ApparatusTable apps, Pipes pipes, double eps) {
  // A state of 0 leaves the side untouched, so a finished side costs nothing on later passes.
  if (side.state == 0) return;
  if (side.state == 9) side.state = 8;
  const PipeStateTables& states = pipes.states();
  // The two sides share one item layout. Offsets from PIN1 or PIN2 give the outlet pressure (+1),
  // the inlet temperature (+3) and the outlet temperature (+4).
  const std::int32_t n = pipes.count(), first = k == 1 ? kGasfPin1 : kGasfPin2;
  const std::span<const std::int32_t> in = inlets(side.pipes);
  // The side has a single outlet, so the list is a one-element span over side.out and lives only
  // as long as side.
  const std::span<const std::int32_t> out(&side.out, 1);
  double pin = item(apps, position, first), pout = item(apps, position, first + 1);
  set_fixed(n, in, kPipeEnd, pin, states.KNWP, states.PIPP);
  set_fixed(n, out, kPipeStart, pout, states.KNWP, states.PIPP);
  set_fixed(n, in, kPipeEnd, item(apps, position, first + 3), states.KNWT, states.PIPT);
  set_fixed(n, out, kPipeStart, item(apps, position, first + 4), states.KNWT, states.PIPT);

  const double preact = item(apps, position, kGasfPreact), dpash = item(apps, position, kGasfDpash);
  const std::span<const std::int32_t> ash(&side.ash, 1);
  // The ash pressure comes first from PASH as fixed, then from PREACT less DPASH as computed. If
  // neither is given, it waits for the gas pressure below.
  if (side.ash != 0) {
    if (const double pash = item(apps, position, kGasfPash); ISDEF(pash))
      PSETOUT(ash, 1, pash, kLevelFixed, pipes);
    else if (ISDEF(preact))
      PSETOUT(ash, 1, preact - dpash, kLevelComputed, pipes);
  }
  // On the reacting side DPREAC and DTREAC stand where the other side has
  // its stream differences.
  const double delp = k == 1 ? item(apps, position, kGasfDelp1) : kNotGiven;
  // A nonzero result means the pressures are not yet linked. The return keeps state 8, and
  // temperatures and stream data wait for a later pass.
  if (PRSLK2(eps, 1, out, pout, side.pipes.nin, in, pin, delp, pipes) != 0) return;
  side.state = kPressuresSet;
  // Example: gas at 19.5 bar, DPREAC 0.5 and DPASH 1.5 give an ash pressure of 18.0 bar.
  if (side.ash != 0 && !pipes.end(side.ash, kPipeStart).known_p())
    PSETOUT(ash, 1, item(apps, position, kGasfDpreac) + pipes.end(side.out, kPipeStart).p() - dpash, kLevelComputed,
            pipes);

  // The first field starts from the side's outlet temperature item. The other fields stay not
  // given unless a branch below sets them.
  StreamData v{item(apps, position, first + 4), kNotGiven, kNotGiven, kNotGiven, kNotGiven};
  if (k == 1) {
    v.tin = item(apps, position, kGasfTin1);
    v.delt = item(apps, position, kGasfDelt1);
  } else {
    // TIN2 is applied only when the reacting side has exactly one inlet.
    if (side.pipes.nin == 1) v.tin = item(apps, position, kGasfTin2);
    double treact = item(apps, position, kGasfTreact);
    const PipeEnd gas = pipes.end(side.out, kPipeStart);
    // Example: gas at 1290 with DTREAC 10 gives TREACT 1300. With DTASH 40, the ash then gets
    // 1260.
    if (!ISDEF(treact) && gas.level_T() != kLevelFixed) {
      // The composition stage has written the equilibrium temperature.
      gas.level_T() = kLevelComputed;
      // With TASH given, the ash temperature is fixed, so TREACT is not needed for it.
      if (!ISDEF(item(apps, position, kGasfTash))) treact = item(apps, position, kGasfDtreac) + gas.T();
    }
    if (side.ash != 0) {
      const PipeEnd a = pipes.end(side.ash, kPipeStart);
      const double tash = item(apps, position, kGasfTash);
      if (ISDEF(tash)) {
        a.T() = tash;
        a.level_T() = kLevelFixed;
      } else if (ISDEF(treact)) {
        a.T() = treact - item(apps, position, kGasfDtash);
        a.level_T() = kLevelComputed;
      }
      // Enthalpy is set only once the ash temperature is known, fixed or computed.
      if (known_level(a.level_T())) {
        // An ash without any component (no ash in the feed, no carbon
        // deposited) carries nothing.
        std::int32_t pipe = side.ash;
        a.h() = pipes.molar_mass(side.ash) > 0.0
                    ? HPTMED(a.p(), a.T(), 1.0, pipes.medium(side.ash), pipe, pipes.composition())
                    : 0.0;
        a.level_h() = kLevelComputed;
      }
    }
  }
  // Within side_data, only this call receives missing. CALGASF later reads the count both calls
  // leave in it.
  PTDAT2(no, missing, side.state, {out, in, 1, side.pipes.nin}, v, pipes);
}

// The message is written and counted, and then the run ends, so callers never go past a wrong
// outlet count.
void report_outlets(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 4.11 ERROR ---> INCORRECT NUMBER OF OUTLET PIPES FOR'/"
            "'                 GASIFIER (APPARATUS NR. ',I3,').'/)",
            no);
  CNTERR();
  corvane::runtime::stop_run();
}

// First-iteration mass flows per unit fuel, so that the energy balance
// has flows to weigh.
void first_flows(std::int32_t position, const GasifierPipes& g, ApparatusTable apps, Pipes pipes) {
  // Ratios that are not given count as zero. Example: SFRATI 0.3 and OFRATI 0.8 give a gas flow of
  // 2.1 and a cooling flow of 0.105 on each cooling pipe.
  const double sfrati = item(apps, position, kGasfSfrati), ofrati = item(apps, position, kGasfOfrati);
  const double s = ISDEF(sfrati) ? sfrati : 0.0, o = ISDEF(ofrati) ? ofrati : 0.0;
  const auto set = [&](std::int32_t k, double m) {
    // Absent pipes (0) get no flow.
    if (k == 0) return;
    pipes.flow(k) = m;
    pipes.set_mark(k, kLevelComputed);
  };
  set(g.fuel, 1.0);
  set(g.steam, s);
  set(g.oxidant, o);
  set(g.gas, 1.0 + s + o);
  set(g.ash, kFirstAshFlow);
  set(g.side1_in, kFirstSideOneFlow * (1.0 + s + o));
  set(g.side1_out, kFirstSideOneFlow * (1.0 + s + o));
}

}  // namespace

// The cooling side contributes only its first inlet and first outlet. On side 2, a later inlet
// with the same code replaces an earlier one, and outlets of codes other than 5 and 6 are ignored.
GasifierPipes gasifier_pipes(std::int32_t position, Pipes pipes) {
  GasifierPipes g;
  const SidePipes s1 = side_pipes(position, 1, pipes), s2 = side_pipes(position, kSide2, pipes);
  if (s1.nin > 0) g.side1_in = s1.in[0];
  if (s1.nout > 0) g.side1_out = s1.out[0];
  for (std::int32_t k : inlets(s2)) {
    switch (pipes.end_code(k)) {
      case 2: g.fuel = k; break;
      case 3: g.steam = k; break;
      case 4: g.oxidant = k; break;
      default:
        // The post-increment keeps only the first stray while still counting all of them.
        if (g.strays++ == 0) g.stray = k;
    }
  }
  for (std::int32_t k : outlets(s2)) {
    if (pipes.start_code(k) == 5) g.gas = k;
    if (pipes.start_code(k) == 6) g.ash = k;
  }
  return g;
}

void DEFGASF(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(corvane::formats::kGasifier, eeqcod, apname);
  // Item numbers are 1-based and data is 0-based.
  const auto slot = [&](std::int32_t k) -> double& { return data[static_cast<std::size_t>(k - 1)]; };
  // Only differences left undefined become zero, so a given DTREAC of 5 stays.
  for (std::int32_t k : {kGasfDtreac, kGasfDpreac, kGasfDele, kGasfDtash, kGasfDpash})
    if (!ISDEF(slot(k))) slot(k) = 0.0;
  // The equilibrium temperature follows from the energy balance and the
  // product gas leaves at it: a product-gas temperature given beside it
  // contradicts it, and the ash would have no temperature of its own.
  if (!ISDEF(slot(kGasfTreact)) && ISDEF(slot(kGasfTout2)) && !ISDEF(slot(kGasfTash))) {
    write_fmt(kUnitMessages,
              "(/' ERROR ---> GASIFIER (APPARATUS NUMBER ',I3,'): TOUT2 IS GIVEN WHILE TREACT IS'/"
              "'            CALCULATED FROM THE ENERGY BALANCE. GIVE TREACT (WITH DTREAC),'/"
              "'            OR LEAVE TOUT2 OUT, OR GIVE TASH.'/)",
              no);
    CNTERR();
  }
}

void CALGASF(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const GasifierPipes g = gasifier_pipes(position, d);
  Side sides[2];
  for (std::int32_t k = 1; k <= 2; ++k) {
    Side& side = sides[k - 1];
    side.pipes = side_pipes(position, k, d);
    // Example: a status of 99 gives both sides state 9.
    side.state = k == 1 ? status % 10 : status / 10 % 10;
    // The cooling side is optional: a gasifier without it has nothing to
    // do there.
    if (k == 1 && side.pipes.nin == 0 && side.pipes.nout == 0) {
      side.state = kComplete;
      continue;
    }
    // Each side may have one or two outlets. Any other count ends the run.
    if (side.pipes.nout < 1 || side.pipes.nout > 2) report_outlets(no);
    // Side 2's outlet is the pipe with code 5, not its first listed outlet.
    side.out = k == 1 ? side.pipes.out[0] : g.gas;
    if (k == 2) side.ash = g.ash;
  }
  // The composition stage stops a run without a product gas.
  if (g.gas == 0) return;

  Side& cooling = sides[0];
  Side& reacting = sides[1];
  std::int32_t missing = 0;
  // The cooling side goes first. Both calls add to the same missing count.
  side_data(position, no, 1, cooling, missing, d, d, d.EPS);
  side_data(position, no, 2, reacting, missing, d, d, d.EPS);
  // Example: reacting 7 and cooling 0 rebuild the status as 70.
  const auto rebuild = [&] { status = 10 * reacting.state + cooling.state; };
  // A side still above kPressuresSet has open pressures, so the balance waits for a later pass.
  if (cooling.state > kPressuresSet || reacting.state > kPressuresSet) return rebuild();

  const bool estofr = ISDEF(item(d, position, kGasfEstofr));
  // With EEQCOD 2 and no ESTOFR, the energy balance decides the one open temperature. With none
  // open it is skipped with a warning. With one open, first-iteration flows are seeded so EBPIPE
  // has flows to weigh.
  if (at(d.APEQCD, position) == 2 && !estofr) {
    if (missing == 0) {
      write_fmt(kUnitMessages,
                "(/' 4.71 WARNING ---> TOO MUCH DATA AVAILABLE FOR GASIFIER ','(APPARATUS NR. ',I3,').'/"
                "'                   ENERGYBALANCE NOT USED TO CALCULATE ','A TEMPERATURE!'/)",
                no);
      status = kComplete;
      return;
    }
    if (missing == 1) {
      if (d.ITER == 0) first_flows(position, g, d, d);
      EBPIPE(position, item(d, position, kGasfDele), d, d);
      status = kComplete;
      return;
    }
  } else if (at(d.APEQCD, position) == 2 && missing == 1 && d.end(g.gas, kPipeStart).level_T() == kLevelUnknown) {
    write_fmt(kUnitMessages,
              "(/' 4.64 WARNING ---> IN A GASIFIER (APPARATUS NR. ',I3,') ','IN WHICH =OFRATI= HAS'/"
              "'                   TO BE CALCULATED, THE LAST UNKNOWN ','TEMPERATURE IS THE'/"
              "'                   GAS TEMPERATURE. IT CANNOT BE CALCU','LATED FROM THE ENERGYBALANCE!'/"
              "'                   IF YOU DID THINK IT COULD BE, THEN ','PROBABLY A\"TOO LESS'/"
              "'                   DATA AVAILABLE\" ERROR WILL FOLLOW.'/)",
              no);
    return rebuild();
  }
  // The apparatus is complete when nothing is missing. Otherwise the status is rebuilt from the
  // side states for another pass.
  if (missing == 0) {
    status = kComplete;
    return;
  }
  rebuild();
}

}  // namespace vorcalc
