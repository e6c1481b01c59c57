// The flow diagrams of a calculated plant as a user gets them: the bundled
// steam plant opened, its environment and its fuel's exergy given in the
// dialogs, calculated, and View > New Sankey Diagram chosen. The bands are
// checked against the flows of the export file the run left, a box is
// dragged with the mouse, and the diagrams are saved and reopened with the
// plant. And the apparatus that are drawn only: the generic apparatus and
// the text block placed, edited, saved, reopened and calculated with.

#include <QComboBox>
#include <QToolButton>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/outside/draw/tool_palette.h"
#include "frontend/resultview/legend.h"
#include "platform/gui/frame.h"
#include "frontend/media/old_composition_dialog.h"
#include "platform/gui/testing/user_input.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::sankey_scenario_test {
namespace {

using document::TSankeyQuantity;
using gui::testing::Middle;
using gui::testing::UserClick;

// A pipe's flows at its entrance and its exit as the export file writes
// them: energy in the fourth and fifth field of its second record, exergy
// in the tenth and eleventh (docs/result-codes.md).
struct TExportFlows {
  float Energy[2];
  float Exergy[2];
};

std::vector<std::string> Fields(const std::string& record) {
  std::vector<std::string> fields;
  std::istringstream in(record);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// The pipe records of the export file by pipe number: each is a line of
// 18 fields ending in a comma, continued on the next line.
std::map<int, TExportFlows> ExportedPipes(const std::string& text, int count) {
  std::map<int, TExportFlows> pipes;
  std::istringstream lines(text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  for (std::size_t i = 0; i + 1 < all.size() && static_cast<int>(pipes.size()) < count; ++i) {
    const std::vector<std::string> first = Fields(all[i]);
    if (first.size() != 19) continue;  // 18 fields and what follows the last comma
    const std::vector<std::string> second = Fields(all[i + 1]);
    if (second.size() < 11) continue;
    pipes[std::stoi(first[0])] = {{std::stof(second[3]), std::stof(second[4])},
                                  {std::stof(second[9]), std::stof(second[10])}};
    ++i;
  }
  return pipes;
}

class Sankey : public MenuScenario {
 protected:
  // The bundled steam plant, its exergy reckoned against the environment
  // of Baehr with its own conditions, the fuel's exergy and heating value
  // given in the boiler's and the reheater's dialogs, as the example
  // steam-plant-exergy has them; then calculated.
  void CalculateWithExergy() {
    ASSERT_NO_THROW(OpenExample("steam-plant"));
    bool opened = false;
    // Choosing a standard environment replaces the one shown, after asking.
    Script().Answer(gui::IdYes);
    const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
      opened = true;
      auto* standards = Item<QComboBox>(dialog, media::CompositionIds::Standards);
      standards->setFocus();
      for (int step = 0; step < standards->count() && standards->currentIndex() != 0; ++step)
        QTest::keyClick(standards, step == 0 ? Qt::Key_Home : Qt::Key_Up);
      UserClick(*Item<QWidget>(dialog, generaldata::EnvironmentId::Conditions),
                Middle(*Item<QWidget>(dialog, generaldata::EnvironmentId::Conditions)));
      UserClick(*Item<QWidget>(dialog, gui::IdOk), Middle(*Item<QWidget>(dialog, gui::IdOk)));
    });
    ASSERT_NO_THROW(User->Choose(app::Cmd::Environment));
    gui::SetModalHook(old);
    ASSERT_TRUE(opened);
    EXPECT_EQ(User->Plant().Environment.HeatingValueReference, 1);
    for (const int number : {1, 3}) {
      ASSERT_NO_THROW(
          User->EnterValues(ApparatusNumbered(User->Plant(), number), {{"EXFUEL", 51500.0}, {"LHV", 47000.0}}));
    }
    Calculate();
    ExpectNoQuestions();
    ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  }

  canvas::TSankey* Diagram(TSankeyQuantity quantity) { return SankeyWindow(quantity); }

  std::string Export() const {
    return Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ne#"));
  }
};

// The band widths of both diagrams against the export file's flows; every
// box closes its balance, so its sides carry the same width.
TEST_F(Sankey, NewSankeyDiagramDrawsEveryFlowOfTheExportFileToScale) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  const std::map<int, TExportFlows> exported = ExportedPipes(Export(), User->Plant().Pipes().PipeCount());
  ASSERT_EQ(static_cast<int>(exported.size()), User->Plant().Pipes().PipeCount());

  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    canvas::TSankey* window = Diagram(quantity);
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->UnitsPerKW(), 0);
    const double scale = window->UnitsPerKW();
    int pipeBands = 0, losses = 0, supplied = 0, delivered = 0;
    std::map<int, double> left, right;  // widths at each box's sides
    for (const canvas::TSankeyShape& band : window->Shapes()) {
      switch (band.Kind) {
        case canvas::TBandKind::Pipe: {
          ++pipeBands;
          const TExportFlows& flows = exported.at(band.Pipe);
          const float* value = quantity == TSankeyQuantity::Energy ? flows.Energy : flows.Exergy;
          EXPECT_NEAR(band.StartWidth, std::max(0.0, value[0] * scale), 1e-3 + 1e-5 * value[0] * scale) << band.Pipe;
          EXPECT_NEAR(band.EndWidth, std::max(0.0, value[1] * scale), 1e-3 + 1e-5 * value[1] * scale) << band.Pipe;
          TPipe& pipe = PipeNumbered(User->Plant(), band.Pipe);
          right[pipe.GetAppAtEntranceNr()] += band.StartWidth;
          left[pipe.GetAppAtExitNr()] += band.EndWidth;
          break;
        }
        case canvas::TBandKind::Supplied:
          ++supplied;
          left[band.Box] += band.StartWidth;
          break;
        case canvas::TBandKind::Loss:
          ++losses;
          right[band.Box] += band.StartWidth;
          break;
        case canvas::TBandKind::Delivered:
          ++delivered;
          right[band.Box] += band.StartWidth;
          break;
      }
    }
    // The cooling water's two pipes cross the plant's border: its heat is
    // the condenser's loss, not a band.
    EXPECT_EQ(pipeBands, User->Plant().Pipes().PipeCount() - 2);
    // The boiler and the reheater take their heat (their fuel's exergy)
    // without a pipe, the turbines give their power; exergy is destroyed
    // all over the plant.
    EXPECT_GE(supplied, 2);
    EXPECT_GE(delivered, 2);
    // One loss band for each apparatus that loses anything: of exergy at
    // least the boiler, both turbines, the reheater and the condenser.
    int losing = 0;
    for (const document::TSankeyNode& node : window->Flows().Boxes) losing += node.Loss > 0;
    EXPECT_EQ(losses, losing);
    if (quantity == TSankeyQuantity::Exergy) {
      for (const int number : {1, 2, 3, 4, 5}) EXPECT_GT(window->Flows().Box(number)->Loss, 0) << number;
    }
    for (const auto& [number, width] : left) {
      EXPECT_NEAR(width, right[number], 1e-3 * std::max(1.0, width)) << "apparatus " << number;
      const apparatus::TSankeyApparatus* box = window->Box(number);
      ASSERT_NE(box, nullptr) << number;
      // The box is as high as its band and the room above and below it.
      EXPECT_NEAR(box->GetHeight(), width + 2 * apparatus::TSankeyApparatus::Margin, 1.5) << number;
    }
  }
}

