// The optimiser's state that the main calculation and the apparatus read.
#pragma once

#include <cstdint>

namespace vorcalc {

// Evaluations of the objective the minimiser may make per cycle.
inline constexpr std::int32_t kMaxEvaluations = 1000;

struct OptimiserState {
  std::int32_t NOPTCY = 0;  // optimisation cycles; 0: no &OPTI
  std::int32_t NFUNCT = 0;  // 0: the system efficiency is the objective
  std::int32_t CYCLE = 1;   // the current cycle, from 1
  std::int32_t NEVAL = 0;   // the evaluation under way in this cycle, from 1
  static constexpr int kVariables = 10, kCycles = 2;
  std::int32_t APNO[kVariables] = {}, DATCOD[kVariables] = {};
  double SCALE[kVariables] = {};  // a variable's value is X(i) x SCALE(i)
  std::int32_t NROUND[kCycles] = {};
  std::int32_t IFAIL = 0;  // the minimiser's outcome in the last cycle
};
extern OptimiserState OPTSTA;
extern bool OPTACT;  // an optimisation is evaluating the objective
extern bool ABORTF;  // the calculation was aborted

}  // namespace vorcalc
