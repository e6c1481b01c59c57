// The server's fluids with a reference equation of state against the check
// values their papers print: saturation tables (h = 200 kJ/kg and s = 1
// kJ/(kg K) for the saturated liquid at 0 C in every paper and here) and
// the values printed for verifying a computer implementation. Within 0.1 %
// (temperatures 0.02 K), through the server's interface in engine units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"
#include "engine/medalis/server_fixture.h"

namespace medalis {
namespace {

using Method = HResult (IMedalis::*)(Bstr, double, double, double*, Bstr*);

// A row of a saturation table: temperature (C); pressure (kPa), densities
// (kg/m3), enthalpies (kJ/kg) and entropies (kJ/(kg K)) of the saturated
// liquid and vapour, the vapour's cp (kJ/(kg K); 0: not printed). A table
// with its own reference state is held to the differences of h and s.
struct SaturationRow {
  const char* fluid;
  double t, p, rho_l, rho_v, h_l, h_v, s_l, s_v, cp_v;
  bool own_reference = false;
};

class ReferenceEquations : public Server {
 protected:
  void use(const char* model, const char* name) {
    ASSERT_EQ(create(model), "No errors");
    ASSERT_EQ(set(model, 1, {name}, {1.0}), "No errors") << name;
  }
  double get(Method method, const char* spec, double v1, double v2) {
    double v = NAN;
    String reply;
    (m->*method)(String(spec).get(), v1, v2, &v, reply.out());
    EXPECT_EQ(reply.ansi(), "No errors") << spec << " " << v1 << " " << v2;
    return v;
  }
  std::string refusal(Method method, const char* spec, double v1, double v2) {
    double v = 42.0;
    String reply;
    (m->*method)(String(spec).get(), v1, v2, &v, reply.out());
    EXPECT_EQ(v, 42.0) << spec;
    return reply.ansi();
  }
  void check(const char* model, const SaturationRow& r, double fraction);
};

#define EXPECT_WITHIN(actual, expected, fraction) \
  EXPECT_NEAR(actual, expected, (fraction) * std::fabs(expected)) << #actual

// R32: Tillner-Roth and Yokozeki, J. Phys. Chem. Ref. Data 26 (1997) 1273,
// Table 12 (saturation, temperature increments) at -50, 0 and 50 C (0.64,
// 0.78 and 0.92 Tc).
// R134a: Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657,
// Table 8 (saturation, temperature increments) at 250, 300 and 350 K (0.67,
// 0.80 and 0.94 Tc).
// R125: Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 34 (2005) 69,
// Appendix B, Table 9 (saturation) at 0 C (0.81 Tc).
// R143a: Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 29 (2000) 521, the
// saturation table of the appendix at -50, 0 and 50 C (0.65, 0.79 and 0.93
// Tc).
// R290: Lemmon, McLinden and Wagner, J. Chem. Eng. Data 54 (2009) 3141,
// Table A1 (saturation) at -50 and 50 C (0.60 and 0.87 Tc).
// R23: Penoncello, Lemmon, Jacobsen and Shan, J. Phys. Chem. Ref. Data 32
// (2003) 1473, the saturation table of the appendix at -100, -50 and 0 C
// (0.58, 0.75 and 0.91 Tc).
// R744: Span and Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509, Table 34
// (saturation) at 240, 280 and 300 K (0.79, 0.92 and 0.99 Tc), in its own
// reference state.
// R600a and R600: Buecker and Wagner, J. Phys. Chem. Ref. Data 35 (2006)
// 929, Table 46 (isobutane) at 200 and 300 K (0.49 and 0.74 Tc) and Table
// 44 (n-butane) at 220, 300 and 400 K (0.52, 0.71 and 0.94 Tc), in their
// own reference state.
// R152a: Outcalt and McLinden, J. Phys. Chem. Ref. Data 25 (1996) 605, Table
// 6 (saturation) at -50, 0, 50 and 100 C (0.58, 0.71, 0.84 and 0.97 Tc).
// R123 and ammonia: Baehr and Tillner-Roth, Thermodynamic Properties of
// Environmentally Acceptable Refrigerants (Springer, 1994), the saturation
// tables (R123 p. 166 at 0, 50, 100 and 150 C, 0.60, 0.71, 0.82 and 0.93 Tc;
// ammonia p. 42 at -50, 0, 50 and 100 C, 0.55, 0.67, 0.80 and 0.92 Tc),
// which print no cp.
const SaturationRow kSaturation[] = {
    {"R32", -50.0, 110.14, 1208.4, 3.2316, 117.22, 497.27, 0.6683, 2.3714, 0.883},
    {"R32", 0.0, 813.10, 1055.3, 22.091, 200.00, 515.30, 1.0000, 2.1543, 1.251},
    {"R32", 50.0, 3141.2, 839.26, 98.550, 297.49, 507.10, 1.3183, 1.9670, 2.477},
    {"R134A", 250.0 - 273.15, 115.61, 1367.9, 5.9546, 169.57, 384.60, 0.8841, 1.7443, 0.8044},
    {"R134A", 300.0 - 273.15, 702.82, 1199.7, 34.193, 237.19, 413.27, 1.1287, 1.7156, 1.0438},
    {"R134A", 350.0 - 273.15, 2461.1, 951.32, 140.99, 316.50, 429.03, 1.3674, 1.6889, 1.8494},
    {"R125", 0.0, 670.52, 1319.8, 42.070, 200.00, 333.16, 1.000, 1.4875, 0.8797},
    {"R143A", -50.0, 88.74, 1173.9, 4.2098, 130.05, 358.58, 0.71968, 1.7438, 0.8331},
    {"R143A", 0.0, 619.67, 1024.3, 27.306, 200.00, 387.81, 1.0000, 1.6876, 1.109},
    {"R143A", 50.0, 2307.35, 802.97, 120.31, 283.90, 402.43, 1.2748, 1.6416, 2.070},
    {"R23", -100.0, 31.57, 1512.3, 1.5672, 62.561, 315.98, 0.38982, 1.8534, 0.6246},
    {"R23", -50.0, 478.93, 1315.3, 20.430, 125.53, 335.52, 0.70712, 1.6482, 0.8701},
    {"R23", 0.0, 2494.69, 1035.1, 118.67, 200.00, 337.64, 1.0000, 1.5039, 1.715},
    {"R290", -50.0, 70.569, 589.90, 1.7270, 82.753, 516.48, 0.5298, 2.473, 1.397},
    {"R290", 50.0, 1713.3, 448.87, 38.630, 336.80, 621.66, 1.450, 2.332, 2.499},
    {"R744", 240.0 - 273.15, 1282.5, 1088.87, 33.295, -379.94, -70.293, -2.0155, -0.72532, 1.1033, true},
    {"R744", 280.0 - 273.15, 4160.7, 883.58, 121.74, -289.48, -80.840, -1.6792, -0.93401, 2.2769, true},
    {"R744", 300.0 - 273.15, 6713.1, 679.24, 268.58, -223.40, -119.70, -1.4631, -1.1175, 11.921, true},
    {"R600A", 200.0 - 273.15, 3.814, 657.706, 0.13378, -556.44, -142.03, -2.175, -0.103, 1.241, true},
    {"R600A", 300.0 - 273.15, 370.00, 548.32, 9.6096, -338.17, -11.29, -1.299, -0.209, 1.810, true},
    {"R600", 220.0 - 273.15, 7.805, 654.775, 0.24959, -549.07, -120.52, -2.047, -0.099, 1.392, true},
    {"R600", 300.0 - 273.15, 257.60, 570.68, 6.5164, -367.83, -8.24, -1.349, -0.150, 1.811, true},
    {"R600", 400.0 - 273.15, 2495.4, 408.48, 73.077, -80.60, 113.39, -0.542, -0.057, 3.623, true},
    {"R152A", -50.0, 27.425, 1063.7, 0.9936, 118.62, 470.40, 0.6723, 2.2487, 0.877},
    {"R152A", 0.0, 263.992, 959.1, 8.3589, 200.00, 507.11, 1.0000, 2.1243, 1.094},
    {"R152A", 50.0, 1177.382, 830.8, 37.0576, 290.50, 535.93, 1.3003, 2.0598, 1.489},
    {"R152A", 100.0, 3505.025, 618.5, 145.7543, 403.59, 536.28, 1.6151, 1.9707, 3.776},
    {"R123", 0.0, 32.65, 1526.1, 2.2417, 200.00, 381.43, 1.0000, 1.6642, 0},
    {"R123", 50.0, 212.46, 1397.8, 13.031, 251.06, 411.50, 1.1711, 1.6676, 0},
    {"R123", 100.0, 785.53, 1246.9, 46.996, 305.76, 439.77, 1.3271, 1.6862, 0},
    {"R123", 150.0, 2098.68, 1036.8, 142.23, 367.10, 461.05, 1.4782, 1.7002, 0},
    {"NH3", -50.0, 40.84, 702.09, 0.3806, -24.73, 1391.2, 0.0945, 6.4396, 0},
    {"NH3", 0.0, 429.38, 638.57, 3.4567, 200.00, 1462.2, 1.0000, 5.6210, 0},
    {"NH3", 50.0, 2034.03, 562.86, 15.785, 440.62, 1491.1, 1.7990, 5.0497, 0},
    {"NH3", 100.0, 6255.27, 456.63, 56.117, 721.00, 1436.6, 2.5797, 4.4975, 0},
};

// The server's saturated states at a row's temperature, each within
// `fraction` of the row.
void ReferenceEquations::check(const char* model, const SaturationRow& r, double fraction) {
  SCOPED_TRACE(std::string(model) + " " + r.fluid + " " + std::to_string(r.t));
  use(model, r.fluid);
  EXPECT_WITHIN(get(&IMedalis::Pressure, "Tq", r.t, 0.0) * 100, r.p, fraction);
  EXPECT_WITHIN(get(&IMedalis::Density, "Tq", r.t, 0.0), r.rho_l, fraction);
  EXPECT_WITHIN(get(&IMedalis::Density, "Tq", r.t, 1.0), r.rho_v, fraction);
  const double h_l = get(&IMedalis::Enthalpy, "Tq", r.t, 0.0), h_v = get(&IMedalis::Enthalpy, "Tq", r.t, 1.0);
  const double s_l = get(&IMedalis::Entropy, "Tq", r.t, 0.0), s_v = get(&IMedalis::Entropy, "Tq", r.t, 1.0);
  EXPECT_WITHIN(h_v - h_l, r.h_v - r.h_l, fraction);
  EXPECT_WITHIN(s_v - s_l, r.s_v - r.s_l, fraction);
  if (!r.own_reference) {
    EXPECT_WITHIN(h_l, r.h_l, fraction);
    EXPECT_WITHIN(h_v, r.h_v, fraction);
    EXPECT_WITHIN(s_l, r.s_l, fraction);
    EXPECT_WITHIN(s_v, r.s_v, fraction);
  }
  if (r.cp_v > 0) {
    EXPECT_WITHIN(get(&IMedalis::HeatCapP, "Tq", r.t, 1.0), r.cp_v, fraction);
  }
}

TEST_F(ReferenceEquations, SaturationTablesOfThePapers) {
  for (const char* model : {"Zerla", "RefProp"}) {
    for (const SaturationRow& r : kSaturation) check(model, r, 1e-3);
  }
}

// The fluids whose papers' tables were not at hand (R11, R12, R113, R14,
// R21, R114, RC318, R124, R236EA, RC270), against evaluations of the same
// equations made elsewhere, not against the papers themselves:
// - the normal boiling temperature that repository jjgomera/pychemqt gives
//   beside its transcription of each equation (lib/mEoS/<fluid>.py), within
//   0.02 K (RC270's, -31.48 C, lies below its equation's range, from 0 C
//   up, and is refused: below);
// - the saturation pressures that the same repository's tests compute with
//   the equations of R114 (lib/mEoS/R114.py: 300 K 2.2746 bar, 400 K
//   23.530 bar) and RC318 (lib/mEoS/RC318.py: 250 K 0.46901 bar, 360 K
//   15.601 bar), within 0.1 %;
// - the published critical pressure of R11, R12, R113 and R124, whose
//   equations pass through their critical point: the saturation pressure
//   0.01 K below it within 0.1 %. Bender's equations and Rui's meet the
//   published critical pressure only within 0.1 to 0.7 %, and are not held
//   to it.
TEST_F(ReferenceEquations, IndependentEvaluationsOfTheSameEquations) {
  struct Row {
    const char* fluid;
    double T, p = 101.325;  // K, kPa: saturation
  };
  const Row boiling[] = {
      {"R11", 296.858},  {"R12", 243.398},   {"R113", 320.735}, {"R114", 276.741}, {"R14", 145.10},
      {"R21", 282.01},   {"RC318", 267.175}, {"R124", 261.187}, {"R236EA", 279.322},
  };
  for (const Row& r : boiling) {
    SCOPED_TRACE(r.fluid);
    use("Zerla", r.fluid);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Pq", r.p / 100, 0.0), r.T - 273.15, 0.02);
  }
  const Row pressures[] = {
      {"R114", 300, 227.46},     {"R114", 400, 2353.0},      {"RC318", 250, 46.901},   {"RC318", 360, 1560.1},
      {"R11", 471.10, 4407.638}, {"R12", 385.11, 4136.1},    {"R113", 487.20, 3392.2}, {"R124", 395.415, 3624.295},
  };
  for (const Row& r : pressures) {
    SCOPED_TRACE(std::string(r.fluid) + " " + std::to_string(r.T));
    use("RefProp", r.fluid);
    EXPECT_WITHIN(get(&IMedalis::Pressure, "Tq", r.T - 273.15, 0.0) * 100, r.p, 1e-3);
  }
}

// The same fluids against the refrigerant library, which computed them
// before (under "Zerla": its own MBWR equation where its tables hold one,
// else the CSD equation), at 0.6, 0.75 and 0.9 of the critical temperature
// (R114, RC270 and RC318 not at 0.6, below their equations' range): within the
// library's known 5 % (its own tests find R14's enthalpy of vaporisation 3 %
// low; here 3.7 % at 0.9 Tc), which a wrong coefficient, gas constant or
// reference state (h = 200 kJ/kg and s = 1 kJ/(kg K) for the saturated
// liquid at 0 C; R14, critical below 0 C, at its normal boiling point, as
// the library sets it) leaves. The library's cp of the vapour near the
// critical point is up to 10 % off, and not compared.
TEST_F(ReferenceEquations, FluidsTheLibraryComputedBeforeAgreeWithItsValues) {
  const SaturationRow library[] = {
    {"R11", 283.0 - 273.15, 60.2771, 1511.63, 3.60865, 208.579, 395.145, 1.03081, 1.69005, 0},
    {"R11", 353.0 - 273.15, 521.833, 1336.84, 27.7232, 272.48, 429.351, 1.23125, 1.67564, 0},
    {"R11", 424.0 - 273.15, 2141.24, 1086.85, 121.506, 344.49, 453.814, 1.4133, 1.67114, 0},
    {"R12", 231.0 - 273.15, 57.837, 1522.71, 3.73579, 161.656, 332.796, 0.848355, 1.58922, 0},
    {"R12", 289.0 - 273.15, 503.349, 1345.08, 28.8344, 215.162, 358.861, 1.05344, 1.55067, 0},
    {"R12", 347.0 - 273.15, 2029.37, 1095.66, 124.244, 275.656, 375.841, 1.23983, 1.52854, 0},
    {"R113", 292.0 - 273.15, 34.9348, 1578.09, 2.74954, 216.984, 370.17, 1.06007, 1.58468, 0},
    {"R113", 365.0 - 273.15, 359.359, 1394.31, 24.8677, 286.774, 414.723, 1.27239, 1.62293, 0},
    {"R113", 438.0 - 273.15, 1576.96, 1138.47, 115.755, 363.936, 453.369, 1.46237, 1.66655, 0},
    {"R114", 314.0 - 273.15, 348.043, 1412.45, 25.5678, 240.94, 361.007, 1.13899, 1.52137, 0},
    {"R114", 377.0 - 273.15, 1523.62, 1141.24, 119.204, 309.834, 393.104, 1.33589, 1.55677, 0},
    {"R14", 137.0 - 273.15, 55.1177, 1645.09, 4.3764, 192.547, 330.41, 0.947369, 1.95366, 0},
    {"R14", 171.0 - 273.15, 463.106, 1456.81, 32.7766, 224.741, 340.679, 1.15519, 1.8332, 0},
    {"R14", 205.0 - 273.15, 1845.16, 1194.01, 140.286, 261.838, 342.267, 1.34695, 1.73928, 0},
    {"R21", 271.0 - 273.15, 64.8255, 1429.26, 3.02986, 197.814, 443.355, 0.991981, 1.89804, 0},
    {"R21", 339.0 - 273.15, 606.152, 1260.46, 25.0311, 269.972, 475.401, 1.22785, 1.83383, 0},
    {"R21", 406.0 - 273.15, 2484.01, 1035.98, 108.804, 349.477, 493.985, 1.43702, 1.79295, 0},
    {"RC318", 291.0 - 273.15, 246.992, 1527.91, 22.5624, 219.225, 325.48, 1.0679, 1.43303, 0},
    {"RC318", 350.0 - 273.15, 1250.44, 1244.04, 121.621, 288.276, 360.991, 1.28125, 1.489, 0},
    {"R124", 237.0 - 273.15, 32.4792, 1543.69, 2.28842, 161.727, 338.954, 0.85015, 1.59794, 0},
    {"R124", 297.0 - 273.15, 369.649, 1361.53, 22.7815, 226.595, 374.38, 1.0928, 1.59039, 0},
    {"R124", 356.0 - 273.15, 1671.59, 1109.24, 109.209, 298.613, 402.072, 1.31026, 1.60088, 0},
    {"R236EA", 247.0 - 273.15, 21.8833, 1575.09, 1.64122, 168.678, 349.585, 0.879646, 1.61206, 0},
    {"R236EA", 309.0 - 273.15, 296.378, 1394.08, 19.2919, 245.074, 395.533, 1.15444, 1.64137, 0},
    {"R236EA", 371.0 - 273.15, 1499.33, 1134.08, 103.007, 330.463, 435.342, 1.40298, 1.68567, 0},
    {"RC270", 299.0 - 273.15, 740.828, 617.863, 14.3851, 256.085, 659.814, 1.19389, 2.54416, 0},
    {"RC270", 358.0 - 273.15, 2772.59, 505.749, 57.2356, 405.736, 693.747, 1.63805, 2.44255, 0},
  };
  for (const SaturationRow& r : library) check("Zerla", r, 0.05);
}

// A refrigeration cycle's duties are differences of enthalpies a few tens
// of kJ/kg apart, so 0.1 % of an enthalpy hides a fault of the reference
// state, the constants or the conversions that moves a duty by more than
// that. R134a's table is held to its last printed digit (0.01 kJ/kg,
// 0.0001 kJ/(kg K), 0.01 kPa below 1 MPa).
TEST_F(ReferenceEquations, R134aTableToItsPrintedDigits) {
  use("Zerla", "R134A");
  for (const SaturationRow& r : kSaturation) {
    if (std::string(r.fluid) != "R134A") continue;
    SCOPED_TRACE(r.t);
    EXPECT_NEAR(get(&IMedalis::Enthalpy, "Tq", r.t, 0.0), r.h_l, 0.01);
    EXPECT_NEAR(get(&IMedalis::Enthalpy, "Tq", r.t, 1.0), r.h_v, 0.01);
    EXPECT_NEAR(get(&IMedalis::Entropy, "Tq", r.t, 0.0), r.s_l, 1e-4);
    EXPECT_NEAR(get(&IMedalis::Entropy, "Tq", r.t, 1.0), r.s_v, 1e-4);
    EXPECT_NEAR(get(&IMedalis::Pressure, "Tq", r.t, 0.0) * 100, r.p, r.p < 1000 ? 0.01 : 0.1);
  }
}

// States of one phase the papers print at a temperature (C) and pressure
// (bar): density (kg/m3), cv and cp (kJ/(kg K)), speed of sound (m/s),
// enthalpy (kJ/kg) and entropy (kJ/(kg K)) at h = 200 kJ/kg and s = 1
// kJ/(kg K) for the saturated liquid at 0 C (0: not printed).
// R22: Wagner, Marx and Pruss, Int. J. Refrig. 16 (1993) 373, Table 11 (the
// values for checking a computer program).
// N-C5: Span and Wagner, Int. J. Thermophys. 24 (2003) 41, Table III (n-pentane
// at 700 K and 200 kg/m3, 13.454 MPa; the ideal gas's cp at 700 K).
// R744: Span and Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509, Table 35
// (one phase; its enthalpies and entropies in their own reference state).
// R134a: Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657,
// Table 9 (one phase) near a refrigeration cycle's evaporator outlet (vapour
// at 265 K and 2 bar) and condenser outlet (liquid at 310 K and 10 bar).
// R152a: Outcalt and McLinden (1996), Table 7 (one phase); its row at
// 240 C lies above the equation's range (to 500 K), which the server
// refuses, and is held to the equation evaluated directly (next test).
// Ammonia: Baehr and Tillner-Roth (1994), the one-phase table, p. 51.
TEST_F(ReferenceEquations, StatesOfOnePhaseOfThePapers) {
  struct Row {
    const char* fluid;
    double t, p, rho, cv, cp, w, h, s;
  };
  const Row rows[] = {
      {"R22", 0.0, 10.0, 1283.58841, 0.67801, 1.17239, 665.35405, 200.10558, 0.99895},
      {"R22", 50.0, 10.0, 36.58815, 0.62447, 0.79727, 173.92097, 434.49209, 1.79016},
      {"N-C5", 700.0 - 273.15, 134.54, 200.0, 0, 3.6052, 0, 0, 0},
      {"N-C5", 700.0 - 273.15, 1e-7, 0, 0, 3.2053, 0, 0, 0},
      {"R744", 280.0 - 273.15, 5.0, 9.7568, 0.65255, 0.87063, 257.27, 0, 0},
      {"R744", 230.0 - 273.15, 10.0, 1128.97, 0.95680, 1.9959, 879.82, 0, 0},
      {"R744", 290.0 - 273.15, 50.0, 148.41, 0.94334, 2.5783, 207.56, 0, 0},
      {"R744", 480.0 - 273.15, 100.0, 119.65, 0.84672, 1.1732, 328.74, 0, 0},
      {"R134A", 265.0 - 273.15, 2.0, 9.9171, 0.7324, 0.8523, 147.61, 394.26, 1.7396},
      {"R134A", 310.0 - 273.15, 10.0, 1160.4, 0.9288, 1.4795, 452.15, 251.72, 1.1755},
      {"R152A", -50.0, 0.2, 0.721, 0, 0, 0, 470.93, 2.2903},
      {"NH3", 25.0, 1.0, 0.6942, 0, 0, 0, 1546.7, 6.6083},
      {"NH3", 50.0, 20.0, 15.449, 0, 0, 0, 1493.5, 5.0641},
      {"NH3", -50.0, 30.0, 703.33, 0, 0, 0, -22.08, 0.0875},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.fluid) + " " + std::to_string(r.t) + " " + std::to_string(r.p));
    use("Zerla", r.fluid);
    const std::pair<Method, double> printed[] = {
        {&IMedalis::Density, r.rho},    {&IMedalis::HeatCapV, r.cv}, {&IMedalis::HeatCapP, r.cp},
        {&IMedalis::SoundSpeed, r.w},   {&IMedalis::Enthalpy, r.h},  {&IMedalis::Entropy, r.s}};
    for (const auto& [method, value] : printed) {
      if (value != 0) {
        EXPECT_WITHIN(get(method, "PT", r.p, r.t), value, 1e-3);
      }
    }
  }
}

