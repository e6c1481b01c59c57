#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/solver/control_loops.h"

namespace vorcalc {
namespace {

using ::testing::ElementsAreArray;

// Apparatus 11 (a source, position 1) and 5 (position 2), pipes 3 and 7;
// the components CO2 and N2.
struct ControlRecords : testing::PlantRecords {
  ControlTables t;
  void read(std::int32_t numcnt, const std::string& data) {
    CycleControl& c = CYCCOM;
    c.NAPP = 2;
    c.NLIN = 2;
    c.NCOMP = 2;
    c.NUMCNT = numcnt;
    open(data);
    place(1, 11, 10);
    place(2, 5, 4);
    WORKAR.integers(cPIPNUM)[0] = 3;
    WORKAR.integers(cPIPNUM)[1] = 7;
    const std::string names = "CO2     N2      ";
    std::copy(names.begin(), names.end(), WORKAR.chars(cCOMPNM).begin());
    RDCNTL();
    corvane::runtime::units().close_all();
    t = work_area_control_tables();
  }
};

TEST_F(ControlRecords, StoresPositionsSlotsAndNames) {
  read(2,
       " &CNTRL IAPPC=11, NAMEY='DELM', IPIPM=7, NAMEX='TOUT', XSET=30.5, AMP=-2.0, CONVDX=0.01,\r\n"
       "   DYMAX=5.0, ITER=3 &END\r\n"
       " &CNTRL IAPPC=5, NAMEY='RMASS(4)', IPIPM=3, NAMEX='RTCONC', CMNAME1='N2', CMNAME2='CO2',\r\n"
       "   ICTYP=2, CONVDY=0.1, XSET=1.0 &END\r\n");
  EXPECT_EQ(NERRS(), 0);
  EXPECT_THAT(messages(), ElementsAreArray(std::vector<std::string>{}));
  // per loop: controlled, pipe, measured apparatus, type, slot y, quantity, iter, components
  const std::vector<std::vector<std::int32_t>> ints = {
      {1, 2, kNotGivenInt, 1, 8, kTemperatureOut, 3, 0, 0},
      {2, 1, kNotGivenInt, 2, 13, kConcentrationRatio, kNotGivenInt, 2, 1}};
  const std::vector<std::vector<double>> reals = {{30.5, -2.0, kNotGivenPreset, kNotGivenPreset, 5.0, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, 0.01},
                                                  {1.0, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, kNotGivenPreset, 0.1, kNotGivenPreset}};
  for (std::int32_t k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    for (std::int32_t c = 1; c <= 9; ++c) {
      EXPECT_EQ(t.integer(k, static_cast<ControlInt>(c)), ints[k - 1][c - 1]) << c;
      EXPECT_EQ(t.real(k, static_cast<ControlReal>(c)), reals[k - 1][c - 1]) << c;
    }
  }
  EXPECT_EQ(t.name_view(1, kNameX), "TOUT    ");
  EXPECT_EQ(t.name_view(2, kNameY), "RMASS(4)");
  EXPECT_EQ(t.name_view(2, kComponentName), "N2      ");
  EXPECT_EQ(t.name_view(2, kDenominatorName), "CO2     ");
}

// Each faulty group, read alone: its messages and the errors counted.
TEST_F(ControlRecords, FaultyGroupsAreCountedErrors) {
  struct Case {
    const char* group;
    std::vector<std::string> messages;
    std::int32_t errors;
  };
  const Case cases[] = {
      {"IAPPC=11, NAMEY='DELM', NAMEX='MASS', CONVDX=0.1",
       {"", " 1.150 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE 'IAPPM' OR 'IPIPM' MUST BE SPECIFIED FOR",
        "                  CONTROL LOOP  1", ""},
       1},
      {"NAMEY='DELM', IPIPM=3, NAMEX='MASS', CONVDX=0.1",
       {"", " 1.151 ERROR ---> NAMELIST &CNTRL",
        "                  VARIABLE 'IAPPC' MUST BE SPECIFIED FOR CONTROL LOOP   1", ""},
       1},
      {"IAPPC=11, NAMEY='DELM', IPIPM=3, NAMEX='MASS'",
       {"", " 1.152 ERROR ---> NAMELIST &CNTRL",
        "                  VARIABLE 'CONVDX' OR 'CONVDY' MUST BE SPECIFIED FOR", "                  CONTROL LOOP  1",
        ""},
       1},
      {"IAPPC=11, NAMEY='DELT', IPIPM=3, NAMEX='MASS', CONVDX=0.1",
       {"", " 1.153 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE DELT     NOT FOUND  FOR CONTROL LOOP   1",
        ""},
       1},
      // a number that names nothing, a quantity that is not the
      // apparatus's, a component not in the list
      {"IAPPC=12, NAMEY='DELM', IPIPM=3, NAMEX='MASS', CONVDX=0.1",
       {"", " 1.153 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE IAPPC    NOT FOUND  FOR CONTROL LOOP   1",
        ""},
       1},
      {"IAPPC=11, NAMEY='DELM', IPIPM=4, IAPPM=6, NAMEX='MASS', CONVDX=0.1",
       {"", " 1.153 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE IPIPM    NOT FOUND  FOR CONTROL LOOP   1",
        "", "", " 1.153 ERROR ---> NAMELIST &CNTRL",
        "                  VARIABLE IAPPM    NOT FOUND  FOR CONTROL LOOP   1", ""},
       2},
      // a pipe quantity it does not know waits for the control step (1.155)
      {"IAPPC=11, NAMEY='DELM', IPIPM=3, NAMEX='SFCD', CONVDX=0.1", {}, 0},
      {"IAPPC=11, NAMEY='DELM', IAPPM=5, NAMEX='MASS', CONVDX=0.1",
       {"", " 1.153 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE MASS     NOT FOUND  FOR CONTROL LOOP   1",
        ""},
       1},
      {"IAPPC=11, NAMEY='DELM', IPIPM=3, NAMEX='CONC', CMNAME='O2', CONVDX=0.1",
       {"", " 1.153 ERROR ---> NAMELIST &CNTRL", "                  VARIABLE O2       NOT FOUND  FOR CONTROL LOOP   1",
        ""},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    fresh_folder();
    read(1, std::string(" &CNTRL ") + c.group + " &END\r\n");
    EXPECT_THAT(messages(), ElementsAreArray(c.messages));
    EXPECT_EQ(NERRS(), c.errors);
  }
}

// Set values a loop can never reach and a gain of 0: each refused at input.
TEST_F(ControlRecords, UnreachableSetValueAndZeroGainAreRefused) {
  struct Case {
    const char* group;
    std::vector<std::string> messages;
  };
  const auto unreachable = [](const char* value, const char* name) {
    return std::vector<std::string>{"", " 1.156 ERROR ---> NAMELIST &CNTRL",
                                    std::string("                  SET VALUE XSET =") + value + " OF " + name +
                                        " CAN NEVER BE REACHED",
                                    "                  BY CONTROL LOOP  1. GIVE A VALUE THE QUANTITY CAN TAKE !", ""};
  };
  const Case cases[] = {
      {"NAMEX='MASS', XSET=0.0", unreachable("  0.00000E+00", "MASS    ")},
      {"NAMEX='POUT', XSET=-2.0", unreachable(" -2.00000E+00", "POUT    ")},
      {"NAMEX='TOUT', XSET=-300.0", unreachable(" -3.00000E+02", "TOUT    ")},
      {"NAMEX='TIN', XSET=1.0E9", unreachable("  1.00000E+09", "TIN     ")},
      {"NAMEX='CONC', CMNAME='N2', XSET=1.5", unreachable("  1.50000E+00", "CONC    ")},
      {"NAMEX='MASS', XSET=10.0, AMP=0.0",
       {"", " 1.157 ERROR ---> NAMELIST &CNTRL",
        "                  GAIN AMP =  0.00000E+00 OF CONTROL LOOP  1 CORRECTS NOTHING.",
        "                  GIVE A GAIN OTHER THAN 0 !", ""}},
      // reachable: a brine below 0 C, a concentration, a gain of either sign
      {"NAMEX='TOUT', XSET=-20.0, AMP=-0.5", {}},
      {"NAMEX='CONC', CMNAME='N2', XSET=0.79, AMP=3.0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    fresh_folder();
    read(1, std::string(" &CNTRL IAPPC=11, NAMEY='DELM', IPIPM=3, CONVDX=0.1, ") + c.group + " &END\r\n");
    EXPECT_THAT(messages(), ElementsAreArray(c.messages));
    EXPECT_EQ(NERRS(), c.messages.empty() ? 0 : 1);
  }
}

// Fewer groups than NUMCNT: counted, and the row never read controls
// nothing.
TEST_F(ControlRecords, MissingGroupIsCountedAndItsRowLeftEmpty) {
  read(2, " &CNTRL IAPPC=11, NAMEY='DELM', IPIPM=3, NAMEX='MASS', CONVDX=0.1 &END\r\n");
  EXPECT_THAT(messages(), ElementsAreArray(std::vector<std::string>{
                              "", " 1.154 ERROR ---> NAMELIST &CYCLE",
                              "                  NUMCNT =   2, THIS IS NOT EQUAL WITH REAL NUMBER OF APPARATUS.",
                              "                  SPECIFY THE CORRECT NUMBER OF CONTROL LOOPS !", ""}));
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(t.integer(1, kControlled), 1);
  EXPECT_EQ(t.integer(2, kControlled), 0);
}

}  // namespace
}  // namespace vorcalc
