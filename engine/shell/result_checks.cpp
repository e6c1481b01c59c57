#include "engine/shell/result_checks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/item_table.h"
#include "engine/base/workar.h"
#include "engine/gasmix/mixture.h"
#include "engine/medium/properties.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/views.h"
#include "engine/passkit/protocol.h"
#include "engine/shell/physical_ranges.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

// What the listing calls a negative mass flow (the feasibility warning's
// limit): less is the rounding of a flow that is zero.
constexpr double kNegativeFlow = -0.0005;  // kg/s
// An energy balance is closed within this part of the apparatus's largest
// enthalpy flow, and never more tightly than 1 kW: the iteration's own
// accuracy, far below what a plant engineer reads in the listing.
constexpr double kBalanceShare = 1e-4;
constexpr double kBalanceFloor = 1.0;  // kW
// Entropy may fall by rounding alone: by this much per kg/s of the largest
// flow, or by this part of the largest entropy flow.
constexpr double kEntropyPerFlow = 1e-4;  // kJ/(kg K)
constexpr double kEntropyShare = 1e-5;
// A gas mixture's temperature found from its enthalpy gives that enthalpy
// back far more closely (the lookup's tolerance is 1e-10 K).
constexpr double kSameEnthalpy = 0.1;        // kJ/kg
constexpr double kSameEnthalpyShare = 1e-5;
constexpr double kGasMixtureCode = 1.0;  // the medium code of "GASMIX"
// A pipe's ends hold one state where their pressures and enthalpies agree
// to this part (of 1 kJ/kg at least); their temperatures then agree far
// more closely than the listing's two decimals.
constexpr double kSameState = 1e-9;
constexpr double kSameTemperature = 0.05;  // K

// The surroundings' temperature where the run gives no environment.
constexpr double kSurroundings = 15.0;  // C
constexpr double kKelvin = 273.15;

std::string_view name_of(const PlantResults& r, std::int32_t i) {
  if (r.APNAMS.size() < static_cast<std::size_t>(i) * ty::kApparatusNameLength) return {};
  return {r.APNAMS.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength, ty::kApparatusNameLength};
}

// Which end of pipe k touches apparatus i: its start when the pipe leaves
// it, its end when the pipe enters it, 0 when neither. A pipe from i back
// to i counts as leaving, as in the balances.
std::int32_t end_at(const PlantResults& r, std::int32_t k, std::int32_t i) {
  if (r.pipes.from(k) == i) return kPipeStart;
  if (r.pipes.to(k) == i) return kPipeEnd;
  return 0;
}

int check_gas_states(const PlantResults& r, const PipeProperties& media) {
  int found = 0;
  for (std::int32_t k = 1; k <= r.pipes.count(); ++k) {
    for (std::int32_t j : {kPipeStart, kPipeEnd}) {
      const PipeEndValues end = r.pipes.end(k, j);
      const double h = end.h(), of_T = media.gas_enthalpy(k, j);
      if (!ISDEF(of_T) || !ISDEF(h) || std::fabs(of_T - h) <= kSameEnthalpy + kSameEnthalpyShare * std::fabs(h))
        continue;
      write_fmt(kUnitMessages,
                "(/' 1.022 ERROR ---> PIPE',I5,': THE GAS MIXTURE''S ENTHALPY',1PE12.4,' KJ/KG AT',0PF10.3,' BAR'/"
                "17X,'HAS NO TEMPERATURE FROM',F8.2,' TO',F8.2,' C, THE RANGE OF ITS PROPERTIES:'/"
                "17X,'THE CALCULATION DID NOT SUCCEED.')",
                r.pipes.number(k), h, end.p(), kGasLowestTemperature, kGasHighestTemperature);
      CNTERR();
      ++found;
      break;
    }
  }
  return found;
}

