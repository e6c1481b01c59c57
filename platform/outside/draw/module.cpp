/*
 * Builds the Draw library's resource module: one dialog template for editing a text and five tool
 * cursors. The module is made once, on the first call of DrawModule, and the same object is handed
 * out after that. Each cursor is stored under the id at the same position in CursorIds, so the
 * order of the AddCursor calls and the order of that array must stay in step. The dialog is found
 * by its registered name, and the cursors by their ids.
 */
#include "platform/outside/draw/module.h"

#include "platform/outside/draw/text_dialog.h"
#include "platform/gui/interaction.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::draw {

namespace {

using K = gui::TControlKind;
// Labels, the group box and the static texts carry -1 because nothing addresses them by id. The
// edits, the combo box and the checks use the ids that the text dialog reads back. Each row gives
// id, kind, caption, x, y, width, height and style. The Paste button is laid out but hidden, so it
// takes no part until something shows it.
constexpr gui::TControlTemplate TextControls[] = {
    {-1, K::Static, "&Text:", 7, 7, 60, 8, 0},
    {IdTextEdit, K::Edit, "", 7, 17, 186, 48, gui::Style::Multiline},
    {-1, K::Static, "&Font:", 7, 72, 40, 8, 0},
    {IdFaceCombo, K::ComboBox, "", 50, 70, 143, 80, gui::Style::Sorted},
    {-1, K::Static, "&Size:", 7, 90, 40, 8, 0},
    {IdSizeEdit, K::Edit, "", 50, 88, 30, 12, 0},
    {-1, K::Static, "&Angle:", 100, 90, 40, 8, 0},
    {IdAngleEdit, K::Edit, "", 143, 88, 30, 12, 0},
    {-1, K::GroupBox, "Style", 7, 106, 186, 26, 0},
    {IdBoldCheck, K::CheckBox, "&Bold", 14, 117, 50, 10, 0},
    {IdItalicCheck, K::CheckBox, "&Italic", 72, 117, 50, 10, 0},
    {IdUnderlineCheck, K::CheckBox, "&Underline", 130, 117, 58, 10, 0},
    {gui::IdOk, K::PushButton, "OK", 7, 140, 44, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 55, 140, 44, 14, 0},
    {kadro::IdPaste, K::PushButton, "Paste", 103, 140, 44, 14, gui::Style::Hidden},
    {kadro::IdHelp, K::PushButton, "Help", 149, 140, 44, 14, 0},
};
// The 200 by 161 box holds every control: the widest row ends at 149 + 44 = 193, and the button
// row ends at 140 + 14 = 154.
constexpr gui::TDialogTemplate TextDialog{"Text", 200, 161, "Helv", 8, TextControls};

// Our own cursor images, 16 by 16 with the hot spot where the tool acts.
// 12421: a text cursor.
constexpr const char* TextCursor[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    "ooooooo         ", "o.....o         ", "ooo.ooo         ", "  o.o           ",
    "  o.o           ", "  o.o           ", "  o.o           ", "  o.o           ",
    "  o.o           ", "  o.o           ", "  o.o           ", "ooo.ooo         ",
    "o.....o         ", "ooooooo         ", "                ", "                ",
};
// 12422: a pen for polylines.
constexpr const char* LineCursor[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    ".o              ", "o.o             ", " o.o            ", "  o.o           ",
    "   o.o          ", "    o.o         ", "     o.o        ", "      o.o       ",
    "       o.o      ", "        o.o     ", "         o.o    ", "          o..o  ",
    "           o..o ", "            oo  ", "                ", "                ",
};
// 12424: a pen with a closed figure, for polygons.
constexpr const char* PolygonCursor[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    ".o              ", "o.o             ", " o.o   ......   ", "  o.o  .    .   ",
    "   o.o .    .   ", "    o.o.    .   ", "     o.o    .   ", "      o.o   .   ",
    "       o.o  .   ", "       .o.o .   ", "       ......   ", "                ",
    "                ", "                ", "                ", "                ",
};
// 12428: four arrows, for moving.
constexpr const char* MoveCursor[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    "       o        ", "      o.o       ", "     o...o      ", "      o.o       ",
    "  o   o.o   o   ", " o.oooo.oooo.o  ", "o.............o ", " o.oooo.oooo.o  ",
    "  o   o.o   o   ", "      o.o       ", "     o...o      ", "      o.o       ",
    "       o        ", "                ", "                ", "                ",
};
// 12430: a cross for pointing at a place.
constexpr const char* CrossCursor[] = {
    "16 16 3 1", "  c None", ". c #000000", "o c #FFFFFF",
    "       o.o      ", "       o.o      ", "       o.o      ", "       o.o      ",
    "       o.o      ", "       o.o      ", "ooooooo.ooooooo ", "............... ",
    "ooooooo.ooooooo ", "       o.o      ", "       o.o      ", "       o.o      ",
    "       o.o      ", "       o.o      ", "       o.o      ", "                ",
};

}  // namespace

// Any caller gets the same module, already filled; there is no separate set-up call that must come
// first.
gui::TModule& DrawModule() {
  // A function-local static is initialized once, even when first calls race, so the dialog and the
  // cursors are never added twice.
  static gui::TModule module = [] {
    gui::TModule m("Draw.dll");
    // Whatever looks the text dialog up has to use exactly this name.
    m.AddDialog("CirraTextDlg", TextDialog);
    // The two numbers after each image go with that image; the line and polygon pens use 0, 0.
    m.AddCursor(CursorIds[0], {TextCursor, 3, 7});
    m.AddCursor(CursorIds[1], {LineCursor, 0, 0});
    m.AddCursor(CursorIds[2], {PolygonCursor, 0, 0});
    m.AddCursor(CursorIds[3], {MoveCursor, 7, 6});
    m.AddCursor(CursorIds[4], {CrossCursor, 8, 7});
    return m;
  }();
  return module;
}

}  // namespace corvane::draw
