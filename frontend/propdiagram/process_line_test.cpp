// Process lines: their legs from the trajectories that change the state,
// the points of each leg, the labels, and their going with their
// apparatus.

#include "frontend/propdiagram/process_line.h"

#include <QCoreApplication>

#include "frontend/propdiagram/test_support.h"

namespace corvane::propdiagram {
namespace {

using testing::Diagrams;
using testing::WaterProcess;

std::vector<TSubProcesLine*> Legs(const TProcesLine& line) {
  std::vector<TSubProcesLine*> legs;
  for (ovista::TCirraDoc* child : line.Children()) {
    if (auto* leg = dynamic_cast<TSubProcesLine*>(child)) legs.push_back(leg);
  }
  return legs;
}

TEST_F(Diagrams, EachTrajectoryThatChangesTheStateIsALegWithItsInterpolatedPoints) {
  struct Case {
    float P1, H1, P2, H2, Flow;
    int Interpolate;
    int Points;  // -1: no leg
  };
  const Case cases[] = {
      {10, 500, 10, 505, 1, 1, 2},    // under 10 kJ/kg and 2 bar: the ends only
      {10, 500, 10, 600, 1, 1, 11},   // nine states between
      {10, 500, 40, 500, 1, 1, 11},   // more than 2 bar apart
      {10, 500, 10, 600, 1, 0, 2},    // a straight join
      {10, 500, 10, 500, 1, 1, -1},   // no change of state
      {10, 500, 10, 600, 0, 1, -1},   // no flow
  };
  TMediumPropertyGraph& diagram = NewDiagram(false);
  for (const Case& c : cases) {
    apparatus::TApparatus& a = Place("Heater");
    resultview::TProcessDescriptor& d = WaterProcess(a, 0);
    resultview::TProcessTrajectory* t = d.AddTrajectory(d.AddNode(c.P1, c.H1), d.AddNode(c.P2, c.H2), c.Flow);
    t->Interpolate = c.Interpolate;
    auto* line = new TProcesLine(&diagram, {&a, nullptr, 0});
    line->Setup();
    const std::vector<TSubProcesLine*> legs = Legs(*line);
    if (c.Points < 0) {
      EXPECT_TRUE(legs.empty()) << c.H2;
      continue;
    }
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0]->Points.GetItemsInContainer(), c.Points) << c.P2 << " " << c.H2 << " " << c.Interpolate;
    EXPECT_EQ(legs[0]->Width, 2);
    EXPECT_TRUE(legs[0]->HasFlag(ovista::DocFlag::NoContent));
  }
}

TEST_F(Diagrams, ALegRunsFromItsStartStateToItsEndStateInTheDiagramsCoordinates) {
  TMediumPropertyGraph& diagram = NewDiagram(false);
  apparatus::TApparatus& a = Place("Pump");
  resultview::TProcessDescriptor& d = WaterProcess(a, 0);
  d.AddTrajectory(d.AddNode(0.1f, 191.81f), d.AddNode(5.0f, 192.43f), 10);
  auto* line = new TProcesLine(&diagram, {&a, nullptr, 0});
  line->Setup();
  const std::vector<TSubProcesLine*> legs = Legs(*line);
  ASSERT_EQ(legs.size(), 1u);
  const misc::TFloatPointList& points = legs[0]->Points;
  // The listing's states of pipes 10 and 11 of the steam plant.
  EXPECT_NEAR(diagram.XValue(points[0].x), 0.6492, 0.001);
  EXPECT_NEAR(diagram.YValue(points[0].y), 191.81, 0.01);
  EXPECT_NEAR(diagram.XValue(points[points.GetItemsInContainer() - 1].x), 0.6496, 0.001);
}

TEST_F(Diagrams, ALineIsLabelledByItsApparatusAndSideOrByItsPipe) {
  apparatus::TApparatus& condenser = Place("Condenser");
  const int number = condenser.GetNumber();
  WaterProcess(condenser, 0);
  WaterProcess(condenser, 1);
  WaterProcess(condenser, 2);
  const QString name = QStringLiteral("Condenser %1 ").arg(number);
  EXPECT_EQ(TProcDescrData(&condenser, nullptr, 0).Label(), name);
  EXPECT_EQ(TProcDescrData(&condenser, nullptr, 1).Label(), name + "(prim. side)");
  EXPECT_EQ(TProcDescrData(&condenser, nullptr, 2).Label(), name + "(sec. side)");
  EXPECT_EQ(TProcDescrData().Label(), QString());
  // A descriptor the apparatus no longer has shows nothing.
  EXPECT_EQ(TProcDescrData(&condenser, nullptr, 3).GetProcess(), nullptr);
}

