#include "engine/results/exergy_stage.h"

#include "engine/results/postpr.h"
#include "engine/results/drive_efficiency.h"
#include "engine/results/reference_enthalpy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/matvec.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/run_state.h"
#include "engine/passkit/views.h"
#include "shared/formats/heat_exergy.h"
#include "shared/formats/medium.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr double kMolarGasConstant = 8.3143;                                  // kJ/(kmol K)
constexpr double kKelvin = 273.15;                                        // exact
constexpr double kKelvinSingle = static_cast<double>(273.15F);            // as the balances from states use it
constexpr double kElementShare = static_cast<double>(0.001F);             // atoms that count as containing
constexpr double kEmptyRow = 1.0e-10;
constexpr std::int32_t kLd = 25;
constexpr std::size_t kNameLength = 8;

// Items and type codes the balances single out.
constexpr std::int32_t kDELM = 8, kEXFUEL = 15, kPOWER = 25;
constexpr std::int32_t kSink103 = 103, kSink104 = 104;
constexpr double kGasMixtureCode = corvane::formats::kGasMixture, kFuelCode = corvane::formats::kFuel;

std::string_view name_at(std::span<const char> names, std::int32_t i) {
  return {names.data() + static_cast<std::size_t>(i - 1) * kNameLength, kNameLength};
}

// The fuel exergy X = EXFUEL DELM of a boiler or reheater, 0 when either is
// missing.
double fuel_exergy(std::span<const double> APDAT, std::int32_t NAPP, std::int32_t v) {
  const double exfuel = at(APDAT, NAPP, v, kEXFUEL), delm = at(APDAT, NAPP, v, kDELM);
  return exfuel > 0.0 && delm > 0.0 ? exfuel * delm : 0.0;
}

}  // namespace

ComponentExergies ENVEXG(const ExergyEnvironment& env, std::span<const SpeciesName> names, std::int32_t n) {
  const double T0K = kKelvin + env.T0;
  const std::int32_t m = env.NENVSP;
  std::vector<SpeciesName> reference(static_cast<std::size_t>(std::max(m, 1)));
  for (std::int32_t j = 1; j <= m; ++j) reference[static_cast<std::size_t>(j - 1)] = SpeciesName(name_at(env.ENVSPC, j));
  std::vector<double> g(reference.size()), d(reference.size()), eps(reference.size());
  SPCGIB(env.p0, env.T0, m, reference, g);
  for (std::int32_t j = 1; j <= m; ++j) {
    const auto p = static_cast<std::size_t>(j - 1);
    d[p] = -kMolarGasConstant * T0K * SAFLN(env.ENVMF[p]) - g[p];
  }
  MATVEC(m, m, kLd, env.ENVINV, d, eps);

  // Atoms of every database element in every component, and each used
  // element's exergy from the environment's element list.
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t listed = 0;
  ELMDB(list, listed);
  std::vector<std::int32_t> counts(static_cast<std::size_t>(kLd * std::max(n, 1)), 0);
  ELMMAT(names, n, counts);
  const auto atoms = [&](std::int32_t e, std::int32_t i) { return static_cast<double>(at(std::span<std::int32_t>(counts), kLd, e, i)); };

  ComponentExergies r;
  const auto size = static_cast<std::size_t>(std::max(n, 0));
  r.exergy.assign(size, 0.0), r.enthalpy.assign(size, 0.0), r.entropy.assign(size, 0.0);
  r.defined.assign(size, true);
  std::vector<double> gi(size), cp(size);
  SPCPRP(env.T0, env.p0, names, n, gi, r.enthalpy, cp, r.entropy);
  std::vector<std::int32_t> missing;
  std::vector<double> value(kMaxElements, 0.0);
  for (std::int32_t e = 1; e <= listed; ++e) {
    bool occurs = false;
    for (std::int32_t i = 1; i <= n; ++i) occurs = occurs || atoms(e, i) != 0.0;
    if (!occurs) continue;
    const SpeciesName symbol(list[static_cast<std::size_t>(e - 1)].view());
    std::int32_t found = 0;
    for (std::int32_t k = 1; k <= m && found == 0; ++k)
      if (SpeciesName(name_at(env.ENVELM, k)) == symbol) found = k;
    if (found > 0) {
      value[static_cast<std::size_t>(e - 1)] = eps[static_cast<std::size_t>(found - 1)];
      continue;
    }
    write_fmt(kUnitMessages,
              "(/1X,A,' WARNING ---> NAMELIST &ENVIRN'/20X,'THE ELEMENT ',A8,'IS NOT DEFINED'/"
              "20X,'THE EXERGY OF COMPONENTS CONTAINING THIS ELEMENT '/20X,'IS ASSUMED TO BE ZERO'/)",
              kUndefinedElementWarning, symbol.view());
    missing.push_back(e);
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto p = static_cast<std::size_t>(i - 1);
    double sum = gi[p];
    for (std::int32_t e = 1; e <= listed; ++e) sum += atoms(e, i) * value[static_cast<std::size_t>(e - 1)];
    r.exergy[p] = sum;
    for (const std::int32_t e : missing)
      if (atoms(e, i) >= kElementShare) r.exergy[p] = 0.0, r.defined[p] = false;
  }
  return r;
}

