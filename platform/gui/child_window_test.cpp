// Child windows: mouse messages with key bits and points, capture, the
// backing image, invalidation with and without erasing, the scroller and
// cursors.

#include "platform/gui/client_dc.h"
#include "platform/gui/window.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::gui {
namespace {

struct TMouseCall {
  int Message;
  unsigned Keys;
  TPoint Point;
  friend bool operator==(const TMouseCall&, const TMouseCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const TMouseCall& call) {
  return out << std::hex << call.Message << std::dec << " keys " << call.Keys << " at (" << call.Point.x << ","
             << call.Point.y << ")";
}

// Captures the mouse while its left button is down; records every mouse
// message and every paint.
class TTracker : public TWindow {
 public:
  using TWindow::TWindow;
  void EvLButtonDown(unsigned keys, const TPoint& p) {
    Calls.push_back({Msg::LButtonDown, keys, p});
    SetCapture();
  }
  void EvMouseMove(unsigned keys, const TPoint& p) { Calls.push_back({Msg::MouseMove, keys, p}); }
  void EvLButtonUp(unsigned keys, const TPoint& p) {
    Calls.push_back({Msg::LButtonUp, keys, p});
    ReleaseCapture();
  }
  void Paint(TDC& dc, bool erase, const TRect& rect) override {
    Paints.push_back(erase);
    PaintedRect = rect;
    Origin = dc.GetViewportOrg();
    dc.SelectObject(TBrush::Solid(TColor::LtBlue));
    dc.SelectObject(TPen{TColor::LtBlue, 1, TPenStyle::Null});
    dc.Rectangle({10, 10, 20, 20});
  }
  std::vector<TMouseCall> Calls;
  std::vector<bool> Paints;
  TRect PaintedRect;
  TPoint Origin;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TTracker::ResponseTable{&TWindow::ResponseTable,
                                             {OnMouse(Msg::LButtonDown, &TTracker::EvLButtonDown),
                                              OnMouse(Msg::MouseMove, &TTracker::EvMouseMove),
                                              OnMouse(Msg::LButtonUp, &TTracker::EvLButtonUp)}};

// A top-level window with the tracker at (10, 10) and another child at
// (150, 10), both 100 x 80.
struct TScene {
  TScene() {
    Top.Create();
    Top.GetWidget()->resize(300, 200);
    Tracker.GetWidget()->setGeometry(10, 10, 100, 80);
    Other.GetWidget()->setGeometry(150, 10, 100, 80);
    Top.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Top.GetWidget()));
  }
  TWindow Top;
  TTracker Tracker{&Top};
  TWindow Other{&Top};
};

TEST(ChildWindow, MouseMessagesCarryShiftBitsAndPointsAndCaptureHoldsOutside) {
  TScene scene;
  QWidget* tracker = scene.Tracker.GetWidget();
  QWidget* other = scene.Other.GetWidget();

  QTest::mousePress(tracker, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 30));
  ASSERT_EQ(TWindow::GetCapture(), &scene.Tracker);
  // Over the other child, then beyond the top-level window: still ours,
  // with points relative to the tracker.
  QTest::mouseMove(other, QPoint(5, 5));
  QTest::mouseMove(scene.Top.GetWidget(), QPoint(-40, 250));
  QTest::mouseRelease(other, Qt::LeftButton, Qt::ShiftModifier, QPoint(6, 7));
  EXPECT_EQ(TWindow::GetCapture(), nullptr);

  ASSERT_GE(scene.Tracker.Calls.size(), 4u);
  EXPECT_EQ(scene.Tracker.Calls.front(),
            (TMouseCall{Msg::LButtonDown, MouseKey::LButton | MouseKey::Shift, {20, 30}}));
  EXPECT_EQ(scene.Tracker.Calls.back(), (TMouseCall{Msg::LButtonUp, MouseKey::Shift, {146, 7}}));
  std::vector<TPoint> moves;
  for (const TMouseCall& call : scene.Tracker.Calls) {
    if (call.Message == Msg::MouseMove) moves.push_back(call.Point);
  }
  EXPECT_EQ(moves, (std::vector<TPoint>{{145, 5}, {-50, 240}}));

