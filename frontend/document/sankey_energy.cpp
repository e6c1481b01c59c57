#include "frontend/document/sankey_energy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"

namespace corvane::document {

namespace {

namespace code = nerida::code;

constexpr double kWaterMolarMass = 18.0152;  // kg/kmol
// Without an environment the engine's reference state lies at 25 degC.
constexpr double kReferenceTemperature = 25;
// Below this mass flow (kg/s) an end carries no flow to judge by.
constexpr double kNoFlow = 1e-6;
// The result objects hold the export's values as 4-byte floats: their
// sums and quotients wander by a few units of the seventh digit.
constexpr double kRelativeDigits = 1e-5, kAbsoluteDigits = 1e-3;

bool Read(const nerida::TAResult* pipe, int which, int end, double& value) {
  const nerida::TAResult* item = pipe->Get(which, end);
  if (!item || item->Type() != nerida::kFloatResult) return false;
  value = *static_cast<const float*>(item->Value());
  return true;
}

// What a flow on the basis of the higher heating value, with water as
// liquid, holds beyond one on the lower, with water as vapour, per kg.
// A gas mixture's: the latent heat of the water it has and of the water
// its fuel would form. A solid or liquid fuel has no water of its own to
// count: what the balances of the source it comes from on the two heating
// values differ by. Nothing for any other medium.
double LatentShare(nerida::TCalculationResults& results, const nerida::TAResult* pipe, double t0) {
  using apparatus::kinds::Integer;
  using apparatus::kinds::Value;
  if (PipeMedium(pipe).first.starts_with("FUEL")) {
    const double m = Value(pipe, code::kMassFlow, 0);
    const nerida::TAResult* source = results.Get(nerida::lookup::kApparatus, Integer(pipe, code::kFromApparatus, 0));
    if (!source || std::fabs(m) <= kNoFlow) return 0;
    const double higher = Value(source, code::kBalanceHigherHeatingValue, 0);
    const double lower = Value(source, code::kBalanceLowerHeatingValue, 0);
    if (higher == nerida::kNotGiven || lower == nerida::kNotGiven) return 0;
    return (lower - higher) / m;
  }
  const bool gasMixture = PipeMedium(pipe).first.starts_with("GASMIX");
  const nerida::TAResult* composition =
      gasMixture ? results.Get(nerida::lookup::kComposition, Integer(pipe, code::kFluidNumber, 0)) : nullptr;
  if (!composition) return 0;
  const double higher = Value(composition, code::kHigherHeatingValue, 0);
  const double lower = Value(composition, code::kLowerHeatingValue, 0);
  const double molarMass = Value(composition, code::kMolarMass, 0);
  const double water = molarMass > 0 ? apparatus::kinds::WaterFraction(*composition) * kWaterMolarMass / molarMass : 0;
  return higher - lower + water * WaterLatentHeat(t0);
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// Two ends of one state: the same enthalpy and distance from the reference.
bool Alike(const TPipeEnd& a, const TPipeEnd& b) {
  return Near(a.Enthalpy, b.Enthalpy, a.Tolerance) && Near(a.Distance, b.Distance, a.Tolerance);
}

bool Fits(const TPipeEnd& end, double reference) {
  return Near(end.Enthalpy - end.Distance, reference, end.Tolerance) ||
         Near(end.Enthalpy + end.Distance, reference, end.Tolerance);
}

}  // namespace

std::pair<std::string, int> PipeMedium(const nerida::TAResult* pipe) {
  const auto* combination = dynamic_cast<const nerida::TAResultCombination*>(pipe);
  const std::string* name = combination ? combination->TextOf(code::kMedium, 0) : nullptr;
  const std::int32_t* fluid = combination ? combination->IntOf(code::kFluidNumber, 0) : nullptr;
  return {name ? *name : std::string(), fluid ? *fluid : 0};
}

bool SharedReference(const std::vector<TPipeEnd>& ends, double& reference) {
  if (ends.empty()) return false;
  const TPipeEnd& first = ends.front();
  bool found = false;
  for (const double candidate : {first.Enthalpy - first.Distance, first.Enthalpy + first.Distance}) {
    bool all = true;
    for (const TPipeEnd& end : ends) all = all && Fits(end, candidate);
    if (!all) continue;
    if (found && !Near(reference, candidate, first.Tolerance)) return false;
    reference = candidate;
    found = true;
  }
  return found;
}

double WaterLatentHeat(double t) { return 2500.9 - 2.311 * t - 0.00134 * t * t; }

std::vector<TSignedFlow> SignedEnergyFlows(nerida::TCalculationResults& results,
                                           const std::vector<nerida::TAResult*>& pipes) {
  std::vector<TSignedFlow> flows;
  // The reference state lies in the environment when the plant defines
  // one, as the engine's exergy does.
  const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results.Get(nerida::lookup::kSystem, 0));
  const std::int32_t* components = system ? system->IntOf(code::kEnvironmentCount, 0) : nullptr;
  const float* environment = system ? system->FloatOf(code::kEnvironmentTemperature, 0) : nullptr;
  const double t0 = components && *components > 0 && environment ? *environment : kReferenceTemperature;
  std::map<std::pair<std::string, int>, std::vector<TPipeEnd>> ends;
  for (const nerida::TAResult* pipe : pipes) {
    double flow[2] = {0, 0}, m = 0, fuel = 0;
    for (const int end : {0, 1}) Read(pipe, code::kEnergyFlow, end, flow[end]);
    flows.push_back({static_cast<float>(flow[0]), static_cast<float>(flow[1])});
    if (!Read(pipe, code::kMassFlow, 0, m) || std::fabs(m) <= kNoFlow) continue;
    Read(pipe, code::kHeatingValueFlow, 0, fuel);
    for (const int end : {0, 1}) {
      double h = 0;
      if (!Read(pipe, code::kEnthalpy, end, h)) continue;
      const double distance = std::fabs((flow[end] - fuel) / m);
      ends[PipeMedium(pipe)].push_back(
          {h, distance, kRelativeDigits * (std::fabs(h) + distance + std::fabs(fuel / m)) + kAbsoluteDigits});
    }
  }
  std::map<std::pair<std::string, int>, double> references;
  std::set<std::pair<std::string, int>> oneState;
  for (const auto& [medium, shared] : ends) {
    double reference = 0;
    if (SharedReference(shared, reference)) references[medium] = reference;
    if (std::ranges::all_of(shared, [&](const TPipeEnd& end) { return Alike(end, shared.front()); }))
      oneState.insert(medium);
  }
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    const auto reference = references.find(PipeMedium(pipes[i]));
    double m = 0, fuel = 0;
    if (!Read(pipes[i], code::kMassFlow, 0, m) || std::fabs(m) <= kNoFlow) continue;
    Read(pipes[i], code::kHeatingValueFlow, 0, fuel);
    // The signed flow on the lower heating value. Where a medium has one
    // state in all its pipes (a fuel from its source), its ends leave the
    // reference open; in one state, at one pressure, enthalpy rises with
    // temperature, so an end lies below the reference when it is colder
    // than the reference temperature. (Across states it does not: water
    // throttled to 5 degC keeps the enthalpy it had at 38 degC.)
    const float latent = static_cast<float>(m * LatentShare(results, pipes[i], t0));
    float* flow[2] = {&flows[i].Start, &flows[i].End};
    for (const int end : {0, 1}) {
      double h = 0, t = 0;
      if (reference != references.end() && Read(pipes[i], code::kEnthalpy, end, h))
        *flow[end] = static_cast<float>(fuel + m * (h - reference->second));
      else if (oneState.contains(PipeMedium(pipes[i])) && Read(pipes[i], code::kTemperature, end, t) && t < t0)
        *flow[end] = static_cast<float>(fuel - (*flow[end] - fuel));
      *flow[end] -= latent;
    }
  }
  return flows;
}

}  // namespace corvane::document
