// Printing a drawing onto one page through the print document, and the
// context menus of shape views.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <memory>
#include <variant>
#include <vector>

#include "frontend/drawing/print_view.h"
#include "frontend/drawing/test_fixture.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/print.h"
#include "platform/outside/ovista/print.h"

namespace corvane::drawing {
namespace {

using testing::DrawingFixture;

std::vector<gui::TRect> Rectangles(const gui::TPicture& picture) {
  std::vector<gui::TRect> rects;
  for (const gui::TPicture::TRecord& record : picture.GetRecords()) {
    if (const auto* r = std::get_if<gui::TPicture::TRectangle>(&record.Figure)) rects.push_back(r->Rect);
  }
  return rects;
}

// A drawing of test shapes in a window that is never shown.
struct TDrawing {
  explicit TDrawing(const std::vector<gui::TRect>& shapes) {
    for (const gui::TRect& r : shapes) new testing::TTestShape(&Picture, r);
    Window = std::make_unique<TDrawContext2>(&Picture, ovista::TCreateViewInfo{ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr});
  }
  testing::TTestPicture Picture;
  std::unique_ptr<TDrawContext2> Window;
};

class PrintDrawing : public ::testing::Test, public DrawingFixture {
 protected:
  // Fits the drawing into the available rectangle; the part, or none.
  std::unique_ptr<ovista::TPagePart> Fit(TPrintDrawing& print, const gui::TRect& available, float& scale,
                                         gui::TRect& used) {
    print.SetDataExtents();
    ovista::TPagePart* part = nullptr;
    EXPECT_FALSE(print.FitData(available, nullptr, scale, used, part));
    return std::unique_ptr<ovista::TPagePart>(part);
  }
};

TEST_F(PrintDrawing, TheDrawingFromTheOriginFitsOntoThePageAtTheSmallerQuotient) {
  struct Case {
    std::vector<gui::TRect> shapes;
    gui::TRect available;
    gui::TRect extents;  // printed, world units
    float scale;
    gui::TRect used;
  };
  const Case cases[] = {
      // What lies left of and above the origin is cut: 400 x 300 on a
      // square of 1000 gives 2.5 (width) against 3.33.
      {{{-50, -50, 100, 100}, {200, 150, 400, 300}}, {0, 0, 1000, 1000}, {0, 0, 400, 300}, 2.5f, {0, 0, 1000, 750}},
      // Twice as wide as high on a square page: the width's quotient 2,
      // the used part as wide as the page, half as high, at its corner.
      {{{0, 0, 400, 200}}, {100, 100, 900, 900}, {0, 0, 400, 200}, 2.0f, {100, 100, 900, 500}},
      // Both quotients equal.
      {{{10, 10, 100, 100}}, {0, 0, 300, 300}, {0, 0, 100, 100}, 3.0f, {0, 0, 300, 300}},
      // Higher than wide: the height's quotient 0.5.
      {{{0, 0, 200, 1000}}, {20, 30, 2020, 530}, {0, 0, 200, 1000}, 0.5f, {20, 30, 120, 530}},
  };
  for (const Case& c : cases) {
    TDrawing drawing(c.shapes);
    TPrintDrawing print(*drawing.Window);
    float scale = 1.0f;
    gui::TRect used;
    const std::unique_ptr<ovista::TPagePart> part = Fit(print, c.available, scale, used);
    EXPECT_EQ(print.GetDataExtents(), c.extents);
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(scale, c.scale);
    EXPECT_FLOAT_EQ(part->GetScale(), c.scale);
    EXPECT_EQ(used, c.used);
    EXPECT_TRUE(part->GetData() == TDrawingPart(c.extents));
    EXPECT_FALSE(part->GetData() == TDrawingPart({0, 0, 1, 1}));
  }
}

TEST_F(PrintDrawing, ADrawingWithNothingRightOfOrBelowTheOriginMakesNoPage) {
  const std::vector<std::vector<gui::TRect>> drawings = {
      {},                                         // empty
      {{-100, -100, -10, -10}},                   // wholly before the origin
      {{-100, 10, 0, 80}},                        // no width right of it
      {{10, -80, 60, 0}},                         // no height below it
  };
  for (const std::vector<gui::TRect>& shapes : drawings) {
    TDrawing drawing(shapes);
    TPrintDrawing print(*drawing.Window);
    float scale = 1.0f;
    gui::TRect used;
    EXPECT_EQ(Fit(print, {0, 0, 1000, 1000}, scale, used), nullptr) << shapes.size();
    EXPECT_FLOAT_EQ(scale, 1.0f);
  }
  // Nor does a page without room.
  AddShape({0, 0, 100, 100});
  TPrintDrawing print(*Window);
  float scale = 1.0f;
  gui::TRect used;
  EXPECT_EQ(Fit(print, {0, 0, 0, 500}, scale, used), nullptr);
}

TEST_F(PrintDrawing, PrintingPaintsAtThePartsScaleAndPlaceAndPutsScaleAndOriginBack) {
  AddShape({20, 10, 120, 60});
  AddShape({-40, 0, -20, 20});  // cut off: no part of the page
  Window->SetScale(1.5f);
  Window->ScrollTo({30, 40});
  TPrintDrawing print(*Window);
  float scale = 1.0f;
  gui::TRect used;
  std::unique_ptr<ovista::TPagePart> part = Fit(print, {0, 0, 480, 480}, scale, used);
  ASSERT_NE(part, nullptr);
  ASSERT_FLOAT_EQ(scale, 4.0f);  // 120 x 60 on 480 x 480
  part->Position = {100, 50};

  gui::TMetaFileDC dc;
  dc.SetWindowOrg({7, 3});
  print.Print(dc, *part);
  // (20, 10, 120, 60) x 4 = (80, 40, 480, 240), then by the position and
  // the context's own origin: (173, 87, 573, 287). The scroll position
  // plays no part.
  EXPECT_EQ(Rectangles(dc.GetPicture()), (std::vector<gui::TRect>{{173, 87, 573, 287}}));
  EXPECT_EQ(dc.GetWindowOrg(), (gui::TPoint{7, 3}));
  EXPECT_FLOAT_EQ(Window->GetScale(), 1.5f);
  EXPECT_EQ(Window->ScrollPosition(), (gui::TPoint{30, 40}));
}

TEST_F(PrintDrawing, TheWindowHandsItselfToThePrintDocumentWhichPrintsItOnOnePage) {
  AddShape({0, 0, 159, 80});
  // A PDF file's pages have 300 dots to the inch.
  gui::TPrinter printer;
  printer.SetOutputFile(QString::fromStdString(::testing::TempDir() + "drawing.pdf"));
  ovista::TPrintDocument document(printer, "Drawing", ovista::TPageData{});
  EXPECT_EQ(Window->SendMessage(ovista::AddToPrintDocMsg, 0, 0), 0);
  EXPECT_EQ(Window->SendMessage(ovista::AddToPrintDocMsg, 0, reinterpret_cast<gui::TParam2>(&document)), 1);
  ASSERT_EQ(document.Views().size(), 1u);
  EXPECT_EQ(document.Views()[0]->GetDocument(), &Picture);

  // An A4 page: the body is 236..2303 across and 243..3265 down, 2067 =
  // 13 x 159 pixels wide, so the scale is 13 and the drawing 1040 high.
  const gui::TRect area{0, 0, 2480, 3508};
  ASSERT_EQ(document.Layout(area, 300).Body, (gui::TRect{236, 243, 2303, 3265}));
  gui::TMetaFileDC dc;
  document.PrintPage(dc, 1, area);
  EXPECT_EQ(document.PageCount(), 1);
  EXPECT_EQ(Rectangles(dc.GetPicture()), (std::vector<gui::TRect>{{236, 243, 2303, 1283}}));
}

TEST_F(PrintDrawing, APrintOnlyWindowEndsWithItsPrintViewAndAShownOneStays) {
  AddShape({0, 0, 50, 50});
  auto* printOnly = new TDrawContext2(&Picture, {ovista::ViewKind::PrintOnly, 0, nullptr, nullptr});
  printOnly->Create();
  const std::weak_ptr<bool> gone = printOnly->AliveToken();
  const std::weak_ptr<bool> shown = Window->AliveToken();
  {
    TPrintDrawing forPrinting(*printOnly);
    TPrintDrawing forScreen(*Window);
  }
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(shown.expired());
  EXPECT_NE(Window->GetWidget(), nullptr);
}

// ---- Context menus of shape views -------------------------------------------

class ShapeMenu : public ::testing::Test, public DrawingFixture {
 protected:
  // A shape whose view uses the library's plain test view, which answers
  // the right click itself, is no use here: this one is a bare TDrawView.
  class TPlainShape : public TDrawDoc {
   public:
    TPlainShape(ovista::TCirraDoc* parent, const gui::TRect& extent) : ovista::TCirraDoc(parent, 0), TDrawDoc(parent) {
      Extent = extent;
    }
    ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override {
      struct TView : TDrawView {
        using TDrawView::TDrawView;
        void Draw(gui::TDC&, float) override {}
      };
      return info.Kind == ovista::ViewKind::InDrawingWindow ? new TView(this, info) : nullptr;
    }
  };
  static gui::TModule& Menus() {
    static gui::TModule module = [] {
      gui::TModule m("shapes");
      m.AddMenu(700, {{"Shape", {{DrawCmd::Grid, "&Grid"}, {DrawCmd::EditCopy, "&Copy"}, {"&Zoom", {{DrawCmd::ZoomOut, "Out"}}}}}});
      m.AddMenu(701, {{"Document", {{DrawCmd::ZoomNormal, "&Normal"}}}});
      return m;
    }();
    return module;
  }
  TDrawView* Add(const gui::TRect& extent) {
    auto* shape = new TPlainShape(&Picture, extent);
    Picture.UpdateViews(0);
    return dynamic_cast<TDrawView*>(Window->RootView().FindChildView(*shape));
  }
  QMenu* RightClickAt(const QPoint& p) {
    QTest::mousePress(Widget(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(Widget(), Qt::RightButton, Qt::NoModifier, p);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (QAction* action : menu.actions()) texts << action->text();
    return texts;
  }
};

TEST_F(ShapeMenu, ARightClickOnAShapeShowsItsViewsMenuWhoseCommandsGoToTheWindow) {
  TDrawView* view = Add({20, 20, 120, 80});
  view->SetViewMenu(700, &Menus());
  QMenu* menu = RightClickAt({50, 50});
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Texts(*menu), (QStringList{"&Grid", "&Copy", "&Zoom"}));
  // Copy asks for a selection, and there is none.
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  EXPECT_EQ(Window->GetFocusView(), view);
  EXPECT_FALSE(Window->Flags() & DrawFlag::Grid);
  menu->actions()[0]->trigger();
  EXPECT_TRUE(Window->Flags() & DrawFlag::Grid);
  menu->close();
  QApplication::processEvents();
}

TEST_F(ShapeMenu, WithoutAViewMenuTheDocumentsMenuShowsAndWithNeitherNothing) {
  TDrawView* withDocMenu = Add({20, 20, 120, 80});
  withDocMenu->GetDocument()->SetDocMenu(701, &Menus());
  Add({200, 20, 300, 80});
  QMenu* menu = RightClickAt({50, 50});
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Texts(*menu), QStringList{"&Normal"});
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(RightClickAt({250, 50}), nullptr);
}

}  // namespace
}  // namespace corvane::drawing
