// The records that we fitted ourselves (tools/refmix-fit) to each fluid's
// published reference equation of state, named above its row; the data
// fitted are in tools/refmix-data/<fluid>.txt, and a row is regenerated with
//   tools/refmix-fit tools/refmix-data/<fluid>.txt --reference tools/refmix-data/R134A.txt
// and the --low option its comment names, if any. Per fluid: the CSD record
// (a(T) and b(T) reproduce the saturation pressure and liquid density, cp0
// the ideal-gas part of the equation), and the corresponding-states record's
// critical constants, acentric factor, normal boiling point, triple point
// and shape-factor coefficients (vapour-pressure and liquid-density equations
// and the coefficients of theta and phi fitted to the pressure, liquid
// density and enthalpy of vaporisation that the mapping onto R134A gives
// between 0.5 and 0.88 Tc). The deviations are the worst of the fitted
// range; the CSD enthalpy of vaporisation of a polar fluid misses most near
// its critical point, where the CSD vapour is too thin.
#pragma once

#include <array>
#include <cstdint>

#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

struct FittedFluid {
  std::int32_t fluid;
  CsdRecord csd;
  std::array<double, 6> head;    // ECS fields 0..5: Pc (bar), Vc (cm3/mol), Tc, omega, M, Tb
  double triple;                 // ECS field 8, K
  std::array<double, 15> shape;  // ECS fields 20..34
};

// The ECS record of a fitted fluid as the tables hold it: the fields of its
// row, its ideal-gas heat capacity from its CSD record.
EcsRecord fitted_record(const FittedFluid& f);

