#include "frontend/app/root_doc.h"

#include <algorithm>

#include "frontend/app/commands.h"
#include "frontend/app/energy_system.h"
#include "frontend/app/resources.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/frame.h"
#include "platform/outside/kadro/status_dialog.h"
#include "platform/outside/nerida/results.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::app {

namespace {

constexpr std::size_t MaxPopupTitle = 39;

const gui::TMenuTemplate* MenuOf(const gui::TResId& id, gui::TModule* module) {
  if (id.IsNumber() && id.GetNumber() == 0) return nullptr;
  return (module ? *module : ProgramModule()).FindMenu(id);
}

const gui::TMenuItem* FirstPopup(const TMenuSource& source) {
  if (!source.Menu || source.Menu->empty() || source.Menu->front().Popup.empty()) return nullptr;
  return &source.Menu->front();
}

TMenuSource DocSource(ovista::TCirraDoc* doc) { return {doc, nullptr, MenuOf(doc->DocMenu(), doc->DocMenuModule())}; }
TMenuSource ViewSource(ovista::TCirraView* view) {
  return {nullptr, view, MenuOf(view->ViewMenu(), view->ViewMenuModule())};
}

gui::TEvent CommandEvent(int id) { return {gui::TEventKind::Command, id}; }

}  // namespace

const gui::TResponseTable TCirraRootDoc::ResponseTable{
    &ovista::TMainDoc::ResponseTable,
    {gui::OnMessage(Note::SymbolTable, &TCirraRootDoc::DvSymbolTable),
     gui::OnMessage(Note::UnitTable, &TCirraRootDoc::DvUnitTable),
     gui::OnMessage(Note::NewChild, &TCirraRootDoc::DvNewChild),
     gui::OnMessage(Note::FocusView, &TCirraRootDoc::DvSetCurrentFocusView),
     gui::OnMessage(Note::Selection, &TCirraRootDoc::DvSelection),
     gui::OnMessage(Note::CommandEnable, &TCirraRootDoc::DvCommandEnable),
     gui::OnMessage(Note::ProgressStep, &TCirraRootDoc::DvUpdateProgressDlg)}};

TCirraRootDoc::TCirraRootDoc(gui::TApplication* application)
    : ovista::TCirraDoc(nullptr, 0),
      ovista::TMainDoc("No files opened", nullptr, 1200, 0),
      Application(application),
      Selection(std::make_unique<draw::TSelection>(nullptr)) {
  SetDocMenu(Res::DocumentMenu, &ProgramModule());
  SetFlag(RootFlags);
  // Every pipe result's unit, learnt from an empty pipe result.
  const nerida::TPipeResult pipe;
  for (nerida::TResultIterator at(pipe); at; ++at) Units.SetUnitFor(at.CurrentId(), &at.Current());
  Symbols.SetUnitTable(&Units);
}

TCirraRootDoc::~TCirraRootDoc() = default;

gui::TDecoratedMDIFrame* TCirraRootDoc::Frame() const {
  return Application ? dynamic_cast<gui::TDecoratedMDIFrame*>(Application->GetMainWindow()) : nullptr;
}

ovista::TCirraView* TCirraRootDoc::CurrentView() const {
  if (Focus) return Focus;
  auto* window = dynamic_cast<ovista::TWindowWithViews*>(gui::TWindow::FromWidget(ActiveWindow.data()));
  return window ? &window->RootView() : nullptr;
}

void TCirraRootDoc::SetActiveWindow(ovista::TWindowWithViews* window) {
  ActiveWindow = window ? window->GetWidget() : nullptr;
}

ovista::TCirraDoc* TCirraRootDoc::StartingDocument() const {
  if (ovista::TCirraView* view = CurrentView(); view && view->GetDocument()) return view->GetDocument();
  return const_cast<TCirraRootDoc*>(this);
}

