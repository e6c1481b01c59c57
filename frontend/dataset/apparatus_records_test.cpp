// The apparatus records and the connection lines: heads by kind, the items
// and their line rule, the valve's flow by pipe, the medium number of
// two-sided apparatus, the records of species kept out of a reaction, the
// gas turbine's stack, and disconnected pipes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/dataset/data_set.h"
#include "frontend/dataset/test_support.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "platform/gui/testing/script.h"

namespace corvane::dataset {
namespace {

using namespace testing;

std::string Apdata(const std::string& head, const std::string& items = "") {
  return " &APDATA\t" + head + items + "  &END\r\n";
}

TEST_F(PlantTest, TheHeadFollowsTheKindAndOnlyGivenValuesAreWritten) {
  const struct {
    const char* name;
    std::function<TApparatus*()> build;
    std::string record;
  } cases[] = {
      {"a pump",
       [&] {
         TApparatus* a = Place(Kind::Pump, 3, "Feed pump");
         Give(a->NormalSlots, "POUT", 150);
         Give(a->NormalSlots, "ETHAI", 0.8);
         return a;
       },
       Apdata("NO=3, TYPE=8, APNAME='Feed pump'", ", POUT=  150, ETHAI=0.8")},
      // EEQCOD goes into TYPE and is not written again.
      {"a node with an energy equation",
       [&] {
         TApparatus* a = Place(Kind::Node, 4, "Mixer");
         Give(a->NormalSlots, "EEQCOD", 1);
         Give(a->NormalSlots, "DELP", 0.5);
         return a;
       },
       Apdata("NO=4, TYPE=11, APNAME='Mixer'", ", DELP=0.5")},
      {"a node without",
       [&] {
         TApparatus* a = Place(Kind::Node, 5, "Splitter");
         Give(a->NormalSlots, "EEQCOD", 0);
         Give(a->NormalSlots, "RMASS1", 2.5);
         return a;
       },
       Apdata("NO=5, TYPE=9, APNAME='Splitter'", ", RMASS(1)=  2.5")},
      // A furnace keeps its radiation constant where a general exchanger
      // has PRISEC.
      {"a furnace",
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 6, "Furnace");
         a->SetSubtype(1);
         Give(a->NormalSlots, "EEQCOD", 0);
         Give(a->NormalSlots, "TOUT1", 540);
         Give(a->OffDesignSlots, "CRAD", 2e-8);
         return a;
       },
       Apdata("NO=6, TYPE=12, APNAME='Furnace'", ", TOUT1=  540")},
      {"a general exchanger with an energy equation",
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 7, "Cooler");
         Give(a->NormalSlots, "EEQCOD", 1);
         return a;
       },
       Apdata("NO=7, TYPE=12, APNAME='Cooler'")},
      {"a general exchanger with PRISEC",
       [&] {
         TApparatus* a = Place(Kind::HeatExchanger, 8, "Heater");
         Give(a->OffDesignSlots, "CRAD", 2);
         return a;
       },
       Apdata("NO=8, TYPE=6, APNAME='Heater'", ", PRISEC=2")},
      {"a heat sink",
       [&] {
         TApparatus* a = Place(Kind::HeatSink, 9, "Sink");
         Give(a->NormalSlots, "DELE", 100);
         return a;
       },
       Apdata("NO=9, TYPE=10, APNAME='Sink'", ", SUBTYP=1, DELE=  100")},
      {"a quote in the name", [&] { return Place(Kind::Pump, 10, "Bob's pump"); },
       Apdata("NO=10, TYPE=8, APNAME='Bob''s pump'")},
      {"a fuel cell of the first subtype", [&] { return PlaceShaped(FuelCellShape, 11); },
       Apdata("NO=11, TYPE=21, APNAME='Shaped'")},
      // Over-voltage and resistance are &APDATA items of the fuel cell.
      // Head 40, subtype 59; V_OVER's separator makes 60, its item 72, so
      // the next separator passes 60.
      {"a fuel cell of the second subtype",
       [&] {
         TApparatus* a = PlaceShaped(FuelCellShape, 12);
         a->SetSubtype(1);
         Give(a->GeometrySlots, "V_OVER", 0.1);
         Give(a->GeometrySlots, "R_OHM ", 0.02);
         Give(a->GeometrySlots, "NCELL", 100);
         return a;
       },
       Apdata("NO=12, TYPE=21, APNAME='Shaped'", ", FCTYPE='SOFC-IIR', V_OVER=0.1, \r\n\t\tR_OHM =0.02")},
      {"a compressor of a map subtype",
       [&] {
         TApparatus* a = PlaceShaped(CompressorShape, 13);
         a->SetSubtype(1);
         Give(a->NormalSlots, "POUT", 12);
         return a;
       },
       Apdata("NO=13, TYPE=29, APNAME='Shaped'", ", COTYPE='ROVOZ-A', POUT=  12")},
      // Head 40 characters; PIN ends at 50, POUT at 61; the separator
      // before TOUT makes 62, past 60: a new line counted from 9.
      {"a long line",
       [&] {
         TApparatus* a = Place(Kind::SinkSource, 14, "Source");
         Give(a->NormalSlots, "PIN", 1);
         Give(a->NormalSlots, "POUT", 2);
         Give(a->NormalSlots, "TOUT", 20);
         Give(a->NormalSlots, "DELM", 500);
         return a;
       },
       Apdata("NO=14, TYPE=10, APNAME='Source'", ", PIN=  1, POUT=  2, \r\n\t\tTOUT=  20, DELM=  500")},
      {"a generator", [&] { return Place(Kind::Generator, -1); }, ""},
  };
  const pipe::TPipeCollection none;
  for (const auto& c : cases) {
    TApparatus* a = c.build();
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(Written([&](TDataSet& d) { d.NamelistAPDATA(*a, none); }), c.record) << c.name;
  }
}

