// The boiler (TYPE 1) and the reheater (TYPE 2): any number of inlets and
// one outlet, pressures and temperatures carried by the stream data, and
// a given energy flow DELE (kW leaving the stream; a heat input is
// negative) turned into the enthalpy rise of a single stream.
#include <cstdint>

#include "engine/apparatus/boiler.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

constexpr std::int32_t kPIN = item_slot(ty::kBoiler, "PIN");
constexpr std::int32_t kPOUT = item_slot(ty::kBoiler, "POUT");
constexpr std::int32_t kDELP = item_slot(ty::kBoiler, "DELP");
constexpr std::int32_t kTIN = item_slot(ty::kBoiler, "TIN");
constexpr std::int32_t kTOUT = item_slot(ty::kBoiler, "TOUT");
constexpr std::int32_t kDELT = item_slot(ty::kBoiler, "DELT");
constexpr std::int32_t kDELE = item_slot(ty::kBoiler, "DELE");
constexpr std::int32_t kETHAB = item_slot(ty::kBoiler, "ETHAB");
constexpr std::int32_t kEXFUEL = item_slot(ty::kBoiler, "EXFUEL");
constexpr std::int32_t kESTMAS = item_slot(ty::kBoiler, "ESTMAS");
constexpr std::int32_t kLHV = item_slot(ty::kBoiler, "LHV");

// The enthalpy rise from DELE with one inlet and one outlet, once an
// enthalpy at the boiler is known; not given otherwise. An outlet without
// a mass flow yet takes ESTMAS, which it then keeps as its flow; without
// ESTMAS, or with no flow at all, no rise is formed.
double energy_rise(std::int32_t position, const SidePipes& s, Pipes pipes, ApparatusTable apps,
                   const IterationControl& run) {
  const double dele = item(apps, position, kDELE);
  if (!ISDEF(dele) || s.nin != 1 || s.nout != 1) return UNDEF();
  const std::int32_t in = s.in[0], out = s.out[0];
  const bool out_known = pipes.start(out).level_h() > kLevelUnknown;
  if (!out_known && pipes.finish(in).level_h() <= kLevelUnknown) return UNDEF();
  double m = pipes.flow(out);
  if (pipes.mark(out) == 0) {
    m = item(apps, position, kESTMAS);
    if (!ISDEF(m)) return UNDEF();
    pipes.flow(out) = m;
  }
  if (m == 0.0 || (run.ITER != 0 && out_known && pipes.flow(in) == 0.0)) return UNDEF();
  return rise_from_energy(pipes, run, in, out, m, dele);
}

}  // namespace

void DEFBOIL(std::int32_t type, ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(type, eeqcod, apname);
  const auto it = [&](std::int32_t slot) -> double& { return data[static_cast<std::size_t>(slot - 1)]; };
  if (!ISDEF(it(kETHAB))) it(kETHAB) = 1.0;
  const bool lhv = ISDEF(it(kLHV)), exfuel = ISDEF(it(kEXFUEL));
  if (lhv && !exfuel) {
    write_fmt(kUnitMessages,
              "(/'4.500 Warning---> Boiler/reheater: apparatus no.',I5/18X,'LHV has been given but EXFUEL has not.'/"
              "18X,'LHV and EXFUEL should both be given to calculate correct'/"
              "18X,'exergy values. The value of LHV is ignored!'/)",
              no);
  } else if (exfuel && !lhv) {
    write_fmt(kUnitMessages,
              "(/'4.501 Warning---> Boiler/reheater: apparatus no.',I5/18X,'EXFUEL has been given but LHV has not.'/"
              "18X,'LHV and EXFUEL should both be given to calculate correct'/"
              "18X,'exergy values. The value of EXFUEL is ignored!'/)",
              no);
  }
}

void CALBOIL(std::int32_t position, std::int32_t& status, PassData& d) {
  const SidePipes s = side_pipes(position, kSide2, d);
  const std::int32_t no = at(d.APNUM, position);
  if (s.nout != 1) {
    write_fmt(kUnitMessages,
              "(/'4.11 Error ---> Boiler/reheater: apparatus no.',I5/"
              "16X,'Number of outlet pipes more than one not allowed.'/)",
              no);
    CNTERR();
    return;
  }
  if (status == kNotVisited) status = kVisited;
  // The pressures are settled on copies of PIN and POUT: what one main
  // iteration finds for them is a state of that iteration, never data.
  double pin = item(d, position, kPIN), pout = item(d, position, kPOUT);
  PRSLK1(d.EPS, s.nout, s.out, pout, s.nin, s.in, pin, item(d, position, kDELP), d, status);
  if (status >= 8) return;

  const double dh = energy_rise(position, s, d, d, d);
  std::int32_t missing = 0;
  StreamData v{item(d, position, kTOUT), item(d, position, kTIN), UNDEF(), UNDEF(), item(d, position, kDELT)};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);
  if (ISDEF(dh)) DPPROP(dh, status, s.nin, s.in, s.nout, s.out, d);
}

}  // namespace vorcalc
