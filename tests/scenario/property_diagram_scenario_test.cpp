// The h-s and T-s diagrams of the calculated steam plant, as a user makes
// them: View > New Graph after Calculation > Run, the diagram type chosen
// and every process selected in the settings, the saturation line, an
// isobar and an isotherm drawn with the diagram's tools, the state under
// the pointer read in the status bar, and the diagram saved with the plant
// and opened again. The drawn lines are checked against the listing.

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <map>
#include <sstream>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/drawing/draw_context.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/tools.h"
#include "frontend/media/physical_medium.h"
#include "frontend/propdiagram/contents_page.h"
#include "frontend/propdiagram/iso_line.h"
#include "frontend/propdiagram/iso_line_dialog.h"
#include "frontend/propdiagram/process_line.h"
#include "frontend/propdiagram/property_graph.h"
#include "frontend/document/new_graph_dialog.h"
#include "platform/gui/controls.h"
#include "platform/gui/testing/user_input.h"
#include "frontend/plotra/graph_dialog.h"
#include "platform/outside/nerida/calculation_results.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::property_diagram_scenario_test {
namespace {

using gui::testing::UserClick;
using gui::testing::UserDoubleClick;
using propdiagram::TISOPropertyLine;
using propdiagram::TMediumPropertyGraph;
using propdiagram::TProcesLine;
using propdiagram::TSubProcesLine;

// The state of a pipe as the listing's table of all pipes gives it.
struct TListedState {
  double Pressure, Enthalpy, Entropy;
};

std::map<int, TListedState> PipeStates(const std::string& listing) {
  std::map<int, TListedState> states;
  const std::size_t table = listing.find("DATA FOR ALL PIPES");
  if (table == std::string::npos) return states;
  std::istringstream lines(listing.substr(table));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    int number = 0;
    std::string medium, bar;
    double flow, moles, volume, pressure, temperature, enthalpy, entropy;
    if (!(words >> number >> medium >> bar >> flow >> moles >> volume >> bar >> pressure >> temperature >> enthalpy >>
          entropy))
      continue;
    if (medium != "WATERSTM") continue;
    states.emplace(number, TListedState{pressure, enthalpy, entropy});
    if (line.find("DATA FOR") != std::string::npos && number > 1) break;
  }
  return states;
}

