#include "gasmix/sublimation.h"

#include <cmath>

namespace vorcalc {

double sublimation_pressure(double T, const SublimationConstants& c) {
  double tk = T + c.kelvin;
  if (tk <= 0.0) tk = 1.0;
  const double l = std::log10(c.triple / tk);
  const double e = c.c3 * (1.0 - tk / c.triple) - c.c0 - c.c2 * l - c.c1 * (c.triple / tk - 1.0);
  return std::pow(10.0, e) / 100.0;
}

}  // namespace vorcalc
