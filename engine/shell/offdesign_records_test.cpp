#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {
namespace {

// A turbine (number 3, position 1), a heat exchanger (7) and a pump (8);
// pipes 11 to 18: 11 enters the turbine, 12 and 14 leave it, the others
// run between the heat exchanger and the pump.
struct OffDesignRecords : testing::PlantRecords {
  void plant(std::int32_t ndload, const std::string& data) {
    CycleControl& c = CYCCOM;
    c.NAPP = 3;
    c.NTURB = 1;
    c.NLIN = 8;
    c.NDLOAD = ndload;
    open(data);
    const std::int32_t numbers[] = {3, 7, 8}, types[] = {3, 6, 8};
    for (std::size_t p = 0; p < 3; ++p) {
      WORKAR.integers(cAPNUM)[p] = numbers[p];
      WORKAR.integers(cAPTYPE)[p] = types[p];
    }
    auto pipnum = WORKAR.integers(cPIPNUM), pipcon = WORKAR.integers(cPIPCON);
    const std::int32_t from[] = {2, 1, 2, 1, 2, 3, 2, 3}, to[] = {1, 3, 3, 3, 3, 2, 3, 2};
    for (std::size_t l = 0; l < 8; ++l) {
      pipnum[l] = static_cast<std::int32_t>(11 + l);
      pipcon[l] = from[l];
      pipcon[8 + l] = to[l];
    }
  }
  void finish() { corvane::runtime::units().close_all(); }
};

TEST_F(OffDesignRecords, TurbineHeatExchangerAndWrongTypes) {
  plant(3,
        " &PARTLD NO=3,DESVOL=1.25,HOUTRT=3150.5,LBLEED=12,14,15,\r\n"
        "    PBLEED=0.1,5.0,100.0,VBLEED=14.0,0.4,0.03,MBLEED=80.0,80.0,100.0 &END\r\n"
        " &PARTLD NO=7,KA=120.5,DESMAS=0,25,ETHA=0.8 &END\r\n"
        " &PARTLD NO=8 &END\r\n");
  RDPARL();
  finish();
  const auto turblp = WORKAR.integers(cTURBLP);
  EXPECT_EQ((std::vector<std::int32_t>(turblp.begin(), turblp.begin() + 4)), (std::vector<std::int32_t>{2, 4, 5, -1}));
  EXPECT_EQ(WORKAR.reals(cTURPBL)[2], 100.0);
  EXPECT_EQ(WORKAR.reals(cTURMBL)[0], 80.0);
  EXPECT_EQ(WORKAR.reals(cTURVBL)[1], 0.4);
  EXPECT_EQ(WORKAR.reals(cTURDVL)[0], 1.25);
  EXPECT_EQ(WORKAR.reals(cTURHRT)[0], 3150.5);
  // The heat exchanger's triple, side 2 told by the sign.
  const auto hx = WORKAR.reals(cHXODAT);
  EXPECT_EQ(hx[1], 120.5);
  EXPECT_EQ(hx[3 + 1], -25.0);
  EXPECT_EQ(hx[6 + 1], 0.8);
  const auto flags = WORKAR.integers(cODFLAG);
  EXPECT_EQ((std::vector<std::int32_t>(flags.begin(), flags.end())), (std::vector<std::int32_t>{-1, -1, -1}));
  EXPECT_EQ(listing(), (std::vector<std::string>{
                           "",
                           "",
                           " DESIGN DATA FOR OFF-DESIGN CALCULATIONS",
                           " =======================================",
                           "",
                           " TURBINE NO=  3  DESIGN VOLUME FLOW  DESVOL=  1.25000, ENTHALPY OUT GOVERNING-STAGE  HOUTRT= 3150.50",
                           "",
                           "                 BLEEDER PIPE DATA   PIPE  PRESSURE  VOLUMEFLOW   MASSFLOW",
                           "",
                           "                                      12      0.10      14.0000    80.0000",
                           "                                      14      5.00       0.4000    80.0000",
                           "                                      15    100.00       0.0300   100.0000",
                           "",
                           "",
                           " HEAT EXCHANGER NO=  7  HEAT TRANSFER COEFFICIENT * AREA   UA= 120.50000",
                           "                        DESIGN MASS FLOW RATE     DESMAS(2)=  25.00000",
                           "                        MASSFLOW RATIO EXPONENT        ETHA=   0.80000",
                           "",
                       }));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 1.71 ERROR ---> PIPE 15 NOT CONNECTED TO TURBINE  3 .",
                            "                 CHECK OFF-DESIGN DATA !",
                            "",
                            " 1.72 ERROR ---> NAMELIST &PARTLD",
                            "                 APPARATUS NUMBER   8 IS NOT A TURBINE, COMPRESSOR OR HEATEXCHANGER.",
                            "                 OFF-DESIGN DATA ONLY POSSIBLE FOR TURBINES, COMPRESSORS AND HEATEXCHANGERS !",
                            "",
                        }));
  EXPECT_EQ(NERRS(), 2);
}

