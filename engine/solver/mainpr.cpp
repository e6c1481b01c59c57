#include "engine/solver/mainpr.h"

#include <array>

#include "engine/solver/maincalc.h"
#include "engine/passkit/optimiser_state.h"

namespace vorcalc {

void MAINPR(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype) {
  // What the calculations keep lasts one run; a process may hold several
  // runs one after another.
  MAINST = MainState{};
  ABORTF = false;
  std::int32_t n = 0;
  std::array<double, OptimiserState::kVariables> x{};
  OPTDRV(napp, apnum, aptype, n, x);
  if (ABORTF) return;
  OPTACT = false;
  double f = 0.0;
  OBJFUN(n, x, f);
}

// The hook between post-processing and export takes no action.
void POSTHK() {}

}  // namespace vorcalc
