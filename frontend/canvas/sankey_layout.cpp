#include "frontend/canvas/sankey_layout.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace corvane::canvas {

namespace {

constexpr int CurveSteps = 24;
// A label that finds its place taken tries this many lines down and up,
// and quarters of its width to each side.
constexpr int LabelTries = 20, SideTries = 8;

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
  if (shape.Kind != TBandKind::Pipe) return FlowName(shape.Kind, shape.Crossing) + ": " + value;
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
  // By half lines, so that a label beside a thin band can touch it.
  for (int down = -2 * LabelTries; down <= 2 * LabelTries; ++down)
    for (int aside = -SideTries; aside <= SideTries; ++aside)
      steps.emplace_back(aside * size.width() / 4, down * (size.height() + LabelGap) / 2);
  return steps;
}

// The squared distance of a point from a rectangle.
double Squared(const QRectF& r, QPointF p) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return dx * dx + dy * dy;
}

// Whether the segment from a to b runs into the rectangle (clipped to it,
// something is left).
bool Enters(const QRectF& r, QPointF a, QPointF b) {
  double t0 = 0, t1 = 1;
  const QPointF d = b - a;
  const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
  const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// The squared distance of a point from the segment a to b.
double Squared(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = QPointF::dotProduct(d, d);
  const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0;
  const QPointF off = p - (a + t * d);
  return QPointF::dotProduct(off, off);
}

// How far a rectangle stands from the edge of a band's outline: 0 where
// the edge runs into it. A segment that misses a rectangle comes nearest
// it at one of its own ends or at one of the rectangle's corners.
// Squares compared, one root taken, and a segment passed over whose
// bounds stand no nearer than the nearest point found so far: this runs
// for every place a label may take and every band near it. Asked whether
// the edge comes nearer than `within`, it stops at the first segment that
// does and passes over those whose bounds stand further off.
double Distance(const QRectF& r, const std::vector<QPointF>& outline,
                std::optional<double> within = std::nullopt) {
  double nearest = std::numeric_limits<double>::max();
  // (The root of a square compared with `within` as the distance itself
  // would be: a segment that only reaches as far off as `within` counts
  // as further.)
  const double enough = within ? *within * *within : nearest;
  const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    const double dx = std::max({std::min(a.x(), b.x()) - r.right(), 0.0, r.left() - std::max(a.x(), b.x())});
    const double dy = std::max({std::min(a.y(), b.y()) - r.bottom(), 0.0, r.top() - std::max(a.y(), b.y())});
    const double bounds = dx * dx + dy * dy;
    if (bounds > 0 && (bounds >= nearest || bounds > enough)) continue;
    if (Enters(r, a, b)) return 0;
    nearest = std::min({nearest, Squared(r, a), Squared(r, b)});
    for (const QPointF& c : corners) nearest = std::min(nearest, Squared(c, a, b));
    if (within && std::sqrt(nearest) < *within) break;
  }
  return std::sqrt(nearest);
}

double RectDistance(const QRectF& a, const QRectF& b) {
  const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
  const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
  return std::sqrt(dx * dx + dy * dy);
}

// A box as the labels see it: its number and its rectangle as drawn.
struct TBody {
  int Number = 0;
  QRectF Rect;
  // How far below it its loss and the loss's label reach.
  double Below = 0;
  // Where the open ends of its flows without a pipe lie, from top to
  // bottom, on its right side (below the connections there, down to its
  // loss's label) and on its left (above them), a margin beyond them; their
  // labels stand off those ends, in the gaps beside the box. Empty where it
  // has none.
  std::pair<double, double> OpenRight{0, 0}, OpenLeft{0, 0};
};

// Whether a band leaves or enters the box.
bool Owns(const TSankeyShape& shape, int number) {
  return shape.From != 0 ? number == shape.From || number == shape.To : number == shape.Box;
}

// The points of a rectangle and of a band's outline nearest each other: a
// segment that misses the rectangle comes nearest it at one of its own
// ends or at one of the rectangle's corners.
QLineF Nearest(const QRectF& r, const std::vector<QPointF>& outline) {
  QLineF nearest;
  double best = std::numeric_limits<double>::max();
  const auto take = [&](QPointF onLabel, QPointF onBand) {
    const QPointF d = onBand - onLabel;
    if (const double squared = QPointF::dotProduct(d, d); squared < best) {
      best = squared;
      nearest = QLineF(onLabel, onBand);
    }
  };
  const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    for (const QPointF& end : {a, b})
      take({std::clamp(end.x(), r.left(), r.right()), std::clamp(end.y(), r.top(), r.bottom())}, end);
    const QPointF d = b - a;
    const double length = QPointF::dotProduct(d, d);
    for (const QPointF& c : corners) {
      const double t = length > 0 ? std::clamp(QPointF::dotProduct(c - a, d) / length, 0.0, 1.0) : 0;
      take(c, a + t * d);
    }
  }
  return nearest;
}

