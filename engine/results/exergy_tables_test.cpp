#include "engine/results/exergy_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/results/testdata_file.h"
#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"
#include "shared/formats/result_codes.h"

namespace vorcalc::exergy_tables_test {
namespace {

namespace code = corvane::formats::code;
using testing_support::expected;

// Water, a gas, a fuel of LHV 42000 kJ/kg (its chemical exergy estimated
// as 0.9775 x 42000 + 2410 = 43465 kJ/kg, within 0.0065 x 42000 + 69 =
// 342 kJ/kg, the note under the table) and water below the environment
// enthalpy, whose thermo-mechanical energy shows positive. An empty line
// follows the third pipe, none the fourth.
struct Flows : testing_support::SolverFiles {
  testing_support::Plant pl = pipes();
  std::vector<double> h0 = {63, 300, 10, 63, 2528, 310, 10, 2528};
  std::vector<double> ex = {1300, 250, 43465, 0.5, 1290, 230, 43465, 0.6}, exch = {0, 12, 43465, 0};

  static testing_support::Plant pipes() {
    testing_support::Plant p(1, 4);
    p.PIPNUM = {1, 2, 3, 7};
    p.MEDCOD = {-1.0, 1.0, 2.0, -1.0};
    p.PIPMFL = {50, 20, 1.5, 50};
    p.PIPH = {3400, 900, 25, 40, 3390, 850, 25, 41, 0, 0, 0, 0};
    p.PIPHHV = {0, 5, 46000, 0};
    p.PIPLHV = {0, 4, 42000, 0};
    return p;
  }
};

TEST_F(Flows, EveryPipeAtBothEndsAndTheFuelNote) {
  EXFTAB(pl.data(), ex, h0, exch);
  EXPECT_EQ(listing(), expected("exergy_flows.txt"));
}

// A boiler with EXFUEL and DELM, a turbine, a node whose two exergy
// values differ, a stack (sink of one pipe, its exergy lost), an air source
// (code 103, its exergy brought in), a reheater without EXFUEL, a pump and
// a sink of two pipes; pipe 12 loses pressure, pipe 14 warms with two
// different losses.
struct Apparatus : testing_support::SolverFiles {
  static constexpr std::int32_t napp = 8, nlin = 4;
  static constexpr double u = kNotGiven;
  std::vector<std::int32_t> apnum = {1, 2, 3, 4, 5, 6, 7, 8}, codes = {10, 30, 90, 102, 103, 20, 80, 100};
  std::string names = "BOILER      TURBINE     NODE        STACK       AIR         REHEATER    PUMP        SINK        ";
  testing_support::Plant pl = pipes();
  std::vector<double> apdat = std::vector<double>(50 * napp, kNotGiven);
  std::vector<double> ax = {-88000, 5200, 10, 300, -50, -800, -90, 3, -88000, 5200, 10.5, 300, -50, -800, -90, 3};
  std::vector<double> aef = {0.5, 0.96, u, u, u, u, 0.9, u, 0.55, u, u, u, u, u, 0.8, u,
                             u,   u,    u, u, u, u, u,   u};
  std::vector<double> losses = {0, 12.5, 0, 1, 0, 12.5, 0, 2};
  std::string envspc = "N2      O2      ";
  std::vector<double> envmf = {0.7808, 0.2095};
  ExergyTableData d;

