// States of region 4, the two-phase region, from the vapour fraction x and
// the temperature T [K]: linear in x between saturated liquid (x = 0) and
// saturated vapour (x = 1), x taken as given without clamping. Up to
// 623.15 K the saturated phases come from regions 1 and 2 at the saturation
// pressure, above it from region 3, whose saturated volumes are found by
// root searches with the relative tolerance tol.
#pragma once

namespace vorcalc {

double H4TX(double x, double T, double tol);
double S4TX(double x, double T, double tol);
double U4TX(double x, double T, double tol);
double V4TX(double x, double T, double tol);
// cp and w of saturated liquid (x <= 1e-6) or vapour (x >= 0.999999); the
// not-given marker for any x between.
double CP4TX(double x, double T, double tol);
double W4TX(double x, double T, double tol);

// Start volumes [m3/kg] of a region 3 search on the liquid and on the
// vapour side of the saturation line at T [K]: linear estimates of the
// saturated volumes, limited by the critical volume. They need not bracket.
struct VolumeStarts {
  double v1;
  double v2;
};
VolumeStarts liquid_starts3(double T);
VolumeStarts vapour_starts3(double T);

// The stable volume of region 3 [m3/kg] at T [K] below the critical
// temperature and a pressure p [MPa] near the isotherm's loop: the outer
// root of P3VT(v, T) = p on the liquid or the vapour side, never the
// unstable middle one, to tol relative in v.
enum class Side { kLiquid, kVapour };
double outer_volume3(double T, double p, Side side, double tol);

// The saturated liquid and vapour volumes of region 3 [m3/kg] at a
// saturation temperature T of 623.15 K or more and its pressure ps: the
// outer roots of P3VT(v, T) = ps. They meet continuously at the critical
// point.
struct SaturatedVolumes {
  double liquid;
  double vapour;
};
SaturatedVolumes saturated_volumes3(double T, double ps, double tol);

}  // namespace vorcalc