TEST_F(PlantTest, AValveGivesTheFlowOfOneOfItsPipesByItsPlaceAmongThem) {
  const struct {
    const char* name;
    std::vector<int> entering, leaving;
    double pipe, flowType;
    std::string items;
  } cases[] = {
      // Pipe 9 is the second of the sorted leaving pipes 6, 9.
      {"one in, two out", {4}, {9, 6}, 9, 0, ", RMASS(2)=  3"},
      {"a volume flow", {4}, {9, 6}, 6, 1, ", RVOL(1)=  3"},
      {"a pipe of another apparatus", {4}, {9, 6}, 7, 0, ""},
      {"one in, one out", {20}, {21}, 20, 0, ", RMASS(1)=  3"},
      {"six out", {30}, {36, 31, 32, 33, 34, 35}, 36, 2, ", RVOLN(6)=  3"},
      {"two in, one out", {41, 40}, {42}, 41, 0, ", RMASS(2)=  3"},
  };
  // Each case its own valve, whose pipes carry the case's numbers plus a
  // hundred times the valve's number (the order stays).
  int number = 100;
  for (const auto& c : cases) {
    TApparatus* valve = Place(Kind::Valve, ++number, "Valve");
    for (const int p : c.entering) Connect(p + number * 100, 1, number);
    for (const int p : c.leaving) Connect(p + number * 100, number, 2);
    Give(valve->NormalSlots, "PIPE", c.pipe + number * 100);
    Give(valve->NormalSlots, "FLOW", 3);
    Give(valve->NormalSlots, "FLTYPE", c.flowType);
    EXPECT_EQ(Written([&](TDataSet& d) { d.NamelistAPDATA(*valve, {}); }),
              Apdata("NO=" + std::to_string(number) + ", TYPE=14, APNAME='Valve'", c.items))
        << c.name;
  }

  TApparatus* relative = Place(Kind::Valve, 200, "Valve");
  Give(relative->NormalSlots, "DELP", 0.2);
  Give(relative->NormalSlots, "PIPREL", 12);
  Give(relative->NormalSlots, "ABSREL", 1);
  EXPECT_EQ(Written([&](TDataSet& d) { d.NamelistAPDATA(*relative, {}); }),
            Apdata("NO=200, TYPE=14, APNAME='Valve'", ", DELP=0.2, PIPE=  12"));
}

