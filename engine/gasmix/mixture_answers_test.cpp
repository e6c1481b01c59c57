// GASPRP's kept answers against the same questions computed anew: a kept
// answer must never outlive the species table or water formulation it was
// computed with, nor swallow the warning its computation wrote.
#include "engine/gasmix/mixture_answers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_test_support.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::mixture_answers_test {
namespace {

using Matrix = testing::CompositionMatrix;

class KeptAnswers : public testing::SpeciesFileTest {
 protected:
  void TearDown() override {
    SETF67();
    reset_water_offsets();
    SpeciesFileTest::TearDown();
  }
  void load(double cp_over_r) {
    GASDATA = {};
    connect_species({testing::constant_cp("A", cp_over_r, cp_over_r)});
    GASRD();
  }
};

// One species of constant cp/R = c and no constant term: h = c R T_K / (1000 M).
double enthalpy(double c, double T) { return c * 8.3143 * (T + 273.15) / (1000.0 * 0.0280134); }

TEST_F(KeptAnswers, FollowTheSpeciesTableAsItIsLoadedOrWritten) {
  const Matrix m({"A"}, {1.0}, 1);
  // The mixture's enthalpy and the pure species' enthalpy and cp, kept
  // apart, on a table of cp/R = c.
  const auto expect_table = [&](double c) {
    EXPECT_NEAR(m(kSelectH, 1.0, 500.0, 1), enthalpy(c, 500.0), 1e-10) << c;
    const PureProperties pure = pure_properties(1.0, 500.0, SpeciesName("A"));
    EXPECT_NEAR(pure.h, enthalpy(c, 500.0), 1e-10) << c;
    EXPECT_NEAR(pure.cp, c * 8.3143 / (1000.0 * 0.0280134), 1e-12) << c;
  };
  load(3.5);
  expect_table(3.5);
  const double h = m(kSelectH, 1.0, 500.0, 1);
  EXPECT_NEAR(m(kSelectTH, 1.0, h, 1), 500.0, 1e-8);
  // The same questions on another table, with no new run between.
  load(4.5);
  expect_table(4.5);
  EXPECT_NEAR(m(kSelectTH, 1.0, h, 1), h / enthalpy(4.5, 0.0) * 273.15 - 273.15, 1e-8);
  // A test writes the table in place, as the loader would, and says so.
  const GasData second = GASDATA;
  GASDATA.COEF[0][0] = {3.5, 3.5};
  GASDATA.changed();
  expect_table(3.5);
  EXPECT_NEAR(m(kSelectTH, 1.0, h, 1), 500.0, 1e-8);
  // A copy put back brings its own content and edition with it.
  GASDATA = second;
  expect_table(4.5);
  // The loader reading the file again, the table reset but not made afresh.
  GASDATA.GASLOD = 0;
  connect_species({testing::constant_cp("A", 3.5, 3.5)});
  GASRD();
  expect_table(3.5);
}

class KeptWaterAnswers : public testing::ShippedMixtureTest {};

TEST_F(KeptWaterAnswers, EqualTheAnswersComputedAnewUnderEitherFormulation) {
  // Humid air, part of its water condensed at 30 degrees Celsius.
  const std::vector<SpeciesName> names = {"N2", "O2", "H2O"};
  const std::vector<double> x = {0.70, 0.20, 0.10};
  const Matrix m(names, x, 1);
  for (int round = 0; round < 2; ++round) {
    for (const bool f67 : {true, false}) {
      f67 ? SETF67() : SETF97();
      for (const double T : {30.0, 400.0, 1200.0}) {
        const double h = GMHPT(2.0, T, names, x, 3);
        EXPECT_EQ(m(kSelectH, 2.0, T, 1), h) << f67 << ' ' << T;
        EXPECT_EQ(m(kSelectS, 2.0, T, 1), GMSPT(2.0, T, names, x, 3)) << f67 << ' ' << T;
        EXPECT_NEAR(m(kSelectTH, 2.0, h, 1), T, 1e-8) << f67;
      }
    }
  }
  // Quiet answers, so every one asked again was a kept one.
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
  // The two formulations give the water different values.
  SETF67();
  const double h67 = m(kSelectH, 2.0, 30.0, 1);
  SETF97();
  EXPECT_NE(m(kSelectH, 2.0, 30.0, 1), h67);
}

TEST_F(KeptWaterAnswers, AFuelsEnthalpyQuestionIsGasprpsAndGmhptsAnswer) {
  // A list with components absent, as a fuel's lumped row has them.
  const std::vector<SpeciesName> names = {"N2", "O2", "H2O", "CO2"};
  const std::vector<double> x = {0.7, 0.0, 0.1, 0.2};
  const Matrix m(names, x, 1);
  for (const double T : {25.0, 400.0}) {
    const double h = GMHPT(1.5, T, names, x, 4);
    EXPECT_EQ(kept_enthalpy(1.5, T, names, x, 4), h) << T;
    EXPECT_EQ(m(kSelectH, 1.5, T, 1), h) << T;
    EXPECT_EQ(kept_enthalpy(1.5, T, names, x, 4), h) << T;
    // Not another list's answer: the first two components alone.
    EXPECT_EQ(kept_enthalpy(1.5, T, names, x, 2), GMHPT(1.5, T, names, x, 2)) << T;
  }
}

TEST_F(KeptAnswers, AnAnswerThatWarnedIsComputedAndWarnsAgain) {
  const std::vector<SpeciesName> names = {"A"};
  const std::vector<double> x = {1.0};
  const MixtureQuestion warned(kSelectTH, 1.0, 2.0, names, x), quiet(kSelectTH, 1.0, 3.0, names, x);
  int computed = 0;
  const auto warn = [&] {
    ++computed;
    corvane::runtime::write_fmt(kUnitMessages, "(A)", " 5.02 Warning ---> a test's warning");
    return 7.0;
  };
  const auto quietly = [&] { return ++computed, 8.0; };
  for (int asked = 0; asked < 2; ++asked) {
    EXPECT_EQ(mixture_answer(warned, warn), 7.0);
    EXPECT_EQ(mixture_answer(quiet, quietly), 8.0);
  }
  EXPECT_EQ(computed, 3);
  EXPECT_EQ(NWRNS(), 2);
}

// A run's start forgets what the last run kept, whether or not anything
// was kept since the last start: the same questions are computed anew.
TEST_F(KeptAnswers, ARunsStartForgetsTheLastRunsAnswers) {
  load(3.5);
  const std::vector<SpeciesName> names = {"A"};
  const std::vector<double> x = {1.0};
  const MixtureQuestion first(kSelectH, 1.0, 300.0, names, x), second(kSelectH, 1.0, 400.0, names, x);
  const PureQuestion pure(1.0, 300.0, SpeciesName("A"));
  int computed = 0;
  const auto compute = [&] { return static_cast<double>(++computed); };
  EXPECT_EQ(mixture_answer(first, compute), 1.0);
  EXPECT_EQ(mixture_answer(first, compute), 1.0);
  keep_pure_answer(pure, PureProperties{5.0, 1.0, 2.0, 3.0});
  reset_water_offsets();  // as every run's start does
  EXPECT_EQ(mixture_answer(second, compute), 2.0);
  EXPECT_EQ(mixture_answer(first, compute), 3.0);
  EXPECT_EQ(kept_pure_answer(pure), nullptr);
  reset_water_offsets();
  reset_water_offsets();
  EXPECT_EQ(mixture_answer(first, compute), 4.0);
  EXPECT_EQ(mixture_answer(second, compute), 5.0);
  EXPECT_EQ(mixture_answer(first, compute), 4.0);
}

}  // namespace
}  // namespace vorcalc::mixture_answers_test
