// Documents opened in windows with views, offscreen on real widgets.

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/gui/dc.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/testing/script.h"
#include "platform/gui/window.h"
#include "platform/outside/ovista/doc_index.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::ovista::views_test {
namespace {

// A scheme object: a view of kind 11 over its area, counting its draws.
class TShape : public TCirraDoc {
 public:
  TShape(TCirraDoc* parent, const gui::TRect& area) : TCirraDoc(parent, 1), Area(area) {}
  TCirraView* CreateView(const TCreateViewInfo& info) override {
    if (info.Kind != ViewKind::InDrawingWindow) return nullptr;
    return new TShapeView(*this, info.Creator, Area, Draws);
  }
  class TShapeView : public TViewInWindow {
   public:
    TShapeView(TCirraDoc& doc, TCirraView* parent, const gui::TRect& area, int& draws)
        : TViewInWindow(doc, ViewKind::InDrawingWindow, parent, area), Draws(draws) {}
    void Draw(gui::TDC&, float, const gui::TRect&) override { ++Draws; }
    int& Draws;
  };
  gui::TRect Area;
  int Draws = 0;
};

// Stands for the MDI client: counts what the base sends it.
class TClient : public gui::TWindow {
 public:
  long Count(gui::TParam1, gui::TParam2 p2) {
    Last = p2;
    return ++Seen, 0;
  }
  long Focus(gui::TParam1, gui::TParam2) { return ++Focuses, 0; }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  int Seen = 0;
  int Focuses = 0;
  gui::TParam2 Last = 0;
};
const gui::TResponseTable TClient::ResponseTable{&gui::TWindow::ResponseTable,
                                                 {gui::OnMessage(ClientMsg::FrameView, &TClient::Count),
                                                  gui::OnMessage(ClientMsg::FocusView, &TClient::Focus)}};

struct Fixture {
  Fixture() {
    SetMDIClient(&client);
    SetMenuBuilder([this](TCirraView* view) { menus.push_back(view); });
  }
  ~Fixture() {
    SetMDIClient(nullptr);
    SetMenuBuilder({});
  }
  TClient client;
  gui::TWindow desktop;
  std::vector<TCirraView*> menus;
};

TEST(MainDoc, FirstEditOpensAWindowAndASecondActivatesIt) {
  Fixture f;
  ASSERT_TRUE(f.desktop.Create());
  f.desktop.Show();
  TMainDoc doc("gtwh1997.cir", nullptr, 1204, 1205);
  new TShape(&doc, {0, 0, 10, 10});
  doc.Edit(&f.desktop);
  auto* root = dynamic_cast<TViewInWindow*>(doc.FindView(ViewKind::DocumentWindow));
  ASSERT_NE(root, nullptr);
  TWindowWithViews* window = root->Window();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->GetWidget(), nullptr);
  EXPECT_EQ(window->GetCaption(), "gtwh1997.cir");
  EXPECT_EQ(f.client.Seen, 1);  // framed once
  EXPECT_EQ(f.client.Last, reinterpret_cast<gui::TParam2>(root));
  EXPECT_EQ(window->Views().size(), 1u);  // the child got its view at once
  EXPECT_TRUE(window->IsWindowVisible());

  window->Show(false);
  doc.Edit(&f.desktop);
  EXPECT_EQ(doc.FindView(ViewKind::DocumentWindow), root);
  EXPECT_EQ(f.desktop.Children().size(), 1u);
  EXPECT_EQ(f.client.Seen, 1);
  EXPECT_TRUE(window->IsWindowVisible());
}

TEST(WindowWithViews, NewChildrenGetViewsAndDeletedOnesLoseThem) {
  Fixture f;
  TMainDoc doc("a.cir", nullptr, 1, 2);
  TWindowWithViews window(&f.desktop, doc);
  EXPECT_TRUE(window.Views().empty());
  auto* first = new TShape(&doc, {0, 0, 10, 10});
  auto* second = new TShape(&doc, {20, 0, 30, 10});
  EXPECT_TRUE(window.Views().empty());  // not before the update
  doc.UpdateViews(0);
  ASSERT_EQ(window.Views().size(), 2u);
  EXPECT_EQ(window.Views()[0]->GetDocument(), first);
  EXPECT_EQ(window.Views()[1]->GetDocument(), second);
  doc.UpdateViews(0);  // no second view for a child that has one
  EXPECT_EQ(window.Views().size(), 2u);
  delete first;
  ASSERT_EQ(window.Views().size(), 1u);
  EXPECT_EQ(window.Views()[0]->GetDocument(), second);
}

