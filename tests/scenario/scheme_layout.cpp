#include "tests/scenario/scheme_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/canvas/canvas.h"
#include "frontend/pipe/pipe.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/result_box.h"
#include "platform/gui/dc.h"
#include "platform/gui/picture.h"
#include "platform/outside/draw/object_set.h"

namespace corvane::scenario::readable_scheme {
namespace {

namespace Kind = draw::ObjectKinds;

// The longest connector an engineer follows at a glance, in diagram
// units: three times the size of an apparatus's symbol.
constexpr double kNear = 180;

struct TPlaced {
  std::string What;
  draw::TRect Rect;
};

// Where a box or legend stands: a box's region takes in its connector as
// well, its frame lies round its reference point. An apparatus's box
// holds its whole width and height in its extents, a pipe end's cross the
// length of its arms.
draw::TRect Frame(const draw::TMovableObject& object) {
  const auto* box = dynamic_cast<const resultview::TShowAResult*>(&object);
  if (!box) return object.Region();
  const draw::POINT r = box->GetRefPoint();
  const bool whole = object.ObjectKind() == Kind::ApparatusResultBox;
  const int x = (whole ? box->GetExtentX() / 2 : box->GetExtentX()) + 2;
  const int y = (whole ? box->GetExtentY() / 2 : box->GetExtentY()) + 2;
  return {r.x - x, r.y - y, r.x + x, r.y + y};
}

// What the object is and where it stands.
std::string Name(const draw::TMovableObject& object) {
  const draw::TRect r = Frame(object);
  const std::string at = " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " - " +
                         std::to_string(r.right) + "," + std::to_string(r.bottom);
  switch (object.ObjectKind()) {
    case Kind::PipeResultBox: return "pipe-end box" + at;
    case Kind::ApparatusResultBox: return "box of apparatus " + std::to_string(object.GetNumber()) + at;
    case Kind::PipeLegend: return "pipe legend" + at;
    default: return "legend" + at;
  }
}

// A box or legend the scheme shows: the scheme keeps the hidden ones
// among its objects too.
bool IsShownBoxOrLegend(const draw::TMovableObject& object) {
  if (const auto* box = dynamic_cast<const resultview::TShowAResult*>(&object)) return box->IsVisible();
  if (const auto* legend = dynamic_cast<const resultview::TLegend*>(&object)) return legend->IsVisible();
  return false;
}

// How far the point lies outside the rectangle (0 within it).
double Gap(draw::POINT p, const draw::TRect& r) {
  const int dx = std::max({r.left - p.x, 0, p.x - r.right});
  const int dy = std::max({r.top - p.y, 0, p.y - r.bottom});
  return std::hypot(dx, dy);
}

// Rectangles that share more than an edge.
bool Overlap(const draw::TRect& a, const draw::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the straight piece from p to q passes through the rectangle's
// inside (its edges may be touched): the piece clipped to the rectangle
// shrunk by a unit keeps a length.
bool Crosses(draw::POINT p, draw::POINT q, const draw::TRect& r) {
  const double left = r.left + 1, right = r.right - 1, top = r.top + 1, bottom = r.bottom - 1;
  if (left >= right || top >= bottom) return false;
  double from = 0, to = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const auto clip = [&](double d, double room) {
    if (d == 0) return room >= 0;
    const double t = room / d;
    if (d < 0) from = std::max(from, t);
    else to = std::min(to, t);
    return from <= to;
  };
  return clip(-dx, p.x - left) && clip(dx, right - p.x) && clip(-dy, p.y - top) && clip(dy, bottom - p.y) &&
         from < to;
}

// The rectangle a drawn text covers, by its alignment on the reference
// point.
draw::TRect TextRect(const gui::TPicture::TRecord& record, const gui::TPicture::TText& text) {
  const gui::TTextMetrics size = gui::MeasureText(record.State.Font, text.Text);
  const unsigned align = record.State.TextAlign;
  int left = text.Point.x;
  if ((align & gui::TextAlign::HorizontalMask) == gui::TextAlign::Right) left -= size.Width;
  if ((align & gui::TextAlign::HorizontalMask) == gui::TextAlign::Center) left -= size.Width / 2;
  int top = text.Point.y;
  if ((align & gui::TextAlign::VerticalMask) == gui::TextAlign::Bottom) top -= size.Ascent + size.Descent;
  if ((align & gui::TextAlign::VerticalMask) == gui::TextAlign::Baseline) top -= size.Ascent;
  return {left, top, left + size.Width, top + size.Ascent + size.Descent};
}

}  // namespace
}  // namespace corvane::scenario::readable_scheme

namespace corvane::scenario {

void ExpectReadableScheme(canvas::TCanvas& canvas, TPlacedBy placedBy) {
  using namespace readable_scheme;
  std::vector<TPlaced> placed;
  std::vector<TPlaced> symbols;
  std::vector<TPlaced> labels;  // the pipes' number labels
  std::vector<const pipe::TPipe*> pipes;
  for (draw::TMOSetIterator it(canvas.GetObjectSet()); it; it++) {
    draw::TMovableObject& object = *it.Current();
    if (object.ObjectKind() == Kind::Pipe) pipes.push_back(dynamic_cast<const pipe::TPipe*>(&object));
    if (object.ObjectKind() == Kind::Apparatus || object.ObjectKind() == Kind::DrawnNumber) {
      // Drawn first, so that its region is the one on the screen.
      gui::TMetaFileDC dc;
      object.Draw(dc, 1.0f, {0, 0}, canvas.GetDrawingStatus());
      if (object.ObjectKind() == Kind::Apparatus)
        symbols.push_back({"apparatus " + std::to_string(object.GetNumber()), object.Region()});
      else
        labels.push_back({"number label of pipe " + std::to_string(object.GetNumber()), object.Region()});
    }
    if (!IsShownBoxOrLegend(object)) continue;
    // Drawn as on the screen at zoom 1: a box or legend sizes itself to
    // the texts it measures.
    gui::TMetaFileDC dc;
    object.Draw(dc, 1.0f, {0, 0}, canvas.GetDrawingStatus());
    const draw::TRect region = Frame(object);
    placed.push_back({Name(object), region});
    // A box stands beside what it describes: its connector reaches it
    // across no more than a short gap.
    if (const auto* box = dynamic_cast<const resultview::TShowAResult*>(&object)) {
      const draw::POINT from = box->Connection().GetRefPoint();
      EXPECT_LE(Gap(from, region), kNear) << Name(object) << " stands far from " << from.x << "," << from.y;
    }
    for (const gui::TPicture::TRecord& record : dc.GetPicture().GetRecords()) {
      const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure);
      if (!text || text->Text.trimmed().isEmpty()) continue;
      const draw::TRect r = TextRect(record, *text);
      EXPECT_TRUE(r.left >= region.left && r.right <= region.right && r.top >= region.top && r.bottom <= region.bottom)
          << Name(object) << ": \"" << text->Text.toStdString() << "\" at " << r.left << "," << r.top << " - "
          << r.right << "," << r.bottom << " outside " << region.left << "," << region.top << " - " << region.right
          << "," << region.bottom;
    }
  }
  ASSERT_FALSE(placed.empty());
  const gui::TRect view = canvas.VisibleRectangle();
  const auto expectInView = [&view](const TPlaced& what) {
    const draw::TRect& r = what.Rect;
    EXPECT_TRUE(r.left >= view.left && r.right <= view.right && r.top >= view.top && r.bottom <= view.bottom)
        << what.What << " is not wholly in the window, which shows " << view.left << "," << view.top << " - "
        << view.right << "," << view.bottom;
  };
  for (const TPlaced& symbol : symbols) expectInView(symbol);
  for (const TPlaced& label : labels) expectInView(label);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const draw::TRect& r = placed[i].Rect;
    expectInView(placed[i]);
    // A number over a box's figure reads as one of them.
    for (const TPlaced& label : labels) {
      EXPECT_FALSE(Overlap(r, label.Rect)) << placed[i].What << " covers " << label.What;
    }
    if (placedBy == TPlacedBy::Program) {
      for (const TPlaced& symbol : symbols) {
        EXPECT_FALSE(Overlap(r, symbol.Rect)) << placed[i].What << " covers " << symbol.What;
      }
    }
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      EXPECT_FALSE(Overlap(placed[i].Rect, placed[j].Rect)) << placed[i].What << " and " << placed[j].What;
    }
    for (const pipe::TPipe* pipe : pipes) {
      const std::vector<draw::POINT>& points = pipe->Points();
      for (std::size_t k = 1; k < points.size(); ++k) {
        EXPECT_FALSE(Crosses(points[k - 1], points[k], placed[i].Rect))
            << "pipe " << pipe->GetNumber() << " runs through the " << placed[i].What;
      }
    }
  }
}

}  // namespace corvane::scenario
