// Every fluid the tables set up, on its own pure-fluid model, against a
// published saturation table: the saturation pressure within 0.5 %, the
// saturated liquid density within 1 % and the enthalpy of vaporisation
// within 2 %, at three temperatures between the triple and critical points.
// Where a model cannot do that, the row says so with a wider tolerance:
// - a fluid mapped onto R134A by four generalised shape-factor coefficients
//   misses the pressure by up to 1 % (R22 with its published coefficients
//   0.55 % at 0 C; our fits of R142B, R218, RC270, RC318, R227EA, N-C5 and
//   I-C5), and its enthalpy of vaporisation by 2 to 4 % where those
//   coefficients cannot follow the slope of the exact mapping (R218, RC318,
//   R227EA, I-C5, and RC270 fitted over its equation's short range);
// - the CSD vapour of a polar fluid is too thin near the critical point:
//   R143A's and R152A's enthalpy of vaporisation at 0.85 Tc comes out 4 to
//   5 % high;
// - isobutane's own 1987 MBWR equation lies 1.7 % below the newer
//   reference equation at 224 K, and R236EA's records, fitted from 0.55 Tc
//   up, miss its pressure there by 0.9 % (CSD) and 1.3 % (mapped).
#include <gtest/gtest.h>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class SaturationTables : public RefmixTest {};

struct TableRow {
  double T;      // K
  double P;      // kPa
  double rho_l;  // kg/m3; 0 where the table gives none
  double dh;     // enthalpy of vaporisation, kJ/kg
};

struct FluidTable {
  const char* what;
  std::int32_t fluid, kind;
  double p_tol;  // share of the tabulated pressure
  TableRow rows[3];
  double dh_tol = 0.02;  // share of the tabulated enthalpy of vaporisation
};