// A pipe exchanges no heat but the drop its data give it: its end's
// enthalpy is its start's less that drop, within the balances' tolerance.
int check_pipe_energy(const PlantResults& r, std::int32_t k) {
  const double m = r.pipes.flow(k), hs = r.pipes.start(k).h(), he = r.pipes.finish(k).h();
  const double dh = ISDEF(r.pipes.enthalpy_drop(k)) ? r.pipes.enthalpy_drop(k) : 0.0;
  if (!ISDEF(hs) || !ISDEF(he)) return 0;
  const double open = std::fabs(m * (hs - dh - he));
  if (open <= std::max(kBalanceShare * std::fabs(m) * std::max(std::fabs(hs), std::fabs(he)), kBalanceFloor)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.023 ERROR ---> PIPE',I5,': ITS ENTHALPY GOES FROM',1PE12.4,' TO',1PE12.4,' KJ/KG ALONG IT,'/"
            "17X,'A HEAT FLOW OF',1PE12.4,' KW THAT ITS DATA DO NOT GIVE IT:'/17X,'THE CALCULATION DID NOT SUCCEED.')",
            r.pipes.number(k), hs, he, open);
  CNTERR();
  return 1;
}

// A pipe's pressure goes from its start to its end by its code: a drop
// given (&EXCOND DELP or DELPR) or made of its height and friction. Where
// none is given the apparatus at its ends may set a lower end pressure (a
// drain throttled into a condenser), never a higher one: pressures that
// over-determine the pipe that way raise it where nothing compresses.
int check_pipe_pressure(const PlantResults& r, std::int32_t k) {
  const double ps = r.pipes.start(k).p(), pe = r.pipes.finish(k).p();
  double carried = 0.0;
  if (!ISDEF(ps) || !ISDEF(pe) || !carry_forward(ps, r.pipes.pressure_drop(k), true, carried)) return 0;
  const double off = pe - carried, tolerance = kBalanceShare * std::max(std::fabs(ps), std::fabs(pe));
  const bool drop_given = !r.pipes.states().PDFDAT.empty() && ISDEF(at(r.pipes.states().PDFDAT, r.pipes.count(), k, 1));
  if (off <= tolerance && (!drop_given || off >= -tolerance)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.024 ERROR ---> PIPE',I5,': ITS PRESSURE GOES FROM',1PE12.4,' TO',1PE12.4,' BAR ALONG IT,'/"
            "17X,'NOT TO THE',1PE12.4,' BAR ITS DATA GIVE IT:'/17X,'THE CALCULATION DID NOT SUCCEED.')",
            r.pipes.number(k), ps, pe, carried);
  CNTERR();
  return 1;
}

// Both ends of a pipe in one state, one pressure and one enthalpy, have
// one temperature: one that differs was worked out for another state (an
// earlier pressure of that end) and left standing.
int check_pipe_ends(const PlantResults& r, std::int32_t k) {
  const PipeEndValues start = r.pipes.start(k), end = r.pipes.finish(k);
  const double p = start.p(), h = start.h(), ts = start.T(), te = end.T();
  if (!ISDEF(p) || !ISDEF(h) || !ISDEF(ts) || !ISDEF(te)) return 0;
  const bool one_state = std::fabs(end.p() - p) <= kSameState * std::fabs(p) &&
                         std::fabs(end.h() - h) <= kSameState * std::max(std::fabs(h), 1.0);
  if (!one_state || std::fabs(te - ts) <= kSameTemperature) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.029 ERROR ---> PIPE',I5,': ONE PRESSURE OF',1PE12.4,' BAR AND ENTHALPY OF',1PE12.4,' KJ/KG'/"
            "17X,'AT BOTH ENDS, YET',0PF9.2,' C AT ITS START AND',F9.2,' C AT ITS END:'/"
            "17X,'THE CALCULATION DID NOT SUCCEED.')",
            r.pipes.number(k), p, h, ts, te);
  CNTERR();
  return 1;
}