// Two apparatus joined by a pipe, outlined on the scheme with the polyline
// tool, become one subsystem: the diagram shows one box for the pair,
// sized by the pipes that cross its border as the export file gives them.
TEST_F(Sankey, APolylineDrawnAroundTwoApparatusMakesThemOneBox) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  document::TEnergySystem& plant = User->Plant();
  const auto grown = [](const draw::TRect& a, const draw::TRect& b) {
    return draw::TRect{std::min(a.left, b.left) - 10, std::min(a.top, b.top) - 10, std::max(a.right, b.right) + 10,
                       std::max(a.bottom, b.bottom) + 10};
  };
  const auto overlap = [](const draw::TRect& a, const draw::TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  // The first pair whose outline takes no third apparatus.
  int first = 0, second = 0;
  draw::TRect hull;
  for (pipe::TPipe* each : plant.Pipes()) {
    apparatus::TApparatus* a = nullptr;
    apparatus::TApparatus* b = nullptr;
    if (!plant.Apparatus().GetApparatus(each->GetAppAtEntranceNr(), a) ||
        !plant.Apparatus().GetApparatus(each->GetAppAtExitNr(), b) || a == b)
      continue;
    hull = grown(a->Region(), b->Region());
    bool alone = true;
    for (apparatus::TApparatus* other : plant.Apparatus())
      alone = alone && (other == a || other == b || !overlap(other->Region(), hull));
    if (!alone) continue;
    first = a->GetNumber();
    second = b->GetNumber();
    break;
  }
  ASSERT_NE(first, 0) << "no pair of apparatus stands apart";
  draw::TPLine* line = nullptr;
  ASSERT_NO_THROW(line = &User->DrawPolyLine({{hull.left, hull.top},
                                              {hull.right, hull.top},
                                              {hull.right, hull.bottom},
                                              {hull.left, hull.bottom},
                                              {hull.left, hull.top}}));
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ShowsSubsystems());
  ASSERT_EQ(window->Flows().Boxes.size(), 1u);
  const document::TSankeyNode* node = window->Flows().Box(line->GetNumber());
  ASSERT_NE(node, nullptr);
  ASSERT_NE(window->Box(line->GetNumber()), nullptr);
  // The only subsystem has no other to connect to.
  EXPECT_TRUE(window->Flows().Connections.empty());
  EXPECT_TRUE(std::ranges::none_of(window->Shapes(),
                                   [](const canvas::TSankeyShape& s) { return s.Kind == canvas::TBandKind::Pipe; }));
  float in = 0, out = 0;
  for (const auto& [number, flows] : ExportedPipes(Export(), plant.Pipes().PipeCount())) {
    // The cooling water's pipes 1 and 2 cross the plant's border: they
    // count in the condenser's loss, not as flows between boxes.
    if (number == 1 || number == 2) continue;
    const TPipe& pipe = PipeNumbered(plant, number);
    const bool from = pipe.GetAppAtEntranceNr() == first || pipe.GetAppAtEntranceNr() == second;
    const bool to = pipe.GetAppAtExitNr() == first || pipe.GetAppAtExitNr() == second;
    if (to && !from) in += flows.Energy[1];
    if (from && !to) out += flows.Energy[0];
  }
  EXPECT_GT(in + out, 0);
  EXPECT_NEAR(node->In, in, 1e-3f * std::max(1.0f, in));
  EXPECT_NEAR(node->Out, out, 1e-3f * std::max(1.0f, out));
  EXPECT_NEAR(node->TotalIn(), node->TotalOut(), 1e-3f * std::max(1.0f, node->TotalIn()));
}