void TCirraRootDoc::BuildMainMenu(ovista::TCirraView* view) {
  gui::TDecoratedMDIFrame* frame = Frame();
  if (!frame) return;
  std::list<TMenuSource> fresh;
  if (view) {
    ovista::TWindowWithViews* window = nullptr;
    if (auto* inWindow = dynamic_cast<ovista::TViewInWindow*>(view)) window = inWindow->Window();
    if (!window) window = dynamic_cast<ovista::TWindowWithViews*>(view);
    ovista::TCirraDoc* start = window ? window->RootView().GetDocument() : view->GetDocument();
    ovista::TCirraDoc* top = start;
    while (top && !top->HasFlag(ovista::DocFlag::OwnMenus) && top->Parent()) top = top->Parent();
    if (window) {
      if (ovista::TViewInWindow* inner = window->GetFocusView()) fresh.push_front(ViewSource(inner));
      fresh.push_front(ViewSource(&window->RootView()));
    }
    for (ovista::TCirraDoc* doc = top; doc && doc != this; doc = doc->Parent()) fresh.push_front(DocSource(doc));
  }
  fresh.push_front(DocSource(this));

  // The common prefix stays; Qt gives a maximised child's buttons no place
  // in the bar, so positions count popups only.
  auto kept = Merged.begin();
  auto next = fresh.begin();
  int position = 0;
  while (kept != Merged.end() && next != fresh.end() && *kept == *next) {
    if (FirstPopup(*kept)) ++position;
    ++kept;
    ++next;
  }
  for (auto gone = kept; gone != Merged.end(); ++gone) {
    if (FirstPopup(*gone)) frame->RemovePopup(position);
  }
  Merged.erase(kept, Merged.end());
  for (; next != fresh.end(); ++next) {
    Merged.push_back(*next);
    if (const gui::TMenuItem* popup = FirstPopup(*next)) {
      gui::TMenuItem titled = *popup;
      titled.Text = titled.Text.substr(0, MaxPopupTitle);
      frame->InsertPopup(position++, titled);
    }
  }
  frame->DrawMenuBar();
}

bool TCirraRootDoc::RouteCommand(int id) {
  const gui::TEvent command = CommandEvent(id);
  ovista::TCirraView* current = CurrentView();
  gui::TWindow* window = nullptr;
  if (auto* inWindow = dynamic_cast<ovista::TViewInWindow*>(current)) window = inWindow->Window();
  if (!window) window = dynamic_cast<gui::TWindow*>(current);
  if (!window) window = ovista::GetMDIClient();
  // Windows get their commands through the window chain.
  for (ovista::TCirraView* view = current; view; view = view->ParentView()) {
    if (dynamic_cast<gui::TWindow*>(view)) continue;
    if (view->Dispatch(command)) return true;
  }
  for (ovista::TCirraDoc* doc = StartingDocument(); doc; doc = doc->Parent()) {
    if (!doc->Find(command)) continue;
    RoutedWindow = window;
    doc->Dispatch(command);
    RoutedWindow = nullptr;
    return true;
  }
  return false;
}

bool TCirraRootDoc::HasCommand(int id) const {
  const gui::TEvent command = CommandEvent(id);
  for (ovista::TCirraView* view = CurrentView(); view; view = view->ParentView()) {
    if (!dynamic_cast<gui::TWindow*>(view) && view->Find(command)) return true;
  }
  for (ovista::TCirraDoc* doc = StartingDocument(); doc; doc = doc->Parent()) {
    if (doc->Find(command)) return true;
  }
  return false;
}

