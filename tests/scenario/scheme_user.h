// The program driven as a user drives it: started with its real file
// commands, its menus chosen, its scheme window worked with the mouse on
// the palettes and the diagram, its dialogs filled in by control id. The
// scenario tests and the program that writes the bundled plant file take
// the same steps through it; a step that does not come out as the user
// expects throws, naming the step.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QPoint>
#include <QString>

#include "frontend/app/application.h"
#include "frontend/apparatus/apparatus.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/energy_system.h"
#include "platform/gui/clock.h"
#include "platform/gui/interaction.h"
#include "frontend/pipe/pipe.h"
#include "platform/gui/dialog.h"

namespace corvane::scenario {

using apparatus::TApparatus;
using draw::POINT;
using pipe::TPipe;

class TStepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TSchemeUser {
 public:
  // Starts the program (its start picture closed as its three seconds
  // pass) with the recent-file list in the given file; boxes and file
  // dialogs are answered by the script, which must be the interaction
  // service.
  TSchemeUser(gui::TScriptedInteraction& script, const std::filesystem::path& recentList);
  ~TSchemeUser();
  TSchemeUser(const TSchemeUser&) = delete;
  TSchemeUser& operator=(const TSchemeUser&) = delete;

  app::TCirra& Program() const { return *App; }
  // What answers the program's boxes and file dialogs.
  gui::TScriptedInteraction& Answers() const { return Script; }
  // The plant opened last, and its scheme window.
  document::TEnergySystem& Plant() const;
  canvas::TCanvas& Canvas() const;

  // A menu item chosen, enabled as its menu opens it.
  void Choose(int command);
  // The button the user presses in the next message box.
  void WillAnswer(int button);
  // File > New: an empty plant in its scheme window, sized as a screen
  // would show it.
  void NewPlant();
  // File > Save As, File > Close and File > Open with the file named in
  // the file dialog.
  void SaveAs(const std::filesystem::path& file);
  void Close();
  void Open(const std::filesystem::path& file);

  // An apparatus of the diagram type placed with its palette button and a
  // click at the point.
  TApparatus& Place(int type, POINT at);
  // A connection of the type drawn with its palette button: a press on the
  // apparatus's outlet (shaft point), one on each corner and one on the
  // other's inlet (shaft point).
  TPipe& Connect(int type, TApparatus& from, POINT outlet, const std::vector<POINT>& corners, TApparatus& to,
                 POINT inlet);
  // The apparatus's dialog opened with a double click, each value typed
  // into the edit of the row its slot name labels, and OK.
  void EnterValues(TApparatus& apparatus, const std::vector<std::pair<const char*, double>>& values);
  // A page of an apparatus's dialog: the button that shows it (none for
  // the page the dialog opens with) and the values typed into its rows.
  struct TPage {
    int Button = 0;
    std::vector<std::pair<const char*, double>> Values;
  };
  // The apparatus's dialog opened with a double click, the kind chosen in
  // its list with the arrow keys (none: as it is), each page shown in
  // turn and its values typed in, and OK.
  void EnterPages(TApparatus& apparatus, const QString& kind, const std::vector<TPage>& pages);
  // The valve's dialog opened with a double click: the pressure loss, the
  // pipe whose flow is given and its mass flow typed in, absolute or,
  // given a pipe to relate it to, relative to that pipe's flow; and OK.
  void EnterValveValues(TApparatus& valve, double pressureLoss, int flowPipe, double massFlow, int relativeTo = 0);
  // The apparatus's dialog opened with a double click and worked by
  // `work`, which closes it.
  void EditInDialog(TApparatus& apparatus, const std::function<void(gui::TDialog& dialog)>& work);
  // The apparatus palette's tool chosen with its button and the scheme
  // clicked at the point, then the select tool; what the tool made there,
  // none when it made nothing.
  TApparatus* UseTool(int tool, POINT at);
  // The apparatus palette's tool chosen with its button, nothing more.
  void ChooseTool(int tool);
  // The connection palette's tool of the connection type chosen with its
  // button, nothing more.
  void ChooseConnectionTool(int type);
  // The text of the main window's status bar.
  QString StatusText() const;
  // The pipe's dialog opened with a double click on the middle of its first
  // leg; `work` is done in every dialog that opens (the pipe's, and those
  // it opens in turn), and must close it.
  void EditPipe(TPipe& pipe, const std::function<void(QDialog&)>& work);
  // The result tool on the apparatus, and on a pipe near one of its ends.
  void ShowResults(TApparatus& apparatus);
  void ShowResults(TPipe& pipe, bool inlet);
  // An object on the scheme dragged with the select tool: pressed at the
  // grip, let go the distance away.
  void Drag(draw::TMovableObject& object, POINT grip, POINT by);
  // A polyline drawn with the polyline tool: a click at each point, a
  // double click at the last.
  draw::TPLine& DrawPolyLine(const std::vector<POINT>& points);
  // The apparatus's result box opened with a double click, its lines
  // replaced by the results of these descriptions, and OK.
  void ChooseResults(TApparatus& apparatus, const std::vector<QString>& descriptions);
  // The objects selected with the select tool: a click on the first, Shift
  // and a click on each further one; an apparatus is clicked at its
  // reference point, a pipe in the middle of its first leg.
  void SelectObjects(const std::vector<draw::TMovableObject*>& objects);
  // A click on the scheme at the world point.
  void ClickAt(POINT world) { Click(world); }
  // A double click there, with whatever tool is chosen.
  void DoubleClickAt(POINT world) { DoubleClick(world); }
  // A click of the right button on the scheme, `off` pixels away from the
  // world point.
  void RightClickAt(POINT world, QPoint off = {});

