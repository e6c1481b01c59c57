#include "engine/shell/generator_records.h"

#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/marker.h"
#include "engine/shell/records_fixture.h"

namespace vorcalc {
namespace {

// Apparatus 3 and 8 are turbines, 5 a pump.
struct Generators : testing::PlantRecords {
  std::vector<std::int32_t> apnum{3, 5, 8}, aptype{3, 8, 3};
  std::int32_t n = 0;
  std::vector<std::int32_t> no, ints, apps;
  std::vector<double> reals;

  void read(std::int32_t numgen, const std::string& data, std::int32_t nprint = 0) {
    n = numgen;
    const auto s = static_cast<std::size_t>(n);
    no.assign(s, 0);
    ints.assign(3 * s, 0);
    apps.assign(10 * s, -1);
    reals.assign(6 * s, 0.0);
    open(data);
    RDGEND(3, n, apnum, aptype, nprint, no, reals, ints, apps);
    corvane::runtime::units().close_all();
  }
  double real(std::int32_t g, std::int32_t col) const { return reals[static_cast<std::size_t>((col - 1) * n + g - 1)]; }
  std::int32_t integer(std::int32_t g, std::int32_t col) const {
    return ints[static_cast<std::size_t>((col - 1) * n + g - 1)];
  }
  std::vector<std::int32_t> drivers(std::int32_t g) const {
    std::vector<std::int32_t> v;
    for (std::int32_t k = 1; k <= 10; ++k) v.push_back(apps[static_cast<std::size_t>((k - 1) * n + g - 1)]);
    return v;
  }
};

TEST_F(Generators, RecordsAreCheckedAndStoredAllTheSame) {
  read(5,
       " &PAVOLI NO=12, IGAPP=3,0,5, ETAGEN=1.2 /\r\n"
       " &PAVOLI IGAPP=8, ETAGEN=0.97, COSPHI=0.8 /\r\n"
       " &PAVOLI IGAPP=5, KTURB=6, COSPHI=0.8, GENMVA=100.0 /\r\n"
       " &PAVOLI NO=4, IGAPP=9, COSPHI=0.85, GENMVA=150.0, KTURB=1, KGEN=5, CPRATI=0.9 /\r\n"
       " &PAVOLI NO=5, ETAGEN=0.0 /\r\n"
       " &PAVOLI NO=6, ETAGEN=1.0 /\r\n");
  EXPECT_EQ(no, (std::vector<std::int32_t>{12, 2, 3, 4, 5}));
  struct Row {
    double etagen, cosphi, kva, cprati;
    std::int32_t kturb, kgen;
  };
  const Row rows[] = {
      {1.0, kNotGivenPreset, kNotGivenPreset * 1000.0, kNotGivenPreset, kNotGivenInt, kNotGivenInt},
      {0.97, 0.8, kNotGivenPreset * 1000.0, kNotGivenPreset, kNotGivenInt, kNotGivenInt},
      {kNotGivenPreset, 0.8, 100000.0, kNotGivenPreset, 6, kNotGivenInt},
      {kNotGivenPreset, 0.85, 150000.0, 0.9, 1, 5},
      {0.0, kNotGivenPreset, kNotGivenPreset * 1000.0, kNotGivenPreset, kNotGivenInt, kNotGivenInt},
  };
  for (std::int32_t g = 1; g <= 5; ++g) {
    const Row& r = rows[g - 1];
    EXPECT_EQ(real(g, 1), r.etagen) << g;
    EXPECT_EQ(real(g, 2), r.cosphi) << g;
    EXPECT_EQ(real(g, 3), r.kva) << g;
    EXPECT_EQ(real(g, 4), r.cprati) << g;
    EXPECT_EQ(integer(g, 1), r.kturb) << g;
    EXPECT_EQ(integer(g, 2), r.kgen) << g;
    EXPECT_EQ(integer(g, 3), kNotGivenInt) << g;
    EXPECT_EQ(real(g, 5) + real(g, 6), 0.0) << g;  // the losses come later
  }
  EXPECT_EQ(drivers(1), (std::vector<std::int32_t>{3, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(drivers(5), std::vector<std::int32_t>(10, 0));
  EXPECT_EQ(NERRS(), 6);
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 1.104 WARNING ---> GENERATOR",
                            "                     THE SPECIFIED GENERATOR EFFIENCY MUST BE BETWEEN 0 AND 1",
                            "                     FOR GENERATOR NUMBER  12, BUT ETAGEN IS SPECIFIED  1.20 .",
                            "                     PROGRAM CONTINUES WITH ETAGEN=1 !",
                            "",
                            "",
                            " 1.105 WARNING ---> GENERATOR",
                            "                     FOR GENERATOR NUMBER   2, ETAGEN IS SPECIFIED, SO ALL OTHER",
                            " DATA WILL BE IGNORED !",
                            "",
                            "",
                            " 1.102 ERROR ---> GENERATOR",
                            "                  APPARATUS NUMBER   5 (GENERATOR NUMBER   3) IS NOT A",
                            "                  TURBINE. ONLY A TURBINE CAN DRIVE A GENERATOR.",
                            "                  CHECK THE CORRECTNESS OF THE APPARATUS NUMBER !",
                            "",
                            "",
                            " 1.106 ERROR ---> GENERATOR",
                            "                  FOR GENERATOR NUMBER   3 ETAGEN IS NOT SPECIFIED, SO COSPHI",
                            "                  GENMVA, KTURB AND KGEN MUST BE SPECIFIED !",
                            "",
                            "",
                            " 1.107 ERROR ---> GENERATOR",
                            "                  FOR GENERATOR NUMBER   3 KTURB IS SPECIFIED  6, BUT MUST BE",
                            "                  1,2,3,4 OR 5 !",
                            "",
                            "",
                            " 1.103 ERROR ---> GENERATOR",
                            "                  APPARATUS NUMBER   9 (GENERATOR NUMBER   4) IS NOT",
                            "                  SPECIFIED IN NAMELIST &APDATA !",
                            "",
                            "",
                            " 1.108 ERROR ---> GENERATOR",
                            "                  FOR GENERATOR NUMBER   4 KGEN IS SPECIFIED  5, BUT MUST BE",
                            "                  1,2,3 OR 4 !",
                            "",
                            "",
                            " 1.101 ERROR ---> GENERATOR",
                            "                  NO APPARATUS ARE SPECIFIED THAT ARE DRIVING GENERATOR",
                            "                  WITH NUMBER   5 .",
                            "",
                        }));
  EXPECT_EQ(listing(), (std::vector<std::string>{
                           "", "", " GENERATOR", " =========", "",
                           " GENERATOR NO. 12", " ----------------", " EFFICIENCY     : ETAGEN =     1.000", "",
                           " GENERATOR NO.  2", " ----------------", " EFFICIENCY     : ETAGEN =     0.970", "",
                           " GENERATOR NO.  3", " ----------------", " COSINUS        : COSPHI =     0.800",
                           " CAPACITY       : GENMVA =   100.000", " TURBINE CODE   : KTURB  =     6",
                           " GENERATOR CODE : KGEN   = -8888",
                           " GENERATOR NO.  4", " ----------------", " COSINUS        : COSPHI =     0.850",
                           " CAPACITY       : GENMVA =   150.000", " TURBINE CODE   : KTURB  =     1",
                           " GENERATOR CODE : KGEN   =     5", " CAPACITY/POWER : CPRATI =     0.900", "",
                           " GENERATOR NO.  5", " ----------------", " EFFICIENCY     : ETAGEN =     0.000", "",
                       }));
}

// An efficiency within EPS above zero would divide the drivers' power
// into one beyond any plant: refused, where one outside 0 to 1 is taken
// as 1 (1.104).
TEST_F(Generators, EfficiencyWithinEpsOfZeroIsRefused) {
  CYCCOM.EPS = 1e-4;
  read(1, " &PAVOLI NO=7, IGAPP=3, ETAGEN=1E-300 /\r\n");
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 1.011 ERROR ---> NAMELIST &PAVOLI: GENERATOR NUMBER 7: ETAGEN =  1.00000-300",
                            "                   LIES OUTSIDE AN EFFICIENCY ABOVE EPS AND UP TO 1.",
                            "                   CORRECT THE VALUE !",
                        }));
}

