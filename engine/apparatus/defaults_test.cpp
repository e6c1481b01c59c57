#include "engine/apparatus/defaults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/apparatus/sink.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc::defaults_test {
namespace {

using corvane::runtime::Text;
using ::testing::ElementsAre;

struct Record {
  std::array<double, 50> items;
  std::int32_t eeqcod = kNotGivenInt;
  Text<12> name{"XXXXXXXXXXXX"};
  Text<8> kind{"XXXXXXXX"};
  Record() { items.fill(kNotGivenPreset); }
  void defaults(std::int32_t type, std::int32_t no = 7) { DEFAPP(type, items, eeqcod, name, no, kind); }
};

using Defaults = testing::ApparatusTest;

TEST_F(Defaults, EveryBuiltTypeGetsItsNamePaddedAndItsCode) {
  struct Case {
    std::int32_t type;
    bool new_cells;
    const char* name;  // exactly 12 characters
    std::int32_t eeqcod;
  };
  const Case cases[] = {
      {1, false, "BOILER      ", 0},  {2, false, "REHEATER    ", 0},  {3, false, "TURBINE     ", 0},
      {4, false, "CONDENSER   ", 1},  {5, false, "FL. HEATER  ", 1},  {6, false, "HEAT EXCHR  ", 2},
      {7, false, "DEAERATOR   ", 0},  {8, false, "PUMP        ", 0},  {9, false, "NODE        ", 2},
      {10, false, "SINK/SOURCE ", 0}, {11, false, "NODE+E      ", 1}, {12, false, "HEAT EXCHR+E", 1},
      {13, false, "COMBUSTOR   ", 2}, {14, false, "VALVE       ", 2}, {15, false, "DRUM        ", 1},
      {22, false, "MOIST. SEP. ", 1}, {25, false, "PF SATURATOR", 2}, {26, false, "SEPARATOR   ", 2},
      {28, false, "SATURATOR   ", 2}, {29, false, "COMPRESSOR  ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    NEWFCM = c.new_cells;
    const ApparatusTypeRow* row = apparatus_type(c.type);  // a built type has a complete row
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(complete(*row));
    Record r;
    r.defaults(c.type);
    EXPECT_EQ(std::string(r.name.view()), c.name);
    EXPECT_EQ(r.eeqcod, c.eeqcod);

    Record given;  // a given code and a given name, even an empty one, stay
    given.eeqcod = 0;
    given.name.assign("");
    given.defaults(c.type);
    EXPECT_EQ(given.eeqcod, 0);
    EXPECT_EQ(std::string(given.name.view()), "            ");
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_TRUE(messages().empty());
}

// DEFNAM gives the name DEFAPP writes into a record named "XXXXXXXXXXXX",
// for every type under either fuel-cell model, without DEFAPP's messages.
TEST_F(Defaults, DefaultNameIsTheOneTheDefaultsGive) {
  for (bool new_cells : {false, true}) {
    NEWFCM = new_cells;
    for (std::int32_t t = 1; t <= 29; ++t) {
      SCOPED_TRACE(t);
      RSTCNT();
      const std::string name(DEFNAM(t).view());
      EXPECT_EQ(NERRS() + NWRNS(), 0);
      Record r;
      r.defaults(t);
      EXPECT_EQ(name, std::string(r.name.view()));
    }
  }
  EXPECT_EQ(std::string(DEFNAM(21).view()), "FUEL CELL   ");
  for (std::int32_t t : {0, 30, -1}) EXPECT_EQ(std::string(DEFNAM(t).view()), "?           ") << t;
}

// Both fuel-cell models are built: under either, a fuel-cell record is
// completed and checked by its model's input checks (the current model's
// want TFCELL and UFL) and kept.
TEST_F(Defaults, EitherFuelCellModelCompletesAndChecksItsRecord) {
  struct Case {
    bool new_cells;
    const char* name;
    std::int32_t errors;
  };
  const Case cases[] = {{false, "FUELCELL    ", 0}, {true, "FUEL CELL   ", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.new_cells ? "new model" : "old model");
    fresh_files();
    RSTCNT();
    NEWFCM = c.new_cells;
    Record r;
    r.defaults(21, 5);
    EXPECT_NE(apparatus_type(21), nullptr);
    EXPECT_EQ(std::string(r.name.view()), c.name);
    EXPECT_EQ(r.eeqcod, 2);
    EXPECT_EQ(NERRS(), c.errors);
    const auto n = messages();
    EXPECT_EQ(std::find(n.begin(), n.end(), " 1.24 ERROR ---> NAMELIST &APDATA"), n.end());
  }
}

TEST_F(Defaults, RefusedTypesAreReportedAndCountedOnce) {
  const std::int32_t types[] = {16, 17, 18, 19, 24, 0, 30, -3};
  for (std::int32_t t : types) {
    Record r;
    r.defaults(t, 12);
    EXPECT_EQ(std::string(r.name.view()), "XXXXXXXXXXXX");
    EXPECT_EQ(r.eeqcod, kNotGivenInt);
  }
  EXPECT_EQ(NERRS(), 8);
  const auto m = messages();
  ASSERT_EQ(m.size(), 16u);
  EXPECT_EQ(m[0], "  ERROR Apparatusnumber NO =           12");
  EXPECT_EQ(m[1], "  TYPE =           16  presently not available!");
  EXPECT_EQ(m[11], "  TYPE =            0  presently not available!");
  EXPECT_EQ(m[15], "  TYPE =           -3  presently not available!");
}

TEST_F(Defaults, SinkFlowItemsGoToTheMassFlowSlot) {
  struct Case {
    double delm, delv, delvn;
    double slot8;
    int errors;
  };
  const double no = kNotGivenPreset;
  const Case cases[] = {
      {4.0, no, no, 4.0, 0},   {no, 0.5, no, 0.5, 0},  {no, no, 2.0, 2.0, 0},
      {no, 0.5, 2.0, 2.0, 1},  {4.0, 0.5, no, 0.5, 1}, {4.0, no, 2.0, 2.0, 1},
      {no, no, no, no, 0},
  };
  std::int32_t expected = 0;
  for (const Case& c : cases) {
    Record r;
    r.items[kSinkDELM - 1] = c.delm;
    r.items[kSinkDELV - 1] = c.delv;
    r.items[kSinkDELVN - 1] = c.delvn;
    r.defaults(10, 4);
    EXPECT_EQ(r.items[kSinkDELM - 1], c.slot8);
    EXPECT_EQ(r.items[kSinkDELV - 1], c.delv);  // the volume items stay for the pass
    expected += c.errors;
    EXPECT_EQ(NERRS(), expected);
  }
  const auto m = messages();
  ASSERT_EQ(m.size(), 15u);
  EXPECT_THAT(std::vector(m.begin(), m.begin() + 5),
              ElementsAre("", " 1.?? ERROR ---> INCORRECT INPUT DATA FOR SINK (APPARATUS NUMBER   4):",
                          "                 SPECIFICATION OF MORE THAN ONE OF THE PARAMETERS DELM, DELV",
                          "                 OR DELVN IS NOT ALLOWED.", ""));
}

}  // namespace
}  // namespace vorcalc::defaults_test
