#include "platform/outside/draw/print_diagram.h"

#include "platform/outside/draw/draw_context.h"

namespace corvane::draw {

bool TDiagramPart::operator==(const ovista::TDataPart& other) const {
  if (!TDataPart::operator==(other)) return false;
  return Shown == static_cast<const TDiagramPart&>(other).Shown;
}

TPrintDiagram::TPrintDiagram(TDrawContext3& window) : TPrintView(&window.GetMainDoc()), Window(window) {}

void TPrintDiagram::SetDataExtents() { Extents = Window.Extents(); }

bool TPrintDiagram::FitData(const gui::TRect& available, const ovista::TPageLayout*, float& scale, gui::TRect& used,
                            ovista::TPagePart*& part) {
  part = nullptr;
  if (!ovista::FitWhole(Extents, available, scale, used)) return false;
  part = new ovista::TPagePart(new TDiagramPart(Extents), scale);
  return false;
}

void TPrintDiagram::Print(gui::TDC& dc, const ovista::TPagePart& part) {
  // A pixel is the world point times the scale less the origin: the
  // origin puts the extent's corner at the part's position.
  const float scale = part.GetScale();
  const gui::TRect shown = ovista::ScaledRect(static_cast<const TDiagramPart&>(part.GetData()).Shown, scale);
  const POINT origin{shown.left - part.Position.x, shown.top - part.Position.y};
  Window.DrawDiagram(dc, scale, origin);
}

}  // namespace corvane::draw
