// The flow diagrams of the bundled plants as a user first sees them after a
// run, each plant with an environment (the first predefined one where it
// has none, as the exergy tests add it), so that every plant shows its
// exergy diagram too: all of the diagram in the window at its first size,
// no box over another, no band over or under a box it neither leaves nor
// enters, every label whole, large enough to read, inside the
// window and clear of the other labels, the boxes and the bands, beside
// its own band, the boxes' numbers as large as the labels, and every flow
// of half a percent of the largest or more drawn as a band; every box
// balanced as drawn, box by box against the listing: what the pipes bring
// to an apparatus's box what the listing's energy balance on the lower
// heating value says it transmits, its exergy loss and every pipe's the
// listing's. The geometry is measured here from what the window draws (the
// bands' outlines, the labels' rectangles and the texts a recording
// context receives), not by the layout's own functions.

#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/generaldata/environment.h"
#include "platform/gui/picture.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::sankey_layout_test {
namespace {

using canvas::TBandKind;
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
// How much nearer than its own band another band or box may seem to come
// to a label, in diagram units: what measuring the distances to a
// hundredth leaves open.
constexpr double MeasuredToWithin = 0.05;

// Whether two labels touch: side by side less than a character's width
// apart, one above the other without a gap.
bool Touch(const QRectF& a, const QRectF& b, double character) {
  return a.left() < b.right() + character && b.left() < a.right() + character && a.top() < b.bottom() + 0.5 &&
         b.top() < a.bottom() + 0.5;
}

// A band as drawn: the polygon of its outline, with its edge, so that a
// band too thin to have an area (a small flow's line) is there too.
QPainterPath Figure(const canvas::TSankeyShape& shape) {
  QPainterPath figure;
  figure.addPolygon(QPolygonF(QList<QPointF>(shape.Outline.begin(), shape.Outline.end())));
  figure.closeSubpath();
  QPainterPathStroker edge;
  edge.setWidth(0.02);
  return figure.united(edge.createStroke(figure));
}

// How far a rectangle stands from a figure: 0 when they meet; else the
// radius of the smallest rounding of the rectangle that reaches the
// figure, to a hundredth of a unit.
double Distance(const QRectF& r, const QPainterPath& figure) {
  const auto reaches = [&](double d) {
    QPainterPath grown;
    grown.addRoundedRect(r.adjusted(-d, -d, d, d), d, d);
    return grown.intersects(figure);
  };
  if (reaches(0)) return 0;
  double low = 0, high = 1;
  while (!reaches(high)) high *= 2;
  while (high - low > 0.01) ((reaches((low + high) / 2)) ? high : low) = (low + high) / 2;
  return high;
}

// Each line of the listing's table that starts at the line holding
// `title` and ends before the one holding `end` which matches `row`.
void TableRows(const std::string& listing, const char* title, const char* end, const std::regex& row,
               const std::function<void(const std::smatch&)>& take) {
  std::istringstream lines(listing);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find(title) != std::string::npos) inside = true;
    if (line.find(end) != std::string::npos) inside = false;
    std::smatch m;
    if (inside && std::regex_search(line, m, row)) take(m);
  }
}

// The listing's power or heat transmitted from each apparatus on its
// second definition of total energy (water as vapour, lower heating
// value): what its pipes bring less what they carry off, kW.
std::map<int, double> TransmittedOnLowerHeatingValue(const std::string& listing) {
  static const std::regex row(R"(^\s+(\d+)\s+.*?\s+\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s+(-?\d+\.\d+)\s*$)");
  std::map<int, double> transmitted;
  TableRows(listing, "POWER / HEAT TRANSMITTED FROM APPARATUS", "TOTAL TRANSMITTED", row,
            [&](const std::smatch& m) { transmitted[std::stoi(m[1].str())] = 1000 * std::stod(m[2].str()); });
  return transmitted;
}

// The column LOSSES of the listing's table of exergy losses, kW: the
// apparatus's rows and the pipes' ("|  13  PIPE   |   40.97 |   |   40.97 |").
struct TExergyLosses {
  std::map<int, double> Apparatus, Pipes;
};
TExergyLosses ExergyLosses(const std::string& listing) {
  static const std::regex row(R"(^\s*\|\s+(\d+)\s+(.*?)\s*\|\s+-?\d+\.\d+\s+\|\s+(?:-?\d+\.\d+)?\s+\|\s+(-?\d+\.\d+)\s+\|)");
  TExergyLosses losses;
  TableRows(listing, "TRANSMITTED EXERGY, EXERGY LOSSES", "MEDIUM TO/FROM ENVIRONMENT", row, [&](const std::smatch& m) {
    (m[2].str() == "PIPE" ? losses.Pipes : losses.Apparatus)[std::stoi(m[1].str())] = std::stod(m[3].str());
  });
  return losses;
}

// What the drawn bands of a box carry: in at its left side, out at its
// right, by kind; a pipe's band counts at both its boxes, and what its
// pipes lose on the way counts out of the box it leaves.
struct TDrawnBox {
  double In = 0, Out = 0, PipesIn = 0, PipesOut = 0, Loss = 0, Entering = 0, Leaving = 0;
};
std::map<int, TDrawnBox> DrawnBoxes(const std::vector<canvas::TSankeyShape>& shapes) {
  std::map<int, TDrawnBox> boxes;
  for (const canvas::TSankeyShape& s : shapes) {
    if (s.From != 0) {
      // A pipe's band or what its pipes lose.
      boxes[s.From].Out += s.Value;
      boxes[s.From].PipesOut += s.Value;
      if (s.Kind == TBandKind::Pipe) {
        boxes[s.To].In += s.Value;
        boxes[s.To].PipesIn += s.Value;
      }
      continue;
    }
    TDrawnBox& box = boxes[s.Box];
    const bool in = s.Kind == TBandKind::Supplied || s.Kind == TBandKind::Entering;
    (in ? box.In : box.Out) += s.Value;
    if (s.Kind == TBandKind::Entering) box.Entering += s.Value;
    if (s.Kind == TBandKind::Leaving || s.Kind == TBandKind::Produced) box.Leaving += s.Value;
    if (s.Kind == TBandKind::Loss) box.Loss += s.Value;
  }
  return boxes;
}