// Each label where it wants to stand, else at the free place nearest its
// own band (within half a line all count alike, and of those the one that
// moves it least): free of the boxes and apart from the labels placed
// before it, no band runs through it, and no other band or box comes
// nearer to it than its own band, so that it reads as that band's. Where
// no such place is near, it takes the nearest free place on no other band
// and a leader line to its band. A pipe's label may stand anywhere along its band. The
// labels of the flows without a pipe go first, as they belong at their
// bands' ends.
void PlaceLabels(std::vector<TSankeyShape>& shapes, const TMeasureText& measure, const std::vector<QRectF>& obstacles,
                 const std::vector<TBody>& bodies) {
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
  // Side by side, labels keep a character's width apart, so that two
  // never read as one.
  const double apart = (measure ? measure("0") : Estimate("0")).width();
  std::vector<QRectF> labels;
  struct TCandidate {
    QRectF At;
    double Near, Moved;
    bool Measured;
  };
  std::vector<TCandidate> candidates;
  for (TSankeyShape* each : order) {
    TSankeyShape& shape = *each;
    const std::size_t index = static_cast<std::size_t>(each - shapes.data());
    const TBand& own = bands[index];
    shape.Text = Text(shape);
    const QSizeF size = measure ? measure(shape.Text) : Estimate(shape.Text);
    const QRectF wanted = Wanted(shape, size);
    std::vector<QRectF> places{wanted};
    for (const QPointF& along : shape.LabelAlong) places.push_back(wanted.translated(along - shape.LabelRect.center()));
    // The places in the order they are tried: nearest the band by half
    // lines first, of those the least moved. A place's distance from its
    // band is costly and most places never come up: each starts at what
    // the band's bounds allow, never more than the distance, and is
    // measured when it comes up first.
    candidates.clear();
    const double halfLine = size.height() / 2;
    // Beside the band, touching it from above and from below, as wide as
    // it is at either end.
    std::vector<QPointF> steps = Steps(size);
    for (const double w : {shape.StartWidth, shape.EndWidth})
      for (const double way : {-1.0, 1.0})
        for (int aside = -SideTries; aside <= SideTries; ++aside)
          steps.emplace_back(aside * size.width() / 4, way * (w / 2 + size.height() / 2 + LabelGap));
    candidates.reserve(steps.size() * places.size());
    for (const QPointF& step : steps) {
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
    const auto meets = [](const QRectF& b, const QRectF& at, double by) {
      return b.left() <= at.right() + by && at.left() - by <= b.right() && b.top() <= at.bottom() + by &&
             at.top() - by <= b.bottom();
    };
    const auto free = [&](const QRectF& at) {
      if (std::ranges::any_of(obstacles, [&](const QRectF& other) { return LabelsOverlap(at, other); })) return false;
      if (std::ranges::any_of(labels, [&](const QRectF& other) { return !LabelsApart(at, other, apart); })) return false;
      // The bounds first, cheaply; a band whose bounds only touch the
      // place may touch it too, which counts as crossing it.
      return std::ranges::none_of(bands, [&](const TBand& band) {
        return meets(band.Bounds, at, 0) && Crosses(band.Figure, at);
      });
    };
    // Whether no other band or box stands nearer to the place than its
    // own band does.
    const auto beside = [&](const QRectF& at) {
      const double mine = own.Figure.intersects(at) ? 0 : Distance(at, shape.Outline);
      if (mine <= 0) return true;
      for (const TBody& body : bodies)
        if (!Owns(shape, body.Number) && RectDistance(at, body.Rect) < mine) return false;
      for (std::size_t j = 0; j < bands.size(); ++j) {
        if (j == index || !meets(bands[j].Bounds, at, mine)) continue;
        if (bands[j].Figure.intersects(at) || Distance(at, shapes[j].Outline, mine) < mine) return false;
      }
      return true;
    };
    // Whether the place stands on no other band (its middle on none): a
    // label with a leader would read as the band it stands on.
    const auto clear = [&](const QRectF& at) {
      const QPointF middle = at.center();
      for (std::size_t j = 0; j < bands.size(); ++j)
        if (j != index && bands[j].Bounds.contains(middle) && bands[j].Figure.contains(middle)) return false;
      return true;
    };
    std::optional<QRectF> found, nearest, nearestClear, farClear;
    // Beyond this many half lines past the nearest free place, a place
    // beside its own band is no longer worth the way; and beyond six lines
    // off its band a reader no longer takes a label for the band's without
    // a leader (a unit short of them: the band is drawn as a curve, its
    // outline here is a polygon of it).
    constexpr double FurtherHalfLines = 8;
    const double reach = 6 * size.height() - 1;
    double nearestHalfLines = 0;
    while (!found && !candidates.empty()) {
      std::ranges::pop_heap(candidates, later);
      TCandidate& next = candidates.back();
      if (!next.Measured) {
        next.Near = std::floor(Distance(next.At, shape.Outline) / halfLine);
        next.Measured = true;
        std::ranges::push_heap(candidates, later);
        continue;
      }
      if (nearestClear && next.Near > nearestHalfLines + FurtherHalfLines) break;
      if (free(next.At)) {
        if (!nearest) {
          nearest = next.At;
          nearestHalfLines = next.Near;
        }
        const bool within = Distance(next.At, shape.Outline) <= reach;
        if (next.Near <= nearestHalfLines + FurtherHalfLines && within && beside(next.At)) {
          found = next.At;
        } else if (!nearestClear && within && clear(next.At)) {
          nearestClear = next.At;
        } else if (!farClear && clear(next.At)) {
          farClear = next.At;
        }
      }
      candidates.pop_back();
    }
    // A clear place only beyond reach slides towards its band, unit by unit,
    // as long as it stays free and clear, to come within reach.
    if (!found && !nearestClear && farClear) {
      QRectF at = *farClear;
      // Each step comes a unit nearer: a line's worth of steps is as far as
      // a place a line beyond reach ever needs to go.
      for (int step = 0; step < size.height() && Distance(at, shape.Outline) > reach; ++step) {
        const QLineF way = Nearest(at, shape.Outline);
        if (way.length() <= 0) break;
        const QRectF closer = at.translated((way.p2() - way.p1()) / way.length());
        if (!free(closer) || !clear(closer)) break;
        at = closer;
      }
      farClear = at;
    }
    shape.LabelRect = found.value_or(nearestClear.value_or(farClear.value_or(nearest.value_or(wanted))));
    if (!found && !own.Figure.intersects(shape.LabelRect)) shape.Leader = Nearest(shape.LabelRect, shape.Outline);
    labels.push_back(shape.LabelRect);
  }
}

// A connection's band: its outline, the places its label may take (the
// middle first, then along the band) and what its pipes lose on the way,
// an arrow off its lower edge at its middle with its label's place below
// the arrow's point. Up to there the band is as wide as what leaves the
// source, after it as what reaches the target.
struct TBandPath {
  std::vector<QPointF> Outline, Loss;
  QPointF LossLabel, LossAway;
  QPointF Label;
  std::vector<QPointF> Along;
};

// The shares of a band's run its label may stand at beside the middle,
// nearest first.
constexpr double AlongShares[] = {0.4, 0.6, 0.3, 0.7, 0.2, 0.8};

// How far a pipe's loss reaches out of its band.
constexpr double LossReach = 30;

// The loss's arrow, leaving the band's lower edge where it narrows (from
// `wide` to `narrow`), the band running along `way` there, as a box's loss
// leaves the box.
void Lose(TBandPath& path, QPointF narrow, QPointF wide, QPointF way, double lost) {
  const QPointF side(-way.y(), way.x());
  const double l = LossReach;
  const auto at = [&](double x, double y) { return narrow + x * way + y * side; };
  path.Loss = {narrow, at(l, l), at(l + 8, l + lost / 2 + 8), at(l, l + lost), wide};
  path.LossLabel = at(l + 8, l + std::max(lost, lost / 2 + 8));
  path.LossAway = side;
}

// The band as a smooth curve from its place at the source, leaving along
// `out`, to its place at the target, arriving along `in`.
TBandPath Course(QPointF from, QPointF out, QPointF to, QPointF in, double w0, double w1, bool losing) {
  // A point of the edge `start` to `end` across the band from its upper
  // edge (0), which runs from `from` to `to`.
  const QPointF down0(-out.y(), out.x()), down1(-in.y(), in.x());
  const auto edge = [&](double t, double start, double end) {
    return Curve(from + start * down0, out, to + end * down1, in, t);
  };
  const auto middle = [&](double t) { return (edge(t, 0, 0) + (losing ? edge(t, w1, w1) : edge(t, w0, w1))) / 2; };
  TBandPath path;
  for (int k = 0; k <= CurveSteps; ++k) path.Outline.push_back(edge(double(k) / CurveSteps, 0, 0));
  for (int k = CurveSteps; k >= 0; --k) {
    const double t = double(k) / CurveSteps;
    if (!losing) {
      path.Outline.push_back(edge(t, w0, w1));
    } else if (k != CurveSteps / 2) {
      const double w = k > CurveSteps / 2 ? w1 : w0;
      path.Outline.push_back(edge(t, w, w));
    } else {
      const QPointF narrow = edge(t, w1, w1), wide = edge(t, w0, w0);
      const QPointF ahead = edge(t + 0.01, 0, 0) - edge(t - 0.01, 0, 0);
      Lose(path, narrow, wide, ahead / std::sqrt(QPointF::dotProduct(ahead, ahead)), w0 - w1);
      path.Outline.push_back(narrow);
      path.Outline.push_back(wide);
    }
  }
  path.Label = middle(0.5);
  for (const double t : AlongShares) path.Along.push_back(middle(t));
  return path;
}

// A point of a band's middle line and the way the band runs there.
struct TStation {
  QPointF At, Way;
};

constexpr int ArcSteps = 6;

QPointF Unit(QPointF v) {
  const double length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF(1, 0);
}

// The middle line through corners at right angles, each corner rounded by
// an arc of the radius, less where its legs are short (the first and the
// last leg have one corner to give room to, the others two).
std::vector<TStation> Rounded(const std::vector<QPointF>& corners, double radius) {
  const std::size_t n = corners.size();
  std::vector<TStation> line{{corners.front(), Unit(corners[1] - corners[0])}};
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const QPointF before = corners[k - 1], corner = corners[k], after = corners[k + 1];
    const QPointF in = Unit(corner - before), out = Unit(after - corner);
    const double legIn = std::hypot((corner - before).x(), (corner - before).y()) * (k == 1 ? 1 : 0.5);
    const double legOut = std::hypot((after - corner).x(), (after - corner).y()) * (k + 2 == n ? 1 : 0.5);
    const double r = std::min({radius, legIn, legOut});
    const QPointF centre = corner - r * in + r * out;
    for (int step = 0; step <= ArcSteps; ++step) {
      const double angle = std::numbers::pi / 2 * step / ArcSteps;
      line.push_back({centre + r * (std::sin(angle) * in - std::cos(angle) * out),
                      Unit(std::cos(angle) * in + std::sin(angle) * out)});
    }
  }
  line.push_back({corners.back(), Unit(corners[n - 1] - corners[n - 2])});
  return line;
}

