#include "frontend/canvas/sankey_layout.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace corvane::canvas {

namespace {

constexpr int CurveSteps = 24;
// A label that finds its place taken tries this many lines down and up,
// and quarters of its width to each side.
constexpr int LabelTries = 20, SideTries = 6;
// Points a side of a band's outline is measured by.
constexpr int EdgeSamples = 4;
constexpr double LabelGap = 1;

// A point of the cubic curve that leaves `from` along `out` and reaches
// `to` along `in`, at t from 0 to 1.
QPointF Curve(QPointF from, QPointF out, QPointF to, QPointF in, double t) {
  const QPointF span = to - from;
  const double reach = std::max(40.0, std::abs(span.x() * out.x() + span.y() * out.y()) / 2);
  const QPointF c1 = from + reach * out, c2 = to - reach * in;
  const double u = 1 - t;
  return u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
}

// A box's own frame: its sides as if it stood upright, turned with it
// about its centre (a quarter turn takes (x, y) to (y, -x), as a symbol
// turns).
struct TFrame {
  QPointF Centre;
  int Quarters = 0;
  QPointF Turn(QPointF p) const {
    for (int q = 0; q < Quarters; ++q) p = QPointF(p.y(), -p.x());
    return p;
  }
  QPointF At(double x, double y) const { return Centre + Turn({x, y}); }
};

bool Shown(float value) { return std::fabs(value) >= LeastShown; }

std::string Text(const TSankeyShape& shape) {
  const std::string value = Kilowatts(shape.Value);
  if (shape.Kind != TBandKind::Pipe) return std::string(BandName(shape.Kind)) + ": " + value;
  return std::to_string(shape.Pipe) + shape.Label + ": " + value;
}

QSizeF Estimate(const std::string& text) { return {5.0 * static_cast<double>(text.size()), 9}; }

// Where a label of the size wants to stand: centred on its point, or
// beyond it the shape's way, a gap off.
QRectF Wanted(const TSankeyShape& shape, QSizeF size) {
  const QPointF half(size.width() / 2, size.height() / 2);
  const QPointF away = shape.LabelAway;
  const QPointF centre = shape.LabelRect.center() +
                         QPointF(away.x() * (half.x() + LabelGap), away.y() * (half.y() + LabelGap));
  return {centre - half, size};
}

// A band as the closed figure it is drawn.
QPainterPath Figure(const TSankeyShape& shape) {
  QPainterPath figure;
  figure.addPolygon(QPolygonF(QList<QPointF>(shape.Outline.begin(), shape.Outline.end())));
  figure.closeSubpath();
  return figure;
}

bool Crosses(const QPainterPath& band, const QRectF& label) { return band.intersects(label) && !band.contains(label); }

// The steps a label moves by from where it wants to stand: by lines down
// and up and by quarters of its width sideways.
std::vector<QPointF> Steps(QSizeF size) {
  std::vector<QPointF> steps;
  for (int down = -LabelTries; down <= LabelTries; ++down)
    for (int aside = -SideTries; aside <= SideTries; ++aside)
      steps.emplace_back(aside * size.width() / 4, down * (size.height() + LabelGap));
  return steps;
}

// Points on a band's edge, a few per side, to measure a label's distance by.
std::vector<QPointF> EdgePoints(const TSankeyShape& shape) {
  std::vector<QPointF> points;
  for (std::size_t i = 0; i < shape.Outline.size(); ++i) {
    const QPointF a = shape.Outline[i], b = shape.Outline[(i + 1) % shape.Outline.size()];
    for (int step = 0; step < EdgeSamples; ++step) points.push_back(a + (b - a) * (double(step) / EdgeSamples));
  }
  return points;
}

// The squared distance of a point from a rectangle.
double Squared(const QRectF& r, QPointF p) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return dx * dx + dy * dy;
}

double Distance(const QRectF& r, const std::vector<QPointF>& points) {
  // Squares compared, one root taken: this runs for every place a label
  // may take and every point of its band.
  double nearest = std::numeric_limits<double>::max();
  for (const QPointF& p : points) nearest = std::min(nearest, Squared(r, p));
  return std::sqrt(nearest);
}

