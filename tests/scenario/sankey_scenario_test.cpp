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
#include <regex>
#include <sstream>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/result_box.h"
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
  // The bundled example opened, its exergy reckoned against the
  // environment of Baehr with its own conditions.
  void ChooseStandardEnvironment(const std::string& example) {
    ASSERT_NO_THROW(OpenExample(example));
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
  }

  // The bundled steam plant in that environment, the fuel's exergy and
  // heating value given in the boiler's and the reheater's dialogs, as the
  // example steam-plant-exergy has them; then calculated.
  void CalculateWithExergy() {
    ASSERT_NO_FATAL_FAILURE(ChooseStandardEnvironment("steam-plant"));
    for (const int number : {1, 3}) {
      ASSERT_NO_THROW(
          User->EnterValues(ApparatusNumbered(User->Plant(), number), {{"EXFUEL", 51500.0}, {"LHV", 47000.0}}));
    }
    Calculate();
    ExpectNoQuestions();
    ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  }

  // The bundled example in that environment, calculated, and its diagrams.
  void DiagramsInStandardEnvironment(const std::string& example) {
    ASSERT_NO_FATAL_FAILURE(ChooseStandardEnvironment(example));
    Calculate();
    ExpectNoQuestions();
    ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
    ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  }

  canvas::TSankey* Diagram(TSankeyQuantity quantity) { return SankeyWindow(quantity); }

  std::string Export() const {
    return Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ne#"));
  }
};

// The band widths of both diagrams against the export file's flows; each
// box is as high as the wider of its sides.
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
    int pipeBands = 0, losses = 0, pipeLosses = 0, supplied = 0, delivered = 0;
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
        case canvas::TBandKind::Entering:
          left[band.Box] += band.StartWidth;
          break;
        case canvas::TBandKind::Loss:
          // What a pipe loses on its way leaves its band, not a box.
          if (band.Pipe != 0) {
            ++pipeLosses;
            break;
          }
          ++losses;
          right[band.Box] += band.StartWidth;
          break;
        case canvas::TBandKind::Delivered:
          ++delivered;
          right[band.Box] += band.StartWidth;
          break;
        case canvas::TBandKind::Produced:
        case canvas::TBandKind::Leaving:
        case canvas::TBandKind::LostLeaving:
          right[band.Box] += band.StartWidth;
          break;
      }
    }
    // The cooling water's two pipes cross the plant's border: its heat
    // leaves the plant at the condenser, no band between boxes.
    EXPECT_EQ(pipeBands, User->Plant().Pipes().PipeCount() - 2);
    // The boiler and the reheater take their heat (their fuel's exergy)
    // and the pumps their power without a pipe, the turbines give theirs.
    EXPECT_EQ(supplied, 4);
    EXPECT_EQ(delivered, 2);
    // Exergy is lost all over the plant; energy only in the drives of the
    // two pumps.
    int losing = 0;
    for (const document::TSankeyNode& node : window->Flows().Boxes) losing += node.Loss > 0;
    EXPECT_EQ(losses, losing);
    if (quantity == TSankeyQuantity::Energy) {
      EXPECT_EQ(losses, 2);
    } else {
      EXPECT_GT(losses, 2);
    }
    // A pipe whose flow falls along it (the export's figures at its two
    // ends: the drains throttled into the condenser and the deaerator lose
    // exergy) shows what it loses as a loss of its own.
    int falling = 0;
    for (const auto& [number, flows] : exported) {
      const float* value = quantity == TSankeyQuantity::Energy ? flows.Energy : flows.Exergy;
      falling += value[0] - value[1] >= canvas::LeastShown;
    }
    EXPECT_EQ(pipeLosses, falling);
    if (quantity == TSankeyQuantity::Exergy) {
      EXPECT_EQ(pipeLosses, 2);
    }
    for (const auto& [number, width] : left) {
      const apparatus::TSankeyApparatus* box = window->Box(number);
      ASSERT_NE(box, nullptr) << number;
      // The box is as high as its wider side and the room above and below.
      EXPECT_NEAR(box->GetHeight(), std::max(width, right[number]) + 2 * apparatus::TSankeyApparatus::Margin, 1.5)
          << number;
    }
  }
}

// The row of apparatus `number` in the listing's table of transmitted
// exergy, kW: "|   5  REACTOR        27      |      -4991.40 |      -5548.99 |        557.59 |",
// the power or heat transmitted from it and its loss.
struct TListedExergy {
  double Transmitted = 0, Loss = 0;
};
TListedExergy ListedExergy(const std::string& listing, int number) {
  const std::size_t table = listing.find("TRANSMITTED EXERGY, EXERGY LOSSES AND EXERGY EFFICIENCIES");
  const std::regex row(R"(\|\s+)" + std::to_string(number) +
                       R"(\s+[A-Z][^|]*\|\s*-?[0-9]+\.[0-9]+\s*\|\s*(-?[0-9]+\.[0-9]+)\s*\|\s*(-?[0-9]+\.[0-9]+)\s*\|)");
  std::smatch match;
  const std::string rows = table == std::string::npos ? "" : listing.substr(table);
  if (!std::regex_search(rows, match, row)) {
    ADD_FAILURE() << "the listing's exergy table has no row for apparatus " << number;
    return {};
  }
  return {std::stod(match[1].str()), std::stod(match[2].str())};
}

