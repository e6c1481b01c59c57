// The apparatus and system sections of the export, on the small plant of
// the golden file and on variations of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/results/export.h"
#include "engine/results/export_record.h"
#include "engine/results/testing/export_plant.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/water_ifc67/control.h"

namespace vorcalc {
namespace {

using testing::lines;
using testing::SmallPlant;
using Sections = testing::ExportRun;

// The line that starts with `head`; fails the test when there is none.
std::size_t find(const std::vector<std::string>& l, const std::string& head) {
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].rfind(head, 0) == 0) return i;
  ADD_FAILURE() << "no line starts with \"" << head << "\"";
  return 0;
}

// The system section: the last `n` lines.
std::vector<std::string> tail(const std::vector<std::string>& l, std::size_t n) {
  return {l.end() - static_cast<std::ptrdiff_t>(n), l.end()};
}

// The apparatus section of the small plant, checked by hand:
// - by TYPE first: boiler (1), turbine (3), condenser (4), pump (8), then
//   the sinks and sources (10) in position order, whatever the positions;
// - the boiler: its balance e = -23000 kW over ETHAB 0.92 gives the input
//   A = -25000; BH = fuel 0.5 x (55500 - 104.9) + air 1.25 x (400 - 104.9)
//   - steam 10 x (3432.5 - 104.9) - flue gas 12 x (1350 - 104.9)
//   - 3 x (1100 + 150 - 104.9) = -23586.075 kW; without EXFUEL the last
//   field is -AX = 12000;
// - the turbine: BH = BL = 10 x (3425 - 2200) = 12250 kW, POWER, ETHAI and
//   ETHAM in percent, the exhaust loss of its exit pipe 2, 15 kJ/kg;
// - the condenser: main pipes 10 and 9 (cooling water out and in), the
//   20500 kW of its side 1 as 20.5 MW, its terminal differences, and 16
//   points a side;
// - the fuel source: LHV 50000 kJ/kg of its outlet x 0.5 kg/s = 25000 kW,
//   no heat of its own but one outlet, so no remark and no points.
TEST_F(Sections, SmallPlantApparatusRecords) {
  SmallPlant plant;
  const std::int32_t reported = VAPOCTL.error_count;
  run("", plant);
  const auto l = lines(exported());
  const std::size_t a = find(l, "           9");
  EXPECT_EQ(l[a + 1], "   11,BOILER      ,  1,-0.23000000E+05,-0.23586075E+05,-0.26036075E+05,-0.12000000E+05,"
                      "-0.88888000E+04,-0.88888000E+04,-0.25000000E+05, 0.92000000E+02,-0.88888000E+04,"
                      "-0.88888000E+04, 0.12000000E+05");
  EXPECT_EQ(l[a + 2], "   12,TURBINE     ,  3, 0.12250000E+05, 0.12250000E+05, 0.12250000E+05, 0.11200000E+04,"
                      " 0.91000000E+02, 0.95000000E+02, 0.12127500E+05, 0.87000000E+02, 0.99000000E+02,"
                      " 0.15000000E+02");
  EXPECT_EQ(l[a + 3], "   13,CONDENSER   ,  4, 0.12200000E+03, 0.17200000E+03, 0.17200000E+03, 0.00000000E+00,"
                      "-0.88888000E+04,-0.88888000E+04,   10,    9, 0.20500000E+02, 0.31000000E+01,"
                      " 0.12900000E+02, 1");
  // Side 1 from the cooling water's inlet (84.1 kJ/kg at 2.5 bar) to its
  // outlet; side 2 from the condensate (137.8 kJ/kg at 0.05 bar) through
  // the condensation to the steam's pressure, 0.045 bar.
  EXPECT_EQ(l[a + 4], ",   16, 0.000000E+00, 0.200013E+02, 0.250000E+01, 0.841000E+02");
  EXPECT_EQ(l[a + 19], ", 0.205000E+02, 0.297985E+02, 0.200000E+01, 0.125000E+03");
  EXPECT_EQ(l[a + 20], ",   16, 0.000000E+00, 0.329000E+02, 0.500000E-01, 0.137800E+03");
  EXPECT_EQ(l[a + 35].substr(0, 42), ", 0.205000E+02, 0.310348E+02, 0.450000E-01");
  EXPECT_EQ(l[a + 36], "");
  EXPECT_EQ(l[find(l, "   15,FUEL") + 1], ",    0,    0");
  EXPECT_NE(l[find(l, "   15,FUEL")].find(", 0.25000000E+05,-0.25900000E+05,-0.88888000E+04,    0,    0,"),
            std::string::npos);
  // The stack (two inlets) and the cooling-water sink have no profile and
  // too little heat for one: a remark each side.
  const std::string remark = "\r\n  Remark: Not enough heat transmitted to generate\r\n"
                             "         points for Q,T-diagram in app.           16\r\n";
  EXPECT_NE(messages().find(remark + remark), std::string::npos);
  // The export counts nothing of its own: the errors are those the water
  // library reports for the fixture's pipe 4, which has no state.
  EXPECT_EQ(NERRS(), VAPOCTL.error_count - reported);
}

