/*
 * Writes the routine's record when the reduced pressure lies outside 0.01 to 5.
 */
#include "engine/workpairs/nh3h2o_report.h"

namespace vorcalc::nh3h2o {

void report_pressure_range(std::string_view format, double p) {
  const double pr = p / 10.0;
  if (pr < 0.01 || pr > 5.0) corvane::runtime::write_fmt(kUnitMessages, format, p);
}

}  // namespace vorcalc::nh3h2o
