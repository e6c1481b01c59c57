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
// Its palette holds the tools that act on a diagram: selecting (drag a
// box, drop it on the bin to take it and its bands out of the window;
// turn it with the right button), zooming, and the result tool, which
// shows or hides a box's balance beside it.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "frontend/canvas/plant_window.h"
#include "frontend/canvas/sankey_layout.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/sankey_doc.h"

namespace corvane::apparatus {
class TSankeyApparatus;
}

namespace corvane::canvas {

// Makes the Sankey documents open their windows as Sankey windows; off
// gives them back the plain window.
void RegisterSankeyWindow(bool on = true);

// The tools of the Sankey window's palette.
namespace SankeyTool {
inline constexpr int Select = 0, Zoom = 1, Result = 2;
}

class TSankey : public TPlantWindow {
 public:
  TSankey(document::TSankeyDoc* doc, const ovista::TCreateViewInfo& info);

  // The boxes: the saved ones at their places, a new one at the middle of
  // its polyline or apparatus on the scheme for each group without one.
  void SetupWindow() override;
  // The bands laid out anew first when the plant's results changed since.
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;
  gui::TRect Extents() const override;

  const document::TSankeyDiagram& Flows() const { return Layout.Diagram(); }
  // Whether the boxes are the subsystems of the scheme's polylines.
  bool ShowsSubsystems() const { return BySubsystem; }
  double UnitsPerKW() const { return Layout.UnitsPerKW(); }
  // The bands as the boxes stand now.
  std::vector<TSankeyShape> Shapes() const;
  apparatus::TSankeyApparatus* Box(int number) const;
  // Whether the box's balance is shown beside it (the result tool).
  bool ShowsBalance(int number) const { return Balances.contains(number); }
  // Where a shown balance stands, in diagram units.
  QRectF BalanceRect(int number) const;

 protected:
  void Redraw(gui::TDC& dc, float scale, const gui::TRect& rect) override;
  void MoveSelection(int dx, int dy) override;
  // A box dropped on the bin leaves the window with its bands; the plant
  // keeps its apparatus, and the next opening of the diagram shows the
  // box again.
  void DeleteObject(draw::TMovableObject* object) override;
  // The right button turns a box by a quarter towards the side clicked,
  // with or without bands: they follow its turned sides.
  void RotatingClick(const gui::TPoint& p) override;
  // With the result tool a click on a box shows or hides its balance.
  void ObjectClicked(const gui::TPoint& p) override;
  void ResultToolCheck() override;
  // The result tool selects at once and brings the results back.
  void AfterMessage() override;
  // A box's dialog: its name, and its number, which ties it to its
  // apparatus or subsystem.
  void ObjectDoubleClicked(const gui::TPoint& p) override;

 private:
  void DrawShape(gui::TDC& dc, const TSankeyShape& shape, float scale) const;
  void DrawBalance(gui::TDC& dc, int number, float scale) const;
  bool ResultToolChosen();
  // Boxes and bands from the plant's results as they are now; none while
  // it has none.
  void LayOut();

  document::TSankeyDoc& Diagram;
  TSankeyLayout Layout;
  bool BySubsystem = false;
  std::map<int, apparatus::TSankeyApparatus*> Boxes;
  std::set<int> Balances;
  int LaidOutAt = 0;
};

}  // namespace corvane::canvas