double FUELEX(double q) { return (0.9775 * q / 1000.0 + 2.41) * 1000.0; }

double FUELEF(double q) { return (0.0065 * q / 1000.0 + 0.069) * 1000.0; }

double supplied_heat_exergy(Pipes view, std::span<const double> APDAT, std::int32_t v, std::int32_t type, double T0) {
  if (is_fired(type) || power_of(type) != Shaft::None || at_plant_edge(type)) return 0.0;
  const int slot = item_table::slot_in(type, "DELE");
  if (slot == 0) return 0.0;
  const double dele = at(APDAT, view.apparatus_count(), v, slot);
  if (!ISDEF(dele) || dele >= 0.0) return 0.0;
  std::vector<double> ends;
  for (std::int32_t k = 1; k <= view.count(); ++k) {
    if (view.from(k) == v) ends.push_back(view.start(k).T());
    if (view.to(k) == v) ends.push_back(view.finish(k).T());
  }
  return corvane::formats::heat_exergy_taken_in(-dele, ends, T0);
}

void EXRRST(std::int32_t v, std::span<const std::int32_t> APTYPE, std::int32_t NAPP, std::span<const double> APDAT,
            const ExergySums& s, std::span<double> APEXEF) {
  const std::int32_t code = at(APTYPE, v), type = code / 10;
  const double in = s.total[2][0], out = s.total[2][1];
  double& eff1 = at(APEXEF, NAPP, v, 1);
  double& eff2 = at(APEXEF, NAPP, v, 2);
  double& eff3 = at(APEXEF, NAPP, v, 3);
  eff1 = eff2 = eff3 = kNotGivenPreset;
  // Delivered over absorbed exergy is a share of what was absorbed only
  // where something was absorbed and nothing delivered was lost: a
  // condenser's cooling water that enters below the surroundings'
  // temperature and leaves above them loses exergy as it is heated.
  const auto quotient = [](double& into, double num, double den) {
    if (den > 0.0 && num >= 0.0) into = num / den;
  };
  // Outgoing over incoming exergy is a share of what came in only while
  // what came in is positive and what went out is not negative: a gas below
  // the surroundings' pressure carries negative exergy, and the quotient of
  // two such flows (a throttle's 340 %) tells nothing.
  const auto share = [&eff2](double outgoing, double incoming) {
    if (incoming > 0.0 && outgoing >= 0.0) eff2 = outgoing / incoming;
  };
  const Shaft power_role = power_of(type);
  const bool fired = is_fired(type);
  if (!fired && power_role == Shaft::None) share(out, in + s.heat);
  const double power = at(APDAT, NAPP, v, kPOWER);
  const auto& A = s.total;
  const auto& B = s.chemical;
  const auto& C = s.physical;
  // Heat taken in from outside is exergy absorbed, as its loss counts it:
  // a combustor heated from outside raises its gas's physical exergy by
  // more than its fuel's chemical exergy falls.
  const double heat = s.heat;
  if (power_role == Shaft::Gives) {
    quotient(eff1, power, in - out);
    share(out + power, in);
    return;
  }
  if (power_role == Shaft::Takes) {
    quotient(eff1, out - in, -power);
    share(out, in - power);
    return;
  }
  if (fired) {
    if (const double x = fuel_exergy(APDAT, NAPP, v); x > 0.0) {
      quotient(eff1, out - in, x);
      share(out, in + x);
    }
    return;
  }
  switch (exergy_rule_of(type)) {
    case ExergyRule::HeatTransfer: {
      // Delivered over absorbed exergy. Side 1 is normally the one heated
      // and gaining exergy; below the surroundings' temperature the cooled
      // side gains exergy and the heated side gives it (an evaporator), so
      // the side that gains is the one that delivers.
      const double gain1 = A[0][1] - A[0][0], gain2 = A[1][1] - A[1][0];
      if (gain1 < 0.0 && gain2 > 0.0)
        quotient(eff1, gain2, heat - gain1);
      else
        quotient(eff1, gain1, heat - gain2);
      return;
    }
    case ExergyRule::Deaerator:
      quotient(eff1, s.deaerator_mixed - s.deaerator_cold, in - out + heat - s.deaerator_cold + s.deaerator_mixed);
      return;
    case ExergyRule::Combustor:
      quotient(eff1, C[2][1] - C[2][0], B[2][0] - B[2][1] + heat);
      return;
    case ExergyRule::Drum:
      quotient(eff1, s.drum_gain_other, heat - s.drum_gain_1);
      return;
    case ExergyRule::Reformer:
      quotient(eff1, B[1][1] - B[1][0], A[0][0] - A[0][1] - C[1][1] + C[1][0] + heat);
      return;
    case ExergyRule::Gasifier:
      quotient(eff1, A[1][1] + A[0][1] - A[0][0] - C[1][0] - s.gasifier_q, B[1][0] - s.gasifier_q + heat);
      quotient(eff3, B[1][1] - s.gasifier_q, B[1][0] - s.gasifier_q);
      return;
    case ExergyRule::Transmitted:
      if (code == kSink103 || code == kSink104) eff1 = eff2 = 1.0;
      return;
  }
}

