// The scheme window: the flow diagram of one plant, on the diagram editing
// window of the Draw library. It keeps the scheme's display flags
// (numbers, results, legend, connection points), serves the Options,
// Edit and Search commands, writes the status texts of the selected
// object, switches result boxes with the result tool, keeps pipes on the
// apparatus they join when these move, and gives the tools, the right
// click, the double click and the trash can their meaning on a plant
// (canvas_edit.cpp). The objects draw themselves with the window's
// display status; the window owns none of them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/apparatus/kinds.h"
#include "frontend/canvas/box_places.h"
#include "frontend/canvas/plant_window.h"
#include "frontend/document/energy_system.h"

namespace corvane::apparatus {
class TApparatus;
class TApparatusArray;
struct TInOutlet;
}  // namespace corvane::apparatus
namespace corvane::pipe {
class TPipe;
}
namespace corvane::resultview {
class TShowAResult;
}

namespace corvane::canvas {

// The tools of the general palette.
namespace GeneralTool {
inline constexpr int Select = 0, Zoom = 1, Comment = 2, Description = 3, PolyLine = 4, PolyGon = 5, Result = 6;
inline constexpr int Count = 7;
}  // namespace GeneralTool

// The glyphs of the palettes' buttons: the first of each palette, one
// more for each further tool.
namespace PaletteGlyph {
inline constexpr int General = 13000, Apparatus = 13100, Connections = 13200;
}

// The window's cursor of the result tool.
inline constexpr const char* ResultsCursor = "Results";
// Draws the palettes' glyphs, their hints and the result tool's cursor
// into the module (palette_glyphs.cpp); once is enough.
void AddPaletteGlyphs(gui::TModule& module);

// The diagram type the apparatus tool makes; 0 for no tool.
int DiagramTypeOfTool(int tool);
// Whether the apparatus tool places anything: its kind is built (by this
// program or a library that registered it).
bool ToolPlaces(int tool);
// What the scheme says of a tool whose kind is not built yet, in the
// status bar when it is chosen and in a message when it is clicked.
inline constexpr const char* ToolNotBuiltText =
    "This apparatus is not available yet: choose another tool .....";
inline constexpr int ApparatusToolCount = apparatus::kToolCount;
// The connection type the connection tool draws; 0 for no tool.
int ConnectionTypeOfTool(int tool);
inline constexpr int ConnectionToolCount = 11;

// What the input dialogs that come with their kinds are handed (the rows
// of the table of kinds without a dialog: the valve, the gas turbine and
// the apparatus with non-reacting components). The valve's
// lists hold pipe numbers: every pipe that is no shaft, closed by -8888;
// the pipes that end at the valve and those that start there, each at
// least five entries long (-8888 for the rows without a pipe).
struct TKindDialogRequest {
  gui::TWindow* Parent = nullptr;
  apparatus::TApparatus* Apparatus = nullptr;
  apparatus::TApparatusArray* Array = nullptr;
  // The kind's template; none for a dialog that brings its own.
  const char* Template = nullptr;
  std::vector<int> Pipes;
  std::vector<int> Inlets;
  std::vector<int> Outlets;
};
// The dialog's answer (gui::IdOk, gui::IdCancel).
using TKindDialog = std::function<int(const TKindDialogRequest& request)>;
// These dialogs come with their apparatus kinds; until one is registered
// the apparatus opens nothing on a double click.
void SetKindDialog(TKindDialog dialog);

// Makes the scheme documents open their windows as scheme windows; none
// gives them back the plain window.
void RegisterSchemeWindow(bool on = true);

// A diagram window of the kind on the document, captioned with its name
// and with the document's menus; its root view for the document.
template <class Window, class Doc>
ovista::TCirraView* OpenDiagramWindow(Doc& doc, const ovista::TCreateViewInfo& info) {
  auto* window = new Window(&doc, info);
  window->SetCaption(doc.GetName());
  window->RootView().SetViewMenu(doc.ViewMenu(), doc.DocMenuModule());
  return static_cast<ovista::TCirraView*>(&window->RootView());
}

class TCanvas : public TPlantWindow {
 public:
  // The list terminator and empty row of the valve's pipe lists.
  static constexpr int NoPipe = -8888;
  static constexpr int ValveRows = 5;

