// Design runs and their off-design data: the records a design run writes
// to OUTFIL2, checked against the design point of its own listing, and
// taken into an off-design data set of the same plant (&CYCLE NDLOAD =
// the number of &PARTLD records), which at the design load gives the
// design point back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"

namespace offdesign_test {
namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

constexpr double kKelvin = 273.1499938964844;

double lmtd(double a, double b) { return std::fabs(a - b) <= 1e-4 ? std::max(a, b) : (a - b) / std::log(a / b); }
double tsat(double bar) { return vorcalc::TS4P(bar / 10.0) - 273.15; }

struct RoundTrip : Plant {
  // The example's data set with each `from` replaced by its `to`.
  struct Edit { std::string from, to; };
  static std::string edited(std::string s, const std::vector<Edit>& edits) {
    for (const Edit& e : edits) {
      const std::size_t at = s.find(e.from);
      EXPECT_NE(at, std::string::npos) << e.from;
      if (at != std::string::npos) s.replace(at, e.from.size(), e.to);
    }
    return s;
  }
  // Runs the data set as the front end does, without the output files of
  // an earlier run; the pipe table and the off-design records come back.
  // The run's warnings are those `warnings` lists.
  void run_case(const std::string& data, const std::vector<std::string>& warnings = {}) {
    write("INFILE1", data);
    for (const char* name : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) std::filesystem::remove(dir / name);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), warnings);
    p = pipes();
    records = lines("OUTFIL2");
  }
  // Runs the example with its data set edited; the data set comes back.
  std::string design_run(const std::string& example, const std::vector<Edit>& edits) {
    copy_example(example);
    const std::string design = edited(text("INFILE1"), edits);
    run_case(design);
    return design;
  }
  // The design data set made an off-design one: the records before the end
  // line, NDLOAD the number of &PARTLD records among them.
  std::string off_design(const std::string& design, const std::vector<std::string>& taken,
                         const std::vector<Edit>& edits) const {
    std::string text;
    int n = 0;
    for (const std::string& r : taken) {
      text += r + "\r\n";
      n += r.find("&PARTLD") != std::string::npos;
    }
    std::vector<Edit> all = edits;
    all.push_back({"&CYCLE ", "&CYCLE NDLOAD=" + std::to_string(n) + ", "});
    all.push_back({" @ EOF DS", text + " @ EOF DS"});
    return edited(design, all);
  }
  // The value after `key` in a record.
  static double value(const std::string& record, const std::string& key) {
    const std::size_t at = record.find(key);
    EXPECT_NE(at, std::string::npos) << key << " in " << record;
    return at == std::string::npos ? NAN : std::stod(record.substr(at + key.size()));
  }
  // Every pipe state as at design, to the last digit of the listing but
  // for rounding.
  static void same_point(const std::vector<PipeRow>& a, const std::vector<PipeRow>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 1; k < a.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(a[k].m, b[k].m, 1e-3 * std::fabs(b[k].m) + 2e-3);
      EXPECT_NEAR(a[k].p, b[k].p, 1e-4 * b[k].p);
      EXPECT_NEAR(a[k].t, b[k].t, 0.05);
      EXPECT_NEAR(a[k].h, b[k].h, 0.2);
    }
  }
  std::vector<PipeRow> p;
  std::vector<std::string> records;
};