int check_pipes(const PlantResults& r) {
  int found = 0;
  for (std::int32_t k = 1; k <= r.pipes.count(); ++k) {
    const std::int32_t no = r.pipes.number(k);
    const double m = r.pipes.flow(k);
    if (m <= kNegativeFlow) {
      write_fmt(kUnitMessages,
                "(/' 1.013 ERROR ---> PIPE',I5,' CARRIES A NEGATIVE MASS FLOW OF',1PE12.4,' KG/S:'/"
                "17X,'THE CALCULATION DID NOT SUCCEED.')",
                no, m);
      CNTERR();
      ++found;
    }
    found += check_pipe_energy(r, k) + check_pipe_pressure(r, k) + check_pipe_ends(r, k);
    struct Value {
      std::string_view name;
      Quantity q;
      double v;
    };
    const PipeEndValues start = r.pipes.start(k), end = r.pipes.finish(k);
    const Value values[] = {{"MASS FLOW", Quantity::Flow, m},
                            {"START PRESSURE", Quantity::Pressure, start.p()},
                            {"END PRESSURE", Quantity::Pressure, end.p()},
                            {"START TEMPERATURE", Quantity::Temperature, start.T()},
                            {"END TEMPERATURE", Quantity::Temperature, end.T()}};
    for (const Value& v : values) {
      // The marker stands where a pipe has no such value.
      if (!ISDEF(v.v) || in_physical_range(v.q, v.v, 0.0)) continue;
      write_fmt(kUnitMessages,
                "(/' 1.016 ERROR ---> PIPE',I5,': ',A,' =',1PE12.4,' LIES OUTSIDE ITS PHYSICAL RANGE:'/"
                "17X,'THE CALCULATION DID NOT SUCCEED.')",
                no, v.name, v.v);
      CNTERR();
      ++found;
    }
  }
  return found;
}

// The pressure of a machine or a valve goes its way from every inlet to
// every outlet; the losses of the other types are judged along their pipes
// and at input.
int check_direction(const PlantResults& r, std::int32_t i, PressureWay way) {
  const auto fits = [way](double pin, double pout) {
    switch (way) {
      case PressureWay::Expands: return pout < pin;
      case PressureWay::Throttles: return pout <= pin;
      case PressureWay::Compresses: return pout > pin;
      case PressureWay::Free:
      case PressureWay::Losses: break;
    }
    return true;
  };
  const std::vector<std::int32_t> own = pipes_of(i, r.pipes);
  for (const std::int32_t a : own) {
    if (end_at(r, a, i) != kPipeEnd) continue;
    const double pin = r.pipes.finish(a).p();
    for (const std::int32_t b : own) {
      if (end_at(r, b, i) != kPipeStart) continue;
      const double pout = r.pipes.start(b).p();
      if (!ISDEF(pin) || !ISDEF(pout) || fits(pin, pout)) continue;
      write_fmt(kUnitMessages,
                "(/' 1.020 ERROR ---> APPARATUS',I5,' (',A,'): THE PRESSURE GOES FROM',1PE12.4,' BAR (PIPE',I5,')'/"
                "17X,'TO',1PE12.4,' BAR (PIPE',I5,'), THE WRONG WAY: THE CALCULATION DID NOT SUCCEED.')",
                at(r.APNUM, i), name_of(r, i), pin, r.pipes.number(a), pout, r.pipes.number(b));
      CNTERR();
      return 1;
    }
  }
  return 0;
}

// What the pipes of apparatus i tell at its ends.
struct Flows {
  bool inlets = false, outlets = false;
  double largest_enthalpy_flow = 0.0, largest_flow = 0.0, largest_entropy_flow = 0.0;
  // The entropy flow out less the entropy flow in (kW/K), unknown where a
  // medium has no entropy.
  double entropy_made = 0.0;
  bool entropy_known = true;
  double coldest = kNotGiven;  // the lowest temperature at its ends, C
};

