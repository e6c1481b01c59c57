#include "engine/gasmix/shift_equilibria.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/message_file_test.h"

namespace vorcalc {
namespace {

using ShiftEquilibria = testing::MessageFileTest;

// The elements of a gas of CH4, H2, CO, H2O, CO2 and solid carbon.
struct Atoms {
  double C, H, O;
};
Atoms atoms(double CH4, double H2, double CO, double H2O, double CO2, double Cs = 0.0) {
  return {CH4 + CO + CO2 + Cs, 4.0 * CH4 + 2.0 * H2 + 2.0 * H2O, CO + H2O + 2.0 * CO2};
}
void expect_same_atoms(const Atoms& a, const Atoms& b, const char* what) {
  EXPECT_NEAR(a.C, b.C, 1e-14 * (1.0 + a.C)) << what;
  EXPECT_NEAR(a.H, b.H, 1e-14 * (1.0 + a.H)) << what;
  EXPECT_NEAR(a.O, b.O, 1e-14 * (1.0 + a.O)) << what;
}

// Extents solved by hand:
//   K = 1, 0.4 CO + 0.4 H2O, 0.1 CO2 + 0.1 H2: (0.1 + z)^2 = (0.4 - z)^2, z = 0.15.
//   K = 2, only CO2 and H2 (0.5 each): (0.5 + z)^2 = 2 z^2, z = (1 - sqrt 2) / 2 (backwards).
//   K = 11.73, the syngas above: 0.1 + z = sqrt K (0.4 - z), z = (0.4 sqrt K - 0.1) / (1 + sqrt K).
TEST_F(ShiftEquilibria, ShiftMeetsItsConstantWithinWhatTheGasHolds) {
  const double back = (std::sqrt(2.0) - 1.0) / 2.0;
  const double rk = std::sqrt(11.73), z1173 = (0.4 * rk - 0.1) / (1.0 + rk);
  struct Case {
    const char* what;
    double K, CO2, H2, CO, H2O;
    double CO2_out, H2_out, CO_out, H2O_out;
  };
  const Case cases[] = {
      {"K = 1: the linear case", 1.0, 0.1, 0.1, 0.4, 0.4, 0.25, 0.25, 0.25, 0.25},
      {"reverse shift limited by the products", 2.0, 0.5, 0.5, 0.0, 0.0, 0.5 - back, 0.5 - back, back, back},
      {"syngas at K = 11.73", 11.73, 0.1, 0.1, 0.4, 0.4, 0.1 + z1173, 0.1 + z1173, 0.4 - z1173, 0.4 - z1173},
      {"uneven forward", 5.0, 0.0, 0.2, 1.0, 0.3, -1, -1, -1, -1},
      {"already at equilibrium", 1.5, 0.3, 0.5, 0.2, 0.5, 0.3, 0.5, 0.2, 0.5},
      {"large K: the scarcer reactant nearly used up", 1e4, 0.0, 0.0, 0.7, 0.3, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    double CO2 = c.CO2, H2 = c.H2, CO = c.CO, H2O = c.H2O;
    bool failed = true;
    WGSR(c.K, CO2, H2, CO, H2O, failed);
    EXPECT_FALSE(failed) << c.what;
    if (c.CO2_out >= 0.0) {
      EXPECT_NEAR(CO2, c.CO2_out, 1e-12) << c.what;
      EXPECT_NEAR(H2, c.H2_out, 1e-12) << c.what;
      EXPECT_NEAR(CO, c.CO_out, 1e-12) << c.what;
      EXPECT_NEAR(H2O, c.H2O_out, 1e-12) << c.what;
    }
    EXPECT_NEAR(CO2 * H2, c.K * CO * H2O, 1e-10 * (CO2 * H2 + 1e-300)) << c.what;
    EXPECT_GE(std::min({CO2, H2, CO, H2O}), 0.0) << c.what;
    expect_same_atoms(atoms(0, H2, CO, H2O, CO2), atoms(0, c.H2, c.CO, c.H2O, c.CO2), c.what);
  }
  EXPECT_FALSE(ANYERR());
  EXPECT_FALSE(ANYWRN());
  EXPECT_EQ(messages(), "");
}

// A shift asked again takes the result it had the first time, whatever was
// shifted between, and a gas that differs in any one of the five values
// takes its own.
TEST_F(ShiftEquilibria, ARepeatedShiftTakesItsOwnFirstResult) {
  struct Gas {
    double K, CO2, H2, CO, H2O;
  };
  const Gas base{3.7, 0.11, 0.13, 0.41, 0.37};
  std::vector<Gas> gases{base};
  for (double Gas::*value : {&Gas::K, &Gas::CO2, &Gas::H2, &Gas::CO, &Gas::H2O}) {
    Gas other = base;
    other.*value *= 1.01;
    gases.push_back(other);
  }
  const auto shift = [](Gas g) {
    bool failed = true;
    WGSR(g.K, g.CO2, g.H2, g.CO, g.H2O, failed);
    EXPECT_FALSE(failed);
    return std::array<std::uint64_t, 4>{std::bit_cast<std::uint64_t>(g.CO2), std::bit_cast<std::uint64_t>(g.H2),
                                        std::bit_cast<std::uint64_t>(g.CO), std::bit_cast<std::uint64_t>(g.H2O)};
  };
  std::vector<std::array<std::uint64_t, 4>> first;
  for (const Gas& g : gases) first.push_back(shift(g));
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[0]) << i;
  // More gases than are kept, then the first ones again in the other order.
  for (int k = 0; k < 500; ++k) shift({1.0 + k * 0.01, 0.2, 0.2, 0.3, 0.3});
  for (std::size_t i = gases.size(); i-- > 0;) EXPECT_EQ(shift(gases[i]), first[i]) << i;
  for (std::size_t i = 0; i < gases.size(); ++i) EXPECT_EQ(shift(gases[i]), first[i]) << i;
  EXPECT_EQ(messages(), "");
}

// Hand solution: K = 1 on 1 CH4 + 1 H2O: z (3z)^3 = (1 - z)^2, so
// sqrt 27 z^2 + z - 1 = 0 and z = (sqrt(1 + 4 sqrt 27) - 1) / (2 sqrt 27).
TEST_F(ShiftEquilibria, ReformingMeetsItsConstantBothWays) {
  const double r27 = std::sqrt(27.0), zf = (std::sqrt(1.0 + 4.0 * r27) - 1.0) / (2.0 * r27);
  struct Case {
    const char* what;
    double K, CH4, H2O, CO, H2;
    double z;  // the expected extent, NaN: only the relation is checked
    bool backwards;
  };
  const double any = std::nan("");
  const Case cases[] = {
      {"forward from methane and steam", 1.0, 1.0, 1.0, 0.0, 0.0, zf, false},
      {"methanation without methane, limited by CO", 0.01, 0.0, 0.1, 0.05, 0.9, any, true},
      {"methanation without steam, limited by H2/3", 1e-3, 0.2, 0.0, 0.5, 0.3, any, true},
      {"steam-rich reformer feed at 25.4", 25.4, 0.25, 0.75, 0.0, 0.0, any, false},
      {"partial pressures in bar at 26.5", 26.5, 5.0, 12.0, 0.5, 2.0, any, false},
  };
  for (const Case& c : cases) {
    double CH4 = c.CH4, H2O = c.H2O, CO = c.CO, H2 = c.H2;
    bool failed = true;
    REFEQ(c.K, CH4, H2O, CO, H2, failed);
    EXPECT_FALSE(failed) << c.what;
    const double z = c.CH4 - CH4;
    if (!std::isnan(c.z)) {
      EXPECT_NEAR(z, c.z, 1e-12) << c.what;
    }
    EXPECT_EQ(z < 0.0, c.backwards) << c.what;
    EXPECT_NEAR(CO * H2 * H2 * H2, c.K * CH4 * H2O, 1e-10 * (CO * H2 * H2 * H2 + c.K * CH4 * H2O)) << c.what;
    EXPECT_GE(std::min({CH4, H2O, CO, H2}), 0.0) << c.what;
    expect_same_atoms(atoms(CH4, H2, CO, H2O, 0), atoms(c.CH4, c.H2, c.CO, c.H2O, 0), c.what);
  }
  EXPECT_FALSE(ANYERR());
  EXPECT_FALSE(ANYWRN());
}

// Hand solution: K = 1 on 1 C(S) + 0.5 CO2: (2z)^2 = 0.5 - z, z = 0.25.
TEST_F(ShiftEquilibria, BoudouardGasifiesCarbonButNeverFormsIt) {
  double C = 1.0, CO2 = 0.5, CO = 0.0;
  bool failed = true;
  BOUDEQ(1.0, C, CO2, CO, failed);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(C, 0.75, 1e-14);
  EXPECT_NEAR(CO2, 0.25, 1e-14);
  EXPECT_NEAR(CO, 0.5, 1e-14);
  EXPECT_FALSE(ANYERR());

  // Too little carbon for the equilibrium: none of the roots is reachable.
  // Without any carbon the gas is left as it is and the selection fails.
  C = 0.0, CO2 = 0.5, CO = 0.2;
  BOUDEQ(0.5, C, CO2, CO, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(C, 0.0);
  EXPECT_EQ(CO2, 0.5);
  EXPECT_EQ(CO, 0.2);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), " ERROR: NUMBER OF SOLUTIONS=            0\r\n");
}

TEST_F(ShiftEquilibria, FailedRootSearchIsWarnedWithTheGivenAmounts) {
  // A gas without any of the four species and K = 1: the polynomial is zero.
  double CO2 = 0.0, H2 = 0.0, CO = 0.0, H2O = 0.0;
  bool failed = false;
  WGSR(1.0, CO2, H2, CO, H2O, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            " Warning: Water-gas-shift reaction failed:\r\n"
            "   Mole fraction CO2:      0.00000\r\n"
            "   Mole fraction H2 :      0.00000\r\n"
            "   Mole fraction CO :      0.00000\r\n"
            "   Mole fraction H20:      0.00000\r\n"
            " ERROR: NUMBER OF SOLUTIONS=            0\r\n");
  EXPECT_EQ(CO2 + H2 + CO + H2O, 0.0);
  // A failed shift is not kept: asked again, it warns again.
  WGSR(1.0, CO2, H2, CO, H2O, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(NERRS(), 2);
}

TEST_F(ShiftEquilibria, ReformingAndBoudouardWarnWithTheirOwnLines) {
  // Amounts beyond what the polynomial's coefficients can hold: no root
  // can be found, the amounts stay.
  double CH4 = 1e300, H2O = 1.0, CO = 0.0, H2 = 0.0;
  bool failed = false;
  REFEQ(1.0, CH4, H2O, CO, H2, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(CH4, 1e300);
  EXPECT_EQ(H2, 0.0);
  double C = 0.5, CO2 = 1e300, CO_b = 0.25;
  failed = false;
  BOUDEQ(1e300, C, CO2, CO_b, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(messages(),
            " Warning: CH4-reforming reaction failed:\r\n"
            "   Mole fraction CH4: ************\r\n"
            "   Mole fraction H20:      1.00000\r\n"
            "   Mole fraction CO :      0.00000\r\n"
            "   Mole fraction H2 :      0.00000\r\n"
            " ERROR: NUMBER OF SOLUTIONS=            0\r\n"
            " Warning: Boudouard reaction failed:\r\n"
            "   Mole fraction CO2: ************\r\n"
            "   Mole fraction C  :      0.50000\r\n"
            "   Mole fraction CO :      0.25000\r\n"
            " ERROR: NUMBER OF SOLUTIONS=            0\r\n");
}

TEST_F(ShiftEquilibria, JointEquilibriumMeetsBothConstants) {
  // A gas at both equilibria stays as it is:
  // Kshift = 0.15 x 0.4 / (0.1 x 0.3) = 2, Kref = 0.1 x 0.4^3 / (0.05 x 0.3) = 0.42666...
  {
    double CH4 = 0.05, H2 = 0.4, CO = 0.1, H2O = 0.3, CO2 = 0.15;
    bool failed = true;
    WGSREF(0.1 * 0.064 / (0.05 * 0.3), 2.0, CH4, H2, CO, H2O, CO2, failed);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(CH4, 0.05, 1e-14);
    EXPECT_NEAR(H2, 0.4, 1e-14);
    EXPECT_NEAR(CO, 0.1, 1e-14);
    EXPECT_NEAR(H2O, 0.3, 1e-14);
    EXPECT_NEAR(CO2, 0.15, 1e-14);
  }
  // Methane and steam (partial pressures, bar) brought to both: the shift,
  // applied last, holds to rounding; reforming to what the last pass moved.
  struct Case {
    double Kref, Kshift, CH4, H2O;
  };
  for (const Case& c : {Case{25.4, 1.37, 1.0, 3.0}, Case{0.5, 10.0, 2.0, 2.5}, Case{300.0, 0.8, 0.2, 0.9}}) {
    double CH4 = c.CH4, H2 = 0.0, CO = 0.0, H2O = c.H2O, CO2 = 0.0;
    bool failed = true;
    WGSREF(c.Kref, c.Kshift, CH4, H2, CO, H2O, CO2, failed);
    EXPECT_FALSE(failed) << c.Kref;
    EXPECT_NEAR(CO2 * H2, c.Kshift * CO * H2O, 1e-10 * CO2 * H2) << c.Kref;
    EXPECT_NEAR(CO * std::pow(H2, 3), c.Kref * CH4 * H2O, 1e-3 * c.Kref * CH4 * H2O) << c.Kref;
    expect_same_atoms(atoms(CH4, H2, CO, H2O, CO2), atoms(c.CH4, 0, 0, c.H2O, 0), "joint");
  }
  EXPECT_FALSE(ANYERR());
}

TEST_F(ShiftEquilibria, JointEquilibriumThatDoesNotSettleStopsTheRun) {
  // Little reforming and a strong shift: each pass reforms a little more
  // methane because the shift takes its CO away, and 35 passes do not
  // bring the changes below 1e-4.
  double CH4 = 0.4, H2 = 0.0, CO = 0.0, H2O = 0.5, CO2 = 0.0;
  bool failed = false;
  try {
    WGSREF(1e-6, 100.0, CH4, H2, CO, H2O, CO2, failed);
    ADD_FAILURE() << "no stop";
  } catch (const corvane::runtime::RunStopped& s) {
    EXPECT_EQ(s.text, "== NO CONVERGENCE IN WGSREF ==");
  }
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc
