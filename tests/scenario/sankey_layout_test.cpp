// The flow diagrams of the bundled plants as a user first sees them after a
// run: all of the diagram in the window at its first size, no box over
// another, every label whole, large enough to read, inside the window and
// clear of the other labels, the boxes and the bands, beside its own band,
// and every flow of half a percent of the largest or more drawn as a band;
// every box balanced, and
// what the pipes bring to an apparatus's box what the listing's energy
// balance on the lower heating value says it transmits.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "platform/outside/ovista/window_views.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::sankey_layout_test {
namespace {

using document::TSankeyQuantity;

bool Overlap(const draw::TRect& a, const draw::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

QRectF Rect(const draw::TRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

std::string Text(const QRectF& r) {
  return std::to_string(int(r.left())) + "," + std::to_string(int(r.top())) + " - " + std::to_string(int(r.right())) +
         "," + std::to_string(int(r.bottom()));
}

// The height of a label's line on the screen below which its figures are
// hard to make out.
constexpr double MinLabelPixels = 10;
// How far a label may stand from its own band, in lines of its text: where
// the columns stand close, the label of a power or a stream leaving the
// plant finds the nearest free place a few lines off its band's end.
constexpr double MaxLabelDistance = 6;

// The listing's power or heat transmitted from each apparatus on its
// second definition of total energy (water as vapour, lower heating
// value): what its pipes bring less what they carry off, kW.
std::map<int, double> TransmittedOnLowerHeatingValue(const std::string& listing) {
  static const std::regex row(R"(^\s+(\d+)\s+.*?\s+\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s+(-?\d+\.\d+)\s*$)");
  std::map<int, double> transmitted;
  std::istringstream lines(listing);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("POWER / HEAT TRANSMITTED FROM APPARATUS") != std::string::npos) inside = true;
    if (line.find("TOTAL TRANSMITTED") != std::string::npos) inside = false;
    std::smatch m;
    if (inside && std::regex_search(line, m, row)) transmitted[std::stoi(m[1].str())] = 1000 * std::stod(m[2].str());
  }
  return transmitted;
}

// Every box gives off what it takes in, within a thousandth; in the energy
// diagram a box of one apparatus takes from its pipes what the listing
// says its pipes bring (the listing prints MW with three decimals).
void ExpectBalanced(const canvas::TSankey& window, const std::map<int, double>& transmitted) {
  const auto* diagram = dynamic_cast<const document::TSankeyDoc*>(&window.GetMainDoc());
  const bool energy = diagram && diagram->Quantity() == TSankeyQuantity::Energy;
  for (const document::TSankeyNode& box : window.Flows().Boxes) {
    const double in = box.TotalIn(), out = box.TotalOut();
    const double size = std::max(std::fabs(in), std::fabs(out));
    EXPECT_NEAR(in, out, std::max(1e-3 * size, 0.05)) << "box " << box.Number << " takes in " << in << " kW";
    const auto listed = transmitted.find(box.Number);
    if (!energy || window.ShowsSubsystems() || listed == transmitted.end()) continue;
    const double pipes = box.In + box.Entering - box.Out - box.Leaving - box.Produced;
    EXPECT_NEAR(pipes, listed->second, std::max(1e-3 * size, 0.6)) << "the pipes of box " << box.Number;
  }
}

class SankeyDiagrams : public Scenario {
 protected:
  std::vector<canvas::TSankey*> Diagrams() {
    std::vector<canvas::TSankey*> windows;
    for (ovista::TCirraDoc* child : User->Plant().Children()) {
      auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
      auto* view = doc ? dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow)) : nullptr;
      if (auto* window = view ? dynamic_cast<canvas::TSankey*>(view->Window()) : nullptr) windows.push_back(window);
    }
    return windows;
  }
};

class SankeyLayout : public SankeyDiagrams, public ::testing::WithParamInterface<const char*> {};

