// Tool palettes of a diagram window: floating boxes of exclusive tool
// buttons, one box per palette kind, of which the whole group has one tool
// chosen at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QMetaObject>

#include "platform/gui/bars.h"

namespace corvane::draw {

// What a palette's tools make.
namespace PaletteKind {
inline constexpr int General = 0;
inline constexpr int Apparatus = 1;
inline constexpr int Connections = 2;
}  // namespace PaletteKind

class TToolPaletteGroup;

class TToolPalette : public gui::TToolBox {
 public:
  // One exclusive button per glyph id, in the order given; the button's
  // id is its glyph's.
  TToolPalette(int kind, const std::vector<int>& glyphs, int columns = 2);

  int GetKind() const { return Kind; }
  int ToolCount() const { return static_cast<int>(Gadgets().size()); }
  // The index of the chosen tool: the last one pressed, 0 at first.
  int SelectedTool() const { return Selected; }
  // Chooses the tool as its button would.
  void Choose(int tool);
  // Presses or releases the buttons so that only the chosen tool's is down
  // while the palette is current.
  void ShowChoice(bool current);

 private:
  friend class TToolPaletteGroup;
  class TPaletteButton;
  int Kind;
  int Selected = 0;
  TToolPaletteGroup* Group = nullptr;
};

// The palettes of one window. The group owns them; their frames belong to
// the window and only hold them. A window in a child of the program's MDI
// frame gets its palettes docked in the main window, shown while that
// child is the active one; any other window gets them floating.
class TToolPaletteGroup {
 public:
  // Called whenever a tool is chosen, by a button or by the program.
  using TChanged = std::function<void()>;
  explicit TToolPaletteGroup(TChanged changed) : Changed(std::move(changed)) {}
  ~TToolPaletteGroup();
  TToolPaletteGroup(const TToolPaletteGroup&) = delete;
  TToolPaletteGroup& operator=(const TToolPaletteGroup&) = delete;

  // The group takes the palette; the first one added is current.
  void AddPalette(std::unique_ptr<TToolPalette> palette);
  const std::vector<TToolPalette*>& Palettes() const { return All; }
  TToolPalette* GetCurrentPalette() const { return Current; }
  // The current palette's kind, -1 without palettes.
  int CurrentKind() const { return Current ? Current->GetKind() : -1; }
  // The current palette's chosen tool, -1 without palettes.
  int SelectedTool() const { return Current ? Current->SelectedTool() : -1; }
  void Choose(int kind, int tool);

  // The default tool (general palette, tool 0 unless set otherwise).
  void SetDefault(int kind, int tool);
  void SelectDefault() { Choose(DefaultKind, DefaultTool); }

  // Set by every choice; whoever acts on the new tool clears it.
  std::uint8_t ToolChanged = 0;

  // Frames on the window, made on the first Show; floating ones side by
  // side with this many pixels between them.
  static constexpr int PaletteGap = 4;
  void Show(gui::TWindow* owner);
  void Hide();
  // Whether the user wants the palettes shown (docked ones hide meanwhile
  // while another window is active).
  bool IsShown() const;

 private:
  friend class TToolPalette;
  void Chosen(TToolPalette& palette);
  TToolPalette* Find(int kind) const;
  void MakeFrames(gui::TWindow* owner);
  void ShowFrames();

  TChanged Changed;
  std::vector<TToolPalette*> All;  // owned
  std::vector<gui::TPaletteFrame*> Frames;
  bool Wanted = false;
  bool Docked = false;
  // The docked palettes' MDI child is the active one.
  bool Active = true;
  QMetaObject::Connection ActivationWatch;
  TToolPalette* Current = nullptr;
  int DefaultKind = PaletteKind::General;
  int DefaultTool = 0;
};

}  // namespace corvane::draw