  Apparatus() {
    apdat[14 * napp] = 45000.0, apdat[7 * napp] = 2.0;  // EXFUEL, DELM of the boiler
    apdat[24 * napp + 1] = 5000.0, apdat[24 * napp + 6] = -100.0;  // POWER
    d.NAPP = napp, d.NENV = 2;
    d.APNUM = apnum, d.APTYPE = codes;
    d.APNAMS = names, d.ENVSPC = envspc;
    d.APDAT = apdat, d.AX = ax, d.AEF = aef, d.PL = losses, d.ENVMF = envmf;
    d.XIN = 100000.0, d.XLOSS = 2536.5, d.T0 = 15.0, d.p0 = 1.01325, d.EPS = 9.999999747378752e-05;
    d.border.assign(napp, BorderBooking::None);
    d.border[3] = BorderBooking::Lost, d.border[4] = BorderBooking::BroughtIn;
  }
  static testing_support::Plant pipes() {
    testing_support::Plant p(napp, nlin);
    p.PIPNUM = {11, 12, 13, 14};
    p.PIPCON = {5, 2, 1, 8, 2, 4, 8, 3, 1, 1, 1, 1, 1, 1, 1, 1};
    p.PIPP = {1, 10, 1, 1, 1, 9, 1, 1, 0, 0, 0, 0};
    p.PIPT = {20, 20, 20, 20, 20, 20, 20, 21};
    return p;
  }
};

TEST_F(Apparatus, ExergyTable) {
  EXGTAB(d, exergy_table_rows(d, pl.data()));
  EXPECT_EQ(listing(), expected("exergy_apparatus.txt"));
}

// Without exergy input the shares are of the total loss; without a
// positive one either they are of nothing, a dash; without pipe rows the
// environment section's rule closes the efficiency columns.
TEST_F(Apparatus, NoInputNoLossNoPipes) {
  d.XIN = d.XLOSS = 0.0;
  pl.PIPP = std::vector<double>(12, 1.0), pl.PIPT = std::vector<double>(8, 20.0);
  EXGTAB(d, exergy_table_rows(d, pl.data()));
  const std::string text = listing();
  EXPECT_NE(text.find("|     LOSSES    | TOT.EX.LOSS  |   1    |"), std::string::npos);
  EXPECT_NE(text.find("|   8  SINK           10      |          3.00 |          0.00 |          3.00 |     -        |"),
            std::string::npos);
  EXPECT_NE(text.find("|   4  STACK          10      |        300.00 |          0.00 |        300.00 |     -        |"),
            std::string::npos);
  EXPECT_NE(text.find("      |=============================|               |               |               |         "
                      "     |------------------\r\n      | MEDIUM TO/FROM ENVIRONMENT  |"),
            std::string::npos);
  EXPECT_EQ(text.find("PIPE"), std::string::npos);
}

// Without exergy input, shares of a positive total loss: the stack's 300
// kW of 2536.5 kW lost are 11.83 %.
TEST_F(Apparatus, WithoutInputTheSharesAreOfTheLoss) {
  d.XIN = 0.0;
  EXGTAB(d, exergy_table_rows(d, pl.data()));
  EXPECT_NE(listing().find("|   4  STACK          10      |        300.00 |          0.00 |        300.00 |    11.83     |"),
            std::string::npos);
}

// The stack's stream as the plant's product: its 300 kW are delivered, no
// loss, and the total loss drops by them, from 2536.50 to 2236.50 kW of
// the 100000 kW brought in.
TEST_F(Apparatus, AProductIsDeliveredNotLost) {
  d.border[3] = BorderBooking::Delivered;
  EXGTAB(d, exergy_table_rows(d, pl.data()));
  const std::string text = listing();
  EXPECT_NE(text.find("|   4  STACK          10      |        300.00 |        300.00 |          0.00 |     0.00     |"),
            std::string::npos);
  EXPECT_NE(text.find("|                 TOTAL:      |     -83413.50 |     -85650.00 |       2236.50 |     2.24     |"),
            std::string::npos);
}

// The exported rows carry the booking of the stream each stands for: the
// stack's lost, the air's brought in, the boiler's fuel and the rows of
// the apparatus, the pipes and the total none, as a reader is to draw
// them whatever the figures' signs.
TEST_F(Apparatus, TheExportedRowsCarryTheBorderBooking) {
  d.border[3] = BorderBooking::Delivered;
  struct Case {
    std::int32_t section, number;
    BorderBooking booking;
  };
  const Case cases[] = {{code::kEnvironmentRows, 4, BorderBooking::Delivered},
                        {code::kEnvironmentRows, 5, BorderBooking::BroughtIn},
                        {code::kEnvironmentRows, 1, BorderBooking::None},
                        {code::kApparatusRows, 2, BorderBooking::None},
                        {code::kPipeRows, 12, BorderBooking::None},
                        {code::kTotalRow, 0, BorderBooking::None}};
  const std::vector<ExergyRow> rows = exported_rows(exergy_table_rows(d, pl.data()));
  for (const Case& c : cases) {
    const auto row = std::ranges::find_if(rows, [&](const ExergyRow& r) {
      return r.section == c.section && r.number == c.number;
    });
    ASSERT_NE(row, rows.end()) << c.section << " " << c.number;
    EXPECT_EQ(row->booking, c.booking) << c.section << " " << c.number;
  }
}

}  // namespace
}  // namespace vorcalc::exergy_tables_test
