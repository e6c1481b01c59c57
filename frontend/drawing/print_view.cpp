#include "frontend/drawing/print_view.h"

#include <algorithm>

#include "frontend/drawing/draw_context.h"

namespace corvane::drawing {

namespace {

gui::TRect Scaled(const gui::TRect& r, float scale) {
  const auto at = [scale](std::int32_t c) { return gui::RoundHalfAway(static_cast<float>(c) * scale); };
  return {at(r.left), at(r.top), at(r.right), at(r.bottom)};
}

}  // namespace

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
  const std::int32_t width = Extents.right - Extents.left;
  const std::int32_t height = Extents.bottom - Extents.top;
  if (width <= 0 || height <= 0) return false;
  const float sx = static_cast<float>(available.right - available.left) / static_cast<float>(width);
  const float sy = static_cast<float>(available.bottom - available.top) / static_cast<float>(height);
  const float fit = sx < sy ? sx : sy;
  if (!(fit > 0)) return false;
  scale = fit;
  part = new ovista::TPagePart(new TDrawingPart(Extents), scale);
  const gui::TRect size = Scaled(Extents, scale);
  used = {available.left, available.top, available.left + size.right - size.left,
          available.top + size.bottom - size.top};
  return false;
}

void TPrintDrawing::Print(gui::TDC& dc, const ovista::TPagePart& part) {
  const float scale = part.GetScale();
  const float oldScale = Window.GetScale();
  Window.SetScale(scale);
  const gui::TRect r = Scaled(static_cast<const TDrawingPart&>(part.GetData()).Shown, scale);
  const gui::TPoint oldOrigin = dc.GetWindowOrg();
  dc.SetWindowOrg({oldOrigin.x - part.Position.x, oldOrigin.y - part.Position.y});
  Window.PaintViews(dc, {r.left - 10, r.top - 10, r.right + 10, r.bottom + 10});
  dc.SetWindowOrg(oldOrigin);
  Window.SetScale(oldScale);
}

}  // namespace corvane::drawing
