/*
 * Builds the drawing library's resources in memory. A single lazily created TDrawLibrary owns the
 * module and fills it, while it is constructed, with menus, accelerators, dialogs, tool glyphs and
 * cursors. It also holds the persistent-class registrations of the library's document and shape
 * types for as long as it lives. A namespace-scope reference forces that construction when the
 * program loads, and GetDrawModule hands every caller the same module.
 */
#include "frontend/drawing/module.h"

#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/line_dialog.h"
#include "frontend/drawing/picture_doc.h"
#include "frontend/drawing/polyline.h"
#include "frontend/drawing/rectangle.h"
#include "frontend/drawing/text_dialog.h"
#include "frontend/drawing/text_shape.h"
#include "platform/gui/interaction.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/pstream/registry.h"

namespace corvane::drawing {

namespace {

// The tools' glyphs (16 x 16) and cursors (16 x 16 with their hot spots).
const char* const SelectGlyph[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "................", "...#............", "...##...........", "...#.#..........",
    "...#..#.........", "...#...#........", "...#....#.......", "...#.....#......",
    "...#......#.....", "...#...#####....", "...#..#.........", "...#.#.#........",
    "...##...#.......", "...#.....#......", ".........#......", "................"};
// Each image follows the XPM layout: a header string giving width, height, colour count and
// characters per pixel, then one string per colour ("None" is transparent), then sixteen row
// strings.
const char* const ZoomGlyph[] = {
    "16 16 3 1", ". c None", "# c #000000", "o c #80c0ff",
    "................", "....#####.......", "...#ooooo#......", "..#ooooooo#.....",
    "..#ooooooo#.....", "..#ooooooo#.....", "..#ooooooo#.....", "..#ooooooo#.....",
    "...#ooooo#......", "....#####.#.....", "...........#....", "............#...",
    ".............#..", "..............#.", "................", "................"};
const char* const SizeGlyph[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "................", ".##....##....##.", ".##....##....##.", "..#..........#..",
    "..#..........#..", "..#..........#..", "..#..........#..", ".##..........##.",
    ".##..........##.", "..#..........#..", "..#..........#..", "..#..........#..",
    "..#..........#..", ".##....##....##.", ".##....##....##.", "................"};
const char* const TextGlyph[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "................", "..############..", "..##...##...##..", "..#....##....#..",
    ".......##.......", ".......##.......", ".......##.......", ".......##.......",
    ".......##.......", ".......##.......", ".......##.......", ".......##.......",
    ".......##.......", "......####......", "................", "................"};
// Cursor images use the same layout as the glyphs. Each cursor's hot spot is supplied separately
// when the cursor is added.
const char* const ZoomCursor[] = {
    "16 16 3 1", ". c None", "# c #000000", "o c #ffffff",
    "....#####.......", "...#ooooo#......", "..#ooo#ooo#.....", ".#oooo#oooo#....",
    ".#o#######o#....", ".#oooo#oooo#....", "..#ooo#ooo#.....", "...#ooooo#......",
    "....#####.#.....", "...........#....", "............#...", ".............#..",
    "..............#.", "................", "................", "................"};
const char* const MoveCursor[] = {
    "16 16 2 1", ". c None", "# c #000000",
    ".......#........", "......###.......", ".....#####......", ".......#........",
    "..#....#....#...", ".##....#....##..", "###############.", ".##....#....##..",
    "..#....#....#...", ".......#........", ".....#####......", "......###.......",
    ".......#........", "................", "................", "................"};
const char* const SizeCursor[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "#####...........", "##..............", "#.#.............", "#..#............",
    "#...#...........", "......#.........", ".......#........", "........#.......",
    ".........#...#..", "..........#..#..", "...........#.#..", "............##..",
    "..........#####.", "................", "................", "................"};
const char* const TextCursor[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "...###.###......", "......#.........", "......#.........", "......#.........",
    "......#.........", "......#.........", "......#.........", "....#####.......",
    "......#.........", "......#.........", "......#.........", "......#.........",
    "......#.........", "...###.###......", "................", "................"};

// Registered under ToolId::Polyline as both the tool's button glyph and its cursor.
const char* const PolylineGlyph[] = {
    "16 16 2 1", ". c None", "# c #000000",
    "................", ".#..............", "..#.............", "...#............",
    "....#...........", ".....#######....", "...........#....", "...........#....",
    "...........#....", "..........#.....", ".........#......", "........#.......",
    ".......#........", "......#.........", "................", "................"};
const char* const PolylineCursor[] = {
    "16 16 2 1", ". c None", "# c #000000",
    ".......#........", ".......#........", ".......#........", ".......#........",
    ".......#........", "................", "#####.....#####.", "................",
    ".......#........", ".......#........", ".......#........", ".......#........",
    ".......#........", "................", "................", "................"};
// Shown while a polyline is being built; it is registered under a resource number rather than a
// tool id.
const char* const ConstructionCursor[] = {
    "16 16 2 1", ". c None", "# c #000000",
    ".......#........", ".......#........", ".......#........", "......###.......",
    ".....#...#......", "....#.....#.....", "####.......####.", "....#.....#.....",
    ".....#...#......", "......###.......", ".......#........", ".......#........",
    ".......#........", "................", "................", "................"};

using K = gui::TControlKind;
// Each entry gives a control's id, kind, caption, then x, y, width and height, and an optional
// style. An id of -1 marks the static captions and the frame, which carry no id of their own. The
// other ids match LineDlgId and the button ids, so TLinePropDlg's members and the OK, Cancel,
// Default and Help handlers bind to these controls. The spin starts at x 90, where the 30-wide
// edit that begins at x 60 ends.
constexpr gui::TControlTemplate LineControls[] = {
    {LineDlgId::Group, K::GroupBox, "", 7, 4, 150, 90},
    {-1, K::Static, "&Width", 15, 18, 40, 8},
    {LineDlgId::Width, K::Edit, "", 60, 16, 30, 12, gui::Style::AlignRight},
    {LineDlgId::WidthSpin, K::UpDown, "", 90, 16, 10, 12},
    {-1, K::Static, "&Style:", 15, 42, 40, 8},
    {LineDlgId::Style, K::ComboBox, "", 60, 40, 88, 80, gui::Style::DropDownList},
    {-1, K::Static, "&Color:", 15, 66, 40, 8},
    {LineDlgId::Color, K::ComboBox, "", 60, 64, 88, 120, gui::Style::DropDownList},
    {gui::IdOk, K::PushButton, "OK", 167, 6, 44, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 167, 24, 44, 14},
    {kadro::IdDefault, K::PushButton, "Default", 167, 42, 44, 14},
    {kadro::IdHelp, K::PushButton, "Help", 167, 60, 44, 14},
    {-1, K::Frame, "", 161, 4, 1, 90},
};
// "Line properties" becomes the window title of the shown dialog; the two numbers after it are the
// dialog's width and height.
constexpr gui::TDialogTemplate LineDialog{"Line properties", 217, 102, "MS Sans Serif", 8, LineControls};

// Members are built in declaration order, so Module exists before the constructor body fills it.
// Each ClassRegistration registers its type with pstream under the quoted name for as long as this
// object lives.
struct TDrawLibrary {
  gui::TModule Module{QStringLiteral("Pictra.dll")};
  pstream::ClassRegistration<TDrawDoc> DrawDocClass{"TDrawDoc"};
  pstream::ClassRegistration<TIntPolyline> IntPolylineClass{"TIntPolyline"};
  pstream::ClassRegistration<TFloatPolyline> FloatPolylineClass{"TFloatPolyline"};
  pstream::ClassRegistration<TRectangle> RectangleClass{"TRectangle"};
  pstream::ClassRegistration<TTextDoc> TextDocClass{"TTextDoc"};
  pstream::ClassRegistration<TPictureDoc> PictureDocClass{"TPictureDoc"};
  pstream::ClassRegistration<TSimpleTextDoc> SimpleTextDocClass{"TSimpleTextDoc"};