// examples/radiation-furnace: the design run writes the furnace's
// radiation constant, Q / (Tg^4 - Tw^4) with the wall at the mean water
// temperature (350 C). Off design with it, and without the &TERLIN record
// (a radiation constant makes the furnace), the furnace finds its gas
// outlet from the radiation balance: at the design gas flow 900 C again,
// every pipe as the design listing has it.
TEST_F(RoundTrip, RadiationFurnace) {
  const std::string design = design_run("radiation-furnace", {});
  ASSERT_EQ(p.size(), 5u);
  const std::vector<PipeRow> at_design = p;
  ASSERT_EQ(records.size(), 1u);
  const std::string& r = records[0];
  EXPECT_EQ(r.substr(0, 23), " &PARTLD  NO=  2, CSTR=");
  EXPECT_EQ(r.substr(33), ", ESTTFU=    900.00" + std::string(18, ' ') + "&END");
  const double q = at_design[3].m * (at_design[4].h - at_design[3].h);
  const double cstr = q / (std::pow(900.0 + kKelvin, 4) - std::pow(350.0 + kKelvin, 4));
  EXPECT_NEAR(value(r, "CSTR="), cstr, 5e-5 * cstr);  // four digits

  // The furnace's first main iteration takes the design outlet, ESTTFU of
  // the record, as the gas outlet.
  run_case(off_design(design, {r}, {{", TOUT2=900.0", ""}, {" &TERLIN NO=2 &END\r\n", ""}}));
  EXPECT_NEAR(p[2].t, 900.0, 0.05);
  same_point(p, at_design);
  EXPECT_EQ(records, std::vector<std::string>{});  // an off-design furnace is not designed again
}

// A radiation constant given off design to an exchanger whose hot side
// carries no gas (refrigeration-r22's evaporator, its side 2 the chilled
// water) is refused by name: the furnace's model would list the water at
// the temperature of a flue gas radiating to a wall.
TEST_F(RoundTrip, ARadiationConstantForAnExchangerWithoutGasIsRefused) {
  copy_example("refrigeration-r22");
  write("INFILE1", off_design(text("INFILE1"), {" &PARTLD NO=4, CSTR=0.4E-08, ESTTFU=900.0 &END"}, {}));
  EXPECT_EQ(run("-s"), 1);
  EXPECT_EQ(errors(), (std::vector<std::string>{" 1.73 ERROR ---> NAMELIST &PARTLD"}));
  EXPECT_NE(text("OUTFIL3").find("HEAT EXCHANGER NO=  4 IS NO RADIATION FURNACE: ITS HOT SIDE (SIDE 2)"
                                 " CARRIES NO GAS THAT RADIATES."),
            std::string::npos);
}

// The design run refuses the &TERLIN record of that exchanger the same
// way, rather than writing a radiation constant its off-design run refuses.
TEST_F(RoundTrip, ATerLindenRecordForAnExchangerWithoutGasIsRefused) {
  copy_example("refrigeration-r22");
  std::string design = text("INFILE1");
  const std::string cycle = "NPRINT=0,";
  ASSERT_NE(design.find(cycle), std::string::npos);
  design.replace(design.find(cycle), cycle.size(), "NPRINT=0, NMTERL=1,");
  write("INFILE1", design + " &TERLIN NO=4 &END\r\n");
  EXPECT_EQ(run("-s"), 1);
  EXPECT_EQ(errors(), (std::vector<std::string>{" 1.73 ERROR ---> NAMELIST &TERLIN"}));
  EXPECT_NE(text("OUTFIL3").find("HEAT EXCHANGER NO=  4 IS NO RADIATION FURNACE: ITS HOT SIDE (SIDE 2)"
                                 " CARRIES NO GAS THAT RADIATES."),
            std::string::npos);
  EXPECT_EQ(text("OUTFIL2").find("&PARTLD"), std::string::npos);
}

