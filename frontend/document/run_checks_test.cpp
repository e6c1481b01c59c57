// What stops a plant before the engine is asked: nothing drawn, an
// apparatus that no pipe feeds or drains, a pipe that ends in the open, a
// closed cycle that nothing gives its mass flow.
// A plant the engine can take passes, so that no run of a drawn plant is
// refused on a guess.

#include "frontend/document/run_checks.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "frontend/document/run_seams.h"
#include "frontend/document/test_support.h"
#include "platform/gui/testing/script.h"

namespace corvane::document {
namespace {

using namespace testing;
using gui::testing::Script;

class RunChecks : public testing::Plant {
 public:
  using Plant::BuildSmallPlant;
  using Plant::Connect;
  using Plant::Doc;
  using Plant::Place;
  const int Node = apparatus::testing::kFakeTypeOffset + apparatus::testing::NodeKind.Type;

  // A pipe drawn from the apparatus's outlet and left in the open.
  TPipe* LeaveOpen(TApparatus* from, int number) {
    apparatus::TInOutlet start;
    EXPECT_TRUE(from->GetOutlet(from->GetRefPoint(), start, CT::Gas));
    auto* p = new TPipe(Doc->Scheme(), start, number, &Status, from, CT::Gas, Doc->PipeLegend());
    p->AddPoint({start.X + 200, start.Y});
    Doc->Pipes().Add(p);
    return p;
  }
};

// A plant of its own for each case.
struct FreshPlant : RunChecks {
  void TestBody() override {}
};

TEST_F(RunChecks, EachApparatusAndPipeThatStopsTheRunIsNamedOnce) {
  struct Case {
    const char* what;
    std::function<void(RunChecks&)> draw;
    std::string faults;
  };
  const std::string nothing = "The plant has no apparatus yet: draw it with the palettes' tools first.\n";
  const Case cases[] = {
      {"an empty plant", [](RunChecks&) {}, nothing},
      {"a generator alone", [](RunChecks& t) { t.Place(apparatus::DiagramType::Generator, {0, 600}, -1); },
       nothing},
      {"a closed ring of apparatus", [](RunChecks& t) { t.BuildSmallPlant(); }, ""},
      {"an apparatus without pipes, one without an outlet pipe",
       [](RunChecks& t) {
         t.BuildSmallPlant();
         t.Place(t.Node, {0, 900}, 20);
         TApparatus* end = t.Place(t.Node, {600, 900}, 21);
         TApparatus* from = nullptr;
         t.Doc->Apparatus().GetApparatus(19, from);
         t.Connect(from, from->GetRefPoint(), CT::Gas, 11, end, end->GetRefPoint());
       },
       "Apparatus 20 (Node) has no pipe at its inlets nor at its outlets.\n"
       "Apparatus 21 (Node) has no pipe at its outlets.\n"},
      {"a condenser without cooling water",
       [](RunChecks& t) {
         namespace D = apparatus::DiagramType;
         TApparatus* source = t.Place(D::SinkSource, {0, 1500}, 30);
         TApparatus* condenser = t.Place(D::Condenser, {300, 1500}, 31);
         TApparatus* sink = t.Place(D::SinkSource, {600, 1500}, 32);
         // Steam into the top, condensate out of the hot well.
         t.Connect(source, source->GetRefPoint(), CT::Steam, 1, condenser, {300, 1480});
         t.Connect(condenser, {300, 1542}, CT::Water, 2, sink, sink->GetRefPoint());
       },
       "Apparatus 31 (Condenser) has no pipe at its inlet of side 1 (cooling water).\n"
       "Apparatus 31 (Condenser) has no pipe at its outlet of side 1 (cooling water).\n"},
      {"a steam cycle without a pump",
       [](RunChecks& t) {
         namespace D = apparatus::DiagramType;
         TApparatus* boiler = t.Place(D::Boiler, {0, 2000}, 40);
         TApparatus* turbine = t.Place(D::Turbine, {400, 2000}, 41);
         t.Connect(boiler, boiler->GetRefPoint(), CT::Steam, 40, turbine, turbine->GetRefPoint());
         t.Connect(turbine, turbine->GetRefPoint(), CT::Steam, 41, boiler, boiler->GetRefPoint());
       },
       "Pipes 40, 41 make a closed cycle without a pump, a compressor or a sink/source: nothing sets its mass "
       "flow.\n"},
      {"a steam cycle with its feed pump",
       [](RunChecks& t) {
         namespace D = apparatus::DiagramType;
         TApparatus* boiler = t.Place(D::Boiler, {0, 2000}, 40);
         TApparatus* turbine = t.Place(D::Turbine, {400, 2000}, 41);
         TApparatus* pump = t.Place(D::Pump, {200, 2300}, 42);
         t.Connect(boiler, boiler->GetRefPoint(), CT::Steam, 40, turbine, turbine->GetRefPoint());
         t.Connect(turbine, turbine->GetRefPoint(), CT::Steam, 41, pump, pump->GetRefPoint());
         t.Connect(pump, pump->GetRefPoint(), CT::Water, 42, boiler, boiler->GetRefPoint());
       },
       ""},
      {"a pipe that ends in the open",
       [](RunChecks& t) {
         t.BuildSmallPlant();
         TApparatus* from = nullptr;
         t.Doc->Apparatus().GetApparatus(12, from);
         t.LeaveOpen(from, 12);
       },
       "Pipe 12 has an open end: connect it to an apparatus.\n"},
  };
  for (const Case& c : cases) {
    FreshPlant fresh;
    c.draw(fresh);
    EXPECT_EQ(DrawingFaults(*fresh.Doc), c.faults) << c.what;
  }
}

// The run says it in one box and writes nothing: the last run's files stay.
TEST_F(RunChecks, TheRunRefusesBeforeTheDataSetIsWritten) {
  const std::filesystem::path dir = NameInScratchFolder("checks.");
  Place(Node, {0, 900}, 20);
  bool written = false;
  SetDataSetWriter([&](TEnergySystem&) {
    written = true;
    return TDataSetText{};
  });
  std::ofstream(dir / "plant.ou#") << "last run";
  Script().Reset();
  Script().Answer(gui::IdOk);
  Doc->RunVane(nullptr);
  SetDataSetWriter({});
  EXPECT_FALSE(written);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Caption, "Error");
  EXPECT_EQ(Script().Calls()[0].Text,
            "This plant cannot be calculated yet:\n\n"
            "Apparatus 20 (Node) has no pipe at its inlets nor at its outlets.\n"
            "\nThe calculation has not been started.");
  EXPECT_FALSE(std::filesystem::exists(dir / "plant.in#"));
  EXPECT_EQ(Bytes(dir / "plant.ou#"), "last run");
  Script().Reset();
}

}  // namespace
}  // namespace corvane::document