// The widths of the bands box `number` draws besides its pipes, by kind.
std::map<canvas::TBandKind, float> BoxBandWidths(const std::vector<canvas::TSankeyShape>& shapes, int number) {
  std::map<canvas::TBandKind, float> widths;
  for (const canvas::TSankeyShape& band : shapes)
    if (band.Kind != canvas::TBandKind::Pipe && band.Box == number) widths[band.Kind] += band.StartWidth;
  return widths;
}

// The bundled shift reactors in the same environment. Reactor 5 takes
// 8000 kW of heat from outside: the listing counts only the heat's exergy,
// at the hottest of the reactor's pipes (5548.99 kW), as transmitted to it,
// and loses what of that and of the gas's exergy the gas does not carry on.
// The exergy diagram draws that exergy entering the reactor's box and the
// table's loss leaving it, as for the reactor that takes no heat; the
// energy diagram keeps the whole 8000 kW.
TEST_F(Sankey, HeatTakenInFromOutsideEntersWithTheExergyTheListingCounts) {
  ASSERT_NO_FATAL_FAILURE(DiagramsInStandardEnvironment("shift-reactor"));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(window, nullptr);
  EXPECT_NEAR(ListedExergy(Listing, 5).Transmitted, -5548.99, 0.005);
  const double scale = window->UnitsPerKW();
  const std::vector<canvas::TSankeyShape> shapes = window->Shapes();
  for (const int number : {2, 5}) {
    SCOPED_TRACE(number);
    const TListedExergy listed = ListedExergy(Listing, number);
    const auto box = std::ranges::find(window->Flows().Boxes, number, &document::TSankeyNode::Number);
    ASSERT_NE(box, window->Flows().Boxes.end());
    EXPECT_NEAR(box->Loss, listed.Loss, 0.02);
    EXPECT_NEAR(box->Supplied, -listed.Transmitted, 0.02);
    std::map<canvas::TBandKind, float> widths = BoxBandWidths(shapes, number);
    EXPECT_NEAR(widths[canvas::TBandKind::Loss], listed.Loss * scale, 0.01);
    EXPECT_NEAR(widths[canvas::TBandKind::Supplied], -listed.Transmitted * scale, 0.01);
    EXPECT_EQ(widths[canvas::TBandKind::Delivered] + widths[canvas::TBandKind::Produced], 0.0f);
  }
  canvas::TSankey* energy = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(energy, nullptr);
  const auto heated = std::ranges::find(energy->Flows().Boxes, 5, &document::TSankeyNode::Number);
  ASSERT_NE(heated, energy->Flows().Boxes.end());
  EXPECT_NEAR(heated->Supplied, 8000.0, 0.5);
}

// The bundled steam reformer in the same environment. Reformer 3 loses
// 100 kW of heat to the surroundings (DELE 100): heat that reaches the
// surroundings carries no exergy, so the listing transmits none from the
// reformer and counts its whole exergy difference (2328.15 kW) as lost.
// The exergy diagram draws that loss and nothing delivered; the energy
// diagram keeps the 100 kW that leave.
TEST_F(Sankey, HeatLostToTheSurroundingsIsPartOfTheExergyLossTheListingCounts) {
  ASSERT_NO_FATAL_FAILURE(DiagramsInStandardEnvironment("steam-reformer"));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(window, nullptr);
  const TListedExergy listed = ListedExergy(Listing, 3);
  EXPECT_EQ(listed.Transmitted, 0.0);
  EXPECT_NEAR(listed.Loss, 2328.15, 0.005);
  const auto box = std::ranges::find(window->Flows().Boxes, 3, &document::TSankeyNode::Number);
  ASSERT_NE(box, window->Flows().Boxes.end());
  EXPECT_NEAR(box->Loss, listed.Loss, 0.02);
  EXPECT_EQ(box->Delivered, 0.0f);
  std::map<canvas::TBandKind, float> widths = BoxBandWidths(window->Shapes(), 3);
  EXPECT_NEAR(widths[canvas::TBandKind::Loss], listed.Loss * window->UnitsPerKW(), 0.01);
  EXPECT_EQ(widths[canvas::TBandKind::Delivered], 0.0f);
  canvas::TSankey* energy = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(energy, nullptr);
  const auto reformer = std::ranges::find(energy->Flows().Boxes, 3, &document::TSankeyNode::Number);
  ASSERT_NE(reformer, energy->Flows().Boxes.end());
  EXPECT_NEAR(reformer->Delivered, 100.0, 0.5);
  EXPECT_GT(BoxBandWidths(energy->Shapes(), 3)[canvas::TBandKind::Delivered], 0.0f);
}