  // A user who knows the program: a drawing tool stays chosen until a
  // dialog is opened (the select tool is clicked only then), a dialog's
  // further rows are reached with Tab and its OK pressed with Return.
  bool Practised = false;

 private:
  void ShowScheme();
  // The scheme's window made the active one, so that its palettes show.
  void ActivateScheme();
  void ClickPalette(int kind, int tool);
  QPoint Pixel(POINT world) const;
  void Click(POINT world);
  void DoubleClick(POINT world);
  void SelectTool();

  gui::TScriptedInteraction& Script;
  gui::TFakeClock Clock;
  gui::TClock* OldClock;
  std::unique_ptr<app::TCirra> App;
};

// A control of the dialog or of a page inside it; none throws.
template <class W>
W* Item(QWidget& dialog, int id) {
  for (W* w : dialog.findChildren<W*>())
    if (w->property("corvane.id").toInt() == id) return w;
  throw TStepFailed("dialog \"" + dialog.windowTitle().toStdString() + "\" has no control " + std::to_string(id));
}

// The dialog's edit clicked into and typed over with the value.
void TypeInto(QWidget& dialog, int id, double value);
// The dialog's button clicked.
void Press(QWidget& dialog, int id);
// The dialog's drop-down list stepped with the arrow keys to the entry
// (from the one shown, downwards).
void ChooseInList(QWidget& dialog, int id, const QString& entry);
// The pipe dialog's medium list stepped with the arrow keys to the kind.
void ChooseMedium(QDialog& pipeDialog, const QString& kind);
// A drop-down list's entry picked by mouse: the list opened with a click,
// the entry's line clicked in it.
void PickInList(QWidget& dialog, int id, const QString& entry);

// In a composition editor, or a page that picks species as it does: each
// species double-clicked in the species list, then each percentage typed
// into the box that opens beside its line (the last one is still being
// typed: OK or a click elsewhere ends it).
void EnterComposition(QWidget& editor, const std::vector<std::pair<QString, QString>>& shares);
// In a composition editor: the standard composition chosen from its list
// with the arrow keys.
void ChooseStandardComposition(QDialog& editor, const QString& name);

// After a calculation: the boiler's box shows its heat input instead of
// its fuel's heating value and efficiency (it burns no fuel).
void ShowBoilerHeatInput(TSchemeUser& user);

// The pipe by its number in the plant; none throws.
TPipe& PipeNumbered(document::TEnergySystem& plant, int number);
TApparatus& ApparatusNumbered(document::TEnergySystem& plant, int number);

}  // namespace corvane::scenario
