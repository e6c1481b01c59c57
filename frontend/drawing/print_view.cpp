#include "frontend/drawing/print_view.h"

#include "frontend/drawing/draw_context.h"

namespace corvane::drawing {

bool TDrawingPart::operator==(const ovista::TDataPart& other) const {
  if (!TDataPart::operator==(other)) return false;
  return Shown == static_cast<const TDrawingPart&>(other).Shown;
}

TPrintDrawing::TPrintDrawing(TDrawContext2& window)
    : TPrintView(window.RootView().GetDocument()), Window(window) {}

TPrintDrawing::~TPrintDrawing() {
  if (Window.GetViewKind() != ovista::ViewKind::PrintOnly) return;
  Window.Destroy();
  delete &Window;
}

void TPrintDrawing::SetDataExtents() {
  Extents = Window.Extents();
  Extents.left = 0;
  Extents.top = 0;
}

bool TPrintDrawing::FitData(const gui::TRect& available, const ovista::TPageLayout*, float& scale, gui::TRect& used,
                            ovista::TPagePart*& part) {
  part = nullptr;
  if (!ovista::FitWhole(Extents, available, scale, used)) return false;
  part = new ovista::TPagePart(new TDrawingPart(Extents), scale);
  return false;
}

void TPrintDrawing::Print(gui::TDC& dc, const ovista::TPagePart& part) {
  const float scale = part.GetScale();
  const float oldScale = Window.GetScale();
  Window.SetScale(scale);
  const gui::TRect r = ovista::ScaledRect(static_cast<const TDrawingPart&>(part.GetData()).Shown, scale);
  const gui::TPoint oldOrigin = dc.GetWindowOrg();
  dc.SetWindowOrg({oldOrigin.x - part.Position.x, oldOrigin.y - part.Position.y});
  Window.PaintViews(dc, {r.left - 10, r.top - 10, r.right + 10, r.bottom + 10});
  dc.SetWindowOrg(oldOrigin);
  Window.SetScale(oldScale);
}

}  // namespace corvane::drawing
