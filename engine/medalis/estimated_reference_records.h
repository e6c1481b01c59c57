// Test data: the CSD and ECS records that tools/refmix-fit fits to the
// estimates of tools/refmix-estimate for eight fluids with reference
// equations, made from their rows of the basic table exactly as the records
// of the seven estimated fluids are (engine/refmix/estimated_records.h).
// Each row is regenerated with
//   tools/refmix-estimate <fluid> > /tmp/<fluid>.txt
//   tools/refmix-fit /tmp/<fluid>.txt --reference tools/refmix-data/R134A.txt
// The deviations named above each row are those of the records from the
// estimates. estimated_fluids_test.cpp computes the states the library
// serves from these records against the fluids' reference equations.
#pragma once

#include <array>

#include "engine/refmix/fitted_fluids.h"

namespace medalis {

inline constexpr std::array<vorcalc::refmix::FittedFluid, 8> kEstimatedReferenceRecords = {{
    // R12: fitted over 192.48..353.69 K; worst deviation p 0.26 %, liquid density 0.11 %,
    // enthalpy of vaporisation 1.14 % (CSD); cp0 0.00 %.
    {2,
     {3405.4711, -0.002634692, -9.482552e-07, 0.15088853, -0.00018228549, -4.5525674e-08, 15.470032,
      0.26179972, -0.00027599924, 1.0179939e-07},
    // corresponding states: worst deviation p 0.98 %, liquid density 1.34 %,
    // enthalpy of vaporisation 2.93 %
     {41.8, 217.00023, 384.95, 0.18421888, 120.91, 243.39}, 192.48,
     {38.085619, 3527.6138, -4.2953663, 1343.3298, 192.48, 353.69, 2.1821599, -0.17329835,
      0.40590927, -0.39522792, 1, 0.099157334, -0.53893131, -0.4473809, 0.057436796}},
    // R22: fitted over 184.65..339.75 K; worst deviation p 0.29 %, liquid density 0.13 %,
    // enthalpy of vaporisation 1.61 % (CSD); cp0 0.00 %.
    {7,
     {2686.0143, -0.0028399461, -1.0603011e-06, 0.11783512, -0.00014381896, -4.6306788e-08,
      25.369947, 0.13510023, -8.7000292e-05, 2.0400095e-08},
    // corresponding states: worst deviation p 0.71 %, liquid density 0.99 %,
    // enthalpy of vaporisation 2.07 %
     {50.54, 168.99999, 369.3, 0.22426518, 86.47, 232.288}, 184.65,
     {41.602646, 3607.5832, -4.78675, 1036.5166, 184.65, 339.75, 2.1737513, -0.20187338, 0.30818566,
      -0.3348859, 1, 0.10682185, -0.52884727, -0.49467689, 0.044546345}},
    // R123: fitted over 228.47..420.23 K; worst deviation p 0.33 %, liquid density 0.17 %,
    // enthalpy of vaporisation 2.60 % (CSD); cp0 0.00 %.
    {13,
     {5919.3561, -0.0023880564, -7.2975268e-07, 0.19546787, -0.00018365399, -6.1721716e-08,
      18.968212, 0.3745126, -0.00035002754, 1.1881921e-07},
    // corresponding states: worst deviation p 0.31 %, liquid density 0.44 %,
    // enthalpy of vaporisation 1.16 %
     {36.74, 278.00018, 456.94, 0.28342331, 152.93, 301.02}, 228.47,
     {47.64644, 4873.2236, -5.5138834, 2226.55, 228.47, 420.23, 2.1255729, -0.26699657, 0.058081631,
      -0.17279635, 1, 0.13891413, -0.49279521, -0.70034194, -0.0082783963}},
    // R124: fitted over 197.81..363.72 K; worst deviation p 0.32 %, liquid density 0.16 %,
    // enthalpy of vaporisation 2.28 % (CSD); cp0 0.00 %.
    {15,
     {4439.5396, -0.0027345494, -9.6513695e-07, 0.17191595, -0.00018832557, -7.012368e-08, 12.169604,
      0.37950222, -0.0003460021, 1.1539932e-07},
    // corresponding states: worst deviation p 0.40 %, liquid density 0.57 %,
    // enthalpy of vaporisation 1.06 %
     {36.37, 243.81205, 395.62, 0.27042289, 136.475, 259.96}, 197.81,
     {45.689855, 4141.2384, -5.3540199, 1678.8761, 197.81, 363.72, 2.1088936, -0.26928743,
      0.04249755, -0.16034931, 1, 0.12683366, -0.50541322, -0.6216339, 0.0080324918}},
    // R134A: fitted over 187.15..344.13 K; worst deviation p 0.37 %, liquid density 0.19 %,
    // enthalpy of vaporisation 3.59 % (CSD); cp0 0.00 %.
    {18,
     {3692.0235, -0.0029896534, -1.1174205e-06, 0.14196119, -0.00015791561, -7.3130585e-08,
      0.95985285, 0.36680944, -0.00032242346, 1.0691766e-07},
    // corresponding states: worst deviation p 0.07 %, liquid density 0.14 %,
    // enthalpy of vaporisation 2.00 %
     {40.67, 198.99983, 374.3, 0.32520176, 102.03, 247}, 187.15,
     {50.338673, 4229.8934, -6.0301855, 1369.1281, 187.15, 344.13, 2.0431327, -0.34381794,
      -0.24885505, 0.02814822, 1, 1.6003447, 0.99642971, -10.358262, -2.5407836}},
    // R141B: fitted over 238.65..438.87 K; worst deviation p 0.28 %, liquid density 0.13 %,
    // enthalpy of vaporisation 1.53 % (CSD); cp0 0.00 %.
    {19,
     {5468.3006, -0.0021828948, -6.3417283e-07, 0.18731307, -0.00017760558, -4.3295297e-08,
      8.4706027, 0.34501431, -0.00031398294, 1.0808467e-07},
    // corresponding states: worst deviation p 0.75 %, liquid density 1.05 %,
    // enthalpy of vaporisation 2.21 %
     {41.2, 217.00023, 477.3, 0.21703836, 116.94, 305.3}, 238.65,
     {41.971831, 4610.5024, -4.6982233, 2118.9431, 238.65, 438.87, 1.1126718, -1.1262226, -2.7341474,
      1.6952874, 1, 0.10516039, -0.53091237, -0.48429882, 0.047143684}},
    // R143A: fitted over 173.13..318.36 K; worst deviation p 0.31 %, liquid density 0.14 %,
    // enthalpy of vaporisation 2.01 % (CSD); cp0 0.00 %.
    {22,
     {3213.6495, -0.0030925483, -1.2630745e-06, 0.14422991, -0.00018149674, -7.5851976e-08,
      -5.1294216, 0.35501499, -0.00030598723, 1.0129017e-07},
    // corresponding states: worst deviation p 0.47 %, liquid density 0.68 %,
    // enthalpy of vaporisation 1.32 %
     {38.11, 193.59997, 346.25, 0.25856423, 84.04, 225.8}, 173.13,
     {43.991035, 3562.1793, -5.2080845, 1222.3826, 173.13, 318.36, 1.8056693, -0.46635959,
      -0.73469602, 0.36398294, 1, 0.11915481, -0.51437557, -0.57262432, 0.02455872}},
    // R152A: fitted over 193.35..355.50 K; worst deviation p 0.31 %, liquid density 0.15 %,
    // enthalpy of vaporisation 2.02 % (CSD); cp0 0.00 %.
    {23,
     {3407.936, -0.0027794333, -9.9999278e-07, 0.13668972, -0.00015454919, -5.6352405e-08, 11.569664,
      0.22332271, -0.00012100634, 2.3304145e-08},
    // corresponding states: worst deviation p 0.47 %, liquid density 0.66 %,
    // enthalpy of vaporisation 1.29 %
     {44.92, 181.00006, 386.7, 0.25998028, 66.05, 248.5}, 193.35,
     {44.856686, 3986.6493, -5.2256162, 1294.2101, 193.35, 355.5, 1.7395007, -0.51750579,
      -0.91972508, 0.4875264, 1, 0.11995564, -0.51343768, -0.5776961, 0.022796976}},
}};

}  // namespace medalis
