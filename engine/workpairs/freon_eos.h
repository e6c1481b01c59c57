// The refrigerant block's equation of state and caloric functions: the
// Martin-Hou equation with five volume terms and an exponential sixth, and
// an ideal-gas heat capacity. They serve vapour and gas states only; the
// saturated liquid comes from the saturated vapour and the latent heat.
// Units are the block's (freon_records.h).
#pragma once

#include <cstdint>

#include "engine/workpairs/freon_records.h"

namespace vorcalc {

// MODE 1: P := the pressure at (v, T). Any other MODE: v := the volume at
// (P, T) by Newton steps; the v passed in is the start unless it lies more
// than 20 % from R T / P (pass 0 for none). 100 steps without convergence
// write the iteration message and leave the last step's volume.
void EOS(double& P, double& v, const double& T, const std::int32_t& MODE, const FreonRecord& rec);

// Specific enthalpy at (v, T); P enters only as P v, so it is the pressure
// at which v was found.
double ENTHLP(const double& P, const double& v, const double& T, const FreonRecord& rec);

// MODE 1: s := the entropy at (v, T). Any other MODE: T := the temperature
// at which the entropy at v is s, by Newton steps from T (459.67 R when T
// is below 100 R, written back in both modes).
void ENTRPY(double& s, const double& v, double& T, const std::int32_t& MODE, const FreonRecord& rec);

struct HeatCapacities {
  double cp = 0.0, cv = 0.0, ratio = 0.0;
  double sound = 0.0;  // speed of sound, ft/s
};
HeatCapacities CPCVFR(const double& T, const double& v, const FreonRecord& rec);

}  // namespace vorcalc
