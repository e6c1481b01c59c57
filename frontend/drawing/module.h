// The drawing library as a whole: its module with the menus, accelerators,
// tool glyphs and cursors, and the persistent classes it registers while
// it is loaded.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::drawing {

// Resource numbers of the library's module.
namespace DrawRes {
inline constexpr int ZoomMenu = 12500;  // the zoom tool's right-button popup
inline constexpr int ViewMenu = 12509;  // the drawing window's view menu
inline constexpr int Accelerators = 12509;
inline constexpr int LineDialog = 12000;          // the line properties dialog
inline constexpr int TextDialog = 12200;          // "Text properties"
inline constexpr int OptionsDialog = 12300;       // the picture's "Options"
inline constexpr int ConstructionCursor = 12430;  // while a polyline is built
}  // namespace DrawRes

// Commands of the drawing window and ids of its tools (each tool's id is
// also its button's command, its glyph and its cursor).
namespace DrawCmd {
inline constexpr int Tools = 201;
inline constexpr int Grid = 209;
inline constexpr int Activate = 1101;
inline constexpr int SetupTools = 10011;
inline constexpr int ZoomOut = 12501;
inline constexpr int ZoomExtents = 12502;
inline constexpr int ZoomNormal = 12503;
inline constexpr int ZoomPrevious = 12504;
inline constexpr int ArrangeTools = 12510;
inline constexpr int HideAllTools = 12511;
inline constexpr int ShowAllTools = 12512;
inline constexpr int Options = 12520;
inline constexpr int EditCut = 24322;
inline constexpr int EditCopy = 24323;
inline constexpr int EditPaste = 24324;
inline constexpr int EditDelete = 24325;
inline constexpr int EditSelectAll = 24326;
}  // namespace DrawCmd

namespace ToolId {
inline constexpr int Size = 12420;
inline constexpr int Text = 12421;
inline constexpr int Polyline = 12422;
inline constexpr int Select = 12423;
inline constexpr int Zoom = 12424;
inline constexpr int Move = 12425;
}  // namespace ToolId

// Numbered messages between the drawing window, its tools and the views.
namespace DrawMsg {
inline constexpr int AddYourTools = 334;     // to a view: register the tools you bring
inline constexpr int ToolBoxLayout = 336;    // to the root view: columns and rows of a group's box
inline constexpr int RButtonDown = 516;      // to the view under a right click
inline constexpr int ToolBoxDestroyed = 1055;  // from a tool box to its drawing window
inline constexpr int CreateShape = 16392;    // to a view: make a child shape for a tool id
inline constexpr int MoveEnded = 22200;      // to the root view: a move or resize ended
}  // namespace DrawMsg

// The update hint of a shape that moved or changed size.
inline constexpr int ShapeMovedHint = 2340;
// The update hint of a line shape whose points changed.
inline constexpr int LinePointsHint = 335;

// The library's module; every menu, cursor and glyph of the library is
// loaded through it.
gui::TModule& GetDrawModule();

}  // namespace corvane::drawing
