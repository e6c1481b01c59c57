#include "frontend/apparatus/splitter.h"

#include <cmath>
#include <vector>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void AnalyseSplitter(TApparatus& apparatus, TPipeSides sides) {
  using namespace nerida::code;
  nerida::TCalculationResults* results = apparatus.GetCalcResults();
  const int number = apparatus.GetNumber();
  std::vector<nerida::TAResult*> ins, outs;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    const bool leaves = Leaves(pipe, number);
    if (leaves) outs.push_back(pipe);
    if ((!leaves || sides == TPipeSides::Both) && Enters(pipe, number)) ins.push_back(pipe);
  }
  if (ins.empty() || outs.empty()) return;

  auto& process = apparatus.AddProcessDescriptor(0);
  apparatus.SetFluid(&process, ins.front());
  float pIn = Value(ins.front(), kPressure, 1);
  float pOut = Value(outs.front(), kPressure, 0);
  resultview::TProcessNode* first = process.AddNode(pIn, Value(ins.front(), kEnthalpy, 1));
  resultview::TProcessNode* outlet = process.AddNode(pOut, Value(outs.front(), kEnthalpy, 0));
  process.AddTrajectory(first, outlet, Value(ins.front(), kMassFlow, 0));

  bool unequal = false;
  // Each further pipe at its own end: inlets at their exits, outlets at
  // their entrances; all flows at the entrances.
  const auto join = [&](const std::vector<nerida::TAResult*>& pipes, int end, float& pressure) {
    for (std::size_t i = 1; i < pipes.size(); ++i) {
      const float p = Value(pipes[i], kPressure, end);
      if (std::fabs(pressure - p) > 0.001f) unequal = true;
      pressure = p;
      process.AddTrajectory(process.AddNode(p, Value(pipes[i], kEnthalpy, end)), outlet,
                            Value(pipes[i], kMassFlow, 0));
    }
  };
  join(ins, 1, pIn);
  join(outs, 0, pOut);
  SetResult(results->Get(nerida::lookup::kApparatus, number), code::kPressureDifference,
            unequal ? kNotGiven : static_cast<double>(pIn - pOut));
}

}  // namespace corvane::apparatus
