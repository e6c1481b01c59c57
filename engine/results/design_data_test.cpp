#include "engine/results/design_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::design_data_test {
namespace {

std::string expected(const char* name) {
  std::ifstream in(std::string(RESULTS_TESTDATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Apparatus 10 to 60 and water pipes 1 to 3, no turbines:
//   10 heat exchanger, 1500 kW at 10 K on both ends (kA 150 kW/K);
//   20 flashed heater, -2000.5 kW at 12 and 4 K;
//   30 radiation furnace with the second &TERLIN row;
//   40 heat exchanger with energy and no &TERLIN row, ends of opposite
//      sign (no mean temperature difference);
//   50 radiation furnace in off-design mode, the first &TERLIN row;
//   60 node.
// Pipes 1 and 3 have a flow-resistance loss (liquid water, so the mean
// volume rounds safely to five decimals), pipe 2 none.
struct DesignPlant : testing_support::SolverFiles {
  testing_support::Plant plant{6, 3};
  std::vector<std::int32_t> odflag = {0, 0, 0, 0, -1, 0};
  std::string names = "HX A        HEATER      FURNACE A   HX E        FURNACE B   NODE        ";
  std::vector<double> q = {1500.0, -2000.5, 0.0, 0.0, 0.0, 0.0};
  std::vector<double> ttd = {10.0, 10.0, 12.0, 4.0, 0.0, 0.0, 5.0, -3.0, 0.0, 0.0, 0.0, 0.0};
  // Rows by columns: number, radiation constant, wall and outlet temperature.
  std::vector<double> tertab = {50.0, 30.0, 4.0e-9, 3.79e-9, 300.0, 350.0, 850.0, 900.0};

  void SetUp() override {
    SolverFiles::SetUp();
    SETF97();
    ASSERT_EQ(corvane::runtime::units().open(kUnitOffDesign, (dir_ / "OUTFIL2").string(),
                                             corvane::runtime::OpenStatus::Unknown),
              0);
    plant.APTYPE = {60, 50, 120, 120, 120, 90};
    struct Flow { std::int32_t j; double m; };
    for (const Flow f : {Flow{1, 12.5}, Flow{2, 3.25}, Flow{4, 1.0}}) hxodat(f.j, 2) = f.m;
    struct Pipe { std::int32_t k; double m, p1, p2, h, loss; };
    for (const Pipe& p : {Pipe{1, 20.0, 10.0, 9.5, 500.0, 0.5}, Pipe{2, 7.0, 3.0, 3.0, 300.0, kNotGiven},
                          Pipe{3, 2.5, 5.0, 4.0, 300.0, 0.02}}) {
      plant.PIPMFL[static_cast<std::size_t>(p.k - 1)] = p.m;
      plant.p(p.k, 1) = p.p1, plant.p(p.k, 2) = p.p2;
      plant.h(p.k, 1) = plant.h(p.k, 2) = p.h;
      plant.PDFDAT[static_cast<std::size_t>(2 * plant.nlin + p.k - 1)] = p.loss;
    }
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitOffDesign);
    SolverFiles::TearDown();
  }
  double& hxodat(std::int32_t j, std::int32_t c) {
    return plant.HXODAT[static_cast<std::size_t>((c - 1) * plant.napp + j - 1)];
  }
  DesignData data(bool odpflg = false) {
    DesignData x;
    x.d = plant.data();
    x.d.NMTERL = 2;
    x.d.TERTAB = tertab;
    x.ODPFLG = odpflg;
    x.ODFLAG = odflag;
    x.APNAMS = names;
    x.QAPP = q;
    x.TTD = ttd;
    return x;
  }
  std::string records() {
    corvane::runtime::units().close(kUnitOffDesign);
    return read("OUTFIL2");
  }
};

TEST_F(DesignPlant, SummariesAndRecordsOfTheDesign) {
  DesignData x = data();
  DSGDAT(x);
  EXPECT_EQ(records(), expected("design_data_records.txt"));
  EXPECT_EQ(listing(), expected("design_data_listing.txt"));
  // kA goes to the design table, the marker where there is no mean
  // difference; the furnaces keep theirs.
  EXPECT_DOUBLE_EQ(hxodat(1, 1), 150.0);
  EXPECT_DOUBLE_EQ(hxodat(2, 1), 2000.5 * std::log(3.0) / 8.0);
  EXPECT_DOUBLE_EQ(hxodat(3, 1), 0.0);
  EXPECT_DOUBLE_EQ(hxodat(4, 1), -8888.8798828125);
  // Exchanger 40 (terminal differences 5 and -3 K) has no U*A: an
  // off-design run reading a record with the marker for KA would
  // calculate with no number, so there is none, and the design is an error.
  EXPECT_EQ(NERRS(), 1);
  EXPECT_NE(messages().find(" ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER  40): NO U*A FOUND FOR ITS DESIGN POINT"),
            std::string::npos);
}

TEST_F(DesignPlant, EverythingInOffDesignMode) {
  odflag.assign(6, -1);
  DesignData x = data();
  DSGDAT(x);
  const std::string r = records();
  EXPECT_EQ(r.find("&PARTLD"), std::string::npos) << r;
  EXPECT_EQ(r, expected("design_data_records.txt").substr(expected("design_data_records.txt").find(" &ODPIPE")));
  const std::string l = listing();
  for (const char* line : {"    Apparatus   10 (HX A)\r\n    Apparatus   20 (HEATER)\r\n",
                           "    Apparatus   60 (NODE)\r\n\r\n\r\n ======================================\r\n",
                           " =     APPARATUSES IN DESIGN MODE     =\r\n"})
    EXPECT_NE(l.find(line), std::string::npos) << line;
  EXPECT_TRUE(l.ends_with(" ======================================\r\n"
                          "\r\n"
                          " NO TURBINES, COMPRESSORS OR HEAT EXCHANGERS PRESENT IN DESIGN MODE\r\n"
                          " ==================================================================\r\n"))
      << l;
}

TEST_F(DesignPlant, NothingToWriteAfterOwnPipeRecords) {
  plant.APTYPE.assign(6, 90);
  odflag.assign(6, 0);
  DesignData x = data(true);
  DSGDAT(x);
  EXPECT_EQ(records(), "");
  const std::string l = listing();
  EXPECT_NE(l.find(" ==========================================\r\n\r\n"
                   " NO TURBINES, COMPRESSORS OR HEAT EXCHANGERS PRESENT IN OFF-DESIGN MODE\r\n"
                   " ======================================================================\r\n\r\n\r\n"),
            std::string::npos)
      << l;
  EXPECT_TRUE(l.ends_with(" PRESENT IN DESIGN MODE\r\n"
                          " ==================================================================\r\n"))
      << l;
}

TEST_F(DesignPlant, CondenserWithoutAreaWritesNoRecord) {
  // Apparatus 40 made a condenser with a tube bundle: its ends of opposite
  // sign leave no mean temperature difference to find an area for.
  plant.APTYPE[3] = 40;
  std::vector<std::int32_t> geono = {40}, geoint = {35500, 3550, 1};
  std::vector<double> georea(6, 0.0);
  DesignData x = data();
  x.d.NUMGEO = 1;
  x.d.GEONO = geono;
  x.d.GEOINT = geoint;
  x.d.GEOREA = georea;
  DSGNHX(x);
  WRODPI(x.d, x.ODPFLG);
  const std::string r = records();
  EXPECT_EQ(r.find("NO= 40"), std::string::npos) << r;
  EXPECT_NE(r.find("NO= 10"), std::string::npos) << r;
  EXPECT_EQ(messages(),
            "\r\n ERROR ---> CONDENSER (APPARATUS NUMBER  40): NO HEAT-TRANSFER AREA FOUND FOR ITS DESIGN\r\n"
            "            POINT; NO OFF-DESIGN RECORD IS WRITTEN !\r\n\r\n");
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(listing().find("CONDENSERS"), std::string::npos);
}

}  // namespace
}  // namespace vorcalc::design_data_test