TEST_F(Generators, ListingOfOneGeneratorAndItsPrintLevel) {
  const std::string data = " &PAVOLI NO=7, IGAPP=8, COSPHI=0.8, GENMVA=120.0, KTURB=2, KGEN=3 /\r\n";
  read(1, data);
  EXPECT_EQ(listing(), (std::vector<std::string>{"", "", " GENERATOR", " =========", "",
                                                 " COSINUS        : COSPHI =     0.800",
                                                 " CAPACITY       : GENMVA =   120.000",
                                                 " TURBINE CODE   : KTURB  =     2",
                                                 " GENERATOR CODE : KGEN   =     3"}));
  EXPECT_EQ(NERRS() + NWRNS(), 0);
  fresh_folder();
  read(1, data, 2);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(real(1, 3), 120000.0);
}

TEST_F(Generators, FewerRecordsThanGeneratorsStopTheRun) {
  EXPECT_THROW(read(3, " &PAVOLI NO=1, IGAPP=3, ETAGEN=0.98 /\r\n &PAVOLI NO=2, IGAPP=8, ETAGEN=0.98 /\r\n", 2),
               corvane::runtime::RunStopped);
  corvane::runtime::units().close_all();
  const std::vector<std::string> message{
      "",
      " 1.15 ERROR ---> NAMELIST &CYCLE",
      "                 NUMGEN =   3, THIS IS NOT EQUAL WITH REAL NUMBER OF GENERATORS.",
      "                 SPECIFY THE CORRECT NUMBER OF GENERATORS !",
      "",
  };
  EXPECT_EQ(messages(), message);
  EXPECT_EQ(listing(), message);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(no[1], 2);
}

}  // namespace
}  // namespace vorcalc
