#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/apecho.h"
#include "engine/base/apitem.h"
#include "engine/shell/inpdrv.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc::testing {
namespace {

// A small steam cycle in the order a user might write it: pump, cooling
// water source, a sink, condenser, boiler, turbine, valve and another sink.
const std::string kPlant =
    " &APDATA NO=4, TYPE=8, TIN=30.0, HIN=100.0, ETHAI=0.8 /\r\n"
    " &APDATA NO=5, TYPE=10, APNAME='CW SOURCE', DELM=5000.0, TIN=15.0, PIN=1.0 /\r\n"
    " &APDATA NO=6, TYPE=10 /\r\n"
    " &APDATA NO=3, TYPE=4, MEDNR1=1, MEDNR2=2, EEQCOD=1, DELE=-2.5, DELP1=0.05, HU=0.0, DELTL=3.0 /\r\n"
    " &APDATA NO=1, TYPE=1, APNAME='BOILER 1', POUT=160.0, TOUT=540.0, DELP=5.0, ETHAB=0.92, LHV=123456.0 /\r\n"
    " &APDATA NO=2, TYPE=3, PIN=155.0, PINCND=0.05, ETHAI=0.85, ETHAM=0.99, TUCODE=55000, DESMAS=2.5 /\r\n"
    " &APDATA NO=7, TYPE=14, RMASS(2)=0.1 /\r\n"
    " &APDATA NO=8, TYPE=10 /\r\n"
    "   1   1   2   1   1\r\n"
    "   2   2   3   1   1\r\n"
    "   3   3   4   1   1\r\n"
    "   4   7   1   1   1\r\n"
    "   5   5   3  22   2\r\n"
    "   6   3   6  22   2\r\n"
    "   7   4   7   1   1\r\n"
    "   8   7   8   1   1\r\n"
    " &EXCOND PIPE=1, PINL=160.0, TINL=540.0 /\r\n"
    " &EXCOND PIPE=5, TINL=15.0, MASFLO=5000.0, VAR='DELM', APNO=5 /\r\n"
    " &EXCOND PIPE=3, XOUTL=0.0, DELP=2.5 /\r\n";

void plant_counts() {
  CYCCOM.NAPP = 8;
  CYCCOM.NLIN = 8;
  CYCCOM.NCYCLE = 2;
  CYCCOM.NTURB = 1;
  CYCCOM.NEXCO = 2;
}

std::span<double> reals(int cell) { return WORKAR.reals(cell); }
std::span<std::int32_t> ints(int cell) { return WORKAR.integers(cell); }

// The apparatus echo (formats by magnitude, five items a line, the second
// medium printed over the header, labels for slots the type leaves vacant
// and the substitute labels), the pipe table, the extra conditions and
// the equations as the listing shows them.
TEST_F(PlantRecords, ListingOfASmallPlant) {
  plant_counts();
  run(kPlant);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      " DATA OF APPARATUS",
      " =================",
      "",
      "",
      " APNO=  4  PUMP         TYPE =  8, MEDNR1 =  1",
      "                        TIN    = 30.0000, ETHAI  = 0.80000, XXXXX9 = 100.000",
      "",
      " APNO=  5  CW SOURCE    TYPE = 10, MEDNR1 =  1",
      "                        PIN    = 1.00000, TIN    = 15.0000, DELM   = 5000.00",
      "",
      " APNO=  6  SINK/SOURCE  TYPE = 10, MEDNR1 =  1",
      "",
      " APNO=  3  CONDENSER    TYPE =  4, MEDNR1 =  1",
      "+                                           , MEDNR2 = 2",
      "                        DELP1  = 0.05000, DELE   =-2.50000, SATCOD = 3.00000, XXXX17 = 0.00000",
      "",
      " APNO=  1  BOILER 1     TYPE =  1, MEDNR1 =  1",
      "                        POUT   = 160.000, DELP   = 5.00000, TOUT   = 540.000, ETHAB  = 0.92000, LHV    =0.12E+06",
      "",
      " APNO=  2  TURBINE      TYPE =  3, MEDNR1 =  1",
      "                        PIN    = 155.000, PINCND = 0.05000, ETHAI  = 0.85000, ETHAM  = 0.99000, TUCODE = 55000.0",
      "                        SLENG  = 2.50000",
      "",
      " APNO=  7  VALVE        TYPE = 14, MEDNR1 =  1",
      "                       RMASS(2)= 0.10000",
      "",
      " APNO=  8  SINK/SOURCE  TYPE = 10, MEDNR1 =  1",
      "",
      "",
      " DATA FOR THE PIPES",
      " ==================",
      "",
      " PIPE  S   E  KOD KOD MED     INTERNAL PIPE NR.",
      "",
      "   1   1   2   1   1   1           1",
      "   2   2   3   1   1   1           2",
      "   3   3   4   1   1   1           3",
      "   4   7   1   1   1   1           4",
      "   5   5   3   2   2   2           5",
      "   6   3   6   2   2   2           6",
      "   7   4   7   1   1   1           7",
      "   8   7   8   1   1   1           8",
      "",
      "",
      " EXTRA CONDITIONS FOR THE PIPES",
      " ==============================",
      "",
      "   PIPE  CONDITION  SET VALUE",
      "",
      "    1        PINL     160.000",
      "    1        TINL     540.000",
      "    5        TINL      15.000",
      "    5        MASFLO  5000.000",
      "+                                 BY VARYING   DELM   OF APPARATUS NO.  5",
      "",
      "    3        XOUTL      0.000",
      "    3        DELP       2.500",
      "",
      " INCIDENCE MATRIX",
      " ================",
      "",
      " ----> PIPES",
      " |",
      " |",
      " V APPARATUS",
      "",
      "   NO TYPE   1   2   3   4   5   6   7   8",
      "",
      "    2   3    1. -1.  0.  0.  0.  0.  0.  0.",
      "",
      "    3   4    0.  1. -1.  0.  1. -1.  0.  0.",
      "",
      "    5  10    0.  0.  0.  0. -1.  0.  0.  0.",
      "",
      "    1   1   -1.  0.  0.  1.  0.  0.  0.  0.",
      "",
      "    4   8    0.  0.  1.  0.  0.  0. -1.  0.",
      "",
      "    7  14    0.  0.  0. -1.  0.  0.  1. -1.",
      "",
      " EXTRA MASS EQUATIONS",
      " --------------------",
      "",
      "   NO TYPE   1   2   3   4   5   6   7   8",
      "",
      "    3   4    0.  1. -1.  0.  0.  0.  0.  0.",
      "",
      " FIXED MASS EQUATIONS",
      " --------------------",
      "",
      "   NO TYPE   1   2   3   4   5   6   7   8",
      "",
      "    7  14  RIGHTHANDSIDE =      0.100",
      "",
      "             0.  0.  0.  0.  0.  0.  0.  1.",
      "",
      " ENERGY EQUATIONS",
      " ----------------",
      "   NO TYPE   1   2   3   4   5   6   7   8",
      "",
      "    3   4    0.  1. -1.  0.  1. -1.  0.  0.",
  };
  EXPECT_EQ(listing(), expected);
  // The pump's HIN and the condenser's HU are items of other types: each
  // is an error, and the echo still shows and warns of it.
  const std::vector<std::string> warnings = {
      "",
      " 1.25 ERROR ---> NAMELIST &APDATA",
      "                 APPARATUS NUMBER (  4): TYPE  8 (PUMP) HAS NO DATA ITEM HIN.",
      "                 REMOVE THE KEY OR CORRECT THE TYPE !",
      "",
      " 1.23 WARNING ---> THE ABOVE APARATUS DATA CONTAIN   1 FOR THIS TYPE ILLEGAL",
      "                   DATA ITEMS.",
      "",
      " 1.25 ERROR ---> NAMELIST &APDATA",
      "                 APPARATUS NUMBER (  3): TYPE  4 (CONDENSER) HAS NO DATA ITEM HU.",
      "                 REMOVE THE KEY OR CORRECT THE TYPE !",
      "",
      " 1.23 WARNING ---> THE ABOVE APARATUS DATA CONTAIN   1 FOR THIS TYPE ILLEGAL",
      "                   DATA ITEMS.",
      "",
      "4.500 Warning---> Boiler/reheater: apparatus no.    1",
      "                  LHV has been given but EXFUEL has not.",
      "                  LHV and EXFUEL should both be given to calculate correct",
      "                  exergy values. The value of LHV is ignored!",
      "",
  };
  EXPECT_EQ(messages(), warnings);
  EXPECT_EQ(NERRS(), 2);
  EXPECT_EQ(NWRNS(), 3);  // every warning written: the boiler's fuel data and 1.23
}