// Every box gives off what it takes in as its bands are drawn, within a
// thousandth (flows below a label's last digit have no band); a box of
// one apparatus takes from its pipes what the listing says its pipes bring
// (energy, the listing prints MW with three decimals) and loses what the
// listing says it loses (exergy); what a pipe loses on its way is the
// listing's loss of that pipe.
void ExpectBalanced(const canvas::TSankey& window, const std::string& listing) {
  const auto* diagram = dynamic_cast<const document::TSankeyDoc*>(&window.GetMainDoc());
  const bool energy = diagram && diagram->Quantity() == TSankeyQuantity::Energy;
  const std::map<int, double> transmitted = TransmittedOnLowerHeatingValue(listing);
  const TExergyLosses losses = ExergyLosses(listing);
  ASSERT_FALSE(transmitted.empty());
  ASSERT_TRUE(energy || window.Flows().Boxes.empty() || !losses.Apparatus.empty());
  const std::map<int, TDrawnBox> drawn = DrawnBoxes(window.Shapes());
  for (const document::TSankeyNode& node : window.Flows().Boxes) {
    const auto at = drawn.find(node.Number);
    const TDrawnBox box = at == drawn.end() ? TDrawnBox{} : at->second;
    const double size = std::max(std::fabs(box.In), std::fabs(box.Out));
    // Every box balances as drawn; one without a row of the listing's
    // exergy table (a gas turbine's, a compound) against its own bands.
    EXPECT_NEAR(box.In, box.Out, std::max(1e-3 * size, 0.2)) << "box " << node.Number << " takes in " << box.In << " kW";
    // Balanced, its inner band does not slope, whatever the signs of its
    // bands: nothing is left to explain.
    ASSERT_NE(window.Box(node.Number), nullptr);
    EXPECT_EQ(window.Box(node.Number)->GetLoss(), 0) << "box " << node.Number << "'s inner band slopes";
    if (window.ShowsSubsystems()) continue;
    if (energy) {
      const auto listed = transmitted.find(node.Number);
      if (listed == transmitted.end()) continue;
      const double pipes = box.PipesIn + box.Entering - box.PipesOut - box.Leaving;
      EXPECT_NEAR(pipes, listed->second, std::max(1e-3 * size, 0.6)) << "the pipes of box " << node.Number;
    } else if (const auto listed = losses.Apparatus.find(node.Number); listed != losses.Apparatus.end()) {
      EXPECT_NEAR(box.Loss, std::max(0.0, listed->second), std::max(1e-3 * size, 0.06)) << "the loss of box " << node.Number;
    }
  }
  if (energy) return;
  for (const auto& [pipe, loss] : losses.Pipes) {
    const auto band = std::ranges::find_if(window.Shapes(), [&](const canvas::TSankeyShape& s) {
      return s.Kind == TBandKind::Loss && s.Pipe == pipe;
    });
    if (loss < canvas::LeastShown) continue;
    ASSERT_NE(band, window.Shapes().end()) << "pipe " << pipe << " loses " << loss << " kW";
    EXPECT_NEAR(band->Value, loss, std::max(1e-3 * loss, 0.02)) << "pipe " << pipe;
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
  WithPredefinedEnvironmentForCoal(User->Plant());
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  const std::vector<canvas::TSankey*> windows = Diagrams();
  ASSERT_EQ(windows.size(), 2u);
  for (canvas::TSankey* window : windows) {
    SCOPED_TRACE(window->GetMainDoc().GetName().toStdString());
    ExpectBalanced(*window, Listing);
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
    std::vector<QPainterPath> figures;
    for (const canvas::TSankeyShape& shape : shapes) figures.push_back(Figure(shape));
    std::vector<std::pair<int, draw::TRect>> boxes;
    // A character of the labels' font, as wide as a figure.
    const double character = canvas::LabelSize("0").width();
    std::vector<QLineF> leaders;
    // The boxes as drawn: their rectangles, without the room round them
    // where the connection points show.
    std::map<int, QRectF> bodies;
    for (const document::TSankeyNode& node : window->Flows().Boxes) {
      const apparatus::TSankeyApparatus* box = window->Box(node.Number);
      ASSERT_NE(box, nullptr) << "no box " << node.Number;
      boxes.emplace_back(node.Number, box->Region());
      const bool upright = static_cast<int>(box->GetAngle()) % 180 == 0;
      bodies[node.Number] = Rect(box->Region()).adjusted(upright ? 10 : 30, upright ? 30 : 10, upright ? -10 : -30,
                                                          upright ? -30 : -10);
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
      // Beside its own band, and no band through it (a label may stand
      // wholly on a band).
      const double own = Distance(shape.LabelRect, figures[i]);
      EXPECT_LE(own, MaxLabelDistance * shape.LabelRect.height()) << shape.Text << " stands off";
      const auto owns = [&](int number) {
        return shape.From != 0 ? number == shape.From || number == shape.To : number == shape.Box;
      };
      // Read as its own band's: no other band or box nearer to it, or a
      // leader line from its edge to its band.
      if (shape.Leader.isNull()) {
        for (std::size_t j = 0; j < shapes.size(); ++j) {
          const QRectF near = shape.LabelRect.adjusted(-own, -own, own, own);
          if (j == i || !figures[j].intersects(near)) continue;
          EXPECT_GE(Distance(shape.LabelRect, figures[j]), own - MeasuredToWithin)
              << shapes[j].Text << " nearer to " << shape.Text << " than its own band";
        }
        for (const auto& [number, body] : bodies) {
          QPainterPath box;
          box.addRect(body);
          if (!owns(number)) {
            EXPECT_GE(Distance(shape.LabelRect, box), own - MeasuredToWithin)
                << "box " << number << " nearer to " << shape.Text << " than its own band";
          }
        }
      } else {
        const QRectF end(shape.Leader.p2() - QPointF(0.01, 0.01), QSizeF(0.02, 0.02));
        EXPECT_LE(Distance(shape.LabelRect, [&] {
          QPainterPath point;
          point.addRect(QRectF(shape.Leader.p1() - QPointF(0.01, 0.01), QSizeF(0.02, 0.02)));
          return point;
        }()), 0.02) << shape.Text << "'s leader starts off its edge";
        EXPECT_LE(Distance(end, figures[i]), 0.02) << shape.Text << "'s leader ends off its band";
        // On no other band, which it would read as its own.
        for (std::size_t j = 0; j < shapes.size(); ++j)
          EXPECT_TRUE(j == i || !figures[j].contains(shape.LabelRect.center())) << shape.Text << " on " << shapes[j].Text;
        leaders.push_back(shape.Leader);
      }
      // (A band that touches its edge, as a loss's point its label's, runs
      // through none of it.)
      const QRectF inside = shape.LabelRect.adjusted(0.05, 0.05, -0.05, -0.05);
      for (std::size_t j = 0; j < shapes.size(); ++j)
        EXPECT_FALSE(figures[j].intersects(inside) && !figures[j].contains(inside))
            << shapes[j].Text << " through " << shape.Text;
      EXPECT_TRUE(client.contains(label.topLeft()) && client.contains(label.bottomRight()))
          << shape.Text << " at " << Text(label) << " cut by the window";
      for (std::size_t j = i + 1; j < shapes.size(); ++j)
        EXPECT_FALSE(Touch(shape.LabelRect, shapes[j].LabelRect, character)) << shape.Text << " / " << shapes[j].Text;
      for (const auto& [number, region] : boxes)
        EXPECT_FALSE(shape.LabelRect.intersects(Rect(region))) << shape.Text << " over box " << number;
      // A band passes over or under no box that it neither leaves nor
      // enters.
      for (const auto& [number, body] : bodies)
        EXPECT_TRUE(owns(number) || !figures[i].intersects(body)) << shape.Text << " crosses box " << number;
    }
    // The boxes' numbers as large as the labels, at the window's scale and
    // at a printer's: the texts a recording context receives, the numbers
    // those of digits alone.
    for (const float scale : {window->GetScale(), 6.0f}) {
      gui::TMetaFileDC recording;
      window->Redraw(recording, scale, {});
      int smallestNumber = 0, largestLabel = 0;
      for (const gui::TPicture::TRecord& record : recording.GetPicture().GetRecords()) {
        const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure);
        if (!text) continue;
        const int height = std::abs(record.State.Font.Height);
        const bool number = !text->Text.isEmpty() && std::ranges::all_of(text->Text, [](QChar c) { return c.isDigit(); });
        if (number) smallestNumber = smallestNumber == 0 ? height : std::min(smallestNumber, height);
        if (text->Text.endsWith(QStringLiteral("kW"))) largestLabel = std::max(largestLabel, height);
      }
      EXPECT_EQ(smallestNumber > 0, !window->Flows().Boxes.empty()) << scale;
      // Every leader is drawn as a line from its label to its band (the
      // window's origin read off where the first label's text stands).
      const auto device = [&](QPointF p) {
        return gui::TPoint{int(std::lround(float(p.x()) * scale)), int(std::lround(float(p.y()) * scale))};
      };
      gui::TPoint origin{};
      for (const gui::TPicture::TRecord& record : recording.GetPicture().GetRecords()) {
        const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure);
        if (shapes.empty() || !text || text->Text != QString::fromStdString(shapes.front().Text)) continue;
        const gui::TPoint at = device({shapes.front().LabelRect.center().x(), shapes.front().LabelRect.top()});
        origin = {at.x - text->Point.x, at.y - text->Point.y};
      }
      for (const QLineF& leader : leaders) {
        const gui::TPoint from = device(leader.p1()), to = device(leader.p2());
        const bool drawn = std::ranges::any_of(recording.GetPicture().GetRecords(), [&](const auto& record) {
          const auto* line = std::get_if<gui::TPicture::TPolyline>(&record.Figure);
          return line && line->Points.size() == 2 && line->Points[0] == gui::TPoint{from.x - origin.x, from.y - origin.y} &&
                 line->Points[1] == gui::TPoint{to.x - origin.x, to.y - origin.y};
        });
        EXPECT_TRUE(drawn) << "the leader at " << leader.p1().x() << "," << leader.p1().y() << " at scale " << scale;
      }
      // A band of a negative flow is drawn hatched over its colour, and a
      // line below the diagram says what the hatching means.
      const auto negative = std::ranges::count_if(shapes, [](const canvas::TSankeyShape& s) {
        return s.Value <= -canvas::LeastShown;
      });
      const auto& records = recording.GetPicture().GetRecords();
      EXPECT_EQ(std::ranges::count_if(records, [](const gui::TPicture::TRecord& record) {
                  return std::holds_alternative<gui::TPicture::TPolygon>(record.Figure) &&
                         record.State.Brush.Kind == gui::TBrush::TKind::Hatched;
                }), negative);
      EXPECT_EQ(std::ranges::any_of(records, [](const gui::TPicture::TRecord& record) {
                  const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure);
                  return text && text->Text.startsWith(QStringLiteral("Hatched: a band of negative"));
                }), negative > 0);
      EXPECT_GE(smallestNumber, largestLabel) << "at scale " << scale;
    }
    // Every flow of half a percent of the largest or more is a band in
    // the window that no box hides.
    const float largest = window->Flows().LargestTotal();
    const auto shown = [&](TBandKind kind, int number) {
      return std::ranges::any_of(shapes, [&](const canvas::TSankeyShape& s) {
        if (s.Kind != kind || (kind == TBandKind::Pipe ? s.Pipe : s.Box) != number) return false;
        QRectF outline;
        for (const QPointF& p : s.Outline) outline |= QRectF(p, QSizeF(0.01, 0.01));
        const bool hidden = std::ranges::any_of(boxes, [&](const auto& box) {
          return Rect(box.second).contains(outline);
        });
        // (A band thinner than a pixel is a line, whose rectangle on the
        // screen has no height.)
        const QRectF seen = onScreen(outline);
        return !hidden && client.contains(seen.topLeft()) && client.contains(seen.bottomRight());
      });
    };
    for (const document::TSankeyConnection& band : window->Flows().Connections) {
      if (std::fabs(band.Value) > 0 && std::fabs(band.Value) >= 0.005f * largest) {
        EXPECT_TRUE(shown(TBandKind::Pipe, band.Pipe)) << band.Pipe;
      }
    }
    for (const document::TSankeyNode& node : window->Flows().Boxes) {
      const std::pair<TBandKind, float> without[] = {
          {TBandKind::Supplied, node.Supplied}, {TBandKind::Entering, node.Entering()},
          {TBandKind::Delivered, node.Delivered}, {TBandKind::Produced, node.Produced()},
          {TBandKind::Leaving, node.Leaving()},     {TBandKind::Loss, node.Loss}};
      for (const auto& [kind, value] : without) {
        if (value > 0 && value >= 0.005f * largest) {
          EXPECT_TRUE(shown(kind, node.Number)) << canvas::BandName(kind) << " " << node.Number;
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

// In the exergy diagram the combined cycle's gas turbine takes in what its
// air and fuel bring (the listing's rows of its two sources, which bring
// it into the plant) and gives off its power at the shaft, as the
// listing's exergy table books a turbine's: its generator's output over
// the generator's efficiency; its loss is the rest of what it takes in.
// The exergy table gives it one row of those figures, its air and fuel
// rows of their own at the plant's border.
TEST_F(SankeyDiagrams, TheGasTurbinesExergyComesInWithItsAirAndFuel) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  WithPredefinedEnvironmentForCoal(User->Plant());
  Calculate();
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  const auto figure = [&](const char* pattern, const char* after = "") {
    const std::string part = Listing.substr(std::min(Listing.find(after), Listing.size()));
    std::smatch m;
    EXPECT_TRUE(std::regex_search(part, m, std::regex(pattern))) << pattern;
    return m.empty() ? 0.0 : std::stod(m[1].str());
  };
  const char* exergyTable = "TRANSMITTED EXERGY, EXERGY LOSSES";
  const double intake = -figure(R"(\|\s+\d+\s+Air source\s+10\s+\|\s+(-?[0-9.]+))", exergyTable) -
                        figure(R"(\|\s+\d+\s+Fuel source\s+10\s+\|\s+(-?[0-9.]+))", exergyTable);
  const double shaft = figure(R"(\| DELIVERED +\|\| +2 +GENERATOR +\| +([0-9.]+))") /
                       (figure(R"(\n +2 +GENERATOR +([0-9.]+) +input)") / 100);
  ASSERT_GT(intake, 0);
  int boxes = 0;
  for (canvas::TSankey* window : Diagrams()) {
    const auto* diagram = dynamic_cast<const document::TSankeyDoc*>(&window->GetMainDoc());
    if (!diagram || diagram->Quantity() != TSankeyQuantity::Exergy) continue;
    const auto box = std::ranges::max_element(window->Flows().Boxes, {}, &document::TSankeyNode::Entering);
    ASSERT_NE(box, window->Flows().Boxes.end());
    ++boxes;
    EXPECT_NEAR(box->Entering(), intake, 1e-3 * intake);
    EXPECT_EQ(box->Supplied, 0);
    EXPECT_NEAR(box->Delivered, shaft, 1e-3 * shaft);
    EXPECT_NEAR(box->Loss, intake - shaft - box->Out, 1e-3 * intake);
  }
  EXPECT_EQ(boxes, 1);
  const tables::TTable* table = tables::FindTable(User->Plant(), QStringLiteral("Exergy values in the system"));
  ASSERT_NE(table, nullptr);
  const std::vector<QStringList> rows = table->Grid().Rows;
  const auto row = [&](const char* name) {
    const auto found = std::ranges::find_if(rows, [&](const QStringList& r) { return r.value(1) == name; });
    return found == rows.end() ? QStringList() : *found;
  };
  const QStringList machine = row("Gas Turbine"), air = row("Air (GT)"), fuel = row("Fuel (GT)");
  ASSERT_EQ(machine.size(), 9);
  EXPECT_NEAR(machine[4].toDouble(), shaft, 1e-3 * shaft);
  EXPECT_NEAR(machine[3].toDouble() - machine[4].toDouble(), machine[5].toDouble(), 0.011);
  ASSERT_EQ(air.size(), 9);
  ASSERT_EQ(fuel.size(), 9);
  EXPECT_NEAR(-air[3].toDouble() - fuel[3].toDouble(), intake, 0.02);
  EXPECT_EQ(fuel[2], "10");
  Script().Answer(gui::IdNo);
  ASSERT_NO_THROW(User->Close());
}

}  // namespace
}  // namespace corvane::scenario::testing::sankey_layout_test
