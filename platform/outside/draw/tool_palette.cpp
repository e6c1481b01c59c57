#include "platform/outside/draw/tool_palette.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "platform/gui/application.h"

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
  QObject::disconnect(ActivationWatch);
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

namespace {

// The MDI child that holds the widget; none outside an MDI frame.
QMdiSubWindow* ChildHolding(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(widget)) return child;
  }
  return nullptr;
}

QMainWindow* ProgramMainWindow() {
  gui::TApplication* app = gui::TApplication::Current();
  gui::TWindow* main = app ? app->GetMainWindow() : nullptr;
  return qobject_cast<QMainWindow*>(main ? main->GetWidget() : nullptr);
}

}  // namespace

void TToolPaletteGroup::MakeFrames(gui::TWindow* owner) {
  QWidget* ownerWidget = owner ? owner->GetWidget() : nullptr;
  QMainWindow* main = ProgramMainWindow();
  auto* area = main && ownerWidget ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
  Docked = area != nullptr;
  // Floating ones side by side along the owner's top edge, so that none
  // hides another.
  QPoint at = ownerWidget ? ownerWidget->mapToGlobal(QPoint(0, 0)) : QPoint();
  for (TToolPalette* palette : All) {
    auto* frame = new gui::TPaletteFrame(owner, "", palette, Docked ? main : nullptr);
    if (ownerWidget && frame->Create() && frame->GetWidget() && !Docked) {
      frame->GetWidget()->adjustSize();
      frame->GetWidget()->move(at);
      at.rx() += frame->GetWidget()->frameGeometry().width() + PaletteGap;
    }
    Frames.push_back(frame);
  }
  if (!Docked) return;
  // The window gets its MDI child after its set-up and becomes the active
  // one as that opens; losing the frame's focus to a dialog or another
  // program leaves the child active.
  Active = true;
  ActivationWatch = QObject::connect(area, &QMdiArea::subWindowActivated,
                                     [this, window = QPointer<QWidget>(ownerWidget)](QMdiSubWindow* active) {
                                       if (!active) return;
                                       Active = ChildHolding(window) == active;
                                       ShowFrames();
                                     });
}

void TToolPaletteGroup::Show(gui::TWindow* owner) {
  Wanted = true;
  if (Frames.empty()) MakeFrames(owner);
  ShowFrames();
}

void TToolPaletteGroup::ShowFrames() {
  for (gui::TWindow* frame : Frames) {
    if (!frame->GetWidget()) frame->Create();
    frame->Show(Wanted && Active);
  }
}

void TToolPaletteGroup::Hide() {
  Wanted = false;
  ShowFrames();
}

bool TToolPaletteGroup::IsShown() const {
  // A floating frame closed with its close box is hidden too.
  return Wanted && (Docked || std::any_of(Frames.begin(), Frames.end(),
                                          [](const gui::TWindow* f) { return f->IsWindowVisible(); }));
}

}  // namespace corvane::draw