namespace {

// Streams of one medium: the same medium code and, for a gas mixture or a
// fuel, the same composition (as the export numbers them).
bool same_medium(Pipes view, std::int32_t a, std::int32_t b) {
  constexpr double kSameFraction = 1e-6;
  const double code = view.medium(a);
  if (view.medium(b) != code) return false;
  if (code != 1.0 && code != 2.0) return true;
  for (std::int32_t c = 1; c <= view.components(); ++c)
    if (std::fabs(view.mole_fraction(a, c) - view.mole_fraction(b, c)) > kSameFraction) return false;
  return true;
}

// A sink or source whose pipes all run one way: where streams enter or
// leave the plant.
bool at_border(Pipes view, std::int32_t v) {
  if (!at_plant_edge(at(view.topology().APTYPE, v) / 10)) return false;
  bool in = false, out = false;
  for (std::int32_t k = 1; k <= view.count(); ++k) in = in || view.to(k) == v, out = out || view.from(k) == v;
  return in != out;
}

// Whether the stream pipe k carries to a one-pipe sink is the plant's
// product (see ExergyBalance).
bool product(Pipes view, std::span<const double> PIPEX, std::int32_t k) {
  const std::int32_t NLIN = view.count(), a = view.from(k);
  if (std::ranges::find(RUNST.producers, a) == RUNST.producers.end()) return false;
  bool entering = false;
  double in = 0.0, out = 0.0;
  for (std::int32_t j = 1; j <= NLIN; ++j) {
    if (!same_medium(view, j, k)) continue;
    if (view.to(j) == a && at_border(view, view.from(j)))
      entering = true, in += view.flow(j) * at(PIPEX, NLIN, j, 2);
    if (view.from(j) == a && at_border(view, view.to(j))) out += view.flow(j) * at(PIPEX, NLIN, j, 1);
  }
  return entering && out > in;
}

// Compound c booked as one apparatus: its parts' transmitted exergies and
// its inner pipes' losses summed (a one-pipe part has no balance from its
// states: its exergy stands for it there too, as for a part whose side
// changes medium, `exergy_row` by position from 0), the power of its shaft
// parts, and its efficiencies from what its border pipes carry in and out,
// by the rule of a machine that gives power (or takes it). `partial` by
// pipe: see APEXRG.
CompoundExergy compound_exergy(Pipes view, std::span<const double> APDAT, std::int32_t c, std::span<const double> PIPEX,
                               const std::vector<bool>& partial, const std::vector<bool>& exergy_row,
                               std::span<const double> APEXL, std::span<const double> PIPEXL) {
  const std::int32_t NLIN = view.count(), NAPP = view.apparatus_count();
  const Topology& topology = view.topology();
  CompoundExergy r;
  bool undefined = false, states_undefined = false;
  for (const std::int32_t v : RUNST.compounds[static_cast<std::size_t>(c - 1)].parts) {
    const bool exergy_only = exergy_row[static_cast<std::size_t>(v - 1)];
    r.total += at(APEXL, NAPP, v, 1);
    r.balance += at(APEXL, NAPP, v, exergy_only ? 1 : 2);
    if (power_of(at(topology.APTYPE, v) / 10) != Shaft::None) r.power += at(APDAT, NAPP, v, kPOWER);
    for (std::int32_t k = 1; k <= NLIN; ++k)
      if ((view.from(k) == v || view.to(k) == v) && partial[static_cast<std::size_t>(k - 1)])
        undefined = true, states_undefined = states_undefined || exergy_only;
  }
  r.basis = !undefined ? LossBasis::Exergy : !states_undefined ? LossBasis::States : LossBasis::None;
  double in = 0.0, out = 0.0;
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const bool from = compound_of(RUNST.compounds, view.from(k)) == c,
               to = compound_of(RUNST.compounds, view.to(k)) == c;
    if (from && to) {
      r.total += at(PIPEXL, NLIN, k, 1);
      r.balance += at(PIPEXL, NLIN, k, 2);
    } else if (to) {
      in += view.flow(k) * at(PIPEX, NLIN, k, 2);
    } else if (from) {
      out += view.flow(k) * at(PIPEX, NLIN, k, 1);
    }
  }
  r.efficiency1 = r.efficiency2 = kNotGivenPreset;
  const auto quotient = [](double& into, double num, double den) {
    if (den > 0.0 && num >= 0.0) into = num / den;
  };
  if (r.power >= 0.0) {
    quotient(r.efficiency1, r.power, in - out);
    quotient(r.efficiency2, out + r.power, in);
  } else {
    quotient(r.efficiency1, out - in, -r.power);
    quotient(r.efficiency2, out, in - r.power);
  }
  return r;
}

}  // namespace