TEST_F(OffDesignRecords, TurbineWithoutBleedersAndRecordsBeyondTheCount) {
  // The second record has no NO and so is the turbine's again; the third is
  // beyond NDLOAD and is not read.
  plant(2,
        " &PARTLD NO=3,DESVOL=2.0,LBLEED=12,99 &END\r\n"
        " &PARTLD DESVOL=3.0 &END\r\n"
        " &PARTLD NO=7,KA=1.0 &END\r\n");
  RDPARL();
  finish();
  // A number that names no pipe is kept as no pipe; the later record
  // without bleeders leaves none.
  const auto turblp = WORKAR.integers(cTURBLP);
  EXPECT_EQ(turblp[0], -1);
  EXPECT_EQ(WORKAR.reals(cTURDVL)[0], 3.0);
  EXPECT_EQ(WORKAR.integers(cODFLAG)[1], 0);
  const auto l = listing();
  ASSERT_EQ(l.size(), 18U);
  EXPECT_EQ(l[10], "                                      99      0.00       0.0000     0.0000");
  EXPECT_EQ(l[15], "                 BLEEDER PIPE DATA   PIPE  PRESSURE  VOLUMEFLOW   MASSFLOW");
  EXPECT_EQ(NERRS(), 0);
}

// A radiation constant makes a furnace row of an exchanger of the
// furnace's type, with or without a &TERLIN record; another exchanger
// keeps its off-design triple. Whether the furnace's hot side can radiate
// is the main processing's to tell, once every pipe has its medium.
TEST_F(OffDesignRecords, ARadiationConstantMakesAFurnaceOfTheFurnaceTypeOnly) {
  struct Case { const char* what; std::int32_t type; const char* terlin; bool furnace; };
  const Case cases[] = {{"named by &TERLIN", 12, " &TERLIN NO=7 &END\r\n", true},
                        {"no &TERLIN record", 12, "", true},
                        {"plain heat exchanger", 6, " &TERLIN NO=7 &END\r\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_folder();
    RSTCNT();
    plant(1, std::string(" &PARTLD NO=7,CSTR=0.4E-08,ESTTFU=900.0 &END\r\n") + c.terlin);
    WORKAR.integers(cAPTYPE)[1] = c.type;
    RDPARL();
    finish();
    EXPECT_EQ(WORKAR.reals(cTERTAB)[0], c.furnace ? 7.0 : kNotGivenPreset);
    EXPECT_EQ(NERRS(), 0);
    const auto l = listing();
    EXPECT_EQ(std::ranges::find(l, " HEAT EXCHANGER NO=  7  RADIATION CONSTANT             CRAD=.40000E-08") != l.end(),
              c.furnace);
  }
}

TEST_F(OffDesignRecords, FurnaceAndCompressor) {
  plant(3,
        " &PARTLD NO=7,CSTR=1.5E-8,TP=600.0 &END\r\n"
        " &PARTLD NO=8,ETHAID=0.85,DESVOL=12.5,PRATID=15.0 &END\r\n"
        " &PARTLD NO=7,CSTR=2.0E-8,ESTTFU=1100.0 &END\r\n");
  WORKAR.integers(cAPTYPE)[1] = 12;
  WORKAR.integers(cAPTYPE)[2] = 29;
  RDPARL();
  finish();
  const auto tertab = WORKAR.reals(cTERTAB);
  const std::int32_t rows = CYCCOM.NMTERL;
  EXPECT_EQ(tertab[0], 7.0);
  EXPECT_EQ(tertab[static_cast<std::size_t>(rows)], 1.5e-8);
  EXPECT_EQ(tertab[static_cast<std::size_t>(2 * rows)], 600.0);
  EXPECT_FALSE(ISDEF(tertab[static_cast<std::size_t>(3 * rows)]));
  EXPECT_EQ(tertab[static_cast<std::size_t>(3 * rows + 1)], 1100.0);
  const auto apdat = WORKAR.reals(cAPDAT);
  const auto item = [&](std::size_t slot) { return apdat[(slot - 1) * 3 + 2]; };
  EXPECT_EQ(item(17), 0.85);
  EXPECT_EQ(item(18), 12.5);
  EXPECT_EQ(item(19), 15.0);
  EXPECT_FALSE(ISDEF(item(20)));
  const auto l = listing();
  EXPECT_EQ((std::vector<std::string>(l.begin() + 4, l.end())),
            (std::vector<std::string>{
                "",
                " HEAT EXCHANGER NO=  7  RADIATION CONSTANT             CRAD=.15000E-07",
                "                        AVERAGE PIPEWALL TEMPERATURE     TP=    600.00",
                "",
                "",
                " COMPRESSOR NO=  8  DESIGN ISENTROPIC EFFICIENCY ETHAID=     0.850",
                "                    DESIGN VOLUME FLOW RATE      DESVOL=    12.500",
                "                    DESIGN PRESSURE RATIO        PRATID=    15.000",
                "",
                "",
                " HEAT EXCHANGER NO=  7  RADIATION CONSTANT             CRAD=.20000E-07",
                "                        EST. FURNACE OUTLETTEMP.     ESTTFU=   1100.00",
                "",
            }));
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(OffDesignRecords, PipeRecordsWithEveryMessage) {
  plant(0,
        " &ODPIPE PIPE=11,DESMAS=10.0,DESSV=0.001,DESDPF=0.5 &END\r\n"
        " &ODPIPE PIPE=11,DESMAS=20.0,DESSV=0.002,DESDPF=0.6 &END\r\n"
        " &ODPIPE PIPE=12,DESMAS=10.0,DESSV=0.001,DESDPF=0.5 &END\r\n"
        " &ODPIPE PIPE=13,DESMAS=10.0 &END\r\n"
        " &ODPIPE PIPE=0 &END\r\n"
        " &ODPIPE PIPE=99 &END\r\n"
        " &ODPIPE DESMAS=1.0 &END\r\n"
        " &ODPIPE PIPE=14,DESMAS=1.0 &END\r\n"
        " &ODPIPE PIPE=18,DESMAS=5.5,DESSV=12.25,DESDPF=0.02 &END\r\n");
  auto pdf = WORKAR.reals(cPDFDAT);
  std::ranges::fill(pdf, kNotGivenPreset);
  pdf[1] = 0.3;  // pipe 12's pressure difference from &EXCOND
  RDODPI();
  finish();
  const auto odd = WORKAR.reals(cPIPODD);
  EXPECT_EQ(odd[0], 10.0);
  EXPECT_EQ(odd[8], 0.001);
  EXPECT_EQ(odd[16], 0.5);
  EXPECT_FALSE(ISDEF(odd[1]));
  EXPECT_FALSE(ISDEF(odd[2]));
  // The ninth record is beyond NLIN and is not read.
  EXPECT_FALSE(ISDEF(odd[7]));
  EXPECT_TRUE(CYCCOM.ODPFLG);
  EXPECT_EQ(NERRS(), 3);
  EXPECT_EQ(NWRNS(), 4);
  const auto m = messages();
  const std::vector<std::string> firsts = {
      " 1.136 WARNING ---> NAMELIST &ODPIPE PIPE =  11 SPECIFIED MORE THAN ONCE !",
      " 1.134 WARNING ---> NAMELIST &ODPIPE PIPE =  12",
      " 1.135 WARNING ---> NAMELIST &ODPIPE PIPE =  13",
      " 1.132 ERROR   ---> NAMELIST &ODPIPE PIPE =   0",
      " 1.133 ERROR   ---> NAMELIST &ODPIPE PIPE =  99",
      " 1.131 ERROR   ---> NAMELIST &ODPIPE",
      " 1.135 WARNING ---> NAMELIST &ODPIPE PIPE =  14",
  };
  std::vector<std::string> heads;
  for (std::size_t i = 0; i + 1 < m.size(); ++i)
    if (m[i].empty() && !m[i + 1].empty()) heads.push_back(m[i + 1]);
  EXPECT_EQ(heads, firsts);
  EXPECT_NE(std::find(m.begin(), m.end(), "                    IN THE   7th NAMELIST &ODPIPE THE PIPE NUMBER HAS NOT"),
            m.end());
  EXPECT_EQ(listing(), (std::vector<std::string>{
                           "",
                           "",
                           " DESIGN DATA OF PIPES FOR OFF-DESIGN CALCULATIONS",
                           " ================================================",
                           "",
                           " PIPE         MASS FLOW          SPECIFIC          PRESSURE LOSS",
                           "  NR.                             VOLUME          FLOW RESISTANCE",
                           "                [kg/s]            [m3/kg]              [bar]",
                           "",
                           "  11            10.0000           0.00100           0.50000",
                       }));
}

// A record that cannot be read is told as 1.130, counting the records read
// before it, and ignored; the records after it are read and told too. The
// counted errors keep the plant from being calculated: a data set of such
// records alone reads no design data of pipes and prints no table.
TEST_F(OffDesignRecords, EachUnreadablePipeRecordIsToldAndTheReadingGoesOn) {
  plant(0,
        " &ODPIPE PIPE=11,DESMAS=NaN &END\r\n"
        " &ODPIPE PIPE=12,DESSV=0.001,FLOW=3.0 &END\r\n"
        " &ODPIPE PIPE=13,DESDPF=Inf &END\r\n");
  RDODPI();
  finish();
  EXPECT_EQ(NERRS(), 3);
  EXPECT_FALSE(CYCCOM.ODPFLG);
  EXPECT_TRUE(std::ranges::none_of(WORKAR.reals(cPIPODD), [](double v) { return ISDEF(v); }));
  EXPECT_TRUE(listing().empty());
  const std::vector<std::string> told = {"", " 1.130 ERROR   ---> NAMELIST &ODPIPE",
                                         "                    AN ILLEGAL VARIABLE APPEARED IN THE   1th NAMELIST &ODPIPE !",
                                         "                    NAMELIST IGNORED.", ""};
  std::vector<std::string> three;
  for (int i = 0; i < 3; ++i) three.insert(three.end(), told.begin(), told.end());
  EXPECT_EQ(messages(), three);
}

// Between readable records, each unreadable one is told with the count of
// the records read before it, and the records after it are taken: a quote
// opened where a number is due fails its record alone, whether a later
// record closes it or the file ends inside it.
TEST_F(OffDesignRecords, AnUnreadablePipeRecordLeavesTheOthers) {
  const std::string pipe11 = " &ODPIPE PIPE=11,DESMAS=10.0,DESSV=0.001,DESDPF=0.5 &END\r\n";
  const std::string pipe18 = " &ODPIPE PIPE=18,DESMAS=5.5,DESSV=12.25,DESDPF=0.02 &END\r\n";
  struct Case {
    std::string records;
    std::vector<const char*> told;  // the count in each 1.130
  };
  const Case cases[] = {
      {pipe11 + " &ODPIPE PIPE=12,DESMAS=NaN &END\r\n" + pipe18, {"2th"}},
      {pipe11 + " &ODPIPE PIPE=12, DESMAS='1.0, DESSV=0.01, DESDPF=0.1 &END\r\n" + pipe18, {"2th"}},
      // The quote that the second record's would have run to is a fault
      // of its own record.
      {pipe11 + " &ODPIPE PIPE=12, DESSV=\"0.01, DESMAS=1.0 &END\r\n" + pipe18 +
           " &ODPIPE PIPE=13, DESMAS=1.0, DESSV=0.01, DESDPF=0.1 \" &END\r\n",
       {"2th", "3th"}},
      {pipe11 + pipe18 + " &ODPIPE PIPE=12, DESMAS='1.0, DESSV=0.01, DESDPF=0.1 &END\r\n", {"3th"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    fresh_folder();
    plant(0, c.records);
    auto pdf = WORKAR.reals(cPDFDAT);
    std::ranges::fill(pdf, kNotGivenPreset);
    RDODPI();
    finish();
    const auto odd = WORKAR.reals(cPIPODD);
    EXPECT_EQ(odd[0], 10.0);
    EXPECT_FALSE(ISDEF(odd[1]));
    EXPECT_FALSE(ISDEF(odd[2]));
    EXPECT_EQ(odd[7], 5.5);
    EXPECT_TRUE(CYCCOM.ODPFLG);
    std::vector<std::string> told;
    for (const char* n : c.told)
      told.insert(told.end(), {"", " 1.130 ERROR   ---> NAMELIST &ODPIPE",
                               std::string("                    AN ILLEGAL VARIABLE APPEARED IN THE   ") + n +
                                   " NAMELIST &ODPIPE !",
                               "                    NAMELIST IGNORED.", ""});
    EXPECT_EQ(messages(), told);
    EXPECT_EQ(NERRS(), static_cast<std::int32_t>(c.told.size()));
  }
}

// A given design value outside its range is named with its pipe (1.011)
// and counted, and the record is not taken: a design flow or specific
// volume not above 0, a design loss below 0. A value not given (the
// marker, written or left out) is no such value.
TEST_F(OffDesignRecords, PipeDesignValuesOutsideTheirRangesAreRefusedByName) {
  const std::string flow = "                   LIES OUTSIDE A FLOW ABOVE 0 AND UP TO 1.0E+06 KG/S.";
  const std::string volume = "                   LIES OUTSIDE A SPECIFIC VOLUME ABOVE 0 AND UP TO 1.0E+10 M3/KG.";
  const std::string loss = "                   LIES OUTSIDE A PRESSURE LOSS FROM 0 TO 1.0E+04 BAR.";
  const std::string correct = "                   CORRECT THE VALUE !";
  struct Case {
    const char* values;
    std::vector<std::string> messages;
    std::int32_t errors;
    bool taken;
  };
  const Case cases[] = {
      {"DESMAS=0.0,DESSV=0.01,DESDPF=0.1",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESMAS =  0.00000E+00", flow, correct}, 1, false},
      {"DESMAS=-1.0,DESSV=0.01,DESDPF=0.1",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESMAS = -1.00000E+00", flow, correct}, 1, false},
      {"DESMAS=1.0,DESSV=0.0,DESDPF=0.1",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESSV =  0.00000E+00", volume, correct}, 1, false},
      {"DESMAS=1.0,DESSV=-0.01,DESDPF=0.1",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESSV = -1.00000E-02", volume, correct}, 1, false},
      {"DESMAS=1.0,DESSV=0.01,DESDPF=-0.5",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESDPF = -5.00000E-01", loss, correct}, 1, false},
      {"DESMAS=-1.0,DESDPF=-0.5",
       {"", " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESMAS = -1.00000E+00", flow, correct, "",
        " 1.011 ERROR ---> NAMELIST &ODPIPE: PIPE 11: DESDPF = -5.00000E-01", loss, correct},
       2, false},
      {"DESMAS=1.0E-6,DESSV=1.0E-6,DESDPF=0.0", {}, 0, true},
      {"DESMAS=1.0E6,DESSV=0.01,DESDPF=1.0E4", {}, 0, true},
      {"DESMAS=-8888.8,DESSV=0.01,DESDPF=0.1",
       {"", " 1.135 WARNING ---> NAMELIST &ODPIPE PIPE =  11",
        "                    VARIABLES DESMAS, DESSV AND DESDPF MUST ALL BE SPECIFIED !",
        "                    NAMELIST IGNORED.", ""},
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    fresh_folder();
    plant(0, std::string(" &ODPIPE PIPE=11,") + c.values + " &END\r\n" +
                 " &ODPIPE PIPE=18,DESMAS=5.5,DESSV=12.25,DESDPF=0.02 &END\r\n");
    auto pdf = WORKAR.reals(cPDFDAT);
    std::ranges::fill(pdf, kNotGivenPreset);
    RDODPI();
    finish();
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(NERRS(), c.errors);
    const auto odd = WORKAR.reals(cPIPODD);
    EXPECT_EQ(ISDEF(odd[0]), c.taken);
    EXPECT_EQ(odd[7], 5.5);
  }
}

}  // namespace
}  // namespace vorcalc