  TDrawLibrary() {
    using gui::TMenuItem;
    // The zoom tool's popup repeats the four commands of the View menu's Zoom submenu, with longer
    // captions.
    Module.AddMenu(DrawRes::ZoomMenu, {{"Zoom",
                                        {{DrawCmd::ZoomOut, "Zoom &out"},
                                         {DrawCmd::ZoomExtents, "Zoom &extents"},
                                         {DrawCmd::ZoomNormal, "Zoom normal"},
                                         {DrawCmd::ZoomPrevious, "Zoom previous"}}}});
    // Nested brace groups create submenus: Zoom and Tools open as popups inside View.
    Module.AddMenu(DrawRes::ViewMenu,
                   {{"&View",
                     {{DrawCmd::EditCut, "C&ut"},
                      {DrawCmd::EditCopy, "&Copy"},
                      {DrawCmd::EditPaste, "&Paste"},
                      {DrawCmd::EditDelete, "&Delete"},
                      {"&Zoom",
                       {{DrawCmd::ZoomOut, "Out"},
                        {DrawCmd::ZoomExtents, "Extents"},
                        {DrawCmd::ZoomNormal, "Normal"},
                        {DrawCmd::ZoomPrevious, "Previous"}}},
                      {"&Tools",
                       {{DrawCmd::ArrangeTools, "&Arrange"},
                        {DrawCmd::ShowAllTools, "Show all"},
                        {DrawCmd::HideAllTools, "Hide all"}}},
                      {DrawCmd::Options, "&Options..."}}}});
    // Shift+Delete, Ctrl+Insert and Shift+Insert map to cut, copy and paste; Delete with no
    // modifier maps to delete.
    Module.AddAccelerators(DrawRes::Accelerators, {{Qt::Key_Delete, Qt::ShiftModifier, DrawCmd::EditCut},
                                                   {Qt::Key_Insert, Qt::ControlModifier, DrawCmd::EditCopy},
                                                   {Qt::Key_Insert, Qt::ShiftModifier, DrawCmd::EditPaste},
                                                   {Qt::Key_Delete, {}, DrawCmd::EditDelete}});
    Module.AddDialog(DrawRes::TextDialog, TextDialogTemplate());
    Module.AddDialog(DrawRes::OptionsDialog, OptionsDialogTemplate());
    // Glyphs are keyed by tool id, which also serves as the tool's command and cursor number. The
    // move tool has a cursor but no glyph.
    Module.AddGlyph(ToolId::Select, SelectGlyph);
    Module.AddGlyph(ToolId::Zoom, ZoomGlyph);
    Module.AddGlyph(ToolId::Size, SizeGlyph);
    Module.AddGlyph(ToolId::Text, TextGlyph);
    Module.AddGlyph(ToolId::Polyline, PolylineGlyph);
    // The select tool has no cursor of its own: the window shows the arrow.
    Module.AddCursor(ToolId::Zoom, {ZoomCursor, 5, 5});
    Module.AddCursor(ToolId::Move, {MoveCursor, 7, 6});
    Module.AddCursor(ToolId::Size, {SizeCursor, 0, 0});
    Module.AddCursor(ToolId::Text, {TextCursor, 6, 7});
    Module.AddCursor(ToolId::Polyline, {PolylineCursor, 7, 6});
    Module.AddCursor(DrawRes::ConstructionCursor, {ConstructionCursor, 7, 6});
    // This dialog comes from the constant template above, whereas the text and options dialogs
    // take their templates from functions.
    Module.AddDialog(DrawRes::LineDialog, LineDialog);
  }
};

// The function-local static is initialised on the first call only and lives until the program
// exits. Every caller therefore shares one module and one set of registrations.
TDrawLibrary& DrawLibrary() {
  static TDrawLibrary library;
  return library;
}

// The stream registration must exist before a document is read, so the
// library starts when the program loads it.
[[maybe_unused]] const TDrawLibrary& Loaded = DrawLibrary();

}  // namespace

// The first caller, usually the load-time reference, builds the library; later calls return the
// same module.
gui::TModule& GetDrawModule() { return DrawLibrary().Module; }

}  // namespace corvane::drawing