void TCirraRootDoc::EvCommandEnable(gui::TCommandEnabler& enabler) {
  const gui::TEvent ask{gui::TEventKind::Enabler, enabler.GetId(), 0, 0, 0, &enabler};
  if (ovista::TCirraView* current = CurrentView(); current && current->Find(ask)) {
    current->Dispatch(ask);
    if (enabler.GetHandled()) return;
  }
  for (ovista::TCirraDoc* doc = StartingDocument(); doc; doc = doc->Parent()) {
    if (doc->Dispatch(ask)) return;
  }
  // The application's own table (its routing into the documents is what
  // brought the enabler here).
  if (Application) {
    if (const gui::TResponseEntry* entry = Application->Table().Find(ask)) {
      entry->Call(*Application, ask);
      return;
    }
  }
  const gui::TEvent command = CommandEvent(enabler.GetId());
  for (ovista::TCirraDoc* doc = StartingDocument(); doc; doc = doc->Parent()) {
    if (doc->Find(command)) return enabler.Enable(true);
  }
  if (Application && Application->Table().Find(command)) enabler.Enable(true);
}

ovista::TCirraDoc* TCirraRootDoc::FindCurrentFileDoc() {
  ovista::TCirraDoc* current = nullptr;
  if (Children().size() == 1) {
    current = Children().front();
  } else if (ovista::TCirraView* view = CurrentView()) {
    const gui::TEvent fileName{gui::TEventKind::Message, Note::FileName};
    for (ovista::TCirraDoc* doc = view->GetDocument(); doc && !current; doc = doc->Parent()) {
      if (doc->Find(fileName)) current = doc;
    }
  }
  UpdateIsModifiedMessage(current);
  return current;
}

void TCirraRootDoc::UpdateIsModifiedMessage(ovista::TCirraDoc* doc) {
  gui::TDecoratedMDIFrame* frame = Frame();
  if (!frame || !frame->GetStatusBar()) return;
  frame->GetStatusBar()->SetText(Gadget::Modified, doc && doc->IsDirty() ? QStringLiteral("Modified") : QString());
  const auto* plant = dynamic_cast<const TEnergySystem*>(doc);
  frame->GetStatusBar()->SetText(Gadget::ResultsOutOfDate, plant && plant->ResultsOutOfDate()
                                                                ? QStringLiteral("Results out of date")
                                                                : QString());
}

void TCirraRootDoc::StartProgress(kadro::TProgressDialog* dialog, int expectedSteps) {
  Progress = dialog;
  ExpectedSteps = expectedSteps;
  StepsDone = 0;
  Percent = 0;
}

long TCirraRootDoc::DvCommandEnable(gui::TParam1, gui::TParam2 enabler) {
  if (enabler) EvCommandEnable(*reinterpret_cast<gui::TCommandEnabler*>(enabler));
  return 0;
}

long TCirraRootDoc::DvNewChild(gui::TParam1, gui::TParam2 child) {
  auto* doc = reinterpret_cast<ovista::TCirraDoc*>(child);
  if (!doc) return 0;
  constexpr unsigned SelfAndBelow = ovista::Direction::Self | ovista::Direction::Descendants;
  doc->Message(Note::TakeSymbolTable, reinterpret_cast<gui::TParam2>(&Symbols), SelfAndBelow);
  doc->Message(Note::TakeUnitTable, reinterpret_cast<gui::TParam2>(&Units), SelfAndBelow);
  return 0;
}

long TCirraRootDoc::DvSetCurrentFocusView(gui::TParam1, gui::TParam2 view) {
  Focus = reinterpret_cast<ovista::TCirraView*>(view);
  return 0;
}

long TCirraRootDoc::DvUpdateProgressDlg(gui::TParam1, gui::TParam2) {
  if (!Progress || ExpectedSteps <= 0 || StepsDone > ExpectedSteps) return 0;
  ++StepsDone;
  Percent = StepsDone * 100 / ExpectedSteps;
  Progress->SetValue(Percent);
  return 0;
}

long TCirraRootDoc::DvSymbolTable(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&Symbols); }
long TCirraRootDoc::DvUnitTable(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&Units); }
long TCirraRootDoc::DvSelection(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(Selection.get()); }

}  // namespace corvane::app