// What the readers leave in the work array for the later stages.
TEST_F(PlantRecords, TablesOfASmallPlant) {
  plant_counts();
  run(kPlant);
  constexpr std::int32_t n = 8;  // NAPP and NLIN
  const auto at = [](std::int32_t row, std::int32_t column) {
    return static_cast<std::size_t>((column - 1) * n + row - 1);
  };
  // Turbines first, then condensers; the others in the order the exchanges left.
  EXPECT_EQ(std::vector<std::int32_t>(ints(cAPNUM).begin(), ints(cAPNUM).end()),
            (std::vector<std::int32_t>{2, 3, 6, 5, 1, 4, 7, 8}));
  EXPECT_EQ(std::vector<std::int32_t>(ints(cAPENEQ).begin(), ints(cAPENEQ).end()),
            (std::vector<std::int32_t>{1, 2, 0, 3, 4, 5, 6, 0}));
  EXPECT_EQ(std::string(WORKAR.chars(cAPNAMS).subspan(4 * 12, 12).data(), 12), "BOILER 1    ");
  EXPECT_EQ(CYCCOM.NSINKW, 2);
  EXPECT_EQ(CYCCOM.NMASEQ, 7);
  EXPECT_EQ(CYCCOM.NFIXEQ, 1);
  EXPECT_EQ(CYCCOM.NENEQ, 2);

  const EquationColumns& eq = WORKAR.equation_store();
  // The source's balance moved from column 4 to 3 past the free sink.
  EXPECT_EQ(eq.value(5, 3), -1.0);
  EXPECT_EQ(eq.value(5, 4), 0.0);  // column 4 now holds the boiler's balance
  EXPECT_EQ(eq.value(1, 4), -1.0);
  for (std::int32_t k = 1; k <= n; ++k) {
    EXPECT_EQ(eq.value(k, 9), eq.value(k, 2)) << "energy equation of the condenser, pipe " << k;
    EXPECT_EQ(eq.value(k, 8), k == 8 ? 1.0 : 0.0) << "valve ratio, pipe " << k;
  }
  EXPECT_EQ(reals(cEQRHS)[0], 0.1);
  EXPECT_EQ(reals(cEQRHS)[1], -2.5);
  // Condenser: side 1 is cycle 1, its outlet pipe 3 and inlet pipe 2.
  EXPECT_EQ(ints(cAPNSID)[1], 2);
  EXPECT_EQ(ints(cAPMEDL)[at(2, 1)], 1);
  EXPECT_EQ(ints(cAPMEDL)[at(2, 2)], 2);
  EXPECT_EQ(ints(cAPSID1)[at(2, 1)], 3);
  EXPECT_EQ(ints(cAPSID1)[at(2, 2)], 2);
  const std::span<const double> dat = reals(cAPDAT);
  EXPECT_EQ(dat[at(4, 8)], -5000.0);  // DELM of a source counts negative
  EXPECT_EQ(dat[at(7, 15)], 8.0);     // the valve's equation number
  EXPECT_EQ(dat[at(7, 14)], 0.0);     // no reference pipe

  EXPECT_EQ(reals(cPIPP)[at(1, 1)], 160.0);
  EXPECT_EQ(ints(cKNWP)[at(1, 1)], 3);
  EXPECT_EQ(reals(cPIPT)[at(1, 1)], 540.0);
  EXPECT_EQ(ints(cKNWX)[at(3, 2)], 3);
  EXPECT_EQ(reals(cPIPP)[at(3, 3)], 1002.5);
  EXPECT_EQ(reals(cPDFDAT)[at(3, 1)], 1002.5);
  EXPECT_EQ(reals(cPDFDAT)[at(3, 2)], kNotGivenPreset);
  EXPECT_EQ(reals(cEXMFL)[0], 5000.0);
  EXPECT_EQ(ints(cEXVAR)[0], 408);  // source at position 4, DELM in slot 8
  EXPECT_EQ(ints(cEXVAR)[2], 5);    // on pipe 5 (EXVAR is NEXCO x 2)
  EXPECT_EQ(ints(cPIPCON)[at(5, 1)], 4);
  EXPECT_EQ(ints(cPIPCON)[at(5, 2)], 2);
}

// The apparatus records of a plant of `n` sinks and sources numbered 1..n.
std::string sinks(int n) {
  std::string records;
  for (int a = 1; a <= n; ++a) records += " &APDATA NO=" + std::to_string(a) + ", TYPE=10 /\r\n";
  return records;
}

// A heat exchanger (1) between four sinks and sources: side 1 from 2 to 3,
// side 2 from 4 to 5; the cycles and link codes of the four pipes vary.
std::string heat_exchanger(const char* pipes) {
  return " &APDATA NO=1, TYPE=6, MEDNR1=1 /\r\n &APDATA NO=2, TYPE=10 /\r\n &APDATA NO=3, TYPE=10 /\r\n"
         " &APDATA NO=4, TYPE=10 /\r\n &APDATA NO=5, TYPE=10 /\r\n" +
         std::string(pipes);
}

// Error 2.03 for each of the apparatus numbered first..last.
std::vector<std::string> not_connected(std::int32_t first, std::int32_t last) {
  std::vector<std::string> lines;
  for (std::int32_t no = first; no <= last; ++no) {
    const std::string number = std::to_string(no);
    lines.insert(lines.end(),
                 {"", " 2.03 ERROR ---> APPARATUS NUMBER " + std::string(3 - number.size(), ' ') + number +
                          " IS NOT CONNECTED WITH PIPES.",
                  "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS", "                 NUMBER !"});
  }
  return lines;
}

// Error 2.02 for apparatus 1 of MEDNR1 1, with its pipes by link code.
std::vector<std::string> link_code_error(const std::vector<std::string>& codes) {
  std::vector<std::string> lines{"",
                                 " 2.02 ERROR ---> FOR APPARATUS NUMBER   1 NO EXTRA MASS EQUATIONS CAN BE ADDED",
                                 "                 DUE TO INCORRECT LINK CODES.",
                                 "                 CHECK LINK CODE OF THE PIPES THAT ARE CONNECTED WITH THE",
                                 "                 APPARATUS WITH \"MEDNR\" !",
                                 "",
                                 "                 MEDNR1 =  1; ITS PIPES BY LINK CODE (A SIDE IS TWO PIPES OF ONE CODE):"};
  for (const std::string& code : codes) lines.push_back(std::string(17, ' ') + code);
  return lines;
}