// The bundled R22 refrigeration plant in the same environment. Its
// evaporator 4 keeps its energy balance (EEQCOD 1) with no production
// function of the user's, so the data set gives it one of its own: the
// chilled water it raises from source 7 to sink 8 is the plant's product.
// The listing delivers the sink's exergy (POWER/HEAT, no loss) and counts
// the source's as input; the exergy diagram draws the sink's exergy
// produced at the evaporator and the source's entering it on a band of its
// own, the listing's figures less their last digits.
TEST_F(Sankey, TheChilledWaterTheListingDeliversIsProducedInTheExergyDiagram) {
  ASSERT_NO_FATAL_FAILURE(DiagramsInStandardEnvironment("refrigeration-r22"));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(window, nullptr);
  const TListedExergy sink = ListedExergy(Listing, 8), source = ListedExergy(Listing, 7);
  EXPECT_GT(sink.Transmitted, 0.0);
  EXPECT_EQ(sink.Loss, 0.0);
  EXPECT_LT(source.Transmitted, 0.0);
  const auto evaporator = std::ranges::find(window->Flows().Boxes, 4, &document::TSankeyNode::Number);
  ASSERT_NE(evaporator, window->Flows().Boxes.end());
  EXPECT_NEAR(evaporator->Produced(), sink.Transmitted, 0.02);
  EXPECT_NEAR(evaporator->Entering(), -source.Transmitted, 0.02);
  EXPECT_EQ(evaporator->Leaving(), 0.0f);
}

// The bundled coal gasification in the same environment, which defines
// none of the sulphur, chlorine, fluorine and silicon of its coal: the run
// names each in a warning, counts their components with no chemical
// exergy and goes on with figures, and View > New Sankey Diagram opens the
// exergy diagram beside the energy diagram without a word, the gasifier's
// loss the listing's.
TEST_F(Sankey, ARunAgainstAnEnvironmentLackingAnElementGetsItsExergyDiagram) {
  ASSERT_NO_FATAL_FAILURE(DiagramsInStandardEnvironment("coal-gasification"));
  ExpectNoQuestions();
  for (const char* element : {"CL", "F ", "S ", "SI"})
    EXPECT_NE(Messages.find(std::string("THE ELEMENT ") + element), std::string::npos) << element;
  ASSERT_NE(Diagram(TSankeyQuantity::Energy), nullptr);
  canvas::TSankey* window = Diagram(TSankeyQuantity::Exergy);
  ASSERT_NE(window, nullptr);
  const TListedExergy listed = ListedExergy(Listing, 4);
  EXPECT_GT(listed.Loss, 0.0);
  const auto gasifier = std::ranges::find(window->Flows().Boxes, 4, &document::TSankeyNode::Number);
  ASSERT_NE(gasifier, window->Flows().Boxes.end());
  EXPECT_NEAR(gasifier->Loss, listed.Loss, 0.02);
  EXPECT_GT(BoxBandWidths(window->Shapes(), 4)[canvas::TBandKind::Loss], 0.0f);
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

  // The subsystem's box is no apparatus: the bin refuses it in words, and
  // it stays with the plant's apparatus.
  QWidget& widget = *window->GetWidget();
  widget.window()->activateWindow();
  // In front of the exergy diagram, as its window menu item brings it.
  auto* frame = qobject_cast<QMdiSubWindow*>(widget.parentWidget());
  ASSERT_TRUE(frame && frame->mdiArea());
  frame->mdiArea()->setActiveSubWindow(frame);
  apparatus::TSankeyApparatus* box = window->Box(line->GetNumber());
  const gui::TRect bin = window->GetTrashCan().Area();
  const QPoint into((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2);
  const gui::TPoint grip = window->WorldToScreen(gui::TPoint{box->GetRefPoint().x, box->GetRefPoint().y});
  const QPoint from(grip.x, grip.y);
  const int apparatusBefore = plant.Apparatus().ApparatusCount();
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  gui::testing::UserDrag(widget, from, {(from + into) / 2, into});
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.contains("not an apparatus")) << Script().Calls()[0].Text.toStdString();
  EXPECT_EQ(window->Box(line->GetNumber()), box);
  EXPECT_TRUE(window->GetObjectSet().HasMember(box));
  EXPECT_EQ(plant.Apparatus().ApparatusCount(), apparatusBefore);

  // Nor has it an outlet: the connection tool's press on it says so.
  const int pipesBefore = plant.Pipes().PipeCount();
  for (draw::TToolPalette* palette : window->GetPaletteGroup().Palettes()) {
    if (palette->GetKind() != draw::PaletteKind::Connections) continue;
    QToolButton* button = palette->Gadgets().at(0)->GetButton();
    ASSERT_TRUE(button && button->isVisible());
    UserClick(*button, Middle(*button));
  }
  ASSERT_EQ(window->GetPaletteGroup().CurrentKind(), draw::PaletteKind::Connections);
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  UserClick(widget, from);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.contains("not an apparatus")) << Script().Calls()[0].Text.toStdString();
  EXPECT_EQ(plant.Pipes().PipeCount(), pipesBefore);
}

