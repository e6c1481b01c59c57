/*
 * Drags the selection in the drawing window. TMoveTool captures the mouse on button-down and moves
 * the selected shapes by whole world units on each mouse move. It redraws them over a saved bitmap
 * of what lies beneath and sends the total displacement to the root view on release. TSizeTool
 * reuses the same drag, but it starts only on one of eight handles around the selection and turns
 * each step into a resize of the selection's region. Both tools share State, which is 1 from press
 * to release, and Background, which exists only while a drag runs; the window's current DC is
 * claimed in StartMove and freed in EndMove.
 */
#include "frontend/drawing/move_tools.h"

#include <algorithm>
#include <cmath>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "platform/gui/client_dc.h"

namespace corvane::drawing {

namespace {

// A rectangle whose width or height is zero or negative counts as empty.
bool IsEmpty(const gui::TRect& r) { return r.left >= r.right || r.top >= r.bottom; }

gui::TRect Union(const gui::TRect& a, const gui::TRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

gui::TRect Intersection(const gui::TRect& a, const gui::TRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

gui::TRect Offset(const gui::TRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// A pixel coordinate in world units: the 32-bit float quotient rounded half
// away from zero, without scroll or snap.
std::int32_t ToWorld(std::int32_t pixel, float scale) {
  // Example: pixel 7 at scale 2 gives 3.5, which rounds to 4, and pixel -7 rounds to -4. The
  // per-move delta is the difference of two rounded values, not a rounded difference.
  return gui::RoundHalfAway(static_cast<float>(double(pixel) / scale));
}

}  // namespace

// ---- Move tool --------------------------------------------------------------

const gui::TResponseTable TMoveTool::ResponseTable{&gui::TEventHandler::ResponseTable,
                                                   {gui::OnMouse(gui::Msg::LButtonDown, &TMoveTool::EvLButtonDown),
                                                    gui::OnMouse(gui::Msg::MouseMove, &TMoveTool::EvMouseMove),
                                                    gui::OnMouse(gui::Msg::LButtonUp, &TMoveTool::EvLButtonUp)}};

TMoveTool::TMoveTool(TDrawContext2* window)
    : TBaseTool(ToolId::Move, 0, window, &GetDrawModule()), Limits(window->GetClientRect()) {}

TMoveTool::TMoveTool(int id, TDrawContext2* window) : TBaseTool(id, 0, window, &GetDrawModule()) {}

TMoveTool::~TMoveTool() = default;

// Continues a press that another tool received: q starts the drag and p applies its first step at
// once. TakenOver makes EndMove switch back to the previous tool.
void TMoveTool::TakeOver(unsigned keys, const gui::TPoint& q, const gui::TPoint& p) {
  TakenOver = true;
  EvLButtonDown(keys, q);
  EvMouseMove(keys, p);
}

void TMoveTool::EvLButtonDown(unsigned, const gui::TPoint& p) {
  State = 1;
  // Without a client area or a selection, State is still 1 but no Background is made, so later
  // moves do nothing and button-up skips EndMove.
  if (!Window || IsEmpty(Limits) || IsEmpty(Window->RegionOfSelection())) return;
  StartMove(p);
  Window->SetCursor(GetDrawModule(), ToolId::Move);
}

// Start keeps the selection's world top-left so EndMove can compute the total displacement.
// StartImage keeps the screen rectangle where the drag began so it can be repainted at the end.
void TMoveTool::StartMove(const gui::TPoint& p) {
  Limits = Window->GetClientRect();
  Window->SetFlag(DrawFlag::Dragging);
  Window->ClaimCurrentDC();
  const gui::TRect region = Window->RegionOfSelection();
  Start = {region.left, region.top};
  LastPoint = p;
  StartImage = Image = Window->WorldToScreen(region);
  CaptureBackground();
  Window->SetCapture();
}

// Both sides of the bitmap are at least 1, so an empty image still gets one. The window origin is
// set to the image's scrolled corner, so painting the scrolled rectangle fills the bitmap from its
// top-left.
void TMoveTool::CaptureBackground() {
  // What lies under the image: the window painted without the selection.
  Background = std::make_unique<gui::TBitmap>(std::max(1, Image.right - Image.left),
                                              std::max(1, Image.bottom - Image.top));
  gui::TMemoryDC dc(*Background);
  const gui::TPoint s = Window->ScrollPosition();
  dc.SetWindowOrg({Image.left + s.x, Image.top + s.y});
  Window->PaintViews(dc, Offset(Image, s.x, s.y));
}

// Example: if auto-scrolling scrolls by (0, 20), LastPoint and Image shift up by 20 pixels. The
// next delta is then measured from where the press now appears on screen.
void TMoveTool::FollowAutoScroll() {
  const gui::TPoint s0 = Window->ScrollPosition();
  Window->AutoScroll();
  const gui::TPoint s1 = Window->ScrollPosition();
  const gui::TPoint d{s1.x - s0.x, s1.y - s0.y};
  if (d.x == 0 && d.y == 0) return;
  // The image keeps its world place; the window is repainted without the
  // selection at once, and what lies under the image is taken again.
  LastPoint = {LastPoint.x - d.x, LastPoint.y - d.y};
  Image = Offset(Image, -d.x, -d.y);
  Window->UpdateWindow();
  CaptureBackground();
}

void TMoveTool::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  if (State == 1 && Background) DoMove(p);
  // The window receives every move as well, whether or not a drag is running.
  Window->EvMouseMove(keys, p);
}

void TMoveTool::DoMove(const gui::TPoint& p) {
  FollowAutoScroll();
  const float scale = Window->GetScale();
  const gui::TPoint delta{ToWorld(p.x, scale) - ToWorld(LastPoint.x, scale),
                          ToWorld(p.y, scale) - ToWorld(LastPoint.y, scale)};
  // Less than a world unit: the last point stays, so small moves add up.
  if (delta.x == 0 && delta.y == 0) return;
  // Shapes move before the image is composed, so RegionOfSelection below already returns their new
  // place.
  ProcessdMove(delta);
  for (ovista::TViewInWindow* view : Window->SelectedViews()) {
    const auto* shape = dynamic_cast<const TDrawView*>(view);
    const auto* parent = dynamic_cast<const TDrawView*>(view->ParentView());
    // Hint 0 goes only to selected draw views whose parent view is not itself selected.
    if (shape && !(parent && parent->IsSelected())) view->GetDocument()->UpdateViews(0);
  }

  // Flicker-free: the union of the old and the new image is composed off
  // the screen, then copied onto it at once.
  const gui::TPoint s = Window->ScrollPosition();
  const gui::TRect region = Window->RegionOfSelection();
  const gui::TRect next = Window->WorldToScreen(region);
  const gui::TRect both = Union(Image, next);
  // Only the part of the new image inside the client area can be read back from the canvas as the
  // next background.
  const gui::TRect clipped = Intersection(next, Limits);
  gui::TDC* screen = GetDC();
  gui::TBitmap composed(std::max(1, both.right - both.left), std::max(1, both.bottom - both.top));
  auto nextBackground = std::make_unique<gui::TBitmap>(std::max(1, next.right - next.left),
                                                       std::max(1, next.bottom - next.top));
  {
    gui::TMemoryDC canvas(composed);
    // The canvas starts as a copy of the screen over both rectangles. Pasting the old background
    // at the old image's place then erases the selection there.
    if (screen) canvas.BitBlt({0, 0, both.right - both.left, both.bottom - both.top}, *screen, {both.left, both.top});
    {
      gui::TMemoryDC old(*Background);
      canvas.BitBlt(Offset(Image, -both.left, -both.top), old, {0, 0});
    }
    if (!IsEmpty(clipped)) {
      gui::TMemoryDC fresh(*nextBackground);
      // The canvas under the new place is saved before the selection is painted on it, so it
      // becomes the background for the next step.
      fresh.BitBlt(Offset(clipped, -next.left, -next.top), canvas, {clipped.left - both.left, clipped.top - both.top});
    }
    // This viewport origin maps the window's scrolled coordinates onto the canvas, so the views
    // paint in their usual coordinates.
    canvas.SetViewportOrg({-both.left - s.x, -both.top - s.y});
    for (ovista::TViewInWindow* view : Window->Selection()) view->Paint(canvas, scale, region);
    canvas.SetViewportOrg({0, 0});
    // A single copy puts the restored background and the moved selection on screen together.
    if (screen) screen->BitBlt(both, canvas, {0, 0});
  }
  Background = std::move(nextBackground);
  LastPoint = p;
  Image = next;
}

void TMoveTool::ProcessdMove(const gui::TPoint& delta) {
  for (ovista::TViewInWindow* view : Window->SelectedViews()) {
    if (auto* shape = dynamic_cast<TDrawView*>(view)) shape->Move(delta);
  }
}

void TMoveTool::EvLButtonUp(unsigned, const gui::TPoint&) {
  if (Background && State != 0) EndMove();
  State = 0;
}

void TMoveTool::EndMove() {
  Window->ReleaseCapture();
  Window->FreeCurrentDC();
  // Both the start and end rectangles are repainted, because during the drag the screen held only
  // what the tool composed.
  Window->InvalidateRect(StartImage, true);
  Window->InvalidateRect(Image, true);
  Background.reset();
  Window->ClearFlag(DrawFlag::Dragging);
  if (TakenOver) {
    TakenOver = false;
    Window->SelectPreviousTool();
  } else {
    SetCursor();
  }
  const gui::TRect region = Window->RegionOfSelection();
  const gui::TPoint d{region.left - Start.x, region.top - Start.y};
  Window->SetLastDisplacement(d);
  // The low 16 bits hold x and the high bits hold y. Example: d = (-3, 2) packs as (2 << 16) +
  // 0xFFFD = 0x2FFFD.
  const auto packed = static_cast<std::int32_t>((static_cast<std::uint32_t>(d.y) << 16) +
                                                (static_cast<std::uint32_t>(d.x) & 0xFFFF));
  Window->RootView().Message(DrawMsg::MoveEnded, packed, ovista::Direction::Self);
}

// ---- Size tool --------------------------------------------------------------

TSizeTool::TSizeTool(TDrawContext2* window) : TMoveTool(ToolId::Size, window) {}

// Handles 1 to 8 run top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
// Entry 0 is never filled, so 0 can mean "no handle". The middle handles start at (size -
// HandleSize) / 2; for a frame 100 wide, handle 2 starts at left + (100 - HandleSize) / 2.
void TSizeTool::PositionHandles() {
  Frame = Window->WorldToScreen(Window->RegionOfSelection());
  const int l = Frame.left, t = Frame.top;
  const int w = Frame.right - Frame.left, h = Frame.bottom - Frame.top;
  const int hx = (w - HandleSize) / 2, hy = (h - HandleSize) / 2;
  const gui::TPoint offsets[9] = {{0, 0},  {0, 0},          {hx, 0},          {w - HandleSize, 0},
                                  {0, hy}, {w - HandleSize, hy}, {0, h - HandleSize}, {hx, h - HandleSize},
                                  {w - HandleSize, h - HandleSize}};
  for (std::size_t i = 1; i <= 8; ++i) {
    Handles[i] = {l + offsets[i].x, t + offsets[i].y, l + offsets[i].x + HandleSize, t + offsets[i].y + HandleSize};
  }
}

void TSizeTool::DrawHandles(gui::TDC& dc) const {
  if (Window->Selection().empty()) return;
  for (std::size_t i = 1; i <= 8; ++i) dc.PatBlt(Handles[i], gui::TPatOp::Blackness);
}

// Draws through the DC shared during a drag when GetDC returns one; otherwise it uses a client DC
// made just for this call.
void TSizeTool::DrawHandles() const {
  if (!Window->GetWidget()) return;
  if (gui::TDC* shared = GetDC()) {
    DrawHandles(*shared);
    return;
  }
  gui::TClientDC dc(*Window);
  DrawHandles(dc);
}

// Returns 0 when nothing is selected or when p lies on no handle. Right and bottom edges are
// exclusive.
int TSizeTool::FindHandle(const gui::TPoint& p) const {
  if (Window->Selection().empty()) return 0;
  for (int i = 1; i <= 8; ++i) {
    const gui::TRect& h = Handles[static_cast<std::size_t>(i)];
    if (h.left <= p.x && p.x < h.right && h.top <= p.y && p.y < h.bottom) return i;
  }
  return 0;
}

void TSizeTool::RemoveHandles() { Window->InvalidateRect(Frame, true); }

void TSizeTool::JustSelected() {
  TMoveTool::JustSelected();
  PositionHandles();
  DrawHandles();
}

void TSizeTool::Deselect() {
  TMoveTool::Deselect();
  RemoveHandles();
}

void TSizeTool::EvPaint(gui::TDC& dc) { DrawHandles(dc); }

// A press that misses every handle sets State to 1 without calling StartMove. No Background then
// exists, and button-up only resets State.
void TSizeTool::EvLButtonDown(unsigned, const gui::TPoint& p) {
  if (State != 0) return;
  State = 1;
  Grabbed = FindHandle(p);
  if (Grabbed != 0) StartMove(p);
}

void TSizeTool::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  if (State == 1 && IsDragging()) {
    DoMove(p);
    PositionHandles();
    DrawHandles();
  } else {
    // The cursor shows each handle's axis: 1 and 8 are diagonal one way, 3 and 6 the other way, 2
    // and 7 vertical, and 4 and 5 horizontal.
    switch (FindHandle(p)) {
      case 1:
      case 8: Window->SetCursor(gui::TSystemCursor::SizeNWSE); break;
      case 2:
      case 7: Window->SetCursor(gui::TSystemCursor::SizeNS); break;
      case 3:
      case 6: Window->SetCursor(gui::TSystemCursor::SizeNESW); break;
      case 4:
      case 5: Window->SetCursor(gui::TSystemCursor::SizeWE); break;
      default: SetCursor();
    }
  }
  Window->EvMouseMove(keys, p);
}

void TSizeTool::ProcessdMove(const gui::TPoint& d) {
  const gui::TRect from = Window->RegionOfSelection();
  gui::TRect to = from;
  // Example: handle 8 dragged by (10, 0) on a region 100 wide and 50 high moves to.right by 10,
  // giving factors 110 / 100 = 1.1 and 50 / 50 = 1.
  switch (Grabbed) {
    case 1: to.left += d.x, to.top += d.y; break;
    case 2: to.top += d.y; break;
    case 3: to.right += d.x, to.top += d.y; break;
    case 4: to.left += d.x; break;
    case 5: to.right += d.x; break;
    case 6: to.left += d.x, to.bottom += d.y; break;
    case 7: to.bottom += d.y; break;
    case 8: to.right += d.x, to.bottom += d.y; break;
    default: break;
  }
  // A region of no width or height gives factors that are not finite; the
  // shapes refuse such a step.
  const TSizingData step{from, to, static_cast<float>(double(to.right - to.left) / double(from.right - from.left)),
                         static_cast<float>(double(to.bottom - to.top) / double(from.bottom - from.top))};
  // Every selected draw view gets the same step, with factors taken from the whole selection's
  // region.
  for (ovista::TViewInWindow* view : Window->SelectedViews()) {
    if (auto* shape = dynamic_cast<TDrawView*>(view)) shape->Size(step);
  }
}

}  // namespace corvane::drawing