// The system section of the small plant, checked by hand:
// - suppliers: the boiler (-e / ETHAB = 25000 kW) and the fuel source
//   (0.5 kg/s x 50000 kJ/kg), Qin = 50000 kW; Ein = -AX of both, 12000 +
//   25900 = 37900 kW; the air and cooling-water sources are other sources,
//   the stack and the cooling-water sink sinks;
// - one drive train, made by the generator: the turbine's e x ETHAM =
//   12250 x 0.99 = 12127.5 kW; the losses 50 and 30 kW give 99.5877 and
//   99.7526 %; at the terminals x 0.985 = 11945.5875 kW, the gross power;
// - the feed pump is in no train: an auxiliary drive of -POWER = 106.3 kW;
// - efficiencies: 11945.5875 / 50000 = 23.891175 %, net (11945.5875 -
//   106.3) / 50000 = 23.678575 %; on exergy over 37900 kW;
// - the exergy table's booking: the cooling water leaving taken for the
//   product, the exergy brought in and the total loss as the exergy stage
//   left them; then the table's rows as the listing printed them, the
//   not-given marker where it printed "-" or no "1)" row, each with its
//   booking at the border (the stack's stream lost, 2; the others none).
TEST_F(Sections, SmallPlantSystemSection) {
  SmallPlant plant;
  plant.product[8] = true;
  run("", plant);
  EXPECT_EQ(tail(lines(exported()), 18),
            (std::vector<std::string>{
                "  2,N2      ,0.790000E+00,O2      ,0.210000E+00,   1.01325,  15.00",
                "    2,   11,   15,0.5000000000E+05,0.3790000000E+05",
                "  2,   17,   18",
                "  2,   16,   19",
                "  1,  1",
                "  1,   12,    1,0.995877E+02,0.997526E+02,0.985000E+02,0.1194558750E+05",
                "0.1194558750E+05",
                "  0,0.0000000000E+00,0.0000000000E+00",
                "  1,   14",
                "  0",
                "0.1063000000E+03",
                "0.2389117500E+02,0.2367857500E+02,0.0000000000E+00,0.2367857500E+02",
                "0.3151870053E+02,0.3123822559E+02,0.0000000000E+00,0.3123822559E+02",
                "  1,   19,0.3800630000E+05,0.2587880000E+05",
                "    3",
                " 1,   12,TURBINE     ,  3,0.1324750000E+05,0.1212750000E+05,0.1120000000E+04,0.2946879859E+01,"
                "0.9100000000E+02,0.9500000000E+02,-.8888800000E+04, 0",
                " 2,    1,PIPE        ,  0,0.1000000000E+03,0.0000000000E+00,0.1000000000E+03,0.2631142732E+00,"
                "-.8888800000E+04,-.8888800000E+04,0.1005000000E+03, 0",
                " 3,   16,STACK       , 10,0.1500000000E+04,0.0000000000E+00,0.1500000000E+04,0.3946714097E+01,"
                "-.8888800000E+04,-.8888800000E+04,-.8888800000E+04, 2",
            }));
  EXPECT_EQ(plant.apclas, (std::vector<std::int32_t>{0, 0, 1, 13, 3, 5, 4, 4, 5}));
}

