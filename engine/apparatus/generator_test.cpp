#include "engine/apparatus/generator.h"

#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/base/marker.h"

namespace vorcalc::generator_test {
namespace {

constexpr double kNo = kNotGivenPreset;

// A table of `n` generators numbered 11, 12, ... and a power array of
// three entries.
struct Generators {
  std::int32_t n;
  std::vector<std::int32_t> no, ints;
  std::vector<double> reals, power{0.0, 0.0, 0.0};

  explicit Generators(std::int32_t count)
      : n(count), no(static_cast<std::size_t>(count)), ints(3 * static_cast<std::size_t>(count), kNotGivenInt),
        reals(6 * static_cast<std::size_t>(count), kNo) {
    for (std::int32_t g = 1; g <= n; ++g) no[static_cast<std::size_t>(g - 1)] = 10 + g;
  }
  double& real(std::int32_t g, std::int32_t col) { return reals[static_cast<std::size_t>((col - 1) * n + g - 1)]; }
  std::int32_t& integer(std::int32_t g, std::int32_t col) {
    return ints[static_cast<std::size_t>((col - 1) * n + g - 1)];
  }
  // A machine with its rating in kVA, power factor and codes.
  void machine(std::int32_t g, double kva, double cosphi, std::int32_t kturb, std::int32_t kgen) {
    real(g, kGenRating) = kva;
    real(g, kGenCosphi) = cosphi;
    integer(g, kGenKturb) = kturb;
    integer(g, kGenKgen) = kgen;
  }
  void run() { GENLOS(n, no, reals, ints, power); }
};

using GeneratorLosses = testing::ApparatusTest;

TEST_F(GeneratorLosses, LossesAndEfficiencyOfEachFit) {
  struct Case {
    double kva, cosphi, cprati;
    std::int32_t kturb, kgen;
    double fixed, load, etagen;
  };
  // The fixed losses of 100 MVA with KTURB 1 are 362.83 kW; KGEN 1 and 2
  // rate the machine at 1.1 S. At full load f2 is 1 to within 1e-4.
  const Case cases[] = {
      {100000.0, 0.8, 1.0, 1, 3, 362.829880, 1419.937719, 0.978201183},
      {100000.0, 0.8, 1.0, 1, 1, 390.555465, 1131.997695, 0.981323534},
      {100000.0, 0.8, 1.0, 2, 3, 364.606646, 1419.937719, 0.978179931},
      {100000.0, 0.8, 1.0, 3, 3, 668.606680, 1419.937719, 0.974557420},
      {100000.0, 0.8, 1.0, 4, 3, 502.000005, 1419.937719, 0.976539401},
      {100000.0, 0.8, 1.0, 5, 3, 805.999999, 1419.937719, 0.972929008},
      {50000.0, 0.85, 0.5, 3, 2, 662.132013, 367.801569, 0.953773041},
      {80000.0, 0.9, 0.75, 4, 4, 445.600004, 742.520733, 0.978471441},
  };
  for (const Case& c : cases) {
    Generators gen(1);
    gen.machine(1, c.kva, c.cosphi, c.kturb, c.kgen);
    gen.real(1, kGenCprati) = c.cprati;
    gen.run();
    EXPECT_NEAR(gen.real(1, kGenFixedLoss), c.fixed, 1e-5) << c.kturb << ' ' << c.kgen;
    EXPECT_NEAR(gen.real(1, kGenLoadLoss), c.load, 1e-5) << c.kturb << ' ' << c.kgen;
    EXPECT_NEAR(gen.real(1, kGenEtagen), c.etagen, 1e-6) << c.kturb << ' ' << c.kgen;
    EXPECT_EQ(gen.power, (std::vector<double>{0.0, 0.0, 0.0}));
  }
  EXPECT_EQ(NERRS() + NWRNS(), 0);
}

TEST_F(GeneratorLosses, FullLoadScalingIsOne) {
  // KGEN 1 at full load: the load losses are P f1 / (COSPHI 100) times 0.99990.
  Generators gen(1);
  gen.machine(1, 100000.0, 0.8, 1, 1);
  gen.real(1, kGenCprati) = 1.0;
  gen.run();
  const double f1 = 1.132113485714091;  // at L = ln 100000
  EXPECT_NEAR(gen.real(1, kGenLoadLoss) / (80000.0 * f1 / 80.0), 0.99990, 5e-6);
}

TEST_F(GeneratorLosses, ThePowerOfTheTurbinesEquationIsRaisedToTheInput) {
  Generators gen(1);
  gen.machine(1, 100000.0, 0.8, 5, 4);
  gen.integer(1, kGenPower) = 2;
  gen.power[1] = 60000.0;
  gen.run();
  EXPECT_NEAR(gen.power[1], 61712.890340, 1e-5);
  EXPECT_NEAR(gen.real(1, kGenEtagen), 60000.0 / 61712.890340, 1e-10);
  EXPECT_NEAR(gen.real(1, kGenFixedLoss), 805.999999, 1e-5);
  EXPECT_EQ(gen.power[0] + gen.power[2], 0.0);
  EXPECT_EQ(NERRS() + NWRNS(), 0);
}

TEST_F(GeneratorLosses, ALowLoadIsTakenAsTwentyPercent) {
  Generators gen(1);
  gen.machine(1, 100000.0, 0.8, 2, 3);
  gen.real(1, kGenCprati) = 0.1;
  gen.run();
  EXPECT_NEAR(gen.real(1, kGenLoadLoss), 541.901714, 1e-5);
  EXPECT_NEAR(gen.real(1, kGenEtagen), 8000.0 / (8000.0 + 541.901714 + 364.606646), 1e-9);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 1.109 WARNING ---> FOR CALCULATION OF GENERATOR LOSSES OF GENERATOR NO.   11",
                            "                    GENERATOR RATING IS: 10.00 % AND IS SET FOR CALCULATION",
                            "                    OF LOSSES TO : 20.0 % .",
                            "",
                        }));
}