Flows flows_at(const PlantResults& r, std::int32_t i, const PipeProperties& media) {
  Flows f;
  for (const std::int32_t k : pipes_of(i, r.pipes)) {
    const std::int32_t j = end_at(r, k, i);
    const PipeEndValues end = r.pipes.end(k, j);
    const double m = r.pipes.flow(k), s = media.entropy(k, j), T = end.T();
    (j == kPipeStart ? f.outlets : f.inlets) = true;
    f.largest_enthalpy_flow = std::max(f.largest_enthalpy_flow, std::fabs(m * end.h()));
    f.largest_flow = std::max(f.largest_flow, std::fabs(m));
    if (ISDEF(T) && (!ISDEF(f.coldest) || T < f.coldest)) f.coldest = T;
    if (!ISDEF(s) || !std::isfinite(s)) {
      f.entropy_known = false;
      continue;
    }
    f.entropy_made += j == kPipeStart ? m * s : -m * s;
    f.largest_entropy_flow = std::max(f.largest_entropy_flow, std::fabs(m * s));
  }
  return f;
}

// The energy that the data of apparatus i give it to give off besides its
// pipes (DELE, kW); the marker where its type has none or none is given.
double given_energy(const PlantResults& r, std::int32_t i) {
  const int slot = item_table::slot_in(at(r.APTYPE, i), "DELE");
  return slot == 0 || r.APDAT.empty() ? kNotGiven : at(r.APDAT, r.pipes.apparatus_count(), i, slot);
}

int check_balance(const PlantResults& r, std::int32_t i, Exchange exchange, const Flows& f) {
  const double dele = given_energy(r, i);
  // A type with heat from outside takes what its flows give up where no
  // DELE says how much.
  if (exchange != Exchange::Closed && (exchange != Exchange::Heat || !ISDEF(dele))) return 0;
  const double open = at(r.e, i) - (ISDEF(dele) ? dele : 0.0);
  if (std::fabs(open) <= std::max(kBalanceShare * f.largest_enthalpy_flow, kBalanceFloor)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.014 ERROR ---> THE ENERGY BALANCE OF APPARATUS',I5,' (',A,') IS OPEN BY',1PE12.4,' KW:'/"
            "17X,'THE CALCULATION DID NOT SUCCEED.')",
            at(r.APNUM, i), name_of(r, i), open);
  CNTERR();
  return 1;
}

// The balance of a machine is its shaft's power: a turbine gives it off, a
// pump or a compressor takes it in. Flows that run the machine the other
// way make power from nothing or pay for none.
int check_shaft(const PlantResults& r, std::int32_t i, Shaft shaft, const Flows& f) {
  const double power = at(r.e, i), tolerance = std::max(kBalanceShare * f.largest_enthalpy_flow, kBalanceFloor);
  if ((shaft != Shaft::Gives || power >= -tolerance) && (shaft != Shaft::Takes || power <= tolerance)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.025 ERROR ---> APPARATUS',I5,' (',A,') ',A,' A POWER OF',1PE12.4,' KW,'/"
            "17X,'ITS FLOWS RUN IT THE WRONG WAY: THE CALCULATION DID NOT SUCCEED.')",
            at(r.APNUM, i), name_of(r, i), shaft == Shaft::Gives ? "TAKES IN" : "GIVES OFF", std::fabs(power));
  CNTERR();
  return 1;
}

// The heat apparatus i gives off to the outside (kW, 0 where it takes heat
// in): its DELE where only that crosses its boundary, else what its flows
// give up beyond the power of a shaft.
double heat_given_off(const PlantResults& r, std::int32_t i, Exchange exchange) {
  switch (exchange) {
    case Exchange::Closed: {
      const double dele = given_energy(r, i);
      return ISDEF(dele) ? std::max(dele, 0.0) : 0.0;
    }
    case Exchange::Shaft: return 0.0;
    case Exchange::Heat:
    case Exchange::PowerAndHeat:
    case Exchange::PlantEdge: break;
  }
  return std::max(at(r.e, i), 0.0);
}

