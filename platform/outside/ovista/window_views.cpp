#include "platform/outside/ovista/window_views.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/outside/ovista/doc.h"
#include "platform/outside/ovista/services.h"

namespace corvane::ovista {

namespace {

bool IsEmpty(const gui::TRect& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Meet(const gui::TRect& a, const gui::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

gui::TRect Union(const gui::TRect& a, const gui::TRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::int32_t Pixel(float scaled) { return static_cast<std::int32_t>(std::lround(scaled)); }

// One direction of the scroll bars: from the lower of the extent's start
// and the position to the higher of the extent's end less a page and the
// position, so that the bar never jumps away from what is shown.
gui::TScrollAxis Axis(std::int32_t from, std::int32_t to, int position, int page, int line) {
  return {std::min(from, position), std::max(to - page, position), position, std::max(1, page), line};
}

// The popup's items for the window: each command sent to it when chosen,
// grayed when the window's enablers refuse it.
void FillPopup(QMenu& menu, const std::vector<gui::TMenuItem>& items, TWindowWithViews& window) {
  const std::weak_ptr<bool> alive = window.AliveToken();
  for (const gui::TMenuItem& item : items) {
    const QString text = QString::fromUtf8(item.Text.data(), static_cast<qsizetype>(item.Text.size()));
    if (item.Flags & gui::MenuFlag::Separator) {
      menu.addSeparator();
    } else if (!item.Popup.empty()) {
      FillPopup(*menu.addMenu(text), item.Popup, window);
    } else {
      QAction* action = menu.addAction(text);
      action->setData(item.Id);
      gui::TCommandEnabler enabler(item.Id);
      window.Dispatch({gui::TEventKind::Enabler, item.Id, 0, 0, 0, &enabler});
      action->setEnabled(enabler.Enabled.value_or(!(item.Flags & gui::MenuFlag::Grayed)));
      QObject::connect(action, &QAction::triggered, action, [&window, alive, id = item.Id] {
        if (alive.lock()) window.SendCommand(id);
      });
    }
  }
}

// A step towards a point outside [low, high): -1, 0 or 1.
int Towards(int p, int low, int high) { return p < low ? -1 : p >= high ? 1 : 0; }

}  // namespace

TViewInWindow::TViewInWindow(TCirraDoc& doc, std::int32_t kind, TCirraView* parent, const gui::TRect& area)
    : TCirraView(doc, kind, parent), Area(area) {}

bool TViewInWindow::Contains(const gui::TPoint& world) const {
  return world.x >= Area.left && world.x < Area.right && world.y >= Area.top && world.y < Area.bottom;
}

TWindowWithViews* TViewInWindow::Window() const {
  const TCirraView* view = this;
  while (view->ParentView()) view = view->ParentView();
  const auto* top = dynamic_cast<const TViewInWindow*>(view);
  return top ? top->Holder : nullptr;
}

void TViewInWindow::Paint(gui::TDC& dc, float scale, const gui::TRect& world) {
  if (Meet(Area, world)) Draw(dc, scale, world);
}

void TViewInWindow::Draw(gui::TDC&, float, const gui::TRect&) {}

QMenu* TViewInWindow::ShowMenu(const gui::TPoint& pixel) {
  TWindowWithViews* window = Window();
  if (!window || !window->GetWidget()) return nullptr;
  const auto menuOf = [](const gui::TResId& id, gui::TModule* module) -> const gui::TMenuTemplate* {
    if (id.IsNumber() && id.GetNumber() == 0) return nullptr;
    return (module ? *module : gui::TModule::Application()).FindMenu(id);
  };
  const gui::TMenuTemplate* menu = menuOf(ViewMenu(), ViewMenuModule());
  if (!menu && GetDocument()) menu = menuOf(GetDocument()->DocMenu(), GetDocument()->DocMenuModule());
  if (!menu || menu->empty() || menu->front().Popup.empty()) return nullptr;
  auto* popup = new QMenu(window->GetWidget());
  popup->setAttribute(Qt::WA_DeleteOnClose);
  FillPopup(*popup, menu->front().Popup, *window);
  popup->popup(window->GetWidget()->mapToGlobal(QPoint(pixel.x, pixel.y)));
  return popup;
}

TWindowWithViews::TWindowWithViews(gui::TWindow* parent, TCirraDoc& doc) : TWindowWithViews(parent, doc, nullptr) {}

TWindowWithViews::TWindowWithViews(gui::TWindow* parent, TCirraDoc& doc, std::unique_ptr<TViewInWindow> root)
    : gui::TWindow(parent),
      Root(root ? std::move(root) : std::make_unique<TViewInWindow>(doc, ViewKind::DocumentWindow, nullptr)) {
  Root->Holder = this;
  doc.UpdateViews(0);
}

TWindowWithViews::~TWindowWithViews() {
  if (Focus) SetFocusView(nullptr);
}

std::vector<TViewInWindow*> TWindowWithViews::Views() const {
  std::vector<TViewInWindow*> views;
  for (TCirraView* child : Root->ChildViews()) {
    if (auto* view = dynamic_cast<TViewInWindow*>(child)) views.push_back(view);
  }
  return views;
}

void TWindowWithViews::WriteStatus() { ClearStatusDrawing(); }

void TWindowWithViews::SetScale(float scale) {
  if (scale > 0 && std::isfinite(scale)) Scale = scale;
}

void TWindowWithViews::ScrollTo(const gui::TPoint& pixels) {
  Scroll = pixels;
  SetScrollBarRange();
  Invalidate();
}

std::array<gui::TScrollAxis, 2> TWindowWithViews::ScrollAxes() const {
  const gui::TRect client = GetClientRect();
  const gui::TRect all = Extents();
  const gui::TRect pixels = IsEmpty(all) ? gui::TRect{Scroll.x, Scroll.y, Scroll.x, Scroll.y}
                                         : gui::TRect{Pixel(all.left * Scale), Pixel(all.top * Scale),
                                                      Pixel(all.right * Scale), Pixel(all.bottom * Scale)};
  return {Axis(pixels.left, pixels.right, Scroll.x, client.right - client.left, ScrollUnit.cx),
          Axis(pixels.top, pixels.bottom, Scroll.y, client.bottom - client.top, ScrollUnit.cy)};
}

void TWindowWithViews::SetScrollBarRange() {
  gui::TScrollBars* bars = ScrollBars([this](gui::TPoint p) {
    Scroll = p;
    Invalidate();
  });
  if (!bars) return;
  const auto [across, down] = ScrollAxes();
  bars->Set(across, down);
}

void TWindowWithViews::AutoScroll() {
  if (gui::TWindow::GetCapture() != this) return;
  const gui::TPoint mouse = GetLastMousePoint();
  const gui::TRect client = GetClientRect();
  const int dx = Towards(mouse.x, client.left, client.right);
  const int dy = Towards(mouse.y, client.top, client.bottom);
  if (dx != 0 || dy != 0) ScrollTo({Scroll.x + dx * ScrollUnit.cx, Scroll.y + dy * ScrollUnit.cy});
}

bool TWindowWithViews::MouseWheel(int notches, unsigned keys) {
  // Three steps a notch, as far as the bars reach.
  const int steps = -3 * notches;
  gui::TPoint to = Scroll;
  if (keys & gui::MouseKey::Shift) {
    to.x += steps * ScrollUnit.cx;
  } else {
    to.y += steps * ScrollUnit.cy;
  }
  const auto [across, down] = ScrollAxes();
  to = {std::clamp(to.x, across.Min, across.Max), std::clamp(to.y, down.Min, down.Max)};
  if (to.x != Scroll.x || to.y != Scroll.y) ScrollTo(to);
  return true;
}

gui::TPoint TWindowWithViews::WorldToScreen(const gui::TPoint& world) const {
  return {Pixel(world.x * Scale) - Scroll.x, Pixel(world.y * Scale) - Scroll.y};
}

gui::TRect TWindowWithViews::WorldToScreen(const gui::TRect& world) const {
  const gui::TPoint topLeft = WorldToScreen(gui::TPoint{world.left, world.top});
  const gui::TPoint bottomRight = WorldToScreen(gui::TPoint{world.right, world.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

gui::TPoint TWindowWithViews::ScreenToWorld(const gui::TPoint& p) const {
  return {gui::RoundHalfAway(static_cast<float>(double(p.x + Scroll.x) / Scale)),
          gui::RoundHalfAway(static_cast<float>(double(p.y + Scroll.y) / Scale))};
}

gui::TRect TWindowWithViews::ScreenToWorld(const gui::TRect& r) const {
  const gui::TPoint topLeft = ScreenToWorld(gui::TPoint{r.left, r.top});
  const gui::TPoint bottomRight = ScreenToWorld(gui::TPoint{r.right, r.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

gui::TRect TWindowWithViews::VisibleRectangle() const { return ScreenToWorld(GetClientRect()); }

void TWindowWithViews::ZoomOut() {
  const gui::TRect r = VisibleRectangle();
  PushVisibleRectangle();
  const gui::TPoint c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const auto hw = static_cast<std::int32_t>((r.right - r.left) * 0.75);
  const auto hh = static_cast<std::int32_t>((r.bottom - r.top) * 0.75);
  ZoomRectangle({c.x - hw, c.y - hh, c.x + hw, c.y + hh});
}

void TWindowWithViews::ZoomExtents() {
  PushVisibleRectangle();
  ZoomRectangle(Extents());
}

void TWindowWithViews::ZoomNormal() {
  PushVisibleRectangle();
  SetScale(1.0f);
  Invalidate();
}

bool TWindowWithViews::ZoomPrevious() {
  if (History.empty()) return false;
  const TView previous = HistoryViews.back();
  PopZoomHistory();
  Scale = previous.Scale;
  Scroll = previous.Scroll;
  SetScrollBarRange();
  Invalidate();
  return true;
}

bool TWindowWithViews::ZoomRectangle(const gui::TRect& world) {
  const gui::TRect client = GetClientRect();
  if (IsEmpty(world) || IsEmpty(client)) return false;
  const float across = float(client.right - client.left) / float(world.right - world.left);
  const float down = float(client.bottom - client.top) / float(world.bottom - world.top);
  Scale = std::min(across, down);
  Scroll = {Pixel(world.left * Scale), Pixel(world.top * Scale)};
  SetScrollBarRange();
  Invalidate();
  return true;
}

gui::TRect TWindowWithViews::Extents() const {
  gui::TRect all;
  for (const TViewInWindow* view : Views()) all = Union(all, view->GetViewArea());
  return all;
}

gui::TRect TWindowWithViews::RegionOfSelection() const {
  gui::TRect region;
  for (const TViewInWindow* view : Selection()) region = Union(region, view->GetViewArea());
  return region;
}

void TWindowWithViews::SelectView(TViewInWindow* view, bool selected) {
  if (view) view->Select(selected);
}

void TWindowWithViews::ClearSelection() {
  for (TViewInWindow* view : Views()) view->Select(false);
}

std::vector<TViewInWindow*> TWindowWithViews::Selection() const {
  std::vector<TViewInWindow*> selected;
  for (TViewInWindow* view : Views()) {
    if (view->IsSelected()) selected.push_back(view);
  }
  return selected;
}

void TWindowWithViews::SetFocusView(TViewInWindow* view) {
  if (view == Focus) return;
  Focus = view;
  FocusChanged(view);
}

TViewInWindow* TWindowWithViews::FindNextView(const gui::TPoint& world, const TViewInWindow* after) const {
  const std::vector<TViewInWindow*> views = Views();
  auto from = views.begin();
  if (after) {
    from = std::find(views.begin(), views.end(), after);
    if (from == views.end()) return nullptr;
    ++from;
  }
  const auto found = std::find_if(from, views.end(), [&world](const TViewInWindow* v) { return v->Contains(world); });
  return found == views.end() ? nullptr : *found;
}

void TWindowWithViews::Paint(gui::TDC& dc, bool, const gui::TRect& rect) {
  // The pixel rectangle back in world units, widened to whole units.
  const gui::TRect world{static_cast<std::int32_t>(std::floor((rect.left + Scroll.x) / Scale)),
                         static_cast<std::int32_t>(std::floor((rect.top + Scroll.y) / Scale)),
                         static_cast<std::int32_t>(std::ceil((rect.right + Scroll.x) / Scale)),
                         static_cast<std::int32_t>(std::ceil((rect.bottom + Scroll.y) / Scale))};
  for (TViewInWindow* view : Views()) view->Paint(dc, Scale, world);
  SetScrollBarRange();
}

}  // namespace corvane::ovista