TEST_F(Sections, TypeValuesOfTheApparatusRecord) {
  struct Case {
    const char* what;
    void (*change)(SmallPlant&);
    const char* head;  // the record's start
    const char* end;   // the record's last fields
  };
  const Case cases[] = {
      {"turbine without an exhaust loss", [](SmallPlant& p) { p.h[2 * 10 + 1] = 0.0; }, "   12,TURBINE",
       ", 0.99000000E+02,-0.88888000E+04"},
      {"two exit pipes at the lowest pressure: the first",
       [](SmallPlant& p) { p.pipcon[9] = 1, p.p[9] = 0.05, p.h[2 * 10 + 9] = 20.0; }, "   12,TURBINE",
       ", 0.15000000E+02"},
      {"the exit pipe of lower pressure",
       [](SmallPlant& p) { p.pipcon[9] = 1, p.p[9] = 0.04, p.h[2 * 10 + 9] = 20.0; }, "   12,TURBINE",
       ", 0.20000000E+02"},
      {"drum without CRATIO: the second outlet over the first, whose code is not 1",
       [](SmallPlant& p) { p.aptype[6] = 15, p.pipcon[8] = 7, p.pipcon[2 * 10 + 7] = 2; }, "   17,AIR         , 15",
       ",      400.00"},
      {"drum with CRATIO", [](SmallPlant& p) { p.aptype[6] = 15, p.item(7, 8) = 3.5; }, "   17,AIR         , 15",
       ",        3.50"},
      {"fuel cell without DCAC, with its geometry record",
       [](SmallPlant& p) { p.aptype[6] = 21, p.item(7, 25) = 250.0; }, "   17,AIR         , 21",
       ", 0.25000000E+03,-0.88888000E+04,-0.88888000E+04,-0.88888000E+04,-0.88888000E+04, 0.10000000E+03,"
       "-0.88888000E+06,-0.88888000E+06,-0.88888000E+06, 0.50000000E+00, 0.70000000E+00, 0.30000000E+03,"
       " 0.20000000E+01, 0.21000000E+00"},
      {"combustor: the reaction state from its outlet of code 5, LAMBDA as given",
       [](SmallPlant& p) {
         p.aptype[6] = 13, p.pipcon[2 * 10 + 7] = 5, p.item(7, 11) = -0.1, p.item(7, 14) = 0.0, p.item(7, 20) = 1.2;
       },
       "   17,AIR         , 13", ", 0.11000000E+01, 0.40000000E+03, 0.12000000E+01, 0.13112500E+03"},
      {"counter-flow sense 0 for RPSM below 0", [](SmallPlant& p) { p.item(2, 8) = -1.0; }, "   13,CONDENSER",
       " 0.12900000E+02, 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    SmallPlant plant;
    c.change(plant);
    // The fuel cell's geometry: RCELL, VCELL, CDENS, ACELL.
    std::vector<std::int32_t> geono = {17};
    std::vector<double> georea = {0.5, 0.7, 0.0, 300.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    run("", plant, [&](ExportData& x) { x.d.NUMGEO = 1, x.d.GEONO = geono, x.d.GEOREA = georea; });
    const auto l = lines(exported());
    const std::string& record = l[find(l, c.head)];
    const std::string end = c.end;
    ASSERT_GE(record.size(), end.size());
    EXPECT_EQ(record.substr(record.size() - end.size()), end);
  }
}

// A condenser of 5 kW: 0.005 MW is too little for a diagram. The remark
// goes to the messages twice, once a side, and both counts 0 share the
// line after the record.
TEST_F(Sections, TooLittleHeatForADiagram) {
  SmallPlant plant;
  plant.qapp[1] = 5.0;
  const std::int32_t reported = VAPOCTL.error_count;
  run("", plant);
  const auto l = lines(exported());
  const std::size_t i = find(l, "   13,CONDENSER");
  EXPECT_NE(l[i].find(", 0.50000000E-02,"), std::string::npos);
  EXPECT_EQ(l[i + 1], ",    0,    0");
  EXPECT_EQ(l[i + 2].substr(0, 15), "   14,FEED PUMP");
  const std::string remark = "\r\n  Remark: Not enough heat transmitted to generate\r\n"
                             "         points for Q,T-diagram in app.           13\r\n";
  EXPECT_NE(messages().find(remark + remark), std::string::npos);
  EXPECT_EQ(NERRS(), VAPOCTL.error_count - reported);  // as above
}

TEST_F(Sections, DriveTrainsAndGenerators) {
  struct Case {
    const char* what;
    std::function<void(ExportData&)> change;
    std::vector<std::string> groups;  // the group count line and the group records
  };
  // A &TDP record of the turbine (position 1) and the pump (position 4);
  // two generators on turbine 12 (by columns: NUMGEN x 10 numbers, NUMGEN
  // x 6 values), the second without losses.
  std::vector<std::int32_t> tdp_turbine = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, tdp_pump = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> two_genno = {1, 2}, two_genapp(20, 0);
  std::vector<double> two_genrea = {0.985, 0.97, 0.8, 0.8, 15000, 15000, 0, 0, 50, 0, 30, 0};
  two_genapp[0] = 12, two_genapp[1] = 12;
  const Case cases[] = {
      {"no generator: one train per turbine, e x ETHAM",
       [](ExportData& x) { x.NUMGEN = 0; },
       {"  1,  0", "  1,   12, 0,0.1212750000E+05"}},
      {"a &TDP train with the pump, which the generator joins: 12127.5 - 101 / 0.95, x 0.985",
       [&](ExportData& x) { x.d.NTDP = 1, x.d.TDPTUR = tdp_turbine, x.d.TDPPMP = tdp_pump; },
       {"  1,  1", "  2,   12,   14,    1,0.995841E+02,0.997504E+02,0.985000E+02,0.1184086645E+05"}},
      {"two generators on one train: the later one, without losses",
       [&](ExportData& x) {
         x.NUMGEN = 2, x.GENNO = two_genno, x.GENAPP = two_genapp, x.GENREA = two_genrea;
       },
       {"  1,  2", "  1,   12,    2,-.888880E+04,-.888880E+04,0.970000E+02,0.1176367500E+05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallPlant plant;
    std::vector<std::int32_t> groups(plant.napp + 2);
    run("", plant, [&](ExportData& x) {
      x.APGRP = groups;
      c.change(x);
    });
    const auto l = lines(exported());
    const std::size_t g = find(l, "  2,   16,   19") + 1;
    EXPECT_EQ(std::vector<std::string>(l.begin() + static_cast<std::ptrdiff_t>(g),
                                       l.begin() + static_cast<std::ptrdiff_t>(g + c.groups.size())),
              c.groups);
  }
}

TEST_F(Sections, SuppliersConsumersAndEfficiencies) {
  struct Case {
    const char* what;
    void (*change)(SmallPlant&);
    const char* groups;
    std::int32_t nenv;
    std::size_t from_end;  // the line, counted from the end (1 the last)
    const char* line;
  };
  const Case cases[] = {
      {"a source of SUBTYP 1 is a heat consumer, not another source",
       [](SmallPlant& p) { p.item(8, 18) = 1.0, p.e[7] = 10400.0, p.ax1(8) = 20.0; }, "", 2, 11,
       "  1,   18,0.1040000000E+05,0.2000000000E+02"},
      {"a fuel of 1e-5 kJ/kg makes no supplier", [](SmallPlant& p) { p.lhv[4] = 1e-5; }, "", 2, 17,
       "    1,   11,0.2500000000E+05,0.1200000000E+05"},
      {"no environment: the count alone, and no exergy booking", [](SmallPlant&) {}, "", 0, 13, "  0"},
      {"an auxiliary consumer adds its power", [](SmallPlant&) {},
       " &AUXPOW NAME='FANS', POWER=250.0 &END\r\n", 2, 9, "FANS            ,0.2500000E+03"},
      {"no heat input: the energy efficiencies are not given",
       [](SmallPlant& p) { p.e[2] = 0.0, p.lhv[4] = 0.0; }, "", 2, 7,
       "-.8888799805E+04,-.8888799805E+04,-.8888799805E+04,-.8888799805E+04"},
      {"the exergy table's booking after the efficiencies: no product, its input and loss",
       [](SmallPlant& p) { p.exergy_input = 31000.0; }, "", 2, 5, "  0,0.3100000000E+05,0.2587880000E+05"},
      {"a run with exergy values but no table worked out (the table's stage not reached): no rows",
       [](SmallPlant& p) { p.exergy_rows.clear(); }, "", 2, 1, "    0"},
      {"a name's comma would shift the row's fields", [](SmallPlant& p) { p.exergy_rows[2].name = "STACK,EAST"; },
       "", 2, 1,
       " 3,   16,STACK;EAST  , 10,0.1500000000E+04,0.0000000000E+00,0.1500000000E+04,0.3946714097E+01,"
       "-.8888800000E+04,-.8888800000E+04,-.8888800000E+04, 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallPlant plant;
    c.change(plant);
    run(c.groups, plant, [&](ExportData& x) { x.NENV = c.nenv; });
    const auto l = lines(exported());
    EXPECT_EQ(l[l.size() - c.from_end], c.line);
  }
}

// A pipe record is written field by field from the values named for them:
// a value missing or one too many is the writer's fault, never a record
// whose fields have moved.
TEST(PipeRecordFields, AMissingOrStrayValueStopsTheRecord) {
  namespace xp = corvane::formats::exportfile::pipe;
  namespace rc = corvane::formats::code;
  using enum xp::At;
  ExportRecord r;
  EXPECT_THROW(add_pipe_fields(r, std::span(xp::kRecordA).first(2), {{rc::kNumber, Both, 7}}),
               corvane::runtime::RunStopped);
  EXPECT_THROW(add_pipe_fields(r, std::span(xp::kRecordA).first(2),
                               {{rc::kNumber, Both, 7}, {rc::kToApparatus, Both, 3}}),
               corvane::runtime::RunStopped);
  ExportRecord named;
  add_pipe_fields(named, std::span(xp::kRecordA).first(2), {{rc::kFromApparatus, Both, 3}, {rc::kNumber, Both, 7}});
  EXPECT_EQ(named.text(), "               7,           3");
}

}  // namespace
}  // namespace vorcalc
