// The refrigerant block's state pairs: h and v from (P, T) and (P, x), and
// the inversions from (P, h) and (P, s). A state is vapour or gas by the
// equation of state, two-phase as the mixture of the saturated vapour and
// liquid at P, or liquid as the saturated liquid at its temperature (no
// pressure correction). Units are the block's (freon_records.h). Each
// routine checks its given values under its own 8-character name; a
// violation ends the run. A result that cannot be had (no saturated liquid
// above the critical temperature, a search that does not converge) is the
// not-given marker with one counted error.
#pragma once

#include "engine/workpairs/freon_records.h"

namespace vorcalc {

double HPTFRE(const double& P, const double& T, const FreonRecord& rec);
double VPTFRE(const double& P, const double& T, const FreonRecord& rec);
double HPXFRE(const double& P, const double& x, const FreonRecord& rec);
double VPXFRE(const double& P, const double& x, const FreonRecord& rec);

// x from (P, h), superheated vapour as 1, subcooled liquid as 0, with the
// saturation state at P.
struct Quality {
  double x, Tsat, vg, hg;
};
Quality XPHFRE(const double& P, const double& h, const FreonRecord& rec);

struct TemperatureVolume {
  double T, v;
};
TemperatureVolume TVPHFR(const double& P, const double& h, const FreonRecord& rec);

double HPSFRE(const double& P, const double& s, const FreonRecord& rec);
double SPHFRE(const double& P, const double& h, const FreonRecord& rec);

}  // namespace vorcalc
