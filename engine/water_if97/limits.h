// The fixed values of IAPWS-IF97 as the whole package uses them: the gas
// constant, the limits of the formulation and of its regions, the critical
// point and the start volumes of the region 3 searches.
#pragma once

namespace vorcalc {

// Specific gas constant [kJ/(kg K)].
constexpr double RGAS97() { return 0.461526; }

constexpr double C97T25() { return 1073.15; }       // regions 2 | 5 [K]
constexpr double C97P5MX() { return 10.0; }         // upper pressure of region 5 [MPa]
constexpr double C97T5MX() { return 2273.15; }      // upper temperature [K]
constexpr double C97TMIN() { return 273.15; }       // lower temperature [K]
constexpr double C97PMAX() { return 100.0; }        // upper pressure [MPa]
constexpr double C97PMIN() { return 0.000611657; }  // triple-point pressure [MPa]
// Range values of the given pairs: the extremes of each property over the
// formulation, rounded outwards so that no state of it falls outside. The
// largest v, h, s and u lie at 2273.15 K and the triple-point pressure,
// the smallest h at 273.15 K there, the smallest v, s and u at 273.15 K and
// 100 MPa.
constexpr double C97VMAX() { return 1715.2066; }
constexpr double C97VMIN() { return 0.0009566; }
constexpr double C97HMAX() { return 7376.9803; }
constexpr double C97HMIN() { return -0.04159; }
constexpr double C97SMAX() { return 13.904621; }
constexpr double C97SMIN() { return -0.0086; }
constexpr double C97UMAX() { return 6327.8622; }
constexpr double C97UMIN() { return -0.2827253; }
// Critical point; the entropy is rounded.
constexpr double C97PC() { return 22.064; }
constexpr double C97TC() { return 647.096; }
constexpr double C97VC() { return 1.0 / 322.0; }
constexpr double C97SC() { return 4.412; }
constexpr double C97PS623() { return 16.5291643; }  // saturation pressure at 623.15 K [MPa]
// Start volumes of region 3 on the liquid and on the vapour side [m3/kg].
constexpr double C97VL0() { return 0.00131; }
constexpr double C97VV0() { return 0.008802; }
constexpr double C97T13() { return 623.15; }    // regions 1 | 3, lower end of region 3 [K]
constexpr double C97T23MX() { return 863.15; }  // 2-3 boundary at 100 MPa [K]
constexpr double C97TTRP() { return 273.16; }   // triple point, lower end of two-phase pairs [K]

}  // namespace vorcalc
