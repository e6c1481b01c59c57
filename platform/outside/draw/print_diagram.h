// Printing a diagram window: every object it shows, scaled uniformly onto
// one page, drawn as the window draws them without its selection frames,
// grid, rubber band or trash can.
#pragma once

#include "platform/outside/ovista/print.h"

namespace corvane::draw {

class TDrawContext3;

// The rectangle of the diagram (world units) that a page shows.
class TDiagramPart : public ovista::TDataPart {
 public:
  static constexpr int Kind = 3;
  explicit TDiagramPart(const gui::TRect& shown) : TDataPart(Kind), Shown(shown) {}
  bool operator==(const ovista::TDataPart& other) const override;
  gui::TRect Shown;
};

class TPrintDiagram : public ovista::TPrintView {
 public:
  explicit TPrintDiagram(TDrawContext3& window);

  // The extent of the shown objects, wherever they lie.
  void SetDataExtents() override;
  const gui::TRect& GetDataExtents() const { return Extents; }
  // The whole diagram on one page part; an empty diagram makes no page.
  bool FitData(const gui::TRect& available, const ovista::TPageLayout* layout, float& scale, gui::TRect& used,
               ovista::TPagePart*& part) override;
  // Draws the objects at the part's scale with the extent's top-left
  // corner at the part's position.
  void Print(gui::TDC& dc, const ovista::TPagePart& part) override;

 private:
  TDrawContext3& Window;
  gui::TRect Extents;
};

}  // namespace corvane::draw