// R152a's row of Outcalt and McLinden's Table 7 at 240 C and 0.4 bar
// (density 0.620 kg/m3, enthalpy 813.67 kJ/kg) lies above the range the
// server serves (to 500 K); the equation itself, evaluated directly at the
// same reference state, still gives the printed values.
TEST(ReferenceEquationAboveItsRange, R152aPrintedAt240C) {
  const helmholtz::EquationOfState eos(helmholtz::kR152a);
  const double T = 240.0 + 273.15, p = 40.0;  // K, kPa
  const double rho = eos.vapour_density(T, p);
  ASSERT_GT(rho, 0);
  const helmholtz::Point state = eos.point(T, rho);
  const double M = eos.equation().M;
  EXPECT_WITHIN(rho * M, 0.620, 1e-3);
  EXPECT_WITHIN(state.h / M, 813.67, 1e-3);
}

// Just below the critical pressure the liquid's and the vapour's branches
// of an isotherm nearly meet, and cp grows without bound at saturation: a
// state given by (p, T) comes back from its (p, h) and its (p, s), liquid
// and vapour alike, rather than a state on the wrong branch.
TEST_F(ReferenceEquations, StatesJustBelowTheCriticalPressureComeBack) {
  for (const char* fluid : {"R32", "R134A", "R218"}) {
    use("Zerla", fluid);
    double pc = 0;
    String reply;
    m->Pcrit(&pc, reply.out());
    const double p = 0.99 * pc;
    for (double t = -40.0; t <= 120.0; t += 20.0) {
      SCOPED_TRACE(std::string(fluid) + " " + std::to_string(t));
      const double h = get(&IMedalis::Enthalpy, "PT", p, t), s = get(&IMedalis::Entropy, "PT", p, t);
      EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", p, h), t, 1e-6);
      EXPECT_NEAR(get(&IMedalis::Temperature, "Ps", p, s), t, 1e-6);
    }
  }
}