// The Options commands chosen from the menu on the active diagram switch
// the diagram's own flags, not the scheme's, and the menu says what they
// will do next; a double click on a box opens the box's dialog.
TEST_F(Sankey, OptionsAndTheDoubleClickWorkOnTheActiveDiagram) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  UserClick(widget, {5, 5});
  const auto text = [&](int command) { return User->Program().GetFrame()->FindMenuItem(command)->text(); };
  const document::TCanvasStatus& flags = window->DisplayStatus();
  const document::TCanvasStatus& scheme = User->Canvas().DisplayStatus();
  ASSERT_TRUE(flags.NumbersShown && flags.ResultsShown && !flags.ConnectionPointsShown);

  ClickItem("Options", "Show/Hide Connection Points");
  EXPECT_TRUE(flags.ConnectionPointsShown);
  EXPECT_FALSE(scheme.ConnectionPointsShown);
  EXPECT_EQ(text(canvas::CanvasCmd::SwitchConnectionPoints), "Hide &Connection Points");
  ClickItem("Options", "Show/Hide Numbers");
  EXPECT_FALSE(flags.NumbersShown);
  EXPECT_TRUE(scheme.NumbersShown);
  EXPECT_EQ(text(canvas::CanvasCmd::SwitchNumbers), "Show N&umbers");
  // Results hidden: the legend goes and Init Results waits for them.
  ClickItem("Options", "Show/Hide Results");
  EXPECT_FALSE(flags.ResultsShown);
  EXPECT_EQ(text(canvas::CanvasCmd::SwitchResults), "Show &Results");
  ASSERT_NE(User->Plant().PipeLegend(), nullptr);
  EXPECT_FALSE(User->Plant().PipeLegend()->IsVisible());
  QMenu* options = OpenPopup("Options");
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(User->Program().GetFrame()->FindMenuItem(canvas::CanvasCmd::InitResults)->isEnabled());
  QTest::keyClick(options, Qt::Key_Escape);
  ClickItem("Options", "Show/Hide Results");
  EXPECT_TRUE(flags.ResultsShown);

  const apparatus::TSankeyApparatus* box = window->Box(2);
  ASSERT_NE(box, nullptr);
  const gui::TDialogTemplate* shown = nullptr;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    if (auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog))) shown = &owner->Template();
    dialog.reject();
  });
  const gui::TPoint at = window->WorldToScreen(gui::TPoint{box->GetRefPoint().x, box->GetRefPoint().y});
  UserClick(widget, {at.x, at.y});
  gui::testing::UserDoubleClick(widget, {at.x, at.y});
  gui::SetModalHook(old);
  EXPECT_EQ(shown, apparatus::GetApparatusModule().FindDialog("ApparatusDlgSmall"));
  EXPECT_TRUE(User->StatusText().startsWith("Apparatus 2 selected")) << User->StatusText().toStdString();
}

