// The changes of state the water- and steam-side kinds record after a
// calculation, and the results they compute, on results read from export
// texts built here; saturation states come from the stand-in server
// (IAPWS-IF97).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/apparatus/test_support.h"
#include "frontend/apparatus/turbine.h"

namespace corvane::apparatus {
namespace {

using namespace testing;
using resultview::TProcessDescriptor;

struct TPipe {
  int number, from, to;
  float m, p0, p1, t0, t1, h0, h1;
};

struct TUnit {
  int number;
  int type;
  // For the heat-exchanging types: outlet and inlet of the primary side.
  int primaryOut = 0, primaryIn = 0;
};

// An export text with the pipes, the apparatus records and an empty plant
// summary; the computed results of each record start as not given.
std::string ExportText(const std::vector<TPipe>& pipes, const std::vector<TUnit>& units) {
  std::ostringstream t;
  t << " NERIDA version 11\n97\n0\n1\n   1,IF97        ,   1,Water                           ,1.00000000\n";
  t << pipes.size() << '\n';
  for (const TPipe& p : pipes) {
    t << p.number << ',' << p.from << ',' << p.to << ",1,1," << p.m << ",0,0,0," << p.p0 << ',' << p.p1 << ",0,0,0,"
      << p.t0 << ',' << p.t1 << ',' << p.h0 << ',' << p.h1 << " ,\n";
    t << "0,0,0,0,0,0,0,0,0,0,0,0,WATERSTM,-1,0,0,-8888.8\n";
  }
  t << units.size() << '\n';
  for (const TUnit& u : units) {
    t << u.number << ",UNIT" << u.number << ',' << u.type << ",0,0,0,0,0,0";
    switch (u.type) {
      case 1: case 2: t << ",0,0,0,0,0"; break;
      case 3: t << ",0,0,0,0"; break;
      case 15: t << ",0"; break;
      // Pipes, heat, 417, 418, flow sense; no profile points on either side.
      default: t << ',' << u.primaryOut << ',' << u.primaryIn << ",0,0,0,0\n,0,0"; break;
    }
    t << '\n';
  }
  t << "0\n0,0,0\n0\n0\n0,0\n0\n0,0,0\n0\n0\n0\n0,0,0,0\n0,0,0,0\n";
  return t.str();
}

// The apparatus's own float result of the code; a huge negative when absent.
float OwnResult(nerida::TCalculationResults& results, int number, int code) {
  const nerida::TAResult* item = results.Get(nerida::lookup::kApparatus, number)->Get(code, 0);
  if (!item || item->Type() != nerida::kFloatResult) return -1e30f;
  return *static_cast<const float*>(item->Value());
}

struct TAnalysed {
  TFakeEnergySystem system;
  nerida::TCalculationResults results;
  TApparatus* unit = nullptr;