  TCanvas(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info);
  ~TCanvas() override;

  void SetupWindow() override;
  gui::TRect Extents() const override;
  // Once its frame is shown: the frame grows, as far as the program's
  // client area reaches, until the whole drawing shows at its scale; a
  // drawing still larger than the window is zoomed out until it shows
  // whole. New results, whose boxes and legend grow with their values,
  // are shown whole again while the window keeps the scale this left.
  void ShowWhole();
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;
  void CmEditSelectAll() override;
  void CeEditSelectAll(gui::TCommandEnabler& enabler) override;

  document::TEnergySystem& System() const { return *Plant; }

  // Placing (canvas_edit.cpp): the apparatus of a tool or of a diagram
  // type at the point with the number, none for a kind not built; a new
  // apparatus of the chosen tool, a connection from the selected
  // apparatus; the unselected pipes at an apparatus deleted.
  apparatus::TApparatus* ApparatusByTool(int tool, draw::POINT point, int number);
  apparatus::TApparatus* ApparatusByType(int type, draw::POINT point, int number);
  bool NewApparatusAt(const gui::TPoint& point);
  bool StartConnectionAt(const gui::TPoint& point);
  void DeletePipesAt(int apparatusNumber);

  // The last search, shared by every scheme window for the program's run:
  // an apparatus (not 0) or a pipe (0), and the number.
  static int SearchKind;
  static int SearchNumber;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  bool ToolClick(const gui::TPoint& world) override;
  bool ToolPress(const gui::TPoint& pixel) override;
  void MoveSelection(int dx, int dy) override;
  void DeleteObject(draw::TMovableObject* object) override;
  void AfterMessage() override;
  void ObjectClicked(const gui::TPoint& p) override;
  void RotatingClick(const gui::TPoint& p) override;
  bool MayTurn(const draw::TMovableObject& object) const override;
  // Why a right click does not turn the apparatus; empty when it turns.
  QString TurnRule(const apparatus::TApparatus& app) const;
  void ResultToolCheck() override;
  void ObjectDoubleClicked(const gui::TPoint& p) override;
  // While a connection tool is chosen, the point a press would take is
  // named in the tooltip and the status bar (canvas_edit.cpp).
  void MouseMoved(const gui::TPoint& p) override;

  // A connection of the chosen tool's type from the apparatus's outlet
  // nearest the point (world units), pending until it is finished on an
  // inlet; a refused start says why.
  bool StartConnectionFrom(apparatus::TApparatus& start, const gui::TPoint& point);
  // The connection drawn ends at the apparatus's inlet, unless that leads
  // back into the apparatus it leaves or the inlet takes a pipe already
  // (refused in words, the connection still drawn): false when the inlet
  // does not take it.
  bool FinishConnectionOn(pipe::TPipe& drawn, apparatus::TApparatus& end, const apparatus::TInOutlet& point);

  // The status texts of a selected apparatus or pipe.
  void WriteApparatusText(const apparatus::TApparatus& apparatus);
  void WritePipeText(const pipe::TPipe& pipe);
  // What is selected now, named in the status bar (nothing: no text).
  void WriteSelectionText() override;
  // The apparatus's input dialog, as a double click opens it
  // (canvas_edit.cpp); the dialog's answer.
  int OpenApparatusDialog(apparatus::TApparatus& apparatus);
  // The apparatus's or pipe's dialog opened for the user, and what it
  // stored handed to the plant's change path before anything else happens
  // (pipes following a new number first, so the plant is whole when it is
  // judged).
  void EditApparatus(apparatus::TApparatus& apparatus);
  std::vector<std::uint8_t> SavedParts() const;
  void EditPipe(pipe::TPipe& pipe);
  // A comment's or the description's dialog opened for the user; an
  // emptied comment goes, an emptied description hides with its default
  // text.
  void EditText(draw::TMovableObject& text);
  // The template a pipe's dialog opens on in this window.
  const char* PipeDialogTemplate = "PipeMainDlg";

