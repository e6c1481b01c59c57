#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/apparatus/turbine.h"
#include "engine/apparatus/turbine_design.h"
#include "engine/apparatus/testing/turbine_plant.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/base/wsform.h"

namespace vorcalc::turbine_record_test {
namespace {

namespace ty = corvane::formats;

constexpr std::int32_t kEthai = item_slot(ty::kTurbine, "ETHAI");
constexpr std::int32_t kPoutrt = item_slot(ty::kTurbine, "POUTRT");

// The test plant's turbine after its design calculation (pipes numbered
// 21 to 24), with its row of the design tables.
struct DesignedTurbine : testing::TurbinePlant, testing::TurbineTables {

  explicit DesignedTurbine(double governing_stage) {
    PIPNUM = {21, 22, 23, 24};
    item(kEthai) = 0.85;
    item(kPoutrt) = governing_stage;
    std::int32_t status = 99;
    PassData d = design();
    CALTURB(1, status, d);
  }
  PassData design() {
    PassData d = data();
    d.EPS = 1e-4;
    attach(d);
    return d;
  }
  void write_record(std::int32_t nprint) {
    PassData d = design();
    PLDTURB(1, nprint, d, d, d, d.NTURB, d.EPS);
  }
};

struct TurbineRecords : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
    corvane::runtime::units().open(kUnitOffDesign, (dir / "OUTFIL2").string(), corvane::runtime::OpenStatus::Unknown);
  }
};

