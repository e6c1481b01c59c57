#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAreArray;

// Cycle 1: source 1 -> turbine 2 (ETHAM 0.98) -> pump 3 (ETHAM 0.95) ->
// sink 4 over pipes 1 to 3. Cycle 2: source 8 -> turbine 5 -> pump 6 ->
// sink 7 over pipes 4 to 6, both machines without ETHAM. Compressor 9
// stands alone in cycle 3 (pipes 7 and 8 from source 10 to sink 11).
struct DrivenMachines : testing::PlantRecords {
  static constexpr const char* kPlant =
      " &APDATA NO=1, TYPE=10, DELM=10.0 &END\r\n"
      " &APDATA NO=2, TYPE=3, ETHAM=0.98 &END\r\n"
      " &APDATA NO=3, TYPE=8, ETHAM=0.95 &END\r\n"
      " &APDATA NO=4, TYPE=10 &END\r\n"
      " &APDATA NO=5, TYPE=3 &END\r\n"
      " &APDATA NO=6, TYPE=8 &END\r\n"
      " &APDATA NO=7, TYPE=10 &END\r\n"
      " &APDATA NO=8, TYPE=10, DELM=5.0 &END\r\n"
      " &APDATA NO=9, TYPE=29 &END\r\n"
      " &APDATA NO=10, TYPE=10, DELM=1.0 &END\r\n"
      " &APDATA NO=11, TYPE=10 &END\r\n"
      " 1 1 2 1 1\r\n 2 2 3 1 1\r\n 3 3 4 1 1\r\n"
      " 4 8 5 1 2\r\n 5 5 6 1 2\r\n 6 6 7 1 2\r\n"
      " 7 10 9 1 3\r\n 8 9 11 1 3\r\n";

  // Reads the plant and then its &TDP `records`, NTDP of them announced;
  // `generator` lists the drivers of one generator of efficiency `etagen`.
  void read(std::int32_t ntdp, const std::string& records, std::vector<std::int32_t> generator = {},
            double etagen = 0.0, std::int32_t nprint = 0) {
    CycleControl& c = CYCCOM;
    c.NAPP = 11;
    c.NLIN = 8;
    c.NCYCLE = 3;
    c.NTURB = 2;
    c.NTDP = ntdp;
    c.NPRINT = nprint;
    c.NUMGEN = generator.empty() ? 0 : 1;
    run(std::string(kPlant) + records, true);
    equations_before = c.NENEQ;
    for (std::size_t k = 0; k < generator.size(); ++k) WORKAR.integers(cGENAPP)[k] = generator[k];
    if (!generator.empty()) {
      WORKAR.integers(cGENNO)[0] = 1;
      WORKAR.reals(cGENREA)[0] = etagen;
    }
    errors_before = NERRS();
    RDTDP();
    corvane::runtime::units().close_all();
  }
  double coefficient(std::int32_t k) const {
    const CycleControl& c = CYCCOM;
    const std::int32_t e = c.NMASEQ + equations_before + 1;
    return WORKAR.equation_store().value(k, e);
  }
  double rhs() const { return WORKAR.reals(cEQRHS)[static_cast<std::size_t>(equations_before)]; }
  // Row r, entry j of TDPTUR or TDPPMP.
  std::int32_t entry(int table, std::int32_t r, std::int32_t j) const {
    return WORKAR.integers(table)[static_cast<std::size_t>((j - 1) * CYCCOM.NTDP + r - 1)];
  }
  double etham(std::int32_t position) const {
    return WORKAR.reals(cAPDAT)[static_cast<std::size_t>(7 * CYCCOM.NAPP + position - 1)];
  }
  // The listing from the block's head on.
  std::vector<std::string> block() const {
    const std::vector<std::string> all = listing();
    const auto head = std::find(all.begin(), all.end(), " TURBINE DRIVEN PUMP/COMPRESSOR COMBINATIONS");
    if (head == all.end() || head - all.begin() < 2) return {};
    return {head - 2, all.end()};
  }
  std::int32_t equations_before = 0, errors_before = 0;
};

