// A gas turbine is one machine to the user: after a run, its parts (the
// sinks and sources, the dummy turbine and its steam cycle that the engine
// calculates it with) and their internal numbers appear in no table, in no
// Sankey box or band, in no result box and among no exchangers a heat
// diagram offers; the turbine itself keeps its own row and box. Checked on
// the bundled combined cycle and on a catalogue gas turbine placed by
// hand, alone and with its exhaust piped through a boiler.

#include <QApplication>
#include <QRegularExpression>

#include <set>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/pipe_box.h"
#include "frontend/curvio/diagrams.h"
#include "platform/outside/tables/table.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

using gasturbine::TGasTurbine;

class CompoundFace : public Scenario {
 protected:
  TGasTurbine& GasTurbine() {
    for (TApparatus* each : User->Plant().Apparatus())
      if (auto* gt = dynamic_cast<TGasTurbine*>(each)) return *gt;
    throw TStepFailed("the plant has no gas turbine");
  }

  // The numbers of the gas turbine's parts and internal pipes, as words.
  std::set<QString> InternalNumbers() {
    std::set<QString> numbers;
    TGasTurbine& gt = GasTurbine();
    for (unsigned i = 0; i < gt.GetNumApps(); ++i) numbers.insert(QString::number(gt.GetApparatus(i)->GetNumber()));
    for (unsigned i = 0; i < gt.GetNumPips(); ++i) numbers.insert(QString::number(gt.GetPipe(i)->GetNumber()));
    return numbers;
  }

  // The result boxes shown on the scheme: no dummy part, no internal
  // number among their words.
  void ExpectBoxesOfTheFace() {
    const std::set<QString> internal = InternalNumbers();
    int boxes = 0;
    const auto expect = [&](const QString& text, const std::string& whose) {
      EXPECT_FALSE(text.contains("Dummy", Qt::CaseInsensitive)) << whose << ": " << text.toStdString();
      for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        EXPECT_FALSE(internal.contains(word)) << whose << ": " << text.toStdString();
    };
    for (TApparatus* each : User->Plant().Apparatus()) {
      auto* box = dynamic_cast<resultview::TShowApparatusResult*>(each->GetResultBox());
      if (!box || !box->IsVisible()) continue;
      ++boxes;
      const std::vector<QString> lines = box->LineTexts();
      EXPECT_FALSE(lines.empty()) << "apparatus " << each->GetNumber();
      for (const QString& line : lines) expect(line, "apparatus " + std::to_string(each->GetNumber()));
    }
    for (TPipe* each : User->Plant().Pipes()) {
      for (resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()}) {
        if (!box || !box->IsVisible()) continue;
        ++boxes;
        for (int quadrant = 0; quadrant < 4; ++quadrant)
          expect(box->Value(quadrant).GetText(), "pipe " + std::to_string(each->GetNumber()));
      }
    }
    EXPECT_GT(boxes, 0);
  }

  void ExpectOnlyTheFace() {
    const std::set<QString> internal = InternalNumbers();
    const QString own = QString::number(GasTurbine().GetNumber());
    bool ownRow = false;
    int tables = 0;
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      const auto* table = dynamic_cast<const tables::TTable*>(child);
      if (!table) continue;
      ++tables;
      const std::string title = table->GetName().toStdString();
      for (const QString& line : table->Grid().Lines()) {
        EXPECT_FALSE(line.contains("Dummy", Qt::CaseInsensitive)) << title << ": " << line.toStdString();
        const QStringList words = line.split(QRegularExpression("[ |\t]+"), Qt::SkipEmptyParts);
        for (const QString& word : words)
          EXPECT_FALSE(internal.contains(word)) << title << ": " << line.toStdString();
        // The energy balance has the machine's row; no turbine table has it.
        if (!words.isEmpty() && words.front() == own && line.contains("Gas Turbine")) {
          EXPECT_EQ(title, "Energy balance") << line.toStdString();
          ownRow = true;
        }
      }
    }
    EXPECT_GT(tables, 0);
    EXPECT_TRUE(ownRow);

    // The heat diagram offers no part as an exchanger.
    auto* diagram = new curvio::TQTDiagram(&User->Plant(), QStringLiteral("Q-T"));
    for (const curvio::TProfile& profile : diagram->Profiles())
      EXPECT_FALSE(internal.contains(QString::number(profile.Apparatus))) << profile.Apparatus;
    delete diagram;

    // The Sankey diagram: the gas turbine one box, no band of its inside.
    ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
      auto* view = doc ? dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow)) : nullptr;
      auto* window = view ? dynamic_cast<canvas::TSankey*>(view->Window()) : nullptr;
      if (!window) continue;
      bool turbineBox = false;
      for (const document::TSankeyNode& box : window->Flows().Boxes) {
        EXPECT_FALSE(internal.contains(QString::number(box.Number))) << box.Number;
        if (QString::number(box.Number) != own) continue;
        turbineBox = true;
        // The machine's own figures: its power leaves as work, its fuel
        // comes in, and what neither the power nor the exhaust carries
        // away is its loss.
        if (doc->Quantity() != document::TSankeyQuantity::Energy) continue;
        const double power = GasTurbine().NormalSlots[TGasTurbine::ElPower].GetValue();
        const float* fuel = dynamic_cast<nerida::TAResultCombination&>(*GasTurbine().GetCombinedResult()).FloatOf(408, 0);
        ASSERT_NE(fuel, nullptr);
        EXPECT_NEAR(box.Delivered, power, 1e-3 * power);
        EXPECT_GE(box.Supplied, *fuel * (1 - 1e-5));
      }
      EXPECT_TRUE(turbineBox || window->Flows().Boxes.empty());
      for (const document::TSankeyConnection& band : window->Flows().Connections)
        EXPECT_FALSE(internal.contains(QString::number(band.Pipe))) << band.Pipe;
    }
  }
};

