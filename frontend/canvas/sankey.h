// The Sankey window: the energy or exergy flow diagram of a plant after a
// calculation. It shows one box per subsystem the user outlined with a
// polyline on the scheme, or, while no polyline takes an apparatus, one
// box per apparatus (sankey_subsystems.h); each box is sized by the flows
// across its border, and the flows of the last calculation between the
// boxes are drawn as bands whose width is proportional to the flow (the
// layout, sankey_layout.h); the flows that leave or enter a box without a
// pipe (losses, power, fuel) stand out of it. The boxes are
// the Sankey document's children: the user drags them where they read best
// and the bands follow; their places are saved with the plant.
//
// It edits the plant as the scheme does, with the scheme's palettes: the
// tools place apparatus, comments, the system description and pipes from
// a selected apparatus on empty space, and the bin, the right button and
// the double click act on what is dropped, turned or opened. A box that
// stands for one apparatus stands in for it: its status text, its turn,
// its dialog and its deletion (with its pipes) are the apparatus's. A box
// of a subsystem is no apparatus: the window says so where an apparatus
// was meant. The result tool shows or hides a box's balance beside it.
#pragma once

#include <QSize>

#include <map>
#include <set>
#include <vector>

#include "frontend/canvas/canvas.h"
#include "frontend/canvas/sankey_layout.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/sankey_doc.h"
#include "platform/outside/misc/fonts.h"

namespace corvane::apparatus {
class TSankeyApparatus;
}

namespace corvane::canvas {

// The labels' font; its measures at scale 1 are diagram units. Comments
// and the description placed in the window take its size.
const misc::TFontInfo& LabelFont();
// The size of a label's text as the window draws it (its font at scale
// 1), in diagram units.
QSizeF LabelSize(const std::string& text);

// Makes the Sankey documents open their windows as Sankey windows; off
// gives them back the plain window.
void RegisterSankeyWindow(bool on = true);

class TSankey : public TCanvas {
 public:
  TSankey(document::TSankeyDoc* doc, const ovista::TCreateViewInfo& info);
  // The selected box's apparatus or subsystem, else the canvas's text.
  void WriteSelectionText() override;

  // The boxes: the saved ones at their places, a new one at the middle of
  // its polyline or apparatus on the scheme for each group without one.
  void SetupWindow() override;
  // Everything drawn, with a rim that keeps the outermost labels clear of
  // the window's edges, its palettes and its bin.
  gui::TRect Extents() const override;
  // The bands laid out anew first when the plant's results changed since;
  // a diagram opens showing all of it, and so do new results while the
  // user has not zoomed (a window that first painted without results fits
  // the first diagram it gets).
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;
  // A window maximised, tiled or resized by hand shows all of its diagram
  // again, unless the user zoomed since it last did. (A note shown over
  // the diagram, which takes from its height, changes nothing.)
  void SizeChanged() override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  const document::TSankeyDiagram& Flows() const { return Layout.Diagram(); }
  // Whether the boxes are the subsystems of the scheme's polylines.
  bool ShowsSubsystems() const { return BySubsystem; }
  double UnitsPerKW() const { return Layout.UnitsPerKW(); }
  // The bands as the boxes stand now, laid out again only when a box has
  // moved, turned or changed its size since, or the results changed.
  const std::vector<TSankeyShape>& Shapes() const;
  // Where the boxes stand, as the layout takes them.
  std::map<int, TBoxPlace> Places() const;
  apparatus::TSankeyApparatus* Box(int number) const;
  // Whether the box's balance is shown beside it (the result tool).
  bool ShowsBalance(int number) const { return Balances.contains(number); }
  // Where a shown balance stands, in diagram units.
  QRectF BalanceRect(int number) const;

