#include "platform/outside/draw/print_diagram.h"

#include <cmath>

#include "platform/gui/dc.h"
#include "platform/outside/draw/draw_context.h"
#include "platform/outside/ovista/page_data.h"

namespace corvane::draw {

bool TDiagramPart::operator==(const ovista::TDataPart& other) const {
  if (!TDataPart::operator==(other)) return false;
  const auto& diagram = static_cast<const TDiagramPart&>(other);
  return Shown == diagram.Shown && Note == diagram.Note;
}

TPrintDiagram::TPrintDiagram(TDrawContext3& window) : TPrintView(&window.GetMainDoc()), Window(window) {}

void TPrintDiagram::SetDataExtents() { Extents = Window.Extents(); }

// The note in the font of the page's header and footer, in a band twice
// its height, as they stand in theirs.
bool TPrintDiagram::FitData(const gui::TRect& available, const ovista::TPageLayout* layout, float& scale,
                            gui::TRect& used, ovista::TPagePart*& part) {
  part = nullptr;
  const QString note = Window.PrintedNote();
  const ovista::TPageData* page = GetPageData();
  const int dpi = layout ? layout->Dpi : 96;
  const int noteHeight =
      note.isEmpty() ? 0 : static_cast<int>(std::lround((page ? page->FontSize : 8) * dpi / 72.0));
  gui::TRect room = available;
  room.top += 2 * noteHeight;
  if (!ovista::FitWhole(Extents, room, scale, used)) return false;
  // In the middle of the room: the blank the fit leaves goes to both sides
  // alike; the note stands right above the diagram.
  const std::int32_t dx = (room.right - used.right) / 2, dy = (room.bottom - used.bottom) / 2;
  used = {used.left + dx, used.top + dy - 2 * noteHeight, used.right + dx, used.bottom + dy};
  part = new ovista::TPagePart(new TDiagramPart(Extents, note, noteHeight), scale);
  return false;
}

void TPrintDiagram::Print(gui::TDC& dc, const ovista::TPagePart& part) {
  // A pixel is the world point times the scale less the origin: the
  // origin puts the extent's corner at the part's position.
  const float scale = part.GetScale();
  const gui::TRect shown = ovista::ScaledRect(static_cast<const TDiagramPart&>(part.GetData()).Shown, scale);
  const auto& diagram = static_cast<const TDiagramPart&>(part.GetData());
  const POINT origin{shown.left - part.Position.x, shown.top - part.Position.y - 2 * diagram.NoteHeight};
  Window.DrawDiagram(dc, scale, origin);
  if (diagram.Note.isEmpty()) return;
  const ovista::TPageData* page = GetPageData();
  const gui::TFont font = dc.SelectObject(
      gui::TFont{page ? page->FontFace : QStringLiteral("Arial"), diagram.NoteHeight, 400, 0});
  const unsigned align = dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
  dc.TextOut({part.Position.x, part.Position.y}, diagram.Note);
  dc.SetTextAlign(align);
  dc.SelectObject(font);
}

}  // namespace corvane::draw
