// Printing a diagram window: every object it shows, scaled uniformly onto
// one page, drawn as the window draws them without its selection frames,
// grid, rubber band or trash can.
#pragma once

#include <QString>

#include <utility>

#include "platform/outside/ovista/print.h"

namespace corvane::draw {

class TDrawContext3;

// The rectangle of the diagram (world units) that a page shows, and the
// window's note over it in a band of its own (none when empty).
class TDiagramPart : public ovista::TDataPart {
 public:
  static constexpr int Kind = 3;
  explicit TDiagramPart(const gui::TRect& shown, QString note = {}, int noteHeight = 0)
      : TDataPart(Kind), Shown(shown), Note(std::move(note)), NoteHeight(noteHeight) {}
  bool operator==(const ovista::TDataPart& other) const override;
  gui::TRect Shown;
  QString Note;
  int NoteHeight;  // device pixels of the note's font
};

class TPrintDiagram : public ovista::TPrintView {
 public:
  explicit TPrintDiagram(TDrawContext3& window);

  // The extent of the shown objects, wherever they lie.
  void SetDataExtents() override;
  const gui::TRect& GetDataExtents() const { return Extents; }
  // The whole diagram on one page part, below the window's note when it
  // has one; an empty diagram makes no page.
  bool FitData(const gui::TRect& available, const ovista::TPageLayout* layout, float& scale, gui::TRect& used,
               ovista::TPagePart*& part) override;
  // Draws the objects at the part's scale with the extent's top-left
  // corner at the part's position, the note above them.
  void Print(gui::TDC& dc, const ovista::TPagePart& part) override;

 private:
  TDrawContext3& Window;
  gui::TRect Extents;
};

}  // namespace corvane::draw
