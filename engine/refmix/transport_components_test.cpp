// Dilute-gas viscosity, transport pair factors, the hard-sphere mixture
// term and the components' own liquid correlations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/refmix/test_fixture.h"
#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

// Lennard-Jones gas slots as the transport set-up leaves them: molar mass
// (kg/kmol), diameter (Angstrom), energy (K).
struct GasSlot {
  double M, sigma, eps;
};

class DiluteGas : public RefmixTest {
 protected:
  void place(std::initializer_list<GasSlot> slots) {
    ComponentArea& c = REFMIX.CMP;
    c.NC = static_cast<std::int32_t>(slots.size());
    int k = 0;
    for (const auto& s : slots) {
      c.WMK[k] = s.M;
      c.SIGK[k] = s.sigma;
      c.EPSK[k] = s.eps;
      ++k;
    }
  }
};

constexpr GasSlot kR134a{102.03, 5.067, 277.74};
constexpr GasSlot kHeavy{86.47, 4.4, 320};
constexpr GasSlot kLight{52.02, 4.0, 290};

// R134A's dilute gas at 300 K: 11.9 uPa s (Huber, Laesecke and Perkins,
// Ind. Eng. Chem. Res. 42, 2003), within 3 %.
TEST_F(DiluteGas, ComponentAgreesWithThePublishedValue) {
  place({kR134a});
  EXPECT_NEAR(ETA0PC(300, 1), 119, 0.03 * 119);
  EXPECT_EQ(ETA0PC(300, 0), 0);
  EXPECT_EQ(ETA0PC(300, 6), 0);
}

TEST_F(DiluteGas, MixtureRules) {
  const double T = 320;
  // A pure fluid is its own component viscosity.
  place({kHeavy});
  const double heavy = ETA0PC(T, 1);
  EXPECT_NEAR(TRNMIX(T, {1}), heavy, 1e-12 * heavy);

  // Two identical components are the pure fluid at any split.
  place({kHeavy, kHeavy});
  for (double x : {0.1, 0.5, 0.9})
    EXPECT_NEAR(TRNMIX(T, {x, 1 - x}), heavy, 1e-10 * heavy) << x;

  // A component of fraction 0 changes nothing.
  place({kHeavy, kLight});
  const double binary = TRNMIX(T, {0.4, 0.6});
  place({kHeavy, kLight, kR134a});
  EXPECT_NEAR(TRNMIX(T, {0.4, 0.6, 0}), binary, 1e-10 * binary);
  place({kHeavy, kR134a, kLight});
  EXPECT_NEAR(TRNMIX(T, {0.4, 0, 0.6}), binary, 1e-10 * binary);

  // The mixture lies between its components.
  place({kLight});
  const double light = ETA0PC(T, 1);
  EXPECT_GT(binary, std::min(heavy, light));
  EXPECT_LT(binary, std::max(heavy, light));

  // No mixture at all: 0, not a division by zero.
  place({kHeavy, kLight});
  EXPECT_EQ(TRNMIX(T, {0, 0}), 0);
}

class PairFactors : public RefmixTest {
 protected:
  // Slots filled by hand where the fluid tables hold no transport record:
  // fluid number, transport class, critical density (mol/L), acentric
  // factor.
  struct Slot {
    std::int32_t fluid, cls;
    double rhoc, omega;
  };
  void place(std::initializer_list<Slot> slots) {
    SetupArea& s = REFMIX.SETUP;
    ComponentArea& c = REFMIX.CMP;
    s.NC = static_cast<std::int32_t>(slots.size());
    int k = 0;
    for (const auto& slot : slots) {
      c.NFK[k] = slot.fluid;
      c.KCLSK[k] = slot.cls;
      c.DCK[k] = slot.rhoc;
      c.WK[k] = slot.omega;
      ++k;
    }
    REFMIX.ECS.KFIJ.fill(-1);
    REFMIX.ECS.LHIJ.fill(-1);
  }
};

// Propane (5.00 mol/L, omega 0.1524) and n-butane (3.92 mol/L, 0.201) are
// both of class 1 (set 1); R22 (5.956 mol/L, class 11) pairs with no set.
// By hand: r = 5.00/3.92 = 1.27551, dw = 0.0486,
//   k = 1.041 + 0.11 dw + (-0.0403 + 0.0367 dw) r = 0.997218,
//   l = 1 + 0.07 ln(r^(1/3)) = 1.005678;
// propane with R22: k = 1, l = 1 + 0.07 ln((5.956/5.00)^(1/3)) = 1.004082.
TEST_F(PairFactors, ByTransportClass) {
  struct Case {
    const char* what;
    std::initializer_list<Slot> slots;
    double k21, l21;
  };
  const Slot propane{25, 1, 5.00, 0.1524}, butane{31, 1, 3.92, 0.201},
      r22{7, 11, 5.956, 0.2206};
  const Case cases[] = {
      {"two alkanes", {propane, butane}, 0.997218, 1.005678},
      {"reversed", {butane, propane}, 0.997218, 1.005678},
      {"alkane and R22", {propane, r22}, 1, 1.004082},
      {"one fluid twice", {r22, r22}, 1, 1},
  };
  for (const auto& c : cases) {
    place(c.slots);
    ECSPRF();
    const EcsArea& e = REFMIX.ECS;
    EXPECT_EQ(REFMIX.CMP.NC, 2) << c.what;
    EXPECT_EQ(e.KFIJ[pair_index(0, 0)], 1) << c.what;
    EXPECT_EQ(e.LHIJ[pair_index(1, 1)], 1) << c.what;
    EXPECT_NEAR(e.KFIJ[pair_index(1, 0)], c.k21, 2e-6) << c.what;
    EXPECT_NEAR(e.LHIJ[pair_index(1, 0)], c.l21, 2e-6) << c.what;
  }
  place({r22});
  ECSPRF();
  EXPECT_EQ(REFMIX.ECS.KFIJ[0], 1);
  EXPECT_EQ(REFMIX.ECS.LHIJ[0], 1);
  EXPECT_EQ(REFMIX.ECS.KFIJ[1], -1);  // no pair beyond NC is written
}