TEST_F(CompoundFace, TheCombinedCycleShowsItsGasTurbineAsOneMachine) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheFace());
}

// The engine's messages name the pipes of the plant by its own numbers:
// the data set gives the combined cycle's drawn pipes 1 to 14 and the gas
// turbine's internal pipes 15 to 21, and the run's iterations report the
// largest deviations in those. The messages window shows the drawn pipes'
// numbers and names an internal pipe by the gas turbine and what it
// carries.
TEST_F(CompoundFace, TheMessagesWindowNamesTheGasTurbineNotItsInternalPipes) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  ExpectNoQuestions();
  static const QRegularExpression pipe(R"(\bpipe\s*=?\s*(\d+))", QRegularExpression::CaseInsensitiveOption);
  const auto numbers = [](const QString& text) {
    std::set<int> found;
    for (auto it = pipe.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1).toInt());
    return found;
  };
  ASSERT_GT(*numbers(QString::fromStdString(Messages)).rbegin(), 14) << "the run names no internal pipe";
  QString shown;
  for (ovista::TCirraDoc* child : User->Plant().Children()) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(child->FindView(ovista::ViewKind::DocumentWindow));
    if (auto* window = view ? dynamic_cast<document::TMessageWindow*>(view->Window()) : nullptr)
      shown = window->Lines().join('\n');
  }
  ASSERT_FALSE(shown.isEmpty());
  for (const int number : numbers(shown)) EXPECT_LE(number, 14) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QRegularExpression(R"(, gas turbine 1 \((air|compressed air|fuel|flue gas|exhaust)\))")))
      << shown.toStdString();
}

TEST_F(CompoundFace, AGasTurbinePlacedByHandShowsOnlyItsFace) {
  User->NewPlant();
  ASSERT_NE(PlaceGasTurbine(*User, "General Electric  PG6581B", {300, 300}), nullptr);
  ASSERT_NO_THROW(User->SaveAs(Folder / "gas-turbine.cir"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheFace());
}

// The case a user reported: a catalogue gas turbine whose exhaust is piped
// by hand through a boiler to the stack, the boiler raising steam from
// feed water; the boxes of the gas turbine, the boiler and the pipes
// between them shown after the run.
TEST_F(CompoundFace, AGasTurbineJoinedToABoilerByHandShowsOnlyItsFace) {
  namespace Kind = apparatus::DiagramType;
  namespace C = pipe::ConnectionType;
  User->NewPlant();
  TApparatus* made = PlaceGasTurbine(*User, "General Electric  PG6581B", {300, 300});
  ASSERT_NE(made, nullptr);
  auto& gt = static_cast<TGasTurbine&>(*made);
  TPipe* exhaust = nullptr;
  TPipe* steam = nullptr;
  try {
    TApparatus& boiler = User->Place(Kind::HeatExchanger, {520, 450});
    TApparatus& stack = User->Place(Kind::SinkSource, {660, 450});
    TApparatus& feed = User->Place(Kind::SinkSource, {400, 600});
    TApparatus& consumer = User->Place(Kind::SinkSource, {660, 250});
    const POINT outlet = gt.GetRefPoint() + POINT{30, 30};
    exhaust = &User->Connect(C::FlueGas, *gt.GetApparatus(TGasTurbine::Stack), outlet, {{outlet.x, 450}}, boiler,
                             {500, 450});
    User->Connect(C::FlueGas, boiler, {540, 450}, {}, stack, {645, 450});
    User->Connect(C::Water, feed, {415, 600}, {{520, 600}}, boiler, {520, 470});
    steam = &User->Connect(C::Steam, boiler, {520, 430}, {{520, 250}}, consumer, {645, 250});
    // Feed water at 10 bar and 105 degrees C raised to steam at 400
    // degrees C; the flue gas cooled to 160 degrees C on its way to the
    // atmosphere, still above the water's 180 degrees C where it starts
    // to boil.
    User->EnterValues(feed, {{"POUT", 10.0}, {"TOUT", 105.0}});
    User->EnterValues(boiler, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"DELP2", 0.0}, {"TOUT1", 400.0}, {"TOUT2", 160.0}});
    User->EnterValues(stack, {{"PIN", 1.01325}});
    User->Choose(canvas::CanvasCmd::SwitchResults);
    User->ShowResults(gt);
    User->ShowResults(boiler);
    User->ShowResults(*exhaust, true);
    User->ShowResults(*exhaust, false);
    User->ShowResults(*steam, true);
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  ASSERT_NO_THROW(User->SaveAs(Folder / "gas-turbine-boiler.cir"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectBoxesOfTheFace());
  ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheFace());
}

}  // namespace
}  // namespace corvane::scenario::testing