// The band along a middle line: its upper edge (the left of its way) as
// far off the line as half the wider end, its lower edge as far below
// that as the band is wide, so that both ends meet their boxes as a
// curve's do. What the pipes lose leaves it at the middle of its longest
// straight run, and its label stands on that run.
TBandPath Ribbon(std::vector<TStation> line, double w0, double w1, bool losing) {
  std::size_t leg = 0;
  double longest = -1;
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const QPointF d = line[k + 1].At - line[k].At;
    // A run up or down a gap counts a quarter: the labels of the boxes'
    // own flows stand in the gaps, and a run across leaves room below it.
    const double length = std::fabs(d.x()) >= std::fabs(d.y()) ? std::fabs(d.x()) : std::fabs(d.y()) / 4;
    if (length > longest) {
      longest = length;
      leg = k;
    }
  }
  const QPointF start = line[leg].At, end = line[leg + 1].At, way = Unit(end - start);
  const std::size_t step = leg + 1;
  line.insert(line.begin() + static_cast<std::ptrdiff_t>(step), TStation{(start + end) / 2, way});
  const double wide = std::max(w0, w1);
  const auto side = [](QPointF along) { return QPointF(-along.y(), along.x()); };
  const auto upper = [&](const TStation& at) { return at.At - wide / 2 * side(at.Way); };
  // Without a loss the band narrows or widens evenly along its length.
  std::vector<double> reached{0};
  for (std::size_t k = 1; k < line.size(); ++k) {
    const QPointF d = line[k].At - line[k - 1].At;
    reached.push_back(reached.back() + std::hypot(d.x(), d.y()));
  }
  const auto width = [&](std::size_t k) {
    if (losing) return k < step ? w0 : w1;
    return w0 + (w1 - w0) * (reached.back() > 0 ? reached[k] / reached.back() : 0);
  };
  TBandPath path;
  for (const TStation& at : line) path.Outline.push_back(upper(at));
  for (std::size_t k = line.size(); k-- > 0;) {
    const QPointF top = upper(line[k]), down = side(line[k].Way);
    if (losing && k == step) {
      Lose(path, top + w1 * down, top + w0 * down, line[k].Way, w0 - w1);
      path.Outline.push_back(top + w1 * down);
      path.Outline.push_back(top + w0 * down);
    } else {
      path.Outline.push_back(top + width(k) * down);
    }
  }
  const auto middle = [&](double share, double w) {
    return start + share * (end - start) + (w / 2 - wide / 2) * side(way);
  };
  path.Label = middle(0.5, width(step));
  for (const double share : AlongShares) path.Along.push_back(middle(share, share < 0.5 ? width(leg) : width(step)));
  return path;
}