// Saturation temperatures of the pressure tables: R32 (Tillner-Roth and
// Yokozeki, Table 13) 100 kPa -51.91 C and 5 MPa 71.18 C; R134a
// (Tillner-Roth and Baehr, Table 8's pressure part) 100 kPa 246.79 K. The
// blends' bubble and dew points by Lemmon's (Int. J. Thermophys. 24 (2003)
// 991) bubble- and dew-pressure equations: R410A bubble 1889.15 kPa at 30 C
// and 800.71 kPa at 0 C, dew 798.08 kPa at 0 C; R407C bubble 567.89 kPa and
// dew 460.72 kPa at 0 C. Ammonia and R123 (Baehr and Tillner-Roth, the
// pressure parts of the saturation tables): ammonia 100 kPa -33.59 C, 1 MPa
// 24.90 C, 10 MPa 125.17 C; R123 1 kPa -57.38 C.
// The server keeps the states it found: the same given values asked of
// another fluid are that fluid's state, and asked of the first again its
// state as it was.
TEST_F(ReferenceEquations, KeptStatesAreTheirOwnFluids) {
  const double p = 5.0, t = 40.0;
  use("Zerla", "R32");
  const double h = get(&IMedalis::Enthalpy, "PT", p, t);
  EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", p, h), t, 1e-6);
  use("Zerla", "R134A");
  const double t134 = get(&IMedalis::Temperature, "Ph", p, h);
  EXPECT_GT(std::fabs(t134 - t), 1.0) << "R32's state given to R134A";
  EXPECT_NEAR(get(&IMedalis::Enthalpy, "PT", p, t134), h, 1e-6);
  use("Zerla", "R32");
  EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", p, h), t, 1e-6);
}