ExergyBalance APEXRG(const PassData& d, std::int32_t ndim10, double T0, std::span<const double> PIPEX,
                     std::span<const double> PIPEXC, const std::vector<bool>& partial, std::span<double> APEXEF,
                     std::span<double> APEXL, std::span<double> PIPEXL) {
  const Pipes view(d);
  const Topology& topology = view.topology();
  const std::int32_t NLIN = view.count(), NAPP = view.apparatus_count();
  const Composition comp = view.composition();
  const double T0K = T0 + kKelvinSingle;
  const auto flow = [&](std::int32_t k) { return view.flow(k); };
  const auto ex = [&](std::int32_t k, std::int32_t j) { return at(PIPEX, NLIN, k, j); };
  const auto entropy = [&](std::int32_t k, std::int32_t j) {
    std::int32_t pipe = k;
    const PipeEndValues e = view.end(k, j);
    return SPHMED(e.p(), e.h(), view.mass_fraction(k), view.medium(k), pipe, comp);
  };
  std::fill(APEXL.begin(), APEXL.begin() + 2 * NAPP, 0.0);
  std::fill(PIPEXL.begin(), PIPEXL.begin() + 2 * NLIN, 0.0);
  ExergyBalance total;
  total.border.assign(static_cast<std::size_t>(NAPP), BorderBooking::None);
  // By position: whether its row from the states is its exergy row (an
  // apparatus of one pipe has no other, nor one whose side changes medium).
  std::vector<bool> exergy_row(static_cast<std::size_t>(NAPP), true);

  for (std::int32_t v = 1; v <= NAPP; ++v) {
    std::int32_t pipes = 0;
    for (std::int32_t k = 1; k <= NLIN; ++k) pipes += (view.from(k) == v) + (view.to(k) == v);
    const std::int32_t code = at(topology.APTYPE, v), type = code / 10;
    if (pipes == 1 && at_plant_edge(type)) {
      const SidePipes side = side_pipes(v, 2, NAPP, NLIN, topology.PIPCON, topology.APSID1);
      double& loss = at(APEXL, NAPP, v, 1);
      bool sink = false;
      if (side.nin == 1 && side.nout == 0) {
        loss = flow(side.inlets()[0]) * ex(side.inlets()[0], 2);
        sink = true;
      } else if (side.nout == 1 && side.nin == 0) {
        loss = -(flow(side.outlets()[0]) * ex(side.outlets()[0], 1));
      } else {
        continue;
      }
      // Booked by the sign of what it transmits (see BorderBooking), so
      // that a stream below the environment's pressure, or measured against
      // an environment whose fractions add up to more than 1, is never
      // delivered. Within a compound apparatus sinks and sources carry its
      // inner streams (the gas turbine's dummy cycle, which carries its
      // power): losses that net out within its own.
      BorderBooking& booking = total.border[static_cast<std::size_t>(v - 1)];
      if (compound_of(RUNST.compounds, v) != 0)
        booking = BorderBooking::Inner;
      else if (loss < 0.0)
        booking = BorderBooking::BroughtIn;
      else if (sink && (code == kSink103 || code == kSink104 || product(view, PIPEX, side.inlets()[0])))
        booking = BorderBooking::Delivered;
      else
        booking = BorderBooking::Lost;
      if (booking == BorderBooking::BroughtIn)
        total.input -= loss;
      else if (booking != BorderBooking::Delivered)
        total.loss += loss;
      continue;
    }
    if (pipes < 2) continue;

    ExergySums s;
    double mh = 0.0, ms = 0.0, cold_mass = 0.0;
    bool mixed_media = false;
    std::vector<std::int32_t> outlets;
    const ExergyRule rule = exergy_rule_of(type);
    for (std::int32_t u = 1; u <= 2; ++u) {
      const SidePipes side = side_pipes(v, u, NAPP, NLIN, topology.PIPCON, topology.APSID1);
      auto& A = s.total[static_cast<std::size_t>(u - 1)];
      auto& B = s.chemical[static_cast<std::size_t>(u - 1)];
      // Media of different codes have no common entropy: a fuel's is its
      // model's fixed figure, not a state's. A side whose pipes change
      // medium has its balance from the states taken from the exergies.
      double previous = 0.0;
      bool first = true;
      const auto medium = [&](std::int32_t k) {
        if (!first && view.medium(k) != previous) mixed_media = true;
        previous = view.medium(k), first = false;
      };
      for (const std::int32_t k : side.inlets()) {
        A[0] += flow(k) * ex(k, 2);
        B[0] += flow(k) * at(PIPEXC, k);
        mh += flow(k) * view.finish(k).h();
        ms += flow(k) * entropy(k, 2);
        medium(k);
      }
      for (const std::int32_t k : side.outlets()) {
        A[1] += flow(k) * ex(k, 1);
        B[1] += flow(k) * at(PIPEXC, k);
        mh -= flow(k) * view.start(k).h();
        ms -= flow(k) * entropy(k, 1);
        medium(k);
        outlets.push_back(k);
      }
      // The deaerator heats the inflows colder than its outflow; a side
      // without an outlet has nothing to compare them with.
      if (rule == ExergyRule::Deaerator && side.nout > 0) {
        const double hot = view.start(side.outlets()[0]).T();
        for (const std::int32_t k : side.inlets())
          if (view.finish(k).T() < hot) s.deaerator_cold += flow(k) * ex(k, 2), cold_mass += flow(k);
      }
      if (rule == ExergyRule::Drum) {
        for (const std::int32_t k : side.inlets())
          (view.end_code(k) == 1 ? s.drum_gain_1 : s.drum_gain_other) -= flow(k) * ex(k, 2);
        for (const std::int32_t k : side.outlets())
          (view.start_code(k) == 1 ? s.drum_gain_1 : s.drum_gain_other) += flow(k) * ex(k, 1);
      }
      if (rule == ExergyRule::Gasifier)
        for (const std::int32_t k : side.outlets())
          if (view.start_code(k) == 6) s.gasifier_q = flow(k) * ex(k, 1);
    }
    if (rule == ExergyRule::Deaerator)
      for (const std::int32_t k : outlets) s.deaerator_mixed = cold_mass * ex(k, 1);
    for (std::size_t c = 0; c < 2; ++c) {
      for (std::size_t r = 0; r < 2; ++r) s.physical[r][c] = s.total[r][c] - s.chemical[r][c];
      for (auto* t : {&s.total, &s.chemical, &s.physical}) (*t)[2][c] = (*t)[0][c] + (*t)[1][c];
    }
    s.heat = supplied_heat_exergy(view, d.APDAT, v, type, T0);
    EXRRST(v, topology.APTYPE, NAPP, d.APDAT, s, APEXEF);

    const double loss = s.total[2][0] - s.total[2][1];
    at(APEXL, NAPP, v, 1) = loss;
    at(APEXL, NAPP, v, 2) = mixed_media ? loss : mh - T0K * ms;
    exergy_row[static_cast<std::size_t>(v - 1)] = mixed_media;
    if (is_fired(type)) {
      if (const double x = fuel_exergy(d.APDAT, NAPP, v); x > 0.0) {
        total.input += x;
        total.loss += x + loss;
      } else {
        total.input -= loss;
      }
    } else if (const Shaft shaft = power_of(type); shaft != Shaft::None) {
      const double power = at(d.APDAT, NAPP, v, kPOWER);
      total.loss += loss - power;
      // The power that drives a pump or compressor from outside the plant
      // is exergy brought in; a turbine of the plant that drives one
      // hands its power over inside.
      if (shaft == Shaft::Takes && power < 0.0 && !is_turbine_driven(d.TDPPMP, d.NTDP, ndim10, v))
        total.input -= power;
    } else if (code != kSink103 && code != kSink104) {
      // Heat taken in from outside brings its exergy into the plant, and
      // what of it the flows do not carry away is lost here.
      total.input += s.heat;
      total.loss += loss + s.heat;
    }
  }

  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const double s1 = entropy(k, 1), s2 = entropy(k, 2);
    at(PIPEXL, NLIN, k, 1) = flow(k) * (ex(k, 1) - ex(k, 2));
    at(PIPEXL, NLIN, k, 2) =
        flow(k) * ((view.start(k).h() - view.finish(k).h()) - (s1 - s2) * T0K);
    total.loss += at(PIPEXL, NLIN, k, 1);
  }
  for (std::size_t c = 0; c < RUNST.compounds.size(); ++c)
    total.compounds.push_back(
        compound_exergy(view, d.APDAT, static_cast<std::int32_t>(c + 1), PIPEX, partial, exergy_row, APEXL, PIPEXL));
  return total;
}