// Two blank-framed lines of a &TDP message, the text under the number.
std::vector<std::string> message(const char* number, std::vector<std::string> text) {
  std::vector<std::string> out{"", std::string("  ") + number + " ERROR ---> NAMELIST &TDP"};
  for (const std::string& t : text) out.push_back("                   " + t);
  out.push_back("");
  return out;
}

TEST_F(DrivenMachines, ListChecksReportAndCountEachFinding) {
  const auto twice = [](int no) {
    return message("1.096", {"APPARATUS   " + std::to_string(no) + " APPEARS MORE THAN ONCE !"});
  };
  struct Case {
    const char* what;
    std::int32_t ntdp;
    std::string records;
    std::vector<std::string> expected;  // the messages before the summary
    std::int32_t errors = 1;
  };
  // The second entry 5 is also compared with the record before (the first
  // entry's own comparison ended on the duplicate): 5 is reported twice.
  std::vector<std::string> both = twice(5);
  for (const std::string& line : twice(5)) both.push_back(line);
  const std::vector<Case> cases = {
      {"a turbine listed twice", 1, " &TDP ITURBP=5, 5, IPUMP=6 &END\r\n", twice(5)},
      {"a turbine listed twice and by the record before", 2,
       " &TDP ITURBP=5, IPUMP=6 &END\r\n &TDP ITURBP=5, 5, IPUMP=3 &END\r\n", both, 2},
      {"the same turbine in two records", 2, " &TDP ITURBP=2, IPUMP=3 &END\r\n &TDP ITURBP=2, IPUMP=6 &END\r\n",
       twice(2)},
      {"the same pump in two records", 2, " &TDP ITURBP=2, IPUMP=3 &END\r\n &TDP ITURBP=5, IPUMP=3 &END\r\n",
       twice(3)},
      {"an empty first turbine entry", 1, " &TDP ITURBP(2)=5, IPUMP=6 &END\r\n",
       message("1.091", {"NO TURBINE FOUND. SPECIFY \"ITURBP\" !"})},
      {"no pump", 1, " &TDP ITURBP=5, SURPMW=1.0 &END\r\n",
       message("1.092", {"NO PUMP OR COMPRESSOR FOUND. SPECIFY \"IPUMP\" !"})},
      {"a number that is no apparatus", 1, " &TDP ITURBP=12, IPUMP=6 &END\r\n",
       message("1.093", {"APPARATUS  12 DOESN'T EXIST !"})},
      {"a turbine entry that is no turbine", 1, " &TDP ITURBP=5, 6, IPUMP=9 &END\r\n",
       message("1.094", {"APPARATUSNUMBER   6 IS NOT A TURBINE (TYPE 3) !"})},
      {"a machine entry that is neither pump nor compressor", 1, " &TDP ITURBP=5, IPUMP=6, 4 &END\r\n",
       message("1.095", {"APPARATUSNUMBER   4 IS NOT A PUMP (TYPE 8) OR", "A COMPRESSOR (TYPE 29) !"})},
      {"a record beyond NTDP", 1, " &TDP ITURBP=5, IPUMP=6 &END\r\n &TDP ITURBP=2, IPUMP=3 &END\r\n",
       {"", "  1.018 ERROR ---> NAMELIST &CYCLE: NTDP =  1",
        "                   MORE NAMELISTS &TDP FOUND THAN SPECIFIED !", ""}},
      {"a negative surplus", 1, " &TDP ITURBP=5, IPUMP=6, SURPMW=-1.5 &END\r\n",
       message("1.090", {"SURPMW =    -1.50 MW", "SURPMW SHOULD BE GREATER THAN OR EQUAL WITH 0 !"})},
  };
  for (const Case& c : cases) {
    fresh_folder();
    read(c.ntdp, c.records);
    EXPECT_EQ(NERRS() - errors_before, c.errors) << c.what;
    std::vector<std::string> expected = c.expected;
    expected.push_back(" There are " + std::to_string(c.errors) + " errors found in &TDP");
    EXPECT_THAT(messages(), ElementsAreArray(expected)) << c.what;
  }
}

