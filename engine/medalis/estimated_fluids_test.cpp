// The accuracy that the engine states for the refrigerants whose records
// are estimated from the basic table alone (engine/base/estimated_fluids.h):
// the same method, and the records fitted to it, applied to eight fluids
// that have a reference equation of state here, against those equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/base/estimated_fluids.h"
#include "engine/medalis/estimated_reference_records.h"
#include "engine/medalis/helmholtz.h"
#include "engine/medalis/reference_fluids.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/components.h"
#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"

namespace medalis {
namespace {

struct Estimate {
  double T, p, rho_liquid, rho_vapour, dh, cp0;
};
struct Fluid {
  std::string_view name;
  std::array<Estimate, 9> at;  // 0.5 to 0.9 Tc in steps of 0.05 Tc
};

const Fluid kFluids[] = {
    {"R12", {{{192.475, 5.87794, 13.7492, 0.003688304, 22436.23, 56.361},
       {211.723, 20.75834, 13.3234, 0.01195391, 21566.36, 59.493},
       {230.97, 57.72397, 12.87718, 0.03099356, 20634.26, 62.4685},
       {250.218, 134.3972, 12.40623, 0.06833015, 19626.72, 65.2917},
       {269.465, 273.5102, 11.90453, 0.1337292, 18525.31, 67.967},
       {288.712, 501.7935, 11.36325, 0.2397902, 17303.02, 70.4989},
       {307.96, 849.027, 10.76859, 0.4037526, 15917.45, 72.8915},
       {327.208, 1347.822, 10.09667, 0.6522095, 14295.3, 75.1494},
       {346.455, 2034.801, 9.299289, 1.034837, 12288.5, 77.2767}}}},
    {"R22", {{{184.65, 5.42897, 17.73987, 0.003570518, 22505.59, 47.4783},
       {203.115, 20.41767, 17.18509, 0.01229457, 21625.05, 49.3925},
       {221.58, 59.56461, 16.60391, 0.03336802, 20681.92, 51.2559},
       {240.045, 143.9263, 15.99072, 0.07619519, 19662.97, 53.0692},
       {258.51, 301.5707, 15.33775, 0.1532803, 18549.72, 54.8331},
       {276.975, 566.2887, 14.63358, 0.2809662, 17315.09, 56.5486},
       {295.44, 976.3519, 13.86035, 0.481744, 15916.63, 58.2162},
       {313.905, 1574.143, 12.98717, 0.7903972, 14280.97, 59.8369},
       {332.37, 2407.626, 11.95171, 1.272002, 12260.06, 61.4113}}}},
    {"R123", {{{228.47, 2.647346, 10.79618, 0.001417948, 29640.43, 87.6793},
       {251.317, 10.93212, 10.45363, 0.005344304, 28466.76, 92.8679},
       {274.164, 34.24698, 10.09495, 0.01552895, 27210.41, 97.7846},
       {297.011, 87.43967, 9.716725, 0.03736677, 25853.93, 102.438},
       {319.858, 191.3113, 9.314194, 0.07830984, 24373, 106.836},
       {342.705, 371.8249, 8.880387, 0.1483091, 22732, 110.988},
       {365.552, 659.1453, 8.404389, 0.2611999, 20875.13, 114.902},
       {388.399, 1087.273, 7.867342, 0.4384844, 18706.08, 118.587},
       {411.246, 1695.172, 7.231177, 0.7205229, 16030.7, 122.051}}}},
    {"R124", {{{197.81, 2.861463, 12.24809, 0.001767296, 25321.43, 74.5935},
       {217.591, 11.57532, 11.86071, 0.006529432, 24321.28, 79.553},
       {237.372, 35.69718, 11.45504, 0.01868891, 23250.54, 84.3006},
       {257.153, 90.04249, 11.02722, 0.0444537, 22094.31, 88.8418},
       {276.934, 195.1391, 10.57184, 0.09232528, 20831.8, 93.1818},
       {296.715, 376.4033, 10.08102, 0.1735999, 19432.6, 97.3261},
       {316.496, 663.1968, 9.542363, 0.3039454, 17848.99, 101.28},
       {336.277, 1088.483, 8.934506, 0.507683, 15998.65, 105.049},
       {356.058, 1689.929, 8.214286, 0.8304273, 13715.57, 108.638}}}},
    {"R134A", {{{187.15, 2.208158, 14.96331, 0.001451213, 25317.59, 59.0162},
       {205.865, 9.744866, 14.48365, 0.00583381, 24307.5, 63.7415},
       {224.58, 32.11237, 13.98157, 0.0177966, 23226.65, 68.2872},
       {243.295, 85.26109, 13.45234, 0.04445158, 22060.12, 72.6574},
       {262.01, 192.3541, 12.88934, 0.09590802, 20787.15, 76.8565},
       {280.725, 383.0718, 12.28288, 0.1858924, 19377.35, 80.8887},
       {299.44, 692.5507, 11.61779, 0.3336503, 17783.11, 84.758},
       {318.155, 1160.921, 10.86788, 0.5692193, 15922.33, 88.4687},
       {336.87, 1834.608, 9.980264, 0.9491499, 13629.63, 92.0251}}}},
    {"R141B", {{{238.65, 4.646368, 11.14171, 0.002362075, 28858.31, 74.3948},
       {262.515, 17.27674, 10.79389, 0.008044759, 27730.99, 79.3595},
       {286.38, 49.96655, 10.42949, 0.0216538, 26523.46, 84.0635},
       {310.245, 119.9272, 10.045, 0.04913255, 25218.74, 88.5157},
       {334.11, 249.9641, 9.63554, 0.09834833, 23793.13, 92.7247},
       {357.975, 467.4152, 9.193939, 0.1795588, 22211.91, 96.6995},
       {381.84, 803.1496, 8.70898, 0.3068647, 20420.62, 100.449},
       {405.705, 1291.281, 8.161283, 0.5020624, 18325.16, 103.982},
       {429.57, 1970.362, 7.511706, 0.8059176, 15735.56, 107.307}}}},
    {"R143A", {{{173.125, 3.248419, 14.56048, 0.002288894, 21889.04, 47.687},
       {190.438, 12.89636, 14.1013, 0.008304378, 21026.48, 52.0812},
       {207.75, 39.20654, 13.6204, 0.02344567, 20102.94, 56.3267},
       {225.062, 97.8068, 13.11317, 0.05518463, 19105.53, 60.4267},
       {242.375, 210.1345, 12.57322, 0.1136745, 18016.3, 64.3842},
       {259.688, 402.5395, 11.99115, 0.212347, 16808.92, 68.2024},
       {277, 705.3051, 11.35227, 0.3697926, 15442.16, 71.8845},
       {294.313, 1152.308, 10.63118, 0.6148392, 13844.78, 75.4336},
       {311.625, 1782.16, 9.77661, 1.001516, 11873.18, 78.8529}}}},
    {"R152A", {{{193.35, 3.792456, 15.38009, 0.002393143, 24482.52, 50.3938},
       {212.685, 15.08996, 14.89489, 0.00870143, 23517.49, 53.8176},
       {232.02, 45.95371, 14.38675, 0.02460686, 22484.25, 57.1619},
       {251.355, 114.7901, 13.8508, 0.05799047, 21368.39, 60.4279},
       {270.69, 246.878, 13.28028, 0.1195714, 20149.81, 63.6166},
       {290.025, 473.3162, 12.66526, 0.2235373, 18799.08, 66.7289},
       {309.36, 829.8678, 11.99024, 0.3895298, 17270.09, 69.766},
       {328.695, 1356.556, 11.22836, 0.6480108, 15483.16, 72.7287},
       {348.03, 2099.013, 10.32549, 1.056076, 13277.68, 75.6182}}}},
};

// The method's own worst deviations over the eight fluids (%, rounded up to
// a tenth; README.md): vapour pressure, saturated liquid and vapour
// density, enthalpy of vaporisation, ideal-gas heat capacity. The pressure
// and vapour density follow the table's normal boiling point (R124's lies
// 1.2 K below its equation's), the heat capacity is Joback's, made for
// 280 K and up. They lie within these figures and not a fifth of a percent
// below them.
TEST(EstimatedFluids, AccuracyOfTheMethodAgainstTheReferenceEquations) {
  const std::array<double, 5> figures = {15.0, 9.4, 16.5, 4.0, 12.5};
  std::array<double, 5> worst{};
  for (const Fluid& f : kFluids) {
    SCOPED_TRACE(f.name);
    const helmholtz::EquationOfState* eos = reference_equation(f.name);
    ASSERT_NE(eos, nullptr);
    for (const Estimate& x : f.at) {
      helmholtz::Saturation sat;
      ASSERT_TRUE(eos->saturation_t(x.T, sat)) << x.T;
      const double cp0 = eos->point(x.T, 1e-9).cp;
      const std::array<double, 5> dev = {x.p / sat.liquid.p, x.rho_liquid / sat.liquid.rho,
                                         x.rho_vapour / sat.vapour.rho,
                                         x.dh / (sat.vapour.h - sat.liquid.h), x.cp0 / cp0};
      for (std::size_t k = 0; k < 5; ++k) worst[k] = std::max(worst[k], 100 * std::abs(dev[k] - 1));
    }
  }
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_LE(worst[k], figures[k]);
    EXPECT_GT(worst[k], figures[k] - 0.2);
  }
}

namespace rm = vorcalc::refmix;

// The saturation at T that the library serves from a fluid's records:
// pressure (kPa), liquid and vapour density (mol/L), enthalpy of
// vaporisation (kJ/kmol).
struct Served {
  double p, rho_liquid, rho_vapour, dh;
};
Served saturation(double T) {
  rm::Composition x{1}, y{1};
  double p = 0, vl = 0, vv = 0, hl = 0, hv = 0, cv = 0, cp = 0, w = 0;
  std::int32_t ierr = 0;
  rm::BUBLT(T, x, y, p, vl, vv, true, ierr);
  EXPECT_EQ(ierr, 0) << T;
  rm::HCVCPW(1, T, vl, x, hl, cv, cp, w);
  rm::HCVCPW(1, T, vv, x, hv, cv, cp, w);
  return {p, 1 / vl, 1 / vv, hv - hl};
}

// What a run computes for a fluid known only by its row of the basic table:
// the estimate (tools/refmix-estimate) of each of the eight fluids from its
// row, the CSD and ECS records fitted to it (tools/refmix-fit;
// estimated_reference_records.h) and the saturated states the library
// serves from them, on the CSD equation (Zerla) and by corresponding states
// on R134A (RefProp), from 0.5 to 0.9 Tc, against the reference equations.
// The worst deviation of each property over both models and the eight
// fluids lies within the figure the engine states and not a fifth of a
// percent below it.
class EstimatedRecords : public rm::RefmixTest {};

TEST_F(EstimatedRecords, StatedAccuracyOfTheServedStatesAgainstTheReferenceEquations) {
  std::array<double, 5> worst{};
  for (const rm::FittedFluid& f : kEstimatedReferenceRecords) {
    const rm::BasicFluid& row = rm::kBasicTable[static_cast<std::size_t>(f.fluid)];
    const std::string name(rm::kFluidNames[static_cast<std::size_t>(f.fluid)].short_name.trim());
    SCOPED_TRACE(name);
    const helmholtz::EquationOfState* eos = reference_equation(name);
    ASSERT_NE(eos, nullptr);
    for (const bool corresponding_states : {false, true}) {
      SCOPED_TRACE(corresponding_states ? "corresponding states" : "CSD");
      if (corresponding_states) {
        // The estimate's records in the slot of a fluid that has no
        // equation of its own (fluid number 0), mapped onto R134A's.
        rm::place_mixture({f.fluid}, rm::kModelCorrespondingStates);
        ASSERT_TRUE(rm::LODCMP(1, rm::FluidList{f.fluid, 0, 0, 0, 0}));
        rm::REFMIX.MBWRF = rm::REFMIX.MBWR0;
        rm::load_record(1, rm::fitted_record(f));
        rm::REFMIX.CMP.NFK[0] = 0;
        rm::REFMIX.ECS.KFIJ[0] = rm::REFMIX.ECS.LHIJ[0] = 1;
        // The mapping's constants and the saturation searches' starts on the
        // equations just placed, as the set-up prepares them.
        double rho = 0;
        std::int32_t ierr = 0;
        rm::DCST(1.0, rho, 300.0, rm::Composition{1}, -1, ierr);
        double ps = 0, rl = 0, rv = 0;
        rm::SATF(0.0, ps, rl, rv);
        rm::SAT0(0.0, ps, rl, rv);
      } else {
        rm::place_mixture({f.fluid}, rm::kModelCsd);
        rm::REFMIX.SETUP.csd[0] = f.csd;
      }
      for (int k = 0; k <= 8; ++k) {
        const double T = (0.5 + 0.05 * k) * row.Tc;
        helmholtz::Saturation sat;
        ASSERT_TRUE(eos->saturation_t(T, sat)) << T;
        const Served x = saturation(T);
        const double cp0 = f.csd.c0 + T * (f.csd.c1 + T * (f.csd.c2 + T * f.csd.c3));
        const std::array<double, 5> dev = {x.p / sat.liquid.p, x.rho_liquid / sat.liquid.rho,
                                           x.rho_vapour / sat.vapour.rho, x.dh / (sat.vapour.h - sat.liquid.h),
                                           cp0 / eos->point(T, 1e-9).cp};
        for (std::size_t i = 0; i < 5; ++i) worst[i] = std::max(worst[i], 100 * std::abs(dev[i] - 1));
      }
    }
  }
  const vorcalc::EstimateAccuracy& stated = vorcalc::kEstimateAccuracy;
  const std::array<double, 5> figures = {stated.vapour_pressure, stated.liquid_density, stated.vapour_density,
                                         stated.vaporisation_enthalpy, stated.heat_capacity};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_LE(worst[k], figures[k]);
    EXPECT_GT(worst[k], figures[k] - 0.2);
  }
  EXPECT_EQ(stated.lowest, 0.5);
  EXPECT_EQ(stated.highest, 0.9);
}

}  // namespace
}  // namespace medalis
