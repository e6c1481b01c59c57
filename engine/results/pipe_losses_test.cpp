#include "engine/results/pipe_losses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/results/testdata_file.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::pipe_losses_test {
namespace {

using testing_support::expected;

using testing_support::Plant;

// Water pipes between IAPWS-IF97 verification states in region 1, where
// the engine's entropy from (p, h) shows all four decimals of the table
// (kJ/kg): 300 K at 30 and 800 bar, 500 K at 30 bar.
constexpr double h30 = 115.331273, h800 = 184.142828, h500 = 975.542239;

struct PipeLosses : testing_support::SolverFiles {
  void SetUp() override {
    SolverFiles::SetUp();
    SETF97();
  }
  void TearDown() override {
    SETF67();
    SolverFiles::TearDown();
  }
  static void state(Plant& pl, std::int32_t k, double p1, double p2, double T1, double T2, double h1, double h2) {
    pl.p(k, 1) = p1, pl.p(k, 2) = p2, pl.T(k, 1) = T1, pl.T(k, 2) = T2, pl.h(k, 1) = h1, pl.h(k, 2) = h2;
  }
  static void no_pressure_data(Plant& pl) {
    pl.PDFDAT.assign(pl.PDFDAT.size(), kNotGiven);
    pl.PIPODD.assign(pl.PIPODD.size(), kNotGiven);
  }
};

// Pipe 101: height 10 m and flow loss 5 bar given; 102: no data and a
// temperature change alone; 103: a temperature change alone, with
// all three off-design values, so its given flow loss is ignored; 104: no
// change, not listed; 105: the flow loss alone, the height from the rest.
TEST_F(PipeLosses, HeightAndExergyColumns) {
  Plant pl(2, 5);
  no_pressure_data(pl);
  pl.PIPNUM = {101, 102, 103, 104, 105};
  pl.PIPMFL = {10, 2, 3, 0, 4};
  state(pl, 1, 800, 30, 26.85, 26.85, h800, h30);
  state(pl, 2, 30, 30, 226.85, 26.85, h500, h30);
  state(pl, 3, 30, 30, 26.85, 226.85, h30, h500);
  state(pl, 4, 1, 1, 20, 20, 84, 84);
  state(pl, 5, 800, 30, 26.85, 26.85, h800, h30);
  const auto cell = [&](std::vector<double>& v, std::int32_t k, std::int32_t c) -> double& {
    return v[static_cast<std::size_t>((c - 1) * 5 + k - 1)];
  };
  cell(pl.PDFDAT, 1, 2) = 10.0, cell(pl.PDFDAT, 1, 3) = 5.0;
  cell(pl.PDFDAT, 3, 3) = 0.7;
  for (std::int32_t c = 1; c <= 3; ++c) cell(pl.PIPODD, 3, c) = 1.0;
  cell(pl.PDFDAT, 5, 3) = 769.0;
  const std::vector<double> ex = {50, 900, 20, 0, 50, 40, 300, 120, 0, 45};
  LOSTAB(pl.data(), IterationControl{}.EPS, ex, true);
  EXPECT_EQ(listing(), expected("pipe_losses_wide.txt"));
}

TEST_F(PipeLosses, NeitherHeightNorExergy) {
  Plant pl(2, 2);
  no_pressure_data(pl);
  pl.PIPNUM = {103, 104};
  pl.PIPMFL = {3, 0};
  state(pl, 1, 30, 30, 26.85, 226.85, h30, h500);
  state(pl, 2, 30, 30 + 5e-5, 26.85, 26.85 - 5e-5, h30, h30);  // within EPS
  LOSTAB(pl.data(), IterationControl{}.EPS, {}, false);
  EXPECT_EQ(listing(), expected("pipe_losses_narrow.txt"));
}

TEST_F(PipeLosses, ThirtySevenPipesTakeTwoPages) {
  Plant pl(2, 37);
  no_pressure_data(pl);
  for (std::int32_t k = 1; k <= 37; ++k) state(pl, k, 30, 30, 26.85, 226.85, h30, h500);
  LOSTAB(pl.data(), IterationControl{}.EPS, {}, false);
  EXPECT_EQ(listing(), expected("pipe_losses_pages.txt"));
}

// A gas pipe (medium code 1) takes its entropy change from p and T: pure
// nitrogen of constant cp at 300 K from 10 to 5 bar gains R/M ln 2, whatever
// its enthalpies say.
TEST_F(PipeLosses, GasPipeEntropyFromPressureAndTemperature) {
  GASDATA = {};
  GASDATA.NSPEC = 1;
  GASDATA.GASLOD = -1;
  GASDATA.SPNAME[0] = SpeciesName("N2");
  GASDATA.SPDAT[0][0] = 0.0280134;
  GASDATA.COEF[0][0] = {3.5, 3.5};
  Plant pl(2, 1, 1);
  no_pressure_data(pl);
  pl.MEDCOD = {1.0};
  pl.COMPNM = {SpeciesName("N2")};
  pl.CMPIDX = {1};
  pl.frac(1, 1) = 1.0;
  pl.PIPMM[0] = 0.0280134;
  state(pl, 1, 10, 5, 26.85, 26.85, 311.0, 350.0);
  LOSTAB(pl.data(), IterationControl{}.EPS, {}, false);
  GASDATA = {};
  EXPECT_EQ(NERRS() + NWRNS(), 0);
  EXPECT_NEAR(8.3143 / 0.0280134 * std::log(2.0) / 1000.0, 0.2057, 5e-5);
  EXPECT_NE(listing().find("\r\n        1           5.00           0.00         -39.00         0.2057\r\n"),
            std::string::npos);
}

TEST_F(PipeLosses, NoChangeWritesNothing) {
  Plant pl(2, 3);
  LOSTAB(pl.data(), IterationControl{}.EPS, {}, false);
  EXPECT_EQ(listing(), "");
}

}  // namespace
}  // namespace vorcalc::pipe_losses_test