 protected:
  // The bands under the boxes, the balances over them; printed alike.
  void DrawDiagram(gui::TDC& dc, float scale, draw::POINT origin) override;
  // Boxes move alone (their bands follow at the next paint); apparatus and
  // pipes placed here as on the scheme.
  void MoveSelection(int dx, int dy) override;
  // A box of one apparatus dropped on the bin deletes the apparatus with
  // its pipes, and the box with its bands; a subsystem's box stays.
  void DeleteObject(draw::TMovableObject* object) override;
  // The right button turns a box by a quarter towards the side clicked,
  // its bands following its sides; the box of a condenser, deaerator,
  // node, sink or source, heat sink, combustor, drum, reformer, fuel cell,
  // reactor or motor stands upright again.
  void RotatingClick(const gui::TPoint& p) override;
  // With the result tool a click on a box shows or hides its balance.
  void ObjectClicked(const gui::TPoint& p) override;
  void ResultToolCheck() override;
  // A box of one apparatus opens the apparatus's dialog, a subsystem's
  // box its own.
  void ObjectDoubleClicked(const gui::TPoint& p) override;
  // A connection starts from the selected box of one apparatus as from
  // the apparatus; a subsystem's box has no outlet: said in words.
  bool ToolClick(const gui::TPoint& world) override;
  bool ToolPress(const gui::TPoint& pixel) override;
  void MouseMoved(const gui::TPoint& p) override;

 private:
  void DrawShape(gui::TDC& dc, const TSankeyShape& shape, float scale, draw::POINT origin) const;
  void DrawBalance(gui::TDC& dc, int number, float scale, draw::POINT origin) const;
  // The lines below the diagram that say what its hatched bands and its
  // boxes' sloping inner bands are, where it has any, with where the first
  // stands.
  std::vector<QString> LegendLines() const;
  QPointF LegendAt() const;
  bool ResultToolChosen();
  // Boxes and bands from the plant's results as they are now; none while
  // it has none.
  void LayOut();
  // The selected object as a box of this window; none for anything else.
  apparatus::TSankeyApparatus* SelectedBox();
  // The plant's apparatus a box stands for; none for a subsystem's box.
  apparatus::TApparatus* ApparatusOf(const apparatus::TSankeyApparatus& box) const;
  // Why a subsystem's box cannot take a pipe.
  void RefuseConnection(const apparatus::TSankeyApparatus& box);
  // A point at a box, in this window's units, as the same point at its
  // apparatus on the scheme.
  static gui::TPoint OnScheme(const apparatus::TSankeyApparatus& box, const apparatus::TApparatus& own,
                              const gui::TPoint& world);
  // The connection of the box's apparatus from its outlet nearest the
  // point; refused as on the scheme.
  bool StartFromBox(const apparatus::TSankeyApparatus& box, apparatus::TApparatus& own, const gui::TPoint& world);
  // A press while it is drawn: on a box of one apparatus it ends at the
  // nearest inlet, and the scheme's windows show the new pipe.
  bool FinishFromBox(const gui::TPoint& pixel);
  std::vector<draw::TDrawContext3*> SchemeWindows() const;
  void RemoveBox(apparatus::TSankeyApparatus& box);
  // The scheme's windows show the plant's apparatus and pipes as well: an
  // apparatus deleted here leaves them first, with its pipes.
  void ForgetInSchemeWindows(apparatus::TApparatus& gone);

  document::TSankeyDoc& Diagram;
  TSankeyLayout Layout;
  // The bands last laid out and the places they were laid out at.
  mutable std::vector<TSankeyShape> Laid;
  mutable std::map<int, TBoxPlace> LaidAt;
  mutable bool LaidOut = false;
  bool BySubsystem = false;
  std::map<int, apparatus::TSankeyApparatus*> Boxes;
  std::set<int> Balances;
  // The connection being drawn from a box; its points are the scheme's.
  pipe::TPipe* FromBox = nullptr;
  bool ShownWhole = false;
  // The scale at which the window last showed all of the diagram, and
  // the size of its frame then.
  float WholeScale = 0;
  QSize WholeFrame;
  QSize FrameSize() const;
  int LaidOutAt = 0;
};

}  // namespace corvane::canvas
