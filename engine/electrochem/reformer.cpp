#include "engine/electrochem/reformer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus_kit/code_and_name.h"
#include "engine/electrochem/component_list.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/elements.h"
#include "engine/gasmix/equilibrium.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kSide1Items = item_slot(ty::kReformer, "PIN1");
constexpr std::int32_t kSide2Items = item_slot(ty::kReformer, "PIN2");
constexpr std::int32_t kDele = item_slot(ty::kReformer, "DELE");
constexpr std::int32_t kRpsm = item_slot(ty::kReformer, "RPSM");
constexpr std::int32_t kPreact = item_slot(ty::kReformer, "PREACT");
constexpr std::int32_t kTreact = item_slot(ty::kReformer, "TREACT");
// Slot 19 has no key of the reformer's own: it holds a first-iteration
// estimate only when one of the keys the record reader puts there (ESTOFR
// and the others) is given.
constexpr std::int32_t kSfrati = item_slot(ty::kReformer, "SFRATI");
constexpr std::int32_t kFirstRatio = 19;
constexpr double kStartRatio = 2.0;

constexpr std::int32_t kFuelCode = 2, kSteamCode = 3, kProductCode = 4;

// The species the reformer's equilibrium considers, in this order.
constexpr std::array<std::string_view, 13> kSpecies = {"H2", "CH4", "H2S", "H2O", "CO",  "CO2", "N2",
                                                       "AR", "HCL", "C(S)", "SO2", "O2",  "HF"};

// The pipes of a reformer by their roles (0 where there is none) and the
// two sides' lists.
struct ReformerPipes {
  std::int32_t fuel = 0, steam = 0, product = 0, heat_in = 0, heat_out = 0;
  std::array<SidePipes, 2> side;
};

ReformerPipes reformer_pipes(std::int32_t position, Pipes pipes) {
  ReformerPipes r;
  const auto add = [](PipeList& list, std::int32_t& n, std::int32_t k) {
    list.push_back(k);
    ++n;
  };
  for (std::int32_t k = 1; k <= pipes.count(); ++k) {
    if (pipes.to(k) == position) {
      const std::int32_t code = pipes.end_code(k);
      const bool process = code == kFuelCode || code == kSteamCode;
      (code == kFuelCode ? r.fuel : code == kSteamCode ? r.steam : r.heat_in) = k;
      SidePipes& s = r.side[process ? 0 : 1];
      add(s.in, s.nin, k);
    }
    if (pipes.from(k) == position) {
      const bool process = pipes.start_code(k) == kProductCode;
      (process ? r.product : r.heat_out) = k;
      SidePipes& s = r.side[process ? 0 : 1];
      add(s.out, s.nout, k);
    }
  }
  return r;
}

// The molar steam-to-fuel ratio of the feed: from SFRATI when given, else
// from the two inlets' mass flows after the first iteration, else from
// the first-iteration estimate.
double molar_steam_ratio(std::int32_t position, const ReformerPipes& r, Pipes pipes, ApparatusTable apps,
                         const IterationControl& run) {
  const double Mf = pipes.molar_mass(r.fuel), Ms = pipes.molar_mass(r.steam);
  const double sfrati = item(apps, position, kSfrati);
  if (ISDEF(sfrati)) return sfrati * Mf / Ms;
  const double estimate = ISDEF(item(apps, position, kFirstRatio)) ? item(apps, position, kFirstRatio) : kStartRatio;
  if (run.ITER == 0) return estimate * Mf / Ms;
  const double ms = pipes.flow(r.steam), mf = pipes.flow(r.fuel);
  if (ms > 0.0 && mf > 0.0) return ms / mf * Mf / Ms;
  // No flow to take the ratio from: the first iteration's estimate keeps
  // the feed a mixture of both inlets.
  write_fmt(kUnitMessages,
            "(/' 3.064 WARNING ---> REFORMER (APPARATUS NUMBER ',I3,'):'/"
            "20X,'NO MASS FLOW IN THE FUEL OR STEAM INLET TO TAKE THE'/"
            "20X,'STEAM/FUEL RATIO FROM; THE ESTIMATE SFRATI =',F7.3,' IS USED.')",
            apps.number(position), estimate);
  return estimate * Mf / Ms;
}

}  // namespace

void DEFREFO(std::span<double, 50> data, std::int32_t& eeqcod, corvane::runtime::Text<12>& apname,
             std::int32_t no) {
  default_code_and_name(kReformerEnergyCode, ty::default_apparatus_name(ty::kReformer), eeqcod, apname);
  for (const auto& [slot, what] : {std::pair{kPreact, "REACTION PRESSURE PREACT"},
                                   std::pair{kTreact, "REACTION TEMPERATURE TREACT"}}) {
    if (ISDEF(data[static_cast<std::size_t>(slot - 1)])) continue;
    write_fmt(kUnitMessages, "(/' 1.030 ERROR ---> REFORMER (APPARATUS NUMBER ',I3,'):'/18X,A,' NOT SPECIFIED!')",
              no, what);
    CNTERR();
  }
}

