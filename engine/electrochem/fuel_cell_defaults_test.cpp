/*
 * Runs a fuel cell's &APDATA and &GEODAT text through RDAPDA and RDGEOD, then compares the
 * messages written, the stored items, the kind code and the energy equation code with what each
 * case expects. The fixture resets the cycle control to one apparatus, one line and one geometry
 * record before each read, so no case inherits another's state. The expected message lines are
 * built from kTexts, headed by the ERROR or WARNING line that kErrors chooses. All &APDATA
 * messages are expected before all &GEODAT messages, because RDAPDA runs first.
 */
#include "engine/electrochem/fuel_cell_defaults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/electrochem/fuel_cell_results.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"
#include "engine/base/workar.h"

namespace vorcalc::fuel_cell_defaults_test {
namespace {

namespace ty = corvane::formats;

// The texts of the input messages after their head, as the user reads
// them.
const std::map<std::string, std::vector<std::string>> kTexts = {
    {"21.00",
     {"INCORRECT VALUE FOR ENERGY EQUATION CODE \"EEQCOD\"!",
      "SPECIFY EEQCOD = 1 OR EEQCOD = 2, OR DO NOT SPECIFY ANYTHING,", "SO THE DEFAULT VALUE WILL BE USED, WHICH IS:",
      "\"EEQCOD\" = 1, IF \"TOUTPS\" HAS BEEN GIVEN;", "\"EEQCOD\" = 2, IF \"TOUTPS\" HAS NOT BEEN GIVEN",
      "PROGRAM CONTINUES WITH THE DEFAULT VALUE EEQCOD = 2."}},
    {"21.01", {"REACTION TEMPERATURE \"TFCELL\" NOT SPECIFIED!", "SPECIFICATION OF \"TFCELL\" IS REQUIRED."}},
    {"21.02",
     {"SPECIFICATION OF REACTION PRESSURE FOR REFORMING \"PREACT\"",
      "IS ONLY ALLOWED FOR FUEL CELL TYPES WITH INTERNAL REFORMING!", "SPECIFICATION OF \"PREACT\" WILL BE IGNORED."}},
    {"21.03",
     {"SPECIFICATION OF REACTION TEMPERATURE FOR REFORMING \"TREACT\"",
      "IS ONLY ALLOWED FOR FUEL CELL TYPES WITH INTERNAL REFORMING!", "SPECIFICATION OF \"TREACT\" WILL BE IGNORED."}},
    {"21.04",
     {"REACTION TEMPERATURE FOR REFORMING \"TREACT\" NOT SPECIFIED!",
      "SPECIFICATION OF \"TREACT\" IS REQUIRED FOR FUEL CELL TYPES", "WITH INDIRECT INTERNAL REFORMING!"}},
    {"21.10", {"FUEL UTILISATION \"UFL\" NOT SPECIFIED!", "SPECIFICATION OF \"UFL\" IS REQUIRED."}},
    {"21.11", {"INCORRECT VALUE FOR FUEL UTILISATION \"UFL\"!", "SPECIFY VALUE BETWEEN 0 AND 1."}},
    {"21.12",
     {"SPECIFYING \"ESTUFL\" IS ONLY USEFUL IN COMBINATION WITH \"IPUFL\"!",
      "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."}},
    {"21.13",
     {"INCORRECT VALUE FOR ESTIMATION OF FUEL UTILISATION \"ESTUFL\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
      "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."}},
    {"21.14",
     {"INCORRECT VALUE FOR UTILISATION DEFINITION CODE \"ICCUFL\"!",
      "SPECIFY ICCUFL = 1, 2 OR 3, OR DO NOT SPECIFY ANYTHING,",
      "SO THE VALUE DEFAULTS TO AN UTILISATION RELATED TO ALL", "COMBUSTABLE COMPONENTS.",
      "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."}},
    {"21.15", {"INCORRECT VALUE FOR OXIDANT UTILISATION \"UOX\"!", "SPECIFY VALUE BETWEEN 0 AND 1."}},
    {"21.16",
     {"SPECIFYING \"ESTUOX\" IS ONLY USEFUL IN COMBINATION WITH \"IPUOX\"!",
      "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."}},
    {"21.17",
     {"INCORRECT VALUE FOR ESTIMATION OF OXIDANT UTILISATION \"ESTUOX\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
      "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."}},
    {"21.20", {"INCORRECT VALUE DC/AC CONVERSION, SPECIFY VALUE BETWEEN 0 AND 1!", "PROGRAM CONINUES WITH DCAC = 1."}},
    {"21.21",
     {"SPECIFYING \"DELEP\" IN COMBINATION WITH \"DELE\" IS NOT ALLOWED!",
      "SPECIFICATION OF \"DELEP\" WILL BE IGNORED."}},
    {"21.22",
     {"INCORRECT VALUE FOR RELATIVE HEAT LOSS \"DELEP\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
      "PROGRAM CONINUES WITH DELEP = 0."}},
    {"21.24", {"SPECIFYING \"XSHIFT\" IS NOT ALLOWED FOR MCFC", "AND SOFC FUEL CELL TYPES!"}},
    {"21.25",
     {"INCORRECT VALUE FOR CO-SHIFT RATIO \"XSHIFT\"!", "SPECIFY 0 <= XSHIFT <= 1, OR DO NOT SPECIFY ANYTHING,",
      "SO THE VALUE DEFAULTS TO NO SHIFTING (XSHIFT = 0).", "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."}},
    {"21.26",
     {"SPECIFYING \"PIN1\", \"POUT1\", \"DELP1\", \"TIN1\", \"TOUT1\",", "\"DELT1\", \"TH2OOS\" IS ONLY ALLOWED FOR LOW",
      "TEMPERATURE FUEL CELL TYPES (AFC, PAFC, SPFC)!", "SPECIFICATION OF THIS DATA WILL BE IGNORED."}},
    {"21.27",
     {"H2O TRANSPORT RATIO \"TH2OOS\" IS ONLY ALLOWED FOR THE", "SPFC FUEL CELL TYPE!",
      "SPECIFICATION OF \"TH2OOS\" WILL BE IGNORED."}},
    {"21.30",
     {"INCORRECT VALUE FOR CODE FOR FLOW TYPE \"FLOW\"!", "SPECIFY FLOW = 0, 1 OR 2, OR DO NOT SPECIFY ANYTHING,",
      "SO THE VALUE DEFAULTS TO 0 (\"CO-FLOW\").", "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."}},
    {"21.31",
     {"FOR AN OFF-DESIGN CALCULATION FOR THE MCFC SPECIFICATION",
      "OF AREA \"ACELL\" IS REQUIRED, FOR OTHER TYPES SPECIFICATION",
      "OF BOTH AREA \"ACELL\" AND RESISTANCE \"RCELL\" IS REQUIRED!"}},
    {"21.32", {"FUEL CELL TYPE NOT SPECIFIED!", "SPECIFICATION OF FUEL CELL TYPE IS REQUIRED."}},
    {"21.33",
     {"INCORRECT VALUE FOR FUEL CELL TYPE!", "THE FUEL CELL TYPE SHOULD BE ONE OF THE FOLLOWING TYPES: ",
      "\"MCFC\", \"MCFC-IIR\", \"MCFC-DIR\"", "\"SOFC\", \"SOFC-IIR\", \"SOFC-DIR\"",
      "\"AFC\", \"PAFC\", \"SPFC\", OR \"DCFC\""}},
    {"21.34",
     {"CELL VOLTAGE \"VCELL\" OR CURRENT DENSITY \"CDENS\" NOT SPECIFIED!",
      "A DESIGN CALCULATION REQUIRES BOTH \"VCELL\" AND \"CDENS\"."}},
    {"21.35",
     {"DESIGN CURRENT DENSITY \"CD_DES\" NOT SPECIFIED!",
      "SPECIFICATION OF \"CD_DES\" IS REQUIRED FOR THE SPFC FUEL CELL TYPE."}},
};
// The numbers whose head reads ERROR; every other number in kTexts is expected with the WARNING
// head, so a number missing here is checked as a warning.
const std::vector<std::string> kErrors = {"21.01", "21.04", "21.10", "21.11", "21.15",
                                          "21.31", "21.32", "21.33", "21.34", "21.35"};

// The lines of message `number` of fuel cell 5.
std::vector<std::string> message(const std::string& number) {
  const bool error = std::find(kErrors.begin(), kErrors.end(), number) != kErrors.end();
  // Each message opens with an empty line and then its head. The apparatus number is always 5
  // because read() writes NO=5; for example "21.30" gives " 21.30 WARNING ---> FUEL CELL
  // (APPARATUS NO.   5).".
  std::vector<std::string> lines = {
      "", " " + number + (error ? "  ERROR  ---> " : " WARNING ---> ") + "FUEL CELL (APPARATUS NO.   5)."};
  // Every text line is indented by 20 spaces. kTexts.at throws std::out_of_range for a number
  // without text, so a mistyped number in a case fails the test instead of expecting nothing.
  for (const std::string& text : kTexts.at(number)) lines.push_back(std::string(20, ' ') + text);
  return lines;
}

struct FuelCellRecords : testing::PlantRecords {
  void read(const std::string& apdata, const std::string& geodat) {
    // Every read starts from a fresh folder and fresh cycle control, so the cases in one test
    // cannot leak into each other.
    fresh_folder();
    CYCCOM = CycleControl{};
    CYCCOM.NAPP = 1;
    CYCCOM.NLIN = 1;
    CYCCOM.NUMGEO = 1;
    NEWFCM = true;
    // Both records share the apparatus number 5; the case's fragment follows NO and TYPE=21 in
    // &APDATA and NO in &GEODAT, and each record ends with a CRLF.
    open(" &APDATA NO=5, TYPE=21, " + apdata + " /\r\n &GEODAT NO=5, " + geodat + " /\r\n");
    // The order matters: the &GEODAT check applies the kind's rules to the &APDATA record that has
    // already been read, and it writes its messages after those of &APDATA.
    RDAPDA();
    RDGEOD();
    corvane::runtime::units().close_all();
  }
  // Slots are counted from 1, as in the header's enums and in item_slot, so each accessor
  // subtracts one before indexing the work array.
  double item(int slot) const { return WORKAR.reals(cAPDAT)[static_cast<std::size_t>(slot - 1)]; }
  double geo(int k) const { return WORKAR.reals(cGEOREA)[static_cast<std::size_t>(k - 1)]; }
  std::int32_t geoint(int k) const { return WORKAR.integers(cGEOINT)[static_cast<std::size_t>(k - 1)]; }
};


// An item after the readers: a value, or kNotGiven for one not given.
struct Item {
  int slot;
  // kNotGiven stands for an item that should be left undefined; it is matched by exact equality
  // and then checked with ISDEF.
  double value;
};

TEST_F(FuelCellRecords, DefaultsAndChecksOfBothRecords) {
  struct Case {
    const char* name;
    std::string apdata, geodat;
    // The messages expected while reading &APDATA and then while checking &GEODAT; an empty list
    // means the record must pass silently.
    std::vector<std::string> before, after;  // messages of &APDATA and of &GEODAT
    std::vector<Item> items;
    // The expected kind code in the first &GEODAT integer (0 for a missing or unknown FCTYPE) and
    // the expected EEQCOD, which is 2 unless TOUTPS is given.
    std::int32_t kind = 0;
    std::int32_t eeqcod = 2;
  };
  // fuel gives the two items that &APDATA requires; design gives both VCELL and CDENS, which a
  // design calculation needs (21.34).
  const std::string fuel = "UFL=0.8, TFCELL=80.0", design = "VCELL=0.7, CDENS=2000.0";
  // Slots are looked up by item name, so the cases do not depend on the order of the items in the
  // record.
  constexpr int TH2OOS = item_slot(ty::kFuelCell, "TH2OOS"), DCAC = item_slot(ty::kFuelCell, "DCAC"),
                V_OVER = item_slot(ty::kFuelCell, "V_OVER"), R_OHM = item_slot(ty::kFuelCell, "R_OHM"),
                DELPCA = item_slot(ty::kFuelCell, "DELPCA"), DELPAN = item_slot(ty::kFuelCell, "DELPAN"),
                DELEP = item_slot(ty::kFuelCell, "DELEP"), DELE = item_slot(ty::kFuelCell, "DELE"),
                POWER = item_slot(ty::kFuelCell, "POWER"), PIN1 = item_slot(ty::kFuelCell, "PIN1"),
                TIN1 = item_slot(ty::kFuelCell, "TIN1"), PREACT = item_slot(ty::kFuelCell, "PREACT"),
                TREACT = item_slot(ty::kFuelCell, "TREACT"), ESTUFL = item_slot(ty::kFuelCell, "ESTUFL"),
                ESTUOX = item_slot(ty::kFuelCell, "ESTUOX"), ICCUFL = item_slot(ty::kFuelCell, "ICCUFL"),
                XSHIFT = item_slot(ty::kFuelCell, "XSHIFT"), UFL = item_slot(ty::kFuelCell, "UFL");
  const double marker = kPowerFromCellData;
  // A rule that depends on the kind is reported where the kind is first known. With PIN1 and
  // FCTYPE='MCFC' in &APDATA, 21.26 is expected before; with the kind only in &GEODAT, it is
  // expected after, and the item is cleared either way. In "RCELL alone", an MCFC-DIR gets TREACT
  // = TFCELL = 80.0. An off-design cell gets the POWER marker, but a given POWER=2.0 is expected
  // to stay. The expected kind codes are SOFC 1, SOFC-IIR 2, MCFC 4, MCFC-IIR 5, MCFC-DIR 6, PAFC
  // 7, SPFC 8, AFC 9 and DCFC 10.
  const std::vector<Case> cases = {
      {"SPFC from UFL and TFCELL", fuel, "FCTYPE='SPFC', CD_DES=5000.0, " + design, {}, {},
       {{TH2OOS, 3.75}, {DCAC, 1.0}, {V_OVER, 0.05}, {R_OHM, 3e-6}, {DELPCA, 0.0}, {DELPAN, 0.0}, {DELEP, 0.0},
        {POWER, kNotGiven}},
       8},
      {"SPFC named in both records", fuel + ", FCTYPE='SPFC'", "FCTYPE='SPFC', CD_DES=5000.0, " + design, {}, {},
       {{TH2OOS, 3.75}}, 8},
      {"MCFC with cooling items", "UFL=0.75, TFCELL=650.0, PIN1=1.0, TIN1=20.0", "FCTYPE='MCFC', ACELL=100.0, CDENS=1500.0",
       {}, {"21.26"}, {{PIN1, kNotGiven}, {TIN1, kNotGiven}, {POWER, marker}}, 4},
      {"MCFC named in both records", "UFL=0.75, TFCELL=650.0, PIN1=1.0, FCTYPE='MCFC'",
       "FCTYPE='MCFC', ACELL=100.0, CDENS=1500.0", {"21.26"}, {}, {{PIN1, kNotGiven}}, 4},
      {"SOFC", fuel, "FCTYPE='SOFC', " + design, {}, {}, {{POWER, kNotGiven}}, 1},
      {"MCFC with ACELL alone", fuel, "FCTYPE='MCFC', ACELL=50.0", {}, {}, {{POWER, kNotGiven}}, 4},
      {"PAFC with ACELL alone", fuel, "FCTYPE='PAFC', ACELL=50.0, " + design, {}, {"21.31"}, {{POWER, kNotGiven}},
       7},
      {"RCELL alone", fuel, "FCTYPE='MCFC-DIR', RCELL=1E-5, " + design, {}, {"21.31"}, {{TREACT, 80.0}}, 6},
      {"FLOW 3", fuel, "FCTYPE='PAFC', FLOW=3, " + design, {}, {"21.30"}, {}, 7},
      {"off-design SOFC", fuel, "FCTYPE='SOFC-IIR', ACELL=80.0, RCELL=1E-5, VCELL=0.7", {}, {"21.04"},
       {{POWER, marker}}, 2},
      {"off-design with POWER", fuel + ", POWER=2.0", "FCTYPE='SOFC', ACELL=80.0, RCELL=1E-5, CDENS=2000.0", {}, {},
       {{POWER, 2.0}}, 1},
      {"DCAC 0", fuel + ", DCAC=0.0", "FCTYPE='AFC', " + design, {"21.20"}, {}, {{DCAC, 1.0}}, 9},
      {"UFL 0 and UOX 0", "UFL=0.0, UOX=0.0, TFCELL=80.0", "FCTYPE='DCFC', " + design, {"21.11", "21.15"}, {}, {},
       10},
      {"UFL above 1", "UFL=1.2, TFCELL=80.0", "FCTYPE='PAFC', " + design, {"21.11"}, {}, {}, 7},
      {"design without CDENS", fuel, "FCTYPE='PAFC', VCELL=0.7", {}, {"21.34"}, {}, 7},
      {"SPFC without CD_DES", fuel, "FCTYPE='SPFC', " + design, {}, {"21.35"}, {}, 8},
      {"no type", fuel, design, {}, {"21.32"}, {}, 0},
      {"unknown type", fuel, "FCTYPE='SOFC-ER', " + design, {}, {"21.33"}, {}, 0},
      {"EEQCOD 5", fuel + ", EEQCOD=5", "FCTYPE='PAFC', " + design, {"21.00"}, {}, {}, 7},
      {"TOUTPS gives EEQCOD 1", fuel + ", TOUTPS=90.0", "FCTYPE='PAFC', " + design, {}, {}, {}, 7, 1},
      {"no TFCELL and no UFL", "UOX=0.5", "FCTYPE='PAFC', " + design, {"21.01", "21.10"}, {}, {}, 7},
      {"reforming items of a PAFC", fuel + ", FCTYPE='PAFC', PREACT=3.0, TREACT=600.0", "FCTYPE='PAFC', " + design,
       {"21.02", "21.03"}, {}, {{PREACT, kNotGiven}, {TREACT, kNotGiven}}, 7},
      {"reforming items, type in &GEODAT", fuel + ", PREACT=3.0, TREACT=600.0", "FCTYPE='AFC', " + design, {},
       {"21.02", "21.03"}, {{PREACT, kNotGiven}, {TREACT, kNotGiven}}, 9},
      {"reforming items of an IIR cell", fuel + ", PREACT=3.0, TREACT=600.0", "FCTYPE='MCFC-IIR', " + design, {}, {},
       {{PREACT, 3.0}, {TREACT, 600.0}}, 5},
      {"estimates without their pipes", fuel + ", ESTUFL=0.5, ESTUOX=0.5", "FCTYPE='PAFC', " + design,
       {"21.12", "21.16"}, {}, {{ESTUFL, kNotGiven}, {ESTUOX, kNotGiven}}, 7},
      {"estimates outside 0..1", fuel + ", ESTUFL=2.0, IPUFL=3.0, ESTUOX=-1.0, IPUOX=4.0", "FCTYPE='PAFC', " + design,
       {"21.13", "21.17"}, {}, {{ESTUFL, kNotGiven}, {ESTUOX, kNotGiven}}, 7},
      {"ICCUFL 4", fuel + ", ICCUFL=4.0", "FCTYPE='PAFC', " + design, {"21.14"}, {}, {{ICCUFL, 4.0}, {UFL, 0.8}}, 7},
      {"DELEP with DELE", fuel + ", DELEP=0.1, DELE=5.0", "FCTYPE='PAFC', " + design, {"21.21"}, {},
       {{DELEP, kNotGiven}, {DELE, 5.0}}, 7},
      {"DELEP 2", fuel + ", DELEP=2.0", "FCTYPE='PAFC', " + design, {"21.22"}, {}, {{DELEP, 0.0}}, 7},
      {"kind rules skip an unknown type", fuel + ", XSHIFT=0.5", "FCTYPE='MCFC-ER', " + design, {}, {"21.33"}, {{XSHIFT, 0.5}},
       0},
      {"XSHIFT of an MCFC-DIR", fuel + ", XSHIFT=0.5", "FCTYPE='MCFC-DIR', " + design, {}, {"21.24"},
       {{XSHIFT, kNotGiven}, {TREACT, 80.0}}, 6},
      {"XSHIFT 2", fuel + ", XSHIFT=2.0", "FCTYPE='PAFC', " + design, {}, {"21.25"}, {{XSHIFT, kNotGiven}}, 7},
      {"XSHIFT 0.3", fuel + ", XSHIFT=0.3", "FCTYPE='DCFC', " + design, {}, {}, {{XSHIFT, 0.3}}, 10},
      {"TH2OOS of a PAFC", fuel + ", TH2OOS=1.0", "FCTYPE='PAFC', " + design, {}, {"21.27"}, {{TH2OOS, kNotGiven}},
       7},
  };
  for (const Case& c : cases) {
    // Names the failing case in gtest's output, since every case runs inside this one test.
    SCOPED_TRACE(c.name);
    read(c.apdata, c.geodat);
    // The expected list joins all &APDATA messages and then all &GEODAT messages, blank lines
    // included, in the order each case lists them.
    std::vector<std::string> expected;
    for (const std::string& n : c.before)
      for (const std::string& line : message(n)) expected.push_back(line);
    for (const std::string& n : c.after)
      for (const std::string& line : message(n)) expected.push_back(line);
    EXPECT_EQ(messages(), expected);
    for (const Item& i : c.items) {
      // An item that should be left undefined is checked with ISDEF instead of by value; the
      // failure message prints what was stored.
      if (i.value == kNotGiven)
        EXPECT_FALSE(ISDEF(item(i.slot))) << "slot " << i.slot << ": " << item(i.slot);
      else
        EXPECT_DOUBLE_EQ(item(i.slot), i.value) << "slot " << i.slot;
    }
    // The kind code is written into the first &GEODAT integer even when FCTYPE is missing or
    // unknown (0).
    EXPECT_EQ(geoint(1), c.kind);
    // EEQCOD is stored apart from the item record, in the first integer of cAPEQCD.
    EXPECT_EQ(WORKAR.integers(cAPEQCD)[0], c.eeqcod);
  }
}

// A design SOFC with nothing optional given. It checks the integer defaults, the real cell data
// that keep or receive values, and the apparatus name that DEFFCEL2 fills in.
TEST_F(FuelCellRecords, CellDataDefaultsAndTheNameOfTheKind) {
  read("UFL=0.8, TFCELL=900.0", "FCTYPE='SOFC', " + std::string("VCELL=0.7, CDENS=2000.0"));
  // FCKNAM maps the stored code back to an eight-character name: FCTYPE='SOFC' reads as code 1,
  // whose name is "SOFC-ER " with its padding.
  EXPECT_EQ(FCKNAM(geoint(1)).str(), "SOFC-ER ");
  EXPECT_EQ(geoint(2), 0);  // FLOW
  EXPECT_EQ(geoint(3), 0);  // NITER
  EXPECT_EQ(geoint(4), 1);  // NCELL
  // The expected reals in slot order RCELL to CD_LIM: VCELL and CDENS are the given values, slots
  // 3 and 8 to 10 receive defaults, and the rest stay undefined.
  const double reals[] = {kNotGiven, 0.7, 0.000916, 2000.0, kNotGiven, kNotGiven, kNotGiven, 20.0, 0.67, 9000.0};
  for (int k = 1; k <= 10; ++k) {
    if (reals[k - 1] == kNotGiven)
      EXPECT_FALSE(ISDEF(geo(k))) << k;
    else
      EXPECT_DOUBLE_EQ(geo(k), reals[k - 1]) << k;
  }
  // The default name "FUEL CELL" is stored blank-padded to the 12 characters of the name field.
  EXPECT_EQ(std::string(WORKAR.chars(cAPNAMS).data(), 12), "FUEL CELL   ");
}


}  // namespace
}  // namespace vorcalc::fuel_cell_defaults_test