QListWidgetItem* Entry(QListWidget& list, const QString& text) {
  const auto found = list.findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

class PropertyDiagram : public MenuScenario {
 protected:
  // View > New Graph with the type chosen in its list and OK; in the
  // settings that open then, the Contents page with every process
  // selected, and OK.
  void NewDiagram(const QString& type) {
    std::vector<QString> shown;
    const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
      shown.push_back(dialog.windowTitle());
      if (dialog.windowTitle() == "Create a new graph") {
        auto* list = Item<QListWidget>(dialog, document::NewGraphDlgId::GraphTypes);
        QListWidgetItem* entry = Entry(*list, type);
        ASSERT_NE(entry, nullptr) << type.toStdString();
        UserClick(*list->viewport(), list->visualItemRect(entry).center());
        UserClick(*Item<QPushButton>(dialog, gui::IdOk), {5, 5});
        return;
      }
      auto* pages = Item<QListWidget>(dialog, plotra::GraphDlgId::Pages);
      ASSERT_EQ(pages->count(), 2);
      EXPECT_EQ(pages->item(0)->text(), "Type");
      UserClick(*pages->viewport(), pages->visualItemRect(Entry(*pages, "Contents")).center());
      auto* all = Item<QPushButton>(dialog, propdiagram::ContentsPageId::SelectAll);
      ASSERT_TRUE(all->isVisible());
      UserClick(*all, gui::testing::Middle(*all));
      auto* selected = Item<QListWidget>(dialog, propdiagram::ContentsPageId::Selected);
      SelectedLabels.clear();
      for (int i = 0; i < selected->count(); ++i) SelectedLabels.push_back(selected->item(i)->text());
      UserClick(*Item<QPushButton>(dialog, gui::IdOk), {5, 5});
    });
    ClickItem("View", "New Graph");
    gui::SetModalHook(old);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], Diagram() ? Diagram()->GetName() : QString());
  }

  TMediumPropertyGraph* Diagram() const {
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      if (auto* graph = dynamic_cast<TMediumPropertyGraph*>(child)) return graph;
    }
    return nullptr;
  }

  drawing::TDrawContext2* Window() const {
    TMediumPropertyGraph* graph = Diagram();
    if (!graph) return nullptr;
    for (ovista::TCirraView* view : graph->Views()) {
      auto* inWindow = dynamic_cast<ovista::TViewInWindow*>(view);
      if (auto* window = inWindow ? dynamic_cast<drawing::TDrawContext2*>(inWindow->Window()) : nullptr)
        return window;
    }
    return nullptr;
  }

  QPoint Pixel(const misc::TFloatPoint& world) const {
    const float scale = Window()->GetScale();
    const gui::TPoint scroll = Window()->ScrollPosition();
    return {static_cast<int>(std::lround(world.x * scale)) - scroll.x,
            static_cast<int>(std::lround(world.y * scale)) - scroll.y};
  }

  // The diagram's pixel of a pair of axis values.
  QPoint PixelOf(double x, double y) const { return Pixel(Diagram()->ToWorld(x, y)); }

  // A tool of the diagram's window chosen with its button.
  void ChooseTool(int tool) {
    drawing::TBaseTool* chosen = Window()->FindTool(tool);
    ASSERT_NE(chosen, nullptr) << tool;
    ASSERT_NE(chosen->GetButton(), nullptr);
    QToolButton* button = chosen->GetButton()->GetButton();
    ASSERT_TRUE(button && button->isVisible()) << tool;
    UserClick(*button, gui::testing::Middle(*button));
    ASSERT_EQ(Window()->GetCurrentTool(), chosen);
  }

  // A tool chosen, then a click into the diagram at the pair of axis
  // values, then the select tool again.
  void DrawWithTool(int tool, double x, double y) {
    ASSERT_NO_FATAL_FAILURE(ChooseTool(tool));
    UserClick(*Window()->GetWidget(), PixelOf(x, y));
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(ChooseTool(drawing::ToolId::Select));
  }

  std::vector<TISOPropertyLine*> IsoLines(int property) const {
    std::vector<TISOPropertyLine*> lines;
    for (ovista::TCirraDoc* child : Diagram()->Children()) {
      if (auto* line = dynamic_cast<TISOPropertyLine*>(child); line && line->IsoProperty == property)
        lines.push_back(line);
    }
    return lines;
  }

  std::vector<TProcesLine*> ProcessLines() const {
    std::vector<TProcesLine*> lines;
    for (ovista::TCirraDoc* child : Diagram()->Children()) {
      if (auto* line = dynamic_cast<TProcesLine*>(child)) lines.push_back(line);
    }
    return lines;
  }

  // The pressure of the isobar set in its dialog, opened with a double
  // click on the line.
  void SetIsobar(TISOPropertyLine& line, const QString& value) {
    const auto& points = line.Points;
    ASSERT_GE(points.GetItemsInContainer(), 2);
    const misc::TFloatPoint on = points[points.GetItemsInContainer() / 2];
    bool opened = false;
    const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
      opened = true;
      EXPECT_EQ(dialog.windowTitle(), "Edit isobar, -term, etc.");
      auto* edit = Item<QLineEdit>(dialog, propdiagram::IsoDlgId::Value);
      edit->selectAll();
      QTest::keyClicks(edit, value);
      UserClick(*Item<QPushButton>(dialog, gui::IdOk), {5, 5});
    });
    UserDoubleClick(*Window()->GetWidget(), Pixel(on));
    QApplication::processEvents();
    gui::SetModalHook(old);
    EXPECT_TRUE(opened);
  }

  // Whether the shown diagram has a dark pixel within one pixel of p.
  static bool InkNear(const QImage& image, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint at = p + QPoint(dx, dy);
        if (image.rect().contains(at) && qGray(image.pixel(at)) < 128) return true;
      }
    }
    return false;
  }

  // The isobar passes the saturated-liquid and then the saturated-vapour
  // state, each within a pixel.
  void ExpectSaturationCorners(TISOPropertyLine& line, const double (&corners)[2][2]) {
    int found = -1;
    for (int c = 0; c < 2; ++c) {
      const QPoint corner = PixelOf(corners[c][0], corners[c][1]);
      int at = -1;
      for (int i = 0; i < line.Points.GetItemsInContainer() && at < 0; ++i) {
        if ((Pixel(line.Points[i]) - corner).manhattanLength() <= 1) at = i;
      }
      EXPECT_GT(at, found) << "saturation corner " << c;
      found = at;
    }
  }

  // The diagram opens with the saturation line of its template, from the
  // liquid at low entropy to the vapour at high entropy, passing the
  // critical point (s = 4.407 kJ/kgK, h = 2087.5 kJ/kg, t = 373.95 C by
  // IF97) where it goes over from the one to the other.
  void ExpectSaturationDome() {
    const std::vector<TISOPropertyLine*> dome = IsoLines(propdiagram::Prop::SaturationLine);
    ASSERT_EQ(dome.size(), 1u);
    const misc::TFloatPointList& points = dome[0]->Points;
    ASSERT_GT(points.GetItemsInContainer(), 50);
    TMediumPropertyGraph& graph = *Diagram();
    const bool ts = graph.YProperty() == propdiagram::Prop::Temperature;
    const double critical = ts ? 373.95 : 2087.5;
    const double slack = ts ? 3.0 : 30.0;
    double least = 99, most = -99;
    int crossings = 0;
    for (int i = 0; i < points.GetItemsInContainer(); ++i) {
      const double s = graph.XValue(points[i].x);
      least = std::min(least, s);
      most = std::max(most, s);
      if (i == 0) continue;
      const double before = graph.XValue(points[i - 1].x);
      if (!(before < 4.407 && 4.407 <= s)) continue;
      const double y0 = graph.YValue(points[i - 1].y), y1 = graph.YValue(points[i].y);
      const double y = y0 + (y1 - y0) * (4.407 - before) / (s - before);
      EXPECT_NEAR(y, critical, slack);
      ++crossings;
    }
    EXPECT_LT(least, 1.0);
    EXPECT_GT(most, 8.0);
    EXPECT_EQ(crossings, 1);
  }

  std::vector<QString> SelectedLabels;
};