TEST_F(TurbineRecords, TableAndRecordOfTheDesign) {
  DesignedTurbine t(60.0);
  t.write_record(1);
  EXPECT_EQ((std::vector<std::int32_t>(t.lbleed.begin(), t.lbleed.begin() + 6)),
            (std::vector<std::int32_t>{24, 23, 22, 0, 21, 0}));
  EXPECT_EQ((std::vector<double>(t.mbleed.begin(), t.mbleed.begin() + 5)),
            (std::vector<double>{80.0, 80.0, 90.0, 100.0, 100.0}));
  EXPECT_NEAR(t.desvol[0], 100.0 * t.vbleed[4], 1e-12);
  EXPECT_NEAR(t.vbleed[4], 0.03281, 0.00001);  // steam tables at 100 bar, 500 C
  EXPECT_EQ(listing(), (std::vector<std::string>{
                           " TURBINE NR.  10",
                           " ===============",
                           "",
                           " NUMBER OF CONNECTED PIPES =  4",
                           "",
                           "",
                           " INLET VOLUME-FLOW =   3.2813 m3/s",
                           " ENTHALPY AT EXIT GOVERNING STAGE =3260.68[kJ/kg]",
                           " PIPE         PRESSURE           SPEC.VOLUME              TURBINE MASSFLOW",
                           "  NR             [bar]              [m3/kg]                  [kg/s]",
                           "   24           0.1000              12.82200                80.0000  OUTLET",
                           "   23           5.0000               0.39515                80.0000",
                           "   22          20.0000               0.12677                90.0000",
                           "    0          60.0000               0.05057               100.0000",
                           "+                                                                    EXIT GOVERN.STAGE",
                           "   21         100.0000               0.03281               100.0000",
                           "+                                                                    INLET",
                       }));
  EXPECT_EQ(lines("OUTFIL2"), (std::vector<std::string>{
                                  " &PARTLD NO= 10,DESVOL=   3.28129,LBLEED= 24, 23, 22,  0, 21,",
                                  "    PBLEED=    0.10000,    5.00000,   20.00000,   60.00000,  100.00000,",
                                  "    VBLEED=   12.82200,    0.39515,    0.12677,    0.05057,    0.03281,",
                                  "    MBLEED=   80.00000,   80.00000,   90.00000,  100.00000,  100.00000,",
                                  " &END",
                              }));
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(TurbineRecords, NoRecordWithoutPrintAndNoGoverningStage) {
  DesignedTurbine t(-8888.8);
  t.write_record(0);
  EXPECT_TRUE(lines("OUTFIL2").empty());
  EXPECT_EQ((std::vector<std::int32_t>(t.lbleed.begin(), t.lbleed.begin() + 5)),
            (std::vector<std::int32_t>{24, 23, 22, 21, 0}));
  EXPECT_EQ(listing().size(), 14U);
}

TEST_F(TurbineRecords, SevenEntriesContinueOnASecondLine) {
  testing::TestPlant t(1, 6, 3);
  const double p[] = {120.0, 60.0, 30.0, 10.0, 3.0, 1.0, 0.2};
  for (std::int32_t k = 1; k <= 7; ++k) {
    const std::int32_t end = k == 1 ? 2 : 1;
    t.p(k, end) = p[k - 1];
    t.h(k, end) = t.h_pt(p[k - 1], 400.0);
    t.PIPMFL[static_cast<std::size_t>(k - 1)] = k == 1 ? 60.0 : 10.0;
  }
  testing::TurbineTables tables;
  PassData d = t.data();
  tables.attach(d);
  PLDTURB(1, 1, d, d, d, d.NTURB, d.EPS);
  const auto r = lines("OUTFIL2");
  ASSERT_EQ(r.size(), 8U);
  EXPECT_EQ(r[0], " &PARTLD NO= 10,DESVOL=" + r[0].substr(23, 10) + ",LBLEED=  7,  6,  5,  4,  3,  2,  1,");
  EXPECT_EQ(r[1], "    PBLEED=    0.20000,    1.00000,    3.00000,   10.00000,   30.00000,");
  EXPECT_EQ(r[2], "              60.00000,  120.00000,");
  EXPECT_EQ(r[6], "              50.00000,   60.00000,");
  EXPECT_EQ(r[7], " &END");
  EXPECT_EQ(NERRS(), 0);
}

// The record of a design run read back by the off-design reader: the same
// pipes (as positions), pressures, volumes and flows.
TEST_F(TurbineRecords, DesignRecordReadsBackUnchanged) {
  DesignedTurbine t(60.0);
  t.write_record(1);
  corvane::runtime::units().close_all();

  CycleControl& c = CYCCOM;
  c.NAPP = 3;
  c.NTURB = 1;
  c.NLIN = 4;
  c.NDLOAD = 1;
  WorkDims dims;
  dims.NAPP = 3;
  dims.NLIN = 4;
  dims.NTURB = 1;
  WORKAR.partition(dims);
  ASSERT_TRUE(WORKAR.allocate());
  std::ranges::copy(t.APNUM, WORKAR.integers(cAPNUM).begin());
  std::ranges::copy(t.APTYPE, WORKAR.integers(cAPTYPE).begin());
  std::ranges::copy(t.PIPNUM, WORKAR.integers(cPIPNUM).begin());
  std::ranges::copy(t.PIPCON, WORKAR.integers(cPIPCON).begin());
  auto& u = corvane::runtime::units();
  u.open(kUnitInput, (dir / "OUTFIL2").string(), corvane::runtime::OpenStatus::Old);
  u.open(kUnitListing, (dir / "LISTING").string(), corvane::runtime::OpenStatus::Unknown);
  u.open(kUnitMessages, (dir / "MESSAGES").string(), corvane::runtime::OpenStatus::Unknown);
  RDPARL();
  u.close_all();

  EXPECT_EQ(NERRS(), 0);
  const auto turblp = WORKAR.integers(cTURBLP);
  // Pipe numbers back as positions; the governing stage names no pipe.
  EXPECT_EQ((std::vector<std::int32_t>(turblp.begin(), turblp.begin() + 6)),
            (std::vector<std::int32_t>{4, 3, 2, 0, 1, -1}));
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(WORKAR.reals(cTURPBL)[k], t.pbleed[k], 5e-6);
    EXPECT_NEAR(WORKAR.reals(cTURVBL)[k], t.vbleed[k], 5e-6);
    EXPECT_NEAR(WORKAR.reals(cTURMBL)[k], t.mbleed[k], 5e-6);
  }
  EXPECT_NEAR(WORKAR.reals(cTURDVL)[0], t.desvol[0], 5e-6);
}

}  // namespace
}  // namespace vorcalc::turbine_record_test
