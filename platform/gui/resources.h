// Resources of a module: dialog templates, menus, accelerator tables,
// strings, glyphs and cursors, found by number or by name. Names are
// matched without regard to case, so "CompositionInputDlg" finds a
// template registered as "COMPOSITIONINPUTDLG".
//
// Templates and tables are plain data that each library writes beside its
// code; the module only indexes them.

#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <Qt>

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvane::gui {

class TResId {
 public:
  TResId(int number) : Number(number) {}
  TResId(const char* name) : Name(QString::fromUtf8(name).toUpper()) {}
  TResId(const QString& name) : Name(name.toUpper()) {}

  bool IsNumber() const { return Name.isEmpty(); }
  int GetNumber() const { return Number; }
  const QString& GetName() const { return Name; }
  QString Text() const { return IsNumber() ? QString::number(Number) : Name; }

  bool operator<(const TResId& other) const {
    if (IsNumber() != other.IsNumber()) return IsNumber();
    return IsNumber() ? Number < other.Number : Name < other.Name;
  }

 private:
  int Number = 0;
  QString Name;  // upper case; empty for a number
};

enum class TControlKind {
  Edit,
  Static,
  GroupBox,
  PushButton,
  CheckBox,
  RadioButton,
  ListBox,
  ComboBox,
  ScrollBar,
  UpDown,
  Picture,  // a glyph of the module, its number or name in Text
  Frame,    // an etched frame or line
};

// Style bits of a control in a template.
namespace Style {
inline constexpr unsigned Hidden = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned Group = 1u << 2;         // starts a group of radio buttons
inline constexpr unsigned DefaultButton = 1u << 3;
inline constexpr unsigned AlignRight = 1u << 4;    // edit and static text
inline constexpr unsigned AlignCenter = 1u << 5;
inline constexpr unsigned ReadOnly = 1u << 6;
inline constexpr unsigned Multiline = 1u << 7;     // edit: several lines, Enter starts a new one
inline constexpr unsigned Sorted = 1u << 8;        // list and combo box
inline constexpr unsigned MultipleSel = 1u << 9;   // list box: clicks toggle lines
inline constexpr unsigned ExtendedSel = 1u << 10;  // list box: Shift and Ctrl extend
inline constexpr unsigned MultiColumn = 1u << 11;  // list box
inline constexpr unsigned DropDownList = 1u << 12; // combo box without an edit part
inline constexpr unsigned Vertical = 1u << 13;     // scroll bar
inline constexpr unsigned Password = 1u << 14;
}  // namespace Style

// One control of a dialog template; position and size in dialog units.
struct TControlTemplate {
  int Id;
  TControlKind Kind;
  std::string_view Text;
  int X, Y, Cx, Cy;
  unsigned Styles = 0;
};

// A dialog template; size in dialog units (a quarter of the font's average
// character width across, an eighth of its height down).
struct TDialogTemplate {
  std::string_view Caption;
  int Cx, Cy;
  std::string_view FontName;
  int FontSize;
  std::span<const TControlTemplate> Controls;
};

namespace MenuFlag {
inline constexpr unsigned Grayed = 1u << 0;
inline constexpr unsigned Separator = 1u << 1;
inline constexpr unsigned Checked = 1u << 2;
}  // namespace MenuFlag

// An item of a menu: a command (its id and text, "&" marks the mnemonic and
// "\t" separates the key shown at the right), a separator, or a popup with
// its items.
struct TMenuItem {
  TMenuItem(int id, std::string_view text, unsigned flags = 0) : Id(id), Text(text), Flags(flags) {}
  TMenuItem(std::string_view text, std::vector<TMenuItem> popup)
      : Text(text), Popup(std::move(popup)) {}

  int Id = 0;
  std::string_view Text;
  unsigned Flags = 0;
  std::vector<TMenuItem> Popup;
};
using TMenuTemplate = std::vector<TMenuItem>;

TMenuItem Separator();

// One accelerator: a key with its modifiers gives a command. Keys of the
// numeric pad carry Qt::KeypadModifier.
struct TAccelerator {
  int Key;
  Qt::KeyboardModifiers Modifiers;
  int Command;
};

struct TStringResource {
  int Id;
  std::string_view Text;
};

// A cursor drawn from a glyph (XPM rows) with its hot spot.
struct TCursorResource {
  const char* const* Glyph;
  int HotX, HotY;
};

class TModule {
 public:
  explicit TModule(QString name) : Name(std::move(name)) {}

  const QString& GetName() const { return Name; }

  void AddDialog(TResId id, const TDialogTemplate& dialog) { DialogTemplates[id] = &dialog; }
  void AddMenu(TResId id, TMenuTemplate menu) { Menus[id] = std::move(menu); }
  void AddAccelerators(TResId id, std::vector<TAccelerator> table) { Accelerators[id] = std::move(table); }
  void AddStrings(std::span<const TStringResource> strings);
  void AddGlyph(TResId id, const char* const* xpm) { Glyphs[id] = xpm; }
  void AddCursor(TResId id, TCursorResource cursor) { Cursors[id] = cursor; }

  // Null when the module has no such resource.
  const TDialogTemplate* FindDialog(const TResId& id) const;
  const std::map<TResId, const TDialogTemplate*>& Dialogs() const { return DialogTemplates; }
  const TMenuTemplate* FindMenu(const TResId& id) const;
  const std::vector<TAccelerator>* FindAccelerators(const TResId& id) const;

  // Empty when the module has no such string, glyph or cursor.
  QString LoadString(int id) const;
  QPixmap LoadGlyph(const TResId& id) const;
  std::optional<QCursor> LoadCursor(const TResId& id) const;

  // The module of the program itself: dialogs and windows made without a
  // module of their own take their resources from it.
  static TModule& Application();

 private:
  QString Name;
  std::map<TResId, const TDialogTemplate*> DialogTemplates;
  std::map<TResId, TMenuTemplate> Menus;
  std::map<TResId, std::vector<TAccelerator>> Accelerators;
  std::map<int, QString> Strings;
  std::map<TResId, const char* const*> Glyphs;
  std::map<TResId, TCursorResource> Cursors;
};

}  // namespace corvane::gui