TEST_P(SankeyLayout, TheDiagramOpensWholeWithEveryBoxBandAndLabelClear) {
  ASSERT_NO_THROW(OpenExample(GetParam()));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  const std::vector<canvas::TSankey*> windows = Diagrams();
  ASSERT_FALSE(windows.empty());
  const std::map<int, double> transmitted = TransmittedOnLowerHeatingValue(Listing);
  ASSERT_FALSE(transmitted.empty());
  for (canvas::TSankey* window : windows) {
    SCOPED_TRACE(window->GetMainDoc().GetName().toStdString());
    ExpectBalanced(*window, transmitted);
    // A small diagram is not blown up to fill the window.
    EXPECT_LE(window->GetScale(), 2.0f + 1e-4f);
    QWidget& widget = *window->GetWidget();
    widget.window()->activateWindow();
    // As it is first painted.
    const QImage image = widget.grab().toImage();
    image.save(QString::fromStdString((Folder / (window->GetMainDoc().GetName().toStdString() + ".png")).string()));
    const QRectF client(QPointF(0, 0), QSizeF(widget.width(), widget.height()));
    const auto onScreen = [&](const QRectF& world) {
      const gui::TPoint a = window->WorldToScreen(gui::TPoint{int(std::floor(world.left())), int(std::floor(world.top()))});
      const gui::TPoint b = window->WorldToScreen(gui::TPoint{int(std::ceil(world.right())), int(std::ceil(world.bottom()))});
      return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
    };
    const std::vector<canvas::TSankeyShape> shapes = window->Shapes();
    std::vector<std::pair<int, draw::TRect>> boxes;
    for (const document::TSankeyNode& node : window->Flows().Boxes) {
      const apparatus::TSankeyApparatus* box = window->Box(node.Number);
      ASSERT_NE(box, nullptr) << "no box " << node.Number;
      boxes.emplace_back(node.Number, box->Region());
      EXPECT_TRUE(client.contains(onScreen(Rect(box->Region())))) << "box " << node.Number << " cut";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second)) << "boxes " << boxes[i].first << " and " << boxes[j].first;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const canvas::TSankeyShape& shape = shapes[i];
      const QRectF label = onScreen(shape.LabelRect);
      // Read at the window's first size without zooming in.
      const double pixels = shape.LabelRect.height() * window->GetScale();
      EXPECT_GE(pixels, MinLabelPixels) << shape.Text << " is " << pixels << " pixels high";
      // Beside its own band, and no band through it.
      EXPECT_LE(canvas::LabelDistance(shape), MaxLabelDistance * shape.LabelRect.height())
          << shape.Text << " stands off";
      for (const canvas::TSankeyShape& band : shapes)
        EXPECT_FALSE(canvas::RunsThrough(band, shape.LabelRect)) << band.Text << " through " << shape.Text;
      EXPECT_TRUE(client.contains(label.topLeft()) && client.contains(label.bottomRight()))
          << shape.Text << " at " << Text(label) << " cut by the window";
      for (std::size_t j = i + 1; j < shapes.size(); ++j)
        EXPECT_FALSE(canvas::LabelsOverlap(shape.LabelRect, shapes[j].LabelRect)) << shape.Text << " / " << shapes[j].Text;
      for (const auto& [number, region] : boxes)
        EXPECT_FALSE(canvas::LabelsOverlap(shape.LabelRect, Rect(region))) << shape.Text << " over box " << number;
    }
    // Every flow of half a percent of the largest or more is a band in
    // the window that no box hides.
    const float largest = window->Flows().LargestTotal();
    const auto drawn = [&](canvas::TBandKind kind, int number) {
      return std::ranges::any_of(shapes, [&](const canvas::TSankeyShape& s) {
        if (s.Kind != kind || (kind == canvas::TBandKind::Pipe ? s.Pipe : s.Box) != number) return false;
        QRectF outline;
        for (const QPointF& p : s.Outline) outline |= QRectF(p, QSizeF(0.01, 0.01));
        const bool hidden = std::ranges::any_of(boxes, [&](const auto& box) {
          return Rect(box.second).contains(outline);
        });
        return !hidden && client.contains(onScreen(outline));
      });
    };
    for (const document::TSankeyConnection& band : window->Flows().Connections) {
      if (std::fabs(band.Value) > 0 && std::fabs(band.Value) >= 0.005f * largest) {
        EXPECT_TRUE(drawn(canvas::TBandKind::Pipe, band.Pipe)) << band.Pipe;
      }
    }
    for (const document::TSankeyNode& node : window->Flows().Boxes) {
      const std::pair<canvas::TBandKind, float> without[] = {
          {canvas::TBandKind::Supplied, node.Supplied}, {canvas::TBandKind::Entering, node.Entering},
          {canvas::TBandKind::Delivered, node.Delivered}, {canvas::TBandKind::Produced, node.Produced},
          {canvas::TBandKind::Leaving, node.Leaving},     {canvas::TBandKind::Loss, node.Loss}};
      for (const auto& [kind, value] : without) {
        if (value > 0 && value >= 0.005f * largest) {
          EXPECT_TRUE(drawn(kind, node.Number)) << canvas::BandName(kind) << " " << node.Number;
        }
      }
    }
  }
  // The run changed the plant; it is closed unsaved.
  Script().Answer(gui::IdNo);
  ASSERT_NO_THROW(User->Close());
}

