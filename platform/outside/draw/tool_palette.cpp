#include "platform/outside/draw/tool_palette.h"

#include <QWidget>

#include <algorithm>

namespace corvane::draw {

// A tool button tells its palette instead of giving a command: a tool is a
// state of the window, not an action.
class TToolPalette::TPaletteButton : public gui::TButtonGadget {
 public:
  TPaletteButton(TToolPalette& palette, int glyph, int index)
      : gui::TButtonGadget(glyph, glyph, TType::Exclusive, true), Palette(palette), Index(index) {}

 protected:
  void Activate() override { Palette.Choose(Index); }

 private:
  TToolPalette& Palette;
  int Index;
};

TToolPalette::TToolPalette(int kind, const std::vector<int>& glyphs, int columns)
    : gui::TToolBox(nullptr, columns), Kind(kind) {
  for (std::size_t i = 0; i < glyphs.size(); ++i) Insert(new TPaletteButton(*this, glyphs[i], static_cast<int>(i)));
}

void TToolPalette::Choose(int tool) {
  if (tool < 0 || tool >= ToolCount()) return;
  Selected = tool;
  if (Group) {
    Group->Chosen(*this);
  } else {
    ShowChoice(true);
  }
}

void TToolPalette::ShowChoice(bool current) {
  for (std::size_t i = 0; i < Gadgets().size(); ++i) {
    const bool down = current && static_cast<int>(i) == Selected;
    Gadgets()[i]->SetButtonState(down ? gui::TButtonGadget::TState::Down : gui::TButtonGadget::TState::Up);
  }
}

TToolPaletteGroup::~TToolPaletteGroup() {
  // A palette deleted first leaves its frame, which the window deletes.
  for (TToolPalette* palette : All) delete palette;
}

void TToolPaletteGroup::AddPalette(std::unique_ptr<TToolPalette> palette) {
  palette->Group = this;
  All.push_back(palette.release());
  if (!Current) {
    Current = All.back();
    Current->ShowChoice(true);
  }
}

TToolPalette* TToolPaletteGroup::Find(int kind) const {
  const auto found = std::find_if(All.begin(), All.end(), [kind](const TToolPalette* p) { return p->GetKind() == kind; });
  return found == All.end() ? nullptr : *found;
}

void TToolPaletteGroup::Choose(int kind, int tool) {
  if (TToolPalette* palette = Find(kind)) palette->Choose(tool);
}

void TToolPaletteGroup::SetDefault(int kind, int tool) {
  DefaultKind = kind;
  DefaultTool = tool;
}

void TToolPaletteGroup::Chosen(TToolPalette& palette) {
  Current = &palette;
  for (TToolPalette* each : All) each->ShowChoice(each == Current);
  ToolChanged = 1;
  if (Changed) Changed();
}

void TToolPaletteGroup::Show(gui::TWindow* owner) {
  if (Frames.empty()) {
    // Side by side along the owner's top edge, so that none hides another.
    QPoint at = owner && owner->GetWidget() ? owner->GetWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
    for (TToolPalette* palette : All) {
      auto* frame = new gui::TPaletteFrame(owner, "", palette);
      if (owner && owner->GetWidget() && frame->Create() && frame->GetWidget()) {
        frame->GetWidget()->adjustSize();
        frame->GetWidget()->move(at);
        at.rx() += frame->GetWidget()->frameGeometry().width() + PaletteGap;
      }
      Frames.push_back(frame);
    }
  }
  for (gui::TWindow* frame : Frames) {
    if (!frame->GetWidget()) frame->Create();
    frame->Show(true);
  }
}

void TToolPaletteGroup::Hide() {
  for (gui::TWindow* frame : Frames) frame->Show(false);
}

bool TToolPaletteGroup::IsShown() const {
  return std::any_of(Frames.begin(), Frames.end(), [](const gui::TWindow* f) { return f->IsWindowVisible(); });
}

}  // namespace corvane::draw