// The saturated liquid and vapour of water at 0.5 MPa by IAPWS-IF97:
// t = 151.83 C, h' = 640.19 kJ/kg, h'' = 2748.1 kJ/kg, s' = 1.8604 kJ/kgK,
// s'' = 6.8207 kJ/kgK, as pairs of the diagram's axes.
constexpr double kHsCorners[2][2] = {{1.8604, 640.19}, {6.8207, 2748.1}};
constexpr double kTsCorners[2][2] = {{1.8604, 151.83}, {6.8207, 151.83}};

// The apparatus whose processes the diagram must show, by kind.
bool Shown(const apparatus::TApparatus& a) {
  const std::string name = a.GetName();
  return name.find("Turbine") != std::string::npos || name.find("Heater") != std::string::npos ||
         name.find("Pump") != std::string::npos || name.find("Boiler") != std::string::npos ||
         name.find("Reheater") != std::string::npos;
}

TEST_F(PropertyDiagram, AnHsDiagramShowsTheProcessesAndIsoLinesAndIsSavedWithThePlant) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(NewDiagram("Mollier - diagram"));
  ASSERT_NE(Window(), nullptr);
  ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Window()->GetWidget()));
  TMediumPropertyGraph* graph = Diagram();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetName(), "Graph 1");
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->GetWidget()->isVisible());
  ExpectSaturationDome();

  // A process line for each process of every turbine, heater, pump and
  // boiler, labelled by the apparatus's name and number.
  std::vector<QString> expected;
  for (const TApparatus* a : User->Plant().Apparatus()) {
    if (!Shown(*a)) continue;
    for (const auto& process : a->GetProcessDescriptors()) {
      QString label = QString::fromStdString(a->GetName()) + " " + QString::number(a->GetNumber());
      if (process->Side == 1) label += " (prim. side)";
      if (process->Side == 2) label += " (sec. side)";
      expected.push_back(label);
    }
  }
  std::sort(expected.begin(), expected.end());
  std::vector<QString> labels;
  for (TProcesLine* line : ProcessLines()) labels.push_back(line->Data().Label().trimmed());
  std::sort(labels.begin(), labels.end());
  for (const QString& label : expected) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label.toStdString();
  }
  EXPECT_GE(labels.size(), 8u);

  // The turbines' expansion lines start and end at their pipes' states.
  const std::map<int, TListedState> states = PipeStates(Listing);
  ASSERT_FALSE(states.empty());
  const QImage shot = Window()->GetWidget()->grab().toImage();
  int turbines = 0;
  for (TProcesLine* line : ProcessLines()) {
    const TApparatus* a = line->Data().Apparatus;
    if (a->GetName().find("Turbine") == std::string::npos) continue;
    ++turbines;
    int inlet = 0;
    std::vector<int> outlets;
    for (const TPipe* p : User->Plant().Pipes()) {
      if (p->GetAppAtExitNr() == a->GetNumber() && states.count(p->GetNumber())) inlet = p->GetNumber();
      if (p->GetAppAtEntranceNr() == a->GetNumber() && states.count(p->GetNumber())) outlets.push_back(p->GetNumber());
    }
    ASSERT_NE(inlet, 0) << a->GetNumber();
    ASSERT_FALSE(outlets.empty()) << a->GetNumber();
    // The expansion is a chain through the extraction pressures: it starts
    // at the inlet's state, each leg ends at an outlet's state, and the
    // last at the exhaust's, the lowest pressure.
    const auto pixelOfPipe = [&](int pipe) { return PixelOf(states.at(pipe).Entropy, states.at(pipe).Enthalpy); };
    const int exhaust = *std::min_element(outlets.begin(), outlets.end(), [&](int x, int y) {
      return states.at(x).Pressure < states.at(y).Pressure;
    });
    std::vector<TSubProcesLine*> legs;
    for (ovista::TCirraDoc* child : line->Children()) {
      if (auto* sub = dynamic_cast<TSubProcesLine*>(child)) legs.push_back(sub);
    }
    ASSERT_EQ(legs.size(), outlets.size()) << "turbine " << a->GetNumber();
    const auto near = [&](const misc::TFloatPoint& world, int pipe) {
      const QPoint listed = pixelOfPipe(pipe);
      return (Pixel(world) - listed).manhattanLength() <= 1 && InkNear(shot, listed);
    };
    for (std::size_t n = 0; n < legs.size(); ++n) {
      const misc::TFloatPointList& points = legs[n]->Points;
      ASSERT_GE(points.GetItemsInContainer(), 2);
      const misc::TFloatPoint first = points[0];
      const misc::TFloatPoint last = points[points.GetItemsInContainer() - 1];
      if (n == 0) {
        EXPECT_TRUE(near(first, inlet)) << "turbine " << a->GetNumber() << " starts off its inlet pipe " << inlet;
      }
      if (n + 1 == legs.size()) {
        EXPECT_TRUE(near(last, exhaust)) << "turbine " << a->GetNumber() << " ends off its exhaust pipe " << exhaust;
      }
      EXPECT_TRUE(std::any_of(outlets.begin(), outlets.end(), [&](int pipe) { return near(last, pipe); }))
          << "turbine " << a->GetNumber() << " leg " << n;
    }
  }
  EXPECT_EQ(turbines, 2);

  // An isobar set to 5 bar and an isotherm.
  ASSERT_NO_FATAL_FAILURE(DrawWithTool(propdiagram::IsoTool::Isobar, 6.0, 2800));
  ASSERT_EQ(IsoLines(propdiagram::Prop::Pressure).size(), 1u);
  ASSERT_NO_FATAL_FAILURE(SetIsobar(*IsoLines(propdiagram::Prop::Pressure)[0], "5"));
  EXPECT_FLOAT_EQ(IsoLines(propdiagram::Prop::Pressure)[0]->IsoValue, 5.0f);
  ExpectSaturationCorners(*IsoLines(propdiagram::Prop::Pressure)[0], kHsCorners);
  ASSERT_NO_FATAL_FAILURE(DrawWithTool(propdiagram::IsoTool::Isotherm, 7.0, 3000));
  ASSERT_EQ(IsoLines(propdiagram::Prop::Temperature).size(), 1u);
  EXPECT_GT(IsoLines(propdiagram::Prop::Temperature)[0]->Points.GetItemsInContainer(), 10);

  // The state under the pointer.
  ASSERT_NO_FATAL_FAILURE(ChooseTool(drawing::ToolId::Select));
  QTest::mouseMove(Window()->GetWidget(), PixelOf(1.0, 3500));
  QApplication::processEvents();
  EXPECT_EQ(User->StatusText(), "s = 1 kJ/kg.K , h = 3500 kJ/kg");
  // Over the isobar, the line says what it is.
  const TISOPropertyLine& isobar = *IsoLines(propdiagram::Prop::Pressure)[0];
  QTest::mouseMove(Window()->GetWidget(), Pixel(isobar.Points[isobar.Points.GetItemsInContainer() - 3]));
  QApplication::processEvents();
  EXPECT_EQ(User->StatusText(), "p = 5 bar");

  // Saved with the plant and opened again, with its lines.
  const fs::path file = Folder / "steam-plant.cir";
  ASSERT_NO_THROW(User->SaveAs(file));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  graph = Diagram();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetName(), "Graph 1");
  EXPECT_EQ(IsoLines(propdiagram::Prop::Pressure).size(), 1u);
  EXPECT_EQ(IsoLines(propdiagram::Prop::Temperature).size(), 1u);
  EXPECT_EQ(IsoLines(propdiagram::Prop::SaturationLine).size(), 1u);
  EXPECT_EQ(ProcessLines().size(), labels.size());
  // The reopened plant's results give the process lines their legs again.
  for (TProcesLine* line : ProcessLines()) EXPECT_FALSE(line->Children().empty()) << line->Data().Label().toStdString();
}

