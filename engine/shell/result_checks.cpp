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
#include "engine/base/workar.h"
#include "engine/gasmix/mixture.h"
#include "engine/medium/properties.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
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

// Types whose energy from outside is their DELE where given, else none:
// what enters them leaves them, but for that.
bool known_balance(int type) {
  switch (type) {
    case ty::kCondenser:
    case ty::kFlashedHeater:
    case ty::kHeatExchanger:
    case ty::kDeaerator:
    case ty::kNode:
    case ty::kNodeWithEnergy:
    case ty::kHeatExchangerWithEnergy:
    case ty::kValve:
    case ty::kDrum:
    case ty::kMoistureSeparator:
    case ty::kSeparator:
      return true;
    default:
      return false;
  }
}

// Types through which the flows pass without heat: their entropy can only rise.
bool adiabatic(int type) {
  switch (type) {
    case ty::kTurbine:
    case ty::kPump:
    case ty::kNode:
    case ty::kValve:
    case ty::kCompressor:
      return true;
    default:
      return false;
  }
}

// How the pressure goes from a machine's inlet to its outlet: a turbine
// expands, a pump or compressor compresses, a valve throttles or leaves it.
enum class Direction { None, Falls, FallsOrStays, Rises };

Direction pressure_direction(int type) {
  switch (type) {
    case ty::kTurbine: return Direction::Falls;
    case ty::kValve: return Direction::FallsOrStays;
    case ty::kPump:
    case ty::kCompressor: return Direction::Rises;
    default: return Direction::None;
  }
}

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
      const PipeEnd end = r.pipes.end(k, j);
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
    found += check_pipe_energy(r, k);
    struct Value {
      std::string_view name;
      Quantity q;
      double v;
    };
    const PipeEnd start = r.pipes.start(k), end = r.pipes.finish(k);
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

int check_direction(const PlantResults& r, std::int32_t i, Direction way) {
  const auto fits = [way](double pin, double pout) {
    switch (way) {
      case Direction::Falls: return pout < pin;
      case Direction::FallsOrStays: return pout <= pin;
      case Direction::Rises: return pout > pin;
      case Direction::None: break;
    }
    return true;
  };
  for (std::int32_t a = 1; a <= r.pipes.count(); ++a) {
    if (end_at(r, a, i) != kPipeEnd) continue;
    const double pin = r.pipes.finish(a).p();
    for (std::int32_t b = 1; b <= r.pipes.count(); ++b) {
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

int check_balance(const PlantResults& r, std::int32_t i) {
  double largest = 0.0;
  for (std::int32_t k = 1; k <= r.pipes.count(); ++k)
    if (const std::int32_t j = end_at(r, k, i); j != 0)
      largest = std::max(largest, std::fabs(r.pipes.flow(k) * r.pipes.end(k, j).h()));
  // Every one of these types holds DELE in the same slot.
  constexpr std::int32_t kDeleSlot = 7;
  const double dele = r.APDAT.empty() ? kNotGiven : at(r.APDAT, r.pipes.apparatus_count(), i, kDeleSlot);
  const double open = at(r.e, i) - (ISDEF(dele) ? dele : 0.0);
  if (std::fabs(open) <= std::max(kBalanceShare * largest, kBalanceFloor)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.014 ERROR ---> THE ENERGY BALANCE OF APPARATUS',I5,' (',A,') IS OPEN BY',1PE12.4,' KW:'/"
            "17X,'THE CALCULATION DID NOT SUCCEED.')",
            at(r.APNUM, i), name_of(r, i), open);
  CNTERR();
  return 1;
}

int check_entropy(const PlantResults& r, std::int32_t i, const PipeProperties& media) {
  double produced = 0.0, largest_flow = 0.0, largest_entropy_flow = 0.0;
  for (std::int32_t k = 1; k <= r.pipes.count(); ++k) {
    const std::int32_t j = end_at(r, k, i);
    if (j == 0) continue;
    const double m = r.pipes.flow(k), s = media.entropy(k, j);
    // A medium without entropy leaves the apparatus unjudged.
    if (!ISDEF(s) || !std::isfinite(s)) return 0;
    produced += j == kPipeStart ? m * s : -m * s;
    largest_flow = std::max(largest_flow, std::fabs(m));
    largest_entropy_flow = std::max(largest_entropy_flow, std::fabs(m * s));
  }
  if (produced >= -std::max(kEntropyPerFlow * largest_flow, kEntropyShare * largest_entropy_flow)) return 0;
  write_fmt(kUnitMessages,
            "(/' 1.015 ERROR ---> THE ENTROPY OF THE FLOWS FALLS BY',1PE12.4,' KW/K IN APPARATUS',I5,' (',A,'),'/"
            "17X,'WHICH EXCHANGES NO HEAT: THE CALCULATION DID NOT SUCCEED.')",
            -produced, at(r.APNUM, i), name_of(r, i));
  CNTERR();
  return 1;
}

}  // namespace

int check_results(const PlantResults& r, const PipeProperties& media) {
  int found = check_pipes(r) + check_gas_states(r, media);
  for (std::int32_t i = 1; i <= r.pipes.apparatus_count(); ++i) {
    const int type = at(r.APTYPE, i);
    if (const Direction way = pressure_direction(type); way != Direction::None) found += check_direction(r, i, way);
    if (known_balance(type)) found += check_balance(r, i);
    if (adiabatic(type)) found += check_entropy(r, i, media);
  }
  return found;
}

void check_physical_results() {
  const PassData d = work_area_pass_data();
  const Pipes pipes(d);
  const PlantResults r{pipes, d.APNUM, d.APTYPE, WORKAR.reals(cQTOTAL), WORKAR.chars(cAPNAMS), d.APDAT};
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