// A value of &PARTLD or &ENVIRN outside its physical range is refused by
// name (error 1.011, as the values of every record are) and the run ends
// with it counted, the record not taken: examples/radiation-furnace off
// design from its own record or as a plain exchanger with one value
// changed, and at design with an environment whose fractions still sum to
// one.
TEST_F(RoundTrip, ValuesOutsideTheirRangeAreRefusedByName) {
  const std::string design = design_run("radiation-furnace", {});
  ASSERT_EQ(records.size(), 1u);
  const std::string furnace = records[0], exchanger = " &PARTLD NO=2, KA=20.0, DESMAS=4.0, ETHA=0.8 &END";
  const auto off = [&](const std::string& record, const Edit& edit) {
    return off_design(design, {edited(record, {edit})}, {{", TOUT2=900.0", ""}, {" &TERLIN NO=2 &END\r\n", ""}});
  };
  const std::string temperature = "A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C.";
  struct Case {
    const char* what;
    std::string data, refused, range;
  };
  const Case cases[] = {
      {"wall temperature", off(furnace, {"ESTTFU=    900.00", "TP=-300.0"}), "&PARTLD: APPARATUS NUMBER 2: TP = -3.00000E+02",
       temperature},
      {"furnace outlet estimate", off(furnace, {"ESTTFU=    900.00", "ESTTFU=-300.0"}),
       "&PARTLD: APPARATUS NUMBER 2: ESTTFU = -3.00000E+02", temperature},
      {"radiation constant", off(furnace, {"CSTR=", "CSTR=-"}), "&PARTLD: APPARATUS NUMBER 2: CSTR = -3.79400E-09",
       "A RADIATION CONSTANT FROM 0 TO 1.0E+10 KW/K4."},
      {"design mass flow", off(exchanger, {"DESMAS=4.0", "DESMAS=0,-10.0"}),
       "&PARTLD: APPARATUS NUMBER 2: DESMAS(2) = -1.00000E+01", "A FLOW FROM 0 TO 1.0E+06 (KG/S OR M3/S)."},
      {"capacity", off(exchanger, {"KA=20.0", "KA=-0.5"}), "&PARTLD: APPARATUS NUMBER 2: KA = -5.00000E-01",
       "A CAPACITY FROM 0 TO 1.0E+10 KW/K."},
      {"exponent", off(exchanger, {"ETHA=0.8", "ETHA=2.0"}), "&PARTLD: APPARATUS NUMBER 2: ETHA =  2.00000E+00",
       "AN EXPONENT FROM 0 TO 1."},
      {"environment", edited(design, {{" @ EOF DS", " &ENVIRN SPECIE='N2','O2','CO2','H2O','AR',"
                                                    " MOLFR=0.7565,-0.01,0.0003,0.0312,0.222 &END\r\n @ EOF DS"}}),
       "&ENVIRN: SPECIE O2: MOLFR(2) = -1.00000E-02", "A FRACTION FROM 0 TO 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("INFILE1", c.data);
    EXPECT_EQ(run("-s"), 1);
    EXPECT_EQ(errors(), std::vector<std::string>{" 1.011 ERROR ---> NAMELIST " + c.refused});
    const std::string messages = text("OUTFIL3");
    EXPECT_NE(messages.find("LIES OUTSIDE " + c.range), std::string::npos) << messages;
    EXPECT_EQ(messages.find("logarithm"), std::string::npos);
    // The refused record is not listed as the design data of a furnace or
    // an exchanger.
    EXPECT_EQ(text("OUTFIL1").find(" HEAT EXCHANGER NO=  2  "), std::string::npos);
  }
}

// examples/steam-plant with print level 3: both turbines' records (their
// pipes by ascending pressure; neither has a governing stage), then the
// heat exchangers' kA from the design point. Taken back with the design
// data kept, the turbines' records leave the design point as it was.
TEST_F(RoundTrip, SteamPlant) {
  const std::string design = design_run("steam-plant", {{"NPRINT=0", "NPRINT=3"}});
  ASSERT_EQ(p.size(), 18u);
  const std::vector<PipeRow> at_design = p;
  const double efficiency = table_value("      |             ||      NET");
  ASSERT_EQ(records.size(), 13u);
  const std::vector<std::string> design_records = records;

  // Turbine 2: exhaust 5 (20 bar), bleed 4 (22 bar), inlet 3 (100 bar);
  // turbine 4: exhaust 9, bleeds 8 and 7, inlet 6.
  struct Turbine { std::size_t line; const char* head; const char* lbleed; const char* pbleed; int in, out; };
  for (const Turbine& t : {Turbine{0, " &PARTLD NO=  2,DESVOL=", ",LBLEED=  5,  4,  3,",
                                   "    PBLEED=   20.00000,   22.00000,  100.00000,", 3, 5},
                           Turbine{5, " &PARTLD NO=  4,DESVOL=", ",LBLEED=  9,  8,  7,  6,",
                                   "    PBLEED=    0.10000,", 6, 9}}) {
    SCOPED_TRACE(t.head);
    const std::string& l1 = records[t.line];
    EXPECT_EQ(l1.substr(0, 23), t.head);
    EXPECT_TRUE(l1.ends_with(t.lbleed)) << l1;
    EXPECT_TRUE(records[t.line + 1].starts_with(t.pbleed)) << records[t.line + 1];
    EXPECT_TRUE(records[t.line + 2].starts_with("    VBLEED="));
    // The turbine flows: the exhaust's, then each bleed added, up to the inlet's.
    const std::string& mb = records[t.line + 3];
    EXPECT_NEAR(value(mb, "MBLEED="), at_design[static_cast<std::size_t>(t.out)].m, 1e-3);
    EXPECT_NEAR(std::stod(mb.substr(mb.find_last_of(',', mb.size() - 2) + 1)),
                at_design[static_cast<std::size_t>(t.in)].m, 1e-3);
    EXPECT_EQ(records[t.line + 4], " &END");
  }

  // kA = Q / LMTD of the terminal differences: the condenser (cooling water
  // 1 -> 2, condensing at 0.1 bar) and both heaters: the low-pressure one
  // (condensate 11 -> 12, bleed steam condensing at 2.2 bar, drain 13) and
  // the high-pressure one (feed water 15 -> 16, bleed steam condensing at
  // 22 bar, drain 17), each drain leaving saturated before its pipe
  // throttles it.
  struct Exchanger { std::size_t line; int no, in, out; double dth, dtl, desmas; };
  const auto& d = at_design;
  for (const Exchanger& x :
       {Exchanger{10, 5, 1, 2, tsat(0.1) - d[2].t, tsat(0.1) - d[1].t, d[2].m},
        Exchanger{11, 6, 11, 12, tsat(2.2) - d[12].t, d[13].t - d[11].t, d[12].m},
        Exchanger{12, 10, 15, 16, tsat(22.0) - d[16].t, d[17].t - d[15].t, d[16].m}}) {
    SCOPED_TRACE(x.no);
    const std::string& r = records[x.line];
    char head[32];
    std::snprintf(head, sizeof head, " &PARTLD  NO=%3d, KA=", x.no);
    EXPECT_EQ(r.substr(0, 21), head);
    EXPECT_TRUE(r.ends_with(", ETHA= 0.8 &END")) << r;
    const double q = d[static_cast<std::size_t>(x.out)].m *
                     (d[static_cast<std::size_t>(x.out)].h - d[static_cast<std::size_t>(x.in)].h);
    const double ka = q / lmtd(x.dth, x.dtl);
    EXPECT_NEAR(value(r, "KA="), ka, 3e-3 * ka);
    EXPECT_NEAR(value(r, "DESMAS="), x.desmas, 1e-3 * x.desmas);
  }

  const std::vector<std::string> turbines(records.begin(), records.begin() + 10);
  run_case(off_design(design, turbines, {}));
  same_point(p, at_design);
  EXPECT_NEAR(table_value("      |             ||      NET"), efficiency, 0.001);
  // Off design, the turbines are in the list of off-design apparatus.
  for (const char* line : {"    Apparatus    2 (TURBINE)", "    Apparatus    4 (TURBINE)"})
    EXPECT_TRUE(has_line("OUTFIL1", line)) << line;

  // The high-pressure heater's kA in place of its terminal difference: the
  // heater finds the same feed-water outlet, and with it the same bleed.
  run_case(off_design(design, {design_records[12]}, {{"PIN2=22.0, DELP2=0.0, DELTH=3.0,", "PIN2=22.0, DELP2=0.0,"}}));
  same_point(p, at_design);
  EXPECT_NEAR(table_value("      |             ||      NET"), efficiency, 0.001);
}

// examples/steam-plant run off design from all the records of its own
// design run, its data set otherwise kept (both heaters still with their
// terminal difference DELTH besides KA) and the turbines sliding (GDCODE 1):
// at the design load the design point comes back. The heaters' outlets
// follow their terminal differences; the bleed steam reaches each heater
// as its turbine lets it go, so the bleed flows, the live steam and the
// efficiency are the design's.
TEST_F(RoundTrip, SteamPlantFromItsOwnRecords) {
  copy_example("steam-plant");
  const std::string example = text("INFILE1");
  // With the turbines' records the boiler's and the reheater's given
  // pressures give way to the sliding turbines, each with warning 4.36.
  const std::vector<std::string> sliding = {" 4.36 WARNING ---> TOO MUCH DATA AVAILABLE FOR APPARATUS NUMBER   4 .",
                                            " 4.36 WARNING ---> TOO MUCH DATA AVAILABLE FOR APPARATUS NUMBER   2 ."};
  struct Case { const char* what; const char* nprint; std::size_t records; std::vector<std::string> warnings; };
  for (const Case& c : {Case{"the heat exchangers' records", "NPRINT=0", 3, {}},
                        Case{"the turbines' records too", "NPRINT=3", 13, sliding}}) {
    SCOPED_TRACE(c.what);
    const std::string design = edited(example, {{"NPRINT=0", c.nprint}});
    run_case(design);
    ASSERT_EQ(p.size(), 18u);
    const std::vector<PipeRow> at_design = p;
    const double efficiency = table_value("      |             ||      NET");
    ASSERT_EQ(records.size(), c.records);

    run_case(off_design(design, records,
                        {{"NO=2, TYPE=3, ETHAI=0.85", "NO=2, TYPE=3, ETHAI=0.85, GDCODE=1"},
                         {"NO=4, TYPE=3, ETHAI=0.85", "NO=4, TYPE=3, ETHAI=0.85, GDCODE=1"}}),
             c.warnings);
    EXPECT_NEAR(table_value("      |             ||      NET"), efficiency, 1e-4 * efficiency);
    // The live steam, the bleeds to the high-pressure heater (4), the
    // deaerator (7) and the low-pressure heater (8), the condenser's steam
    // (9) and the condensate (10).
    for (const std::size_t k : {3, 4, 7, 8, 9, 10}) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(p[k].m, at_design[k].m, 1e-4 * at_design[k].m);
    }
    // Each bleed arrives at its heater as it left the turbine.
    for (const std::size_t k : {4, 8}) EXPECT_NEAR(p[k].h_end, p[k].h, 0.01) << k;
    same_point(p, at_design);
  }
}