// Figures as printed (specific volumes turned into densities, hg - hf into
// the enthalpy of vaporisation):
//  R22: Moran and Shapiro, Fundamentals of Engineering Thermodynamics,
//   Table A-7 (saturated R22, temperature table), -40, -20 and 0 C:
//   1.0522, 2.4534, 4.9811 bar; vf 0.7109e-3, 0.7427e-3, 0.7803e-3 m3/kg;
//   hfg 233.27, 219.91, 204.81 kJ/kg.
//  R134A: "Saturation Table R 134a" (1 C steps, IIR reference), -80 C:
//   3.6719 kPa, 1529.00 kg/m3, latent 249.669 kJ/kg; Mechanical Engineers'
//   Handbook, Vol. 4, Table 14 (saturated R134a, pressure table), 3 and
//   10 bar: 0.59 and 39.41 C, vf 0.000774 and 0.000871 m3/kg, hf 52.1 and
//   106.9, hg 250.1 and 270.9 kJ/kg.
//  R142B .. N-C5: the saturation states of their reference equations of
//   state at 0.55, 0.7 and 0.85 Tc (RC318 0.62 Tc for the first, its triple
//   point lying above 0.55 Tc; RC270 0.7, 0.78 and 0.85 Tc, its equation
//   holding from 273 K up), evaluated from the equations as published:
//   R142B, R218 and I-C5 Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785;
//   R143A Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 29 (2000) 521;
//   R152A Outcalt and McLinden, J. Phys. Chem. Ref. Data 25 (1996) 605;
//   R290 Lemmon, McLinden and Wagner, J. Chem. Eng. Data 54 (2009) 3141;
//   RC270 Polt, Platzer and Maurer, Chem. Tech. (Leipzig) 44 (1992) 216;
//   RC318 Platzer, Polt and Maurer, Thermophysical Properties of
//   Refrigerants (1990); R236EA Rui, Pan and Wang, Fluid Phase Equilib. 341
//   (2013) 78; R227EA Lemmon and Span, J. Chem. Eng. Data 60
//   (2015) 3745; R600 and R600A Buecker and Wagner, J. Phys. Chem. Ref.
//   Data 35 (2006) 929; N-C5 Thol, Uhde, Lemmon and Span, Fluid Phase
//   Equilib. (2019). The fitted records are fitted to the same equations
//   (tools/refmix-data); R290, R600 and R600A of kind 2 run on their own
//   1987 MBWR equations, which these rows check against the newer ones.
//  R744: Ohio University thermodynamics property tables, "R744 - Carbon
//   Dioxide Saturation Properties - Temperature Table", -20, -10 and 0 C
//   (0.83 to 0.9 Tc; the triple point lies at 0.71 Tc): 1.9696, 2.6487,
//   3.4851 MPa; vf 0.000969, 0.001017, 0.001078 m3/kg; hfg 282.44, 258.62,
//   230.89 kJ/kg.
//  NH3: "Thermodynamic Properties of Saturated Ammonia for Temperatures
//   -50 to 132.3 C" (Engineers Edge), -20, 0, 40 C: 190.2, 429.6,
//   1554.9 kPa; hfg 1329.0, 1261.8, 1098.8 kJ/kg (it gives no densities);
//   liquid densities at 0 and 40 C from the equation of Tillner-Roth,
//   Harms-Watzenberg and Baehr (1993) as the NIST Chemistry WebBook
//   tabulates it: 638.57 and 579.44 kg/m3.
const FluidTable kTables[] = {
    {"R22 through corresponding states", 7, kModelCorrespondingStates, 0.01,
     {{233.15, 105.22, 1 / 0.7109e-3, 233.27},
      {253.15, 245.34, 1 / 0.7427e-3, 219.91},
      {273.15, 498.11, 1 / 0.7803e-3, 204.81}}},
    {"R134A on its own equation", 18, kModelCorrespondingStates, 0.005,
     {{193.15, 3.6719, 1529.00, 249.669},
      {273.74, 300, 1 / 0.000774, 250.1 - 52.1},
      {312.56, 1000, 1 / 0.000871, 270.9 - 106.9}}},
    {"R142B on the CSD equation", 20, kModelCsd, 0.005,
     {{225.64, 15.601, 1276.4, 243.77},
      {287.18, 237.63, 1138.4, 209.35},
      {348.72, 1254.1, 965.11, 160.6}}},
    {"R142B through corresponding states", 20, kModelCorrespondingStates, 0.01,
     {{225.64, 15.601, 1276.4, 243.77},
      {287.18, 237.63, 1138.4, 209.35},
      {348.72, 1254.1, 965.11, 160.6}}},
    {"R143A on the CSD equation", 22, kModelCsd, 0.005,
     {{190.22, 12.827, 1259.6, 249.64},
      {242.10, 205.98, 1121, 214.8},
      {293.98, 1130.1, 947.46, 164.7}},
     0.05},
    {"R143A through corresponding states", 22, kModelCorrespondingStates, 0.005,
     {{190.22, 12.827, 1259.6, 249.64},
      {242.10, 205.98, 1121, 214.8},
      {293.98, 1130.1, 947.46, 164.7}}},
    {"R152A on the CSD equation", 23, kModelCsd, 0.005,
     {{212.53, 14.419, 1084.4, 360.2},
      {270.49, 239.69, 965.09, 309.8},
      {328.45, 1341.4, 814.49, 237.13}},
     0.05},
    {"R152A through corresponding states", 23, kModelCorrespondingStates, 0.005,
     {{212.53, 14.419, 1084.4, 360.2},
      {270.49, 239.69, 965.09, 309.8},
      {328.45, 1341.4, 814.49, 237.13}},
     0.025},
    {"R218 on the CSD equation", 24, kModelCsd, 0.005,
     {{189.76, 6.5277, 1782.7, 120.58},
      {241.51, 127.16, 1591.2, 103.23},
      {293.27, 758.9, 1351.6, 79.034}}},
    {"R218 through corresponding states", 24, kModelCorrespondingStates, 0.01,
     {{189.76, 6.5277, 1782.7, 120.58},
      {241.51, 127.16, 1591.2, 103.23},
      {293.27, 758.9, 1351.6, 79.034}},
     0.04},
    {"R290 on the CSD equation", 25, kModelCsd, 0.005,
     {{203.44, 24.825, 611.7, 452.89},
      {258.92, 299.45, 547.21, 393.69},
      {314.41, 1409.7, 465.22, 304.42}}},
    {"R290 on its own MBWR equation", 25, kModelCorrespondingStates, 0.005,
     {{203.44, 24.825, 611.7, 452.89},
      {258.92, 299.45, 547.21, 393.69},
      {314.41, 1409.7, 465.22, 304.42}}},
    {"RC270 on the CSD equation", 26, kModelCsd, 0.005,
     {{278.81, 413.1, 647.95, 432.64},
      {310.67, 1001.4, 599.01, 382.88},
      {338.56, 1886.7, 548.64, 331.84}}},
    {"RC270 through corresponding states", 26, kModelCorrespondingStates, 0.01,
     {{278.81, 413.1, 647.95, 432.64},
      {310.67, 1001.4, 599.01, 382.88},
      {338.56, 1886.7, 548.64, 331.84}},
     0.03},
    {"RC318 on the CSD equation", 27, kModelCsd, 0.005,
     {{240.80, 29.379, 1705.1, 125.83},
      {279.60, 164.93, 1570, 112.03},
      {330.12, 777.26, 1355.6, 87.827}}},
    {"RC318 through corresponding states", 27, kModelCorrespondingStates, 0.01,
     {{240.80, 29.379, 1705.1, 125.83},
      {279.60, 164.93, 1570, 112.03},
      {330.12, 777.26, 1355.6, 87.827}},
     0.045},
    {"R227EA on the CSD equation", 28, kModelCsd, 0.005,
     {{206.20, 5.8324, 1706.9, 151.77},
      {262.43, 128.39, 1524.7, 129.32},
      {318.67, 815.26, 1294.1, 98.82}}},
    {"R227EA through corresponding states", 28, kModelCorrespondingStates, 0.01,
     {{206.20, 5.8324, 1706.9, 151.77},
      {262.43, 128.39, 1524.7, 129.32},
      {318.67, 815.26, 1294.1, 98.82}},
     0.025},
    {"R236EA on the CSD equation", 29, kModelCsd, 0.01,
     {{226.84, 6.3652, 1632, 190.78},
      {288.71, 146.32, 1456, 160.6},
      {350.57, 941.67, 1234.8, 122.52}}},
    {"R236EA through corresponding states", 29, kModelCorrespondingStates, 0.015,
     {{226.84, 6.3652, 1632, 190.78},
      {288.71, 146.32, 1456, 160.6},
      {350.57, 941.67, 1234.8, 122.52}}},
    {"R600 on the CSD equation", 31, kModelCsd, 0.005,
     {{233.82, 17.413, 641.21, 417.87},
      {297.59, 239.08, 573.48, 362.05},
      {361.36, 1204, 487.42, 279.58}}},
    {"R600 on its own MBWR equation", 31, kModelCorrespondingStates, 0.005,
     {{233.82, 17.413, 641.21, 417.87},
      {297.59, 239.08, 573.48, 362.05},
      {361.36, 1204, 487.42, 279.58}}},
    {"R600A on the CSD equation", 32, kModelCsd, 0.005,
     {{224.30, 17.915, 633.26, 395.83},
      {285.47, 237.84, 566.16, 342.3},
      {346.64, 1172.5, 481.21, 263.88}}},
    {"R600A on its own MBWR equation", 32, kModelCorrespondingStates, 0.02,
     {{224.30, 17.915, 633.26, 395.83},
      {285.47, 237.84, 566.16, 342.3},
      {346.64, 1172.5, 481.21, 263.88}}},
    {"N-C5 on the CSD equation", 33, kModelCsd, 0.005,
     {{258.34, 11.903, 659.49, 395.32},
      {328.79, 188.92, 589.34, 341.22},
      {399.25, 1024.2, 500.54, 262.81}}},
    {"N-C5 through corresponding states", 33, kModelCorrespondingStates, 0.01,
     {{258.34, 11.903, 659.49, 395.32},
      {328.79, 188.92, 589.34, 341.22},
      {399.25, 1024.2, 500.54, 262.81}}},
    {"I-C5 on the CSD equation", 34, kModelCsd, 0.005,
     {{253.19, 13.446, 658.68, 377.29},
      {322.25, 200.12, 589.6, 326.03},
      {391.30, 1048, 501.52, 251.13}}},
    {"I-C5 through corresponding states", 34, kModelCorrespondingStates, 0.01,
     {{253.19, 13.446, 658.68, 377.29},
      {322.25, 200.12, 589.6, 326.03},
      {391.30, 1048, 501.52, 251.13}},
     0.025},
    {"R744 on the CSD equation", 35, kModelCsd, 0.005,
     {{253.15, 1969.6, 1 / 0.000969, 282.44},
      {263.15, 2648.7, 1 / 0.001017, 258.62},
      {273.15, 3485.1, 1 / 0.001078, 230.89}}},
    {"R744 on its own MBWR equation", 35, kModelCorrespondingStates, 0.005,
     {{253.15, 1969.6, 1 / 0.000969, 282.44},
      {263.15, 2648.7, 1 / 0.001017, 258.62},
      {273.15, 3485.1, 1 / 0.001078, 230.89}}},
    {"NH3 on its own equation", 38, kModelAmmonia, 0.005,
     {{253.15, 190.2, 0, 1329.0}, {273.15, 429.6, 638.57, 1261.8},
      {313.15, 1554.9, 579.44, 1098.8}}},
};