TEST_F(PlantTest, ATwoSidedApparatusNamesTheSideOfItsFeedingPipe) {
  TApparatus* condenser = Place(Kind::Condenser, 5, "Condenser");
  // Pipes 1 and 2 leave the condenser, 3 and 4 enter it. Columns: number,
  // from, to, link codes at both ends, cycle, drawn code at the exit.
  const struct {
    const char* name;
    pipe::TPipeCollection pipes;
    std::string items;
  } cases[] = {
      // Outlets in one cycle: the link code of the inlet drawn on side 1
      // (drawn code 11).
      {"outlets in one cycle",
       Collection({{1, 5, 9, 1, 1, 1}, {2, 5, 10, 2, 1, 1}, {3, 8, 5, 1, 3, 2, 21}, {4, 7, 5, 1, 2, 1, 11}}),
       ", MEDNR=2"},
      // Outlets in two cycles: that inlet's cycle.
      {"outlets in two cycles",
       Collection({{1, 5, 9, 1, 1, 1}, {2, 5, 10, 2, 1, 3}, {3, 8, 5, 1, 3, 2, 21}, {4, 7, 5, 1, 2, 3, 11}}),
       ", MEDNR=3"},
      // No inlet drawn with 1: the last one taken, the first pushed.
      {"no inlet drawn with 1",
       Collection({{1, 5, 9, 1, 1, 1}, {3, 8, 5, 1, 3, 2, 21}, {4, 7, 5, 1, 2, 1, 22}}), ", MEDNR=3"},
      {"a side of 1 is left to the engine", Collection({{1, 5, 9, 1, 1, 1}, {4, 7, 5, 1, 1, 1, 11}}), ""},
      {"no outlet", Collection({{4, 7, 5, 1, 2, 1, 11}}), ""},
      {"no inlet", Collection({{1, 5, 9, 1, 2, 1}}), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](TDataSet& d) { d.NamelistAPDATA(*condenser, c.pipes); }),
              Apdata("NO=5, TYPE=4, APNAME='Condenser'", c.items))
        << c.name;
  }
}

TEST_F(PlantTest, SpeciesKeptOutOfTheReactionAreWrittenForTheFeedingPipe) {
  const struct {
    const char* name;
    int type;
    bool bypassedEmpty, separatedEmpty;
    int feedCode;
    std::string before;
  } cases[] = {
      {"a combustor fed on code 2", Kind::Combustor, false, false, 2,
       " &NONCEC \tPIPE =3, AMLFR5=0.05  &END\r\n &NONCEC \tPIPE =3, AMLFR6=0.07  &END\r\n"},
      {"the bypassed set empty", Kind::Gasifier, true, false, 2, " &NONCEC \tPIPE =3, AMLFR6=0.07  &END\r\n"},
      {"a separator fed on code 1", Kind::Separator, false, true, 1, " &NONCEC \tPIPE =3, AMLFR5=0.05  &END\r\n"},
      {"a combustor fed on code 1", Kind::Combustor, false, false, 1, ""},
  };
  int number = 0;
  for (const auto& c : cases) {
    ++number;
    auto* a = Add(new TChemicalApparatus(Plant->Scheme(), number, c.type, c.bypassedEmpty, c.separatedEmpty));
    // Pipe 2 enters on code 4, pipe 3 on the case's code; pipe 3 is taken
    // first.
    const pipe::TPipeCollection pipes = Collection({{2, 9, number, 1, 4, 1}, {3, 8, number, 1, c.feedCode, 1}});
    EXPECT_EQ(Written([&](TDataSet& d) { d.NamelistAPDATA(*a, pipes); }),
              c.before + Apdata("NO=" + std::to_string(number) + ", TYPE=13, APNAME='Reactor'"))
        << c.name;
  }
}