// In fluid-number order.
inline constexpr std::array<FittedFluid, 29> kFittedFluids = {{
    // R11: Jacobsen, Penoncello and Lemmon, Fluid Phase Equilib. 80 (1992) 45.
    // fitted over 215.27..430.08 K; worst deviation p 0.29 %, liquid density 0.17 %,
    // enthalpy of vaporisation 1.05 % (CSD); cp0 0.40 %.
    {1,
     {5065.8739, -0.0023452094, -4.0161665e-07, 0.1789404, -0.0001878403, -1.6963832e-08,
      18.502849, 0.3067071, -0.0004152005, 2.0720909e-07},
    // corresponding states: worst deviation p 1.19 %, liquid density 1.30 %,
    // enthalpy of vaporisation 4.05 %
     {43.94, 243.12917, 471.06, 0.18784908, 137.368, 296.858}, 162.68,
     {42.573929, 4491.9841, -4.8220799, 2172.7699, 215.27, 430.08, 1.8887848, -0.44263708,
      -0.88314162, 0.60157221, 1, 0.11509579, -0.5063994, -0.49162764, 0.06572629}},
    // R12: Marx, Pruss and Wagner, Fortschr.-Ber. VDI 19/57 (1992).
    // fitted over 176.00..351.61 K; worst deviation p 0.32 %, liquid density 0.16 %,
    // enthalpy of vaporisation 1.33 % (CSD); cp0 0.09 %.
    {2,
     {3544.4836, -0.0028010003, -6.5761265e-07, 0.15559377, -0.00019762239, -2.744933e-08,
      12.535061, 0.30386936, -0.0004012754, 2.0440154e-07},
    // corresponding states: worst deviation p 1.27 %, liquid density 1.47 %,
    // enthalpy of vaporisation 4.38 %
     {41.361, 214.00537, 385.12, 0.17949687, 120.913, 243.398}, 116.099,
     {40.387505, 3602.4745, -4.6588898, 1530.7349, 176, 351.61, 1.9605443, -0.35860505,
      -0.57971518, 0.46371829, 1, 0.10851359, -0.52493222, -0.49378175, 0.066190482}},
    // R13: Platzer, Polt and Maurer, Thermophysical Properties of Refrigerants (1990).
    // fitted over 137.96..275.62 K; worst deviation p 0.31 %, liquid density 0.12 %,
    // enthalpy of vaporisation 0.98 % (CSD); cp0 0.21 %.
    {3,
     {2291.8712, -0.003401642, -1.5104768e-06, 0.12993295, -0.0002012016, -6.8236883e-08,
      17.989369, 0.19357186, -6.8949354e-05, -1.0391927e-07},
    // corresponding states: worst deviation p 1.14 %, liquid density 1.46 %,
    // enthalpy of vaporisation 4.13 %
     {38.79, 179.21147, 301.88, 0.17530668, 104.459, 191.738}, 92,
     {38.059164, 2782.3274, -4.482494, 968.64047, 137.96, 275.62, 1.9367874, -0.37042374,
      -0.67982871, 0.58504949, 1, 0.11185158, -0.52572717, -0.50558812, 0.12449398}},
    // R14: Platzer, Polt and Maurer, Thermophysical Properties of Refrigerants (1990).
    // fitted over 103.97..207.72 K; worst deviation p 0.34 %, liquid density 0.16 %,
    // enthalpy of vaporisation 3.60 % (CSD); cp0 0.26 %.
    {5,
     {1360.9928, -0.004293339, -3.7546359e-06, 0.10325467, -0.00020411771, -1.4358871e-07,
      30.051462, -0.012692787, 0.00069037095, -9.9874153e-07},
    // corresponding states: worst deviation p 1.00 %, liquid density 1.35 %,
    // enthalpy of vaporisation 6.58 %
     {37.5, 140.65845, 227.51, 0.17856389, 88.0046, 145.105}, 89.54,
     {35.951859, 2079.7728, -4.3459964, 556.4603, 103.97, 207.72, 1.9246193, -0.2784282,
      -0.11477584, 0.085819885, 1, 0.12591505, -0.52993223, -0.60468222, 0.28471844}},
    // R21: Platzer, Polt and Maurer, Thermophysical Properties of Refrigerants (1990).
    // fitted over 206.33..412.20 K; worst deviation p 0.42 %, liquid density 0.46 %,
    // enthalpy of vaporisation 1.14 % (CSD); cp0 0.29 %.
    {6,
     {3866.9136, -0.0023061758, -7.2710415e-07, 0.13851404, -0.00012802664, -5.833722e-08,
      20.172628, 0.17860927, -0.00015287817, 4.7463664e-08},
    // corresponding states: worst deviation p 1.49 %, liquid density 1.58 %,
    // enthalpy of vaporisation 2.27 %
     {51.812, 195.66523, 451.48, 0.206094, 102.9227, 282.012}, 142.8,
     {42.138849, 4371.4598, -4.7221602, 1344.073, 206.33, 412.2, 1.9830091, -0.37716636,
      -0.64881212, 0.42494144, 1, 0.11515718, -0.46994329, -0.42991553, -0.041269929}},
    // R23: Penoncello, Lemmon, Jacobsen and Shan, J. Phys. Chem. Ref. Data 32 (2003) 1473.
    // fitted over 136.78..273.25 K; worst deviation p 0.34 %, liquid density 0.13 %,
    // enthalpy of vaporisation 6.60 % (CSD); cp0 0.56 %.
    {8,
     {1757.5207, -0.0035210746, -1.2456092e-06, 0.092492484, -0.00014044111, -2.6594105e-08,
      30.251472, 0.0023621733, 0.00033932793, -3.8191999e-07},
    // corresponding states: worst deviation p 0.13 %, liquid density 0.28 %,
    // enthalpy of vaporisation 1.49 %
     {48.32, 132.97872, 299.293, 0.26298862, 70.01385, 191.132}, 118.02,
     {42.591623, 3046.7794, -5.0748209, 748.61827, 136.78, 273.25, 2.1056193, -0.37958635,
      -0.77312375, 0.64241727, 1, -0.031177505, -0.69405062, 0.17176208, -0.26134435}},
    // R32: Tillner-Roth and Yokozeki, J. Phys. Chem. Ref. Data 26 (1997) 1273.
    // fitted over 160.52..320.70 K; worst deviation p 0.39 %, liquid density 0.12 %,
    // a(T) and b(T) are R32's published CSD record, not the fit;
    // enthalpy of vaporisation 12.50 % (CSD); cp0 0.20 %.
    {9,
     {1662.2699, -0.0021975227, -1.889027e-6, 0.077987924, -7.5238102e-5, -5.301071e-8,
      36.555687, -0.06044763, 0.00036718843, -3.0948146e-07},
    // corresponding states: worst deviation p 0.64 %, liquid density 0.90 %,
    // a(T) and b(T) are R32's published CSD record, not the fit;
    // enthalpy of vaporisation 5.76 %
     {57.82, 122.69818, 351.255, 0.27693426, 52.024, 221.499}, 136.34,
     {41.468158, 3516.0986, -4.739863, 827.30181, 160.52, 320.7, 2.2110077, -0.3690061,
      -0.57838861, 0.39432251, 1, -0.33551695, -1.0431014, 1.5998487, -0.90683595}},
    // R113: Marx, Pruss and Wagner, Fortschr.-Ber. VDI 19/57 (1992).
    // fitted over 236.93..445.10 K; worst deviation p 0.44 %, liquid density 0.28 %,
    // enthalpy of vaporisation 1.55 % (CSD); cp0 0.40 %.
    {10,
     {7539.0737, -0.0023769548, -4.6653347e-07, 0.23566621, -0.00022051308, -5.5139535e-08,
      22.823746, 0.47766005, -0.00057198686, 2.5895417e-07},
    // corresponding states: worst deviation p 1.08 %, liquid density 1.28 %,
    // enthalpy of vaporisation 4.18 %
     {33.922, 334.59811, 487.21, 0.25255571, 187.375, 320.735}, 236.93,
     {49.622624, 5184.4165, -5.8010296, 3135.8313, 236.93, 445.1, 2.1983747, -0.2290634,
      -0.23778239, 0.45922657, 1, 0.17050016, -0.42542199, -0.76783871, 0.085235033}},
    // R114: Platzer, Polt and Maurer, Thermophysical Properties of Refrigerants (1990).
    // fitted over 191.91..383.70 K; worst deviation p 1.42 %, liquid density 1.05 %,
    // enthalpy of vaporisation 2.27 % (CSD); cp0 0.34 %.
    {11,
     {6576.0102, -0.0035535365, 6.3994787e-07, 0.22954777, -0.00034363273, 1.1338777e-07, 28.64275,
      0.41509766, -0.00043857074, 1.6972694e-07},
    // corresponding states: worst deviation p 1.67 %, liquid density 1.50 %,
    // enthalpy of vaporisation 4.62 %
     {32.57, 294.70706, 418.83, 0.25227624, 170.921, 276.741}, 180.63,
     {55.100121, 4698.1523, -6.7843929, 3154.6235, 191.91, 383.7, 2.0608107, -0.31249173,
      -0.61508814, 0.67309193, 1, 0.189842, -0.40672512, -0.88505751, 0.11523903}},
    // R115: Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745.
    // fitted over 173.57..322.80 K; worst deviation p 0.36 %, liquid density 0.14 %,
    // enthalpy of vaporisation 2.37 % (CSD); cp0 0.40 %.
    {12,
     {4198.6378, -0.0029896842, -1.4981589e-06, 0.18565363, -0.00021753801, -1.4498626e-07,
      46.628134, 0.18688427, 0.00019971357, -3.7812995e-07},
    // corresponding states: worst deviation p 0.90 %, liquid density 1.20 %,
    // enthalpy of vaporisation 5.02 %
     {31.2904, 251.25628, 353.1, 0.24844423, 154.46642, 233.932}, 173.57,
     {44.411249, 3627.666, -5.3015516, 1605.2487, 173.57, 322.8, 1.9185069, -0.29906367,
      -0.29169368, 0.3487726, 1, 0.1678354, -0.48406525, -0.86619912, 0.31806825}},
    // R123: Younglove and McLinden, J. Phys. Chem. Ref. Data 23 (1994) 731.
    // fitted over 208.77..417.09 K; worst deviation p 0.45 %, liquid density 0.29 %,
    // enthalpy of vaporisation 0.77 % (CSD); cp0 0.00 %.
    {13,
     {6271.3711, -0.0026495417, -4.0477549e-07, 0.2017747, -0.00020741264, -3.7022196e-08,
      17.013287, 0.40462606, -0.00046446444, 2.3472835e-07},
    // corresponding states: worst deviation p 0.76 %, liquid density 0.98 %,
    // enthalpy of vaporisation 2.40 %
     {36.72, 278.05429, 456.831, 0.28316121, 152.931, 300.973}, 166,
     {51.85912, 5057.6149, -6.1450114, 2582.2945, 208.77, 417.09, 2.1041291, -0.25564951,
      -0.087271874, 0.12607215, 1, 0.19479596, -0.39275635, -0.9276405, 0.018513705}},
    // R124: de Vries, Tillner-Roth and Baehr, 19th Int. Congr. Refrig. (1995) IVa 582.
    // fitted over 180.71..361.02 K; worst deviation p 0.39 %, liquid density 0.22 %,
    // enthalpy of vaporisation 1.15 % (CSD); cp0 0.00 %.
    {15,
     {4756.0702, -0.002961622, -8.0037643e-07, 0.17702819, -0.00020206825, -6.4952181e-08,
      26.403201, 0.31076828, -0.00027876301, 1.7996252e-07},
    // corresponding states: worst deviation p 0.58 %, liquid density 0.80 %,
    // enthalpy of vaporisation 2.28 %
     {36.243, 243.70747, 395.425, 0.28813048, 136.4762, 261.187}, 75,
     {50.272738, 4367.6834, -6.0310268, 1872.4078, 180.71, 361.02, 2.0651434, -0.30470982,
      -0.37551311, 0.34008692, 1, 0.23291987, -0.3583801, -1.071233, 0.30234413}},
    // R125: Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 34 (2005) 69.
    // fitted over 172.52..310.74 K; worst deviation p 0.33 %, liquid density 0.15 %,
    // enthalpy of vaporisation 1.21 % (CSD); cp0 0.07 %.
    {16,
     {3493.7762, -0.0033157237, -1.49646e-06, 0.15037556, -0.00018809835, -1.0578684e-07, 24.47108,
      0.27386277, -0.00011555181, -5.2835014e-08},
    // corresponding states: worst deviation p 0.39 %, liquid density 0.50 %,
    // enthalpy of vaporisation 2.50 %
     {36.177, 209.2488, 339.173, 0.30523942, 120.0214, 225.061}, 172.52,
     {48.739885, 3765.6918, -5.9116626, 1262.303, 172.52, 310.74, 2.0754889, -0.33294417,
      -0.61679751, 0.58674657, 1, 0.3502162, -0.24997023, -1.6409203, 0.85961115}},
    // R141B: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785.
    // fitted over 218.22..435.96 K; worst deviation p 0.32 %, liquid density 0.15 %,
    // enthalpy of vaporisation 1.10 % (CSD); cp0 0.16 %.
    {19,
     {5631.6187, -0.0024813853, -2.3572036e-07, 0.18487461, -0.00018830462, -2.0285003e-08,
      18.724378, 0.29965678, -0.0002429894, 6.9246433e-08},
    // corresponding states: worst deviation p 1.34 %, liquid density 1.51 %,
    // enthalpy of vaporisation 3.71 %
     {42.12, 255.03698, 477.5, 0.21954241, 116.94962, 305.195}, 169.68,
     {47.466263, 4882.7613, -5.5024962, 2404.0505, 218.22, 435.96, 2.0441557, -0.30832255,
      -0.40064093, 0.38207154, 1, 0.11860528, -0.4685517, -0.45709611, -0.049417039}},
    // R142B: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785.
    // fitted over 187.49..374.57 K; worst deviation p 0.33 %, liquid density 0.17 %,
    // enthalpy of vaporisation 1.82 % (CSD); cp0 0.27 %.
    {20,
     {4184.5792, -0.00274041, -5.1935976e-07, 0.16086792, -0.00018339968, -3.2881706e-08, 15.0478,
      0.28432143, -0.00019571652, 3.3355763e-08},
    // corresponding states: worst deviation p 0.94 %, liquid density 1.13 %,
    // enthalpy of vaporisation 1.90 %
     {40.55, 225.32672, 410.26, 0.23209195, 100.49503, 264.027}, 142.72,
     {45.2926, 4165.4138, -5.2954897, 1765.898, 187.49, 374.57, 2.0800168, -0.29606306,
      -0.37155354, 0.39934209, 1, 0.090437389, -0.5206366, -0.36274806, -0.074641906}},
    // R143A: Lemmon and Jacobsen, J. Phys. Chem. Ref. Data 29 (2000) 521.
    // fitted over 161.34..318.07 K; worst deviation p 0.42 %, liquid density 0.15 %,
    // enthalpy of vaporisation 7.30 % (CSD); cp0 0.17 %.
    {22,
     {2977.7066, -0.0030355744, -9.0448915e-07, 0.13597481, -0.00017879647, -2.7409056e-08,
      16.190996, 0.23758494, -8.6314562e-05, -4.8638207e-08},
    // corresponding states: worst deviation p 0.24 %, liquid density 0.34 %,
    // enthalpy of vaporisation 1.64 %
     {37.61, 194.99069, 345.857, 0.26150059, 84.041, 225.909}, 161.34,
     {43.055194, 3515.553, -5.0746442, 1295.3266, 161.34, 318.07, 2.1189391, -0.33777956,
      -0.55606072, 0.50490748, 1, -0.052277549, -0.71263288, 0.2921329, -0.29411689}},
    // R152A: Outcalt and McLinden, J. Phys. Chem. Ref. Data 25 (1996) 605.
    // fitted over 176.59..352.79 K; worst deviation p 0.43 %, liquid density 0.21 %,
    // enthalpy of vaporisation 7.45 % (CSD); cp0 0.00 %.
    {23,
     {3111.0834, -0.0028020091, -5.6416986e-07, 0.12554498, -0.00015478097, -7.8328187e-10,
      27.894969, 0.091343769, 0.00020800512, -2.3176935e-07},
    // corresponding states: worst deviation p 0.15 %, liquid density 0.27 %,
    // enthalpy of vaporisation 2.26 %
     {45.2, 179.48649, 386.411, 0.27555353, 66.051, 249.128}, 154.56,
     {44.458334, 3984.0853, -5.1602364, 1348.3615, 176.59, 352.79, 2.1328705, -0.36403679,
      -0.69050992, 0.56879022, 1, -0.12638233, -0.80861764, 0.64314876, -0.38610931}},
    // R218: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785.
    // fitted over 157.67..315.00 K; worst deviation p 0.32 %, liquid density 0.15 %,
    // enthalpy of vaporisation 1.11 % (CSD); cp0 1.19 %.
    {24,
     {5167.1063, -0.0031919531, -1.8678658e-06, 0.21553129, -0.00024352366, -2.1786651e-07,
      9.8820754, 0.66968993, -0.00081274463, 4.1491521e-07},
    // corresponding states: worst deviation p 0.49 %, liquid density 0.65 %,
    // enthalpy of vaporisation 3.78 %
     {26.4, 299.4012, 345.02, 0.31719869, 188.01933, 236.361}, 125.45,
     {50.307691, 3916.951, -6.1762616, 1843.9985, 157.67, 315, 2.0529529, -0.31587778, -0.57015808,
      0.6164133, 1, 1.2401856, 0.48389382, -6.9365404, 3.7014998}},
    // R290: Lemmon, McLinden and Wagner, J. Chem. Eng. Data 54 (2009) 3141.
    // fitted over 169.04..337.71 K; worst deviation p 0.25 %, liquid density 0.10 %,
    // enthalpy of vaporisation 1.03 % (CSD); cp0 0.25 %.
    {25,
     {3039.7494, -0.0027782397, -7.8709294e-07, 0.14525357, -0.0001950579, -2.1713894e-08,
      38.616507, -0.0033901372, 0.00055133863, -4.9951705e-07},
    // corresponding states: worst deviation p 1.36 %, liquid density 1.57 %,
    // enthalpy of vaporisation 4.22 %
     {42.512, 200, 369.89, 0.15216323, 44.09562, 231.036}, 85.525,
     {36.732488, 3267.4196, -4.1526878, 1306.8628, 169.04, 337.71, 1.9638331, -0.33711036,
      -0.50646713, 0.39417166, 1, 0.093000524, -0.54517329, -0.40108359, 0.080034601}},
    // RC270: Polt, Platzer and Maurer, Chem. Tech. (Leipzig) 44 (1992) 216, within its range from
    // 273 K up (--low 0.68); field 5 is the basic table's normal boiling point.
    // fitted over 276.62..363.65 K; worst deviation p 0.15 %, liquid density 0.07 %,
    // enthalpy of vaporisation 1.37 % (CSD); cp0 0.48 %.
    {26,
     {2507.3616, -0.0024368094, -6.4759284e-07, 0.11586565, -0.00014521153, -5.6834509e-09,
      -0.20606993, 0.14406791, 0.00023256021, -2.8143737e-07},
    // corresponding states: worst deviation p 0.45 %, liquid density 0.17 %,
    // enthalpy of vaporisation 2.40 %
     {55.797, 162.7893, 398.3, 0.13058598, 42.081, 240.25}, 145.7,
     {43.50482, 3712.596, -5.1235485, 1467.1661, 276.62, 363.65, 1.9689079, -0.36780863,
      -0.58711848, 0.52618072, 1, 0.052011459, -0.62965375, -0.21701719, 0.17037938}},
    // RC318: Platzer, Polt and Maurer, Thermophysical Properties of Refrigerants (1990).
    // fitted over 233.35..355.22 K; worst deviation p 0.24 %, liquid density 0.09 %,
    // enthalpy of vaporisation 2.32 % (CSD); cp0 0.00 %.
    {27,
     {6477.7444, -0.0028551159, -1.7306718e-06, 0.22821276, -0.0002079747, -2.3346559e-07,
      24.199485, 0.58072655, -0.00050671326, 1.5448427e-07},
    // corresponding states: worst deviation p 0.51 %, liquid density 0.33 %,
    // enthalpy of vaporisation 4.75 %
     {27.775, 322.64517, 388.38, 0.35535193, 200.0312, 267.175}, 233.35,
     {53.95908, 4636.8277, -6.5533311, 2007.8501, 233.35, 355.22, 2.1474545, -0.2373708,
      -0.070461109, 0.15365137, 1, -0.40206665, -1.0826014, 2.0009103, -1.7003281}},
    // R227EA: Lemmon and Span, J. Chem. Eng. Data 60 (2015) 3745; fitted from 0.5 Tc up (--low
    // 0.5), as below that the mapped temperature leaves the reference fluid's data.
    // fitted over 189.14..342.28 K; worst deviation p 0.35 %, liquid density 0.22 %,
    // enthalpy of vaporisation 0.36 % (CSD); cp0 1.05 %.
    {28,
     {5702.1843, -0.0031495818, -1.3544432e-06, 0.20872895, -0.00023446479, -1.3392797e-07,
      25.104681, 0.46835504, -0.00033186861, 2.6824759e-08},
    // corresponding states: worst deviation p 0.17 %, liquid density 0.27 %,
    // enthalpy of vaporisation 2.76 %
     {29.2524, 286.12303, 374.9, 0.35767914, 170.02886, 256.809}, 146.35,
     {54.464629, 4490.96, -6.6675269, 1976.5929, 189.14, 342.28, 2.1180831, -0.26804468,
      -0.24774452, 0.24218199, 1, -0.21794555, -0.8558139, 1.1500479, -1.0373029}},
    // R236EA: Rui, Pan and Wang, Fluid Phase Equilib. 341 (2013) 78; fitted from 0.55 Tc up (--low
    // 0.55), where the CSD pressure stays within 1 %.
    // fitted over 227.52..377.06 K; worst deviation p 0.48 %, liquid density 0.32 %,
    // enthalpy of vaporisation 0.70 % (CSD); cp0 0.25 %.
    {29,
     {6121.4685, -0.0030671345, -8.1507274e-07, 0.1987948, -0.00021889351, -7.1627884e-08,
      45.941545, 0.30972584, -7.0357845e-05, -1.1507539e-07},
    // corresponding states: worst deviation p 0.52 %, liquid density 0.47 %,
    // enthalpy of vaporisation 2.52 %
     {34.157, 269.09426, 412.44, 0.36822319, 152.0384, 279.322}, 170,
     {59.515302, 5141.558, -7.3014302, 2296.9417, 227.52, 377.06, 2.1258361, -0.28395784,
      -0.37653137, 0.4202821, 1, -0.15593188, -0.83017092, 0.86539207, -0.46690968}},
    // R600: Buecker and Wagner, J. Phys. Chem. Ref. Data 35 (2006) 929.
    // fitted over 194.28..388.14 K; worst deviation p 0.30 %, liquid density 0.12 %,
    // enthalpy of vaporisation 0.39 % (CSD); cp0 0.81 %.
    {31,
     {4686.8533, -0.0024732166, -7.0898412e-07, 0.18420549, -0.00020671229, -3.6339415e-08,
      49.783132, 0.038548732, 0.00057287387, -5.0787944e-07},
    // corresponding states: worst deviation p 0.90 %, liquid density 1.11 %,
    // enthalpy of vaporisation 3.37 %
     {37.96, 254.9219, 425.125, 0.20082962, 58.1222, 272.66}, 134.895,
     {40.734777, 4027.404, -4.6319088, 1948.534, 194.28, 388.14, 2.0320606, -0.29899016,
      -0.37697006, 0.32491828, 1, 0.094430271, -0.55655715, -0.43782377, 0.13356638}},
    // R600A: Buecker and Wagner, J. Phys. Chem. Ref. Data 35 (2006) 929.
    // fitted over 186.37..372.34 K; worst deviation p 0.31 %, liquid density 0.14 %,
    // enthalpy of vaporisation 0.91 % (CSD); cp0 0.32 %.
    {32,
     {4542.3375, -0.0026755982, -5.6774779e-07, 0.1870092, -0.00022666941, -2.5740753e-08,
      35.789727, 0.10083209, 0.00048960991, -4.7361533e-07},
    // corresponding states: worst deviation p 1.27 %, liquid density 1.49 %,
    // enthalpy of vaporisation 3.92 %
     {36.29, 257.7479, 407.817, 0.1834902, 58.1222, 261.401}, 113.73,
     {40.742773, 3838.4454, -4.6843849, 1922.6385, 186.37, 372.34, 2.0190935, -0.31075995,
      -0.42869508, 0.36995328, 1, 0.1040799, -0.52327285, -0.44024324, 0.08133259}},
    // N-C5: Thol, Uhde, Lemmon and Span, Fluid Phase Equilib. (2019).
    // fitted over 214.65..428.84 K; worst deviation p 0.32 %, liquid density 0.21 %,
    // enthalpy of vaporisation 1.02 % (CSD); cp0 1.86 %.
    {33,
     {6758.4503, -0.0023586998, -5.6873023e-07, 0.22553363, -0.0002264894, -3.8107792e-08,
      56.123467, 0.090993053, 0.00056513654, -4.8443633e-07},
    // corresponding states: worst deviation p 0.54 %, liquid density 0.68 %,
    // enthalpy of vaporisation 2.67 %
     {33.6752, 310.98589, 469.7, 0.25105672, 72.14878, 309.209}, 143.47,
     {45.52554, 4804.4518, -5.23236, 2706.2322, 214.65, 428.84, 2.072696, -0.28936585, -0.36829882,
      0.35783599, 1, 0.099364235, -0.55399699, -0.44820605, 0.21931097}},
    // I-C5: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785.
    // fitted over 210.38..420.30 K; worst deviation p 0.33 %, liquid density 0.11 %,
    // enthalpy of vaporisation 0.56 % (CSD); cp0 0.31 %.
    {34,
     {6435.9434, -0.002377133, -6.0609256e-07, 0.22476734, -0.00023229966, -4.2099528e-08,
      12.93487, 0.35855293, 3.2196061e-05, -1.3685074e-07},
    // corresponding states: worst deviation p 0.80 %, liquid density 1.00 %,
    // enthalpy of vaporisation 3.19 %
     {33.78, 305.71691, 460.35, 0.22744933, 72.14878, 300.976}, 112.65,
     {43.792109, 4567.9644, -5.0166585, 2595.6603, 210.38, 420.3, 1.9916245, -0.34263223,
      -0.64265006, 0.54714198, 1, 0.10968981, -0.54000631, -0.50477724, 0.22258051}},
    // R744: Ely, Magee and Haynes, GPA Research Report RR-110 (1987), the MBWR equation of
    // its own-equation row; cp0 the polynomial of Poling, Prausnitz and O'Connell; field 5 is the
    // basic table's 217 K: CO2 has no liquid at 101.325 kPa.
    // fitted over 216.58..279.38 K; worst deviation p 0.10 %, liquid density 0.10 %,
    // enthalpy of vaporisation 0.77 % (CSD); cp0 0.01 %.
    {35,
     {1244.3919, -0.0033509631, -1.8751015e-06, 0.0659526, -9.0868955e-05, -5.8144445e-08,
      26.130775, 0.023631688, 6.7023352e-05, -7.9727978e-08},
    // corresponding states: worst deviation p 0.47 %, liquid density 0.23 %,
    // enthalpy of vaporisation 2.90 %
     {73.8432, 94.339623, 304.21, 0.22343358, 44.01, 217}, 216.58,
     {46.8045, 3171.9647, -5.6848203, 535.65761, 216.58, 279.38, 2.0010055, -0.4669488, -1.7919446,
      2.6633161, 1, 0.10359678, -0.56776088, -0.42483167, 0.40091871}},
    // NH3: Tillner-Roth, Harms-Watzenberg and Baehr, DKV-Tagungsbericht 20 (1993) 167, the
    // equation the property server computes ammonia with (its states: tools/refmix-data/NH3.txt,
    // written by tools/refmix-saturation-states); the CSD record serves ammonia in mixtures, the
    // corresponding-states record its transport properties. The CSD vapour of so polar a fluid is
    // too thin (2.5 % at 0 C, 3.4 % at 0.73 Tc), its enthalpy of vaporisation as much too high.
    // fitted over 195.49..370.17 K; worst deviation p 0.19 %, liquid density 0.22 %,
    // enthalpy of vaporisation 13.00 % (CSD); cp0 0.28 %.
    {38,
     {1208.3868, -0.0023530143, -6.780245e-07, 0.048894536, -5.4536499e-05, 1.5697169e-11,
      37.369808, -0.04275507, 0.00015271747, -9.5859642e-08},
    // corresponding states: worst deviation p 0.55 %, liquid density 0.84 %,
    // enthalpy of vaporisation 5.78 %
     {113.3934, 75.689914, 405.4, 0.25626671, 17.03026, 239.824}, 195.49,
     {38.59044, 3853.6539, -4.1089577, 458.8427, 195.49, 370.17, 2.3612878, -0.29398646,
      -0.13594982, -0.093420306, 1, -0.18512025, -0.85093083, 0.97005634, -0.55505917}},
}};

}  // namespace vorcalc::refmix

