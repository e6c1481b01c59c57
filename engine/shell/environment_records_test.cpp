/*
 * Drives RDENVI through a fixture whose vectors stand in for the work-array slices of three
 * apparatus, reading each case's &ENVIRN text and checking the outputs, the message-file lines and
 * the error and warning counts. The table test runs its cases in one fixture, so reset() and
 * fresh_folder() must come before each read. The fixture loads the species file before any read,
 * because the element matrix is built from it, and clears the gas data afterwards. A second test
 * checks the inverse element matrix of ENV1 by multiplication, and a third checks which fired
 * apparatus draws warning 1.174.
 */
#include "engine/shell/environment_records.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shared/formats/apparatus.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"

namespace vorcalc {
namespace {

const std::string kBlank;
// Error 1.171 as environment_error writes it: the heading, then the fixed line and the reason,
// each indented 18 spaces by its 18X.
const std::vector<std::string> kNotSquare = {kBlank, " 1.171 ERROR ---> NAMELIST &ENVIRN",
                                             "                  DEFINITON OF ENVIRONMENT NOT CORRECT",
                                             "                  MATRIX NOT SQUARE ", kBlank};
const std::vector<std::string> kSingular = {kBlank, " 1.172 ERROR ---> NAMELIST &ENVIRN",
                                            "                  DEFINITON OF ENVIRONMENT NOT CORRECT",
                                            "                  MATRIX NOT INVERTABLE ", kBlank};
// Warning 1.170, indented 20 spaces by its 20X, as RDENVI writes it for a sum off by more than
// 0.01.
const std::vector<std::string> kSumWarning = {
    kBlank, " 1.170 WARNING ---> ENVIRONMENTAL DEFINITION",
    "                    SUM OF FRACTIONS FOR ENVIRONMENTAL DEFINITION DOES NOT EQUAL ONE!", kBlank};

// `value` is HEAVAL as the range check prints it, in E format with a sign column: 3 gives "
// 3.00000E+00".
std::vector<std::string> kHeavalOutside(const std::string& value) {
  return {kBlank, " 1.011 ERROR ---> NAMELIST &ENVIRN: HEAVAL = " + value,
          "                   LIES OUTSIDE A HEATING-VALUE REFERENCE 0, 1 OR 2.", "                   CORRECT THE VALUE !"};
}

// The warning leave_further_records writes for a further record, numbered from 2 in the order
// read.
std::vector<std::string> kLeft(int record) {
  return {kBlank, " 1.163 WARNING ---> NAMELIST &ENVIRN",
          "                    NAMELIST &ENVIRN NUMBER " + std::to_string(record) +
              " IS IGNORED: THE FIRST DEFINES THE ENVIRONMENT",
          kBlank};
}

// Concatenates expected blocks in the order the messages are written, such as 1.171 followed by
// 1.172.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Apparatus 4 a boiler, 6 a reheater, 9 a pump; the boiler's and
// reheater's EXFUEL and LHV as each case gives them.
struct Environment : testing::PlantRecords {
  // APDAT is stored by columns with kNapp rows and 30 item slots per row.
  static constexpr std::int32_t kNapp = 3;
  // The pump's type 8 is not a fired type, so RDENVI never checks its fuel items.
  std::vector<std::int32_t> apnum{4, 6, 9}, aptype{corvane::formats::kBoiler, corvane::formats::kReheater, 8};
  std::vector<double> apdat = std::vector<double>(kNapp * 30, kNotGiven);
  std::vector<char> envspc = std::vector<char>(8 * 25, ' '), envelm = std::vector<char>(8 * 25, ' ');
  std::vector<double> envmf = std::vector<double>(25, 0.0), envinv = std::vector<double>(25 * 25, 0.0);
  // Presets that RDENVI would not write, so a case that leaves an output alone shows it unchanged;
  // EXGON starts true so a case that clears it is visible.
  double TENV = 7.0, PENV = 0.5;
  std::int32_t NENVSP = -1, HEAVAL = -3;
  bool EXGON = true;

