// Fluid records we fitted ourselves, where no published CSD record or
// shape-factor set is at hand: tools/refmix-fit fits them to the saturation
// states and ideal-gas heat capacity of the fluid's published reference
// equation of state, which tools/refmix-data/<fluid>.txt holds and names.
// Each row gives the CSD record (a(T), b(T) and the cubic ideal-gas
// polynomial), the corresponding-states record's fields 0..5 (critical
// pressure in bar, critical volume in cm3/mol, critical temperature, the
// acentric factor from the pressure at 0.7 Tc, molar mass, normal boiling
// point), the triple point and the 15 shape-factor coefficients; the fit's
// range and worst deviations from its data stand beside it. Regenerate a
// row with
//   tools/refmix-fit tools/refmix-data/<fluid>.txt --reference tools/refmix-data/R134A.txt
// and the --low option its comment names, if any.
#pragma once

#include <array>
#include <cstdint>

#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

struct FittedRecord {
  std::int32_t fluid;
  CsdRecord csd;
  std::array<double, 6> head;  // corresponding-states fields 0..5
  double triple;               // K
  std::array<double, 15> shape;
};

inline constexpr std::array<FittedRecord, 14> kFittedRecords = {{
    // R142B: Lemmon and Span, "Short fundamental equations of state for 20
    // industrial fluids", J. Chem. Eng. Data 51 (2006) 785; 187.5..374.6 K:
    // p 0.42 %, liquid density 0.14 %, enthalpy of vaporisation 1.91 %, cp0 0.27 %.
    {20,
     {4080.1764, -0.002556482, -8.4155213e-07, 0.15790447, -0.00016198347, -7.0143103e-08,
      15.0478, 0.28432143, -0.00019571652, 3.3355763e-08},
     {40.55, 225.32672, 410.26, 0.23209195, 100.49503, 264.027},
     142.72,
     {45.2926, 4165.4138, -5.2954897, 1765.898, 187.49, 374.57, 2.0800168, -0.29606306,
      -0.37155354, 0.39934209, 1, 0.072972833, -0.55441681, -0.25701237, 0.19997282}},
    // R143A: Lemmon and Jacobsen, "An international standard formulation for
    // the thermodynamic properties of 1,1,1-trifluoroethane (HFC-143a)",
    // J. Phys. Chem. Ref. Data 29 (2000) 521; 161.3..318.1 K: p 0.60 %,
    // liquid density 0.29 %, enthalpy of vaporisation 7.44 % (the CSD
    // vapour near the critical point), cp0 0.17 %.
    {22,
     {2899.6227, -0.0028081209, -1.3738505e-06, 0.13341403, -0.00015704156, -7.198928e-08,
      16.190996, 0.23758494, -8.6314562e-05, -4.8638207e-08},
     {37.61, 194.99069, 345.857, 0.26150059, 84.041, 225.909},
     161.34,
     {43.055194, 3515.553, -5.0746442, 1295.3266, 161.34, 318.07, 2.1189391, -0.33777956,
      -0.55606072, 0.50490748, 1, -0.055927494, -0.72011618, 0.33191759, -0.1865286}},
    // R152A: Outcalt and McLinden, "A modified Benedict-Webb-Rubin equation
    // of state for the thermodynamic properties of R152a
    // (1,1-difluoroethane)", J. Phys. Chem. Ref. Data 25 (1996) 605;
    // 176.6..352.8 K: p 0.64 %, liquid density 0.21 %, enthalpy of
    // vaporisation 7.56 % (the CSD vapour near the critical point), cp0 0.00 %.
    {23,
     {3016.8239, -0.0025643199, -1.0059372e-06, 0.1226131, -0.00013230596, -4.2264781e-08,
      27.894969, 0.091343769, 0.00020800512, -2.3176935e-07},
     {45.2, 179.48649, 386.411, 0.27555353, 66.051, 249.128},
     154.56,
     {44.458334, 3984.0853, -5.1602364, 1348.3615, 176.59, 352.79, 2.1328705, -0.36403679,
      -0.69050992, 0.56879022, 1, -0.12242174, -0.80112014, 0.65006332, -0.35215682}},
    // R218: Lemmon and Span (2006, as R142B); 157.7..315.0 K: p 0.37 %,
    // liquid density 0.15 %, enthalpy of vaporisation 1.09 %, cp0 1.19 %.
    {24,
     {5053.3284, -0.0029990795, -2.269789e-06, 0.21195277, -0.00021275244, -2.815492e-07,
      9.8820754, 0.66968993, -0.00081274463, 4.1491521e-07},
     {26.4, 299.4012, 345.02, 0.31719869, 188.01933, 236.361},
     125.45,
     {50.307691, 3916.951, -6.1762616, 1843.9985, 157.67, 315, 2.0529529, -0.31587778,
      -0.57015808, 0.6164133, 1, 1.1632504, 0.33072151, -6.7887539, 3.9360251}},
    // R290: Lemmon, McLinden and Wagner, "Thermodynamic properties of propane.
    // III. A reference equation of state for temperatures from the melting line
    // to 650 K and pressures up to 1000 MPa", J. Chem. Eng. Data 54 (2009) 3141;
    // 169.0..337.7 K: p 0.21 %, liquid density 0.09 %, enthalpy of vaporisation
    // 1.00 %, cp0 0.25 %.
    {25,
     {3004.4424, -0.0026838345, -9.7062747e-07, 0.14408444, -0.00018569143, -3.9777038e-08,
      38.616507, -0.0033901372, 0.00055133863, -4.9951705e-07},
     {42.512, 200, 369.89, 0.15216323, 44.09562, 231.036},
     85.525,
     {36.732488, 3267.4196, -4.1526878, 1306.8628, 169.04, 337.71, 1.9638331, -0.33711036,
      -0.50646713, 0.39417166, 1, 0.080817624, -0.5686096, -0.32842395, 0.27258645}},
    // RC270: Polt, Platzer and Maurer, "Parameter der thermischen
    // Zustandsgleichung von Bender fuer 14 mehratomige reine Stoffe", Chem.
    // Tech. (Leipzig) 44 (1992) 216, within its range from 273 K up (--low
    // 0.68); field 5 is the basic table's normal boiling point; 276.6..363.6 K: p 0.18 %, liquid
    // density 0.09 %, enthalpy of vaporisation 1.44 %, cp0 0.48 %.
    {26,
     {2416.5723, -0.002205342, -1.0083414e-06, 0.11302799, -0.00012742884, -3.3357144e-08,
      -0.20606993, 0.14406791, 0.00023256021, -2.8143737e-07},
     {55.797, 162.7893, 398.3, 0.13058598, 42.081, 240.25},
     145.7,
     {43.50482, 3712.596, -5.1235485, 1467.1661, 276.62, 363.65, 1.9689079, -0.36780863,
      -0.58711848, 0.52618072, 1, 0.045277686, -0.65705231, -0.21092855, 0.20737539}},
    // RC318: Platzer, Polt and Maurer, "Thermophysical Properties of
    // Refrigerants", Springer (1990); 233.3..355.2 K: p 0.21 %, liquid
    // density 0.14 %, enthalpy of vaporisation 2.27 %, cp0 0.00 %.
    {27,
     {6253.4412, -0.0026131574, -2.1398275e-06, 0.22252984, -0.00016908444, -2.990165e-07,
      24.199485, 0.58072655, -0.00050671326, 1.5448427e-07},
     {27.775, 322.64517, 388.38, 0.35535193, 200.0312, 267.175},
     233.35,
     {53.95908, 4636.8277, -6.5533311, 2007.8501, 233.35, 355.22, 2.1474545, -0.2373708,
      -0.070461109, 0.15365137, 1, -0.36950463, -0.97935313, 1.9641249, -1.8746168}},
    // R227EA: Lemmon and Span, "Thermodynamic properties of R-227ea, R-365mfc,
    // R-115, and R-13I1", J. Chem. Eng. Data 60 (2015) 3745; fitted from
    // 0.5 Tc up (--low 0.5), as below that the mapped temperature leaves the
    // reference fluid's data; 189.1..342.3 K: p 0.52 %, liquid density
    // 0.10 %, enthalpy of vaporisation 0.46 %, cp0 1.05 %.
    {28,
     {5477.9197, -0.0028424862, -1.9253166e-06, 0.20276827, -0.00018912905, -2.1770007e-07,
      25.104681, 0.46835504, -0.00033186861, 2.6824759e-08},
     {29.2524, 286.12303, 374.9, 0.35767914, 170.02886, 256.809},
     146.35,
     {54.464629, 4490.96, -6.6675269, 1976.5929, 189.14, 342.28, 2.1180831, -0.26804468,
      -0.24774452, 0.24218199, 1, -0.20831391, -0.83256126, 1.1369847, -1.0732952}},
    // R236EA: Rui, Pan and Wang, "An equation of state for the thermodynamic
    // properties of 1,1,1,2,3,3-hexafluoropropane (R236ea)", Fluid Phase
    // Equilib. 341 (2013) 78; fitted from 0.55 Tc up (--low 0.55), where the
    // CSD pressure stays within 1 %; 227.5..377.1 K: p 0.80 %, liquid density 0.17 %,
    // enthalpy of vaporisation 1.01 %, cp0 0.25 %.
    {29,
     {5656.6438, -0.0025381762, -1.682088e-06, 0.18794056, -0.00014653934, -1.8967279e-07,
      45.941545, 0.30972584, -7.0357845e-05, -1.1507539e-07},
     {34.157, 269.09426, 412.44, 0.36822319, 152.0384, 279.322},
     170,
     {59.515302, 5141.558, -7.3014302, 2296.9417, 227.52, 377.06, 2.1258361, -0.28395784,
      -0.37653137, 0.4202821, 1, -0.13660675, -0.77768146, 0.77540284, -0.73325971}},
    // R600: Buecker and Wagner, "Reference equations of state for the
    // thermodynamic properties of fluid phase n-butane and isobutane", J. Phys.
    // Chem. Ref. Data 35 (2006) 929; 194.3..388.1 K: p 0.31 %, liquid density
    // 0.08 %, enthalpy of vaporisation 0.44 %, cp0 0.81 %.
    {31,
     {4616.6741, -0.0023669824, -8.8897902e-07, 0.18229524, -0.00019337969, -5.8742823e-08,
      49.783132, 0.038548732, 0.00057287387, -5.0787944e-07},
     {37.96, 254.9219, 425.125, 0.20082962, 58.1222, 272.66},
     134.895,
     {40.734777, 4027.404, -4.6319088, 1948.534, 194.28, 388.14, 2.0320606, -0.29899016,
      -0.37697006, 0.32491828, 1, 0.082639273, -0.57929292, -0.36959297, 0.31286177}},
    // R600A: Buecker and Wagner (2006, as R600); 186.4..372.3 K: p 0.28 %,
    // liquid density 0.11 %, enthalpy of vaporisation 0.87 %, cp0 0.32 %.
    {32,
     {4456.7052, -0.0025361603, -8.1355014e-07, 0.18450354, -0.00020845946, -5.7599826e-08,
      35.789727, 0.10083209, 0.00048960991, -4.7361533e-07},
     {36.29, 257.7479, 407.817, 0.1834902, 58.1222, 261.401},
     113.73,
     {40.742773, 3838.4454, -4.6843849, 1922.6385, 186.37, 372.34, 2.0190935, -0.31075995,
      -0.42869508, 0.36995328, 1, 0.089979976, -0.55049325, -0.35636379, 0.30257627}},
    // N-C5: Thol, Uhde, Lemmon and Span, "Fundamental equations of state for
    // hydrocarbons. Part I. n-Pentane", Fluid Phase Equilib. (2019);
    // 214.7..428.8 K: p 0.44 %, liquid density 0.10 %, enthalpy of vaporisation
    // 1.11 %, cp0 1.86 %.
    {33,
     {6571.4836, -0.0021807538, -8.403351e-07, 0.22092371, -0.0001974673, -8.2096612e-08,
      56.123467, 0.090993053, 0.00056513654, -4.8443633e-07},
     {33.6752, 310.98589, 469.7, 0.25105672, 72.14878, 309.209},
     143.47,
     {45.52554, 4804.4518, -5.23236, 2706.2322, 214.65, 428.84, 2.072696, -0.28936585,
      -0.36829882, 0.35783599, 1, 0.087461945, -0.57703199, -0.3864591, 0.37913962}},
    // I-C5: Lemmon and Span (2006, as R142B); 210.4..420.3 K: p 0.34 %,
    // liquid density 0.12 %, enthalpy of vaporisation 0.63 %, cp0 0.31 %.
    {34,
     {6326.6566, -0.0022655338, -7.8105118e-07, 0.22209526, -0.00021503299, -6.8958911e-08,
      12.93487, 0.35855293, 3.2196061e-05, -1.3685074e-07},
     {33.78, 305.71691, 460.35, 0.22744933, 72.14878, 300.976},
     112.65,
     {43.792109, 4567.9644, -5.0166585, 2595.6603, 210.38, 420.3, 1.9916245, -0.34263223,
      -0.64265006, 0.54714198, 1, 0.095974423, -0.56658325, -0.42861483, 0.42083082}},
    // R744: Ely, Magee and Haynes, "Thermophysical properties for special high
    // CO2 content mixtures", GPA Research Report RR-110 (1987), the MBWR
    // equation of its own-equation row; 216.6..279.4 K: p 0.11 %, liquid
    // density 0.17 %, enthalpy of vaporisation 0.81 %, cp0 0.01 % (Poling's
    // polynomial). Field 5 is the basic table's 217 K: CO2 has no liquid at
    // 101.325 kPa.
    {35,
     {1194.3824, -0.0030188293, -2.543704e-06, 0.064030952, -7.5325303e-05, -8.9401487e-08,
      26.130775, 0.023631688, 6.7023352e-05, -7.9727978e-08},
     {73.8432, 94.339623, 304.21, 0.22343358, 44.01, 217},
     216.58,
     {46.8045, 3171.9647, -5.6848203, 535.65761, 216.58, 279.38, 2.0010055, -0.4669488,
      -1.7919446, 2.6633161, 1, 0.090919386, -0.62379412, -0.42742898, 0.41960295}},
}};

}  // namespace vorcalc::refmix