// How far a band that goes round boxes keeps off them and off the bands
// gone round before it, in diagram units.
constexpr double LaneGap = 14;
constexpr double ChannelClearance = 30;
// What a lane past the labelled open ends of a box's flows without a pipe
// costs, as way up or down.
constexpr double Detour = 2000;

// How many boxes a lane at x from a to b passes the open ends of the flows
// without a pipe of, within two columns' pitch of them: their labels may
// stand that far out.
int Passes(const std::vector<TBody>& bodies, double x, double a, double b) {
  const auto meets = [&](const std::pair<double, double>& ends) {
    return ends.first < ends.second && ends.first < std::max(a, b) && std::min(a, b) < ends.second;
  };
  const double reach = 2 * TSankeyLayout::ColumnPitch;
  return static_cast<int>(std::ranges::count_if(bodies, [&](const TBody& body) {
    const double right = x - body.Rect.right(), left = body.Rect.left() - x;
    return (right > 0 && right < reach && meets(body.OpenRight)) || (left > 0 && left < reach && meets(body.OpenLeft));
  }));
}

// Where the bands that go round boxes run already: their lanes down
// between the columns and their channels above or below the boxes.
struct TLanes {
  std::vector<QRectF> Down, Across;
};

// The room a run of a band takes, as wide as the band and half a gap on
// each side.
QRectF Room(QPointF a, QPointF b, double wide) {
  const double half = wide / 2 + LaneGap / 2;
  return QRectF(QPointF(std::min(a.x(), b.x()) - half, std::min(a.y(), b.y()) - half),
                QPointF(std::max(a.x(), b.x()) + half, std::max(a.y(), b.y()) + half));
}