// States of one fluid that share a given value, asked by turns and again
// after a score of others: each temperature is its own state's (the
// enthalpy at it is the given one), and asked again it is the same bits.
TEST_F(ReferenceEquations, StatesAskedAgainAfterOthersAreTheirOwn) {
  use("Zerla", "R134A");
  std::vector<std::pair<double, double>> given;  // bar, kJ/kg of superheated vapour
  for (const double p : {3.0, 5.0, 8.0})
    for (const double h : {425.0, 445.0, 465.0}) given.emplace_back(p, h);
  std::vector<double> first;
  for (const auto& [p, h] : given) {
    first.push_back(get(&IMedalis::Temperature, "Ph", p, h));
    EXPECT_NEAR(get(&IMedalis::Enthalpy, "PT", p, first.back()), h, 1e-6) << p << " bar " << h << " kJ/kg";
  }
  for (std::size_t i = given.size(); i-- > 0;)
    EXPECT_EQ(get(&IMedalis::Temperature, "Ph", given[i].first, given[i].second), first[i]) << i;
}

TEST_F(ReferenceEquations, SaturationTemperaturesOfGivenPressures) {
  struct Row {
    const char* model;
    const char* fluid;
    double p, q, t;  // kPa, vapour share, C
  };
  const Row rows[] = {
      {"Zerla", "R32", 100.0, 0.0, -51.91},          {"Zerla", "R32", 5000.0, 1.0, 71.18},
      {"RefProp", "R134A", 100.0, 0.0, 246.79 - 273.15}, {"Blendaro", "R410A", 1889.15, 0.0, 30.0},
      {"Blendaro", "R410A", 800.71, 0.0, 0.0},       {"Blendaro", "R410A", 798.08, 1.0, 0.0},
      {"Blendaro", "R407C", 567.89, 0.0, 0.0},       {"Blendaro", "R407C", 460.72, 1.0, 0.0},
      {"RefProp", "NH3", 100.0, 0.0, -33.59},         {"Zerla", "NH3", 1000.0, 1.0, 24.90},
      {"Zerla", "NH3", 10000.0, 0.5, 125.17},         {"Zerla", "R123", 1.0, 0.0, -57.38},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.fluid) + " " + std::to_string(r.p));
    use(r.model, r.fluid);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Pq", r.p / 100, r.q), r.t, 0.02);
  }
}

