// Printing a drawing: the whole drawing from the world origin to its right
// and bottom edges, scaled uniformly onto one page by the window's own
// painting code.
#pragma once

#include "platform/outside/ovista/print.h"

namespace corvane::drawing {

class TDrawContext2;

// The rectangle of a drawing (world units) that a page shows.
class TDrawingPart : public ovista::TDataPart {
 public:
  static constexpr int Kind = 2;
  explicit TDrawingPart(const gui::TRect& shown) : TDataPart(Kind), Shown(shown) {}
  bool operator==(const ovista::TDataPart& other) const override;
  gui::TRect Shown;
};

class TPrintDrawing : public ovista::TPrintView {
 public:
  explicit TPrintDrawing(TDrawContext2& window);
  // A window made only for printing goes with its print view.
  ~TPrintDrawing() override;

  TDrawContext2& GetWindow() const { return Window; }
  // The extents of the window's views, cut at the world origin: what lies
  // left of or above it is not printed.
  void SetDataExtents() override;
  const gui::TRect& GetDataExtents() const { return Extents; }
  // The whole drawing on one page part, at the larger scale at which it
  // fits both ways, from the available rectangle's top-left corner. A
  // drawing with nothing right of or below the origin has no scale and
  // makes no page.
  bool FitData(const gui::TRect& available, const ovista::TPageLayout* layout, float& scale, gui::TRect& used,
               ovista::TPagePart*& part) override;
  // Paints the window at the part's scale, moved to the part's position;
  // the window's scale and the context's origin are put back afterwards.
  void Print(gui::TDC& dc, const ovista::TPagePart& part) override;

 private:
  TDrawContext2& Window;
  gui::TRect Extents;
};

}  // namespace corvane::drawing
