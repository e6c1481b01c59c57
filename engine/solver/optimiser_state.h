// The optimiser's state that the main calculation and the apparatus read.
#pragma once

#include <cstdint>

namespace vorcalc {

struct OptimiserState {
  std::int32_t NOPTCY = 0;  // optimisation cycles; 0: no &OPTI
  std::int32_t NFUNCT = 0;  // 0: the system efficiency is the objective
  std::int32_t CYCLE = 1;   // the current cycle, from 1
  std::int32_t NEVAL = 0;   // objective evaluations so far
  static constexpr int kVariables = 20, kCycles = 10;
  std::int32_t APNO[kVariables] = {}, DATCOD[kVariables] = {};
  double SCALE[kVariables] = {};
  std::int32_t NROUND[kCycles] = {};
};
extern OptimiserState OPTSTA;
extern bool OPTACT;  // an optimisation is evaluating the objective
extern bool ABORTF;  // the calculation was aborted

}  // namespace vorcalc
