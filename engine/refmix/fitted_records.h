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

inline constexpr std::array<FittedRecord, 6> kFittedRecords = {{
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
    // I-C5: Lemmon and Span (2006, as R142B); 210.4..420.3 K: p 0.34 %,
    // liquid density 0.12 %, enthalpy of vaporisation 0.63 %, cp0 0.31 %.
    {34,
     {6326.6566, -0.0022655338, -7.8105118e-07, 0.22209526, -0.00021503299, -6.8958911e-08,
      12.93487, 0.35855293, 3.2196061e-05, -1.3685074e-07},
     {33.78, 305.71691, 460.35, 0.22744933, 72.14878, 300.976},
     112.65,
     {43.792109, 4567.9644, -5.0166585, 2595.6603, 210.38, 420.3, 1.9916245, -0.34263223,
      -0.64265006, 0.54714198, 1, 0.095974423, -0.56658325, -0.42861483, 0.42083082}},
}};

}  // namespace vorcalc::refmix