// The values the papers print for checking an implementation, at a
// temperature (K) and molar density (mol/dm3): pressure (MPa), cv and cp
// (J/(mol K)), speed of sound (m/s) (0: not printed). The server is given the pressure and
// temperature and must find the density; rho 0 is the ideal gas, a
// saturated state (q 0 or 1) is asked for by its temperature.
struct CheckRow {
  const char* model;
  const char* fluid;
  double M;  // g/mol, as the paper gives it
  double T, rho, p, cv, cp, w;
  double q = -1;  // not saturated
};

// R125: Lemmon and Jacobsen (2005), Table 12 (the critical-region point,
// where a pressure fixes no density to these digits, left out).
// R290: Lemmon, McLinden and Wagner (2009), Table 5 (pressure and cp only
// taken; the critical-region point left out).
// R227ea and R115: Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745,
// Table 7.
// R218, R141b, R142b and isopentane: Lemmon and Span, J. Chem. Eng. Data 51
// (2006) 785, Table 10 (one state just beyond the critical point each).
// R410A, R404A, R407C, R507A: Lemmon (2003), Table V, the bubble-point
// liquid and dew-point vapour at 300 K among them.
const CheckRow kChecks[] = {
    {"Zerla", "R125", 120.0214, 200, 14, 42.302520, 85.816305, 123.53641, 968.67194},
    {"Zerla", "R125", 120.0214, 300, 10, 2.9023498, 99.919660, 164.16914, 345.91235},
    {"Zerla", "R125", 120.0214, 300, 0.7, 1.3245058, 94.823171, 124.96009, 120.56007},
    {"Zerla", "R125", 120.0214, 400, 5.0, 9.0495658, 114.41819, 198.11792, 151.53060},
    {"Zerla", "R290", 44.09562, 200, 14, 2.3795138, 0, 93.475362, 0},
    {"Zerla", "R290", 44.09562, 300, 12, 19.053797, 0, 108.61529, 0},
    {"Zerla", "R290", 44.09562, 300, 0.4, 0.84694991, 0, 85.753997, 0},
    {"Zerla", "R290", 44.09562, 400, 5, 6.6462840, 0, 271.07044, 0},
    {"Zerla", "R227EA", 170.02886, 300, 0, 0, 127.9514, 136.2659, 124.9935},
    {"Zerla", "R227EA", 170.02886, 300, 9, 31.71911, 140.7151, 184.6787, 646.6591},
    {"Zerla", "R227EA", 170.02886, 375, 3.5, 2.931467, 194.8406, 83893.36, 59.90978},
    {"RefProp", "R115", 154.466416, 300, 0, 0, 102.2181, 110.5326, 132.1423},
    {"RefProp", "R115", 154.466416, 300, 10, 57.40521, 111.0519, 146.0220, 728.9583},
    {"RefProp", "R115", 154.466416, 354, 4, 3.190363, 137.4032, 5990.358, 70.43849},
    {"Zerla", "R218", 188.01933, 347, 3, 2.742100, 181.131, 2375.958, 57.554},
    {"Zerla", "R141B", 116.94962, 479, 3, 4.267596, 126.963, 1485.482, 93.674},
    {"Zerla", "R142B", 100.49503, 412, 4, 4.165653, 117.705, 3187.213, 96.468},
    {"RefProp", "I-C5", 72.14878, 462, 3, 3.458617, 190.631, 4660.943, 96.324},
    {"Blendaro", "R410A", 72.5854, 300, 0, 0, 50.400, 58.714, 200.08},
    {"Blendaro", "R410A", 72.5854, 300, 14.45917, 1.7404, 67.147, 125.50, 418.60, 0},
    {"Blendaro", "R410A", 72.5854, 300, 0.95997, 1.7351, 67.335, 107.60, 160.94, 1},
    {"Blendaro", "R410A", 72.5854, 250, 18, 17.651, 62.521, 98.401, 800.83},
    {"Blendaro", "R404A", 97.6038, 300, 0, 0, 76.219, 84.533, 168.36},
    {"Blendaro", "R404A", 97.6038, 300, 10.60497, 1.3169, 90.653, 152.11, 365.11, 0},
    {"Blendaro", "R404A", 97.6038, 300, 0.70599, 1.3034, 87.917, 121.86, 132.92, 1},
    {"Blendaro", "R404A", 97.6038, 250, 13, 10.435, 83.062, 123.27, 688.27},
    {"Blendaro", "R407C", 86.2036, 300, 0, 0, 62.631, 70.945, 181.04},
    {"Blendaro", "R407C", 86.2036, 300, 13.10230, 1.2507, 78.624, 133.31, 458.46, 0},
    {"Blendaro", "R407C", 86.2036, 300, 0.53670, 1.0757, 74.027, 99.203, 154.41, 1},
    {"Blendaro", "R407C", 86.2036, 250, 16, 25.372, 74.065, 110.74, 851.38},
    {"Blendaro", "R507A", 98.8592, 300, 0, 0, 76.838, 85.152, 167.22},
    {"Blendaro", "R507A", 98.8592, 300, 10.50670, 1.3462, 91.290, 153.79, 356.72, 0},
    {"Blendaro", "R507A", 98.8592, 300, 0.73552, 1.3450, 88.742, 124.15, 130.95, 1},
    {"Blendaro", "R507A", 98.8592, 250, 13, 12.916, 83.541, 123.21, 697.89},
};

