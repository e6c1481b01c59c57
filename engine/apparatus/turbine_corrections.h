// The correction curves of the isentropic efficiency of steam turbines:
// twenty numbered closed formulas and tables, each returning a factor on
// the efficiency, an efficiency (13), an enthalpy difference (15) or an
// exhaust loss (16). Number 0 stores the grid frequency that 7 and 8 read
// (50 Hz from the start of a run until then). Out-of-range arguments give a counted warning and
// the curve's value all the same.
#pragma once

#include <cstdint>

namespace vorcalc {

double FIGURE(std::int32_t nr, double x, double y = 0.0, double z = 0.0, double w = 0.0);

}  // namespace vorcalc
