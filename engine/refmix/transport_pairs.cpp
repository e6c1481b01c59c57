// The pair factors of the transport mixing rules: an energy factor fitted
// per pair of transport classes, a size factor from the critical densities.
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/refmix/state.h"
#include "engine/refmix/transport.h"
#include "platform/runtime/numeric.h"

namespace vorcalc::refmix {
namespace {

using corvane::runtime::f32;

// The pair set of two transport classes (1..11; 0: no set). Class 11, that
// of most fluids, pairs with nothing.
constexpr std::int32_t kPairSet[11][11] = {
    {1, 1, 2, 3, 4, 5, 7, 8, 10, 0, 0},   {1, 1, 0, 3, 0, 5, 0, 0, 0, 0, 0},
    {2, 0, 2, 3, 4, 6, 7, 8, 9, 0, 0},    {3, 3, 3, 3, 0, 6, 7, 12, 11, 0, 0},
    {4, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0},    {5, 5, 6, 6, 4, 0, 12, 13, 0, 0, 0},
    {7, 0, 7, 7, 0, 12, 0, 14, 0, 0, 0},  {8, 0, 8, 12, 0, 13, 14, 0, 0, 0, 0},
    {10, 0, 9, 11, 0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// k_ij = a0 + a1 dw + (a2 + a3 dw + a4 r) r per set, in single precision.
constexpr std::array<std::array<double, 5>, 14> kPairCoefficients{{
    {f32(1.041), f32(0.11), f32(-0.0403), f32(0.0367), 0},
    {f32(1.017), f32(-0.417), f32(-0.0124), f32(0.0852), 0},
    {f32(1.025), f32(0.317), f32(-0.0385), f32(-0.0258), 0},
    {f32(0.823), 0, f32(0.0673), 0, f32(-0.0051)},
    {f32(0.883), 0, f32(0.0023), 0, 0},
    {f32(0.948), 0, f32(-0.0084), 0, 0},
    {f32(0.982), 0, f32(-0.0241), 0, 0},
    {f32(0.907), 0, f32(0.0109), 0, 0},
    {f32(1.09), 0, f32(-0.1435), 0, 0},
    {f32(0.855), 0, 0, 0, 0},
    {f32(0.965), 0, 0, 0, 0},
    {f32(1.016), 0, 0, 0, 0},
    {f32(0.894), 0, 0, 0, 0},
    {f32(0.848), 0, 0, 0, 0},
}};

constexpr double kThird = f32(1.0 / 3.0);
constexpr double kSizeFactor = f32(0.07);

std::int32_t pair_set(std::int32_t class_i, std::int32_t class_j) {
  const bool known = class_i >= 1 && class_i <= 11 && class_j >= 1 && class_j <= 11;
  return known ? kPairSet[class_i - 1][class_j - 1] : 0;
}

}  // namespace

void ECSPRF() {
  const std::int32_t nc = REFMIX.SETUP.NC;
  const int n = nc < 0 ? 0 : (nc > kMaxComponents ? kMaxComponents : nc);
  ComponentArea& c = REFMIX.CMP;
  EcsArea& e = REFMIX.ECS;
  c.NC = n;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= i; ++j) {
      const int index = pair_index(i, j);
      const std::int32_t set = pair_set(c.KCLSK[i], c.KCLSK[j]);
      const double ratio = c.DCK[j] / c.DCK[i];
      if (j == i || c.NFK[i] == c.NFK[j] || set == 0) {
        e.KFIJ[index] = 1;
      } else {
        const auto& a = kPairCoefficients[set - 1];
        const double r = ratio < 1 ? 1 / ratio : ratio;
        const double dw = std::abs(c.WK[j] - c.WK[i]);
        e.KFIJ[index] = a[0] + a[1] * dw + (a[2] + a[3] * dw + a[4] * r) * r;
      }
      double q = std::pow(ratio, kThird);
      if (q < 1) q = 1 / q;
      e.LHIJ[index] = 1 + kSizeFactor * std::log(q);
    }
  }
}

}  // namespace vorcalc::refmix
