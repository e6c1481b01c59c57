#include "engine/medalis/equations/equations.h"

namespace medalis::helmholtz {

std::span<const Equation* const> equations() {
  static constexpr const Equation* kAll[] = {&kR134a, &kR32,   &kR125,  &kR410A, &kR407C, &kR404A, &kR507A,
                                             &kR22,   &kR143a, &kR290,  &kR600a, &kR600,  &kR227ea, &kR115,
                                             &kR23,   &kR218,  &kR141b, &kR142b, &kIC5,  &kNC5,
                                             &kR744,  &kR152a, &kR123,  &kNH3,   &kR11,   &kR12,   &kR113,  &kR114,
                                             &kR14,   &kR21,   &kRC318, &kR124,  &kR236ea, &kRC270};
  return kAll;
}

}  // namespace medalis::helmholtz
