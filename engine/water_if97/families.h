// The region equations of one given property, as the state solvers of the
// pairs with p or T walk them: regions 1, 2 and 5 from (p, T), region 3
// from (v, T). For the specific volume region 3 is its own given value.
#pragma once

#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region5.h"

namespace vorcalc::if97 {

using PhaseFn = double (*)(double, double);

struct Family {
  PhaseFn y1;
  PhaseFn y2;
  PhaseFn y5;
  PhaseFn y3;
  bool volume;  // the property is v: region 3 needs no volume search
};

inline double volume3(double v, double) { return v; }

constexpr Family kEntropy{S1PT, S2PT, S5PT, S3VT, false};
constexpr Family kEnthalpy{H1PT, H2PT, H5PT, H3VT, false};
constexpr Family kEnergy{U1PT, U2PT, U5PT, U3VT, false};
constexpr Family kVolume{V1PT, V2PT, V5PT, volume3, true};

}  // namespace vorcalc::if97
