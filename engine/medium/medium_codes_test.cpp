#include "engine/medium/medium_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/formats/apparatus.h"
#include "engine/medium/server_client.h"
#include "engine/medium/texts.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/heating_values.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

namespace fmt = corvane::formats;
using corvane::runtime::units;

struct Pipe {
  std::int32_t from, to, cycle;
  double code = kNotGivenPreset;  // given when set
  std::int32_t digit = 0;         // first digit of the connection code
};
struct Apparatus {
  std::int32_t type, side1_out, side1_in;
  MediumChange change = MediumChange::None;
};

// A network by positions (pipe numbers 101.., apparatus numbers 1..), in a
// folder of the test's own for the message file.
class Network : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::int32_t nlin = 0, napp = 0, ncycle = 0;
  std::vector<std::int32_t> pipcon, pipcyc, apsid1, aptype, pipnum, apnum, cmpsta;
  std::vector<MediumChange> change;
  std::vector<double> medcod;

  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("medcodes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RSTCNT();
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
  }
  void TearDown() override {
    units().close(13);
    RSTCNT();
    std::filesystem::remove_all(dir);
  }
  void build(const std::vector<Pipe>& pipes, const std::vector<Apparatus>& apps) {
    nlin = static_cast<std::int32_t>(pipes.size());
    napp = static_cast<std::int32_t>(apps.size());
    pipcon.assign(4 * pipes.size(), 0);
    pipcyc.clear(), pipnum.clear(), cmpsta.clear(), medcod.clear();
    for (std::size_t j = 0; j < pipes.size(); ++j) {
      pipcon[j] = pipes[j].from;
      pipcon[pipes.size() + j] = pipes[j].to;
      pipcon[2 * pipes.size() + j] = pipes[j].digit;
      pipcyc.push_back(pipes[j].cycle);
      ncycle = std::max(ncycle, pipes[j].cycle);
      pipnum.push_back(101 + static_cast<std::int32_t>(j));
      medcod.push_back(pipes[j].code);
      cmpsta.push_back(ISDEF(pipes[j].code) ? 3 : 0);
    }
    apsid1.assign(2 * apps.size(), 0);
    aptype.clear(), apnum.clear(), change.clear();
    for (std::size_t a = 0; a < apps.size(); ++a) {
      apsid1[a] = apps[a].side1_out;
      apsid1[apps.size() + a] = apps[a].side1_in;
      aptype.push_back(apps[a].type);
      change.push_back(apps[a].change);
      apnum.push_back(1 + static_cast<std::int32_t>(a));
    }
  }
  void setmed() { SETMED(pipcon, pipcyc, nlin, apsid1, napp, change, ncycle, pipnum, apnum, cmpsta, medcod); }
  std::string messages() const {
    std::ifstream in(dir / "OUTFIL3", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Network, WaterCycleAndCoolingWaterEachKeepTheirSide) {
  // Boiler 1, turbine 2, condenser 3 (steam on side 1, cooling water on side 2), pump 4;
  // the cooling water comes from source 5 and goes to sink 6.
  build({{1, 2, 1}, {2, 3, 1}, {3, 4, 1, -1.0}, {4, 1, 1}, {5, 3, 2, -7.01}, {3, 6, 2}},
        {{fmt::kBoiler, 1, 4}, {fmt::kTurbine, 2, 1}, {fmt::kCondenser, 3, 2}, {fmt::kPump, 4, 3},
         {fmt::kSinkSource, 5, 0}, {fmt::kSinkSource, 0, 6}});
  setmed();
  EXPECT_EQ(NERRS(), 0) << messages();
  EXPECT_EQ(medcod, (std::vector<double>{-1.0, -1.0, -1.0, -1.0, -7.01, -7.01}));
  EXPECT_EQ(cmpsta, (std::vector<std::int32_t>{2, 2, 3, 2, 3, 2}));
  setmed();  // a second call finds nothing left to do
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Network, CombustorMakesGasAndMixesWithoutComplaint) {
  // Fuel from source 1 and air from source 2 burn in combustor 3; the gas goes to sink 4.
  build({{1, 3, 1, 2.0}, {2, 3, 1, 1.0}, {3, 4, 1}},
        {{fmt::kSinkSource, 1, 0}, {fmt::kSinkSource, 2, 0}, {fmt::kCombustor, 3, 1, MediumChange::Burns}, {fmt::kSinkSource, 0, 3}});
  setmed();
  EXPECT_EQ(NERRS(), 0) << messages();
  EXPECT_EQ(medcod[2], 1.0);
}

TEST_F(Network, SeparatorGasStreamAndGasifierSideTwoBecomeGas) {
  // Fuel enters separator 2; its outlet of connection digit 6 carries gas, the other fuel.
  build({{1, 2, 1, 2.0}, {2, 3, 1, kNotGivenPreset, 6}, {2, 4, 1, kNotGivenPreset, 5}},
        {{fmt::kSinkSource, 1, 0}, {fmt::kSeparator, 0, 0, MediumChange::SeparatesGas}, {fmt::kSinkSource, 0, 2}, {fmt::kSinkSource, 0, 3}});
  setmed();
  EXPECT_EQ(medcod, (std::vector<double>{2.0, 1.0, 2.0}));
  // Gasifier 2 turns water on side 1 into water, fuel on side 2 into gas.
  build({{1, 2, 1, -1.0}, {2, 3, 1}, {4, 2, 2, 2.0}, {2, 5, 2}},
        {{fmt::kSinkSource, 1, 0}, {fmt::kGasifier, 2, 1, MediumChange::GasifiesSide2}, {fmt::kSinkSource, 0, 2}, {fmt::kSinkSource, 3, 0},
         {fmt::kSinkSource, 0, 4}});
  setmed();
  EXPECT_EQ(medcod, (std::vector<double>{-1.0, -1.0, 2.0, 1.0}));
  EXPECT_EQ(NERRS(), 0) << messages();
}

TEST_F(Network, CycleWithoutAnyGivenPipeIsReported) {
  build({{1, 2, 1}, {2, 1, 1}}, {{fmt::kPump, 1, 2}, {fmt::kBoiler, 2, 1}});
  setmed();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n 1.160 ERROR ---> TOO LESS DATA AVAILABLE FOR COMPUTING THE MEDIUMTYPE FOR\r\n"
            "                  THE PIPES IN CYCLE NUMBER  1 OF THE SYSTEM. THE MEDIUM-\r\n"
            "                  TYPE FOR   2 OF THE   2 PIPES CANNOT BE COMPUTED:\r\n\r\n"
            "                  PIPE NUMBER   MEDIUMTYPE\r\n\r\n"
            "                     101         -- ? -- \r\n"
            "                     102         -- ? -- \r\n\r\n"
            "                  FOR EACH CLOSED CYCLE AT LEAST ONE MEDIUMTYPE MUST HAVE\r\n"
            "                  BEEN SPECIFIED.\r\n"
            "                  IN AN OPEN CYCLE THE MEDIUMTYPE MUST HAVE BEEN SPECIFIED FOR\r\n"
            "                  EACH OUTLET PIPE OF A SOURCE WITHOUT INLET PIPE.\r\n\r\n"
            "                  IF THE PROGRAM FAILS TO COMPUTE THE MEDIUMTYPE IN ALL THE\r\n"
            "                  PIPES OF THE CONCERNED CYCLE OF THE SYSTEM AND THE RULES\r\n"
            "                  THAT ARE MENTIONED ABOVE ARE REPECTED, THEN SPECIFY THE\r\n"
            "                  MEDIUMTYPE FOR A PIPE THAT HAS AN UNKNOWN MEDIUMTYPE AND\r\n"
            "                  IS THE MOST UPSTREAM FROM THE UNKNOWN PIPES.\r\n\r\n");
}