// examples/rankine-condenser with the condenser's tube bundle (&GEODAT):
// the design run finds the area at which the bundle's coefficient carries
// the condensing heat at the design's mean temperature difference.
TEST_F(RoundTrip, CondenserArea) {
  design_run("rankine-condenser",
             {{"NPRINT=0,", "NPRINT=3, NUMGEO=1,"},
              {" @ EOF DS", " &GEODAT NO=3, NPIPES=35500, NEDGE=3550, PRISEC=1 &END\r\n @ EOF DS"}});
  ASSERT_EQ(p.size(), 7u);
  ASSERT_EQ(records.size(), 6u);
  const std::string& r = records[5];
  EXPECT_EQ(r.substr(0, 20), " &PARTLD  NO=  3, A=");
  EXPECT_TRUE(r.ends_with(std::string(24, ' ') + " &END")) << r;
  const double area = value(r, "A=");

  // The listing's table: U and A of the condenser.
  const std::vector<std::string> out = lines("OUTFIL1");
  double u = NAN, a = NAN;
  for (std::size_t k = 0; k + 7 < out.size(); ++k)
    if (out[k] == " DESIGN DATA FOR CONDENSERS") std::sscanf(out[k + 7].c_str(), "%*d %lf %lf", &u, &a);
  EXPECT_NEAR(a, area, 0.05);
  const double q = p[2].m * (p[2].h - p[1].h);
  const double lm = lmtd(tsat(0.1) - p[2].t, tsat(0.1) - p[1].t);
  // The area iteration stops within 1 % of its last change.
  EXPECT_NEAR(u * area * lm, q, 0.01 * q);
  EXPECT_GT(u, 0.0);
}

