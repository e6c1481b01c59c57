// Views drawn in a window, and the window that holds them: it maps world
// units to pixels by a scale and a scroll position, keeps the selection and
// the focus view, and finds the views under a point.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/gui/gdi.h"
#include "platform/gui/window.h"
#include "platform/outside/ovista/view.h"

class QMenu;

namespace corvane::ovista {

class TWindowWithViews;

class TViewInWindow : public TCirraView {
 public:
  // The area is in world units.
  TViewInWindow(TCirraDoc& doc, std::int32_t kind, TCirraView* parent, const gui::TRect& area = {});

  const gui::TRect& GetViewArea() const { return Area; }
  void SetViewArea(const gui::TRect& area) { Area = area; }
  bool Contains(const gui::TPoint& world) const;
  // The window the view is drawn in: its own, else its parent view's.
  TWindowWithViews* Window() const;

  // Draws the view when its area meets the world rectangle shown.
  void Paint(gui::TDC& dc, float scale, const gui::TRect& world);
  virtual void Draw(gui::TDC& dc, float scale, const gui::TRect& world);

  // The view's context menu: the first popup of its own menu, else of its
  // document's, shown at the pixel point of its window. The chosen command
  // goes to the window, and items the window's enablers refuse are grayed.
  // The popup deletes itself when it closes; none when the view has no
  // menu or its window is not on screen.
  QMenu* ShowMenu(const gui::TPoint& pixel);

 private:
  friend class TWindowWithViews;
  gui::TRect Area;
  TWindowWithViews* Holder = nullptr;  // set on a window's root view only
};

class TWindowWithViews : public gui::TWindow {
 public:
  // Shows the document through a root view of kind 10; the document's
  // children get their views at once.
  TWindowWithViews(gui::TWindow* parent, TCirraDoc& doc);
  ~TWindowWithViews() override;

  TViewInWindow& RootView() const { return *Root; }
  // The root view's child views, in drawing order.
  std::vector<TViewInWindow*> Views() const;

  float GetScale() const { return Scale; }
  void SetScale(float scale);
  gui::TPoint ScrollPosition() const { return Scroll; }
  // Scrolls to a position in pixels, which may lie before the world's
  // origin, and repaints.
  void ScrollTo(const gui::TPoint& pixels);
  // The pixels one step of a scroll bar, of the wheel or of automatic
  // scrolling moves (10 by 10 unless a window sets its own).
  void SetScrollUnits(int across, int down) { ScrollUnit = {std::max(1, across), std::max(1, down)}; }
  gui::TSize GetScrollUnits() const { return ScrollUnit; }
  // The scroll bars reach over the extents and the part shown, whichever is
  // wider; a bar with nowhere to go is hidden.
  void SetScrollBarRange();
  // While the window has the mouse captured and the mouse lies outside the
  // client area, scrolls one step towards it on each axis.
  void AutoScroll();
  bool MouseWheel(int notches, unsigned keys) override;
  // screen = world x scale - scroll, to the nearest pixel.
  gui::TPoint WorldToScreen(const gui::TPoint& world) const;
  gui::TRect WorldToScreen(const gui::TRect& world) const;
  // Scales and scrolls so the world rectangle fills the client area; false,
  // with nothing changed, for an empty rectangle or client area.
  bool ZoomRectangle(const gui::TRect& world);
  // pixel back to world units: (pixel + scroll) / scale, rounded half away
  // from zero.
  gui::TPoint ScreenToWorld(const gui::TPoint& pixel) const;
  gui::TRect ScreenToWorld(const gui::TRect& pixels) const;
  // The client area in world units.
  gui::TRect VisibleRectangle() const;

  // Zoom steps. Each but ZoomPrevious first remembers the visible rectangle,
  // to which ZoomPrevious goes back (false when nothing is remembered).
  // Zooming out shows 1.5 times the width and height round the same centre.
  void ZoomOut();
  void ZoomExtents();
  void ZoomNormal();
  bool ZoomPrevious();
  const std::vector<gui::TRect>& ZoomHistory() const { return History; }
  void PushVisibleRectangle() {
    History.push_back(VisibleRectangle());
    HistoryViews.push_back({Scale, Scroll});
  }
  void PopZoomHistory() {
    History.pop_back();
    HistoryViews.pop_back();
  }

  // The status bar's texts of a drawing when this window becomes the active
  // one: none by default, so that no other window's zoom or selection
  // stands beside it; a drawing writes its own.
  virtual void WriteStatus();

  // The world rectangle round all views (empty without views); windows that
  // draw more than their views answer their own.
  virtual gui::TRect Extents() const;
  // The world rectangle round the selected views (empty when none is).
  gui::TRect RegionOfSelection() const;

  void SelectView(TViewInWindow* view, bool selected);
  void ClearSelection();
  std::vector<TViewInWindow*> Selection() const;
  TViewInWindow* GetFocusView() const { return Focus; }
  // A new focus view goes to the main menu builder and the MDI client.
  void SetFocusView(TViewInWindow* view);
  // The first view after `after` (from the start when none) that contains
  // the world point; none past the last.
  TViewInWindow* FindNextView(const gui::TPoint& world, const TViewInWindow* after) const;

  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;

 protected:
  // A window whose root view the document made for it (a view that answers
  // the window's questions itself); a plain root view when none is given.
  TWindowWithViews(gui::TWindow* parent, TCirraDoc& doc, std::unique_ptr<TViewInWindow> root);

 private:
  // The two directions of the scroll bars at the present scale and position.
  std::array<gui::TScrollAxis, 2> ScrollAxes() const;
  std::unique_ptr<TViewInWindow> Root;
  float Scale = 1.0f;
  gui::TPoint Scroll;
  gui::TSize ScrollUnit{10, 10};
  TViewInWindow* Focus = nullptr;
  std::vector<gui::TRect> History;
  // The scale and scroll position each remembered rectangle was shown at:
  // going back restores them exactly, whatever scale rounded the
  // rectangle to whole units.
  struct TView {
    float Scale;
    gui::TPoint Scroll;
  };
  std::vector<TView> HistoryViews;
};

}  // namespace corvane::ovista
