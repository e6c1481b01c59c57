// The texts the general data give the data set, read by the engine's own
// readers: the &CYCLE values of the settings and the output control, the
// &PROFUN and &AUXPOW records built from the power texts. The records are
// put together as the data set writes them (keys of docs/data-set.md). And
// the environment a plant file may hold: what opens is what the engine's
// &ENVIRN takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/generaldata/aux_power.h"
#include "frontend/generaldata/calc_settings.h"
#include "frontend/generaldata/environment.h"
#include "frontend/generaldata/output_control.h"
#include "frontend/generaldata/production_functions.h"
#include "platform/runtime/units.h"
#include "engine/base/auxpow.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/shell/cycle.h"
#include "engine/shell/environment_records.h"
#include "engine/shell/records_fixture.h"
#include "engine/shell/run_fixture.h"
#include "engine/shell/rundriver.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/base/wsform.h"

namespace vorcalc {
void RDPROF(std::int32_t heat_exchangers_with_energy);
}

namespace corvane::generaldata {
namespace {

using CycleRecord = vorcalc::testing::ScratchRun;

std::string CycleText(const TCalcSettings& s, const TOutputControl& o) {
  return " &CYCLE\tNAPP=2, NLIN=1, NPRINT=" + std::to_string(o.GetNormalOutput()) +
         ", NXXX=" + std::to_string(o.GetIntermedOutput()) + ", FREQ=" + std::to_string(s.GetFrequency()) +
         ", EPS=" + s.StrRelAccurracy() + ", DFACTR=" + s.StrOffDesFactor() + ", MINITM=" + s.StrMinIterations() +
         ", MAXITM=" + s.StrMaxIterations() + ", MORITM=" + s.StrMorIterations() +
         ", MAXUR=" + s.StrMaxIterURelax() + ", IF=" + std::to_string(s.GetWaterSteamVersion()) + "  &END";
}

TEST_F(CycleRecord, TheEngineReadsTheSettingsTexts) {
  TCalcSettings changed;
  changed.SetFrequency(false);
  changed.SetOffDesFactor("80");
  changed.SetRelAccurracy("2.5e-5");
  changed.SetMinIterations("2");
  changed.SetMaxIterations("40");
  changed.SetMorIterations("3");
  changed.SetMaxIterURelax("30");
  changed.SetWaterSteamVersion(true);
  TOutputControl output;
  output.SetNormalOutput(3);
  output.SetIntermedOutput(2);

  // settings, output -> what the engine holds: DFACTR as a fraction (it
  // takes a value above 2 for per cent), EPS in single precision
  const struct {
    const TCalcSettings* settings;
    const TOutputControl* output;
    double dfactr, eps;
    int minitm, maxitm, moritm, maxur;
    bool ifc67;
  } cases[] = {
      {&changed, &output, 0.80, 2.5e-5, 2, 40, 3, 30, true},
      {nullptr, nullptr, 1.00, 1.0e-4, 0, 25, 0, 25, false},
  };
  for (const auto& c : cases) {
    const TCalcSettings defaults;
    const TOutputControl levels;
    const TCalcSettings& s = c.settings ? *c.settings : defaults;
    const TOutputControl& o = c.output ? *c.output : levels;
    SCOPED_TRACE(CycleText(s, o));
    write_inputs(CycleText(s, o) + vorcalc::testing::kSmallestPlant);
    vorcalc::RSTCNT();
    vorcalc::OPENFL();
    vorcalc::RDCYCL(vorcalc::work_array_limit());
    runtime::units().close_all();
    EXPECT_EQ(vorcalc::NERRS(), 0);
    const vorcalc::CycleControl& cc = vorcalc::CYCCOM;
    EXPECT_EQ(cc.NPRINT, o.GetNormalOutput());
    EXPECT_EQ(cc.NXXX, o.GetIntermedOutput());
    EXPECT_NEAR(cc.DFACTR, c.dfactr, 1e-6);
    EXPECT_NEAR(cc.EPS, c.eps, c.eps * 1e-6);
    EXPECT_EQ(cc.MINITM, c.minitm);
    EXPECT_EQ(cc.MAXITM, c.maxitm);
    EXPECT_EQ(cc.MORITM, c.moritm);
    EXPECT_EQ(cc.MAXUR, c.maxur);
    EXPECT_EQ(vorcalc::USEF67(), c.ifc67);
  }
}

// Source 1 -> heat exchanger with energy equation 5 (side 1) -> turbine 2
// -> pump 3 -> sink 4 in cycle 1; source 6 -> exchanger 5 (side 2) -> sink
// 7 in cycle 2.
struct ProductionRecords : vorcalc::testing::PlantRecords {
  void read(const TProFunSet& set) {
    std::string records;
    for (int f = 0; f < set.GetItemsInContainer(); ++f)
      records += " &PROFUN\tIPAPP=" + set[f].GetApparatus().String() + ", POWER=" + set[f].PowerpStr() + "  &END\r\n";
    vorcalc::CycleControl& c = vorcalc::CYCCOM;
    c.NAPP = 7;
    c.NLIN = 6;
    c.NCYCLE = 2;
    c.NTURB = 1;
    c.NPRODF = set.GetItemsInContainer();
    run(" &APDATA NO=1, TYPE=10, DELM=10.0 &END\r\n"
        " &APDATA NO=2, TYPE=3, ETHAM=0.98 &END\r\n"
        " &APDATA NO=3, TYPE=8, ETHAM=0.95 &END\r\n"
        " &APDATA NO=4, TYPE=10 &END\r\n"
        " &APDATA NO=5, TYPE=12 &END\r\n"
        " &APDATA NO=6, TYPE=10, DELM=5.0 &END\r\n"
        " &APDATA NO=7, TYPE=10 &END\r\n"
        " 1 1 5 1 1\r\n 2 5 2 1 1\r\n 3 2 3 1 1\r\n 4 3 4 1 1\r\n"
        " 5 6 5 12 2\r\n 6 5 7 21 2\r\n" +
            records,
        true);
    vorcalc::RDPROF(1);
    runtime::units().close_all();
  }
};

TEST_F(ProductionRecords, TheEngineReadsTheRowAndThePowerText) {
  TProFunSet set;
  auto turbineAndPump = std::make_unique<TRowNo>();
  ASSERT_TRUE(turbineAndPump->MakeSet("2, 3"));
  set.Add(std::make_unique<TProFun>(std::move(turbineAndPump), 12.5f));
  auto exchanger = std::make_unique<TRowNo>();
  ASSERT_TRUE(exchanger->MakeSet("5"));
  set.Add(std::make_unique<TProFun>(std::move(exchanger), 0.0f));
  read(set);
  EXPECT_EQ(vorcalc::NERRS(), 0);
  const auto out = listing();
  // 12.5 MW for turbine 2 and pump 3.
  EXPECT_NE(std::find(out.begin(), out.end(),
                      " POWER/HEAT PRODUCTION IS TO BE   12.5000 MW, PRODUCED BY THE FOLLOWING APPARATI:   2   3"),
            out.end());
}

TEST(AuxiliaryRecords, TheEngineReadsTheNameAndThePowerText) {
  const auto dir = vorcalc::testing::fresh_test_folder("generaldata");
  TAuxPowSet set;
  set.Add(std::make_unique<TAuxPow>("FANS", 1500.25));
  set.Add(std::make_unique<TAuxPow>("LIGHTING", 0.1));
  set.Add(std::make_unique<TAuxPow>("LARGE DRIVES", 12345678.0));
  std::string records;
  for (int k = 0; k < set.GetItemsInContainer(); ++k)
    records += " &AUXPOW\tNAME='" + set[k].GetName() + "',  POWER=" + set[k].PowerStr() + "  &END\r\n";
  std::ofstream(dir / "INFILE1", std::ios::binary) << "Title\r\n" << records << " @ EOF DS\r\n";
  auto& u = runtime::units();
  ASSERT_EQ(u.open(vorcalc::kUnitInput, (dir / "INFILE1").string(), runtime::OpenStatus::Old), 0);
  ASSERT_EQ(u.open(vorcalc::kUnitMessages, (dir / "OUTFIL3").string(), runtime::OpenStatus::Unknown), 0);
  vorcalc::RSTCNT();
  std::array<double, vorcalc::kAuxSlots> power{};
  std::array<vorcalc::AuxName, vorcalc::kAuxSlots> name{};
  vorcalc::RDAUXP(0, {}, {}, vorcalc::kAuxSlots, power, name);
  u.close(vorcalc::kUnitInput);
  u.close(vorcalc::kUnitMessages);
  EXPECT_EQ(vorcalc::NERRS(), 0);
  // "%.7g" keeps seven digits: 12345678 kW reaches the engine as 12345680.
  const double expected[] = {1500.25, 0.1, 12345680.0};
  const char* const names[] = {"FANS            ", "LIGHTING        ", "LARGE DRIVES    "};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(power[static_cast<std::size_t>(k)], expected[k]) << k;
    EXPECT_EQ(name[static_cast<std::size_t>(k)].view(), names[k]);
  }
}

// Every value of the surroundings that a plant file may hold, by the front
// end's check on opening and by the engine's reader of the same values:
// both take it or both refuse it. A composition is given in fractions to
// the engine, in mole per cent to the front end.
TEST(EnvironmentRecord, WhatOpensIsWhatTheEngineTakes) {
  struct Case {
    double pressure, temperature;
    int heaval;
    double n2;  // mole fraction of N2 beside O2; below 0: no composition
    bool taken;
  };
  const Case cases[] = {
      {1.01325, 25.0, 0, -1, true},        {1e-9, 25.0, 0, -1, true},       {0.0, 25.0, 0, -1, false},
      {-1.0, 25.0, 0, -1, false},          {1e4, 25.0, 0, -1, true},        {10000.5, 25.0, 0, -1, false},
      {1e300, 25.0, 0, -1, false},         {1.0, -273.15, 0, -1, false},    {1.0, -273.14, 0, -1, true},
      {1.0, -300.0, 0, -1, false},         {1.0, 1e4, 0, -1, true},         {1.0, 10000.01, 0, -1, false},
      {1.0, 1e300, 0, -1, false},          {1.0, 25.0, 1, -1, true},        {1.0, 25.0, 2, -1, true},
      {1.0, 25.0, 3, -1, false},           {1.0, 25.0, -1, -1, false},      {1.0, 25.0, 2, 0.79, true},
      {1.0, 25.0, 2, 1.0, true},           {1.0, 25.0, 2, 1.2, false},      {1.0, 25.0, 2, -0.2, false},
  };
  const auto dir = vorcalc::testing::fresh_test_folder("environment");
  for (const Case& c : cases) {
    char values[160];
    std::snprintf(values, sizeof values, "PRESS=%.17g, TEMP=%.17g, HEAVAL=%d", c.pressure, c.temperature, c.heaval);
    SCOPED_TRACE(values);
    auto composition = std::make_unique<media::TComposition>();
    std::string species;
    if (c.n2 != -1) {
      composition->Add("N2", c.n2 * 100);
      composition->Add("O2", (1 - c.n2) * 100);
      char fractions[80];
      std::snprintf(fractions, sizeof fractions, ", SPECIE='N2','O2', MOLFR=%.17g,%.17g", c.n2, 1 - c.n2);
      species = fractions;
    }
    const TEnvironment environment(std::move(composition), c.pressure, c.temperature, c.heaval);
    EXPECT_EQ(environment.Fault().empty(), c.taken) << environment.Fault();

    std::ofstream(dir / "INFILE1", std::ios::binary)
        << "Title\r\n &ENVIRN " << values << species << " &END\r\n @ EOF DS\r\n";
    auto& u = runtime::units();
    ASSERT_EQ(u.open(vorcalc::kUnitInput, (dir / "INFILE1").string(), runtime::OpenStatus::Old), 0);
    ASSERT_EQ(u.open(vorcalc::kUnitMessages, (dir / "OUTFIL3").string(), runtime::OpenStatus::Unknown), 0);
    vorcalc::RSTCNT();
    std::vector<char> names(8 * 25, ' '), elements(8 * 25, ' ');
    std::vector<double> fractions(25), inverse(25 * 25);
    vorcalc::EnvironmentSlices slices;
    slices.ENVSPC = names, slices.ENVELM = elements, slices.ENVMF = fractions, slices.ENVINV = inverse;
    double tenv = 0, penv = 0;
    std::int32_t nenvsp = 0, heaval = 0;
    bool exgon = false;
    vorcalc::RDENVI(slices, tenv, penv, nenvsp, exgon, heaval);
    u.close(vorcalc::kUnitInput);
    u.close(vorcalc::kUnitMessages);
    EXPECT_EQ(vorcalc::NERRS() == 0, c.taken);
  }
}

}  // namespace
}  // namespace corvane::generaldata