// The combined cycle's gas turbine is one box: it takes in its fuel's heat
// on the lower heating value and gives off the generator's power, what its
// exhaust carries to the heat-recovery boiler (what the listing's balances
// on that basis of its parts, apparatus 12 to 20 of the data set, leave
// over) and the rest as its loss.
TEST_F(SankeyDiagrams, TheGasTurbinesFlueGasCarriesItsFuelsHeatLessThePowerAndTheLosses) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  const std::map<int, double> transmitted = TransmittedOnLowerHeatingValue(Listing);
  double exhaust = 0;
  for (int part = 12; part <= 20; ++part) {
    ASSERT_TRUE(transmitted.contains(part)) << part;
    exhaust -= transmitted.at(part);
  }
  std::smatch absorbed, delivered;
  const std::regex fuelRow(R"(\| ABSORBED +\|\| +14 +Fuel source +10 +\| +([0-9.]+))");
  const std::regex powerRow(R"(\| DELIVERED +\|\| +2 +GENERATOR +\| +([0-9.]+))");
  ASSERT_TRUE(std::regex_search(Listing, absorbed, fuelRow));
  ASSERT_TRUE(std::regex_search(Listing, delivered, powerRow));
  const double fuel = std::stod(absorbed[1].str()), power = std::stod(delivered[1].str());
  for (canvas::TSankey* window : Diagrams()) {
    const auto* diagram = dynamic_cast<const document::TSankeyDoc*>(&window->GetMainDoc());
    if (!diagram || diagram->Quantity() != TSankeyQuantity::Energy) continue;
    // The plant's one fired apparatus: the box supplied with the most.
    const auto box = std::ranges::max_element(window->Flows().Boxes, {}, &document::TSankeyNode::Supplied);
    ASSERT_NE(box, window->Flows().Boxes.end());
    EXPECT_NEAR(box->Supplied, fuel, 1e-3 * fuel);
    EXPECT_NEAR(box->Delivered, power, 1e-3 * fuel);
    EXPECT_NEAR(box->Out, exhaust, 1e-3 * fuel);
    EXPECT_NEAR(box->Loss, fuel - power - exhaust, 1e-3 * fuel);
  }
  Script().Answer(gui::IdNo);
  ASSERT_NO_THROW(User->Close());
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, SankeyLayout,
                         ::testing::ValuesIn(CalculatedExamples), ExampleTestName);

}  // namespace
}  // namespace corvane::scenario::testing::sankey_layout_test
