/*
 * Runs ELDEF and then ELKIND on one item record and one set of cell data for electrolyser 7 per
 * table row. Each row is checked against the full message output, the error and warning counts,
 * the name, the code, the cell integers and chosen item slots. message() rebuilds the expected
 * lines from kTexts, adding the blank line and heading that come before each text. Any change of
 * wording in the checks must therefore be repeated in kTexts. Each row starts from every item and
 * cell real not given, so a row lists only what it sets.
 */
#include "engine/electrochem/electrolyser_input.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "shared/formats/apparatus.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc::electrolyser_input_test {
namespace {

namespace ty = corvane::formats;
using corvane::runtime::Text;
using ElectrolyserInputTest = testing::ApparatusTest;

// The same slots the checks use, under the names the messages give them.
constexpr int DELE = item_slot(ty::kFuelCell, "DELE"), DELPCA = item_slot(ty::kFuelCell, "DELPCA"),
              TOUTPS = item_slot(ty::kFuelCell, "TOUTPS"), UH2O = item_slot(ty::kFuelCell, "UFL"),
              UOX = item_slot(ty::kFuelCell, "UOX"), DELEP = item_slot(ty::kFuelCell, "DELEP"),
              DCAC = item_slot(ty::kFuelCell, "DCAC"), POWER = item_slot(ty::kFuelCell, "POWER"),
              TECELL = item_slot(ty::kFuelCell, "TFCELL"), DELPAN = item_slot(ty::kFuelCell, "DELPAN");

// The texts after the heading, as the user reads them.
const std::map<std::string, std::vector<std::string>> kTexts = {
    {"31.00",
     {"INCORRECT VALUE FOR ENERGY EQUATION CODE \"EEQCOD\"!",
      "SPECIFY EEQCOD = 1 OR EEQCOD = 2, OR DO NOT SPECIFY ANYTHING,", "SO THE DEFAULT VALUE WILL BE USED, WHICH IS:",
      "EEQCOD = 1, IF \"TOUTPS\" HAS BEEN GIVEN", "EEQCOD = 2, IF \"TOUTPS\" HAS NOT BEEN GIVEN",
      "PROGRAM CONTINUES WITH THE DEFAULT VALUE EEQCOD = 2."}},
    {"31.01", {"REACTION TEMPERATURE \"TECELL\" NOT SPECIFIED!", "SPECIFICATION OF \"TECELL\" IS REQUIRED."}},
    {"31.10", {"FUEL UTILISATION \"UH2O\" NOT SPECIFIED!", "SPECIFICATION OF \"UH2O\" IS REQUIRED."}},
    {"31.11", {"INCORRECT VALUE FOR H2O UTILISATION \"UH2O\"!", "SPECIFY VALUE BETWEEN 0 AND 1."}},
    {"31.15", {"INCORRECT VALUE FOR OXIDANT UTILISATION \"UOX\"!", "SPECIFY VALUE BETWEEN 0 AND 1."}},
    {"31.20", {"INCORRECT VALUE DC/AC CONVERSION, SPECIFY VALUE BETWEEN 0 AND 1!", "PROGRAM CONINUES WITH ACDC = 1."}},
    {"31.21",
     {"SPECIFYING \"DELEP\" IN COMBINATION WITH \"DELE\" IS NOT ALLOWED!",
      "SPECIFICATION OF \"DELEP\" WILL BE IGNORED."}},
    {"31.22",
     {"INCORRECT VALUE FOR RELATIVE HEAT LOSS \"DELEP\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
      "PROGRAM CONINUES WITH DELEP = 0."}},
    {"31.31",
     {"FOR AN OFF-DESIGN CALCULATION SPECIFICATION", "OF BOTH AREA \"ACELL\" AND RESISTANCE \"RCELL\" IS REQUIRED!"}},
    {"31.32", {"ELECTROLYSER TYPE NOT SPECIFIED!", "SPECIFICATION OF ELECTROLYSER TYPE IS REQUIRED."}},
    {"31.33",
     {"INCORRECT VALUE FOR ELECTROLYSER TYPE!", "THE ELECTROLYSER TYPE SHOULD BE ONE OF THE FOLLOWING TYPES: ",
      "\"SOEC\", \"PEMEC\", OR AEC\""}},
    {"31.34",
     {"CELL VOLTAGE \"VCELL\" OR CURRENT DENSITY \"CDENS\" NOT SPECIFIED!",
      "A DESIGN CALCULATION REQUIRES BOTH \"VCELL\" AND \"CDENS\"."}},
};

// The lines of message `number` of electrolyser 7.
std::vector<std::string> message(const std::string& number) {
  // These four numbers are raised with warning() and all others with error(). The severity changes
  // both the heading and which count rises.
  const bool warning = number == "31.00" || number == "31.20" || number == "31.21" || number == "31.22";
  // A blank line comes first, then the heading with the apparatus number right-aligned in four
  // places, as in "   7".
  std::vector<std::string> lines = {
      "", " " + number + (warning ? " WARNING ---> " : "  ERROR  ---> ") + "ELECTROLYSER (APPARATUS NO.   7)."};
  // Each text line is indented by 20 spaces.
  for (const std::string& text : kTexts.at(number)) lines.push_back(std::string(20, ' ') + text);
  return lines;
}

// A value put into, or expected in, a 1-based item slot.
struct Item {
  int slot;
  double value;
};
// A value put into cell real k, numbered from 1.
struct Geo {
  int k;
  double value;
};

// One &APDATA record and one &GEODAT record of electrolyser 7 through
// both checks: the messages in order, the items and the cell data after.
TEST_F(ElectrolyserInputTest, DefaultsAndChecksOfBothRecords) {
  // messages lists the expected numbers in the order they are raised. after names the only item
  // slots checked after both calls. kind_code and eeqcod_after are the expected first integer and
  // code.
  struct Case {
    const char* name;
    std::vector<Item> apdata;
    std::vector<Geo> geodat;
    const char* kind;
    std::int32_t eeqcod;
    std::vector<std::string> messages;
    std::vector<Item> after;
    std::int32_t kind_code, eeqcod_after;
  };
  // base holds just the two items ELDEF requires, both valid. design holds VCELL and CDENS, which
  // a design cell needs. A row with nothing more therefore raises no message.
  const std::vector<Item> base = {{UH2O, 0.8}, {TECELL, 800.0}};
  const std::vector<Geo> design = {{kElVcell, 1.3}, {kElCdens, 5000.0}};
  // Appends a row's extra items after base's. Slots are filled in list order, so a later entry for
  // the same slot wins.
  const auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The PEM, SOFC and missing-kind rows expect code 0, the value set before the call, because an
  // unknown or missing kind leaves that integer alone. "ACELL alone" raises only 31.31, since a
  // given ACELL keeps the design check from firing.
  const Case cases[] = {
      {"defaults", base, design, "SOEC", kNotGivenInt, {},
       {{DCAC, 1.0}, {DELPCA, 0.0}, {DELPAN, 0.0}, {DELEP, 0.0}, {POWER, kNotGiven}}, kSoec, 2},
      {"TOUTPS gives code 1", with({{TOUTPS, 750.0}}), design, "SOEC", kNotGivenInt, {}, {}, kSoec, 1},
      {"UH2O 1 is the upper bound", {{UH2O, 1.0}, {TECELL, 800.0}}, design, "AEC", kNotGivenInt, {}, {}, kAec, 2},
      {"UH2O just above 1", {{UH2O, 1.0000001}, {TECELL, 800.0}}, design, "AEC", kNotGivenInt, {"31.11"}, {}, kAec, 2},
      {"UH2O 0 divides later", {{UH2O, 0.0}, {TECELL, 800.0}}, design, "AEC", kNotGivenInt, {"31.11"}, {}, kAec, 2},
      {"UH2O and TECELL missing", {}, design, "SOEC", kNotGivenInt, {"31.01", "31.10"}, {}, kSoec, 2},
      {"UOX 0 divides later", with({{UOX, 0.0}}), design, "SOEC", kNotGivenInt, {"31.15"}, {}, kSoec, 2},
      {"UOX 1 passes", with({{UOX, 1.0}}), design, "SOEC", kNotGivenInt, {}, {{UOX, 1.0}}, kSoec, 2},
      {"DCAC 0 becomes 1", with({{DCAC, 0.0}}), design, "SOEC", kNotGivenInt, {"31.20"}, {{DCAC, 1.0}}, kSoec, 2},
      {"DCAC 0.95 stays", with({{DCAC, 0.95}}), design, "SOEC", kNotGivenInt, {}, {{DCAC, 0.95}}, kSoec, 2},
      {"DELE with DELEP drops DELEP", with({{DELE, 5.0}, {DELEP, 0.1}}), design, "SOEC", kNotGivenInt, {"31.21"},
       {{DELE, 5.0}, {DELEP, kNotGiven}}, kSoec, 2},
      {"DELE alone leaves DELEP open", with({{DELE, 5.0}}), design, "SOEC", kNotGivenInt, {},
       {{DELE, 5.0}, {DELEP, kNotGiven}}, kSoec, 2},
      {"DELEP above 1", with({{DELEP, 1.5}}), design, "SOEC", kNotGivenInt, {"31.22"}, {{DELEP, 0.0}}, kSoec, 2},
      {"EEQCOD 3 without TOUTPS", base, design, "SOEC", 3, {"31.00"}, {}, kSoec, 2},
      {"PEMEC", base, design, "PEMEC", kNotGivenInt, {}, {}, kPemec, 2},
      {"PEM is no kind", base, design, "PEM", kNotGivenInt, {"31.33"}, {}, 0, 2},
      {"SOFC is no kind", base, design, "SOFC", kNotGivenInt, {"31.33"}, {}, 0, 2},
      {"kind missing", base, design, "XXXXXXXX", kNotGivenInt, {"31.32"}, {}, 0, 2},
      {"off-design with CDENS", base, {{kElRcell, 2e-5}, {kElAcell, 100.0}, {kElCdens, 5000.0}}, "SOEC",
       kNotGivenInt, {}, {{POWER, 1.111e14}}, kSoec, 2},
      {"off-design with POWER", with({{POWER, -2.0}}), {{kElRcell, 2e-5}, {kElAcell, 100.0}, {kElVcell, 1.3}}, "SOEC",
       kNotGivenInt, {}, {{POWER, -2.0}}, kSoec, 2},
      {"off-design from the flow", base, {{kElRcell, 2e-5}, {kElAcell, 100.0}}, "SOEC", kNotGivenInt, {},
       {{POWER, kNotGiven}}, kSoec, 2},
      {"ACELL alone", base, {{kElAcell, 100.0}, {kElVcell, 1.3}}, "SOEC", kNotGivenInt, {"31.31"}, {}, kSoec, 2},
      {"design without CDENS", base, {{kElVcell, 1.3}}, "AEC", kNotGivenInt, {"31.34"}, {}, kAec, 2},
  };
  // The expectations compare the whole message output and both counts, so output and counters are
  // reset before each row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    std::array<double, 50> items;
    items.fill(kNotGiven);
    for (const Item& i : c.apdata) items[static_cast<std::size_t>(i.slot - 1)] = i.value;
    std::array<double, kFuelCellGeoReals> reals;
    reals.fill(kNotGiven);
    for (const Geo& g : c.geodat) reals[static_cast<std::size_t>(g.k - 1)] = g.value;
    std::array<std::int32_t, kFuelCellGeoInts> ints;
    ints.fill(kNotGivenInt);
    // The kind slot starts at 0 so that rows with a missing or unknown kind can expect 0.
    ints[0] = 0;
    std::int32_t eeqcod = c.eeqcod;
    // ELDEF must rewrite this all-X name to ELECTROLYSER whatever the row.
    Text<12> name("XXXXXXXXXXXX");
    // ELDEF runs first, because ELKIND reads and may set POWER in the same items.
    ELDEF(items, eeqcod, name, 7);
    ELKIND(7, reals, ints, Text<8>(c.kind), items);

    std::vector<std::string> expected;
    std::int32_t errors = 0, warnings = 0;
    // The heading line of each rebuilt message decides whether it counts as a warning or an error.
    for (const std::string& number : c.messages) {
      const std::vector<std::string> m = message(number);
      expected.insert(expected.end(), m.begin(), m.end());
      (m[1].find("WARNING") != std::string::npos ? warnings : errors) += 1;
    }
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(NERRS(), errors);
    EXPECT_EQ(WRNCOUNT, warnings);
    EXPECT_EQ(name, Text<12>("ELECTROLYSER"));
    EXPECT_EQ(eeqcod, c.eeqcod_after);
    EXPECT_EQ(ints[kElKind - 1], c.kind_code);
    // Every row expects the NITER and NCELL defaults, since no row gives them.
    EXPECT_EQ(ints[kElNiter - 1], 0);
    EXPECT_EQ(ints[kElNcell - 1], 1);
    // The slot number is streamed so that a failure names the item.
    for (const Item& i : c.after) EXPECT_EQ(items[static_cast<std::size_t>(i.slot - 1)], i.value) << i.slot;
  }
}

}  // namespace
}  // namespace vorcalc::electrolyser_input_test