TEST_F(PropertyDiagram, ATsDiagramHasItsIsobarThroughTheSaturatedStatesAndShowsTAndS) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(NewDiagram("T, s - diagram"));
  ASSERT_NE(Window(), nullptr);
  ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Window()->GetWidget()));
  TMediumPropertyGraph* graph = Diagram();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->YProperty(), propdiagram::Prop::Temperature);
  ExpectSaturationDome();
  EXPECT_EQ(graph->YAxis().GetTitle(), QString::fromUtf8("Temperature [\u00b0C]"));
  EXPECT_FALSE(ProcessLines().empty());

  // The boiler heats the feed water from the pump's pressure up to live
  // steam: its line ends at the live steam's 500 C.
  bool boiler = false;
  for (TProcesLine* line : ProcessLines()) {
    if (line->Data().Apparatus->GetName().find("Boiler") == std::string::npos) continue;
    for (ovista::TCirraDoc* child : line->Children()) {
      auto* sub = dynamic_cast<TSubProcesLine*>(child);
      if (!sub || sub->Points.GetItemsInContainer() < 2) continue;
      const misc::TFloatPoint end = sub->Points[sub->Points.GetItemsInContainer() - 1];
      if (std::abs(graph->YValue(end.y) - 500.0) < 2.0) boiler = true;
    }
  }
  EXPECT_TRUE(boiler);

  ASSERT_NO_FATAL_FAILURE(DrawWithTool(propdiagram::IsoTool::Isobar, 6.0, 300));
  ASSERT_EQ(IsoLines(propdiagram::Prop::Pressure).size(), 1u);
  ASSERT_NO_FATAL_FAILURE(SetIsobar(*IsoLines(propdiagram::Prop::Pressure)[0], "5"));
  EXPECT_EQ(IsoLines(propdiagram::Prop::Pressure)[0]->WalkingProperty, propdiagram::Prop::Enthalpy);
  ExpectSaturationCorners(*IsoLines(propdiagram::Prop::Pressure)[0], kTsCorners);

  // An isotherm of the T-s diagram walks in pressure.
  ASSERT_NO_FATAL_FAILURE(DrawWithTool(propdiagram::IsoTool::Isotherm, 7.0, 400));
  ASSERT_EQ(IsoLines(propdiagram::Prop::Temperature).size(), 1u);
  EXPECT_EQ(IsoLines(propdiagram::Prop::Temperature)[0]->WalkingProperty, propdiagram::Prop::Pressure);

  ASSERT_NO_FATAL_FAILURE(ChooseTool(drawing::ToolId::Select));
  QTest::mouseMove(Window()->GetWidget(), PixelOf(1.0, 400.5));
  QApplication::processEvents();
  EXPECT_EQ(User->StatusText(), QString::fromUtf8("s = 1 kJ/kg.K , t = 400.5 \u00b0C"));
}

