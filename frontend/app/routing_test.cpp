// The root document: commands and enablers through the focused view and up
// the documents, the merged menus, the current file, the progress of
// reading and writing, the shared tables, and views framed by the client.
#include <QMenuBar>

#include "frontend/app/test_fixture.h"
#include "platform/outside/kadro/status_dialog.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::app::testing {
namespace {

// Commands and enablers the test's documents and views answer.
constexpr int ViewCommand = 7001;     // the view and the part handle it
constexpr int PartCommand = 7002;     // only the part handles it
constexpr int NobodysCommand = 7009;
constexpr int ViewEnables = 7013;     // the view's enabler answers
constexpr int ViewPasses = 7012;      // the view's enabler leaves it; the part's answers
constexpr int AppEnables = 7014;      // only the application's enabler answers

std::vector<std::string> Heard;

class TPart : public ovista::TCirraDoc {
 public:
  explicit TPart(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0) {}
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override {
    if (info.Kind != ovista::ViewKind::InDrawingWindow) return nullptr;
    return new ovista::TViewInWindow(*this, info.Kind, info.Creator, {0, 0, 10, 10});
  }
  void CmView() { Heard.push_back("part " + std::to_string(ViewCommand)); }
  void CmPart() {
    auto* root = dynamic_cast<TCirraRootDoc*>(Root());
    Heard.push_back(root && root->CommandWindow() == ovista::GetMDIClient() ? "part 7002 over the client" : "part 7002");
  }
  void CePasses(gui::TCommandEnabler& e) {
    Heard.push_back("part enabler");
    e.Enable(false);
  }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TPart::ResponseTable{&ovista::TCirraDoc::ResponseTable,
                                               {gui::OnCommand(ViewCommand, &TPart::CmView),
                                                gui::OnCommand(PartCommand, &TPart::CmPart),
                                                gui::OnEnable(ViewPasses, &TPart::CePasses),
                                                gui::OnEnable(ViewEnables, &TPart::CePasses)}};

class TPartView : public ovista::TCirraView {
 public:
  explicit TPartView(ovista::TCirraDoc& doc) : ovista::TCirraView(doc, 0) {}
  void CmView() { Heard.push_back("view " + std::to_string(ViewCommand)); }
  void CeEnables(gui::TCommandEnabler& e) { e.Enable(true); }
  void CePasses(gui::TCommandEnabler&) { Heard.push_back("view enabler"); }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TPartView::ResponseTable{&gui::TEventHandler::ResponseTable,
                                                   {gui::OnCommand(ViewCommand, &TPartView::CmView),
                                                    gui::OnEnable(ViewEnables, &TPartView::CeEnables),
                                                    gui::OnEnable(ViewPasses, &TPartView::CePasses)}};

// A document that keeps the tables the root hands to a new child.
class TListener : public ovista::TCirraDoc {
 public:
  explicit TListener(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0) {}
  long EvTable(gui::TParam1, gui::TParam2 table) {
    Tables.push_back(table);
    return 0;
  }
  std::vector<gui::TParam2> Tables;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TListener::ResponseTable{&ovista::TCirraDoc::ResponseTable,
                                                   {gui::OnMessage(Note::TakeSymbolTable, &TListener::EvTable),
                                                    gui::OnMessage(Note::TakeUnitTable, &TListener::EvTable)}};

class TRoutingCirra : public TTestCirra {
 public:
  void CeApp(gui::TCommandEnabler& e) { e.Enable(false); }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TRoutingCirra::ResponseTable{&TCirra::ResponseTable,
                                                       {gui::OnEnable(AppEnables, &TRoutingCirra::CeApp)}};

// Menus of the test's documents and windows: each one popup.
gui::TModule& MenuModule() {
  static gui::TModule module = [] {
    gui::TModule m("menus");
    m.AddMenu(5001, {{"&Alpha", {{5101, "Alpha item"}}}});
    m.AddMenu(5002, {{"&Beta", {{5201, "Beta item"}}}});
    m.AddMenu(5003, {{"&Picture", {{5301, "Picture item"}}}});
    m.AddMenu(5004, {{"&Shape", {{5401, "Shape item"}}}});
    return m;
  }();
  return module;
}

class Routing : public ProgramFixture {
 protected:
  void SetUp() override {
    Heard.clear();
    App = std::make_unique<TRoutingCirra>();
    const gui::TModalHook old = gui::SetModalHook([this](QDialog&) { Clock.Advance(4000); });
    App->InitInstance();
    gui::SetModalHook(old);
  }
  // A file with a part, and a plain view of the part with the focus.
  TPartView* FocusOnPartOf(ovista::TCirraDoc* file) {
    auto* part = new TPart(file);
    auto* view = new TPartView(*part);
    Views.emplace_back(view);
    Root().Message(Note::FocusView, reinterpret_cast<gui::TParam2>(view), ovista::Direction::Self);
    return view;
  }
  std::vector<QString> BarTitles() const {
    std::vector<QString> titles;
    for (int i = 0; i < Frame().GetPopupCount(); ++i) titles.push_back(Frame().GetPopupTitle(i));
    return titles;
  }
  std::vector<std::unique_ptr<ovista::TCirraView>> Views;
};

TEST_F(Routing, ACommandGoesToTheFocusViewThenUpTheDocumentsWithTheClientAsWindow) {
  auto* file = OpenPlant("a.cir");
  FocusOnPartOf(file);
  EXPECT_TRUE(App->RouteCommand(ViewCommand));
  EXPECT_TRUE(App->RouteCommand(PartCommand));
  EXPECT_FALSE(App->RouteCommand(NobodysCommand));
  EXPECT_EQ(Heard, (std::vector<std::string>{"view 7001", "part 7002 over the client"}));
  EXPECT_EQ(Root().CommandWindow(), nullptr);

  // Without a focus view the walk starts at the root, above the part.
  Client().SendMessage(ovista::ClientMsg::FocusView);
  EXPECT_EQ(Root().GetFocusView(), nullptr);
  EXPECT_FALSE(App->RouteCommand(PartCommand));
}

TEST_F(Routing, EnablersAskTheFocusViewTheDocumentsTheApplicationThenWhoeverHandlesTheCommand) {
  auto* file = OpenPlant("a.cir");
  FocusOnPartOf(file);
  const struct {
    int Id;
    std::optional<bool> Enabled;
    std::vector<std::string> Heard;
  } cases[] = {
      {ViewEnables, true, {}},                                  // the view answers; the part is not asked
      {ViewPasses, false, {"view enabler", "part enabler"}},   // the view leaves it to the part
      {AppEnables, false, {}},                                  // only the application has an enabler
      {PartCommand, true, {}},                                  // no enabler: the part handles the command
      {Cmd::HelpContents, true, {}},                            // no enabler: the application handles it
      {NobodysCommand, std::nullopt, {}},                       // left alone
  };
  for (const auto& c : cases) {
    Heard.clear();
    gui::TCommandEnabler enabler(c.Id);
    Root().Message(Note::CommandEnable, reinterpret_cast<gui::TParam2>(&enabler), ovista::Direction::Self);
    EXPECT_EQ(enabler.Enabled, c.Enabled) << c.Id;
    EXPECT_EQ(Heard, c.Heard) << c.Id;
  }
  // The menus see the same answers through the window chain.
  EXPECT_TRUE(CommandEnabled(PartCommand));
  EXPECT_FALSE(CommandEnabled(NobodysCommand));
}

TEST_F(Routing, TheCurrentFileIsTheOnlyOneOrTheFocusViewsFileAndCarriesModified) {
  auto* a = OpenPlant("a.cir");
  EXPECT_EQ(Root().FindCurrentFileDoc(), a);
  auto* b = OpenPlant("b.cir");
  EXPECT_EQ(Root().FindCurrentFileDoc(), nullptr);
  EXPECT_FALSE(MenuEnabled(Cmd::FileSave));
  EXPECT_FALSE(MenuEnabled(Cmd::Run));

  FocusOnPartOf(b);
  EXPECT_EQ(Root().FindCurrentFileDoc(), b);
  EXPECT_TRUE(MenuEnabled(Cmd::FileSave));
  EXPECT_EQ(App->GetStatusBar()->GetText(Gadget::Modified), "");
  b->Children().front()->SetDirty();
  Root().FindCurrentFileDoc();
  EXPECT_EQ(App->GetStatusBar()->GetText(Gadget::Modified), "Modified");
  b->SetClean();
  Root().FindCurrentFileDoc();
  EXPECT_EQ(App->GetStatusBar()->GetText(Gadget::Modified), "");
}

TEST_F(Routing, TheFocusedFilesMenusStandBeforeTheFramesAndSwapInPlace) {
  const std::vector<QString> frameOnly = BarTitles();
  ASSERT_EQ(frameOnly.size(), 9u);
  ASSERT_EQ(frameOnly.front(), "&File");

  auto* a = OpenPlant("a.cir");
  a->SetDocMenu(5001, &MenuModule());
  a->SetFlag(ovista::DocFlag::OwnMenus);
  auto* b = OpenPlant("b.cir");
  b->SetDocMenu(5002, &MenuModule());
  b->SetFlag(ovista::DocFlag::OwnMenus);
  TPartView* inA = FocusOnPartOf(a);
  TPartView* inB = FocusOnPartOf(b);

  Root().BuildMainMenu(inA);
  std::vector<QString> want{"&Alpha"};
  want.insert(want.end(), frameOnly.begin(), frameOnly.end());
  EXPECT_EQ(BarTitles(), want);
  auto* menuBar = Frame().GetWidget()->findChild<QMenuBar*>();
  QAction* alpha = menuBar->actions().front();

  Root().BuildMainMenu(inA);  // the same view again changes nothing
  EXPECT_EQ(menuBar->actions().front(), alpha);
  EXPECT_EQ(BarTitles(), want);

  Root().BuildMainMenu(inB);
  want.front() = "&Beta";
  EXPECT_EQ(BarTitles(), want);

  Root().BuildMainMenu(nullptr);
  EXPECT_EQ(BarTitles(), frameOnly);
  EXPECT_EQ(Root().MergedMenus().size(), 1u);  // the root's, which has no popup
}

TEST_F(Routing, AViewInAWindowBringsTheFilesTheWindowsAndItsOwnMenusInThatOrder) {
  const std::vector<QString> frameOnly = BarTitles();
  auto* a = OpenPlant("a.cir");
  a->SetDocMenu(5001, &MenuModule());
  a->SetFlag(ovista::DocFlag::OwnMenus);
  new TPart(a);
  ovista::TWindowWithViews window(&Client(), *a);
  window.RootView().SetViewMenu(5003, &MenuModule());
  ASSERT_EQ(window.Views().size(), 1u);
  ovista::TViewInWindow* shape = window.Views()[0];
  shape->SetViewMenu(5004, &MenuModule());

  // The window's focus change reaches the root through the client and the
  // menu builder.
  window.SetFocusView(shape);
  EXPECT_EQ(Root().GetFocusView(), shape);
  std::vector<QString> want{"&Alpha", "&Picture", "&Shape"};
  want.insert(want.end(), frameOnly.begin(), frameOnly.end());
  EXPECT_EQ(BarTitles(), want);

  window.SetFocusView(nullptr);
  EXPECT_EQ(BarTitles(), frameOnly);
}

TEST_F(Routing, WithAMaximisedChildTheMergedPopupsStillStartTheBar) {
  // Qt puts a maximised child's buttons beside the menu bar, not in it.
  auto* frame = new gui::TChildFrame(Client(), "child", new gui::TWindow(nullptr, "inside"));
  frame->SetMaximized(true);
  ASSERT_TRUE(frame->Create());
  ASSERT_TRUE(Client().IsChildMaximized());
  auto* a = OpenPlant("a.cir");
  a->SetDocMenu(5001, &MenuModule());
  a->SetFlag(ovista::DocFlag::OwnMenus);
  Root().BuildMainMenu(FocusOnPartOf(a));
  EXPECT_EQ(Frame().GetPopupTitle(0), "&Alpha");
  EXPECT_EQ(Frame().GetPopupTitle(1), "&File");
}

TEST_F(Routing, ProgressStepsShowTheirShareUntilOneStepPastTheExpectedCount) {
  kadro::TProgressDialog dialog(&Client(), "Reading");
  Root().StartProgress(&dialog, 4);
  std::vector<int> shown;
  for (int step = 0; step < 6; ++step) {
    Client().SendMessage(ovista::ClientMsg::ProgressStep);
    shown.push_back(Root().ProgressPercent());
  }
  EXPECT_EQ(shown, (std::vector<int>{25, 50, 75, 100, 125, 125}));
  EXPECT_EQ(dialog.GetValue(), 100);  // the dialog shows at most a full bar
}

TEST_F(Routing, TheRootSharesItsTablesAndSelectionAndHandsTheTablesToANewFile) {
  EXPECT_EQ(Root().GetName(), "No files opened");
  EXPECT_TRUE(Root().HasFlag(0x100));
  EXPECT_TRUE(Root().HasFlag(0x10));
  EXPECT_EQ(Root().Message(Note::SymbolTable, 0, ovista::Direction::Self), reinterpret_cast<long>(&Root().SymbolTable()));
  EXPECT_EQ(Root().Message(Note::UnitTable, 0, ovista::Direction::Self), reinterpret_cast<long>(&Root().UnitTable()));
  EXPECT_EQ(Root().Message(Note::Selection, 0, ovista::Direction::Self), reinterpret_cast<long>(&Root().SharedSelection()));

  // A new child hears of the tables.
  auto* file = new TListener(&Root());
  Root().Message(Note::NewChild, reinterpret_cast<gui::TParam2>(static_cast<ovista::TCirraDoc*>(file)),
                 ovista::Direction::Self);
  EXPECT_EQ(file->Tables, (std::vector<gui::TParam2>{reinterpret_cast<gui::TParam2>(&Root().SymbolTable()),
                                                     reinterpret_cast<gui::TParam2>(&Root().UnitTable())}));

  // The pipe results' units (the result-code table: 300 mass flow in kg/s,
  // 303 pressure in bar); codes of no pipe result have none.
  ASSERT_NE(Root().UnitTable().UnitOf(300), nullptr);
  EXPECT_EQ(*Root().UnitTable().UnitOf(300), "kg/s");
  ASSERT_NE(Root().UnitTable().UnitOf(303), nullptr);
  EXPECT_EQ(*Root().UnitTable().UnitOf(303), "bar");
  EXPECT_EQ(Root().UnitTable().UnitOf(9999), nullptr);
}

TEST_F(Routing, AViewThatNeedsAFrameGetsOneTitledByItsDocumentMaximisedLikeTheActiveChild) {
  ovista::TMainDoc scheme("scheme of a.cir", &Root(), 0, 0);
  scheme.SetParent(nullptr);  // held here, not by the root
  scheme.Edit(&Client());
  gui::TChildFrame* framed = nullptr;
  for (gui::TChildFrame* frame : Client().ChildFrames()) {
    if (dynamic_cast<ovista::TWindowWithViews*>(frame->GetClientWindow())) framed = frame;
  }
  ASSERT_NE(framed, nullptr);
  EXPECT_EQ(framed->GetCaption(), "scheme of a.cir");
  EXPECT_FALSE(framed->IsMaximized());

  // Framing the same view again keeps its frame.
  const std::size_t frames = Client().ChildFrames().size();
  auto* view = scheme.FindView(ovista::ViewKind::DocumentWindow);
  EXPECT_EQ(Client().SendMessage(ovista::ClientMsg::FrameView, 0, reinterpret_cast<gui::TParam2>(view)), 1);
  EXPECT_EQ(Client().ChildFrames().size(), frames);
  // A view that is no window gets nothing.
  TPart part(nullptr);
  TPartView plain(part);
  EXPECT_EQ(Client().SendMessage(ovista::ClientMsg::FrameView, 0, reinterpret_cast<gui::TParam2>(&plain)), 0);

  framed->GetWidget()->showMaximized();
  ovista::TMainDoc other("other", nullptr, 0, 0);
  other.Edit(&Client());
  auto* otherView = dynamic_cast<ovista::TViewInWindow*>(other.FindView(ovista::ViewKind::DocumentWindow));
  ASSERT_NE(otherView, nullptr);
  auto* otherFrame = dynamic_cast<gui::TChildFrame*>(otherView->Window()->Parent());
  ASSERT_NE(otherFrame, nullptr);
  EXPECT_TRUE(otherFrame->IsMaximized());
  // The windows go before their documents.
  for (gui::TChildFrame* frame : Client().ChildFrames()) {
    if (frame != nullptr && dynamic_cast<ovista::TWindowWithViews*>(frame->GetClientWindow())) frame->CloseWindow();
  }
}

}  // namespace
}  // namespace corvane::app::testing