// A turbine listed twice is reported and its equation still built, with
// the turbine's balance taken once.
TEST_F(DrivenMachines, DuplicateStillBuildsTheEquation) {
  read(1, " &TDP ITURBP=5, 5, IPUMP=6, SURPMW=0.0 &END\r\n");
  EXPECT_EQ(NERRS() - errors_before, 1);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before + 1);
  const double expected[] = {0, 0, 0, 1, 0, -1, 0, 0};
  for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(coefficient(k), expected[k - 1]) << k;
}

// SURPMW 2.5 MW on a generator of ETAGEN 0.98 that the first turbine
// drives (listed twice there, still one loss): 2.5 / 0.98 * 1000 =
// 2551.0204081632653 kW. The turbine's balance enters times 0.98, the
// pump's over 0.95 (1/0.95 = 1.0526315789473684); pipe 2 between them
// carries both: -0.98 + 1.0526315789473684 = 0.0726315789473684.
TEST_F(DrivenMachines, SurplusEquationWithGenerator) {
  read(1, " &TDP ITURBP=2, IPUMP=3, SURPMW=2.5 &END\r\n", {2, 2}, 0.98);
  EXPECT_EQ(NERRS(), errors_before);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before + 1);
  EXPECT_NEAR(rhs(), 2551.0204081632653, 1e-9);
  const double expected[] = {0.98, 0.0726315789473684, -1.0526315789473684, 0, 0, 0, 0, 0};
  for (std::int32_t k = 1; k <= 8; ++k) EXPECT_NEAR(coefficient(k), expected[k - 1], 1e-12) << k;
  EXPECT_EQ(WORKAR.integers(cGENINT)[2], equations_before + 1);
  // Turbines come first: 2 at position 1, 5 at 2; pump 3 follows them.
  EXPECT_EQ(entry(cTDPTUR, 1, 1), 1);
  EXPECT_EQ(entry(cTDPTUR, 1, 2), -8888);
  EXPECT_EQ(WORKAR.integers(cAPNUM)[static_cast<std::size_t>(entry(cTDPPMP, 1, 1) - 1)], 3);
  const std::string nr = std::to_string(equations_before + 1);
  EXPECT_THAT(block(), ElementsAreArray(std::vector<std::string>{
                           "", "", " TURBINE DRIVEN PUMP/COMPRESSOR COMBINATIONS",
                           " ===========================================", "",
                           " NUMBER(S) OF TURBINE(S)        : ITURBP =   2,",
                           " NUMBER(S) OF PUMP/COMPRESSOR(S): IPUMP  =   3,",
                           " EFFICIENCY OF GENERATOR(S)     : ETAGEN = 0.980",
                           " SURPLUS POWER                  : SURPMW =     2.50 MW", "",
                           " RIGHTHANDSIDE OF ENERGY EQUATION NR" + std::string(3 - nr.size(), ' ') + nr +
                               " SET TO  0.2551E+04",
                           " LEFTHANDSIDE OF THE ENERGY EQUATION :", "          1.  0. -1.  0.  0.  0.  0.  0."}));
}