// A box dragged with the mouse takes its bands along; the diagrams are
// saved with the plant and open again with the box where it was left.
TEST_F(Sankey, ABoxDraggedTakesItsBandsAlongAndStaysThereAfterSavingAndReopening) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  widget.window()->activateWindow();
  apparatus::TSankeyApparatus* turbine = window->Box(2);
  ASSERT_NE(turbine, nullptr);
  const POINT before = turbine->GetRefPoint();
  auto bandOf = [&](int pipe) {
    for (const canvas::TSankeyShape& band : window->Shapes())
      if (band.Kind == canvas::TBandKind::Pipe && band.Pipe == pipe) return band;
    return canvas::TSankeyShape{};
  };
  // Pipe 3 carries the live steam from the boiler into turbine 2.
  const canvas::TSankeyShape live = bandOf(3);
  ASSERT_GT(live.EndWidth, 0);

  const POINT by{100, 60};
  auto pixel = [&](POINT world) {
    const gui::TPoint p = window->WorldToScreen(gui::TPoint{world.x, world.y});
    return QPoint(p.x, p.y);
  };
  gui::testing::UserDrag(widget, pixel(before), {pixel(before + POINT{by.x / 2, by.y / 2}), pixel(before + by)});
  ASSERT_EQ(turbine->GetRefPoint(), before + by);
  const canvas::TSankeyShape moved = bandOf(3);
  EXPECT_DOUBLE_EQ(moved.End.x(), live.End.x() + by.x);
  EXPECT_DOUBLE_EQ(moved.End.y(), live.End.y() + by.y);
  EXPECT_EQ(moved.Start, live.Start);  // the boiler stayed

  const fs::path file = User->Plant().GetName().toStdString();
  ASSERT_NO_THROW(User->SaveAs(file));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  int diagrams = 0;
  for (ovista::TCirraDoc* child : User->Plant().Children()) diagrams += dynamic_cast<document::TSankeyDoc*>(child) != nullptr;
  EXPECT_EQ(diagrams, 2);
  canvas::TSankey* again = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->Box(2), nullptr);
  EXPECT_EQ(again->Box(2)->GetRefPoint(), before + by);
  EXPECT_FALSE(again->Shapes().empty());
  ASSERT_NE(Diagram(TSankeyQuantity::Energy), nullptr);
}

// The energy flow diagram rendered offscreen: the bands in their colours
// with the boxes over them.
TEST_F(Sankey, TheDiagramRendersOffscreen) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    canvas::TSankey* window = Diagram(quantity);
    ASSERT_NE(window, nullptr);
    QWidget* frame = window->GetWidget()->parentWidget();
    if (frame) frame->showMaximized();
    window->CmZoomExtents();
    const QImage image = window->GetWidget()->grab().toImage();
    const fs::path shot = Folder / (quantity == TSankeyQuantity::Energy ? "energy.png" : "exergy.png");
    ASSERT_TRUE(image.save(QString::fromStdString(shot.string())));
    // Pipe bands, the heat or fuel exergy supplied and the boxes' red
    // bands all show; the exergy diagram's losses too.
    int band = 0, supplied = 0, loss = 0, red = 0;
    const QRgb pipeColour = quantity == TSankeyQuantity::Energy ? qRgb(250, 190, 110) : qRgb(130, 180, 245);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        band += c == (pipeColour & 0xFFFFFF);
        supplied += c == (qRgb(250, 225, 80) & 0xFFFFFF);
        loss += c == (qRgb(230, 95, 80) & 0xFFFFFF);
        red += c == (qRgb(255, 0, 0) & 0xFFFFFF);
      }
    }
    EXPECT_GT(band, 2000);
    EXPECT_GT(supplied, 500);
    EXPECT_GT(red, 500);
    // Both show their losses: the condenser's heat, the exergy destroyed.
    EXPECT_GT(loss, 500);
  }
}