void CMREFO(std::int32_t position, StageLists&, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  if (d.ITER == 0 && !add_components(kSpecies, d, d)) return;
  // The equilibrium's products join the component list too.
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(d.COMPNM.data()), d.COMPNM.size()};

  Pipes pipes = d;
  const ReformerPipes r = reformer_pipes(position, pipes);
  if (r.fuel == 0 || r.product == 0) {
    write_fmt(kUnitMessages,
              "(/' 3.062 ERROR ---> REFORMER (APPARATUS NUMBER ',I3,'): INCORRECT PIPECODES SPECIFIED.')", no);
    CNTERR();
    corvane::runtime::stop_run();
  }
  if (r.heat_in == 0 || r.heat_out == 0) {
    write_fmt(kUnitMessages,
              "(/' 3.063 ERROR ---> REFORMER (APPARATUS NUMBER ',I3,'):'/"
              "18X,'NO HEATING INLET OR NO HEATING OUTLET PIPE CONNECTED.')",
              no);
    CNTERR();
    return;
  }
  // Without an entry in the table of the reacting apparatus there is no
  // start composition and no place to keep one; the main calculation has
  // refused such a system already.
  const std::int32_t entry = reacting_entry(no, d, d);
  if (entry == 0) return;
  const auto e = static_cast<std::size_t>(entry - 1);
  const std::span<double> kept =
      d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM), static_cast<std::size_t>(d.MAXCOM));

  const auto x = [&](std::int32_t pipe, std::int32_t c) -> double& { return pipes.mole_fraction(pipe, c); };
  const std::span<double> feed = d.CMPWK1;
  std::ranges::fill(feed, 0.0);
  const double W = r.steam != 0 ? molar_steam_ratio(position, r, pipes, d, d) : 0.0;
  double sum = 0.0;
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) {
    double& f = at(feed, c);
    f = x(r.fuel, c) + (r.steam != 0 ? W * x(r.steam, c) : 0.0);
    sum += f;
  }
  // A feed without composition yet (an inlet not settled in this main
  // iteration, with no molar mass to take the ratio by) has no
  // equilibrium: the reformed gas stays as it was.
  if (!std::isfinite(sum) || sum <= 0.0) return;
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) at(feed, c) /= sum;

  std::array<SpeciesName, kMaxElements> species{};
  for (std::size_t k = 0; k < kSpecies.size(); ++k) species[k].assign(kSpecies[k]);
  auto nspec = static_cast<std::int32_t>(kSpecies.size());
  double T = item(d, position, kTreact);
  double ratio = d.ITER == 0 ? 1.0 : d.REACT3[e];
  std::int32_t ncomp = d.NCOMP;
  EQUIL(T, item(d, position, kPreact), 0.0, false, no, feed, ratio, d.ITER, d.CMPIDX, names, ncomp, d.MAXCOM, kept,
        species, nspec, d.LAST);
  d.NCOMP = ncomp;
  d.REACT3[e] = ratio;

  for (std::int32_t c = 1; c <= d.NCOMP; ++c) x(r.product, c) = at(kept, c);
  MIXMM(r.product, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);

  if (d.LAST)
    SPCPRP(pipes.finish(r.fuel).T(), pipes.finish(r.fuel).p(), names, d.NCOMP, d.CMPWK2, d.CMPWK3, d.CMPWK4, d.CMPWK5);
}

void CALREFO(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const auto given_or = [&](std::int32_t slot, double otherwise) {
    const double v = item(d, position, slot);
    return ISDEF(v) ? v : otherwise;
  };
  const double dele = given_or(kDele, 0.0), rpsm = given_or(kRpsm, 1.0), sfrati = given_or(kSfrati, 0.0);

  ReformerPipes r = reformer_pipes(position, d);
  std::array<std::int32_t, 2> digit = {status % 10, status / 10 % 10};
  std::int32_t missing = 0;
  for (std::size_t side = 0; side < 2; ++side) {
    if (digit[side] == 0) continue;
    if (digit[side] == 9) digit[side] = 8;
    const std::int32_t base = side == 0 ? kSide1Items : kSide2Items;
    SidePipes& s = r.side[side];
    double pin = item(d, position, base), pout = item(d, position, base + 1);
    if (PRSLK2(d.EPS, s.nout, s.out, pout, s.nin, s.in, pin, item(d, position, base + 2), d) == 1) continue;
    digit[side] = kPressuresSet;
    StreamData v{item(d, position, base + 4), item(d, position, base + 3), kNotGiven, kNotGiven,
                 item(d, position, base + 5)};
    PTDAT2(no, missing, digit[side], {s.out, s.in, s.nout, s.nin}, v, d);
  }
  status = digit[1] * 10 + digit[0];
  if (digit[0] > kPressuresSet || digit[1] > kPressuresSet || missing != 1 || at(d.APEQCD, position) == 1) return;

  if (d.ITER == 0) {
    const auto first_flow = [&](std::int32_t k, double m) {
      if (k == 0) return;
      at(d.PIPMFL, k) = m;
      d.PIPMRK.set(k, kLevelComputed);
    };
    first_flow(r.fuel, 1.0);
    first_flow(r.steam, sfrati);
    first_flow(r.product, 1.0 + sfrati);
    first_flow(r.heat_in, (1.0 + sfrati) * rpsm);
    first_flow(r.heat_out, (1.0 + sfrati) * rpsm);
  }
  EBPIPE(position, dele, d, d);
  status = kComplete;
}

}  // namespace vorcalc