namespace {

struct PipeExergy {
  double chemical = 0.0;
  std::array<double, 2> physical{};
  bool partial = false;  // a component of its fluid counts with no exergy
};

// The chemical exergy of pipe k's fluid (kJ/kg), and its physical exergy
// at both ends. A fuel with a heating value is priced by the estimate from
// it (FUELEX, whose error the table of exergy flows names): a coal's
// exergy is that of the coal, not of a mixture of its elements' species.
// A gas mixture's, and a fuel's without a heating value, are the sum over
// the species of the environment-state mixture in composition row
// NLIN + 1, mole-weighted, less what its gases lose by mixing (the row's h
// and s at the environment state as a mixture of species, less its
// species' own).
PipeExergy MIXTOT(Pipes pipes, std::int32_t k, const ComponentExergies& species, double T0, double p0) {
  const std::int32_t work = pipes.count() + 1;
  const double T0K = T0 + kKelvin;
  const Composition comp = pipes.composition();
  const double code = pipes.medium(k), x = pipes.mass_fraction(k), lhv = pipes.lhv(k);
  PipeExergy r;
  if (code == kFuelCode && ISDEF(lhv)) {
    r.chemical = FUELEX(lhv);
  } else if (code > 0.0) {
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::vector<double> fractions(static_cast<std::size_t>(pipes.components()));
    for (std::int32_t i = 1; i <= pipes.components(); ++i) {
      r.partial = r.partial || (!species.defined[static_cast<std::size_t>(i - 1)] && pipes.mole_fraction(k, i) > 0.0);
      const double y = pipes.mole_fraction(work, i);
      fractions[static_cast<std::size_t>(i - 1)] = y;
      if (y <= 0.0) continue;
      const auto p = static_cast<std::size_t>(i - 1);
      s1 += y * species.exergy[p], s2 += y * species.enthalpy[p], s3 += y * species.entropy[p];
    }
    const double Mr = pipes.molar_mass(work);
    if (Mr != 0.0) {
      std::int32_t row = work;
      const double hm = HPTMED(p0, T0, x, kGasMixtureCode, row, comp);
      row = work;
      const double sm = SPTMED(p0, T0, x, kGasMixtureCode, row, comp);
      const double M = MOLMAS(pipes.components(), pipes.compositions().COMPNM, fractions);
      r.chemical = (s1 - s2 + 1000.0 * M * hm - (1000.0 * M * sm - s3) * T0K) / (1000.0 * Mr);
    }
  }
  const auto [h0, s0] = reference_state(pipes, k, p0, T0);
  std::int32_t pipe = k;
  for (std::int32_t j = 1; j <= 2; ++j) {
    const PipeEnd e = pipes.end(k, j);
    const double p = e.p();
    double h = 0.0, s = 0.0;
    pipe = k;
    if (code > 0.0) {
      const double T = e.T();
      h = HPTMED(p, T, x, code, pipe, comp);
      pipe = k;
      s = SPTMED(p, T, x, code, pipe, comp);
    } else {
      h = e.h();
      s = SPHMED(p, h, x, code, pipe, comp);
    }
    r.physical[static_cast<std::size_t>(j - 1)] = (h - h0) - (s - s0) * T0K;
  }
  return r;
}

// Row NLIN + 1 of the compositions: pipe l's fluid as it would be at the
// environment state, holding only what the environment defines, its
// solids beside its gases: a coal's carbon is most of its exergy, and its
// sulphur and ash are counted as the environment defines them. Its water
// stays whole: the mixture's properties at that state condense what
// exceeds the saturation there, exactly as they do for the pipe's own
// reference state, so the chemical exergy counts the condensed water at its
// worth against the environment's humidity and the pipe's total exergy
// rests on one state of its fluid. Water left out as liquid would carry no
// exergy here while the reference state still holds its enthalpy and
// entropy; a reaction that makes or takes water would then seem to gain
// exergy, against a dry environment by some 60 kJ per mol of it.
void environment_mixture(Pipes pipes, std::int32_t l, const ComponentExergies& species) {
  const std::int32_t work = pipes.count() + 1;
  double sum = 0.0;
  for (std::int32_t i = 1; i <= pipes.components(); ++i) {
    const double entry = species.defined[static_cast<std::size_t>(i - 1)] ? pipes.mole_fraction(l, i) : 0.0;
    pipes.mole_fraction(work, i) = entry;
    sum += entry;
  }
  pipes.molar_mass(work) = sum > kEmptyRow ? pipes.molar_mass(l) : 0.0;
}

}  // namespace