  void SetUp() override {
    testing::PlantRecords::SetUp();
    // element_matrix reads its species and element list from this file, which fixes the element
    // order C AR O H N.
    testing::load_species_file((std::filesystem::path(EXAMPLES_DIR) / "VANEGAS").string());
  }
  void TearDown() override {
    // Clears the loaded species so the next test starts without gas data.
    GASDATA = {};
    testing::PlantRecords::TearDown();
  }
  // Restores the presets and marks every item not given; give_fuel_data must follow when a case
  // should draw no warning 1.174.
  void reset() {
    apdat.assign(apdat.size(), kNotGiven);
    envspc.assign(envspc.size(), ' '), envelm.assign(envelm.size(), ' ');
    TENV = 7.0, PENV = 0.5, NENVSP = -1, HEAVAL = -3, EXGON = true;
  }
  // Index (slot - 1) * kNapp + position - 1: for example, slot 15 of position 2 is 14 * 3 + 1 =
  // 43.
  void item(std::int32_t position, std::int32_t slot, double v) {
    apdat[static_cast<std::size_t>((slot - 1) * kNapp + position - 1)] = v;
  }
  // Closes every unit after the read so the message file can be read back complete.
  void read(const std::string& data) {
    open(data);
    EnvironmentSlices s;
    s.ENVSPC = envspc, s.ENVELM = envelm, s.ENVMF = envmf, s.ENVINV = envinv;
    s.MAXCOM = 25, s.NAPP = kNapp, s.APNUM = apnum, s.APTYPE = aptype, s.APDAT = apdat;
    RDENVI(s, TENV, PENV, NENVSP, EXGON, HEAVAL);
    corvane::runtime::units().close_all();
  }
  // Joins the first n names of a slice, each with its trailing blanks trimmed, one space apart:
  // "CO2     N2      " with n = 2 gives "CO2 N2".
  std::string names(const std::vector<char>& slice, std::int32_t n) const {
    std::string text;
    for (std::int32_t j = 0; j < n; ++j) {
      std::string name(slice.begin() + 8 * j, slice.begin() + 8 * j + 8);
      name.erase(name.find_last_not_of(' ') + 1);
      text += (j > 0 ? " " : "") + name;
    }
    return text;
  }
  // Slots 15 and 17 of the boiler and reheater; with both given, neither apparatus draws warning
  // 1.174 in the table test.
  void give_fuel_data() {
    for (std::int32_t i = 1; i <= 2; ++i) item(i, 15, 50000.0), item(i, 17, 48000.0);
  }
};

// One expected outcome: species and elements are joined as names() gives them, and errors and
// warnings are the counts after the read.
struct EnvironmentCase {
  const char* title;
  std::string record;
  bool exgon;
  std::int32_t nenvsp;
  double tenv, penv;
  std::int32_t heaval;
  std::string species, elements;
  std::vector<std::string> messages;
  int errors, warnings;
};

TEST_F(Environment, RecordsAndTheirChecks) {
  // Unchanged results keep the fixture's presets: TENV 7, PENV 0.5,
  // NENVSP -1, HEAVAL -3.
  const std::vector<EnvironmentCase> cases = {
      {"no group", "", false, -1, 7.0, 0.5, -3, "", "", {}, 0, 0},
      {"ENV1", " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n", true, 5, 25.0, 1.01325, 1, "CO2 N2 O2 H2O AR",
       "C AR O H N", {}, 0, 0},
      {"unknown predefined environment",
       " &ENVIRN DEFAUL='ENV3' &END\r\n",
       false,
       -1,
       7.0,
       0.5,
       -3,
       "",
       "",
       {kBlank, " 1.173 ERROR ---> NAMELIST &ENVIRN",
        "                  NO ENVIRONMENTAL DEFINITION FOR DEFAULTVALUE ENV3     AVAILABLE, ",
        "                  NO EXERGY CALCULATION WILL BE DONE", "                  POSSIBLE ENVIRONMENTAL DEFINITIONS ARE:",
        "                  - ENV1", "                  - ENV2", kBlank},
       1,
       0},
      {"predefined plus a sixth species", " &ENVIRN DEFAUL='ENV2', SPECIE(6)='CO', MOLFR(6)=1.0E-6 &END\r\n", true, 6,
       15.0, 1.01325, 0, "CO2 N2 O2 H2O AR CO", "C AR O H N", joined({kNotSquare, kSingular}), 2, 0},
      {"fractions add up to 0.995",
       " &ENVIRN SPECIE='CO2','N2','O2','H2O', MOLFR=0.0003,0.7567,0.2068,0.0312, TEMP=20.0, PRESS=1.0 &END\r\n",
       true, 4, 20.0, 1.0, 0, "CO2 N2 O2 H2O", "C O H N", {}, 0, 0},
      {"fractions add up to 0.98",
       " &ENVIRN SPECIE='CO2','N2','O2','H2O', MOLFR=0.0003,0.7417,0.2068,0.0312, TEMP=20.0, PRESS=1.0 &END\r\n",
       true, 4, 20.0, 1.0, 0, "CO2 N2 O2 H2O", "C O H N", kSumWarning, 0, 1},
      {"five species over four elements",
       " &ENVIRN SPECIE='CO2','CO','N2','O2','H2O', MOLFR=0.0003,0.0001,0.7566,0.2118,0.0312 &END\r\n", true, 5,
       kNotGivenPreset, kNotGivenPreset, 0, "CO2 CO N2 O2 H2O", "C O H N", joined({kNotSquare, kSingular}), 2, 0},
      // A species at fraction 0 is absent, and so is the element only it
      // holds: as many species as elements are left.
      {"water at fraction 0",
       " &ENVIRN TEMP=25.0, PRESS=1.01325, SPECIE='AR','CO2','H2O','N2','O2', "
       "MOLFR=0.0093,0.0003,0.0,0.7808,0.2096 &END\r\n",
       true, 4, 25.0, 1.01325, 0, "AR CO2 N2 O2", "C AR O N", {}, 0, 0},
      {"every fraction 0", " &ENVIRN TEMP=10.0, PRESS=1.0, SPECIE='N2','O2', MOLFR=0.0,0.0 &END\r\n", false, 0,
       10.0, 1.0, 0, "", "", {}, 0, 0},
      // One environment: the first record defines it, each further one is
      // named and left.
      {"three records",
       " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n &ENVIRN DEFAUL='ENV2' &END\r\n &ENVIRN TEMP=5.0 &END\r\n", true, 5,
       25.0, 1.01325, 1, "CO2 N2 O2 H2O AR", "C AR O H N", joined({kLeft(2), kLeft(3)}), 0, 2},
      {"heating values at the environment only", " &ENVIRN DEFAUL='ENV1', HEAVAL=2 &END\r\n", false, -1, 25.0,
       1.01325, 2, "", "", {}, 0, 0},
      {"environment without fractions", " &ENVIRN TEMP=10.0, PRESS=1.0 &END\r\n", false, 0, 10.0, 1.0, 0, "", "",
       {}, 0, 0},
      {"heating-value reference 3", " &ENVIRN DEFAUL='ENV1', HEAVAL=3 &END\r\n", false, -1, 7.0, 0.5, -3, "", "",
       kHeavalOutside(" 3.00000E+00"), 1, 0},
      {"heating-value reference -1", " &ENVIRN DEFAUL='ENV1', HEAVAL=-1 &END\r\n", false, -1, 7.0, 0.5, -3, "", "",
       kHeavalOutside("-1.00000E+00"), 1, 0},
  };
  // The case title goes into each failure, since every case shares these checks.
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(c.title);
    reset();
    // Each case needs a new folder so that messages() shows only this case's lines.
    fresh_folder();
    give_fuel_data();
    read(c.record);
    EXPECT_EQ(EXGON, c.exgon);
    EXPECT_EQ(NENVSP, c.nenvsp);
    EXPECT_EQ(TENV, c.tenv);
    EXPECT_EQ(PENV, c.penv);
    EXPECT_EQ(HEAVAL, c.heaval);
    // NENVSP can be the preset -1, which would be an invalid name count; max clamps it to 0.
    EXPECT_EQ(names(envspc, std::max(NENVSP, 0)), c.species);
    // The element count is derived from the expected text: "C AR O H N" has 4 spaces, so 5 names,
    // and an empty text gives 0.
    const std::int32_t elements = c.elements.empty() ? 0 : static_cast<std::int32_t>(std::count(c.elements.begin(), c.elements.end(), ' ')) + 1;
    EXPECT_EQ(names(envelm, elements), c.elements);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(NERRS(), c.errors);
    EXPECT_EQ(NWRNS(), c.warnings);
  }
}

TEST_F(Environment, PredefinedFractionsAndTheInverseElementMatrix) {
  read(" &ENVIRN DEFAUL='ENV1' &END\r\n");
  // The mole fractions are kept as the single-precision constants.
  EXPECT_EQ(envmf[0], static_cast<double>(0.0003F));
  EXPECT_EQ(envmf[1], static_cast<double>(0.7565F));
  EXPECT_EQ(envmf[4], static_cast<double>(0.009F));
  // Atoms of C, AR, O, H, N (columns, the species file's element order)
  // in CO2, N2, O2, H2O, AR (rows): ENVINV times this matrix is the unit
  // matrix.
  const double A[5][5] = {{1, 0, 2, 0, 0}, {0, 0, 0, 0, 2}, {0, 0, 2, 0, 0}, {0, 0, 1, 2, 0}, {0, 1, 0, 0, 0}};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      double sum = 0.0;
      // envinv is stored by columns with leading dimension 25, so ENVINV(i, k) is at k * 25 + i;
      // the sum is entry (i, j) of ENVINV times A.
      for (int k = 0; k < 5; ++k) sum += envinv[static_cast<std::size_t>(k * 25 + i)] * A[k][j];
      EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
    }
}

// Each TEST_F gets a new fixture, so the presets and not-given items hold here without reset().
TEST_F(Environment, BoilersWithoutFuelExergyAreNamed) {
  // The boiler gives EXFUEL only, the reheater neither: only the reheater
  // is named; the pump is never asked.
  item(1, 15, 50000.0);
  read(" &ENVIRN DEFAUL='ENV1' &END\r\n");
  // The apparatus number is printed with I4, so 6 reads "   6".
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            kBlank,
                            " 1.174 Warning ---> namelists &ENVIRN and &APDATA: apparatus no.   6",
                            "                    Applying an exergy calculation implies that you should",
                            "                    specify both EXFUEL en LHV for boilers (type 1) and",
                            "                    reheaters (type 2) to obtain correct exergy input values.",
                            "                    If you don't, only the exergy rise in the apparatus will",
                            "                    be considered, while the exergy of the fuel should also",
                            "                    be considered.",
                            kBlank,
                        }));
  // Only the reheater is warned about, so the count is one.
  EXPECT_EQ(NWRNS(), 1);
}

}  // namespace
}  // namespace vorcalc