TEST_F(Network, NodeMixingWaterAndGasIsReported) {
  build({{1, 3, 1, -1.0}, {2, 3, 1, 1.0}, {3, 4, 1}},
        {{fmt::kSinkSource, 1, 0}, {fmt::kSinkSource, 2, 0}, {fmt::kNode, 0, 0}, {fmt::kSinkSource, 0, 3}});
  setmed();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n 1.161 ERROR ---> MEDIUM TYPE FOR APPARATUS NUMBER   3 NOT OF THE SAME\r\n"
            "                  TYPE, FLOWS OF DIFFERENT MEDIUM TYPES CANNOT BE MIXED.\r\n\r\n"
            "                  PROBABLY AN INPUT ERROR OCCURED BY SPECIFYING A WRONG\r\n"
            "                  MEDIUMTYPE FOR A PIPE IN THE NAMELIST &MEDIUM.\r\n"
            "                  IF THERE IS NO INPUT ERROR, THEN USE A SINK/SOURCE TO\r\n"
            "                  CHANGE FROM ONE MEDIUMTYPE TO ANOTHER.\r\n\r\n"
            "                  PIPE NUMBER   MEDIUMTYPE\r\n\r\n"
            "                     101         WATERSTM\r\n"
            "                     102         GASMIX  \r\n");
}