// The window's own tools, used with the mouse on the plant calculated
// without an environment, which gets no exergy diagram: the result tool
// shows and hides a box's balance, the right button turns a box whose
// bands then follow it, and a box dropped on the bin leaves the diagram
// with its bands while the plant keeps its apparatus.
TEST_F(Sankey, TheWindowsToolsWorkByMouse) {
  ASSERT_NO_THROW(OpenExample("steam-plant"));
  Calculate();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  EXPECT_EQ(Diagram(TSankeyQuantity::Exergy), nullptr);
  for (ovista::TCirraDoc* child : User->Plant().Children()) {
    const auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
    EXPECT_FALSE(doc && doc->Quantity() == TSankeyQuantity::Exergy);
  }
  canvas::TSankey* window = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(widget));
  widget.window()->activateWindow();
  const auto pixel = [&](POINT world) {
    const gui::TPoint p = window->WorldToScreen(gui::TPoint{world.x, world.y});
    return QPoint(p.x, p.y);
  };
  const auto tool = [&](int which) {
    ASSERT_EQ(window->GetPaletteGroup().Palettes().size(), 1u);
    QToolButton* button = window->GetPaletteGroup().Palettes().front()->Gadgets().at(which)->GetButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    UserClick(*button, Middle(*button));
  };
  const auto bandOf = [&](int pipe) {
    for (const canvas::TSankeyShape& band : window->Shapes())
      if (band.Kind == canvas::TBandKind::Pipe && band.Pipe == pipe) return band;
    return canvas::TSankeyShape{};
  };

  // The result tool: the condenser's balance beside it, and away again.
  apparatus::TSankeyApparatus* condenser = window->Box(5);
  ASSERT_NE(condenser, nullptr);
  tool(canvas::SankeyTool::Result);
  UserClick(widget, pixel(condenser->GetRefPoint()));
  EXPECT_TRUE(window->ShowsBalance(5));
  const QRectF balance = window->BalanceRect(5);
  ASSERT_FALSE(balance.isEmpty());
  // The whole diagram in view, the balance with it: its black frame and
  // lines show where it stands, and go with it.
  ClickItem("Options", "Zoom Extents");
  const auto black = [&] {
    const QImage image = widget.grab().toImage();
    const QRect card(pixel({static_cast<int>(balance.left()), static_cast<int>(balance.top())}),
                     pixel({static_cast<int>(balance.right()), static_cast<int>(balance.bottom())}));
    EXPECT_TRUE(image.rect().contains(card));
    int count = 0;
    for (int y = card.top(); y <= card.bottom(); ++y)
      for (int x = card.left(); x <= card.right(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return count;
  };
  const int shown = black();
  UserClick(widget, pixel(condenser->GetRefPoint()));
  EXPECT_FALSE(window->ShowsBalance(5));
  EXPECT_GT(shown, black() + 50);

  // Turned by the right button clicked right of its middle: the steam
  // from the boiler (pipe 3) now enters turbine 2 from below, as its left
  // side turned by a quarter.
  tool(canvas::SankeyTool::Select);
  apparatus::TSankeyApparatus* turbine = window->Box(2);
  ASSERT_NE(turbine, nullptr);
  const POINT centre = turbine->GetRefPoint();
  const QPoint right = pixel(centre) + QPoint(2, 0);
  ASSERT_GE(window->ScreenToWorld(gui::TPoint{right.x(), right.y()}, false).x, centre.x);
  UserClick(widget, right, Qt::RightButton);
  EXPECT_EQ(static_cast<int>(turbine->GetAngle()), 90);
  const canvas::TSankeyShape live = bandOf(3);
  ASSERT_GT(live.EndWidth, 0);
  EXPECT_DOUBLE_EQ(live.End.y(), centre.y + canvas::TSankeyLayout::BoxHalfWidth);

  // The pump dropped on the bin: its box and the bands of pipes 14 and 15
  // go, the plant's pump stays.
  apparatus::TSankeyApparatus* pump = window->Box(9);
  ASSERT_NE(pump, nullptr);
  ASSERT_GT(bandOf(14).EndWidth, 0);
  const gui::TRect bin = window->GetTrashCan().Area();
  const QPoint into((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2);
  const QPoint from = pixel(pump->GetRefPoint());
  gui::testing::UserDrag(widget, from, {(from + into) / 2, into});
  EXPECT_EQ(window->Box(9), nullptr);
  EXPECT_EQ(bandOf(14).EndWidth, 0);
  EXPECT_EQ(bandOf(15).StartWidth, 0);
  EXPECT_TRUE(std::ranges::none_of(window->Shapes(), [](const canvas::TSankeyShape& s) { return s.Box == 9; }));
  EXPECT_NO_THROW(ApparatusNumbered(User->Plant(), 9));
}

// The labels of every shipped plant's diagrams as they open: none covers
// another.
TEST_F(Sankey, NoLabelCoversAnotherInTheShippedPlants) {
  int diagrams = 0;
  for (const fs::directory_entry& example : fs::directory_iterator(EXAMPLES_DIR)) {
    const fs::path plant = example.path() / (example.path().filename().string() + ".cir");
    if (!fs::exists(plant)) continue;
    SCOPED_TRACE(plant.filename().string());
    ASSERT_NO_THROW(OpenExample(example.path().filename().string()));
    Calculate();
    if (!User->Plant().Results()) continue;
    ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
    for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
      canvas::TSankey* window = Diagram(quantity);
      if (!window) continue;
      ++diagrams;
      const std::vector<canvas::TSankeyShape> shapes = window->Shapes();
      for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
          EXPECT_FALSE(canvas::LabelsOverlap(shapes[i].LabelRect, shapes[j].LabelRect))
              << shapes[i].Text << " / " << shapes[j].Text;
    }
    // The run changed the plant; it is closed unsaved.
    Script().Answer(gui::IdNo);
    ASSERT_NO_THROW(User->Close());
  }
  EXPECT_GE(diagrams, 10);
}

// The generic apparatus and the text block on the bundled plant: placed
// from the palette, given values and a name in their dialogs, saved and
// reopened as they were; the plant still calculates, the engine hearing
// of neither.
TEST_F(Sankey, GenericApparatusAndTextBlockArePlacedEditedSavedAndLeftOutOfTheDataSet) {
  fs::path copy;
  ASSERT_NO_THROW(copy = OpenExample("steam-plant"));
  const int apparatusBefore = User->Plant().Apparatus().ApparatusCount();
  TApparatus* generic = nullptr;
  TApparatus* block = nullptr;
  ASSERT_NO_THROW(generic = &User->Place(apparatus::DiagramType::BaseApp, {900, 700}));
  ASSERT_NO_THROW(block = &User->Place(apparatus::DiagramType::Block, {900, 800}));
  const int genericNumber = generic->GetNumber(), blockNumber = block->GetNumber();
  ASSERT_NO_THROW(User->EnterValues(*generic, {{"PIN", 5.0}, {"TOUT", 120.0}}));
  ASSERT_NO_THROW(User->EditInDialog(*block, [](gui::TDialog& dialog) {
    auto& window = static_cast<QDialog&>(*dialog.GetWidget());
    auto* name = Item<QLineEdit>(window, apparatus::ApparatusDlgIds::Name);
    UserClick(*name, Middle(*name));
    QTest::keyClicks(name, "Cooling tower");
    UserClick(*Item<QWidget>(window, gui::IdOk), Middle(*Item<QWidget>(window, gui::IdOk)));
  }));
  EXPECT_EQ(block->GetName(), "Cooling tower");
  EXPECT_EQ(User->Plant().Apparatus().ApparatusCount(), apparatusBefore);

  ASSERT_NO_THROW(User->SaveAs(copy));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(copy));
  TApparatus& genericAgain = ApparatusNumbered(User->Plant(), genericNumber);
  TApparatus& blockAgain = ApparatusNumbered(User->Plant(), blockNumber);
  EXPECT_EQ(genericAgain.GetType(), apparatus::DiagramType::BaseApp);
  EXPECT_EQ(genericAgain.GetRefPoint(), (POINT{900, 700}));
  EXPECT_DOUBLE_EQ(genericAgain.NormalSlots[0].GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(genericAgain.NormalSlots[4].GetValue(), 120.0);
  EXPECT_EQ(blockAgain.GetType(), apparatus::DiagramType::Block);
  EXPECT_EQ(blockAgain.GetName(), "Cooling tower");

  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const std::string dataSet = Bytes(fs::path(copy).replace_extension(".in#"));
  EXPECT_EQ(dataSet.find("TYPE=0"), std::string::npos) << dataSet;
  EXPECT_EQ(dataSet.find("NO=" + std::to_string(genericNumber) + ","), std::string::npos) << dataSet;
  EXPECT_EQ(dataSet.find("Cooling tower"), std::string::npos) << dataSet;
  // The results fit the plant: the engine's apparatus have theirs.
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_NE(ApparatusNumbered(User->Plant(), 1).GetCalcResults(), nullptr);
}

}  // namespace
}  // namespace corvane::scenario::testing::sankey_scenario_test