// Machines without ETHAM get 1.0; a record without SURPMW adds no equation
// and closes with one empty line; a gap in a list shows as asterisks.
TEST_F(DrivenMachines, DefaultsAndRecordWithoutSurplus) {
  read(2, " &TDP ITURBP=5, IPUMP=6, SURPMW=0.0 &END\r\n &TDP ITURBP=2, IPUMP=3, IPUMP(3)=9 &END\r\n");
  EXPECT_EQ(NERRS(), errors_before);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before + 1);
  EXPECT_EQ(rhs(), 0.0);
  const double expected[] = {0, 0, 0, 1, 0, -1, 0, 0};
  for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(coefficient(k), expected[k - 1]) << k;
  EXPECT_EQ(etham(2), 1.0);  // turbine 5
  EXPECT_EQ(etham(entry(cTDPPMP, 1, 1)), 1.0);  // pump 6
  EXPECT_EQ(WORKAR.integers(cAPNUM)[static_cast<std::size_t>(entry(cTDPPMP, 1, 1) - 1)], 6);
  const std::string nr = std::to_string(equations_before + 1);
  EXPECT_THAT(block(), ElementsAreArray(std::vector<std::string>{
                           "", "", " TURBINE DRIVEN PUMP/COMPRESSOR COMBINATIONS",
                           " ===========================================", "",
                           " NUMBER(S) OF TURBINE(S)        : ITURBP =   5,",
                           " NUMBER(S) OF PUMP/COMPRESSOR(S): IPUMP  =   6,",
                           " SURPLUS POWER                  : SURPMW =     0.00 MW", "",
                           " RIGHTHANDSIDE OF ENERGY EQUATION NR" + std::string(3 - nr.size(), ' ') + nr +
                               " SET TO  0.0000E+00",
                           " LEFTHANDSIDE OF THE ENERGY EQUATION :", "          0.  0.  0.  1.  0. -1.  0.  0.", "",
                           " NUMBER(S) OF TURBINE(S)        : ITURBP =   2,",
                           " NUMBER(S) OF PUMP/COMPRESSOR(S): IPUMP  =   3,***,  9,", ""}));
}

// The record as the front end writes it: a tab after the group name.
TEST_F(DrivenMachines, FrontEndRecordIsRead) {
  read(1, " &TDP   \tIPUMP=3,6, ITURBP=2  &END\r\n");
  EXPECT_EQ(NERRS(), errors_before);
  EXPECT_EQ(entry(cTDPTUR, 1, 1), 1);
  EXPECT_NE(entry(cTDPPMP, 1, 1), -8888);
  EXPECT_NE(entry(cTDPPMP, 1, 2), -8888);
  EXPECT_EQ(entry(cTDPPMP, 1, 3), -8888);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before);
}

// The equation store holds NLIN right-hand sides: records past that room
// are counted errors and leave NENEQ at the room.
TEST_F(DrivenMachines, NoRoomForFurtherEquations) {
  std::string records;
  for (int r = 0; r < 10; ++r) records += " &TDP ITURBP=2, IPUMP=3, SURPMW=0.0 &END\r\n";
  read(10, records);
  EXPECT_EQ(CYCCOM.NENEQ, 8);
  const std::int32_t refused = 10 - (8 - equations_before);
  const auto all = messages();
  EXPECT_EQ(std::count(all.begin(), all.end(), " 2.21 ERROR ---> NO ROOM FOR A FURTHER EQUATION OF NAMELIST &TDP ."),
            refused);
  // Record r finds turbine and pump in each of the r - 1 records before.
  EXPECT_EQ(NERRS() - errors_before, 2 * 45 + refused);
}

// A generator of efficiency 0 cannot take a surplus: a counted error that
// names it, and no equation.
TEST_F(DrivenMachines, GeneratorWithoutEfficiencyIsAnError) {
  read(1, " &TDP ITURBP=2, IPUMP=3, SURPMW=2.5 &END\r\n", {2}, 0.0);
  EXPECT_EQ(NERRS() - errors_before, 1);
  EXPECT_EQ(CYCCOM.NENEQ, equations_before);
  EXPECT_THAT(messages(), ElementsAreArray(std::vector<std::string>{
                              "", "  1.097 ERROR ---> NAMELIST &TDP",
                              "                   GENERATOR   1 DRIVEN BY TURBINE   2 HAS ETAGEN = 0 :",
                              "                   NO SURPLUS POWER CAN REACH IT. CHECK NAMELIST &PAVOLI !", "",
                              " There are 1 errors found in &TDP"}));
}

}  // namespace
}  // namespace vorcalc