// examples/rankine-condenser with a flow-resistance loss of 2 bar in the
// live-steam pipe 3 (&EXCOND DELPF): the pipe's record holds its flow,
// mean specific volume and loss. Off design, without the &EXCOND record,
// the pipe's loss follows from the record and the turbine sees its design
// inlet pressure again.
TEST_F(RoundTrip, PipeLoss) {
  const std::string design = design_run(
      "rankine-condenser",
      {{"NPRINT=0,", "NPRINT=3, NEXCO=1,"}, {" @ EOF DS", " &EXCOND PIPE=3, DELPF=2.0 &END\r\n @ EOF DS"}});
  ASSERT_EQ(p.size(), 7u);
  const std::vector<PipeRow> at_design = p;
  ASSERT_EQ(records.size(), 7u);
  const std::string& r = records[6];
  EXPECT_EQ(r.substr(0, 26), " &ODPIPE PIPE=   3,DESMAS=");
  EXPECT_TRUE(r.ends_with(",DESDPF=    2.000  &END")) << r;
  EXPECT_EQ(r.size(), 78u);
  EXPECT_NEAR(value(r, "DESMAS="), p[3].m, 1e-3);
  // The mean of the volumes at 100 and at 98 bar, nearly inverse to the pressure.
  const double v = vorcalc::V2PT(10.0, 773.15);
  EXPECT_NEAR(value(r, "DESSV="), v * (1.0 + 100.0 / 98.0) / 2.0, 2e-4 * v);
  EXPECT_NEAR(value(records[1], "PBLEED=    0.10000,"), 98.0, 1e-5);

  run_case(off_design(design, {r}, {{" &EXCOND PIPE=3, DELPF=2.0 &END\r\n", ""}, {"NEXCO=1,", ""}}));
  same_point(p, at_design);
  EXPECT_NEAR(value(records[1], "PBLEED=    0.10000,"), 98.0, 0.02);
  EXPECT_EQ(records.size(), 6u);  // the pipe's own record was read
}