void place(const FluidTable& f) {
  if (f.kind == kModelCorrespondingStates) {
    ASSERT_TRUE(place_pure_ecs(f.fluid));
  } else {
    place_mixture({f.fluid}, f.kind);
  }
}

double enthalpy(double T, double V) {
  double h = 0, cv, cp, w;
  HCVCPW(1, T, V, Composition{1}, h, cv, cp, w);
  return h;
}

TEST_F(SaturationTables, EveryFluidAgainstItsPublishedTable) {
  for (const FluidTable& f : kTables) {
    SCOPED_TRACE(f.what);
    place(f);
    const double M = kBasicTable[f.fluid].M;
    for (const TableRow& row : f.rows) {
      SCOPED_TRACE(row.T);
      Composition x{1}, y{};
      double P = 0, VL = 0, VV = 0;
      std::int32_t ierr = 7;
      BUBLT(row.T, x, y, P, VL, VV, true, ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_NEAR(P, row.P, f.p_tol * row.P);
      if (row.rho_l > 0) {
        EXPECT_NEAR(M / VL, row.rho_l, 0.01 * row.rho_l);
      }
      const double dh = (enthalpy(row.T, VV) - enthalpy(row.T, VL)) / M;
      EXPECT_NEAR(dh, row.dh, f.dh_tol * row.dh);
    }
  }
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix
