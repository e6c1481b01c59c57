// The root of the front end's document tree: every open file is one child.
// It holds what all files share (result symbols and units, the selection
// that carries copied objects between files, the progress of reading and
// writing), merges the focused view's menus into the main menu bar, routes
// commands and enablers through the focused view and up the documents, and
// finds the file the commands act on.
#pragma once

#include <QPointer>
#include <QWidget>

#include <list>
#include <memory>
#include <vector>

#include "frontend/app/seams.h"
#include "platform/gui/application.h"
#include "platform/outside/mensa/symbols.h"
#include "platform/outside/ovista/main_doc.h"

namespace corvane::draw {
class TSelection;
}
namespace corvane::kadro {
class TProgressDialog;
}
namespace corvane::gui {
class TDecoratedMDIFrame;
}
namespace corvane::ovista {
class TWindowWithViews;
}

namespace corvane::app {

// Notifications the root answers and sends.
namespace Note {
inline constexpr int FileName = 12;            // a file's document answers its name (const QString*)
inline constexpr int SetFileName = 13;         // a file's document takes a name (const QString*)
inline constexpr int Results = 1099;           // a file's calculation results, or null
inline constexpr int LoadResults = 23403;      // a file's document loads its results
inline constexpr int SymbolTable = 23020;
inline constexpr int UnitTable = 23021;
inline constexpr int TakeSymbolTable = 23022;  // to a new child
inline constexpr int TakeUnitTable = 23023;    // to a new child
inline constexpr int NewChild = 0x4001;
inline constexpr int FocusView = 0x4009;
inline constexpr int Selection = 0x400A;
inline constexpr int ProgressStep = 0x400B;
inline constexpr int CommandEnable = 0x7FFF;
}  // namespace Note

// The flag bits the root adds to its document flags.
inline constexpr std::uint32_t RootFlags = 0x100 | 0x10;

// A source of merged menu popups: a document or a view and its menu.
struct TMenuSource {
  ovista::TCirraDoc* Doc = nullptr;
  ovista::TCirraView* View = nullptr;
  const gui::TMenuTemplate* Menu = nullptr;
  bool operator==(const TMenuSource& other) const { return Doc == other.Doc && View == other.View; }
};

class TCirraRootDoc : public ovista::TMainDoc {
 public:
  explicit TCirraRootDoc(gui::TApplication* application);
  ~TCirraRootDoc() override;

  // Rebuilds the merged popups at the left of the main menu bar for the
  // view that gained the focus (none: only the root's).
  void BuildMainMenu(ovista::TCirraView* view);
  // Offers a command to the focus view's chain, then to its document and
  // the documents above; true when one handled it.
  bool RouteCommand(int id);
  // Whether RouteCommand would find a handler.
  bool HasCommand(int id) const;
  // Finds who enables the command: the focus view, the documents upwards,
  // the application; else whoever handles it enables it.
  void EvCommandEnable(gui::TCommandEnabler& enabler);
  // The file the commands act on, or none; keeps "Modified" and "Results
  // out of date" up to date.
  ovista::TCirraDoc* FindCurrentFileDoc();
  void UpdateIsModifiedMessage(ovista::TCirraDoc* doc);

  ovista::TCirraView* GetFocusView() const { return Focus; }
  // The window of views the user activated last (a scheme, a diagram, a
  // table): with no focus view the commands go to its document.
  void SetActiveWindow(ovista::TWindowWithViews* window);
  // The window argument of the command being routed to a document.
  gui::TWindow* CommandWindow() const { return RoutedWindow; }
  const std::list<TMenuSource>& MergedMenus() const { return Merged; }

  mensa::TSymbolTable& SymbolTable() { return Symbols; }
  mensa::TUnitTable& UnitTable() { return Units; }
  draw::TSelection& SharedSelection() const { return *Selection; }

  // Reading or writing a file: the dialog shows the share of the expected
  // objects done (the file operations open and close it).
  void StartProgress(kadro::TProgressDialog* dialog, int expectedSteps);
  // The last share computed (it may pass 100 when a file holds more
  // objects than it announced).
  int ProgressPercent() const { return Percent; }

  TProgramSeams& Seams() { return Registered; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  long DvCommandEnable(gui::TParam1, gui::TParam2 enabler);
  long DvNewChild(gui::TParam1, gui::TParam2 child);
  long DvSetCurrentFocusView(gui::TParam1, gui::TParam2 view);
  long DvUpdateProgressDlg(gui::TParam1, gui::TParam2);
  long DvSymbolTable(gui::TParam1, gui::TParam2);
  long DvUnitTable(gui::TParam1, gui::TParam2);
  long DvSelection(gui::TParam1, gui::TParam2);
  ovista::TCirraDoc* StartingDocument() const;
  // The focus view, else the root view of the active window.
  ovista::TCirraView* CurrentView() const;
  gui::TDecoratedMDIFrame* Frame() const;

  gui::TApplication* Application;
  std::list<TMenuSource> Merged;
  std::unique_ptr<draw::TSelection> Selection;
  kadro::TProgressDialog* Progress = nullptr;
  int ExpectedSteps = 0;
  int StepsDone = 0;
  int Percent = 0;
  mensa::TSymbolTable Symbols;
  mensa::TUnitTable Units;
  ovista::TCirraView* Focus = nullptr;
  // Held by its widget, which goes when the window closes.
  QPointer<QWidget> ActiveWindow;
  gui::TWindow* RoutedWindow = nullptr;
  TProgramSeams Registered;
};

}  // namespace corvane::app