 private:
  // Commands.
  void CmShift();
  void CmFind();
  void CmRepeatFind();
  void CeNotMinimised(gui::TCommandEnabler& enabler);
  void CeRepeatFind(gui::TCommandEnabler& enabler);

  // Show Results as in every plant window; on a calculated plant that
  // shows no box yet, every box as well (result_boxes.cpp). The result
  // tool switches results on without it: it shows boxes one by one.
  void CmSwitchSchemeResults();

  void Search();
  // The legend measured again after its lines changed; old and new place
  // drawn again.
  void RemeasureLegend();
  void WriteHint(const QString& hint);
  void SetToolLook(const QString& hint, gui::TSystemCursor cursor);
  void SetToolLook(const QString& hint, const gui::TModule& module, const gui::TResId& cursor);
  // A connection tool's press (canvas_edit.cpp): the apparatus whose
  // outlet (inlet when `ending`; shaft point for a shaft) of the type lies
  // within the pick distance of the pixel, the nearest one, with that
  // point; none when no point is that near.
  apparatus::TApparatus* NearConnectionPoint(const gui::TPoint& pixel, int type, bool ending,
                                             apparatus::TInOutlet& point);
  bool StartConnectionByHand(const gui::TPoint& pixel, int type);
  // A pipe that leaves the connection point where another pipe enters, or
  // a second pipe from a compound's single outlet, is refused with a
  // message: true when refused.
  bool StartRefused(apparatus::TApparatus& start, const apparatus::TInOutlet& from);
  bool FinishConnectionByHand(pipe::TPipe& drawn, const gui::TPoint& pixel);
  int OpenPipeDialog(pipe::TPipe& pipe);
  // Every shown box's results registered anew with the legend.
  void ResultBoxesChanged();
  // The scale ShowWhole left (0: never shown whole) and the results the
  // window drew last.
  float WholeAtScale = 0;
  const void* DrawnResults = nullptr;
  // The boxes the scheme shows on its own (result_boxes.cpp), each with
  // the item it describes: a symbol's rectangle, or a pipe end.
  struct TBoxToPlace {
    resultview::TShowAResult* Box;
    draw::TRect Item;
  };
  // Whether the window shows the plant's scheme (the Sankey window shows
  // boxes of its own).
  bool ShowsScheme() const;
  bool AnyBoxShown() const;
  void ShowEveryBox();
  // A run's results shown on a scheme that shows boxes: the pipes drawn
  // since the last results get the box at their entrance too.
  void ResultsLinked() override;
  std::vector<const pipe::TPipe*> PipesOfLastResults;
  // The legend moved where it stands clear and in view, the boxes still
  // to be placed aside.
  void PlaceLegend(std::vector<const draw::TMovableObject*> unplaced);
  // What a box or the legend must keep clear of: everything the sheet
  // shows but the objects left out (those still to be placed).
  TSheet SheetAround(const std::vector<const draw::TMovableObject*>& leftOut);
  // Each box measured and, in turn, left where it is clear or placed
  // beside its item.
  void PlaceBoxes(std::vector<TBoxToPlace> boxes);
  // A box the result tool has just shown, placed once the plant has
  // results to size it by.
  void PlaceShownBox(resultview::TShowAResult& box, const draw::TRect& item);
  // The clipboard (clipboard.cpp): deep copies of the copyable objects of
  // the source appended to the destination, which takes over the source's
  // frame; the commands; the paste of the clipboard at a press.
  void CopySelection(const draw::TSelection& source, draw::TSelection& destination);
  void CmCopy();
  void CmCut();
  void CmPaste();
  void CePaste(gui::TCommandEnabler& enabler);
  // Esc gives up a paste not yet placed as it gives up a pipe being drawn.
  void CmCancel() override;
  void PasteAt(const gui::TPoint& pixel);

  draw::TSelection* Shared = nullptr;  // the program's clipboard, not owned
  QString ShownHint;
  // The connection point named in the tooltip and status bar; empty for
  // none.
  QString PointText;
};

}  // namespace corvane::canvas