// The process lines are the run's: an edit marks the diagram out of date,
// the next run draws them unmarked, and a run that fails leaves them
// without legs, as it leaves the scheme's boxes without values.
TEST_F(PropertyDiagram, ItsProcessLinesAreMarkedAfterAnEditAndGoWithAFailedRun) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_FATAL_FAILURE(NewDiagram("Mollier - diagram"));
  TMediumPropertyGraph* graph = Diagram();
  ASSERT_NE(graph, nullptr);
  ASSERT_FALSE(ProcessLines().empty());
  EXPECT_EQ(graph->Warning(), "");

  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.75}});
  EXPECT_EQ(graph->Warning(), QString::fromLatin1(nerida::kOutOfDateText));
  ClickScheme();
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_EQ(graph->Warning(), "");
  for (TProcesLine* line : ProcessLines()) EXPECT_FALSE(line->Children().empty()) << line->Data().Label().toStdString();

  // The boiler's live steam at 50 °C: water at 100 bar, and the run fails.
  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 1), {{"TOUT", 50.0}});
  ClickScheme();
  Calculate();
  ASSERT_EQ(User->Plant().Results(), nullptr);
  EXPECT_EQ(graph->Warning(), "");
  for (TProcesLine* line : ProcessLines()) EXPECT_TRUE(line->Children().empty()) << line->Data().Label().toStdString();
}

}  // namespace
}  // namespace corvane::scenario::testing::property_diagram_scenario_test