// The first of `start` and the places beyond each lane taken already
// that the lane down between a and b would meet, `way` by (+1 or -1). A
// lane that would so reach a box stays at `start`, on the bands there:
// bands lie on each other rather than on a box.
double Beyond(double start, int way, const std::vector<QRectF>& taken, double a, double b, double wide,
              const std::vector<TBody>& bodies) {
  double place = start;
  for (bool moved = true; moved;) {
    moved = false;
    const QRectF room = Room({place, a}, {place, b}, wide);
    for (const QRectF& other : taken) {
      if (!room.intersects(other)) continue;
      // (A hair beyond, so that rounding leaves the two apart.)
      place = (way > 0 ? other.right() : other.left()) + way * (wide / 2 + LaneGap / 2 + 0.01);
      moved = true;
      break;
    }
  }
  const QRectF room = Room({place, a}, {place, b}, wide);
  const bool onBox = std::ranges::any_of(bodies, [&](const TBody& body) { return room.intersects(body.Rect); });
  return onBox ? start : place;
}

// Where a band's run across the columns it must pass may lie: the height
// nearest both its ends (the least way up and down) in the room between
// the boxes of those columns, above them or below them, clear of the runs
// laid there before it. A box keeps ChannelClearance above it and below
// its loss and the loss's label. A lane up or down the gap past the open
// ends of a box's flows without a pipe there would take the room their
// labels stand in: each such box counts as a long detour. `out` and `in`
// are where the lanes from the source and to the target run.
double Channel(double y0, double y1, double left, double right, double wide, const std::vector<TBody>& bodies,
               const std::vector<QRectF>& across, double out, double in) {
  std::vector<std::pair<double, double>> blocked;
  for (const TBody& body : bodies)
    if (body.Rect.right() > left && body.Rect.left() < right)
      blocked.emplace_back(body.Rect.top() - ChannelClearance, body.Rect.bottom() + body.Below);
  for (const QRectF& room : across)
    if (room.right() > left && room.left() < right) blocked.emplace_back(room.top(), room.bottom());
  std::ranges::sort(blocked);
  const double half = wide / 2 + LaneGap / 2, wanted = (y0 + y1) / 2;
  double best = wanted, cost = std::numeric_limits<double>::max();
  // The room above a blocked stretch up to the previous one's end.
  double free = std::numeric_limits<double>::lowest();
  const auto consider = [&](double from, double to) {
    if (to - from < 2 * half) return;
    for (const double at : {wanted, y0, y1}) {
      const double y = std::clamp(at, from + half, to - half);
      const double way = std::fabs(y0 - y) + std::fabs(y1 - y) +
                         Detour * static_cast<double>(Passes(bodies, out, y0, y) + Passes(bodies, in, y, y1));
      if (way < cost) {
        cost = way;
        best = y;
      }
    }
  };
  for (const auto& [top, bottom] : blocked) {
    consider(free, top);
    free = std::max(free, bottom);
  }
  consider(free, std::numeric_limits<double>::max());
  return best;
}