  // Without capture the other child has the mouse.
  scene.Tracker.Calls.clear();
  QTest::mouseMove(other, QPoint(8, 8));
  QTest::mouseClick(other, Qt::LeftButton, Qt::ControlModifier, QPoint(8, 8));
  EXPECT_TRUE(scene.Tracker.Calls.empty());
  EXPECT_EQ(TWindow::GetCapture(), nullptr);
}

TEST(ChildWindow, PackedPointsKeepTheirSign) {
  for (const TPoint p : {TPoint{0, 0}, TPoint{-1, 1}, TPoint{32767, -32768}, TPoint{-50, 240}}) {
    const TParam2 packed = PackPoint(p.x, p.y);
    EXPECT_EQ(PointX(packed), p.x);
    EXPECT_EQ(PointY(packed), p.y);
  }
  EXPECT_EQ(PackPoint(-5 & 0xFFFF, 3), 0x3FFFB);
}

TEST(ChildWindow, DrawingOutsideAPaintShowsAndInvalidationErasesOnlyWhenAsked) {
  TScene scene;
  TTracker& window = scene.Tracker;
  window.UpdateWindow();
  ASSERT_FALSE(window.Paints.empty());
  const QColor blue(0, 0, 255), white(255, 255, 255), black(0, 0, 0);
  {
    TClientDC dc(window);
    dc.PatBlt({50, 50, 60, 60}, TPatOp::Blackness);
  }
  QImage shown = window.GetWidget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(55, 55), black);
  EXPECT_EQ(shown.pixelColor(15, 15), blue);

  window.Paints.clear();
  window.InvalidateRect({0, 0, 40, 40}, false);
  window.UpdateWindow();
  EXPECT_EQ(window.Paints, std::vector<bool>{false});
  EXPECT_EQ(window.PaintedRect, (TRect{0, 0, 40, 40}));
  EXPECT_EQ(window.GetWidget()->grab().toImage().pixelColor(55, 55), black);

  window.Invalidate(true);
  window.UpdateWindow();
  EXPECT_EQ(window.Paints, (std::vector<bool>{false, true}));
  shown = window.GetWidget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(55, 55), white);
  EXPECT_EQ(shown.pixelColor(15, 15), blue);
}

