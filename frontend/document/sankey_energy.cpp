#include "frontend/document/sankey_energy.h"

#include <cmath>
#include <map>

#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"

namespace corvane::document {

namespace {

namespace code = nerida::code;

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

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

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

std::vector<TSignedFlow> SignedEnergyFlows(const std::vector<nerida::TAResult*>& pipes) {
  std::vector<TSignedFlow> flows;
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
  for (const auto& [medium, shared] : ends) {
    double reference = 0;
    if (SharedReference(shared, reference)) references[medium] = reference;
  }
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    const auto reference = references.find(PipeMedium(pipes[i]));
    double m = 0, fuel = 0;
    if (reference == references.end() || !Read(pipes[i], code::kMassFlow, 0, m) || std::fabs(m) <= kNoFlow) continue;
    Read(pipes[i], code::kHeatingValueFlow, 0, fuel);
    float* flow[2] = {&flows[i].Start, &flows[i].End};
    for (const int end : {0, 1}) {
      double h = 0;
      if (Read(pipes[i], code::kEnthalpy, end, h)) *flow[end] = static_cast<float>(fuel + m * (h - reference->second));
    }
  }
  return flows;
}

}  // namespace corvane::document