// The Options commands chosen from the menu on the active diagram switch
// the diagram's own flags, not the scheme's, and the menu says what they
// will do next; a double click on the box of the turbine opens the
// turbine's dialog.
TEST_F(Sankey, OptionsAndTheDoubleClickWorkOnTheActiveDiagram) {
  ASSERT_NO_FATAL_FAILURE(CalculateWithExergy());
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* window = Diagram(TSankeyQuantity::Energy);
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  // In front of the exergy diagram, as its window menu item brings it:
  // where the client area places the two depends on the other windows.
  auto* frame = qobject_cast<QMdiSubWindow*>(widget.parentWidget());
  ASSERT_TRUE(frame && frame->mdiArea());
  frame->mdiArea()->setActiveSubWindow(frame);
  // Its palettes stand at its top left; the bottom edge is empty.
  UserClick(widget, {widget.width() / 2, widget.height() - 3});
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
  EXPECT_EQ(shown, apparatus::GetApparatusModule().FindDialog("ApparatusDlgBig"));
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
    // bands all show; the energy diagram's cooling water leaves the plant
    // in grey, the exergy diagram's losses are red.
    int band = 0, supplied = 0, loss = 0, border = 0, red = 0;
    const QRgb pipeColour = quantity == TSankeyQuantity::Energy ? qRgb(250, 190, 110) : qRgb(130, 180, 245);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        band += c == (pipeColour & 0xFFFFFF);
        supplied += c == (qRgb(250, 225, 80) & 0xFFFFFF);
        loss += c == (qRgb(230, 95, 80) & 0xFFFFFF);
        border += c == (qRgb(200, 200, 200) & 0xFFFFFF);
        red += c == (qRgb(255, 0, 0) & 0xFFFFFF);
      }
    }
    EXPECT_GT(band, 2000);
    EXPECT_GT(supplied, 500);
    EXPECT_GT(red, 500);
    if (quantity == TSankeyQuantity::Energy) {
      EXPECT_EQ(loss, 0);
      EXPECT_GT(border, 500);
    } else {
      EXPECT_GT(loss, 500);
    }
  }
}

// The Sankey window of the steam plant calculated without an environment
// (no exergy diagram), driven with the mouse as a user would: the result
// tool shows a box's balance; the right button turns the boxes by their
// apparatus's rule; apparatus, a comment, the system description and a
// polyline are placed from the palettes on empty space; pipes are drawn
// from a selected apparatus, selected (status text) and opened (their
// dialog); everything placed goes into the bin again, an apparatus with its
// pipes; the box of the plant's pump takes the pump and its pipes along;
// Select All selects every object of the window.
class SankeyTools : public Sankey {
 protected:
  canvas::TSankey* Window = nullptr;
  QWidget* Widget = nullptr;

  void Open() {
    ASSERT_NO_THROW(OpenExample("steam-plant"));
    Calculate();
    ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
    ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
    EXPECT_EQ(Diagram(TSankeyQuantity::Exergy), nullptr);
    Window = Diagram(TSankeyQuantity::Energy);
    ASSERT_NE(Window, nullptr);
    Widget = Window->GetWidget();
    ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Widget));
    Widget->window()->activateWindow();
    ClickItem("Options", "Zoom Extents");
  }
  QPoint Pixel(POINT world) const {
    const gui::TPoint p = Window->WorldToScreen(gui::TPoint{world.x, world.y});
    return {p.x, p.y};
  }
  POINT World(QPoint pixel) const {
    const gui::TPoint w = Window->ScreenToWorld(gui::TPoint{pixel.x(), pixel.y()}, false);
    return {w.x, w.y};
  }
  void Tool(int kind, int which) {
    for (draw::TToolPalette* palette : Window->GetPaletteGroup().Palettes()) {
      if (palette->GetKind() != kind) continue;
      QToolButton* button = palette->Gadgets().at(static_cast<std::size_t>(which))->GetButton();
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible());
      UserClick(*button, Middle(*button));
      return;
    }
    FAIL() << "no palette of kind " << kind;
  }
  void Select() { Tool(draw::PaletteKind::General, canvas::GeneralTool::Select); }
  void Click(POINT world, Qt::MouseButton button = Qt::LeftButton) { UserClick(*Widget, Pixel(world), button); }
  // A place in sight on the window where nothing is within `room` world
  // units: empty space for a tool.
  POINT Empty(int room) {
    const QRect view = Widget->rect().adjusted(40, 40, -40, -40);
    for (int y = view.top(); y < view.bottom(); y += 8) {
      for (int x = view.left(); x < view.right(); x += 8) {
        const POINT at = World({x, y});
        const draw::TRect around{at.x - room, at.y - room, at.x + room, at.y + room};
        bool free = true;
        draw::TMOSetIterator it(Window->GetObjectSet());
        while (draw::TMovableObject* object = it++) {
          const draw::TRect r = object->Region();
          free = free && !(r.left < around.right && around.left < r.right && r.top < around.bottom && around.top < r.bottom);
        }
        const QRect bin = [&] {
          const gui::TRect b = Window->GetTrashCan().Area();
          return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).adjusted(-60, -60, 60, 60);
        }();
        if (free && !bin.contains(x, y)) return at;
      }
    }
    ADD_FAILURE() << "no empty place";
    return {};
  }
  // The apparatus tool for the diagram type.
  static int ToolOf(int type) {
    for (int tool = 0; tool < canvas::ApparatusToolCount; ++tool)
      if (canvas::DiagramTypeOfTool(tool) == type) return tool;
    return -1;
  }
  void IntoBin(POINT grip) {
    const gui::TRect bin = Window->GetTrashCan().Area();
    const QPoint into((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2);
    const QPoint from = Pixel(grip);
    gui::testing::UserDrag(*Widget, from, {(from + into) / 2, into});
  }
  QString Status() const { return User->StatusText(); }
};

