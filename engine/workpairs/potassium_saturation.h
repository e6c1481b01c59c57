// Potassium: the saturation line.
#pragma once

namespace vorcalc {

// Saturation pressure (bar) at T degrees Celsius; checks T under the name
// "PSLKAL  ".
double PSLKAL(const double& T);

// Saturation temperature (degrees Celsius) at p bar, by regula falsi on
// PSLKAL; checks p under the name "TSLKAL  ". Every evaluated temperature
// goes through PSLKAL's check; 40 steps without convergence end the run.
double TSLKAL(const double& p);

}  // namespace vorcalc