// The corners of a band that goes round the boxes it would cross: out of
// its source into the gap beside the source's column, there up or down to
// a channel between, above or below the boxes of the columns up to the
// gap before the target's column, along it, and down or up that gap to
// the target. Between neighbouring columns it needs no channel. `from` and
// `to` are the band's upper edge at its ends, `wide` its wider end.
std::vector<QPointF> Round(QPointF from, QPointF to, double wide, const QRectF& source, const QRectF& target,
                           const std::vector<TBody>& bodies, TLanes& lanes) {
  const double y0 = from.y() + wide / 2, y1 = to.y() + wide / 2;
  double out = source.right() + LaneGap + wide / 2, in = target.left() - LaneGap - wide / 2;
  const double left = std::min(out, in) - wide / 2, right = std::max(out, in) + wide / 2;
  const bool between = std::ranges::any_of(
      bodies, [&](const TBody& body) { return body.Rect.right() > left && body.Rect.left() < right; });
  if (!between) {
    out = Beyond(out, 1, lanes.Down, y0, y1, wide, bodies);
    lanes.Down.push_back(Room({out, y0}, {out, y1}, wide));
    return {QPointF(from.x(), y0), QPointF(out, y0), QPointF(out, y1), QPointF(to.x(), y1)};
  }
  const double channel = Channel(y0, y1, left, right, wide, bodies, lanes.Across, out, in);
  lanes.Across.push_back(Room({left, channel}, {right, channel}, wide));
  out = Beyond(out, 1, lanes.Down, y0, channel, wide, bodies);
  lanes.Down.push_back(Room({out, y0}, {out, channel}, wide));
  in = Beyond(in, -1, lanes.Down, channel, y1, wide, bodies);
  lanes.Down.push_back(Room({in, channel}, {in, y1}, wide));
  return {QPointF(from.x(), y0), QPointF(out, y0), QPointF(out, channel), QPointF(in, channel), QPointF(in, y1),
          QPointF(to.x(), y1)};
}

// Whether a band's outline passes over or under a box other than the two
// it runs between.
bool Crosses(const std::vector<QPointF>& outline, const std::vector<TBody>& bodies, int from, int to) {
  QPainterPath figure;
  figure.addPolygon(QPolygonF(QList<QPointF>(outline.begin(), outline.end())));
  figure.closeSubpath();
  return std::ranges::any_of(bodies, [&](const TBody& body) {
    return body.Number != from && body.Number != to && figure.intersects(body.Rect);
  });
}

// The corners without those that make no turn.
std::vector<QPointF> Turns(const std::vector<QPointF>& corners) {
  std::vector<QPointF> turns;
  for (const QPointF& p : corners) {
    if (!turns.empty() && std::hypot((p - turns.back()).x(), (p - turns.back()).y()) < 0.5) continue;
    if (turns.size() >= 2) {
      const QPointF a = turns[turns.size() - 2], b = turns.back();
      const double cross = (b - a).x() * (p - b).y() - (b - a).y() * (p - b).x();
      if (std::fabs(cross) < 1e-6) turns.pop_back();
    }
    turns.push_back(p);
  }
  return turns;
}

// A label's place before it is measured: its centre.
QRectF Centred(QPointF centre) { return {centre, QSizeF(0, 0)}; }

// What flows into and out of a box without a pipe.
float WithoutPipeIn(const document::TSankeyNode& node) { return node.Supplied + node.Entering(); }
float WithoutPipeOut(const document::TSankeyNode& node) {
  return node.Delivered + node.Produced() + node.Leaving() + node.LostLeaving() + node.Loss;
}

// A flow without a pipe at a box, as one band: its kind, its value and
// the sink or source a border stream crosses at.
struct TFlow {
  TBandKind Kind;
  float Value;
  std::string Crossing;
};

// A box's flows without a pipe of the kinds, in their order: its power or
// heat, then each stream across the plant's border, one band a stream
// (the energy diagram's netted streams one band a kind).
std::vector<TFlow> Flows(const document::TSankeyNode& node, std::initializer_list<TBandKind> kinds) {
  std::vector<TFlow> flows;
  for (const TBandKind kind : kinds) {
    if (kind == TBandKind::Supplied) flows.push_back({kind, node.Supplied, {}});
    if (kind == TBandKind::Delivered) flows.push_back({kind, node.Delivered, {}});
    for (const document::TBorderFlow& flow : node.Border)
      if (BandKind(flow.Kind) == kind) flows.push_back({kind, flow.Value, flow.Name});
  }
  return flows;
}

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
    case TBandKind::LostLeaving:
      return "lost leaving the plant";
    case TBandKind::Loss:
      return "loss";
    case TBandKind::Pipe:
      break;
  }
  return "";
}

