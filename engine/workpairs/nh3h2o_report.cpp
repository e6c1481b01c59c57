#include "workpairs/nh3h2o_report.h"

namespace vorcalc::nh3h2o {

void report_pressure_range(std::string_view format, double pr) {
  if (pr < 0.01 || pr > 5.0) corvane::runtime::write_fmt(kUnitMessages, format, 10.0 * pr);
}

}  // namespace vorcalc::nh3h2o