TEST_F(SankeyTools, TheResultToolAndTheRightButtonWorkOnTheBoxes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto bandOf = [&](int pipe) {
    for (const canvas::TSankeyShape& band : Window->Shapes())
      if (band.Kind == canvas::TBandKind::Pipe && band.Pipe == pipe) return band;
    return canvas::TSankeyShape{};
  };
  // The result tool: the condenser's balance beside it, and away again.
  apparatus::TSankeyApparatus* condenser = Window->Box(5);
  ASSERT_NE(condenser, nullptr);
  Tool(draw::PaletteKind::General, canvas::GeneralTool::Result);
  Click(condenser->GetRefPoint());
  EXPECT_TRUE(Window->ShowsBalance(5));
  const QRectF balance = Window->BalanceRect(5);
  ASSERT_FALSE(balance.isEmpty());
  ClickItem("Options", "Zoom Extents");
  const auto black = [&] {
    const QImage image = Widget->grab().toImage();
    const QRect card(Pixel({static_cast<int>(balance.left()), static_cast<int>(balance.top())}),
                     Pixel({static_cast<int>(balance.right()), static_cast<int>(balance.bottom())}));
    EXPECT_TRUE(image.rect().contains(card));
    int count = 0;
    for (int y = card.top(); y <= card.bottom(); ++y)
      for (int x = card.left(); x <= card.right(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return count;
  };
  const int shown = black();
  Click(condenser->GetRefPoint());
  EXPECT_FALSE(Window->ShowsBalance(5));
  EXPECT_GT(shown, black() + 50);

  // Turned by the right button clicked right of its middle: the steam from
  // the boiler (pipe 3) now enters turbine 2 from below, its left side
  // turned by a quarter.
  Select();
  apparatus::TSankeyApparatus* turbine = Window->Box(2);
  ASSERT_NE(turbine, nullptr);
  const POINT centre = turbine->GetRefPoint();
  const QPoint right = Pixel(centre) + QPoint(2, 0);
  ASSERT_GE(World(right).x, centre.x);
  UserClick(*Widget, right, Qt::RightButton);
  EXPECT_EQ(static_cast<int>(turbine->GetAngle()), 90);
  EXPECT_DOUBLE_EQ(bandOf(3).End.y(), centre.y + canvas::TSankeyLayout::BoxHalfWidth);
  // The boxes of the condenser and the deaerator, saved turned, stand
  // upright again; the pump's turns.
  struct Case {
    int box;
    int angle;
  } cases[] = {{5, 0}, {7, 0}, {9, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    apparatus::TSankeyApparatus* box = Window->Box(c.box);
    ASSERT_NE(box, nullptr);
    box->SetAngle(misc::TOrthoAngle(90));
    Click(box->GetRefPoint());
    UserClick(*Widget, Pixel(box->GetRefPoint()) + QPoint(2, 0), Qt::RightButton);
    EXPECT_EQ(static_cast<int>(box->GetAngle()), c.angle);
  }
}

// A box that stands for one apparatus starts that apparatus's connection:
// the connection tool's press selects the box, a click beside it starts at
// the apparatus's outlet on that side, and a press on another box ends the
// pipe at that apparatus's inlet. The pipe joins the two apparatus on the
// scheme, where it shows; a subsystem's box would be refused in words.
TEST_F(SankeyTools, AConnectionFromTheBoxOfOneApparatusJoinsTheApparatusOnTheScheme) {
  ASSERT_NO_FATAL_FAILURE(Open());
  document::TEnergySystem& plant = User->Plant();
  ASSERT_FALSE(Window->ShowsSubsystems());
  const int type = canvas::ConnectionTypeOfTool(0);
  // The target: a box and a point on it where its apparatus's nearest
  // inlet takes no pipe yet.
  const auto taken = [&](const TApparatus& app, const apparatus::TInOutlet& at) {
    return std::ranges::any_of(plant.Pipes(), [&](const TPipe* each) {
      return each->GetAppAtExit() == &app && each->Points().back() == POINT{at.X, at.Y};
    });
  };
  constexpr int From = 9;  // the feed pump
  apparatus::TSankeyApparatus* source = Window->Box(From);
  ASSERT_NE(source, nullptr);
  TApparatus& pump = ApparatusNumbered(plant, From);
  TApparatus* into = nullptr;
  POINT press;
  apparatus::TInOutlet inlet;
  for (TApparatus* each : plant.Apparatus()) {
    apparatus::TSankeyApparatus* box = Window->Box(each->GetNumber());
    if (!box || each == &pump || into) continue;
    const draw::TRect r = box->Region();
    for (int y = r.top + 2; y < r.bottom - 2 && !into; y += 4) {
      for (int x = r.left + 2; x < r.right - 2 && !into; x += 4) {
        const POINT there{each->GetRefPoint().x + x - box->GetRefPoint().x, each->GetRefPoint().y + y - box->GetRefPoint().y};
        if (!each->GetInlet(there, inlet, type) || taken(*each, inlet)) continue;
        into = each;
        press = {x, y};
      }
    }
  }
  ASSERT_NE(into, nullptr) << "no apparatus with a free inlet";
  const int pipesBefore = plant.Pipes().PipeCount();

  Tool(draw::PaletteKind::Connections, 0);
  Click(source->GetRefPoint());
  EXPECT_TRUE(source->IsSelected());
  EXPECT_EQ(Status(), QStringLiteral("Apparatus %1 selected, type %2")
                          .arg(From)
                          .arg(QString::fromStdString(pump.GetName())));
  // Right of the box: the pump's outlet on that side, as on the scheme.
  constexpr int Aside = 60;
  const POINT beside{source->GetRefPoint().x + Aside, source->GetRefPoint().y};
  apparatus::TInOutlet outlet;
  ASSERT_TRUE(pump.GetOutlet({pump.GetRefPoint().x + Aside, pump.GetRefPoint().y}, outlet, type));
  Script().Answer(gui::IdOk);
  Click(beside);
  ASSERT_EQ(plant.Pipes().PipeCount(), pipesBefore + 1);
  Click(press);
  if (!Script().AllAnswered()) Script().Reset();
  TPipe* made = nullptr;
  for (TPipe* each : plant.Pipes())
    if (each->GetAppAtEntrance() == &pump && each->GetAppAtExit() == into) made = each;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Points().front(), (POINT{outlet.X, outlet.Y}));
  EXPECT_EQ(made->Points().back(), (POINT{inlet.X, inlet.Y}));
  EXPECT_EQ(made->GetAppAtExitNr(), into->GetNumber());
  // Its points are the scheme's: it shows there, not among the boxes.
  EXPECT_TRUE(User->Canvas().GetObjectSet().HasMember(made));
  EXPECT_FALSE(Window->GetObjectSet().HasMember(made));
  Select();
}

TEST_F(SankeyTools, ThePalettesPlaceConnectAndTheBinTakesEveryKindBack) {
  ASSERT_NO_FATAL_FAILURE(Open());
  document::TEnergySystem& plant = User->Plant();
  const int apparatusBefore = plant.Apparatus().ApparatusCount();
  const int pipesBefore = plant.Pipes().PipeCount();

  // Room beside the diagram.
  ClickItem("Options", "Zoom Out");
  // A sample of apparatus tools on empty space: each places its kind
  // there, in the plant and in this window.
  std::vector<TApparatus*> placed;
  for (const int type : {apparatus::DiagramType::Pump, apparatus::DiagramType::Pump, apparatus::DiagramType::Node,
                         apparatus::DiagramType::HeatExchanger}) {
    SCOPED_TRACE(type);
    const POINT at = Empty(90);
    const std::vector<TApparatus*> before(plant.Apparatus().begin(), plant.Apparatus().end());
    Tool(draw::PaletteKind::Apparatus, ToolOf(type));
    Click(at);
    Select();
    TApparatus* made = nullptr;
    for (TApparatus* each : plant.Apparatus())
      if (std::ranges::find(before, each) == before.end()) made = each;
    ASSERT_NE(made, nullptr);
    // Where the click was, to the grid.
    EXPECT_LE(std::abs(made->GetRefPoint().x - at.x) + std::abs(made->GetRefPoint().y - at.y), 20);
    EXPECT_EQ(made->GetType(), type);
    EXPECT_TRUE(Window->GetObjectSet().HasMember(made));
    placed.push_back(made);
  }
  EXPECT_EQ(plant.Apparatus().ApparatusCount(), apparatusBefore + 4);
  TApparatus& first = *placed[0];
  TApparatus& second = *placed[1];
  TApparatus& node = *placed[2];

  // A connection from the selected pump: the tool's click on empty space
  // starts it at the pump's outlet, a press on the next pump's inlet ends
  // it there; then one from the second pump to the node.
  // A click inside an apparatus clear of its pipes' ends.
  const auto inside = [](const TApparatus& app) {
    const draw::TRect r = app.Region();
    return POINT{(r.left + 3 * r.right) / 4, (r.top + 3 * r.bottom) / 4};
  };
  const auto connect = [&](TApparatus& from, TApparatus& to) {
    Click(inside(from));
    ASSERT_TRUE(from.IsSelected());
    Tool(draw::PaletteKind::Connections, 0);
    // The check whether the results still fit the plant writes its data set
    // at every edit and, while the new pipe has no end yet, says so in a
    // box: answered when it comes.
    Script().Answer(gui::IdOk);
    Click(Empty(60));
    apparatus::TInOutlet inlet;
    ASSERT_TRUE(to.GetInlet(to.GetRefPoint(), inlet, canvas::ConnectionTypeOfTool(0)));
    Click({inlet.X, inlet.Y});
    if (!Script().AllAnswered()) Script().Reset();
    Select();
  };
  ASSERT_NO_FATAL_FAILURE(connect(first, second));
  ASSERT_NO_FATAL_FAILURE(connect(second, node));
  ASSERT_EQ(plant.Pipes().PipeCount(), pipesBefore + 2);
  TPipe* joining = nullptr;
  TPipe* onward = nullptr;
  for (TPipe* each : plant.Pipes()) {
    if (each->GetAppAtEntranceNr() == first.GetNumber()) joining = each;
    if (each->GetAppAtEntranceNr() == second.GetNumber()) onward = each;
  }
  ASSERT_TRUE(joining && onward);
  EXPECT_EQ(joining->GetAppAtExitNr(), second.GetNumber());
  EXPECT_EQ(onward->GetAppAtExitNr(), node.GetNumber());

  // The pipe selected with a click on it: its text; its dialog on a
  // double click.
  const std::vector<POINT>& points = joining->Points();
  const POINT middle{(points.front().x + points[1].x) / 2, (points.front().y + points[1].y) / 2};
  Click(middle);
  EXPECT_EQ(Status(), QStringLiteral("Connection %1 selected, type %2")
                          .arg(joining->GetNumber())
                          .arg(QString::fromStdString(joining->TypeString())));
  const gui::TDialogTemplate* pipeDialog = nullptr;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    if (auto* owner = dynamic_cast<pipe::TPipeDlg*>(gui::TWindow::FromWidget(&dialog))) pipeDialog = &owner->Template();
    dialog.reject();
  });
  gui::testing::UserDoubleClick(*Widget, Pixel(middle));
  gui::SetModalHook(old);
  EXPECT_EQ(pipeDialog, pipe::GetPipeModule().FindDialog("NewPipeDlg"));

  // The second pump dragged takes the ends of its pipes along; the pipes'
  // other ends stay.
  const POINT firstEnd = joining->Points().front(), lastEnd = joining->Points().back();
  const POINT onwardStart = onward->Points().front(), onwardEnd = onward->Points().back();
  const POINT before = second.GetRefPoint();
  Click(inside(second));
  const QPoint grip = Pixel(inside(second));
  gui::testing::UserDrag(*Widget, grip, {grip + QPoint(10, 0), grip + QPoint(20, 0)});
  const POINT by{second.GetRefPoint().x - before.x, second.GetRefPoint().y - before.y};
  ASSERT_NE(by.x, 0);
  EXPECT_EQ(joining->Points().back(), lastEnd + by);
  EXPECT_EQ(joining->Points().front(), firstEnd);
  EXPECT_EQ(onward->Points().front(), onwardStart + by);
  EXPECT_EQ(onward->Points().back(), onwardEnd);

  // The result tool on the node shows its result box and on the pipe the
  // box at the nearer end; both go into the bin, which only hides them,
  // as the pipe's number label, which stays with its pipe.
  Tool(draw::PaletteKind::General, canvas::GeneralTool::Result);
  Click(inside(node));
  resultview::TShowApparatusResult* nodeBox = node.GetResultBox();
  ASSERT_NE(nodeBox, nullptr);
  EXPECT_TRUE(nodeBox->IsVisible());
  Click(middle);
  resultview::TShowAResult* endBox = nullptr;
  for (resultview::TShowAResult* box : {static_cast<resultview::TShowAResult*>(joining->GetInletResult()),
                                        static_cast<resultview::TShowAResult*>(joining->GetOutletResult())})
    if (box && box->IsVisible()) endBox = box;
  ASSERT_NE(endBox, nullptr);
  Select();
  const auto middleOf = [](const draw::TMovableObject& object) {
    const draw::TRect r = object.Region();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  // An apparatus's box stands round its reference point.
  for (const auto& [box, grip] : {std::pair<resultview::TShowAResult*, POINT>{endBox, middleOf(*endBox)},
                                  {nodeBox, nodeBox->GetRefPoint()}}) {
    Click(grip);
    IntoBin(grip);
    EXPECT_FALSE(box->IsVisible()) << box->ObjectKind();
  }
  pipe::TPipeNumber* label = joining->GetNumberLabel();
  ASSERT_NE(label, nullptr);
  Click(middleOf(*label));
  IntoBin(middleOf(*label));
  EXPECT_EQ(plant.Pipes().PipeCount(), pipesBefore + 2);
  EXPECT_TRUE(Window->GetObjectSet().HasMember(label));

  // A shaft from a turbine to a generator, both placed here, drawn from
  // point to point: the result tool shows nothing of it and says why.
  const auto place = [&](int type) -> TApparatus* {
    const POINT at = Empty(90);
    const std::vector<TApparatus*> before(plant.Apparatus().begin(), plant.Apparatus().end());
    Tool(draw::PaletteKind::Apparatus, ToolOf(type));
    Click(at);
    Select();
    for (TApparatus* each : plant.Apparatus())
      if (std::ranges::find(before, each) == before.end()) return each;
    return nullptr;
  };
  TApparatus* turbine = place(apparatus::DiagramType::Turbine);
  TApparatus* generator = place(apparatus::DiagramType::Generator);
  ASSERT_TRUE(turbine && generator);
  constexpr int ShaftTool = 8;
  ASSERT_EQ(canvas::ConnectionTypeOfTool(ShaftTool), pipe::ConnectionType::Shaft);
  apparatus::TInOutlet from, to;
  ASSERT_TRUE(turbine->GetShaftPoint(turbine->GetRefPoint(), from));
  ASSERT_TRUE(generator->GetShaftPoint(generator->GetRefPoint(), to));
  Tool(draw::PaletteKind::Connections, ShaftTool);
  Script().Answer(gui::IdOk);
  Click({from.X, from.Y});
  Click({to.X, to.Y});
  if (!Script().AllAnswered()) Script().Reset();
  Select();
  TPipe* shaft = nullptr;
  for (TPipe* each : plant.Pipes())
    if (each->IsShaft() && each->GetAppAtEntrance() == turbine) shaft = each;
  ASSERT_NE(shaft, nullptr);
  EXPECT_EQ(shaft->GetAppAtExit(), generator);
  Tool(draw::PaletteKind::General, canvas::GeneralTool::Result);
  Script().ClearCalls();
  const POINT onShaft{(shaft->Points().front().x + shaft->Points()[1].x) / 2,
                      (shaft->Points().front().y + shaft->Points()[1].y) / 2};
  Click(onShaft);
  EXPECT_EQ(Status(), "Shaft results cannot be displayed");
  EXPECT_TRUE(std::ranges::any_of(Script().Calls(), [](const auto& call) {
    return call.Kind == gui::TScriptedInteraction::TCallKind::Beep;
  }));
  Select();

  // A comment, the system description and a polyline on empty space.
  const std::size_t comments = plant.Comments().Elements().size();
  const POINT commentAt = Empty(120);
  Tool(draw::PaletteKind::General, canvas::GeneralTool::Comment);
  Click(commentAt);
  Select();
  ASSERT_EQ(plant.Comments().Elements().size(), comments + 1);
  draw::TComplexCirraText* comment = plant.Comments().Elements().back();
  ASSERT_NE(plant.SystemDescription(), nullptr);
  const POINT descriptionAt = Empty(120);
  Tool(draw::PaletteKind::General, canvas::GeneralTool::Description);
  Click(descriptionAt);
  Select();
  EXPECT_TRUE(plant.SystemDescription()->IsVisible());
  EXPECT_TRUE(Window->GetObjectSet().HasMember(plant.SystemDescription()));
  const std::size_t lines = plant.PolyLines().Elements().size();
  const POINT lineAt = Empty(120);
  Tool(draw::PaletteKind::General, canvas::GeneralTool::PolyLine);
  Click(lineAt);
  Click(lineAt + POINT{60, 0});
  gui::testing::UserDoubleClick(*Widget, Pixel(lineAt + POINT{60, 60}));
  Select();
  ASSERT_EQ(plant.PolyLines().Elements().size(), lines + 1);

  // Select All takes every object the window shows (hidden result boxes
  // it does not).
  ClickItem("Edit", "Select All");
  draw::TMOSetIterator all(Window->GetObjectSet());
  int selected = 0;
  while (draw::TMovableObject* object = all++) {
    const int kind = object->ObjectKind();
    if (kind == draw::ObjectKinds::PipeResultBox || kind == draw::ObjectKinds::ApparatusResultBox) continue;
    EXPECT_TRUE(object->IsSelected()) << kind;
    ++selected;
  }
  EXPECT_GE(selected, 10 + 4 + 2 + 3);
  Click(Empty(60));

  // Into the bin: the pipe from the second pump, the first pump with the
  // pipe that still joins it, the comment, the description and the
  // polyline.
  const POINT onwardAt{(onward->Points().front().x + onward->Points()[1].x) / 2,
                       (onward->Points().front().y + onward->Points()[1].y) / 2};
  Click(onwardAt);
  IntoBin(onwardAt);
  EXPECT_EQ(plant.Pipes().PipeCount(), pipesBefore + 1);
  const int firstNumber = first.GetNumber();
  Click(inside(first));
  IntoBin(inside(first));
  EXPECT_EQ(plant.Pipes().PipeCount(), pipesBefore);
  EXPECT_THROW(ApparatusNumbered(plant, firstNumber), TStepFailed);
  // The last placed lies on top: it goes first. (Gripped halfway down its
  // second leg as it was drawn, clear of its first leg's edge at the
  // window's top.)
  const std::vector<POINT>& legs = plant.PolyLines().Elements().back()->Points();
  ASSERT_GE(legs.size(), 3u);
  const POINT lineGrip{(legs[1].x + legs[2].x) / 2, (legs[1].y + legs[2].y) / 2};
  Click(lineGrip);
  IntoBin(lineGrip);
  EXPECT_EQ(plant.PolyLines().Elements().size(), lines);
  const draw::TRect shown = plant.SystemDescription()->Region();
  const POINT descriptionMiddle{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
  Click(descriptionMiddle);
  IntoBin(descriptionMiddle);
  EXPECT_FALSE(plant.SystemDescription()->IsVisible());
  const draw::TRect text = comment->Region();
  const POINT commentMiddle{(text.left + text.right) / 2, (text.top + text.bottom) / 2};
  Click(commentMiddle);
  IntoBin(commentMiddle);
  EXPECT_EQ(plant.Comments().Elements().size(), comments);

  // The box of the plant's feed pump: the pump goes from the plant with
  // the pipes that join it, and its box and bands from the diagram.
  apparatus::TSankeyApparatus* pump = Window->Box(9);
  ASSERT_NE(pump, nullptr);
  std::vector<int> joined;
  for (TPipe* each : plant.Pipes())
    if (each->GetAppAtEntranceNr() == 9 || each->GetAppAtExitNr() == 9) joined.push_back(each->GetNumber());
  ASSERT_EQ(joined.size(), 2u);
  const draw::TMovableObject* pumpOnScheme = &ApparatusNumbered(plant, 9);
  ASSERT_TRUE(User->Canvas().GetObjectSet().HasMember(pumpOnScheme));
  Click(pump->GetRefPoint());
  EXPECT_TRUE(Status().startsWith("Apparatus 9 selected")) << Status().toStdString();
  IntoBin(pump->GetRefPoint());
  // Gone from the scheme's window too, which draws it no more.
  EXPECT_FALSE(User->Canvas().GetObjectSet().HasMember(pumpOnScheme));
  EXPECT_NO_THROW(User->Canvas().GetWidget()->grab());
  EXPECT_EQ(Window->Box(9), nullptr);
  EXPECT_THROW(ApparatusNumbered(plant, 9), TStepFailed);
  for (const int number : joined) EXPECT_THROW(PipeNumbered(plant, number), TStepFailed) << number;
  EXPECT_TRUE(std::ranges::none_of(Window->Shapes(), [](const canvas::TSankeyShape& s) { return s.Box == 9; }));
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
