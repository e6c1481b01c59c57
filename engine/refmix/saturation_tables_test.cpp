// Every fluid the tables set up, on every model kind it is set up for,
// against a published saturation table: the saturation pressure within
// 0.5 %, the saturated liquid density within 1 % and the enthalpy of
// vaporisation within 2 %, at three temperatures between the triple and
// critical points (about 0.55, 0.7 and 0.85 Tc), except where the model
// itself cannot do better, which each row's tolerances say:
// - R22, mapped onto R134A by its shape factors, misses the pressure by
//   0.55 % at 0 C (and by 0.9 % at -50 C, outside these rows) and is held
//   to 1 %, the accuracy of that mapping.
// - The other fluids mapped onto R134A (kind 2) through our fitted shape
//   factors: the four coefficients of theta and phi, linear in ln Tr, follow
//   the exact conformal factors to about 1 % in pressure and 1.2 % in liquid
//   density, and the enthalpy of vaporisation near 0.85 Tc to 3 or 4 %
//   (R14 and R32: 5 %): held to 1.1 %, 1.25 % and 4 % (R14 5.5 %, R32
//   5 %; the fluids from R142B on to 1 %, 1 % and what each row names).
//   R32 and R124 are mapped so as pure fluids of kind 2 because their own
//   MBWR rows are still empty.
// - On the CSD equation the vapour of a polar or small fluid is too thin
//   near the critical point, whatever a(T) and b(T): at 0.85 Tc the
//   enthalpy of vaporisation of R14 is 3 % low, of R114 and R115 2.2 % and
//   2 % low, of R23 3.8 % and of R32 (its published CSD record) 7.9 % high,
//   of R143A and R152A 4 to 5 % high; R32's published record also misses
//   the pressure by 1.1 % at 0.55 Tc, and R114's fit, whose reference
//   equation bends at low temperatures, by 0.52 %.
// - R13B1, R123A, R134, R143, R245CB, E134 and E245 have no published
//   table: their rows are what tools/refmix-estimate estimates from their
//   critical constants (tools/refmix-data), which their records are fitted
//   to, so they check that the library gives what the method gives. On the
//   CSD equation the enthalpy of vaporisation of these polar fluids misses
//   the estimate by up to 3 % at 0.85 Tc (the ethers E134 and E245 5 and
//   5.5 %), as the fits found.
// - Isobutane's own 1987 MBWR equation lies 1.7 % below the newer
//   reference equation at 224 K, and R236EA's records, fitted from 0.55 Tc
//   up, miss its pressure there by 0.5 % (CSD) and 0.9 % (mapped).
#include <gtest/gtest.h>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::saturation_tables_test {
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
  double p_tol;    // share of the tabulated pressure
  double rho_tol;  // share of the tabulated liquid density
  double dh_tol;   // share of the tabulated enthalpy of vaporisation
  TableRow rows[3];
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
//  R11 .. R141B (R123 and R125 also on their own MBWR equations, Younglove
//   and McLinden 1994, Outcalt and McLinden 1995): the reference equations
//   of state that tools/refmix-data holds the saturation states of,
//   evaluated at these temperatures (T K, p kPa, liquid density kg/m3,
//   enthalpy of vaporisation kJ/kg):
//   R11: Jacobsen, Penoncello and Lemmon, Fluid Phase Equilib. 80 (1992) 45-56
//   R12: Marx, Pruss and Wagner, Fortschr.-Ber. VDI 19/57 (1992)
//   R13: Platzer, Polt and Maurer, Thermophysical Properties of
//    Refrigerants, Springer (1990)
//   R14: Platzer, Polt and Maurer, Thermophysical Properties of
//    Refrigerants, Springer (1990)
//   R21: Platzer, Polt and Maurer, Thermophysical Properties of
//    Refrigerants, Springer (1990)
//   R23: Penoncello, Lemmon, Jacobsen and Shan, J. Phys. Chem. Ref. Data 32
//    (2003) 1473-1499
//   R32: Tillner-Roth and Yokozeki, J. Phys. Chem. Ref. Data 26 (1997) 1273-1328
//   R113: Marx, Pruss and Wagner, Fortschr.-Ber. VDI 19/57 (1992)
//   R114: Platzer, Polt and Maurer, Thermophysical Properties of
//    Refrigerants, Springer (1990)
//   R115: Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745-3758
//   R123: Younglove and McLinden, J. Phys. Chem. Ref. Data 23 (1994) 731-779
//   R124: de Vries, Tillner-Roth and Baehr, 19th Int. Congress of
//    Refrigeration, The Hague (1995), IVa 582-589
//   R125: Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 34 (2005) 69-108
//   R141B: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785-850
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
//   1987 MBWR equations, which these rows check against the newer ones, and
//   R32, R124, N-C5 and I-C5 of kind 2 on the MBWR equations we fitted to
//   the server's reference equations of them (N-C5's is Span and Wagner's
//   of 2003, not the newer one of these rows).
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
    {"R11 on the CSD equation", 1, kModelCsd, 0.005, 0.01, 0.02,
     {{259.08, 21.145, 1565.5, 194.57},
      {329.74, 285.11, 1398, 168.4},
      {400.40, 1417.9, 1184.3, 129.57}}},
    {"R11 through corresponding states", 1, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{259.08, 21.145, 1565.5, 194.57},
      {329.74, 285.11, 1398, 168.4},
      {400.40, 1417.9, 1184.3, 129.57}}},
    {"R12 on the CSD equation", 2, kModelCsd, 0.005, 0.01, 0.02,
     {{211.82, 20.931, 1576, 178.49},
      {269.58, 273.56, 1407.5, 154.54},
      {327.35, 1338.8, 1194.7, 119.26}}},
    {"R12 through corresponding states", 2, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{211.82, 20.931, 1576, 178.49},
      {269.58, 273.56, 1407.5, 154.54},
      {327.35, 1338.8, 1194.7, 119.26}}},
    {"R13 on the CSD equation", 3, kModelCsd, 0.005, 0.01, 0.02,
     {{166.03, 20.06, 1614.9, 160.67},
      {211.32, 259.12, 1442.7, 139.23},
      {256.60, 1262.3, 1225.8, 107.19}}},
    {"R13 through corresponding states", 3, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{166.03, 20.06, 1614.9, 160.67},
      {211.32, 259.12, 1442.7, 139.23},
      {256.60, 1262.3, 1225.8, 107.19}}},
    {"R14 on the CSD equation", 5, kModelCsd, 0.005, 0.01, 0.035,
     {{125.13, 19.197, 1705.8, 144.25},
      {159.26, 248.63, 1525, 126.13},
      {193.38, 1215.7, 1299, 97.932}}},
    {"R14 through corresponding states", 5, kModelCorrespondingStates, 0.011, 0.0125, 0.055,
     {{125.13, 19.197, 1705.8, 144.25},
      {159.26, 248.63, 1525, 126.13},
      {193.38, 1215.7, 1299, 97.932}}},
    {"R21 on the CSD equation", 6, kModelCsd, 0.005, 0.01, 0.02,
     {{248.31, 22.244, 1480.1, 256.09},
      {316.04, 322.41, 1323.3, 219.43},
      {383.76, 1645, 1121.5, 167.31}}},
    {"R21 through corresponding states", 6, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{248.31, 22.244, 1480.1, 256.09},
      {316.04, 322.41, 1323.3, 219.43},
      {383.76, 1645, 1121.5, 167.31}}},
    {"R22 through corresponding states", 7, kModelCorrespondingStates, 0.01, 0.01, 0.02,
     {{233.15, 105.22, 1 / 0.7109e-3, 233.27},
      {253.15, 245.34, 1 / 0.7427e-3, 219.91},
      {273.15, 498.11, 1 / 0.7803e-3, 204.81}}},
    {"R23 on the CSD equation", 8, kModelCsd, 0.005, 0.01, 0.04,
     {{164.61, 16.331, 1543, 259.74},
      {209.51, 263.79, 1373.2, 223.4},
      {254.40, 1450.6, 1159.4, 171.06}}},
    {"R23 through corresponding states", 8, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{164.61, 16.331, 1543, 259.74},
      {209.51, 263.79, 1373.2, 223.4},
      {254.40, 1450.6, 1159.4, 171.06}}},
    {"R32 on the CSD equation", 9, kModelCsd, 0.012, 0.01, 0.08,
     {{193.19, 18.706, 1288.3, 410.67},
      {245.88, 305.63, 1142.8, 353.42},
      {298.57, 1708.7, 959.25, 270.05}}},
    {"R32 on its own MBWR equation", 9, kModelCorrespondingStates, 0.005, 0.005, 0.01,
     {{193.19, 18.706, 1288.3, 410.67},
      {245.88, 305.63, 1142.8, 353.42},
      {298.57, 1708.7, 959.25, 270.05}}},
    {"R113 on the CSD equation", 10, kModelCsd, 0.005, 0.01, 0.02,
     {{267.97, 11.634, 1633.8, 160.28},
      {341.05, 189.66, 1456.6, 137.54},
      {414.13, 1033.1, 1236.8, 105.86}}},
    {"R113 through corresponding states", 10, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{267.97, 11.634, 1633.8, 160.28},
      {341.05, 189.66, 1456.6, 137.54},
      {414.13, 1033.1, 1236.8, 105.86}}},
    {"R114 on the CSD equation", 11, kModelCsd, 0.006, 0.01, 0.025,
     {{230.36, 11.186, 1645.1, 151.68},
      {293.18, 182.19, 1469.7, 129.97},
      {356.01, 991.46, 1249.6, 99.99}}},
    {"R114 through corresponding states", 11, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{230.36, 11.186, 1645.1, 151.68},
      {293.18, 182.19, 1469.7, 129.97},
      {356.01, 991.46, 1249.6, 99.99}}},
    {"R115 on the CSD equation", 12, kModelCsd, 0.005, 0.01, 0.025,
     {{194.21, 11.122, 1679.2, 139.17},
      {247.17, 176.59, 1499.3, 120.14},
      {300.13, 951.34, 1276.2, 92.862}}},
    {"R115 through corresponding states", 12, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{194.21, 11.122, 1679.2, 139.17},
      {247.17, 176.59, 1499.3, 120.14},
      {300.13, 951.34, 1276.2, 92.862}}},
    {"R123 on the CSD equation", 13, kModelCsd, 0.005, 0.01, 0.02,
     {{251.26, 10.806, 1578.2, 189.82},
      {319.78, 191.31, 1407, 161.98},
      {388.31, 1086.8, 1192.9, 124.01}}},
    {"R123 on its own equation", 13, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{251.26, 10.806, 1578.2, 189.82},
      {319.78, 191.31, 1407, 161.98},
      {388.31, 1086.8, 1192.9, 124.01}}},
    {"R124 on the CSD equation", 15, kModelCsd, 0.005, 0.01, 0.02,
     {{217.48, 10.381, 1597.4, 185.02},
      {276.80, 186.71, 1425.6, 158.18},
      {336.11, 1070.6, 1209, 120.78}}},
    {"R124 on its own MBWR equation", 15, kModelCorrespondingStates, 0.005, 0.005, 0.01,
     {{217.48, 10.381, 1597.4, 185.02},
      {276.80, 186.71, 1425.6, 158.18},
      {336.11, 1070.6, 1209, 120.78}}},
    {"R125 on the CSD equation", 16, kModelCsd, 0.005, 0.01, 0.02,
     {{186.55, 9.5138, 1645.1, 183.55},
      {237.42, 179.14, 1468, 157.13},
      {288.30, 1053.6, 1244.8, 120.24}}},
    {"R125 on its own equation", 16, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{186.55, 9.5138, 1645.1, 183.55},
      {237.42, 179.14, 1468, 157.13},
      {288.30, 1053.6, 1244.8, 120.24}}},
    {"R134A on its own equation", 18, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{193.15, 3.6719, 1529.00, 249.669},
      {273.74, 300, 1 / 0.000774, 250.1 - 52.1},
      {312.56, 1000, 1 / 0.000871, 270.9 - 106.9}}},
    {"R141B on the CSD equation", 19, kModelCsd, 0.005, 0.01, 0.02,
     {{262.62, 16.992, 1300.6, 242.35},
      {334.25, 254.08, 1160.9, 207.95},
      {405.88, 1321.2, 984.72, 160.28}}},
    {"R141B through corresponding states", 19, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{262.62, 16.992, 1300.6, 242.35},
      {334.25, 254.08, 1160.9, 207.95},
      {405.88, 1321.2, 984.72, 160.28}}},
    {"R142B on the CSD equation", 20, kModelCsd, 0.005, 0.01, 0.02,
     {{225.64, 15.601, 1276.4, 243.77},
      {287.18, 237.63, 1138.4, 209.35},
      {348.72, 1254.1, 965.11, 160.6}}},
    {"R142B through corresponding states", 20, kModelCorrespondingStates, 0.01, 0.01, 0.02,
     {{225.64, 15.601, 1276.4, 243.77},
      {287.18, 237.63, 1138.4, 209.35},
      {348.72, 1254.1, 965.11, 160.6}}},
    {"R143A on the CSD equation", 22, kModelCsd, 0.005, 0.01, 0.05,
     {{190.22, 12.827, 1259.6, 249.64},
      {242.10, 205.98, 1121, 214.8},
      {293.98, 1130.1, 947.46, 164.7}}},
    {"R143A through corresponding states", 22, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{190.22, 12.827, 1259.6, 249.64},
      {242.10, 205.98, 1121, 214.8},
      {293.98, 1130.1, 947.46, 164.7}}},
    {"R152A on the CSD equation", 23, kModelCsd, 0.005, 0.01, 0.05,
     {{212.53, 14.419, 1084.4, 360.2},
      {270.49, 239.69, 965.09, 309.8},
      {328.45, 1341.4, 814.49, 237.13}}},
    {"R152A through corresponding states", 23, kModelCorrespondingStates, 0.005, 0.01, 0.025,
     {{212.53, 14.419, 1084.4, 360.2},
      {270.49, 239.69, 965.09, 309.8},
      {328.45, 1341.4, 814.49, 237.13}}},
    {"R218 on the CSD equation", 24, kModelCsd, 0.005, 0.01, 0.02,
     {{189.76, 6.5277, 1782.7, 120.58},
      {241.51, 127.16, 1591.2, 103.23},
      {293.27, 758.9, 1351.6, 79.034}}},
    {"R218 through corresponding states", 24, kModelCorrespondingStates, 0.01, 0.01, 0.04,
     {{189.76, 6.5277, 1782.7, 120.58},
      {241.51, 127.16, 1591.2, 103.23},
      {293.27, 758.9, 1351.6, 79.034}}},
    {"R290 on the CSD equation", 25, kModelCsd, 0.005, 0.01, 0.02,
     {{203.44, 24.825, 611.7, 452.89},
      {258.92, 299.45, 547.21, 393.69},
      {314.41, 1409.7, 465.22, 304.42}}},
    {"R290 on its own MBWR equation", 25, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{203.44, 24.825, 611.7, 452.89},
      {258.92, 299.45, 547.21, 393.69},
      {314.41, 1409.7, 465.22, 304.42}}},
    {"RC270 on the CSD equation", 26, kModelCsd, 0.005, 0.01, 0.02,
     {{278.81, 413.1, 647.95, 432.64},
      {310.67, 1001.4, 599.01, 382.88},
      {338.56, 1886.7, 548.64, 331.84}}},
    {"RC270 through corresponding states", 26, kModelCorrespondingStates, 0.01, 0.01, 0.03,
     {{278.81, 413.1, 647.95, 432.64},
      {310.67, 1001.4, 599.01, 382.88},
      {338.56, 1886.7, 548.64, 331.84}}},
    {"RC318 on the CSD equation", 27, kModelCsd, 0.005, 0.01, 0.02,
     {{240.80, 29.379, 1705.1, 125.83},
      {279.60, 164.93, 1570, 112.03},
      {330.12, 777.26, 1355.6, 87.827}}},
    {"RC318 through corresponding states", 27, kModelCorrespondingStates, 0.01, 0.01, 0.045,
     {{240.80, 29.379, 1705.1, 125.83},
      {279.60, 164.93, 1570, 112.03},
      {330.12, 777.26, 1355.6, 87.827}}},
    {"R227EA on the CSD equation", 28, kModelCsd, 0.005, 0.01, 0.02,
     {{206.20, 5.8324, 1706.9, 151.77},
      {262.43, 128.39, 1524.7, 129.32},
      {318.67, 815.26, 1294.1, 98.82}}},
    {"R227EA through corresponding states", 28, kModelCorrespondingStates, 0.01, 0.01, 0.025,
     {{206.20, 5.8324, 1706.9, 151.77},
      {262.43, 128.39, 1524.7, 129.32},
      {318.67, 815.26, 1294.1, 98.82}}},
    {"R236EA on the CSD equation", 29, kModelCsd, 0.01, 0.01, 0.02,
     {{226.84, 6.3652, 1632, 190.78},
      {288.71, 146.32, 1456, 160.6},
      {350.57, 941.67, 1234.8, 122.52}}},
    {"R236EA through corresponding states", 29, kModelCorrespondingStates, 0.015, 0.01, 0.02,
     {{226.84, 6.3652, 1632, 190.78},
      {288.71, 146.32, 1456, 160.6},
      {350.57, 941.67, 1234.8, 122.52}}},
    {"R600 on the CSD equation", 31, kModelCsd, 0.005, 0.01, 0.02,
     {{233.82, 17.413, 641.21, 417.87},
      {297.59, 239.08, 573.48, 362.05},
      {361.36, 1204, 487.42, 279.58}}},
    {"R600 on its own MBWR equation", 31, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{233.82, 17.413, 641.21, 417.87},
      {297.59, 239.08, 573.48, 362.05},
      {361.36, 1204, 487.42, 279.58}}},
    {"R600A on the CSD equation", 32, kModelCsd, 0.005, 0.01, 0.02,
     {{224.30, 17.915, 633.26, 395.83},
      {285.47, 237.84, 566.16, 342.3},
      {346.64, 1172.5, 481.21, 263.88}}},
    {"R600A on its own MBWR equation", 32, kModelCorrespondingStates, 0.02, 0.01, 0.02,
     {{224.30, 17.915, 633.26, 395.83},
      {285.47, 237.84, 566.16, 342.3},
      {346.64, 1172.5, 481.21, 263.88}}},
    {"N-C5 on the CSD equation", 33, kModelCsd, 0.005, 0.01, 0.02,
     {{258.34, 11.903, 659.49, 395.32},
      {328.79, 188.92, 589.34, 341.22},
      {399.25, 1024.2, 500.54, 262.81}}},
    {"N-C5 on its own MBWR equation", 33, kModelCorrespondingStates, 0.005, 0.005, 0.01,
     {{258.34, 11.903, 659.49, 395.32},
      {328.79, 188.92, 589.34, 341.22},
      {399.25, 1024.2, 500.54, 262.81}}},
    {"I-C5 on the CSD equation", 34, kModelCsd, 0.005, 0.01, 0.02,
     {{253.19, 13.446, 658.68, 377.29},
      {322.25, 200.12, 589.6, 326.03},
      {391.30, 1048, 501.52, 251.13}}},
    {"I-C5 on its own MBWR equation", 34, kModelCorrespondingStates, 0.005, 0.005, 0.01,
     {{253.19, 13.446, 658.68, 377.29},
      {322.25, 200.12, 589.6, 326.03},
      {391.30, 1048, 501.52, 251.13}}},
    {"R744 on the CSD equation", 35, kModelCsd, 0.005, 0.01, 0.02,
     {{253.15, 1969.6, 1 / 0.000969, 282.44},
      {263.15, 2648.7, 1 / 0.001017, 258.62},
      {273.15, 3485.1, 1 / 0.001078, 230.89}}},
    {"R744 on its own MBWR equation", 35, kModelCorrespondingStates, 0.005, 0.01, 0.02,
     {{253.15, 1969.6, 1 / 0.000969, 282.44},
      {263.15, 2648.7, 1 / 0.001017, 258.62},
      {273.15, 3485.1, 1 / 0.001078, 230.89}}},
    {"R13B1 on the CSD equation", 4, kModelCsd, 0.005, 0.01, 0.02,
     {{187.11, 20.866, 2146.6, 126.73},
      {238.14, 268.18, 1918.5, 108.9},
      {289.17, 1305.1, 1627.7, 84.075}}},
    {"R13B1 through corresponding states", 4, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{187.11, 20.866, 2146.6, 126.73},
      {238.14, 268.18, 1918.5, 108.9},
      {289.17, 1305.1, 1627.7, 84.075}}},
    {"R123A on the CSD equation", 14, kModelCsd, 0.005, 0.01, 0.03,
     {{253.61, 11.204, 1612, 187.61},
      {322.77, 195.34, 1436.3, 160.63},
      {391.94, 1108.4, 1213.3, 123.29}}},
    {"R123A through corresponding states", 14, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{253.61, 11.204, 1612, 187.61},
      {322.77, 195.34, 1436.3, 160.63},
      {391.94, 1108.4, 1213.3, 123.29}}},
    {"R134 on the CSD equation", 17, kModelCsd, 0.005, 0.01, 0.03,
     {{215.66, 13.528, 1544, 239.59},
      {274.47, 237.15, 1375.7, 205.13},
      {333.29, 1349.4, 1162, 157.43}}},
    {"R134 through corresponding states", 17, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{215.66, 13.528, 1544, 239.59},
      {274.47, 237.15, 1375.7, 205.13},
      {333.29, 1349.4, 1162, 157.43}}},
    {"R143 on the CSD equation", 21, kModelCsd, 0.005, 0.01, 0.025,
     {{236.44, 14.162, 1142, 315.44},
      {300.93, 240.86, 1017.8, 270.16},
      {365.41, 1349.1, 860.09, 207.45}}},
    {"R143 through corresponding states", 21, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{236.44, 14.162, 1142, 315.44},
      {300.93, 240.86, 1017.8, 270.16},
      {365.41, 1349.1, 860.09, 207.45}}},
    {"R245CB on the CSD equation", 30, kModelCsd, 0.005, 0.01, 0.035,
     {{209.04, 8.2829, 1458.4, 180.76},
      {266.06, 154.94, 1298.5, 154.66},
      {323.07, 910.13, 1095.8, 118.57}}},
    {"R245CB through corresponding states", 30, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{209.04, 8.2829, 1458.4, 180.76},
      {266.06, 154.94, 1298.5, 154.66},
      {323.07, 910.13, 1095.8, 118.57}}},
    {"E134 on the CSD equation", 36, kModelCsd, 0.005, 0.01, 0.05,
     {{231.14, 8.1187, 1624.3, 240.83},
      {294.17, 181.24, 1443.7, 205.72},
      {357.21, 1163.2, 1215, 157.28}}},
    {"E134 through corresponding states", 36, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{231.14, 8.1187, 1624.3, 240.83},
      {294.17, 181.24, 1443.7, 205.72},
      {357.21, 1163.2, 1215, 157.28}}},
    {"E245 on the CSD equation", 37, kModelCsd, 0.005, 0.01, 0.055,
     {{244.22, 5.7604, 1605.4, 204.87},
      {310.82, 138.37, 1425.8, 174.9},
      {377.43, 920.84, 1198.7, 133.57}}},
    {"E245 through corresponding states", 37, kModelCorrespondingStates, 0.011, 0.0125, 0.04,
     {{244.22, 5.7604, 1605.4, 204.87},
      {310.82, 138.37, 1425.8, 174.9},
      {377.43, 920.84, 1198.7, 133.57}}},
    {"NH3 on its own equation", 38, kModelAmmonia, 0.005, 0.01, 0.02,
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
        EXPECT_NEAR(M / VL, row.rho_l, f.rho_tol * row.rho_l);
      }
      const double dh = (enthalpy(row.T, VV) - enthalpy(row.T, VL)) / M;
      EXPECT_NEAR(dh, row.dh, f.dh_tol * row.dh);
    }
  }
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix::saturation_tables_test