TEST(ChildWindow, ScrollerMovesThePaintOriginAndScrollsTowardsACapturedMouse) {
  TScene scene;
  TTracker& window = scene.Tracker;
  window.SetScroller(std::make_unique<TScroller>(window, 40, 30, 10, 5));
  TScroller& scroller = *window.Scroller();
  scroller.ScrollTo(2, 1);
  window.UpdateWindow();
  EXPECT_EQ(window.Origin, (TPoint{-80, -30}));
  scroller.ScrollTo(99, -3);
  EXPECT_EQ(scroller.XPos, 10);
  EXPECT_EQ(scroller.YPos, 0);

  scroller.ScrollTo(5, 2);
  scroller.AutoScroll();  // not captured: nothing
  EXPECT_EQ(scroller.XPos, 5);
  QTest::mousePress(window.GetWidget(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(scene.Top.GetWidget(), QPoint(200, 0));  // right of it and above
  scroller.AutoScroll();
  EXPECT_EQ(scroller.XPos, 6);
  EXPECT_EQ(scroller.YPos, 1);
  QTest::mouseMove(window.GetWidget(), QPoint(50, 40));  // inside
  scroller.AutoScroll();
  EXPECT_EQ(scroller.XPos, 6);
  EXPECT_EQ(scroller.YPos, 1);
  QTest::mouseRelease(window.GetWidget(), Qt::LeftButton, {}, QPoint(50, 40));
}

TEST(ChildWindow, SystemAndModuleCursors) {
  TScene scene;
  TWindow& window = scene.Tracker;
  const std::pair<TSystemCursor, Qt::CursorShape> cursors[] = {
      {TSystemCursor::Arrow, Qt::ArrowCursor},       {TSystemCursor::Wait, Qt::WaitCursor},
      {TSystemCursor::Cross, Qt::CrossCursor},       {TSystemCursor::SizeNWSE, Qt::SizeFDiagCursor},
      {TSystemCursor::SizeNESW, Qt::SizeBDiagCursor}, {TSystemCursor::SizeNS, Qt::SizeVerCursor},
      {TSystemCursor::SizeWE, Qt::SizeHorCursor},
  };
  for (const auto& [cursor, shape] : cursors) {
    window.SetCursor(cursor);
    EXPECT_EQ(window.GetWidget()->cursor().shape(), shape);
  }
  static const char* const pen[] = {"3 3 2 1", ". c #000000", "  c None", ". .", " . ", ". ."};
  TModule module("Tools");
  module.AddCursor(12420, TCursorResource{pen, 1, 1});
  window.SetCursor(module, 12420);
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::BitmapCursor);
  window.SetCursor(module, 999);
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace corvane::gui

namespace corvane::gui {
namespace {

QScrollBar* Bar(QWidget* widget, Qt::Orientation orientation) {
  for (QScrollBar* bar : widget->findChildren<QScrollBar*>()) {
    if (bar->orientation() == orientation) return bar;
  }
  return nullptr;
}

void TurnWheel(QWidget* widget, int notches, Qt::KeyboardModifiers keys = {}) {
  QWheelEvent event(QPointF(30, 30), widget->mapToGlobal(QPointF(30, 30)), QPoint(),
                    QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, keys, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(widget, &event);
}

TEST(ChildWindow, ScrollerShowsItsRangeOnBarsThatTheUserAndTheWheelMove) {
  TScene scene;
  TTracker& window = scene.Tracker;
  QWidget* widget = window.GetWidget();
  window.SetScroller(std::make_unique<TScroller>(window, 40, 30, 10, 5));
  TScroller& scroller = *window.Scroller();
  QScrollBar* across = Bar(widget, Qt::Horizontal);
  QScrollBar* down = Bar(widget, Qt::Vertical);
  ASSERT_TRUE(across && down);
  EXPECT_FALSE(across->isHidden());
  EXPECT_EQ(across->maximum(), 10);
  EXPECT_EQ(down->maximum(), 5);
  // The client area leaves the bars out.
  const TRect client = window.GetClientRect();
  EXPECT_EQ(client.right, 100 - down->sizeHint().width());
  EXPECT_EQ(client.bottom, 80 - across->sizeHint().height());

  down->setValue(3);  // as a drag of the thumb would
  EXPECT_EQ(scroller.YPos, 3);
  scroller.ScrollTo(4, 1);
  EXPECT_EQ(across->value(), 4);
  EXPECT_EQ(down->value(), 1);

  TurnWheel(widget, -1);  // one notch towards the user: three lines down
  EXPECT_EQ(scroller.YPos, 4);
  TurnWheel(widget, -1);  // no further than the range
  EXPECT_EQ(scroller.YPos, 5);
  TurnWheel(widget, 1, Qt::ShiftModifier);
  EXPECT_EQ(scroller.XPos, 1);
  EXPECT_EQ(scroller.YPos, 5);

  scroller.SetRange(0, 0);  // nowhere to go: no bars, the whole widget is client
  EXPECT_TRUE(across->isHidden());
  EXPECT_TRUE(down->isHidden());
  EXPECT_EQ(window.GetClientRect(), (TRect{0, 0, 100, 80}));
}

}  // namespace
}  // namespace corvane::gui
