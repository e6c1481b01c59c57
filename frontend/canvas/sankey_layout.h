// Where the bands of a Sankey diagram lie, in diagram units, for boxes at
// given places: each box stacks what flows in down its left side (first
// what it is supplied with and what enters the plant there, then the
// connections that end there) and what flows out down its right side (the
// connections that start there, then what it delivers, produces and lets
// leave the plant, used or lost, then its loss), from 20 units below its top;
// every stream across the plant's border that the diagram names (by its
// sink or source) is a band of its own. A box
// turned by a right angle turns its sides with it. A connection's band
// runs as a smooth curve from its place at the source to its place at the
// target, unless that curve would pass over or under another box: between
// upright boxes it then goes round, out into the gap beside its source's
// column, up or down there to a channel clear of the boxes of the columns
// it passes, along it and down or up the gap before its target's column
// (each lane and channel off those taken before, its corners rounded); a
// band's width is its flow times the diagram's scale at each end. What the pipes of a connection lose on their way (a pipe's heat or
// exergy loss) leaves its band at the middle as a loss of its own, and the
// band goes on as wide as what reaches its end, which its label gives.
// The connections at a box's side stack in the order of their other ends,
// from the top down, so that the bands cross one another as little as the
// boxes' places allow.
// Every band carries its label (a pipe's number and the flow), and no two
// labels touch (a character's width apart side by side): one that would is
// moved to the nearest free place beside its band (a pipe's along it as
// well) where no other band or box comes nearer to it than its own; where
// no such place is near, it stands at the nearest free place on no other
// band, joined to its band by a thin leader line. No band runs through a label (a flow without
// a pipe ends in the open, a thin one like a leader line).
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frontend/document/sankey_subsystems.h"

namespace corvane::canvas {

enum class TBandKind { Pipe, Supplied, Entering, Delivered, Produced, Leaving, LostLeaving, Loss };

// What a band without a pipe is called in its label.
const char* BandName(TBandKind kind);
// The kind of band a flow across the plant's border is drawn as.
TBandKind BandKind(document::TBorderKind kind);
// A band without a pipe as its label and a box's balance name it: its
// kind ("entering the plant"), or a border stream's sink or source (or
// part) and how it crosses there ("11 lost leaving").
std::string FlowName(TBandKind kind, const std::string& crossing);

// The least flow a label tells from none, its last digit: a smaller one
// has no band and no label.
constexpr float LeastShown = 0.05f;
// A flow as its label gives it: whole kW, and tenths below 10 kW, so that
// a small flow does not read 0.
std::string Kilowatts(double value);

struct TSankeyShape {
  TBandKind Kind = TBandKind::Pipe;
  int Pipe = 0;       // the first pipe of a connection's band
  std::string Label;  // and its further pipes, "+%d" each
  int Box = 0;        // the box a band of the other kinds belongs to
  // A stream across the plant's border: its sink or source (or the part of
  // a compound) it crosses at; empty where the streams are netted.
  std::string Crossing;
  float Value = 0;    // kW, signed: a connection's flow at its entrance,
                      // or at its exit when its pipes lose on the way
  float StartWidth = 0, EndWidth = 0;
  QPointF Start, End;  // the upper edge's ends
  std::vector<QPointF> Outline;
  std::string Text;  // as drawn: "7+9: 1000 kW", "delivered: 600 kW"
  QRectF LabelRect;  // where the text stands
  // A pipe's label stands centred where it is put; the others off their
  // band's open end, this way from it (outwards, a loss's downwards, turned
  // with the box), so that the band, a thin line when the flow is small,
  // stops at the label's edge.
  QPointF LabelAway;
  // Further places along the band where its label may stand (a pipe's
  // centred, nearest the middle first; the others' as off their end).
  std::vector<QPointF> LabelAlong;
  // The boxes a connection's band, or what its pipes lose on the way,
  // runs between.
  int From = 0, To = 0;
  // From the label's edge to its band, where another band or box stands
  // nearer to the label than its own; null where none is drawn.
  QLineF Leader = {};
};

// Whether the band's edge runs through the label: a label stands wholly on
// a band or clear of it.
bool RunsThrough(const TSankeyShape& band, const QRectF& label);
// How far a label stands from its own band, in diagram units.
double LabelDistance(const TSankeyShape& shape);

// A box as the layout sees it: its centre, its height and its turn
// (0, 90, 180 or 270 degrees, as the box's symbol turns).
struct TBoxPlace {
  QPointF Centre;
  int Height = 0;
  int Angle = 0;
  bool operator==(const TBoxPlace&) const = default;
};

// The size of a label's text in diagram units.
using TMeasureText = std::function<QSizeF(const std::string& text)>;

class TSankeyLayout {
 public:
  // The room the largest total of any box gets, in diagram units.
  static constexpr double LargestBand = 160;
  static constexpr double BoxHalfWidth = 20;
  static constexpr double BoxMargin = 20;
  // How far the bands of the flows without a pipe reach out of a box.
  static constexpr double StubLength = 60;

  TSankeyLayout() = default;
  explicit TSankeyLayout(document::TSankeyDiagram diagram);

  const document::TSankeyDiagram& Diagram() const { return Read; }

  // Diagram units per kW: the largest total fills LargestBand.
  double UnitsPerKW() const { return Scale; }
  // The bands for the boxes at their places; a band whose box (or one of
  // whose boxes) is missing is left out. Without a measure a character is
  // taken as 5 units wide and a line as 9 high. No label stands over a box
  // or another label.
  std::vector<TSankeyShape> Shapes(const std::map<int, TBoxPlace>& boxes, const TMeasureText& measure = {}) const;

  // Where the boxes first stand, from where their apparatus or subsystems
  // stand on the scheme: in columns from left to right as the scheme has
  // them (a box within ColumnSnap of a column's first joins it), each
  // column's boxes one below the other in the scheme's order, far enough
  // apart that no box, and none of their flows without a pipe, covers
  // another.
  static constexpr double ColumnSnap = 100;
  static constexpr double ColumnPitch = 200;
  static constexpr double RowGap = 80;
  std::map<int, QPointF> Arrange(const std::map<int, QPointF>& onScheme) const;
  // What a box's left (in) or right side carries, kW: the widths of its
  // bands summed, whatever their flows' signs.
  double Side(int number, bool in) const;
  // What a box's bands leave unexplained, kW: what flows in less what
  // flows out, their signs kept.
  double Unexplained(int number) const;
  // A box's height for its flows: the larger side and its margins.
  double BoxHeight(int number) const;

 private:
  document::TSankeyDiagram Read;
  double Scale = 0;
};

// Whether two labels cover each other (touching edges do not).
bool LabelsOverlap(const QRectF& a, const QRectF& b);
// Whether two labels stand apart: side by side at least `aside` (a
// character's width) between them, one above the other a gap between.
bool LabelsApart(const QRectF& a, const QRectF& b, double aside);
// The gap the labels keep above and below one another and off their
// bands' ends, in diagram units.
constexpr double LabelGap = 1;

}  // namespace corvane::canvas