TEST(WindowWithViews, FocusChangeReachesTheMenuBuilderAndTheClient) {
  Fixture f;
  TMainDoc doc("a.cir", nullptr, 1, 2);
  new TShape(&doc, {0, 0, 10, 10});
  TWindowWithViews window(&f.desktop, doc);
  TViewInWindow* view = window.Views().at(0);
  window.SetFocusView(view);
  window.SetFocusView(view);  // no change, nothing sent
  EXPECT_EQ(f.menus, std::vector<TCirraView*>{view});
  EXPECT_EQ(f.client.Focuses, 1);
  window.SetFocusView(nullptr);
  EXPECT_EQ(f.menus, (std::vector<TCirraView*>{view, nullptr}));
  EXPECT_EQ(f.client.Focuses, 2);
}

TEST(WindowWithViews, WorldToScreenScalesThenScrolls) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  TWindowWithViews window(nullptr, doc);
  // Expected pixels by hand: world x scale, to the nearest, minus scroll.
  struct Case {
    float scale;
    gui::TPoint scroll, world, screen;
  };
  const Case cases[] = {
      {1.0f, {0, 0}, {14, 25}, {14, 25}},     {2.0f, {10, 0}, {7, 3}, {4, 6}},
      {0.5f, {0, 0}, {-6, -3}, {-3, -2}},     {0.5f, {0, 0}, {5, 7}, {3, 4}},  // halves away from 0
      {1.5f, {-20, 30}, {10, 10}, {35, -15}},
  };
  for (const Case& c : cases) {
    window.SetScale(c.scale);
    window.ScrollTo(c.scroll);
    EXPECT_EQ(window.WorldToScreen(c.world), c.screen) << c.scale << " at " << c.world.x << "," << c.world.y;
  }
  window.SetScale(2.0f);
  window.ScrollTo({10, 0});
  EXPECT_EQ(window.WorldToScreen(gui::TRect{0, 0, 10, 5}), (gui::TRect{-10, 0, 10, 10}));
  window.SetScale(0.0f);  // refused
  window.SetScale(-1.0f);
  EXPECT_EQ(window.GetScale(), 2.0f);
}

TEST(WindowWithViews, ScrollBarsReachOverTheExtentsAndWhatIsShown) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  new TShape(&doc, {0, 0, 400, 50});
  TWindowWithViews window(nullptr, doc);
  ASSERT_TRUE(window.Create());
  window.GetWidget()->resize(200, 100);
  window.SetScrollBarRange();
  QScrollBar* across = nullptr;
  QScrollBar* down = nullptr;
  for (QScrollBar* bar : window.GetWidget()->findChildren<QScrollBar*>()) {
    (bar->orientation() == Qt::Horizontal ? across : down) = bar;
  }
  ASSERT_TRUE(across && down);
  // 400 pixels of drawing in 200 shown: 0 to 200 across, a page of 200 and
  // a step of 10; the 50 pixels down fit, so no bar there.
  EXPECT_FALSE(across->isHidden());
  EXPECT_TRUE(down->isHidden());
  EXPECT_EQ(across->minimum(), 0);
  EXPECT_EQ(across->maximum(), 200);
  EXPECT_EQ(across->pageStep(), 200);
  EXPECT_EQ(across->singleStep(), 10);

  across->setValue(60);  // the user drags the thumb
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{60, 0}));
  window.ScrollTo({-30, 0});  // before the drawing: the bar reaches back to it
  EXPECT_EQ(across->minimum(), -30);
  EXPECT_EQ(across->value(), -30);

  // The wheel: three steps a notch, Shift across, never past the bars' ends.
  window.MouseWheel(-1, gui::MouseKey::Shift);
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{0, 0}));
  for (int i = 0; i < 9; ++i) window.MouseWheel(-1, gui::MouseKey::Shift);
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{200, 0}));
  window.MouseWheel(-1, 0);  // nothing to go to down
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{200, 0}));

  // Automatic scrolling: only with the mouse captured and outside, one step
  // towards it on each axis.
  window.MouseMessage(gui::Msg::MouseMove, 0, {250, -5});
  window.AutoScroll();
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{200, 0}));
  window.SetCapture();
  window.AutoScroll();
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{210, -10}));
  window.MouseMessage(gui::Msg::MouseMove, 0, {50, 50});
  window.AutoScroll();
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{210, -10}));
  window.ReleaseCapture();
}