TEST_F(GeneratorLosses, TheSourceOfThePowerMustBeOneOfTwo) {
  Generators gen(3);
  gen.real(1, kGenEtagen) = 0.97;  // given: nothing computed
  gen.machine(1, 100000.0, 0.8, 1, 1);
  gen.machine(2, 100000.0, 0.8, 1, 1);  // neither power nor CPRATI
  gen.machine(3, 100000.0, 0.8, 1, 3);  // both: CPRATI ignored
  gen.real(3, kGenCprati) = 0.5;
  gen.integer(3, kGenPower) = 1;
  gen.power[0] = 80000.0;
  const std::vector<double> before = gen.reals;
  gen.run();
  for (std::int32_t col = 1; col <= 6; ++col) {
    EXPECT_EQ(gen.real(1, col), before[static_cast<std::size_t>((col - 1) * 3)]);
    EXPECT_EQ(gen.real(2, col), before[static_cast<std::size_t>((col - 1) * 3 + 1)]);
  }
  EXPECT_EQ(gen.real(3, kGenCprati), kNotGivenPreset);
  EXPECT_NEAR(gen.real(3, kGenFixedLoss), 362.829880, 1e-5);
  EXPECT_NEAR(gen.power[0], 81782.767599, 1e-5);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 1.110 ERROR ---> GENERATOR NUMBER   12",
                            "                  IF POWER PRODUCTION OF GENERATOR HAS TO BE CALCULATED AND",
                            "                  THE GENERATOR EFFICIENCY HAS TO BE BE CALCULATED THEN",
                            "                  \"CPRATI\" MUST BE SPECIFIED IN INPUT!",
                            "",
                            "",
                            " 1.111 WARNING ---> GENERATOR NUMBER   13",
                            "                    IF POWER PRODUCTION OF GENERATOR HAS BEEN SPECIFIED AND",
                            "                    THE GENERATOR EFFICIENCY HAS TO BE BE CALCULATED THEN",
                            "                    \"CPRATI\" SHOULD NOT BE SPECIFIED IN INPUT.",
                            "                    INPUT OF \"CPRATI\" IGNORED !",
                            "",
                        }));
}

TEST(DriveEfficiency, InterpolatesInTheTableByAbsolutePower) {
  struct Case {
    double p;
    float eta;
  };
  const Case cases[] = {
      {-5.0, 0.6F},    {0.5, 0.6F},    {1.0, 0.6F},     {1.5, 0.67F},    {2.0, 0.74F},
      {5.0, 0.7775F},  {10.0, 0.84F},  {55.0, 0.885F},  {100.0, 0.93F},  {550.0, 0.94F},
      {1000.0, 0.95F}, {5500.0, 0.955F}, {10000.0, 0.96F}, {20000.0, 0.96F},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ETADRV(c.p), c.eta) << c.p;
}

}  // namespace
}  // namespace vorcalc::generator_test