// The entropy made in the apparatus: that of its flows, and that of the
// heat it gives off, taken where it leaves the plant, at the surroundings'
// temperature or at its coldest flow's where that is colder (the least the
// heat can carry away). Heat taken in may come from any temperature, so
// it is owed nothing. Below its tolerance the second law is broken.
int check_entropy(const PlantResults& r, std::int32_t i, const ApparatusTypeRow& row, const Flows& f,
                  double surroundings) {
  if (!row.entropy_judged || !f.entropy_known) return 0;
  // Streams that only enter or only leave the plant carry their entropy in
  // or out with them.
  if (row.exchange == Exchange::PlantEdge && !(f.inlets && f.outlets)) return 0;
  const double heat = heat_given_off(r, i, row.exchange);
  const double boundary = (ISDEF(f.coldest) ? std::min(surroundings, f.coldest) : surroundings) + kKelvin;
  const double made = f.entropy_made + heat / boundary;
  if (made >= -std::max(kEntropyPerFlow * f.largest_flow, kEntropyShare * f.largest_entropy_flow)) return 0;
  if (heat > 0.0) {
    write_fmt(kUnitMessages,
              "(/' 1.026 ERROR ---> THE ENTROPY FALLS BY',1PE12.4,' KW/K IN APPARATUS',I5,' (',A,'),'/"
              "17X,'WITH THE',1PE12.4,' KW OF HEAT IT GIVES OFF AT',0PF8.2,' C:'/"
              "17X,'THE CALCULATION DID NOT SUCCEED.')",
              -made, at(r.APNUM, i), name_of(r, i), heat, boundary - kKelvin);
  } else {
    write_fmt(kUnitMessages,
              "(/' 1.015 ERROR ---> THE ENTROPY OF THE FLOWS FALLS BY',1PE12.4,' KW/K IN APPARATUS',I5,' (',A,'),'/"
              "17X,'WHICH GIVES OFF NO HEAT: THE CALCULATION DID NOT SUCCEED.')",
              -made, at(r.APNUM, i), name_of(r, i));
  }
  CNTERR();
  return 1;
}

}  // namespace

int check_results(const PlantResults& r, const PipeProperties& media) {
  int found = check_pipes(r) + check_gas_states(r, media);
  const double surroundings = ISDEF(r.surroundings) ? r.surroundings : kSurroundings;
  for (std::int32_t i = 1; i <= r.pipes.apparatus_count(); ++i) {
    const ApparatusTypeRow* row = apparatus_type(at(r.APTYPE, i));
    if (row == nullptr) continue;
    const Flows f = flows_at(r, i, media);
    if (row->pressure != PressureWay::Free && row->pressure != PressureWay::Losses)
      found += check_direction(r, i, row->pressure);
    found += row->exchange == Exchange::Shaft ? check_shaft(r, i, row->shaft, f) : check_balance(r, i, row->exchange, f);
    found += check_entropy(r, i, *row, f, surroundings);
  }
  return found;
}

void check_physical_results() {
  const PassData d = work_area_pass_data();
  const Pipes pipes(d);
  const PlantResults r{pipes,  d.APNUM, d.APTYPE, WORKAR.reals(cQTOTAL), WORKAR.chars(cAPNAMS), d.APDAT,
                       CYCCOM.TENV};
  const Composition comp = pipes.composition();
  // The property routines print with the negated position.
  const auto state = [&](std::int32_t k, std::int32_t j, auto property) {
    const double p = pipes.end(k, j).p();
    std::int32_t pipe = -k;
    return ISDEF(p) ? property(p, pipe) : kNotGiven;
  };
  PipeProperties media;
  media.entropy = [&](std::int32_t k, std::int32_t j) {
    const double h = pipes.end(k, j).h();
    return state(k, j, [&](double p, std::int32_t& pipe) {
      return ISDEF(h) ? SPHMED(p, h, pipes.mass_fraction(k), pipes.medium(k), pipe, comp) : kNotGiven;
    });
  };
  media.gas_enthalpy = [&](std::int32_t k, std::int32_t j) {
    const double T = pipes.end(k, j).T();
    if (pipes.medium(k) != kGasMixtureCode || !ISDEF(T)) return kNotGiven;
    return state(k, j, [&](double p, std::int32_t& pipe) {
      return HPTMED(p, T, pipes.mass_fraction(k), pipes.medium(k), pipe, comp);
    });
  };
  check_results(r, media);
}

}  // namespace vorcalc