TEST_F(ReferenceEquations, ComputerCheckValuesOfThePapers) {
  for (const CheckRow& r : kChecks) {
    SCOPED_TRACE(std::string(r.fluid) + " " + std::to_string(r.T) + " K " + std::to_string(r.rho) + " mol/dm3");
    use(r.model, r.fluid);
    const double t = r.T - 273.15;
    const bool saturated = r.q >= 0;
    const char* spec = saturated ? "Tq" : "PT";
    // The ideal gas at a pressure low enough for the last printed digit.
    const double v1 = saturated ? t : r.rho == 0 ? 1e-7 : r.p * 10;
    const double v2 = saturated ? r.q : t;
    if (saturated) {
      EXPECT_WITHIN(get(&IMedalis::Pressure, spec, v1, v2) / 10, r.p, 1e-3);
    }
    if (r.rho > 0) {
      EXPECT_WITHIN(get(&IMedalis::Density, spec, v1, v2) / r.M, r.rho, 1e-3);
    }
    if (r.cv > 0) {
      EXPECT_WITHIN(get(&IMedalis::HeatCapV, spec, v1, v2) * r.M, r.cv, 1e-3);
    }
    EXPECT_WITHIN(get(&IMedalis::HeatCapP, spec, v1, v2) * r.M, r.cp, 1e-3);
    if (r.w > 0) {
      EXPECT_WITHIN(get(&IMedalis::SoundSpeed, spec, v1, v2), r.w, 1e-3);
    }
  }
}