double RectDistance(const QRectF& a, const QRectF& b) {
  const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
  const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
  return std::sqrt(dx * dx + dy * dy);
}

// Each label where it wants to stand, else at the free place nearest its
// own band (within half a line all count alike, and of those the one that
// moves it least): free of the boxes and the labels placed before it, and
// no band runs through it. A pipe's label may stand anywhere along its
// band. The labels of the flows without a pipe go first, as they belong
// at their bands' ends.
void PlaceLabels(std::vector<TSankeyShape>& shapes, const TMeasureText& measure, std::vector<QRectF> placed) {
  struct TBand {
    QPainterPath Figure;
    QRectF Bounds;
  };
  std::vector<TSankeyShape*> order;
  std::vector<TBand> bands;
  for (TSankeyShape& shape : shapes) {
    order.push_back(&shape);
    QPainterPath figure = Figure(shape);
    const QRectF bounds = figure.boundingRect();
    bands.push_back({std::move(figure), bounds});
  }
  std::ranges::stable_partition(order, [](const TSankeyShape* s) { return s->Kind != TBandKind::Pipe; });
  for (TSankeyShape* each : order) {
    TSankeyShape& shape = *each;
    const TBand& own = bands[static_cast<std::size_t>(each - shapes.data())];
    shape.Text = Text(shape);
    const QSizeF size = measure ? measure(shape.Text) : Estimate(shape.Text);
    const QRectF wanted = Wanted(shape, size);
    std::vector<QRectF> places{wanted};
    for (const QPointF& along : shape.LabelAlong) places.push_back(wanted.translated(along - shape.LabelRect.center()));
    const std::vector<QPointF> edge = EdgePoints(shape);
    // The places in the order they are tried: nearest the band by half
    // lines first, of those the least moved. A place's distance from its
    // band's points is costly and most places never come up: each starts
    // at what the band's bounds allow, never more than the distance, and
    // is measured when it comes up first.
    struct TCandidate {
      QRectF At;
      double Near, Moved;
      bool Measured;
    };
    std::vector<TCandidate> candidates;
    const double halfLine = size.height() / 2;
    for (const QPointF& step : Steps(size)) {
      for (const QRectF& place : places) {
        const QRectF at = place.translated(step);
        const QPointF moved = at.center() - wanted.center();
        candidates.push_back({at, std::floor(RectDistance(at, own.Bounds) / halfLine),
                              std::sqrt(QPointF::dotProduct(moved, moved)), false});
      }
    }
    const auto later = [](const TCandidate& a, const TCandidate& b) {
      return a.Near != b.Near ? a.Near > b.Near : a.Moved > b.Moved;
    };
    std::ranges::make_heap(candidates, later);
    const auto free = [&](const QRectF& at) {
      if (std::ranges::any_of(placed, [&](const QRectF& other) { return LabelsOverlap(at, other); })) return false;
      // The bounds first, cheaply; a band whose bounds only touch the
      // place may touch it too, which counts as crossing it.
      return std::ranges::none_of(bands, [&](const TBand& band) {
        const QRectF& b = band.Bounds;
        const bool near = b.left() <= at.right() && at.left() <= b.right() && b.top() <= at.bottom() && at.top() <= b.bottom();
        return near && Crosses(band.Figure, at);
      });
    };
    std::optional<QRectF> found;
    while (!found && !candidates.empty()) {
      std::ranges::pop_heap(candidates, later);
      TCandidate& next = candidates.back();
      if (!next.Measured) {
        next.Near = std::floor(Distance(next.At, edge) / halfLine);
        next.Measured = true;
        std::ranges::push_heap(candidates, later);
        continue;
      }
      if (free(next.At)) found = next.At;
      candidates.pop_back();
    }
    shape.LabelRect = found.value_or(wanted);
    placed.push_back(shape.LabelRect);
  }
}