// The pipes of the export file by number: flow, and pressure, temperature
// (kelvin) and enthalpy at the start, to the export's eight digits.
struct ExportPipe {
  double m, p, T, h;
};
std::map<int, ExportPipe> export_pipes(const std::vector<std::string>& lines) {
  std::map<int, ExportPipe> out;
  for (const std::string& l : lines) {
    std::vector<std::string> f;
    std::istringstream in(l);
    for (std::string w; std::getline(in, w, ',');) f.push_back(w);
    // A pipe's first line: number, ends, codes, then its numbers.
    if (f.size() < 18 || f[0].find_first_not_of(' ') == std::string::npos) continue;
    try {
      const int no = std::stoi(f[0]);
      std::stoi(f[1]);
      if (!out.contains(no))
        out[no] = {std::stod(f[5]), std::stod(f[9]), std::stod(f[14]) + 273.15, std::stod(f[16])};
    } catch (const std::exception&) {
    }
  }
  return out;
}

// Every example whose design run writes off-design records runs off design
// at its design point from them, its data set otherwise unchanged (NDLOAD
// and the records added), and gives its design back: every pipe's flow,
// pressure, temperature (in kelvin) and enthalpy within 0.01 %.
//
// optimise-bleed is held to less: it optimises its bleed pressure again
// and ends elsewhere on its flat optimum (2.76 for 2.79 bar) at the same
// efficiency, which is checked. control-loop finds its cooling-water flow
// again: off design its heaters' terminal differences follow the flow
// ratio of the iteration before, so the flow its first long step meets
// lies 0.6 kg/s past the set value, a small turn that the loop's damping
// must not make a step on in the old direction.
TEST_F(RoundTrip, EveryExampleAtItsDesignPoint) {
  std::vector<std::string> examples;
  for (const auto& e : std::filesystem::directory_iterator(EXAMPLES_DIR))
    if (std::filesystem::exists(e.path() / "INFILE1")) examples.push_back(e.path().filename().string());
  std::sort(examples.begin(), examples.end());
  int round_trips = 0;
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    copy_example(example);
    const std::string design = text("INFILE1");
    ASSERT_EQ(run("-s"), 0);
    const std::vector<std::string> taken = lines("OUTFIL2");
    if (taken.empty()) continue;
    ++round_trips;
    const auto at_design = export_pipes(lines("OUTFIL4"));
    const double efficiency = example == "optimise-bleed" ? table_value("      |             ||      NET") : 0.0;

    write("INFILE1", off_design(design, taken, {}));
    for (const char* name : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) std::filesystem::remove(dir / name);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    if (example == "optimise-bleed") {
      EXPECT_NEAR(table_value("      |             ||      NET"), efficiency, 1e-4 * efficiency);
      continue;
    }
    const auto off = export_pipes(lines("OUTFIL4"));
    ASSERT_EQ(off.size(), at_design.size());
    for (const auto& [no, d] : at_design) {
      SCOPED_TRACE(no);
      const ExportPipe& o = off.at(no);
      EXPECT_NEAR(o.m, d.m, 1e-4 * std::fabs(d.m) + 1e-9);
      EXPECT_NEAR(o.p, d.p, 1e-4 * d.p);
      EXPECT_NEAR(o.T, d.T, 1e-4 * d.T);
      EXPECT_NEAR(o.h, d.h, 1e-4 * std::fabs(d.h) + 1e-6);
    }
  }
  EXPECT_GE(round_trips, 16);
}

