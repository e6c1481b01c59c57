#include "engine/gasmix/polynomials.h"

#include <cmath>
#include <tuple>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

Coefficients species_coefficients(int position, double T) {
  const auto& coef = GASDATA.COEF[static_cast<std::size_t>(position - 1)];
  int range = T > kRangeSwitch ? kRangeHigh : kRangeLow;
  if (coef[0][range] == 0.0) range = range == kRangeHigh ? kRangeLow : kRangeHigh;
  // Spelled out: the loop over j, its index computed at every step, cost
  // four times the seven copies, in every step of a temperature search.
  static_assert(std::tuple_size_v<Coefficients> == 7);
  return {coef[0][range], coef[1][range], coef[2][range], coef[3][range],
          coef[4][range], coef[5][range], coef[6][range]};
}

double cp_over_r(const Coefficients& a, double T) {
  return a[0] + T * (a[1] + T * (a[2] + T * (a[3] + T * a[4])));
}

double h_over_r(const Coefficients& a, double T) {
  return T * (a[0] + T * (a[1] / 2 + T * (a[2] / 3 + T * (a[3] / 4 + T * a[4] / 5)))) + a[5];
}

double s_over_r(const Coefficients& a, double T) {
  return a[0] * std::log(T) + T * (a[1] + T * (a[2] / 2 + T * (a[3] / 3 + T * a[4] / 4))) + a[6];
}

}  // namespace vorcalc