// A connection's band from its place at the source, leaving along `out`,
// to its place at the target, arriving along `in`: its outline, the middle
// of the band at t from 0 to 1, and what its pipes lose on the way, an
// arrow off its lower edge at its middle with its label's place below the
// arrow's point. Up to there the band is as wide as what leaves the
// source, after it as what reaches the target.
struct TBandPath {
  QPointF From, Out, To, In;
  double Width0 = 0, Width1 = 0;
  bool Losing = false;
  std::vector<QPointF> Outline, Loss;
  QPointF LossLabel, LossAway;
  // A point of the edge `start` to `end` across the band from its upper
  // edge (0), which runs from From to To.
  QPointF Edge(double t, double start, double end) const {
    const QPointF down0(-Out.y(), Out.x()), down1(-In.y(), In.x());
    return Curve(From + start * down0, Out, To + end * down1, In, t);
  }
  QPointF Middle(double t) const {
    return (Edge(t, 0, 0) + (Losing ? Edge(t, Width1, Width1) : Edge(t, Width0, Width1))) / 2;
  }
};

// How far a pipe's loss reaches out of its band.
constexpr double LossReach = 30;

TBandPath Course(QPointF from, QPointF out, QPointF to, QPointF in, double w0, double w1, bool losing) {
  TBandPath path{from, out, to, in, w0, w1, losing, {}, {}, {}, {}};
  for (int k = 0; k <= CurveSteps; ++k) path.Outline.push_back(path.Edge(double(k) / CurveSteps, 0, 0));
  for (int k = CurveSteps; k >= 0; --k) {
    const double t = double(k) / CurveSteps;
    if (!losing) {
      path.Outline.push_back(path.Edge(t, w0, w1));
    } else if (k != CurveSteps / 2) {
      const double w = k > CurveSteps / 2 ? w1 : w0;
      path.Outline.push_back(path.Edge(t, w, w));
    } else {
      // The step where the loss leaves the band: its arrow starts on it,
      // as a box's loss leaves the box.
      const QPointF narrow = path.Edge(t, w1, w1), wide = path.Edge(t, w0, w0);
      const QPointF ahead = path.Edge(t + 0.01, 0, 0) - path.Edge(t - 0.01, 0, 0);
      const QPointF way = ahead / std::sqrt(QPointF::dotProduct(ahead, ahead)), side(-way.y(), way.x());
      const double w = w0 - w1, l = LossReach;
      const auto at = [&](double x, double y) { return narrow + x * way + y * side; };
      path.Loss = {narrow, at(l, l), at(l + 8, l + w / 2 + 8), at(l, l + w), wide};
      path.LossLabel = at(l + 8, l + std::max(w, w / 2 + 8));
      path.LossAway = side;
      path.Outline.push_back(narrow);
      path.Outline.push_back(wide);
    }
  }
  return path;
}

// A label's place before it is measured: its centre.
QRectF Centred(QPointF centre) { return {centre, QSizeF(0, 0)}; }

}  // namespace

std::string Kilowatts(double value) {
  char text[32];
  std::snprintf(text, sizeof text, std::fabs(value) < 9.95 ? "%.1f kW" : "%.0f kW", value);
  return text;
}

const char* BandName(TBandKind kind) {
  switch (kind) {
    case TBandKind::Supplied:
      return "supplied";
    case TBandKind::Entering:
      return "entering the plant";
    case TBandKind::Delivered:
      return "delivered";
    case TBandKind::Produced:
      return "produced";
    case TBandKind::Leaving:
      return "leaving the plant";
    case TBandKind::Loss:
      return "loss";
    case TBandKind::Pipe:
      break;
  }
  return "";
}

bool RunsThrough(const TSankeyShape& band, const QRectF& label) { return Crosses(Figure(band), label); }

double LabelDistance(const TSankeyShape& shape) {
  return Figure(shape).intersects(shape.LabelRect) ? 0 : Distance(shape.LabelRect, EdgePoints(shape));
}