struct Case {
  const char* name;
  int napp, nlin, ncycle, nexco;
  std::string data;
  std::vector<std::string> messages;
  int errors;
};

// Every message the plant records can give, each provoked by a small data
// set run in a fresh folder: the whole message file and the error count.
TEST_F(PlantRecords, MessagesOfTheRecords) {
  const std::string two_sinks = sinks(2) + "   1   1   2   1   1\r\n";
  const std::vector<Case> cases = {
      {"fewer apparatus groups than NAPP", 3, 1, 1, 5, two_sinks,
       {
           "",
           " 1.16 ERROR ---> NAMELIST &CYCLE",
           "                 NAPP =   3, THIS IS NOT EQUAL WITH REAL NUMBER OF APPARATUS.",
           "                 SPECIFY THE CORRECT NUMBER OF APPARATUS !",
           "",
           " 1.16 ERROR ---> NAMELIST &CYCLE",
           "                 NAPP =   3, THIS IS NOT EQUAL WITH REAL NUMBER OF APPARATUS.",
           "                 SPECIFY THE CORRECT NUMBER OF APPARATUS !",
           "",
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   1 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   2 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   0 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
       },
       5},
      {"more apparatus groups than NAPP", 1, 1, 1, 5, two_sinks,
       {
           "",
           " 1.16 ERROR ---> NAMELIST &CYCLE",
           "                 NAPP =   1, THIS IS NOT EQUAL WITH REAL NUMBER OF APPARATUS.",
           "                 SPECIFY THE CORRECT NUMBER OF APPARATUS !",
           "",
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   1 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
       },
       2},
      {"fewer pipe lines than NLIN", 2, 2, 1, 5, two_sinks,
       {
           "",
           " 1.17 ERROR ---> NAMELIST &CYCLE",
           "                 NLIN =   2, THIS IS NOT EQUAL WITH REAL NUMBER OF PIPES.",
           "                 SPECIFY THE CORRECT NUMBER OF PIPES !",
           "",
       },
       1},
      {"apparatus number and type not correct", 2, 1, 1, 5,
       " &APDATA TYPE=10 /\r\n &APDATA NO=2, TYPE=31 /\r\n   1   0   2   1   1\r\n",
       {
           "",
           " 1.21 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  0) IS NOT CORRECT.",
           "                 APPARATUS NUMBER SHOULD BE GREATER THAN 0 !",
           "  ERROR Apparatusnumber NO =            2",
           "  TYPE =           31  presently not available!",
           "",
           " 1.22 ERROR ---> NAMELIST &APDATA",
           "                 TYPE (31) IS NOT CORRECT.",
           "                 TYPE SHOULD BE GREATER THAN 0 AND LESS OR EQUAL THAN 29 !",
           " ** Foutsignaal uit TYPVAR **",
           " Type           31  is niet toegestaan!",
       },
       3},
      {"item in a slot the type leaves vacant", 2, 1, 1, 5,
       " &APDATA NO=1, TYPE=8, TIN=30.0, HIN=100.0 /\r\n &APDATA NO=2, TYPE=10 /\r\n   1   2   1   1   1\r\n",
       {
           "",
           " 1.25 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  1): TYPE  8 (PUMP) HAS NO DATA ITEM HIN.",
           "                 REMOVE THE KEY OR CORRECT THE TYPE !",
           "",
           " 1.23 WARNING ---> THE ABOVE APARATUS DATA CONTAIN   1 FOR THIS TYPE ILLEGAL",
           "                   DATA ITEMS.",
       },
       1},
      {"given values outside physics; zero where it means not given", 2, 1, 1, 5,
       " &APDATA NO=1, TYPE=10, PIN=0.0, TOUT=-300.0, DELM=1.0E9, DELE=-8000.0 /\r\n"
       " &APDATA NO=2, TYPE=1, POUT=-5.0, TOUT=1.0E39, ETHAB=1.5, DELP=0.0 /\r\n   1   1   2   1   1\r\n",
       {
           "",
           " 1.011 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER 1: TOUT = -3.00000E+02",
           "                   LIES OUTSIDE A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C.",
           "                   CORRECT THE VALUE !",
           "",
           " 1.011 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER 1: DELM =  1.00000E+09",
           "                   LIES OUTSIDE A FLOW OF AT MOST 1.0E+06 (KG/S OR M3/S).",
           "                   CORRECT THE VALUE !",
           "",
           " 1.011 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER 2: POUT = -5.00000E+00",
           "                   LIES OUTSIDE A PRESSURE ABOVE 0 AND UP TO 1.0E+04 BAR.",
           "                   CORRECT THE VALUE !",
           "",
           " 1.011 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER 2: TOUT =  1.00000E+39",
           "                   LIES OUTSIDE A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C.",
           "                   CORRECT THE VALUE !",
           "",
           " 1.011 ERROR ---> NAMELIST &APDATA: APPARATUS NUMBER 2: ETHAB =  1.50000E+00",
           "                   LIES OUTSIDE AN EFFICIENCY ABOVE EPS AND UP TO 1.",
           "                   CORRECT THE VALUE !",
       },
       5},
      {"key of another type in a slot the type uses", 2, 1, 1, 5,
       " &APDATA NO=1, TYPE=10, ETHAI=0.8 /\r\n &APDATA NO=2, TYPE=10 /\r\n   1   1   2   1   1\r\n",
       {
           "",
           " 1.25 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  1): TYPE 10 (SINK/SOURCE) HAS NO DATA ITEM ETHAI.",
           "                 REMOVE THE KEY OR CORRECT THE TYPE !",
       },
       1},
      {"two apparatus with one number", 3, 2, 1, 5,
       sinks(2) + " &APDATA NO=1, TYPE=10 /\r\n   1   1   2   1   1\r\n   2   2   1   1   1\r\n",
       {
           "",
           " 1.26 ERROR ---> NAMELIST &APDATA",
           "                 MORE THAN ONE APPARATUS NUMBER   1 .",
           "                 DOUBLE APPARATUS NUMBERS ARE NOT ALLOWED !",
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   1 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
       },
       2},
      {"apparatus number beyond the echo's columns", 2, 1, 1, 5,
       " &APDATA NO=1000, TYPE=10 /\r\n &APDATA NO=2, TYPE=10 /\r\n1000   1000   2   1   1\r\n",
       {
           "",
           " 1.27 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER        1000 IS TOO LARGE.",
           "                 APPARATUS NUMBERS GO UP TO 999 !",
       },
       1},
      {"pipe numbers and connection codes out of range", 3, 3, 1, 5,
       sinks(3) + "   0   1   2   1   1\r\n10000   2   3   1   1\r\n   3   3   1  -1   1\r\n",
       {
           "",
           " 1.87 ERROR ---> PIPE NUMBER           0 IS OUT OF RANGE.",
           "                 PIPE NUMBERS GO FROM 1 TO 9999 !",
           "",
           "",
           " 1.87 ERROR ---> PIPE NUMBER       10000 IS OUT OF RANGE.",
           "                 PIPE NUMBERS GO FROM 1 TO 9999 !",
           "",
           "",
           " 1.88 ERROR ---> PIPE    3: CONNECTION CODE          -1 IS OUT OF RANGE.",
           "                 A CONNECTION CODE HAS ONE DIGIT FOR BOTH ENDS OR ONE FOR EACH !",
           "",
       },
       3},
      {"efficiencies the models divide by at zero", 4, 3, 1, 5,
       " &APDATA NO=1, TYPE=8, ETHAM=0.0 /\r\n &APDATA NO=2, TYPE=29, ETHAE=1E-30, ETHAM=0.9 /\r\n"
       " &APDATA NO=3, TYPE=1, ETHAB=-0.0 /\r\n &APDATA NO=4, TYPE=10 /\r\n"
       "   1   4   1   1   1\r\n   2   1   2   1   1\r\n   3   2   3   1   1\r\n",
       {
           "",
           " 1.28 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  1): TYPE  8 (PUMP): ETHAM =  0.00000E+00",
           "                 AN EFFICIENCY MUST LIE ABOVE \"EPS\" OF NAMELIST &CYCLE !",
           "",
           " 1.28 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  2): TYPE 29 (COMPRESSOR): ETHAE =  0.10000E-29",
           "                 AN EFFICIENCY MUST LIE ABOVE \"EPS\" OF NAMELIST &CYCLE !",
           "",
           " 1.28 ERROR ---> NAMELIST &APDATA",
           "                 APPARATUS NUMBER (  3): TYPE  1 (BOILER): ETHAB = -0.00000E+00",
           "                 AN EFFICIENCY MUST LIE ABOVE \"EPS\" OF NAMELIST &CYCLE !",
       },
       3},
      {"pipe from an apparatus to itself", 2, 2, 1, 5, sinks(2) + "   1   1   2   1   1\r\n   2   2   2   1   1\r\n",
       {
           "",
           " 1.81 ERROR ---> PIPE   2: START JOINT   2 EQUALS END JOINT NUMBER.",
           "                 CHECK DATA OF CONCERNED PIPE !",
           "",
           "",
           " 1.82 ERROR ---> PIPE   2: START JOINT   2 OR END JOINT   2 NOT FOUND.",
           "                 CHECK PRESENCE OF APPARATUS NUMBER AND CONNECTION OF THE PIPE !",
           "",
       },
       2},
      {"pipe numbers given more than once", 2, 4, 1, 5,
       sinks(2) + "   7   1   2   1   1\r\n   3   2   1   1   1\r\n   7   1   2   1   1\r\n   3   2   1   1   1\r\n",
       {
           "",
           " 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER   7 .",
           "                 DOUBLE PIPENUMBERS ARE NOT ALLOWED !",
           "",
           "",
           " 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER   3 .",
           "                 DOUBLE PIPENUMBERS ARE NOT ALLOWED !",
           "",
       },
       2},
      {"pipe from an apparatus that does not exist", 2, 2, 1, 5,
       sinks(2) + "   1   1   2   1   1\r\n   2   9   2   1   1\r\n",
       {
           "",
           " 1.82 ERROR ---> PIPE   2: START JOINT   9 OR END JOINT   2 NOT FOUND.",
           "                 CHECK PRESENCE OF APPARATUS NUMBER AND CONNECTION OF THE PIPE !",
           "",
       },
       1},
      {"cycle above NCYCLE", 2, 2, 2, 5, sinks(2) + "   1   1   2   1   1\r\n   2   2   1   1   3\r\n",
       {
           "",
           " 1.83 ERROR ---> PIPE   2: MEDIUM NUMBER SPECIFIED  3 LARGER THAN NUMBER",
           "                 OF CYCLES   2.",
           "                 CHECK \"NCYCLE\" IN NAMELIST &CYCLE AND DATA OF CONCERNED PIPE !",
           "",
           "",
           " 1.84 ERROR ---> CYCLE NUMBER  2 CONSISTS OF  ONLY   0 PIPES.",
           "                 CHECK \"NCYCLE\" IN NAMELIST &CYCLE AND CYCLE NUMBER DATA",
           "                 CONCERNED PIPE !",
           "",
       },
       2},
      {"cycle below 1", 2, 2, 1, 5, sinks(2) + "   1   1   2   1   1\r\n   2   2   1   1   0\r\n",
       {
           "",
           " 1.86 ERROR ---> PIPE   2: MEDIUM NUMBER SPECIFIED  0 IS NOT A CYCLE NUMBER.",
           "                 CYCLES ARE NUMBERED FROM 1 TO \"NCYCLE\" OF NAMELIST &CYCLE !",
           "",
       },
       1},
      {"three pipes with one number", 2, 3, 1, 5,
       sinks(2) + "   4   1   2   1   1\r\n   4   2   1   1   1\r\n   4   1   2   1   1\r\n",
       {
           "",
           " 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER   4 .",
           "                 DOUBLE PIPENUMBERS ARE NOT ALLOWED !",
           "",
           "",
           " 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER   4 .",
           "                 DOUBLE PIPENUMBERS ARE NOT ALLOWED !",
           "",
           "",
           " 1.70 ERROR ---> MORE THAN ONE PIPE NUMBER   4 .",
           "                 DOUBLE PIPENUMBERS ARE NOT ALLOWED !",
           "",
       },
       3},
      // The equation store has a column for every apparatus, however many
      // more than pipes: what is wrong with this plant is its own.
      {"more apparatus than pipes and 100", 102, 1, 1, 5, sinks(102) + "   1   1   2   1   1\r\n",
       not_connected(3, 102), 100},
      {"extra condition of a pipe that does not exist", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=9, PINL=1.0 /\r\n",
       {
           "",
           " 1.61 ERROR ---> NAMELIST &EXCOND",
           " PIPE   9 NOT FOUND.",
           "",
       },
       1},
      {"extra condition without a condition", 2, 2, 1, 5,
       sinks(2) + "   1   1   2   1   1\r\n   2   2   1   1   1\r\n"
                  " &EXCOND PIPE=1, PINL=1.0 /\r\n &EXCOND PIPE=1 /\r\n",
       {
           "",
           " 1.62 ERROR ---> NAMELIST &EXCOND",
           "                 NO CORRECT CONDITION SPECIFIED FOR PIPE   1",
           "                 VALID CONDITIONS ARE :",
           "                 POUTL    PINL     TOUTL    TINL     HOUTL    HINL     XOUTL ",
           "  XINL     DELPR    DELP     DELH     DELGH    DELPF    MASFLO",
           "",
       },
       1},
      {"variation not valid", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=1, MASFLO=3.0, VAR='TOUTX', APNO=1 /\r\n",
       {
           "",
           " 1.63 ERROR ---> NAMELIST &EXCOND PIPE =   1",
           "  TOUTX  IS NOT A VALID VARIATION NAME",
           "                 OR APPARATUS NUMBER   1 IS NOT CORRECT !",
           "",
       },
       1},
      {"variation of an apparatus that does not exist", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=1, MASFLO=3.0, VAR='TOUT', APNO=7 /\r\n",
       {
           "",
           " 1.63 ERROR ---> NAMELIST &EXCOND PIPE =   1",
           "  TOUT   IS NOT A VALID VARIATION NAME",
           "                 OR APPARATUS NUMBER   7 IS NOT CORRECT !",
           "",
       },
       1},
      {"condition outside physics", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=1, TINL=-300.0, MASFLO=1.0E9, VAR='DELM', APNO=1 /\r\n",
       {
           "",
           " 1.011 ERROR ---> NAMELIST &EXCOND: PIPE 1: TINL = -3.00000E+02",
           "                   LIES OUTSIDE A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C.",
           "                   CORRECT THE VALUE !",
           "",
           " 1.011 ERROR ---> NAMELIST &EXCOND: PIPE 1: MASFLO =  1.00000E+09",
           "                   LIES OUTSIDE A FLOW OF AT MOST 1.0E+06 (KG/S OR M3/S).",
           "                   CORRECT THE VALUE !",
       },
       2},
      {"variation of an item the apparatus type does not have", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=1, MASFLO=3.0, VAR='ETHAI', APNO=1 /\r\n",
       {
           "",
           " 1.68 ERROR ---> NAMELIST &EXCOND",
           "                 APPARATUS NUMBER (  1): TYPE 10 (SINK/SOURCE) HAS NO DATA ITEM ETHAI.",
           "                 VAR MUST NAME AN ITEM OF THE APPARATUS !",
           "",
       },
       1},
      {"more mass-flow conditions than NEXCO", 2, 2, 1, 1,
       sinks(2) + "   1   1   2   1   1\r\n   2   2   1   1   1\r\n"
                  " &EXCOND PIPE=1, MASFLO=3.0, VAR='DELM', APNO=1 /\r\n"
                  " &EXCOND PIPE=2, MASFLO=3.0, VAR='DELM', APNO=2 /\r\n",
       {
           "",
           " 1.65 ERROR ---> THERE ARE  2 MASSFLOW CONDITIONS GIVEN,",
           "                 WHILE NUMBER OF EXTRA CONDITIONS IS   1",
           "",
       },
       1},
      {"pressure difference with both its parts", 2, 1, 1, 5,
       two_sinks + " &EXCOND PIPE=1, DELPR=0.98, DELGH=0.1, DELPF=0.2 /\r\n",
       {
           "",
           " 1.66  WARNING ---> NAMELIST &EXCOND PIPE =   1",
           "                    DELP OR DELPR HAS BEEN SPECIFIED IN COMBINATION WITH DELGH",
           "                    AND DELPF. THE INPUT OF DELGH AND DELPF IS IGNORED!",
           "",
       },
       0},
      {"DELP of -999.9", 2, 1, 1, 5, two_sinks + " &EXCOND PIPE=1, DELP=-999.9 /\r\n",
       {
           "",
           " 1.67 WARNING ---> NAMELIST &EXCOND: PIPE =   1",
           "                   FOR THIS PIPE \"DELP = -999.9\" IS GIVEN. THIS IS NOT",
           "                   POSSIBLE. PROBABLY \"DELPR = -999.9\" IS MEANT.",
           "                   THE PROGRAM CONTINUES WITH \"DELPR = -999.9\" !",
           "",
       },
       0},
      {"two-media apparatus with three cycles", 5, 4, 3, 5,
       heat_exchanger("   1   2   1   1   1\r\n   2   1   3   1   1\r\n   3   4   1   2   2\r\n   4   1   5   2   3\r\n"),
       {
           "",
           " 2.01 ERROR ---> NUMBER OF MEDIA FOR APPARATUS NUMBER =  1 IS TOO LARGE,",
           "                 NUMBER OF MEDIA MUST BE EQUAL TO 2 .",
       },
       1},
      {"two-media apparatus without a side of its own", 5, 4, 1, 5,
       heat_exchanger("   1   2   1   1   1\r\n   2   1   3   1   1\r\n   3   4   1   1   1\r\n   4   1   5   1   1\r\n"),
       link_code_error(
           {"LINK CODE  1: PIPE   2 (OUT) PIPE   4 (OUT) PIPE   1 (IN) PIPE   3 (IN)  <- MORE THAN TWO PIPES"}),
       1},
      {"two-media apparatus with one pipe of side 2 given side 1's link code", 5, 4, 1, 5,
       heat_exchanger("   1   2   1   1   1\r\n   2   1   3   1   1\r\n   3   4   1   1   1\r\n   4   1   5   2   1\r\n"),
       link_code_error({"LINK CODE  1: PIPE   2 (OUT) PIPE   1 (IN) PIPE   3 (IN)  <- MORE THAN TWO PIPES",
                        "LINK CODE  2: PIPE   4 (OUT)  <- ONE PIPE ONLY"}),
       1},
      {"apparatus without pipes", 3, 1, 1, 5, sinks(2) + " &APDATA NO=3, TYPE=7 /\r\n   1   1   2   1   1\r\n",
       {
           "",
           " 2.03 ERROR ---> APPARATUS NUMBER   3 IS NOT CONNECTED WITH PIPES.",
           "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS",
           "                 NUMBER !",
       },
       1},
      {"valve without a ratio", 3, 2, 1, 5,
       " &APDATA NO=1, TYPE=14 /\r\n" + sinks(3).substr(sinks(1).size()) + "   1   2   1   1   1\r\n   2   1   3   1   1\r\n",
       {
           "",
           " 2.04 ERROR ---> FOR APPARATUS NUMBER   1 NO EXTRA MASS EQUATIONS CAN BE ADDED",
           "                 FOR THIS VALVE AS NO RMASS, RVOL OR RVOLN HAS BEEN GIVEN.",
           "                 SPECIFY EXACTLY ONE RMASS, RVOL OR RVOLN PARAMETER !",
       },
       1},
      {"valve with a reference pipe that does not exist", 3, 2, 1, 5,
       " &APDATA NO=1, TYPE=14, PIPE=99.0, RMASS(1)=0.5 /\r\n" + sinks(3).substr(sinks(1).size()) +
           "   1   2   1   1   1\r\n   2   1   3   1   1\r\n",
       {
           "",
           " 2.05 ERROR ---> THE PIPE (PIPE NUMBER  99) SPECIFIED AT THE VALVE",
           "                 (APPARATUS NUMBER   1) DOES NOT EXIST !",
       },
       1},
      {"more equations than the store has right-hand sides", 3, 2, 1, 5,
       " &APDATA NO=1, TYPE=15 /\r\n &APDATA NO=2, TYPE=11 /\r\n &APDATA NO=3, TYPE=7 /\r\n"
       "   1   1   2   1   1\r\n   2   2   3   1   1\r\n",
       {
           "",
           " 2.06 ERROR ---> NO ROOM FOR A FURTHER EQUATION OF APPARATUS NUMBER   3 .",
           "                 THE EQUATION STORE HOLDS  102 EQUATIONS AND    2 RIGHT-HAND SIDES.",
       },
       1},
  };
  for (const Case& c : cases) {
    fresh_folder();
    CYCCOM = CycleControl{};
    CYCCOM.NAPP = c.napp;
    CYCCOM.NLIN = c.nlin;
    CYCCOM.NCYCLE = c.ncycle;
    CYCCOM.NEXCO = c.nexco;
    run(c.data);
    EXPECT_EQ(messages(), c.messages) << c.name;
    EXPECT_EQ(NERRS(), c.errors) << c.name;
  }
}