TEST_F(Network, ServerFluidIsCopiedThroughAPumpAndNumberedInItsPackage) {
  // Source 1 feeds pump 2 and sink 3 with a server fluid; water runs from 4 to 5;
  // source 6 gives sink 7 the same server fluid on a pipe of its own.
  build({{1, 2, 1, -12.3}, {2, 3, 1}, {4, 5, 2, -1.0}, {6, 7, 3, -12.3}},
        {{fmt::kSinkSource, 1, 0}, {fmt::kPump, 2, 1}, {fmt::kSinkSource, 0, 2}, {fmt::kSinkSource, 3, 0},
         {fmt::kSinkSource, 0, 3}, {fmt::kSinkSource, 4, 0}, {fmt::kSinkSource, 0, 4}});
  std::int32_t count = nlin;
  MDLINI(count);
  std::array<corvane::runtime::Text<256>, 1> water = {corvane::runtime::Text<256>("Water/Steam")};
  const std::array<double, 1> one = {1.0};
  corvane::runtime::Text<80> reply;
  for (std::int32_t pipe : {1, 4}) {
    MDLSET(pipe, "IF97", 1, TextArray(std::span(water)), one, reply.span());
    ASSERT_EQ(reply, "No errors");
  }
  setmed();
  EXPECT_EQ(NERRS(), 0) << messages();
  EXPECT_EQ(medcod[1], -12.3);
  EXPECT_EQ(cmpsta[1], 2);
  EXPECT_TRUE(MDLCMP(1, 2));
  std::vector<std::int32_t> group(4), number(4);
  FLDGRP(nlin, medcod, group);
  EXPECT_EQ(group, (std::vector<std::int32_t>{1, 1, 2, 1}));
  FLDNUM(nlin, medcod, number);
  EXPECT_EQ(number, (std::vector<std::int32_t>{1, 1, -1, 1}));
  MDLREL();
}

TEST_F(Network, MediaOfACycleListed) {
  build({{1, 2, 1, -1.0}, {2, 1, 1}, {3, 4, 2, 1.0}}, {{fmt::kPump, 1, 2}, {fmt::kBoiler, 2, 1}});
  CYCMED(pipcyc, pipnum, nlin, 1, medcod);
  EXPECT_EQ(messages(), "\r\n MEDIUMTYPES IN THE PIPES OF CYCLE NR.  1\r\n\r\n PIPE NUMBER   MEDIUMTYPE\r\n\r\n"
                        " 101            WATERSTM\r\n 102            -- ? -- \r\n");
}

TEST_F(Network, FuelHeatingValueFollowsTheFuel) {
  // Source 1 gives fuel with its value to valve 2 and node 3, which feeds sinks 4 and 5.
  struct Case {
    std::vector<Pipe> pipes;
    std::vector<double> lhv;
    std::vector<double> expected;
    std::int32_t errors;
  };
  const std::vector<Apparatus> apps = {{fmt::kSinkSource, 1, 0}, {fmt::kValve, 2, 1}, {fmt::kNode, 3, 2},
                                       {fmt::kSinkSource, 0, 3}, {fmt::kSinkSource, 0, 4}, {fmt::kSinkSource, 0, 0}};
  const double ng = kNotGiven;
  const Case cases[] = {
      {{{1, 2, 1, 2.0}, {2, 3, 1, 2.0}, {3, 4, 1, 2.0}, {3, 5, 1, 2.0}},
       {40000, ng, ng, ng},
       {40000, 40000, 40000, 40000},
       0},
      // Downstream pipes listed first: later passes fill them.
      {{{3, 4, 1, 2.0}, {3, 5, 1, 2.0}, {2, 3, 1, 2.0}, {1, 2, 1, 2.0}},
       {ng, ng, ng, 40000},
       {40000, 40000, 40000, 40000},
       0},
      // A value given downstream is kept.
      {{{1, 2, 1, 2.0}, {2, 3, 1, 2.0}, {3, 4, 1, 2.0}, {3, 5, 1, 2.0}},
       {40000, ng, 30000, ng},
       {40000, 40000, 30000, 40000},
       0},
      // No fuel at all.
      {{{1, 2, 1, -1.0}, {2, 3, 1, -1.0}}, {ng, ng}, {ng, ng}, 0},
      // A fuel whose source has no value.
      {{{1, 2, 1, 2.0}, {2, 3, 1, 2.0}}, {ng, ng}, {ng, ng}, 1},
  };
  for (const Case& c : cases) {
    RSTCNT();
    build(c.pipes, apps);
    std::ranges::fill(apsid1, 0);  // every pipe on side 2, wherever the case lists it
    std::vector<double> lhv = c.lhv;
    SETHVL(napp, nlin, aptype, pipcon, apsid1, medcod, lhv);
    EXPECT_EQ(NERRS(), c.errors);
    for (std::size_t j = 0; j < lhv.size(); ++j) {
      EXPECT_EQ(ISDEF(lhv[j]), ISDEF(c.expected[j])) << j;
      if (ISDEF(c.expected[j])) {
        EXPECT_EQ(lhv[j], c.expected[j]) << j;
      }
    }
  }
  EXPECT_NE(messages().find("\r\n Unexpected error setting heating values!\r\n Program cannot continue.....\r\n"),
            std::string::npos)
      << messages();
}

}  // namespace
}  // namespace vorcalc