TEST_F(PlantTest, AGasTurbineIsNotWrittenButItsStackIsSetForItsOutlet) {
  auto* turbine = static_cast<TGasTurbine*>(Add(new TGasTurbine(Plant->Scheme(), 30, 6)));
  TApparatus* stack = Add(apparatus::CreateApparatus(Kind::SinkSource, turbine, {0, 0}, 25005));
  stack->SetName("Stack");
  turbine->SetApparatus(5, stack);
  Give(stack->NormalSlots, "DELP", 0.1);
  Give(stack->NormalSlots, "DELH", 5);
  // To the atmosphere: its pressure, no drop, no enthalpy difference. The
  // engine knows the stack, the plant's only apparatus, as 31, above the
  // gas turbine's own 30, which names the compound in the engine's tables.
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlApdata({}); }), Apdata("NO=31, TYPE=10, APNAME='Stack'", ", PIN=  1.01325"));
  // Into a pipe: no drop, no difference, and the atmosphere's pressure
  // while the sink where the exhaust ends is given none...
  const pipe::TPipeCollection exhaust = Collection({{7, 25005, 40, 1, 1, 1}});
  TApparatus* sink = Place(Kind::SinkSource, 40);
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlApdata(exhaust); }),
            Apdata("NO=40, TYPE=10, APNAME='Sink/Source'") +
                " &APDATA\tNO=41, TYPE=10, APNAME='Stack', PIN=  1.01325, DELP=0, \r\n\t\tDELH=0  &END\r\n");
  // ... and the pressure from there once it is given one.
  Give(sink->NormalSlots, "PIN", 1.02);
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlApdata(exhaust); }),
            Apdata("NO=40, TYPE=10, APNAME='Sink/Source'", ", PIN=  1.02") +
                Apdata("NO=41, TYPE=10, APNAME='Stack'", ", DELP=0, DELH=0"));
}

// The gas turbine's parts within its border: all but its air and fuel
// sources (parts 0 and 2), where the plant takes them in, and its stack
// (part 5) unless a pipe takes the exhaust on from there.
TEST_F(PlantTest, AGasTurbinesCompoundRecordNamesThePartsWithinItsBorder) {
  using GT = gasturbine::TGasTurbine;
  auto* turbine = static_cast<GT*>(Add(new GT(Plant->Scheme(), {300, 300}, 6)));
  for (unsigned i = 0; i < GT::PartCount; ++i) Add(turbine->GetApparatus(i));
  // The parts by the engine's numbers, above the gas turbine's own 6.
  const auto number = [&](unsigned part) {
    return std::to_string(document::TEngineNumbers(*Plant).Apparatus(turbine->GetApparatus(part)->GetNumber()));
  };
  std::string inner = number(1) + ", " + number(3) + ", " + number(4);
  const std::string dummies = number(6) + ", " + number(7) + ", " + number(8);
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlCompound({}); }),
            " &COMPND\tNO=6, APNAME='Gas Turbine', \r\n\t\tPARTS=" + inner + ", " + dummies + "  &END\r\n");
  const pipe::TPipeCollection exhaust = Collection({{7, turbine->GetApparatus(5)->GetNumber(), 40, 1, 1, 1}});
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlCompound(exhaust); }),
            " &COMPND\tNO=6, APNAME='Gas Turbine', \r\n\t\tPARTS=" + inner + ", " + number(5) + ", " + dummies +
                "  &END\r\n");
}

TEST_F(PlantTest, EachPipeGetsALineOfNumbersCodesAndCycle) {
  Place(Kind::Pump, 2);
  Place(Kind::Condenser, 5);
  Place(Kind::Turbine, 6);
  Connect(7, 2, 5);
  Shaft(-1, 2, 6);
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetTopograph(Collection({{7, 2, 5, 1, 2, 1}})); }), "7\t2\t5  \t12   \t1\r\n");
}

TEST_F(PlantTest, ShaftsGiveNoLine) {
  Place(Kind::Pump, 2);
  Place(Kind::Turbine, 6);
  Shaft(-1, 2, 6);
  Shaft(-2, 6, 2);
  EXPECT_EQ(Written([&](TDataSet& d) { d.GetTopograph({}); }), "");
}

TEST_F(PlantTest, DisconnectedPipesGoIntoOneComplaintAndTheRestIsWritten) {
  Place(Kind::Pump, 2);
  Place(Kind::Condenser, 5);
  Connect(3, 2, 0);
  Connect(7, 2, 5);
  Connect(8, 0, 5);
  std::string faults;
  EXPECT_EQ(Written([&](TDataSet& d) {
              d.GetTopograph(Collection({{7, 2, 5, 1, 2, 1}}));
              faults = d.ConnectionFaults;
            }),
            "7\t2\t5  \t12   \t1\r\n");
  EXPECT_EQ(faults,
            "Pipe number 3 disconnected.Pipe number 8 disconnected. Unable to proceed. Please check your pipe "
            "connections.");
  // Written while the user draws: no box stands in the way of the next click.
  EXPECT_TRUE(gui::testing::Script().Calls().empty());
}

}  // namespace
}  // namespace corvane::dataset