// The renumbering moves turbines, condensers, flashed heaters, heat
// exchangers, heat exchangers with energy equation and moisture
// separators to the front, in this order and each group in input order;
// every array of the apparatus travels with it.
TEST_F(PlantRecords, RenumberingPutsTurbinesFirstThenCondensersAndHeatExchangers) {
  const int types[] = {9, 3, 22, 4, 12, 6, 5, 3, 10};
  std::string data;
  for (int no = 1; no <= 9; ++no)
    data += " &APDATA NO=" + std::to_string(no) + ", TYPE=" + std::to_string(types[no - 1]) +
            ", APNAME='A" + std::to_string(no) + "', EEQCOD=" + std::to_string(no) +
            ", MEDNR2=" + std::to_string(no) + ", PIN=" + std::to_string(no * 10) + ".0 /\r\n";
  CYCCOM.NAPP = 9;
  CYCCOM.NPRINT = 3;
  run(data);
  EXPECT_TRUE(listing().empty());  // nothing echoed from print level 3 on
  const std::vector<std::int32_t> numbers = {2, 8, 4, 7, 6, 5, 3, 1, 9};
  const std::vector<std::int32_t> sorted_types = {3, 3, 4, 5, 6, 12, 22, 9, 10};
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const std::int32_t no = numbers[n];
    EXPECT_EQ(ints(cAPNUM)[n], no) << n;
    EXPECT_EQ(ints(cAPTYPE)[n], sorted_types[n]) << n;
    EXPECT_EQ(ints(cAPEQCD)[n], no) << n;
    EXPECT_EQ(ints(cAPMEDN)[9 + n], no) << n;
    EXPECT_EQ(reals(cAPDAT)[n], 10.0 * no) << n;
    EXPECT_EQ(std::string(WORKAR.chars(cAPNAMS).subspan(12 * n, 12).data(), 12),
              ("A" + std::to_string(no)).append(10, ' '))
        << n;
  }
}