class HardSphere : public RefmixTest {
 protected:
  // Shape factors h as the density evaluation leaves them, molar masses.
  void place(std::initializer_list<std::array<double, 2>> slots) {
    REFMIX.SETUP.NC = static_cast<std::int32_t>(slots.size());
    int k = 0;
    for (const auto& s : slots) {
      REFMIX.ECS.HK[k] = s[0];
      REFMIX.CMP.WMK[k] = s[1];
      ++k;
    }
  }
};

// One component is its own equivalent fluid; a mixture of unlike spheres
// gets a correction that is never negative; at or beyond close packing
// (h = 1 spheres pack at about 29 mol/L) there is no correction.
TEST_F(HardSphere, CorrectionOfTheMixture) {
  place({{1.2, 100}});
  for (double rho : {0.1, 5.0, 12.0})
    EXPECT_NEAR(ETAHSX(rho, 300, {1}), 0, 1e-9) << rho;

  place({{1.0, 50}, {2.5, 150}});
  for (double rho : {0.01, 1.0, 5.0, 10.0, 14.0})
    for (double x : {0.0, 0.2, 0.5, 1.0})
      EXPECT_GE(ETAHSX(rho, 300, {x, 1 - x}), 0) << rho << " " << x;

  place({{1.0, 50}, {2.5, 150}});
  EXPECT_EQ(ETAHSX(40.0, 300, {0.5, 0.5}), 0);
  EXPECT_EQ(REFMIX.CMP.WMK[0], 50);  // the masses are left as they were
}

class LiquidCorrelations : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    place_mixture({7, 18}, kModelCsd);
    ASSERT_TRUE(LODCMP(1, FluidList{7, 18}));  // R22: both correlations
    ASSERT_TRUE(LODCMP(2, FluidList{7, 18}));  // R134A: none in its record
  }
};

// R22's viscosity correlation runs from 130 K to 315 K: continuous where
// the extrapolation below takes over, held at 315 K above.
TEST_F(LiquidCorrelations, ViscosityAtTheEndsOfItsRange) {
  std::int32_t below = -1, at = -1, above = -1, top = -1;
  const double eta_below = ETALK(1, 130 - 1e-9, below);
  const double eta_at = ETALK(1, 130, at);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(at, 0);
  EXPECT_NEAR(eta_below, eta_at, 1e-8 * eta_at);
  EXPECT_GT(ETALK(1, 100, below), eta_at);
  EXPECT_EQ(ETALK(1, 350, above), ETALK(1, 315, top));
  EXPECT_EQ(above, 2);
  EXPECT_EQ(top, 0);
}

// Extrapolation below the range by hand, for ln eta = -5 (Pa s) with Tmin
// = 200 K: eta_c = 1000 e^-5 mPa s; at 150 K the bracket is -50/233 +
// eta_c^-0.2661 = 0.387314 and eta = 1e4 * 0.387314^(-1/0.2661) = 353226
// uP; below about 59.8 K the bracket is negative: no value.
TEST_F(LiquidCorrelations, ViscosityBelowItsRange) {
  REFMIX.CMP.ETAK[0] = {-5, 0, 0, 0, 0, 200, 400};
  struct Case {
    double T, eta;
    std::int32_t iflag;
  };
  const Case cases[] = {{150, 353226, 0}, {50, 0, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    std::int32_t iflag = -1;
    EXPECT_NEAR(ETALK(1, c.T, iflag), c.eta, 1e-5 * c.eta + 1e-12) << c.T;
    EXPECT_EQ(iflag, c.iflag) << c.T;
  }
}

// R22's conductivity, by hand from its record (0.1684, 4.224e-5,
// -1.045e-6; Tmax 366.48 K): 101.969 mW/(m K) at 273.15 K, 151.224 at 150 K
// (below Tmin, no lower limit), 43.876 at 366 K, 43.526 at Tmax and above.
TEST_F(LiquidCorrelations, ConductivityAndMissingCorrelations) {
  struct Case {
    std::int32_t slot;
    double T, lambda;
    std::int32_t iflag;
  };
  const Case cases[] = {{1, 273.15, 101.969, 0},
                        {1, 150, 151.224, 0},
                        {1, 366, 43.876, 0},
                        {1, 400, 43.526, 2},
                        {2, 273.15, 0, 1},
                        {6, 273.15, 0, 1}};
  for (const auto& c : cases) {
    std::int32_t iflag = -1;
    EXPECT_NEAR(LAMLK(c.slot, c.T, iflag), c.lambda, 1e-3) << c.slot << " " << c.T;
    EXPECT_EQ(iflag, c.iflag) << c.slot << " " << c.T;
  }
  for (std::int32_t slot : {2, 0, 6}) {
    std::int32_t iflag = -1;
    EXPECT_EQ(ETALK(slot, 273.15, iflag), 0) << slot;
    EXPECT_EQ(iflag, 1) << slot;
  }
}

}  // namespace
}  // namespace vorcalc::refmix
