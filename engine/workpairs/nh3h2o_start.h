// Ammonia-water: start values of the equilibrium iterations from an
// empirical phase diagram, curves at 0.2, 5 and 50 bar interpolated in the
// logarithm of pressure.
#pragma once

namespace vorcalc {

// What EQSTRT finds: from the two given of (Tr, pr, yL, yG) the third.
enum NH3H2OStart : int {
  kStartLiquidAtTP = 1,       // yL from Tr, pr
  kStartLiquidOfVapour = 2,   // yL from pr, yG
  kStartVapourOfLiquid = 3,   // yG from pr, yL
  kStartBubbleTemperature = 4,  // Tr from pr, yL
  kStartBubblePressure = 5,   // pr from Tr, yL
  kStartDewPressure = 6,      // pr from Tr, yG
};

// Reads two of the reduced temperature Tr, reduced pressure pr and the
// ammonia mole fractions yL (liquid) and yG (vapour), writes one, by code.
void EQSTRT(double& Tr, double& pr, double& yL, double& yG, const int& code);

// 1 - 10^(-1.8 log10 pr - 3.742): above this liquid fraction at pr the
// vapour in equilibrium is taken as pure ammonia.
double nh3h2o_ammonia_limit(double pr);

}  // namespace vorcalc