TEST_F(PlantRecords, RenumberingOfOneType) {
  CYCCOM.NAPP = 4;
  CYCCOM.NPRINT = 3;
  run(" &APDATA NO=1, TYPE=9 /\r\n &APDATA NO=2, TYPE=3 /\r\n &APDATA NO=3, TYPE=9 /\r\n &APDATA NO=4, TYPE=3 /\r\n");
  // run() has sorted them already; sort the original order once more by hand.
  const std::int32_t original[] = {9, 3, 9, 3};
  std::ranges::copy(original, ints(cAPTYPE).begin());
  std::int32_t count = 0;
  APSORT(3, 1, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::vector<std::int32_t>(ints(cAPTYPE).begin(), ints(cAPTYPE).end()),
            (std::vector<std::int32_t>{3, 3, 9, 9}));
  APSORT(4, 3, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(std::vector<std::int32_t>(ints(cAPTYPE).begin(), ints(cAPTYPE).end()),
            (std::vector<std::int32_t>{3, 3, 9, 9}));
}

// An apparatus of no valid type is echoed without names: the labels of
// the apparatus read before it must not show up under its values.
TEST_F(PlantRecords, InvalidTypeEchoesNoNamesOfAnotherType) {
  ::testing::internal::CaptureStdout();
  CYCCOM.NAPP = 2;
  CYCCOM.NLIN = 1;
  run(" &APDATA NO=1, TYPE=8, PIN=1.0, ETHAM=0.9 /\r\n &APDATA NO=2, TYPE=31, PIN=2.0, ETHAM=0.5 /\r\n"
      "   1   1   2   1   1\r\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const std::vector<std::string> out = listing();
  const auto at = std::ranges::find(out, " APNO=  2  XXXXXXXXXXXX TYPE = 31, MEDNR1 =  1");
  ASSERT_NE(at, out.end());
  EXPECT_EQ(*(at + 1), "                        ?      = 2.00000, ?      = 0.50000");
  EXPECT_TRUE(std::ranges::find(out, "                        PIN    = 1.00000, ETHAM  = 0.90000") != out.end());
  // Its message goes to the message file, never to standard output.
  const std::vector<std::string> message = {" ** Foutsignaal uit TYPVAR **", " Type           31  is niet toegestaan!"};
  const std::vector<std::string> written = messages();
  EXPECT_FALSE(std::ranges::search(written, message).empty());
}

// The echo's lines: a field by the value's magnitude, five items a line,
// one line more for warning 1.23.
TEST_F(PlantRecords, EchoLinesAndFields) {
  struct Case {
    std::vector<double> items;  // slots 1, 2, ...
    int lines;
    std::vector<std::string> echo;
  };
  const std::vector<Case> cases = {
      {{5.0, 50.0, 500.0, 123456.0}, 4,
       {"                        PIN    = 5.00000, POUT   = 50.0000, DELP   = 500.000, TIN    =0.12E+06"}},
      {{1, 2, 3, 4, 5}, 4,
       {"                        PIN    = 1.00000, POUT   = 2.00000, DELP   = 3.00000, TIN    = 4.00000, TOUT   = 5.00000"}},
      {{1, 2, 3, 4, 5, -6}, 5,
       {"                        PIN    = 1.00000, POUT   = 2.00000, DELP   = 3.00000, TIN    = 4.00000, TOUT   = 5.00000",
        "                        DELT   =-6.00000"}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 6,  // slot 9 is vacant for a pump; 9 takes F8.4
       {"                        PIN    = 1.00000, POUT   = 2.00000, DELP   = 3.00000, TIN    = 4.00000, TOUT   = 5.00000",
        "                        DELT   = 6.00000, ETHAI  = 7.00000, ETHAM  = 8.00000, XXXXX9 =  9.0000"}},
  };
  for (const Case& c : cases) {
    fresh_folder();
    auto& u = corvane::runtime::units();
    u.open(kUnitListing, (dir / "OUTFIL1").string(), corvane::runtime::OpenStatus::Unknown);
    u.open(kUnitMessages, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown);
    std::vector<double> dat(kItemSlots, kNotGivenPreset);
    std::ranges::copy(c.items, dat.begin());
    const std::vector<std::int32_t> medn = {1, -1};
    std::int32_t lines = 0;
    TYPVAR(4, 8, "PUMP        ", 1, 1, medn, dat, lines);
    u.close_all();
    EXPECT_EQ(lines, c.lines) << c.items.size();
    std::vector<std::string> expected = {"", " APNO=  4  PUMP         TYPE =  8, MEDNR1 =  1"};
    expected.insert(expected.end(), c.echo.begin(), c.echo.end());
    EXPECT_EQ(listing(), expected) << c.items.size();
  }
}


// The fixed mass equations and the secondary equations the apparatus data
// imply: their coefficients, right-hand sides and equation numbers.
TEST_F(PlantRecords, EquationsOfTheApparatusData) {
  struct Coefficient {
    int column, pipe;
    double value;
  };
  struct Item {
    int position, slot;
    double value;
  };
  struct Case {
    const char* name;
    int napp, nlin;
    std::string data;
    int nmaseq, nfixeq, neneq;
    std::vector<Coefficient> coefficients;  // all others of the fixed and energy columns are 0
    std::vector<double> rhs;
    std::vector<Item> items;
  };
  const std::string fed_by_sinks = " &APDATA NO=2, TYPE=10 /\r\n &APDATA NO=3, TYPE=10 /\r\n"
                                   " &APDATA NO=4, TYPE=10 /\r\n &APDATA NO=5, TYPE=10 /\r\n";
  const std::vector<Case> cases = {
      // Fuel 1 (code 2 at the combustor), air 2, flue gas 3, ash 4 (code 6).
      {"combustor", 5, 4,
       " &APDATA NO=1, TYPE=13, EEQCOD=1 /\r\n" + fed_by_sinks +
           "   1   2   1  12   1\r\n   2   3   1   1   1\r\n   3   1   4   1   1\r\n   4   1   5  61   1\r\n",
       1, 2, 2,
       {{2, 1, kNotGiven}, {2, 2, -1.0}, {3, 1, kNotGiven}, {3, 4, -1.0}},
       {0.0, 0.0},
       {{1, 15, 3.0}, {1, 16, 2.0}}},
      // Fuel 1 (code 2), steam 2 (code 3), oxidant 3 (code 4), gas 4 (code 2 at
      // the gasifier, its side with the fuel), ash 5 (code 6).
      {"gasifier", 6, 5,
       " &APDATA NO=1, TYPE=23, MEDNR1=2, EEQCOD=0, SFRATI=0.5, OFRATI=0.8, AFRATI=0.05 /\r\n" + fed_by_sinks +
           " &APDATA NO=6, TYPE=10 /\r\n"
           "   1   2   1  12   1\r\n   2   3   1  13   1\r\n   3   4   1  14   1\r\n   4   1   5  21   1\r\n"
           "   5   1   6  61   1\r\n",
       2, 3, 3,
       {{2, 1, 1.0}, {2, 4, -1.0}, {3, 1, 0.5}, {3, 2, -1.0}, {4, 1, 0.8}, {4, 3, -1.0}, {5, 1, 0.05}, {5, 5, -1.0}},
       {0.0, 0.0, 0.0},
       {{1, 15, 5.0}}},
      // Fuel 1 (code 2) and air 2 (code 3) in, anode gas 3 (code 2) and
      // cathode gas 4 (code 3) out.
      {"fuel cell", 5, 4,
       " &APDATA NO=1, TYPE=21, EEQCOD=1, UFL=0.8, TFCELL=800.0, UOX=0.2, POWER=1.111E14, DELE=7.5 /\r\n" +
           fed_by_sinks +
           "   1   2   1  12   1\r\n   2   3   1  13   1\r\n   3   1   4  21   1\r\n   4   1   5  31   1\r\n",
       1, 3, 4,
       {{2, 1, kNotGiven}, {2, 3, -1.0}, {3, 2, kNotGiven}, {3, 4, -1.0}, {4, 1, 1.0},
        {5, 1, 1.0}, {5, 2, 1.0}, {5, 3, -1.0}, {5, 4, -1.0}},
       {0.0, 0.0, kNotGiven, 7.5},
       {{1, 15, 2.0}, {1, 16, 4.0}, {1, 25, kNotGiven}}},
      {"separator", 3, 2,
       " &APDATA NO=1, TYPE=26 /\r\n &APDATA NO=2, TYPE=10 /\r\n &APDATA NO=3, TYPE=10 /\r\n"
       "   1   2   1   1   1\r\n   2   1   3   1   1\r\n",
       1, 1, 1, {}, {0.0}, {{1, 15, 2.0}}},
      // Valve 1 with inlet 1 (the reference pipe) and outlets 2 and 3: RVOL
      // counts over RMASS.
      {"valve with a reference pipe", 4, 3,
       " &APDATA NO=1, TYPE=14, PIPE=1.0, RMASS(2)=0.1, RVOL(2)=0.3 /\r\n &APDATA NO=2, TYPE=10 /\r\n"
       " &APDATA NO=3, TYPE=10 /\r\n &APDATA NO=4, TYPE=10 /\r\n"
       "   1   2   1   1   1\r\n   2   1   3   1   1\r\n   3   1   4   1   1\r\n",
       1, 1, 1, {{2, 3, 1.0}, {2, 1, -0.3}}, {0.0}, {{1, 14, -1.0}, {1, 15, 2.0}}},
  };
  // Stand-in routines with the gasifier's equation rules let the set-up
  // run; the fuel cell brings its own.
  const auto defaults = [](const ApdataDefaults&) {};
  const auto pass = [](std::int32_t, std::int32_t&, PassData&) {};
  const auto stage = [](std::int32_t, StageLists&, PassData&) {};
  const ApparatusTypeRow rows[] = {
      {.type = 23, .eeqcod = 1, .defaults = defaults, .pass = pass, .composition = stage,
       .energy = AutomaticEnergy::WhenCodeOne, .fixed = FixedEquations::Gasifier, .media = Media::Two,
       .reacting = true},
  };
  const ScopedApparatusTypes unbuilt(rows);
  for (const Case& c : cases) {
    fresh_folder();
    CYCCOM = CycleControl{};
    CYCCOM.NAPP = c.napp;
    CYCCOM.NLIN = c.nlin;
    CYCCOM.NPRINT = 3;
    run(c.data);
    EXPECT_EQ(NERRS(), 0) << c.name;
    EXPECT_EQ(CYCCOM.NMASEQ, c.nmaseq) << c.name;
    EXPECT_EQ(CYCCOM.NFIXEQ, c.nfixeq) << c.name;
    EXPECT_EQ(CYCCOM.NENEQ, c.neneq) << c.name;
    const EquationColumns& eq = WORKAR.equation_store();
    for (int e = c.nmaseq + 1; e <= c.nmaseq + c.neneq; ++e)
      for (int k = 1; k <= c.nlin; ++k) {
        double expected = 0.0;
        for (const Coefficient& x : c.coefficients)
          if (x.column == e && x.pipe == k) expected = x.value;
        EXPECT_EQ(eq.value(k, e), expected) << c.name << " equation " << e << " pipe " << k;
      }
    for (std::size_t k = 0; k < c.rhs.size(); ++k) EXPECT_EQ(reals(cEQRHS)[k], c.rhs[k]) << c.name << " " << k;
    for (const Item& i : c.items)
      EXPECT_EQ(reals(cAPDAT)[static_cast<std::size_t>((i.slot - 1) * c.napp + i.position - 1)], i.value)
          << c.name << " slot " << i.slot;
  }
}

// A two-media apparatus whose sides carry one cycle finds its side by the
// link codes: the pair with MEDNR1's code. A MEDNR1 that names neither pair
// is refused by name: taking either would hang on the order of the pipes.
TEST_F(PlantRecords, SideOfTheSecondaryEquationByLinkCodes) {
  struct Case {
    int mednr1;
    std::int32_t outlet, inlet;  // 0: refused
  };
  for (const Case& c : {Case{2, 4, 3}, Case{1, 2, 1}, Case{5, 0, 0}}) {
    fresh_folder();
    CYCCOM = CycleControl{};
    CYCCOM.NAPP = 5;
    CYCCOM.NLIN = 4;
    CYCCOM.NPRINT = 3;
    run(" &APDATA NO=1, TYPE=6, MEDNR1=" + std::to_string(c.mednr1) +
        " /\r\n &APDATA NO=2, TYPE=10 /\r\n &APDATA NO=3, TYPE=10 /\r\n &APDATA NO=4, TYPE=10 /\r\n"
        " &APDATA NO=5, TYPE=10 /\r\n   1   2   1   1   1\r\n   2   1   3   1   1\r\n   3   4   1   2   1\r\n"
        "   4   1   5   2   1\r\n");
    const std::vector<std::string> m = messages();
    // Both sides carry cycle 1: the message asks for a link code and lists them.
    const std::vector<std::string> refusal = {
        "",
        " 2.07 ERROR ---> APPARATUS NUMBER   1: MEDNR1 =  5 NAMES NEITHER OF ITS SIDES.",
        "                 BOTH SIDES LIE IN ONE CYCLE: MEDNR1 MUST BE THE LINK CODE OF THE SIDE THAT GETS THE",
        "                 EXTRA MASS EQUATION; GIVE ONE OF THE CODES BELOW !",
        "",
        "                 MEDNR1 =  5; ITS PIPES BY LINK CODE (A SIDE IS TWO PIPES OF ONE CODE):",
        "                 LINK CODE  1: PIPE   2 (OUT) PIPE   1 (IN)",
        "                 LINK CODE  2: PIPE   4 (OUT) PIPE   3 (IN)"};
    const bool refused = std::ranges::search(m, refusal).begin() != m.end();
    EXPECT_EQ(refused, c.outlet == 0) << c.mednr1;
    EXPECT_EQ(NERRS(), c.outlet == 0 ? 1 : 0) << c.mednr1;
    EXPECT_EQ(ints(cAPNSID)[0], 1) << c.mednr1;
    EXPECT_EQ(ints(cAPSID1)[0], c.outlet) << c.mednr1;
    EXPECT_EQ(ints(cAPSID1)[5], c.inlet) << c.mednr1;
    if (c.outlet == 0) continue;
    EXPECT_EQ(CYCCOM.NMASEQ, 2) << c.mednr1;
    const EquationColumns& eq = WORKAR.equation_store();
    for (std::int32_t k = 1; k <= 4; ++k)
      EXPECT_EQ(eq.value(k, 2), k == c.outlet || k == c.inlet ? eq.value(k, 1) : 0.0)
          << c.mednr1 << " pipe " << k;
  }
}

// The equations reach the listing only below print level 2 and with INCMTX.
TEST_F(PlantRecords, EquationListingsFollowThePrintLevelAndINCMTX) {
  struct Case {
    int nprint;
    bool incmtx, listed;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{0, false, false}}) {
    fresh_folder();
    CYCCOM = CycleControl{};
    plant_counts();
    CYCCOM.NPRINT = c.nprint;
    PRTFLG[kINCMTX] = c.incmtx;
    run(kPlant);
    const std::vector<std::string> out = listing();
    for (const char* head : {" INCIDENCE MATRIX", " EXTRA MASS EQUATIONS", " FIXED MASS EQUATIONS", " ENERGY EQUATIONS"})
      EXPECT_EQ(std::ranges::find(out, head) != out.end(), c.listed) << c.nprint << " " << head;
  }
}

// Extra conditions: stored with level 3, listed in the order of the
// condition list; the parts of a pressure difference kept with DELPR alone.
TEST_F(PlantRecords, ExtraConditionsInTheTables) {
  plant_counts();
  CYCCOM.NPRINT = 0;
  std::string data = kPlant;
  data += " &EXCOND PIPE=2, TOUTL=30.0, PINL=0.05 /\r\n &EXCOND PIPE=4, DELPR=0.98, DELGH=0.1 /\r\n"
          " &EXCOND PIPE=6, MASFLO=2.0, VAR='TOUT', APNO=1 /\r\n";
  run(data);
  EXPECT_EQ(NERRS(), 2);  // only the fixture's two items of other types (1.25)
  const auto at = [](int row, int column) { return static_cast<std::size_t>((column - 1) * 8 + row - 1); };
  EXPECT_EQ(reals(cPIPP)[at(2, 1)], 0.05);
  EXPECT_EQ(reals(cPIPT)[at(2, 2)], 30.0);
  EXPECT_EQ(ints(cKNWT)[at(2, 2)], 3);
  EXPECT_EQ(ints(cKNWT)[at(2, 1)], 0);
  EXPECT_EQ(reals(cPIPP)[at(4, 3)], 0.98);
  EXPECT_EQ(reals(cPDFDAT)[at(4, 2)], 0.1);
  EXPECT_EQ(reals(cPDFDAT)[at(4, 3)], kNotGivenPreset);
  EXPECT_EQ(ints(cEXVAR)[1], 505);  // the boiler stands at position 5, TOUT in slot 5
  EXPECT_EQ(ints(cEXVAR)[3], 6);
  const std::vector<std::string> out = listing();
  const auto first = std::ranges::find(out, "    2        PINL       0.050");
  ASSERT_NE(first, out.end());
  EXPECT_EQ(*(first + 1), "    2        TOUTL     30.000");
}


// The turbine tables have NTURB rows and the heat-exchanger tables are
// indexed by position minus NTURB, so a plant with another number of
// turbines is refused: error 1.11, counted.
TEST_F(PlantRecords, TurbineCountOtherThanNTURBIsAnError) {
  const std::string data = " &APDATA NO=1, TYPE=10, DELM=1.0 /\r\n &APDATA NO=2, TYPE=3 /\r\n"
                           " &APDATA NO=3, TYPE=10 /\r\n   1   1   2   1   1\r\n   2   2   3   1   1\r\n";
  std::int32_t errors_when_right = -1;
  for (std::int32_t nturb : {1, 0, 2}) {
    fresh_folder();
    CYCCOM = CycleControl{};
    CYCCOM.NAPP = 3;
    CYCCOM.NLIN = 2;
    CYCCOM.NTURB = nturb;
    CYCCOM.NTDP = 1;
    CYCCOM.NPRINT = 3;
    open(data);
    INPDRV();
    corvane::runtime::units().close_all();
    const std::vector<std::string> out = messages();
    // Counted as an error, so printed as one.
    const std::vector<std::string> message = {
        " 1.11 ERROR ---> NAMELIST &CYCLE",
        "                 TOTAL NUMBER OF TURBINES =  1 AND NOT NTURB =  " + std::to_string(nturb) + " .",
        "                 SPECIFY THE CORRECT NUMBER OF TURBINES !"};
    const bool reported = std::ranges::search(out, message).begin() != out.end();
    EXPECT_EQ(std::ranges::find(out, " 1.11 WARNING ---> NAMELIST &CYCLE"), out.end());
    if (nturb == 1) {
      errors_when_right = NERRS();
      EXPECT_FALSE(reported);
    } else {
      EXPECT_TRUE(reported) << nturb;
      EXPECT_EQ(NERRS(), errors_when_right + 1) << nturb;
    }
  }
}


// A key &APDATA does not have ends the run at once, as the run-time
// library's namelist input error does; DELU is accepted and ignored.
TEST_F(PlantRecords, UnknownApparatusKeyStopsTheRun) {
  CYCCOM.NAPP = 2;
  CYCCOM.NLIN = 1;
  run(" &APDATA NO=1, TYPE=10, DELU=5.0 /\r\n &APDATA NO=2, TYPE=10 /\r\n   1   1   2   1   1\r\n");
  EXPECT_EQ(NERRS(), 0);

  fresh_folder();
  EXPECT_THROW(run(" &APDATA NO=1, TYPE=10, WRONG=5.0 /\r\n &APDATA NO=2, TYPE=10 /\r\n   1   1   2   1   1\r\n"),
               corvane::runtime::RunStopped);
  corvane::runtime::units().close_all();
  const std::vector<std::string> out = messages();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(out[1].starts_with(" Error: namelist group &APDATA: ")) << out[1];
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc::testing