ExergyBalance ENVCMP(const PassData& d, std::int32_t ndim10, const ExergyEnvironment& env, const ExergyResults& r) {
  const Pipes pipes(d);
  const ComponentExergies species = ENVEXG(env, pipes.compositions().COMPNM, pipes.components());
  for (std::size_t i = 0; i < species.enthalpy.size() && i < r.CMPH.size() && i < r.CMPS.size(); ++i)
    r.CMPH[i] = species.enthalpy[i], r.CMPS[i] = species.entropy[i];
  const std::int32_t NLIN = pipes.count();
  std::vector<bool> partial(static_cast<std::size_t>(NLIN));
  for (std::int32_t l = 1; l <= NLIN; ++l) {
    environment_mixture(pipes, l, species);
    const PipeExergy e = MIXTOT(pipes, l, species, env.T0, env.p0);
    at(r.PIPEXC, l) = e.chemical;
    at(r.PIPEX, NLIN, l, 1) = e.chemical + e.physical[0];
    at(r.PIPEX, NLIN, l, 2) = e.chemical + e.physical[1];
    partial[static_cast<std::size_t>(l - 1)] = e.partial;
  }
  return APEXRG(d, ndim10, env.T0, r.PIPEX, r.PIPEXC, partial, r.APEXEF, r.APEXL, r.PIPEXL);
}

void ENVCMP(WorkArea& w, const CycleControl& c, ExergyBalance& balance) {
  ExergyEnvironment env;
  env.T0 = c.TENV, env.p0 = c.PENV, env.NENVSP = c.NENVSP;
  env.ENVSPC = w.chars(cENVSPC), env.ENVELM = w.chars(cENVELM);
  env.ENVMF = w.reals(cENVMF), env.ENVINV = w.reals(cENVINV);
  ExergyResults r{w.reals(cPIPEX), w.reals(cPIPEXC), w.reals(cPIPEXL), w.reals(cAPEXL),
                  w.reals(cAPEXEF), w.reals(cCMPH), w.reals(cCMPS)};
  const PassData d = work_area_pass_data(c, w);
  balance = ENVCMP(d, c.NDIM10, env, r);
  // The export, written after the listing, books the plant's exergy as the
  // listing's table does.
  RUNST.exergy_input = balance.input;
  RUNST.exergy_loss = balance.loss;
  RUNST.exergy_product.clear();
  for (const BorderBooking b : balance.border) RUNST.exergy_product.push_back(b == BorderBooking::Delivered);
}

}  // namespace vorcalc