// A two-phase request at or above the critical pressure or temperature (a
// blend's, where its bubble and dew lines meet: Lemmon's reducing point,
// 4901.2 kPa for R410A, 359.345 K for R407C) is refused by name, never
// answered; so too for R22 (4.99 MPa), ammonia (405.40 K) and the fluids
// whose papers' tables were not at hand, at or just above their critical
// pressure or temperature.
TEST_F(ReferenceEquations, TwoPhasesAtOrAboveTheCriticalPointAreRefused) {
  struct Row {
    const char* model;
    const char* fluid;
    const char* spec;
    double given;
  };
  const Row rows[] = {
      {"Zerla", "R32", "Pq", 58.0},
      {"RefProp", "R134A", "Pq", 41.0},
      {"Blendaro", "R410A", "Pq", 49.012},
      {"Blendaro", "R407C", "Tq", 359.345 - 273.15},
      {"Zerla", "R22", "Pq", 51.0},
      {"RefProp", "NH3", "Tq", 140.0},
      {"Zerla", "R12", "Pq", 45.0},
      {"Zerla", "R11", "Pq", 44.08},
      {"RefProp", "R113", "Tq", 214.1},
      {"Zerla", "R114", "Pq", 32.52},
      {"Zerla", "R14", "Tq", -45.6},
      {"RefProp", "R21", "Pq", 51.85},
      {"Zerla", "RC318", "Tq", 115.3},
      {"Zerla", "R124", "Pq", 36.25},
      {"RefProp", "R236EA", "Tq", 139.3},
      {"Zerla", "RC270", "Pq", 55.7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fluid);
    use(r.model, r.fluid);
    for (const Method method : {&IMedalis::Enthalpy, &IMedalis::Temperature, &IMedalis::Pressure}) {
      for (const double q : {0.0, 0.5, 1.0}) {
        const std::string reply = refusal(method, r.spec, r.given, q);
        EXPECT_NE(reply.find(std::string("\"") + r.fluid + "\""), std::string::npos) << reply;
        EXPECT_NE(reply.find("at or above the critical"), std::string::npos) << reply;
      }
    }
  }
}

}  // namespace
}  // namespace medalis
