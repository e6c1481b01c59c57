// The records of the fluids that the library knows only by their row of
// the basic table (engine/base/estimated_fluids.h): tools/refmix-estimate
// estimates each one's saturation states and ideal-gas heat capacity from
// that row and the groups of its molecule (tools/refmix-data/<fluid>.txt),
// and tools/refmix-fit fits the CSD and ECS records to them as it fits
// those of fitted_fluids.h; a row is regenerated with
//   tools/refmix-estimate <fluid> > tools/refmix-data/<fluid>.txt
//   tools/refmix-fit tools/refmix-data/<fluid>.txt --reference tools/refmix-data/R134A.txt
// The deviations named above each row are those of the records from the
// estimates (0.5 to 0.92 Tc; cp0 is Joback's cubic itself); how far the
// states served from such records lie from a fluid's true properties is
// what the engine states (kEstimateAccuracy).
#pragma once

#include <array>

#include "engine/refmix/fitted_fluids.h"

namespace vorcalc::refmix {

// In fluid-number order.
inline constexpr std::array<FittedFluid, 7> kEstimatedRecords = {{
    // R13B1: fitted over 170.10..312.98 K; worst deviation p 0.26 %, liquid density 0.11 %,
    // enthalpy of vaporisation 1.04 % (CSD); cp0 0.00 %.
    {4,
     {2745.4309, -0.0029588033, -1.2049471e-06, 0.13925757, -0.00019190396, -5.0760745e-08,
      3.9700774, 0.29819949, -0.00032299914, 1.2349964e-07},
    // corresponding states: worst deviation p 1.04 %, liquid density 1.44 %,
    // enthalpy of vaporisation 3.18 %
     {40.17, 200, 340.2, 0.17548862, 148.91, 215.32}, 170.1,
     {36.758712, 3072.691, -4.1880688, 1088.3509, 170.1, 312.98, 2.1741343, -0.17195336, 0.40883344,
      -0.39766339, 1, 0.097781192, -0.54084101, -0.43970714, 0.059460477}},
    // R123A: fitted over 230.55..424.19 K; worst deviation p 0.34 %, liquid density 0.16 %,
    // enthalpy of vaporisation 2.58 % (CSD); cp0 0.00 %.
    {14,
     {5909.2764, -0.0023592288, -7.2420875e-07, 0.19368125, -0.00017979163, -6.1155023e-08,
      18.967944, 0.37451434, -0.00035003114, 1.1882161e-07},
    // corresponding states: worst deviation p 0.32 %, liquid density 0.46 %,
    // enthalpy of vaporisation 1.14 %
     {37.41, 281.19982, 461.1, 0.2822166, 152.93, 303.16}, 230.55,
     {47.603839, 4909.0927, -5.4988235, 2225.5351, 230.55, 424.19, 2.2399341, -0.19914084,
      0.35359342, -0.37279034, 1, 0.13747842, -0.4942699, -0.6911039, -0.0064910482}},
    // R134: fitted over 196.05..360.55 K; worst deviation p 0.33 %, liquid density 0.15 %,
    // enthalpy of vaporisation 2.62 % (CSD); cp0 0.00 %.
    {17,
     {3506.7549, -0.0027733537, -1.0106152e-06, 0.13487297, -0.00014658608, -6.0092929e-08,
      22.069463, 0.25280466, -0.00015701274, 3.4010964e-08},
    // corresponding states: worst deviation p 0.31 %, liquid density 0.44 %,
    // enthalpy of vaporisation 1.18 %
     {45.62, 188.99983, 392.1, 0.28415391, 102.03, 253.34}, 196.05,
     {47.084453, 4186.0806, -5.5229757, 1320.7439, 196.05, 360.55, 2.0357244, -0.3233716,
      -0.17681335, -0.014431937, 1, 0.13982095, -0.49186216, -0.70622062, -0.0095108766}},
    // R143: fitted over 214.95..395.43 K; worst deviation p 0.33 %, liquid density 0.16 %,
    // enthalpy of vaporisation 2.36 % (CSD); cp0 0.00 %.
    {21,
     {4228.0888, -0.0025223041, -8.1792347e-07, 0.15014719, -0.00015114198, -5.2069058e-08,
      17.661146, 0.23509898, -0.00013739755, 2.8897986e-08},
    // corresponding states: worst deviation p 0.38 %, liquid density 0.54 %,
    // enthalpy of vaporisation 1.01 %
     {45.2, 189.99992, 429.9, 0.2733955, 84.04, 277.16}, 214.95,
     {46.616877, 4519.3915, -5.3903164, 1596.4986, 214.95, 395.43, 1.5141293, -0.71690184,
      -1.598487, 0.93815073, 1, 0.12909377, -0.50295341, -0.6364546, 0.0042932496}},
    // R245CB: fitted over 190.04..349.37 K; worst deviation p 0.35 %, liquid density 0.19 %,
    // enthalpy of vaporisation 3.14 % (CSD); cp0 0.00 %.
    {30,
     {4878.5387, -0.0029184076, -1.0595218e-06, 0.18860882, -0.00021023044, -8.904161e-08,
      -18.331268, 0.5994308, -0.0005650274, 1.9632161e-07},
    // corresponding states: worst deviation p 0.16 %, liquid density 0.24 %,
    // enthalpy of vaporisation 1.64 %
     {31.37, 273.20016, 380.08, 0.30643341, 134.057, 255.56}, 190.04,
     {48.508956, 4186.551, -5.7981192, 1818.6506, 190.04, 349.37, 2.2334505, -0.21816388,
      0.28145863, -0.32628081, 1, 0.19921793, -0.42917961, -1.0957745, -0.12048948}},
    // E134: fitted over 210.13..386.38 K; worst deviation p 0.40 %, liquid density 0.24 %,
    // enthalpy of vaporisation 4.59 % (CSD); cp0 0.00 %.
    {36,
     {4603.6616, -0.0027368817, -8.8774986e-07, 0.15052876, -0.00014605396, -6.3237105e-08,
      47.568996, 0.18960698, -4.6014221e-05, -2.0791109e-08},
    // corresponding states: worst deviation p 0.27 %, liquid density 0.33 %,
    // enthalpy of vaporisation 2.80 %
     {42.28, 223.99978, 420.25, 0.36783409, 118.03, 279.32}, 210.13,
     {54.925013, 5023.1421, -6.5602353, 1685.3033, 210.13, 386.38, 2.3910856, -0.17064322,
      0.54178808, -0.51061121, 1, 0.035876975, -0.59337952, -0.010753668, 0.17455499}},
    // E245: fitted over 222.02..408.14 K; worst deviation p 0.43 %, liquid density 0.24 %,
    // enthalpy of vaporisation 5.16 % (CSD); cp0 0.00 %.
    {37,
     {6433.3378, -0.00261278, -8.1990318e-07, 0.1940013, -0.00017382411, -7.7850953e-08, 7.1732243,
      0.53619428, -0.00045393764, 1.4145288e-07},
    // corresponding states: worst deviation p 0.44 %, liquid density 0.56 %,
    // enthalpy of vaporisation 3.24 %
     {34.2, 300.0003, 444.03, 0.39301886, 150.048, 302.35}, 222.02,
     {57.381435, 5479.2454, -6.8757318, 2347.8008, 222.02, 408.14, 2.6129752, -0.078301696,
      1.0265895, -0.84132736, 1, 0.05724285, -0.57049784, -0.14974456, 0.13865647}},
}};

}  // namespace vorcalc::refmix