TEST(WindowWithViews, ZoomFitsTheRectangleAndRefusesADegenerateOne) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  TWindowWithViews window(nullptr, doc);
  ASSERT_TRUE(window.Create());
  window.GetWidget()->resize(200, 100);
  ASSERT_EQ(window.GetClientRect(), (gui::TRect{0, 0, 200, 100}));

  // 200 x 100 pixels over 50 x 50 world units: the height limits, scale 2.
  EXPECT_TRUE(window.ZoomRectangle({10, 20, 60, 70}));
  EXPECT_EQ(window.GetScale(), 2.0f);
  EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{20, 40}));
  EXPECT_EQ(window.WorldToScreen(gui::TPoint{10, 20}), (gui::TPoint{0, 0}));

  for (const gui::TRect& flat : {gui::TRect{0, 0, 0, 10}, gui::TRect{0, 0, 10, 0}, gui::TRect{5, 5, 1, 9}}) {
    EXPECT_FALSE(window.ZoomRectangle(flat));
    EXPECT_EQ(window.GetScale(), 2.0f);
    EXPECT_EQ(window.ScrollPosition(), (gui::TPoint{20, 40}));
  }
}

TEST(WindowWithViews, FindNextViewGoesThroughTheViewsUnderAPointInOrder) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  new TShape(&doc, {0, 0, 10, 10});
  new TShape(&doc, {20, 0, 30, 10});
  new TShape(&doc, {5, 5, 25, 15});
  TWindowWithViews window(nullptr, doc);
  const auto v = window.Views();
  ASSERT_EQ(v.size(), 3u);
  struct Case {
    gui::TPoint world;
    const TViewInWindow* after;
    const TViewInWindow* next;
  };
  const Case cases[] = {
      {{6, 6}, nullptr, v[0]}, {{6, 6}, v[0], v[2]}, {{6, 6}, v[2], nullptr},
      {{22, 6}, nullptr, v[1]}, {{22, 6}, v[1], v[2]}, {{15, 2}, nullptr, nullptr},
      {{10, 5}, nullptr, v[2]},  // the right edge is outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window.FindNextView(c.world, c.after), c.next) << c.world.x << "," << c.world.y;
  }
}

TEST(WindowWithViews, ExtentsAndSelectionRegionJoinTheAreas) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  new TShape(&doc, {0, 0, 10, 10});
  new TShape(&doc, {20, -5, 30, 10});
  new TShape(&doc, {5, 5, 25, 15});
  TWindowWithViews window(nullptr, doc);
  const auto v = window.Views();
  EXPECT_EQ(window.Extents(), (gui::TRect{0, -5, 30, 15}));
  EXPECT_EQ(window.RegionOfSelection(), gui::TRect{});
  window.SelectView(v[0], true);
  window.SelectView(v[2], true);
  EXPECT_EQ(window.Selection(), (std::vector<TViewInWindow*>{v[0], v[2]}));
  EXPECT_EQ(window.RegionOfSelection(), (gui::TRect{0, 0, 25, 15}));
  window.ClearSelection();
  EXPECT_TRUE(window.Selection().empty());
}

TEST(DocIndexWindow, ListsTheOpenFilesAndOpensThePickedOne) {
  Fixture f;
  ASSERT_TRUE(f.desktop.Create());
  TCirraDoc root;
  auto* first = new TMainDoc("a.cir", &root, 1, 2);
  new TCirraDoc(&root, 5);  // no document of its own: not listed
  auto* second = new TMainDoc("b.cir", &root, 1, 2);
  TDocIndexWindow index(&f.desktop, root);
  ASSERT_TRUE(index.Create());
  auto* list = qobject_cast<QListWidget*>(index.GetWidget());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "b.cir");

  second->SetName("c.cir");
  root.UpdateNotify(0);
  EXPECT_EQ(list->item(1)->text(), "c.cir");

  SetMDIClient(nullptr);  // no client: the window goes under the index's parent
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_NE(second->FindView(ViewKind::DocumentWindow), nullptr);
  EXPECT_EQ(first->FindView(ViewKind::DocumentWindow), nullptr);
  index.OpenDocument(7);  // past the list: nothing
}