// examples/steam-plant with its low-pressure heater 6 as it was first
// written: its feed-water outlet at 120 C and no shell pressure of its
// own, so its drain starts at the condenser's 0.1 bar, flashed. The drain
// counts where it leaves the shell, boiling at the bleed steam's pressure:
// the low terminal difference is that boiling point less the feed water's
// inlet, and kA = Q / LMTD gives the record, which off design brings the
// design point back.
TEST_F(RoundTrip, FlashedHeaterDrainingToALowerPressure) {
  const std::string design = design_run(
      "steam-plant", {{"NO=6, TYPE=5, DELP1=0.0, PIN2=2.2, DELP2=0.0,", "NO=6, TYPE=5, DELP1=0.0, TOUT1=120.0,"}});
  ASSERT_EQ(p.size(), 18u);
  const std::vector<PipeRow> at_design = p;
  EXPECT_NEAR(p[13].p, 0.1, 1e-6);  // the drain flashed at its start
  // Feed water 11 -> 12, bleed steam 8 condensing at its end pressure.
  const double dth = tsat(p[8].p_end) - p[12].t, dtl = tsat(p[8].p_end) - p[11].t;
  EXPECT_NEAR(dtl, 77.15, 0.05);
  ASSERT_EQ(records.size(), 3u);
  const std::string& r = records[1];
  EXPECT_EQ(r.substr(0, 21), " &PARTLD  NO=  6, KA=");
  const double ka = p[12].m * (p[12].h - p[11].h) / lmtd(dth, dtl);
  EXPECT_NEAR(value(r, "KA="), ka, 3e-3 * ka);

  run_case(off_design(design, records, {}));
  same_point(p, at_design);
}

// examples/optimise-bleed with every design record (print level 1: the
// turbine's too), run off design from them, &OPTI kept: the cone law puts
// the bleed's pressure below the heater's PIN2, which the heater's own
// pressure overrides. Bleed pipe 4 then has one state at both ends, and
// its listed temperature is that of its pressure and enthalpy at each
// (IAPWS-IF97 region 2, the steam superheated above its saturation).
TEST_F(RoundTrip, OptimiseBleedFromItsOwnRecords) {
  const std::string design = design_run("optimise-bleed", {{"NPRINT=0", "NPRINT=1"}});
  ASSERT_EQ(records.size(), 7u);  // the turbine's record on five lines, two exchangers
  run_case(off_design(design, records, {}));
  ASSERT_EQ(p.size(), 10u);
  const PipeRow& bleed = p[4];
  EXPECT_EQ(bleed.p_end, bleed.p);
  EXPECT_EQ(bleed.h_end, bleed.h);
  EXPECT_GT(bleed.t, tsat(bleed.p));
  for (const double t : {bleed.t, bleed.t_end})
    EXPECT_NEAR(vorcalc::H2PT(bleed.p / 10.0, t + 273.15), bleed.h, 0.02);  // 0.005 K of rounding
}

}  // namespace
}  // namespace offdesign_test