bool LabelsOverlap(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

TSankeyLayout::TSankeyLayout(document::TSankeyDiagram diagram) : Read(std::move(diagram)) {
  const float largest = Read.LargestTotal();
  Scale = largest > 0 ? LargestBand / largest : 0;
}

std::vector<TSankeyShape> TSankeyLayout::Shapes(const std::map<int, TBoxPlace>& boxes,
                                                const TMeasureText& measure) const {
  std::vector<TSankeyShape> shapes;
  std::map<int, TFrame> frames;
  // How far down each box's sides are filled already, in its own frame.
  std::map<int, double> left, right;
  for (const auto& [number, box] : boxes) {
    frames[number] = {box.Centre, ((box.Angle % 360 + 360) % 360) / 90};
    left[number] = right[number] = static_cast<double>(-box.Height / 2) + BoxMargin;
  }
  // A flow below the reference (cold water) is as wide as its size.
  const auto width = [&](float value) { return std::fabs(value * Scale); };
  const double h = BoxHalfWidth, l = StubLength;

  // What enters without a pipe comes first, from the left.
  for (const document::TSankeyNode& node : Read.Boxes) {
    if (!boxes.contains(node.Number)) continue;
    const TFrame& f = frames[node.Number];
    for (const auto& [kind, value] : {std::pair{TBandKind::Supplied, node.Supplied}, {TBandKind::Entering, node.Entering}}) {
      if (value < LeastShown) continue;
      const double w = width(value), y = left[node.Number];
      left[node.Number] += w;
      TSankeyShape s{kind, 0, {}, node.Number, value, float(w), float(w),
                     f.At(-h - l, y), f.At(-h, y), {}, {}, Centred(f.At(-h - l, y + w / 2)), f.Turn({-1, 0}), {}};
      s.Outline = {f.At(-h - l, y), f.At(-h, y), f.At(-h, y + w), f.At(-h - l, y + w), f.At(-h - l + 10, y + w / 2)};
      for (const double k : {0.25, 0.5, 0.75}) s.LabelAlong.push_back(f.At(-h - l * (1 - k), y + w / 2));
      shapes.push_back(s);
    }
  }
  for (const document::TSankeyConnection& band : Read.Connections) {
    if (!boxes.contains(band.From) || !boxes.contains(band.To) || (!Shown(band.Value) && !Shown(band.End))) continue;
    const TFrame &source = frames[band.From], &target = frames[band.To];
    const double w0 = width(band.Value), w1 = width(band.End);
    const QPointF from = source.At(h, right[band.From]), to = target.At(-h, left[band.To]);
    right[band.From] += w0;
    left[band.To] += w1;
    // What the pipes lose on their way leaves the band as a loss of its own.
    const float lost = band.Value - band.End;
    const bool losing = lost >= LeastShown && band.Value > 0 && band.End >= 0;
    const TBandPath path = Course(from, source.Turn({1, 0}), to, target.Turn({1, 0}), w0, w1, losing);
    TSankeyShape s{TBandKind::Pipe, band.Pipe, band.Label, 0, losing ? band.End : band.Value, float(w0), float(w1),
                   from, to, {}, {}, {}, {}, {}};
    s.From = band.From;
    s.To = band.To;
    s.Outline = path.Outline;
    s.LabelRect = Centred(path.Middle(0.5));
    for (const double t : {0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) s.LabelAlong.push_back(path.Middle(t));
    shapes.push_back(s);
    if (losing) {
      TSankeyShape loss{TBandKind::Loss, band.Pipe, band.Label, 0, lost, float(w0 - w1), float(w0 - w1),
                        path.Loss.front(), path.Loss[1], path.Loss, {}, Centred(path.LossLabel), path.LossAway, {}};
      loss.From = band.From;
      loss.To = band.To;
      shapes.push_back(loss);
    }
  }
  // Then what leaves without a pipe: straight on, a loss downwards.
  for (const document::TSankeyNode& node : Read.Boxes) {
    if (!boxes.contains(node.Number)) continue;
    const TFrame& f = frames[node.Number];
    for (const auto& [kind, value] : {std::pair{TBandKind::Delivered, node.Delivered}, {TBandKind::Produced, node.Produced},
                                      {TBandKind::Leaving, node.Leaving}}) {
      if (value < LeastShown) continue;
      const double w = width(value), y = right[node.Number];
      right[node.Number] += w;
      TSankeyShape s{kind, 0, {}, node.Number, value, float(w), float(w),
                     f.At(h, y), f.At(h + l, y), {}, {}, Centred(f.At(h + l + 10, y + w / 2)), f.Turn({1, 0}), {}};
      s.Outline = {f.At(h, y), f.At(h + l, y), f.At(h + l + 10, y + w / 2), f.At(h + l, y + w), f.At(h, y + w)};
      for (const double k : {0.75, 0.5, 0.25}) s.LabelAlong.push_back(f.At(h + l * k, y + w / 2));
      shapes.push_back(s);
    }
    if (node.Loss >= LeastShown) {
      const double w = width(node.Loss), y = right[node.Number];
      right[node.Number] += w;
      // Its label stands below the arrow, centred under its point: a small
      // loss is a thin line that points at its label and stops above it.
      const double bottom = y + l + std::max(w, w / 2 + 8);
      TSankeyShape s{TBandKind::Loss, 0, {}, node.Number, node.Loss, float(w), float(w), f.At(h, y), f.At(h + l, y + l),
                     {}, {}, Centred(f.At(h + l + 8, bottom)), f.Turn({0, 1}), {}};
      s.Outline = {f.At(h, y), f.At(h + l, y + l), f.At(h + l + 8, y + l + w / 2 + 8), f.At(h + l, y + l + w),
                   f.At(h, y + w)};
      shapes.push_back(s);
    }
  }
  std::vector<QRectF> obstacles;
  for (const auto& [number, box] : boxes) {
    // Room round the box, where its connection points show.
    const bool upright = frames[number].Quarters % 2 == 0;
    const QSizeF size = upright ? QSizeF(2 * h + 20, box.Height + 60) : QSizeF(box.Height + 60, 2 * h + 20);
    obstacles.emplace_back(box.Centre - QPointF(size.width() / 2, size.height() / 2), size);
  }
  PlaceLabels(shapes, measure, std::move(obstacles));
  return shapes;
}

double TSankeyLayout::Side(int number, bool in) const {
  double sum = 0;
  for (const document::TSankeyConnection& band : Read.Connections) {
    if (in && band.To == number) sum += std::fabs(band.End);
    if (!in && band.From == number) sum += std::fabs(band.Value);
  }
  if (const document::TSankeyNode* node = Read.Box(number)) {
    sum += in ? node->Supplied + node->Entering : node->Delivered + node->Produced + node->Leaving + node->Loss;
  }
  return sum;
}

double TSankeyLayout::BoxHeight(int number) const {
  return std::max(Side(number, true), Side(number, false)) * Scale + 2 * BoxMargin;
}

std::map<int, QPointF> TSankeyLayout::Arrange(const std::map<int, QPointF>& onScheme) const {
  std::vector<std::pair<int, QPointF>> order(onScheme.begin(), onScheme.end());
  std::ranges::sort(order, [](const auto& a, const auto& b) {
    return a.second.x() != b.second.x() ? a.second.x() < b.second.x() : a.second.y() < b.second.y();
  });
  std::vector<std::vector<std::pair<int, QPointF>>> columns;
  for (const auto& each : order) {
    if (columns.empty() || each.second.x() - columns.back().front().second.x() > ColumnSnap) columns.emplace_back();
    columns.back().push_back(each);
  }
  std::map<int, QPointF> places;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::ranges::sort(columns[c], [](const auto& a, const auto& b) { return a.second.y() < b.second.y(); });
    double top = 0;
    for (const auto& [number, scheme] : columns[c]) {
      // A loss leaves downwards beside the box: room for it below.
      const double height = BoxHeight(number);
      places[number] = QPointF(static_cast<double>(c) * ColumnPitch, top + height / 2);
      top += height + RowGap;
    }
  }
  return places;
}

}  // namespace corvane::canvas