TBandKind BandKind(document::TBorderKind kind) {
  switch (kind) {
    case document::TBorderKind::Entering:
      return TBandKind::Entering;
    case document::TBorderKind::Leaving:
      return TBandKind::Leaving;
    case document::TBorderKind::Produced:
      return TBandKind::Produced;
    case document::TBorderKind::LostLeaving:
      break;
  }
  return TBandKind::LostLeaving;
}

std::string FlowName(TBandKind kind, const std::string& crossing) {
  if (crossing.empty()) return BandName(kind);
  // Its sink or source says where it crosses the plant's border; the label
  // keeps short, as a wide plant's labels must fit the window it opens in.
  switch (kind) {
    case TBandKind::Entering:
      return crossing + " entering";
    case TBandKind::Leaving:
      return crossing + " leaving";
    case TBandKind::LostLeaving:
      return crossing + " lost leaving";
    default:
      return crossing + " " + BandName(kind);
  }
}

bool RunsThrough(const TSankeyShape& band, const QRectF& label) { return Crosses(Figure(band), label); }

double LabelDistance(const TSankeyShape& shape) {
  return Figure(shape).intersects(shape.LabelRect) ? 0 : Distance(shape.LabelRect, shape.Outline);
}

bool LabelsOverlap(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool LabelsApart(const QRectF& a, const QRectF& b, double aside) {
  // (A hair's rounding allowed: labels a line's pitch apart stand a gap
  // apart.)
  constexpr double hair = 1e-6;
  return a.right() + aside <= b.left() + hair || b.right() + aside <= a.left() + hair ||
         a.bottom() + LabelGap <= b.top() + hair || b.bottom() + LabelGap <= a.top() + hair;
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
  // The boxes as drawn, for the bands to go round and the labels to keep
  // off.
  std::vector<TBody> bodies;
  std::map<int, QRectF> bodyOf;
  for (const auto& [number, box] : boxes) {
    const bool upright = frames[number].Quarters % 2 == 0;
    const QSizeF size = upright ? QSizeF(2 * h, box.Height) : QSizeF(box.Height, 2 * h);
    const QRectF rect(box.Centre - QPointF(size.width() / 2, size.height() / 2), size);
    const document::TSankeyNode* node = Read.Box(number);
    TBody body{number, rect, l + (node ? width(node->Loss) : 0) + ChannelClearance};
    if (node && frames[number].Quarters == 0) {
      const double top = rect.top() + BoxMargin;
      const double open = Side(number, false) - WithoutPipeOut(*node);
      if (Side(number, false) - open >= LeastShown)
        body.OpenRight = {top + open * Scale - BoxMargin, rect.bottom() + body.Below};
      if (WithoutPipeIn(*node) >= LeastShown)
        body.OpenLeft = {top - BoxMargin, top + WithoutPipeIn(*node) * Scale + BoxMargin};
    }
    bodies.push_back(body);
    bodyOf[number] = rect;
  }
  TLanes lanes;

  // What enters without a pipe comes first, from the left: what the box
  // is supplied with, then each stream entering the plant there.
  for (const document::TSankeyNode& node : Read.Boxes) {
    if (!boxes.contains(node.Number)) continue;
    const TFrame& f = frames[node.Number];
    for (const TFlow& flow : Flows(node, {TBandKind::Supplied, TBandKind::Entering})) {
      const float value = flow.Value;
      if (value < LeastShown) continue;
      const double w = width(value), y = left[node.Number];
      left[node.Number] += w;
      TSankeyShape s{flow.Kind, 0, {}, node.Number, flow.Crossing, value, float(w), float(w),
                     f.At(-h - l, y), f.At(-h, y), {}, {}, Centred(f.At(-h - l, y + w / 2)), f.Turn({-1, 0}), {}};
      s.Outline = {f.At(-h - l, y), f.At(-h, y), f.At(-h, y + w), f.At(-h - l, y + w), f.At(-h - l + 10, y + w / 2)};
      for (const double k : {0.25, 0.5, 0.75}) s.LabelAlong.push_back(f.At(-h - l * (1 - k), y + w / 2));
      shapes.push_back(s);
    }
  }
  // The connections at a box's side stack in the order of their other
  // ends, from the top of the side down (in the box's own frame, turned
  // with it), so that bands cross one another as little as the boxes'
  // places allow: out of the right side by where their targets stand, into
  // the left by where their sources stand.
  std::vector<const document::TSankeyConnection*> drawn;
  for (const document::TSankeyConnection& band : Read.Connections)
    if (boxes.contains(band.From) && boxes.contains(band.To) && (Shown(band.Value) || Shown(band.End)))
      drawn.push_back(&band);
  std::map<const document::TSankeyConnection*, std::pair<double, double>> ends;
  const auto stack = [&](bool out) {
    std::vector<const document::TSankeyConnection*> order = drawn;
    const auto key = [&](const document::TSankeyConnection* band) {
      const TFrame& at = frames[out ? band->From : band->To];
      const TFrame& other = frames[out ? band->To : band->From];
      return std::pair(out ? band->From : band->To, QPointF::dotProduct(other.Centre - at.Centre, at.Turn({0, 1})));
    };
    std::ranges::stable_sort(order, {}, key);
    for (const document::TSankeyConnection* band : order) {
      if (out) {
        ends[band].first = right[band->From];
        right[band->From] += width(band->Value);
      } else {
        ends[band].second = left[band->To];
        left[band->To] += width(band->End);
      }
    }
  };
  stack(true);
  stack(false);
  for (const document::TSankeyConnection* each : drawn) {
    const document::TSankeyConnection& band = *each;
    const TFrame &source = frames[band.From], &target = frames[band.To];
    const double w0 = width(band.Value), w1 = width(band.End);
    const QPointF from = source.At(h, ends[each].first), to = target.At(-h, ends[each].second);
    // What the pipes lose on their way leaves the band as a loss of its own.
    const float lost = band.Value - band.End;
    const bool losing = lost >= LeastShown && band.Value > 0 && band.End >= 0;
    TBandPath path = Course(from, source.Turn({1, 0}), to, target.Turn({1, 0}), w0, w1, losing);
    // A band that would pass over or under a box it neither leaves nor
    // enters goes round it, between upright boxes.
    if (source.Quarters == 0 && target.Quarters == 0 && Crosses(path.Outline, bodies, band.From, band.To)) {
      const QRectF& out = bodyOf.at(band.From);
      const QRectF& in = bodyOf.at(band.To);
      const std::vector<QPointF> corners = Turns(Round(from, to, std::max(w0, w1), out, in, bodies, lanes));
      path = Ribbon(Rounded(corners, std::max(w0, w1) / 2 + LaneGap), w0, w1, losing);
    }
    TSankeyShape s{TBandKind::Pipe, band.Pipe, band.Label, 0, {}, losing ? band.End : band.Value, float(w0), float(w1),
                   from, to, {}, {}, {}, {}, {}};
    s.From = band.From;
    s.To = band.To;
    s.Outline = path.Outline;
    s.LabelRect = Centred(path.Label);
    s.LabelAlong = path.Along;
    shapes.push_back(s);
    if (losing) {
      TSankeyShape loss{TBandKind::Loss, band.Pipe, band.Label, 0, {}, lost, float(w0 - w1), float(w0 - w1),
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
    for (const TFlow& flow :
         Flows(node, {TBandKind::Delivered, TBandKind::Produced, TBandKind::Leaving, TBandKind::LostLeaving})) {
      const float value = flow.Value;
      if (value < LeastShown) continue;
      const double w = width(value), y = right[node.Number];
      right[node.Number] += w;
      TSankeyShape s{flow.Kind, 0, {}, node.Number, flow.Crossing, value, float(w), float(w),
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
      TSankeyShape s{TBandKind::Loss, 0, {}, node.Number, {}, node.Loss, float(w), float(w), f.At(h, y), f.At(h + l, y + l),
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
  PlaceLabels(shapes, measure, obstacles, bodies);
  return shapes;
}

double TSankeyLayout::Side(int number, bool in) const {
  double sum = 0;
  for (const document::TSankeyConnection& band : Read.Connections) {
    if (in && band.To == number) sum += std::fabs(band.End);
    if (!in && band.From == number) sum += std::fabs(band.Value);
  }
  if (const document::TSankeyNode* node = Read.Box(number)) sum += in ? WithoutPipeIn(*node) : WithoutPipeOut(*node);
  return sum;
}

double TSankeyLayout::Unexplained(int number) const {
  double in = 0, out = 0;
  for (const document::TSankeyConnection& band : Read.Connections) {
    if (band.To == number) in += band.End;
    if (band.From == number) out += band.Value;
  }
  if (const document::TSankeyNode* node = Read.Box(number)) {
    in += WithoutPipeIn(*node);
    out += WithoutPipeOut(*node);
  }
  return in - out;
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