  // One apparatus of the diagram type (number 1) analysed on the pipes.
  TAnalysed(int diagramType, int engineType, const std::vector<TPipe>& pipes, int primaryOut = 0, int primaryIn = 0) {
    unit = system.Place(diagramType, {0, 0}, true);
    std::istringstream in(ExportText(pipes, {{unit->GetNumber(), engineType, primaryOut, primaryIn}}));
    EXPECT_TRUE(results.read(in));
    EXPECT_EQ(results.PipeCount(), static_cast<int>(pipes.size()));
    unit->DvAnalyseResults(0, reinterpret_cast<gui::TParam2>(&results));
  }
  float Result(int code) { return OwnResult(results, unit->GetNumber(), code); }
  const std::vector<std::unique_ptr<TProcessDescriptor>>& Descriptors() const { return unit->GetProcessDescriptors(); }
};

struct TLeg {
  float p0, h0, p1, h1, flow;
};

// Each trajectory as from-state, to-state and flow.
void ExpectLegs(const TProcessDescriptor& d, const std::vector<TLeg>& legs, float tolerance = 0.01f) {
  ASSERT_EQ(d.Trajectories.size(), legs.size());
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const auto& t = *d.Trajectories[i];
    ASSERT_TRUE(t.From && t.To) << i;
    EXPECT_NEAR(t.From->Pressure, legs[i].p0, tolerance) << i;
    EXPECT_NEAR(t.From->Enthalpy, legs[i].h0, tolerance) << i;
    EXPECT_NEAR(t.To->Pressure, legs[i].p1, tolerance) << i;
    EXPECT_NEAR(t.To->Enthalpy, legs[i].h1, tolerance) << i;
    EXPECT_NEAR(t.Flow, legs[i].flow, 1e-4f) << i;
  }
}

// Saturated liquid and vapour, IAPWS-IF97 tables.
constexpr float hl100 = 1407.87f, hv100 = 2725.47f;  // 10 MPa
constexpr float hl6 = 670.38f, hv6 = 2756.14f;       // 0.6 MPa

TEST(SteamSideProcesses, BoilerLegsFollowTheSaturationStates) {
  struct Case {
    const char* what;
    float pin, hout;
    std::vector<TLeg> legs;
  };
  // p_mid = p_in + 0.7 (p_out - p_in) = 100 bar for p_in = p_out = 100.
  const Case cases[] = {
      {"outlet below saturated liquid", 100, 1200, {{100, 600, 100, 1200, 50}}},
      {"outlet wet", 100, 2000, {{100, 600, 100, hl100, 50}, {100, hl100, 100, 2000, 50}}},
      {"outlet superheated (100 bar, 500 C)", 100, 3375.06f,
       {{100, 600, 100, hl100, 50}, {100, hl100, 100, hv100, 50}, {100, hv100, 100, 3375.06f, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAnalysed a(1, 1, {{1, 9, 1, 50, 101, c.pin, 100, 140, 600, 600}, {2, 1, 9, 50, 100, 99, 500, 495, c.hout, c.hout}});
    ASSERT_EQ(a.Descriptors().size(), 1u);
    EXPECT_EQ(a.Descriptors()[0]->Side, 0);
    ExpectLegs(*a.Descriptors()[0], c.legs, 0.02f);
    EXPECT_NEAR(a.Result(466), c.pin - 100, 1e-4);
    EXPECT_NEAR(a.Result(467), 500 - 140, 1e-4);  // T_out at its entrance less T_in at its exit
  }
  // With a pressure drop the evaporation lies at 70 % of the way: 110 ->
  // 100 bar gives 103 bar.
  TAnalysed drop(1, 1, {{1, 9, 1, 50, 111, 110, 100, 140, 600, 600}, {2, 1, 9, 50, 100, 99, 500, 495, 3375, 3375}});
  ASSERT_EQ(drop.Descriptors().size(), 1u);
  ASSERT_EQ(drop.Descriptors()[0]->Trajectories.size(), 3u);
  EXPECT_NEAR(drop.Descriptors()[0]->Trajectories[1]->From->Pressure, 103, 1e-4);
  EXPECT_NEAR(drop.Result(466), 10, 1e-4);
}

TEST(SteamSideProcesses, MissingPipesRecordNothingAndLeaveTheResults) {
  // Only an inlet: boiler, reheater, deaerator and turbine record nothing.
  struct Case {
    int diagramType, engineType;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{8, 7}, Case{4, 3}, Case{5, 4}, Case{6, 5}}) {
    SCOPED_TRACE(c.diagramType);
    TAnalysed a(c.diagramType, c.engineType, {{1, 9, 1, 50, 101, 100, 100, 140, 600, 600}});
    EXPECT_TRUE(a.Descriptors().empty()) << c.diagramType;
    for (int code : {466, 467, 472, 473, 474, 475}) {
      const float v = a.Result(code);
      if (v > -1e29f) {
        EXPECT_FLOAT_EQ(v, -8888.8f) << c.diagramType << " " << code;
      }
    }
  }
}

TEST(SteamSideProcesses, DeaeratorChainCarriesTheSteamFlowDownToTheFeedWater) {
  // Steam 10 kg/s at 2800 from 6.5 bar, feed water 90 kg/s at 150 from 7
  // bar, outlet at 6 bar with 600.
  TAnalysed a(8, 7,
              {{1, 9, 1, 10, 6.6f, 6.5f, 170, 170, 2800, 2800},
               {2, 8, 1, 90, 7.1f, 7, 35, 35, 150, 150},
               {3, 1, 7, 100, 6, 5.9f, 140, 140, 600, 600}});
  ASSERT_EQ(a.Descriptors().size(), 1u);
  ExpectLegs(*a.Descriptors()[0],
             {{6.5f, 2800, 6, 2800, 10},
              {7, 150, 6, 150, 90},
              {6, 2800, 6, hv6, 10},
              {6, hv6, 6, hl6, 10},
              {6, hl6, 6, 600, 10},
              {6, 600, 6, 150, 10}},
             0.2f);  // the saturation states to table accuracy
  EXPECT_NEAR(a.Result(466), 0.5f, 1e-5);
  EXPECT_EQ(a.Result(417), 0);
  EXPECT_FLOAT_EQ(a.Result(418), -8888.8f);  // no temperature profile
}

TEST(SteamSideProcesses, DrumSharesEachInletBetweenTheOutletStates) {
  struct Case {
    const char* what;
    float ha, hb, hx, hy;
    // Flows to the low and the high node of inlet a (40 kg/s), then b (60).
    float aLow, aHigh, bLow, bHigh;
  };
  const Case cases[] = {
      {"both below the low outlet", 1000, 1200, 2725, 1408, 40, 0, 60, 0},
      {"one exactly at the high outlet", 1000, 2725, 1408, 2725, 40, 0, 0, 60},
      {"one above the high outlet", 1408, 2800, 2725, 1408, 40, 0, 0, 60},
      // (1737.25 - 1408) / (2725 - 1408) = 0.25
      {"by the lever rule", 1737.25f, 1408, 2725, 1408, 30, 10, 60, 0},
      {"outlets of one enthalpy", 1408, 1408, 1408, 1408, 0, 40, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAnalysed a(15, 15,
                {{1, 1, 7, 50, 100, 99, 300, 300, c.hx, c.hx},
                 {2, 8, 1, 40, 101, 100, 300, 300, c.ha, c.ha},
                 {3, 1, 6, 50, 100, 98, 300, 300, c.hy, c.hy},
                 {4, 9, 1, 60, 101, 100, 300, 300, c.hb, c.hb}});
    ASSERT_EQ(a.Descriptors().size(), 1u);
    const TProcessDescriptor& d = *a.Descriptors()[0];
    ASSERT_EQ(d.Nodes.size(), 4u);
    const float high = std::max(c.hx, c.hy), low = std::min(c.hx, c.hy);
    // The pressure of the first outlet at its far end.
    ExpectLegs(d, {{99, c.ha, 99, low, c.aLow}, {99, c.ha, 99, high, c.aHigh},
                   {99, c.hb, 99, low, c.bLow}, {99, c.hb, 99, high, c.bHigh}}, 0.01f);
    for (const auto& t : d.Trajectories) EXPECT_FALSE(std::isnan(t->Flow));
  }
  TAnalysed three(15, 15,
                  {{1, 1, 7, 50, 100, 99, 300, 300, 2725, 2725},
                   {2, 8, 1, 40, 101, 100, 300, 300, 1000, 1000},
                   {3, 1, 6, 50, 100, 98, 300, 300, 1408, 1408},
                   {4, 9, 1, 30, 101, 100, 300, 300, 1100, 1100},
                   {5, 10, 1, 30, 101, 100, 300, 300, 1200, 1200}});
  ASSERT_EQ(three.Descriptors().size(), 1u);
  EXPECT_TRUE(three.Descriptors()[0]->Nodes.empty());
  EXPECT_TRUE(three.Descriptors()[0]->Trajectories.empty());
}

TEST(SteamSideProcesses, CondenserAndFlashHeaterSides) {
  struct Case {
    int diagramType, engineType;
    float drainT;
    float subcooling;
  };
  // Steam enters at 60.0 C; the condensate leaves at 58.0 C: 475 is
  // 58.0 - (the last drain temperature) when all drains agree within 0.001.
  const Case cases[] = {
      {5, 4, 60.0005f, 58.0f - 60.0005f},
      {5, 4, 60.01f, -8888.8f},
      {6, 5, 60.0005f, 58.0f - 60.0005f},
      {6, 5, 60.01f, -8888.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.diagramType << " drain at " << c.drainT);
    // Cooling water 1 -> 2 (primary), steam 3 and drain 4 in, condensate 5 out.
    TAnalysed a(c.diagramType, c.engineType,
                {{1, 9, 1, 500, 2.6f, 2.5f, 20, 20, 84, 84},
                 {2, 1, 8, 500, 2.0f, 1.9f, 30, 30, 125, 125},
                 {3, 7, 1, 10, 0.22f, 0.21f, 62, 60.0f, 2500, 2500},
                 {4, 6, 1, 2, 0.3f, 0.25f, 65, c.drainT, 300, 300},
                 {5, 1, 5, 12, 0.2f, 0.19f, 58, 58, 240, 240}},
                2, 1);
    ASSERT_EQ(a.Descriptors().size(), 2u);
    EXPECT_EQ(a.Descriptors()[0]->Side, 1);
    EXPECT_EQ(a.Descriptors()[1]->Side, 2);
    ExpectLegs(*a.Descriptors()[0], {{2.5f, 84, 2.0f, 125, 500}});
    // Throttled steam and drain, then 2500 -> 300 -> 251.42 (saturated
    // liquid at 0.2 bar) -> 240, each link with what has come down.
    ExpectLegs(*a.Descriptors()[1],
               {{0.21f, 2500, 0.2f, 2500, 10}, {0.25f, 300, 0.2f, 300, 2}, {0.2f, 2500, 0.2f, 300, 10},
                {0.2f, 300, 0.2f, 251.42f, 12}, {0.2f, 251.42f, 0.2f, 240, 12}},
               0.05f);
    EXPECT_NEAR(a.Result(472), 0.5f, 1e-5);   // 2.5 - 2.0
    EXPECT_NEAR(a.Result(474), 10, 1e-5);     // 30 - 20
    EXPECT_NEAR(a.Result(473), 0.01f, 1e-5);  // lowest inlet pressure 0.21 less 0.2
    EXPECT_NEAR(a.Result(475), c.subcooling, 1e-4);
  }
}

TEST(SteamSideProcesses, ACondenserWithoutSteamOrDrainComparesNothing) {
  // Cooling water 1 -> 2 and the condensate 5 alone: no inlet pressure or
  // temperature for 473 and 475.
  TAnalysed a(5, 4,
              {{1, 9, 1, 500, 2.6f, 2.5f, 20, 20, 84, 84},
               {2, 1, 8, 500, 2.0f, 1.9f, 30, 30, 125, 125},
               {5, 1, 5, 12, 0.2f, 0.19f, 58, 58, 240, 240}},
              2, 1);
  EXPECT_NEAR(a.Result(472), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(a.Result(473), -8888.8f);
  EXPECT_FLOAT_EQ(a.Result(475), -8888.8f);
}

TEST(SteamSideProcesses, TurbineExpansionLineThroughTheBleeds) {
  // Outlets visited as 5 bar, 0.05 bar (exhaust), 20 bar.
  TAnalysed a(4, 3,
              {{1, 9, 1, 100, 101, 100, 500, 500, 3375, 3375},
               {2, 1, 8, 10, 5, 4.9f, 200, 200, 2850, 2850},
               {3, 1, 7, 70, 0.05f, 0.05f, 33, 33, 2300, 2300},
               {4, 1, 6, 20, 20, 19.5f, 300, 300, 3020, 3020}});
  ASSERT_EQ(a.Descriptors().size(), 1u);
  const TProcessDescriptor& d = *a.Descriptors()[0];
  ExpectLegs(d, {{100, 3375, 20, 3020, 100},
                 {20, 3020, 20, 3020, 20},
                 {20, 3020, 5, 2850, 80},
                 {5, 2850, 5, 2850, 10},
                 {5, 2850, 0.05f, 2300, 70}});
  for (const auto& t : d.Trajectories) EXPECT_EQ(t->Interpolate, 0);

  // Two outlets of one pressure: the first visited is the exhaust.
  TAnalysed equal(4, 3,
                  {{1, 9, 1, 50, 101, 100, 500, 500, 3375, 3375},
                   {2, 1, 8, 30, 5, 4.9f, 200, 200, 2400, 2400},
                   {3, 1, 7, 20, 5, 4.9f, 200, 200, 2450, 2450}});
  ASSERT_EQ(equal.Descriptors().size(), 1u);
  ExpectLegs(*equal.Descriptors()[0], {{100, 3375, 5, 2450, 50}, {5, 2450, 5, 2450, 20}, {5, 2450, 5, 2400, 30}});

  TAnalysed single(3, 3, {{1, 9, 1, 50, 101, 100, 500, 500, 3375, 3375}, {2, 1, 8, 50, 0.1f, 0.1f, 46, 46, 2400, 2400}});
  ASSERT_EQ(single.Descriptors().size(), 1u);
  ExpectLegs(*single.Descriptors()[0], {{100, 3375, 0.1f, 2400, 50}});
}

TEST(SteamSideProcesses, ReheaterLegAndItsDifferences) {
  TAnalysed a(2, 2, {{1, 9, 1, 80, 30.5f, 30, 352, 350, 3095, 3095}, {2, 1, 8, 80, 28, 27.5f, 540, 538, 3540, 3540}});
  ASSERT_EQ(a.Descriptors().size(), 1u);
  ExpectLegs(*a.Descriptors()[0], {{30, 3095, 28, 3540, 80}});
  EXPECT_EQ(a.Descriptors()[0]->Trajectories[0]->Interpolate, 1);
  EXPECT_NEAR(a.Result(466), 2, 1e-5);
  EXPECT_NEAR(a.Result(467), 190, 1e-4);
}

}  // namespace
}  // namespace corvane::apparatus
