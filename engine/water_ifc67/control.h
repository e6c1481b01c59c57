// The library's error reports and iteration warnings.
//
// VAPOCTL counts every out-of-range and non-converged report of the library,
// and each one is an error of the run as well (CNTERR). Reports are written
// while the count is within the message limit; past the stop limit the run
// ends through the engine's immediate stop.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorcalc {

struct VapoCtl {
  std::int32_t message_unit = 6;  // the engine sets it to 13 when it opens its files
  std::int32_t message_limit = 1000000;
  std::int32_t stop_limit = 1000000;
  std::int32_t spare = 0;
  std::int32_t error_count = 0;
};

extern VapoCtl VAPOCTL;

// One error report. code > 0: a value out of range, code < 0: an iteration
// that did not converge; the digits of |code| name the values
// (1 P, 2 T, 3 H, 4 V, 5 S; units digit for value2). `name` is the
// reporting routine's and is not printed.
void VAPOERR(std::string_view name, int code, double value1, double value2 = 0.0);

namespace ifc67 {

// "Maximum number of iterations exceeded" with the iteration's code; not
// counted anywhere.
void iteration_warning(std::string_view code);

}  // namespace ifc67
}  // namespace vorcalc