// A document of a file that the index shows: listed indented under it.
class TIndexedDoc : public TMainDoc {
 public:
  TIndexedDoc(const QString& name, TCirraDoc* parent) : TCirraDoc(parent, 0), TMainDoc(name, parent, 1, 2) {}
  bool Indexed() const override { return true; }
};

TEST(DocIndexWindow, ListsTheTablesAndGraphsOfEachFileUnderItAndOpensThem) {
  Fixture f;
  ASSERT_TRUE(f.desktop.Create());
  TCirraDoc root;
  auto* first = new TMainDoc("a.cir", &root, 1, 2);
  new TMainDoc("Scheme", first, 1, 2);  // a menu opens it: not listed
  auto* table = new TIndexedDoc("Turbine inlets", first);
  new TMainDoc("b.cir", &root, 1, 2);
  TDocIndexWindow index(&f.desktop, root);
  ASSERT_TRUE(index.Create());
  auto* list = qobject_cast<QListWidget*>(index.GetWidget());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "a.cir");
  EXPECT_EQ(list->item(1)->text(), "    Turbine inlets");
  EXPECT_EQ(list->item(2)->text(), "b.cir");
  SetMDIClient(nullptr);
  index.OpenDocument(1);
  EXPECT_NE(table->FindView(ViewKind::DocumentWindow), nullptr);
}

TEST(WindowWithViews, PaintDrawsOnlyTheViewsInTheWorldRectangleShown) {
  TMainDoc doc("a.cir", nullptr, 1, 2);
  auto* inside = new TShape(&doc, {0, 0, 10, 10});
  auto* outside = new TShape(&doc, {100, 0, 110, 10});
  TWindowWithViews window(nullptr, doc);
  window.SetScale(2.0f);
  window.ScrollTo({-10, 0});  // the pixels 0..40 across show world -5..15
  QImage image(40, 40, QImage::Format_RGB32);
  gui::TPainterDC dc(image);
  window.Paint(dc, false, {0, 0, 40, 40});
  EXPECT_EQ(inside->Draws, 1);
  EXPECT_EQ(outside->Draws, 0);
}

// A view that answers kAsk with its own number.
constexpr int kAsk = 334;
class TAnswering : public TCirraView {
 public:
  TAnswering(TCirraDoc& doc, TCirraView* parent, long reply) : TCirraView(doc, 11, parent), Reply(reply) {}
  long OnAsk(gui::TParam1, gui::TParam2) { return ++Runs, Reply; }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  long Reply;
  int Runs = 0;
};
const gui::TResponseTable TAnswering::ResponseTable{&gui::TEventHandler::ResponseTable,
                                                    {gui::OnMessage(kAsk, &TAnswering::OnAsk)}};

TEST(CirraView, MessagesTakeTheDocumentsDirectionsOverTheViewTree) {
  TCirraDoc doc;
  TAnswering top(doc, nullptr, 1);
  auto* middle = new TCirraView(doc, 11, &top);
  auto* low = new TAnswering(doc, middle, 2);
  auto* other = new TAnswering(doc, &top, 3);
  struct Case {
    TCirraView* from;
    unsigned direction;
    long answer;
    int top_runs, low_runs, other_runs;
  };
  const Case cases[] = {
      {middle, 1, 0, 0, 0, 0}, {middle, 64, 1, 1, 0, 0}, {low, 32, 1, 1, 0, 0},
      {&top, 4, 2, 0, 1, 1},   {&top, 129, 1, 1, 0, 0},  {middle, 5 | 64, 2, 0, 1, 0},
  };
  for (const Case& c : cases) {
    top.Runs = low->Runs = other->Runs = 0;
    EXPECT_EQ(c.from->Message(kAsk, 0, c.direction), c.answer) << c.direction;
    EXPECT_EQ(top.Runs, c.top_runs) << c.direction;
    EXPECT_EQ(low->Runs, c.low_runs) << c.direction;
    EXPECT_EQ(other->Runs, c.other_runs) << c.direction;
  }
  EXPECT_EQ(doc.FindView(11), &top);
  EXPECT_EQ(top.FindChildView(doc), middle);
}

TEST(OvistaHelp, GoesToTheInteractionService) {
  gui::testing::Script().ClearCalls();
  HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, 38);
  const auto& calls = gui::testing::Script().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(calls[0].Text, "Corvane.chm");
  EXPECT_EQ(calls[0].Style, gui::Help::Context);
  EXPECT_EQ(calls[0].Data, 38);
}

}  // namespace
}  // namespace corvane::ovista::views_test