TEST_F(Diagrams, ALineGoesWithItsApparatusOnceThePlantsNoticeIsThrough) {
  TMediumPropertyGraph& diagram = NewDiagram(false);
  apparatus::TApparatus& kept = Place("Pump");
  apparatus::TApparatus& gone = Place("Turbine");
  for (apparatus::TApparatus* a : {&kept, &gone}) {
    resultview::TProcessDescriptor& d = WaterProcess(*a, 0);
    d.AddTrajectory(d.AddNode(10, 500), d.AddNode(10, 600), 1);
    (new TProcesLine(&diagram, {a, nullptr, 0}))->Setup();
  }
  // The plant tells the whole tree of an apparatus that left it.
  Plant.Message(PlantNote::SystemItemLost, reinterpret_cast<gui::TParam2>(static_cast<ovista::TCirraDoc*>(&gone)),
                ovista::Direction::Descendants);
  EXPECT_EQ(diagram.Children().size(), 2u);  // not while the notice goes round
  QCoreApplication::processEvents();
  ASSERT_EQ(diagram.Children().size(), 1u);
  EXPECT_EQ(dynamic_cast<TProcesLine*>(diagram.Children()[0])->Data().Apparatus, &kept);
}

// Thirteen processes in one diagram: each line has a pen of its own, in
// the plot and in the legend, so the legend tells them apart.
TEST_F(Diagrams, EachLineOfADiagramHasAPenOfItsOwnInTheLegend) {
  TMediumPropertyGraph& diagram = NewDiagram(false);
  std::vector<plotra::TLegendEntry> entries;
  for (int i = 0; i < 13; ++i) {
    apparatus::TApparatus& a = Place("Heater");
    resultview::TProcessDescriptor& d = WaterProcess(a, 0);
    d.AddTrajectory(d.AddNode(10, 500), d.AddNode(10, 600), 1);
    auto* line = new TProcesLine(&diagram, {&a, nullptr, 0});
    line->Setup();
    const std::vector<plotra::TLegendEntry> own = line->LegendEntries();
    ASSERT_EQ(own.size(), 1u) << i;
    const std::vector<TSubProcesLine*> legs = Legs(*line);
    ASSERT_EQ(legs.size(), 1u) << i;
    EXPECT_EQ(legs[0]->Color, own.front().Pen.Color) << i;
    EXPECT_EQ(static_cast<gui::TPenStyle>(legs[0]->Style), own.front().Pen.Style) << i;
    entries.insert(entries.end(), own.begin(), own.end());
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      EXPECT_NE(entries[i].Pen, entries[j].Pen) << i << " and " << j;
}

TEST_F(Diagrams, NewResultsRebuildTheLegsAndTheyAreNeverSaved) {
  TMediumPropertyGraph& diagram = NewDiagram(false);
  apparatus::TApparatus& a = Place("Heater");
  resultview::TProcessDescriptor& d = WaterProcess(a, 0);
  d.AddTrajectory(d.AddNode(10, 500), d.AddNode(10, 600), 1);
  auto* line = new TProcesLine(&diagram, {&a, nullptr, 0});
  EXPECT_TRUE(Legs(*line).empty());
  Plant.Message(PlantNote::ResultsLinked, 0, ovista::Direction::Descendants);
  ASSERT_EQ(Legs(*line).size(), 1u);

  pstream::omemstream lineOnly;
  pstream::writePtr(lineOnly, static_cast<ovista::TCirraDoc*>(line));
  EXPECT_TRUE(lineOnly.good());
  pstream::imemstream in(lineOnly.bytes());
  ovista::TCirraDoc* read = nullptr;
  pstream::readOwnedPtr(in, read);
  ASSERT_TRUE(in.good());
  std::unique_ptr<ovista::TCirraDoc> owned(read);
  auto* back = dynamic_cast<TProcesLine*>(read);
  ASSERT_NE(back, nullptr);
  // The apparatus came along in the stream; the line does not own it.
  std::unique_ptr<apparatus::TApparatus> apparatus(back->Data().Apparatus);
  ASSERT_NE(apparatus, nullptr);
  EXPECT_EQ(apparatus->GetName(), "Heater");
  EXPECT_EQ(back->Data().Index, 0);
  EXPECT_TRUE(back->Children().empty());
  EXPECT_EQ(back->Width, 2);
}

}  // namespace
}  // namespace corvane::propdiagram
