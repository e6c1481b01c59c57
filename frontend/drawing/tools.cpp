/*
 * Implements the drawing window's tools. A base tool is linked both ways to its tool-box button. A
 * rubber-band tool draws an inverted rectangle from an anchor and hands the normalised result to
 * ProcesArea, and the select, zoom and shape-creating tools are built on these. Mouse messages
 * reach a tool through its response table; the band claims the window's shared DC and the mouse
 * capture when it starts, and frees both when it ends. State records which gesture is underway (0
 * none, 1 left, 2 right), so a release of the other button does not end it. The select tool hands
 * a drag on a selection to the move tool and a right press on empty space to the zoom tool, and
 * each continues the same gesture.
 */
#include "frontend/drawing/tools.h"

#include <cstdlib>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/move_tools.h"
#include "platform/gui/client_dc.h"

namespace corvane::drawing {

namespace {

// Orders the corners so that left <= right and top <= bottom, whichever way the band was spanned.
gui::TRect Normalised(const gui::TPoint& a, const gui::TPoint& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// True when either axis moved strictly more than pixels: with 3, a move of (3, 3) is not beyond,
// but (4, 0) is.
bool Beyond(const gui::TPoint& p, const gui::TPoint& anchor, int pixels) {
  return std::abs(p.x - anchor.x) > pixels || std::abs(p.y - anchor.y) > pixels;
}

}  // namespace

// ---- Base tool and button ---------------------------------------------------

TBaseTool::TBaseTool(int id, int group, TDrawContext2* window, gui::TModule* module)
    : Cursor(id), Window(window), Group(group), Module(module), Id(id) {}

TBaseTool::~TBaseTool() {
  // Clears the button's back pointer, so a button that outlives its tool no longer reaches it.
  if (Button) Button->Tool = nullptr;
}

int TBaseTool::Select() {
  // Pressing runs TToolButton::Activate, which asks the window to make this tool current.
  if (!Button) return 0;
  Button->Press();
  return 1;
}

bool TBaseTool::HandleMessage(const gui::TEvent& event) { return Dispatch(event); }

void TBaseTool::JustSelected() { SetCursor(); }

void TBaseTool::Deselect() {
  if (Button) Button->SetButtonState(gui::TButtonGadget::TState::Up);
}

void TBaseTool::EvPaint(gui::TDC&) {}

gui::TDC* TBaseTool::GetDC() const { return Window ? Window->CurrentDC() : nullptr; }

void TBaseTool::SetCursor() const {
  // Both are needed, since the cursor resource is loaded from the module into the window.
  if (Window && Module) Window->SetCursor(*Module, Cursor);
}

TToolButton::TToolButton(TBaseTool& tool)
    : gui::TButtonGadget(tool.GetId(), tool.GetId(), TType::Exclusive, true, TState::Up, false), Tool(&tool) {
  // The link is made here, and each side's destructor clears the other's pointer.
  tool.Button = this;
}

TToolButton::~TToolButton() {
  if (Tool) Tool->Button = nullptr;
}

void TToolButton::LoadGlyph() {
  // Without the tool, its module or the button widget, no icon is set.
  if (Tool && Tool->GetToolModule() && GetButton()) GetButton()->setIcon(Tool->GetToolModule()->LoadGlyph(GetId()));
}

void TToolButton::Activate() {
  // Without a tool or window, only the button's state changes.
  SetButtonState(TState::Down);
  if (Tool && Tool->GetWindow()) Tool->GetWindow()->SelectTool(Tool);
}

// ---- Rubber band ------------------------------------------------------------

const gui::TResponseTable TAreaTool::ResponseTable{
    &gui::TEventHandler::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonDown, &TAreaTool::EvLButtonDown),
     gui::OnMouse(gui::Msg::MouseMove, &TAreaTool::EvMouseMove),
     gui::OnMouse(gui::Msg::LButtonUp, &TAreaTool::EvLButtonUp),
     gui::OnMouse(gui::Msg::RButtonUp, &TAreaTool::EvRButtonUp)}};

void TAreaTool::StartToGetArea(const gui::TPoint& p, int mode) {
  // Modes 1 and 2 decide which button's release ends the band.
  State = mode;
  if (mode == 0) return;
  Anchor = p;
  // The band starts as a zero-size rectangle at p.
  Area = {p.x, p.y, p.x, p.y};
  // Capture keeps the moves and the release coming to the window. The DC claimed next stays open,
  // and is what GetDC returns, until GetArea frees it.
  Window->SetCapture();
  // The first inversion draws the degenerate band, so the next one in ChangeArea erases it.
  if (gui::TDC* dc = Window->ClaimCurrentDC()) DrawArea(*dc);
}

void TAreaTool::DrawArea(gui::TDC& dc) const {
  // The previous raster mode is put back afterwards, so later drawing on the shared DC is
  // unaffected.
  const gui::TRop2 old = dc.SetROP2(gui::TRop2::Not);
  dc.MoveTo({Area.left, Area.top});
  dc.LineTo({Area.right, Area.top});
  dc.LineTo({Area.right, Area.bottom});
  dc.LineTo({Area.left, Area.bottom});
  dc.LineTo({Area.left, Area.top});
  dc.SetROP2(old);
}

void TAreaTool::ChangeArea(const gui::TPoint& p) {
  gui::TDC* dc = GetDC();
  if (!dc) return;
  // A second inversion erases the old band before the new one is drawn; Area keeps the anchor
  // corner first and is not normalised.
  DrawArea(*dc);
  Area = {Anchor.x, Anchor.y, p.x, p.y};
  DrawArea(*dc);
}

void TAreaTool::GetArea(const gui::TPoint& p) {
  gui::TDC* dc = GetDC();
  if (!dc) return;
  // The last inversion erases the band. The DC and capture are then released and State reset
  // before ProcesArea, so a ProcesArea that switches tools, as the zoom tool's does, leaves this
  // one idle.
  DrawArea(*dc);
  Window->FreeCurrentDC();
  Window->ReleaseCapture();
  State = 0;
  // The result is built from p rather than Area, so the release point counts even if no move
  // reported it.
  ProcesArea(Normalised(Anchor, p));
}

void TAreaTool::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  if (State != 0) ChangeArea(p);
  // The window still gets every move, band or not.
  Window->EvMouseMove(keys, p);
}

void TAreaTool::EvLButtonDown(unsigned, const gui::TPoint& p) { StartToGetArea(p, 1); }

void TAreaTool::EvLButtonUp(unsigned, const gui::TPoint& p) {
  // Only a left-started band ends on a left release; a right-started one waits for the right
  // button.
  if (State == 1) GetArea(p);
}

void TAreaTool::EvRButtonUp(unsigned, const gui::TPoint& p) {
  if (State == 2) GetArea(p);
}

// ---- Select tool ------------------------------------------------------------

const gui::TResponseTable TSelectTool::ResponseTable{
    &TAreaTool::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonDown, &TSelectTool::EvLButtonDown),
     gui::OnMouse(gui::Msg::LButtonUp, &TSelectTool::EvLButtonUp),
     gui::OnMouse(gui::Msg::MouseMove, &TSelectTool::EvMouseMove),
     gui::OnMouse(gui::Msg::RButtonDown, &TSelectTool::EvRButtonDown),
     gui::OnMouse(gui::Msg::RButtonUp, &TSelectTool::EvRButtonUp)}};

TSelectTool::TSelectTool(TDrawContext2* window) : TAreaTool(ToolId::Select, 0, window, &GetDrawModule()) {}

void TSelectTool::EvLButtonDown(unsigned keys, const gui::TPoint& p) {
  // A press during another gesture, or without a window, is ignored.
  if (State != 0 || !Window) return;
  // State becomes 1 for both the hit path and the band path, so both end on the left release.
  State = 1;
  // The hit test uses world coordinates without snapping, whereas TStilo asks for snapped ones.
  Hit = Window->HitView(Window->ScreenToWorld(p, false));
  if (!Hit) {
    // Empty space clears the focus and starts a band, which follows the pointer only once it moves
    // beyond ten pixels.
    Window->SetFocusView(nullptr);
    StartToGetArea(p, 1);
  } else if (!Hit->IsSelected()) {
    // Without Shift, a click on an unselected view replaces the selection; with Shift it adds to
    // it. JustSelectedHit records that this press selected the view, so the release does not undo
    // it.
    if (!(keys & gui::MouseKey::Shift)) Window->DeselectAll();
    JustSelectedHit = Window->Select(Hit);
    if (JustSelectedHit) Window->SetFocusView(Hit);
  }
  // The anchor is also set for a hit, where no band started; the three-pixel drag threshold is
  // measured from here.
  Anchor = p;
}

void TSelectTool::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  if (State == 1) {
    if (Hit && Hit->IsSelected()) {
      // A move of more than 3 pixels from the press on a selected view hands the gesture to the
      // move tool with the original anchor. This tool then forgets the hit and goes idle, so its
      // release does nothing.
      if (Beyond(p, Anchor, 3) && Window->GetMoveTool()) {
        TMoveTool* move = Window->GetMoveTool();
        Window->SelectTool(move);
        move->TakeOver(keys, Anchor, p);
        Hit = nullptr;
        State = 0;
      }
    } else if (!Hit && Beyond(p, Anchor, 10)) {
      ChangeArea(p);
    }
  }
  Window->EvMouseMove(keys, p);
}

void TSelectTool::EvLButtonUp(unsigned keys, const gui::TPoint& p) {
  if (State != 1) return;
  const bool shift = (keys & gui::MouseKey::Shift) != 0;
  // A release on a view that was already selected before the press toggles: Shift removes that
  // view, otherwise the whole selection goes.
  if (Hit && !JustSelectedHit) {
    if (shift) {
      Window->Deselect(Hit);
    } else {
      Window->DeselectAll();
    }
  } else if (!Hit) {
    // A band without Shift replaces the selection; with Shift, its views are added to it.
    if (!shift) Window->DeselectAll();
    GetArea(p);
  }
  // A view selected by this press simply stays selected.
  JustSelectedHit = false;
  State = 0;
}

void TSelectTool::ProcesArea(const gui::TRect& r) {
  // View areas are in world units, so the band is converted before the comparison.
  const gui::TRect w = Window->ScreenToWorld(r);
  for (ovista::TViewInWindow* view : Window->Views()) {
    const gui::TRect a = view->GetViewArea();
    // Equal edges count as inside, and a view sticking out by one unit on any side is skipped.
    // Views are only added here, never deselected.
    if (a.left >= w.left && a.right <= w.right && a.top >= w.top && a.bottom <= w.bottom) Window->Select(view);
  }
}

void TSelectTool::EvRButtonDown(unsigned, const gui::TPoint& p) {
  if (State != 0 || !Window) return;
  // A right press on a view focuses it and passes it a message with the packed point, if the view
  // handles it; no gesture starts in this tool.
  Hit = Window->HitView(Window->ScreenToWorld(p, false));
  if (Hit) {
    Window->SetFocusView(Hit);
    const gui::TEvent menu{gui::TEventKind::Message, DrawMsg::RButtonDown, 0, 0, gui::PackPoint(p.x, p.y)};
    if (Hit->Find(menu)) Hit->Dispatch(menu);
    return;
  }
  // On empty space the zoom tool becomes current and continues as a right-button band from this
  // point; since it was taken over, it returns to the previous tool after zooming.
  if (Window->SelectTool(ToolId::Zoom)) {
    if (auto* zoom = dynamic_cast<TZoomTool*>(Window->GetCurrentTool())) zoom->TakeOver(2, p);
  }
}

void TSelectTool::EvRButtonUp(unsigned keys, const gui::TPoint& p) {
  if (State == 2) GetArea(p);
  Window->EvRButtonUp(keys, p);
}

// ---- Zoom tool --------------------------------------------------------------

const gui::TResponseTable TZoomTool::ResponseTable{
    &TAreaTool::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonUp, &TZoomTool::EvLButtonUp),
     gui::OnMouse(gui::Msg::RButtonDown, &TZoomTool::EvRButtonDown),
     gui::OnMouse(gui::Msg::RButtonUp, &TZoomTool::EvRButtonUp)}};

TZoomTool::TZoomTool(TDrawContext2* window) : TAreaTool(ToolId::Zoom, 0, window, &GetDrawModule()) {}

// Popup is a guarded pointer, so after the menu has deleted itself data() is null and the delete
// does nothing.
TZoomTool::~TZoomTool() { delete Popup.data(); }

void TZoomTool::TakeOver(int mode, const gui::TPoint& p) {
  // TakenOver tells ProcesArea to give control back to the previous tool.
  TakenOver = true;
  StartToGetArea(p, mode);
}

void TZoomTool::EvLButtonUp(unsigned keys, const gui::TPoint& p) {
  if (State == 1) GetArea(p);
  Window->EvRButtonUp(keys, p);
}

void TZoomTool::EvRButtonDown(unsigned, const gui::TPoint& p) {
  // A press during a gesture, or before the window has a widget, does nothing.
  if (State != 0 || !Window->GetWidget()) return;
  // State 2 blocks another right press while the popup is open.
  State = 2;
  const gui::TMenuTemplate* menu = GetDrawModule().FindMenu(DrawRes::ZoomMenu);
  if (!menu || menu->empty()) return;
  Popup = new QMenu(Window->GetWidget());
  // Only the submenu of the menu's first entry is used; each action carries its item id as data.
  for (const gui::TMenuItem& item : menu->front().Popup) {
    Popup->addAction(QString::fromUtf8(item.Text.data(), qsizetype(item.Text.size())))->setData(item.Id);
  }
  TDrawContext2* window = Window;
  // The window may be gone by the time the menu's signal arrives; once the token has expired, the
  // command is dropped.
  const std::weak_ptr<bool> alive = window->AliveToken();
  QObject::connect(Popup, &QMenu::triggered, Popup, [window, alive](QAction* chosen) {
    if (alive.lock()) window->SendCommand(chosen->data().toInt());
  });
  // A popup closed without a band ends the right-button gesture, so that
  // the next right click opens the popup again.
  QObject::connect(Popup, &QMenu::aboutToHide, Popup, [this] {
    // A band holds a DC claim, so a zero claim count means no right-button band is underway.
    if (State == 2 && Window->GetDCClaims() == 0) State = 0;
    // The menu deletes itself after hiding, so Popup turns null and the next right press builds a
    // fresh menu.
    Popup->deleteLater();
  });
  // The press point is relative to the widget and is mapped to screen coordinates for the popup.
  Popup->popup(Window->GetWidget()->mapToGlobal(QPoint(p.x, p.y)));
}

void TZoomTool::EvRButtonUp(unsigned keys, const gui::TPoint& p) {
  // State 2 also follows a TakeOver with mode 2, so the right release ends that band.
  if (State == 2) GetArea(p);
  Window->EvRButtonUp(keys, p);
}

void TZoomTool::ProcesArea(const gui::TRect& r) {
  // The push comes before ZoomRectangle, so the history holds the view from before the zoom.
  Window->PushVisibleRectangle();
  if (!Window->ZoomRectangle(Window->ScreenToWorld(r))) Window->PopZoomHistory();
  // A tool taken over for one gesture returns to the previous tool; a tool chosen by its button
  // stays current.
  if (TakenOver) {
    Window->SelectPreviousTool();
    TakenOver = false;
  }
}

// ---- New shapes -------------------------------------------------------------

const gui::TResponseTable TStilo::ResponseTable{&gui::TEventHandler::ResponseTable,
                                                {gui::OnMouse(gui::Msg::LButtonDown, &TStilo::EvLButtonDown),
                                                 gui::OnMouse(gui::Msg::MouseMove, &TStilo::EvMouseMove)}};

ovista::TViewInWindow* TStilo::FindParentView(const gui::TPoint& p) const {
  // Asks for a snapped world point, so the new shape's parent is found where the shape will be
  // placed.
  ovista::TViewInWindow* hit = Window->HitView(Window->ScreenToWorld(p, true));
  return hit ? hit : &Window->RootView();
}

ovista::TViewInWindow* TStilo::CreateDocAndView(ovista::TViewInWindow* view, const gui::TPoint& w) {
  // NewView is cleared first, so a failed attempt never leaves the previous shape's view.
  NewView = nullptr;
  if (!view) {
    Window->SetFocusView(nullptr);
    return nullptr;
  }
  ovista::TCirraView* asked = view;
  // Each view answers with a document pointer as a long, or 0 when it makes no shape for this
  // tool. The search climbs through the parents until one answers, the root view is reached, or
  // there is no parent.
  long answer = asked->Message(DrawMsg::CreateShape, GetId(), ovista::Direction::Self);
  while (!answer && asked != &Window->RootView() && asked->ParentView()) {
    asked = asked->ParentView();
    answer = asked->Message(DrawMsg::CreateShape, GetId(), ovista::Direction::Self);
  }
  // The answer is reinterpreted as a document; a zero answer gives null and falls through to
  // clearing the focus.
  auto* doc = reinterpret_cast<ovista::TCirraDoc*>(answer);
  // Only documents of TDrawDoc type get the first point.
  if (auto* shape = dynamic_cast<TDrawDoc*>(doc)) shape->SetFirstPoint(w);
  if (doc) {
    // The view that made the shape shows it, whether the one clicked or an
    // ancestor of it.
    asked->GetDocument()->UpdateViews(0);
    // The new view is looked up under the view that answered, after UpdateViews has created it.
    NewView = dynamic_cast<ovista::TViewInWindow*>(asked->FindChildView(*doc));
    if (NewView) {
      // The new view is told to add its tools before it takes the focus.
      NewView->Message(DrawMsg::AddYourTools, 0, ovista::Direction::Self);
      Window->SetFocusView(NewView);
      return NewView;
    }
  }
  Window->SetFocusView(nullptr);
  return nullptr;
}

void TStilo::EvLButtonDown(unsigned, const gui::TPoint& p) {
  if (!Window) return;
  // Without a new view, nothing is drawn.
  if (!CreateDocAndView(FindParentView(p), Window->ScreenToWorld(p, true))) return;
  gui::TClientDC dc(*Window);
  const gui::TPoint s = Window->ScrollPosition();
  // The client DC works in window pixels; offsetting its origin by the scroll position draws the
  // view where the window's own painting would put it.
  dc.SetViewportOrg({-s.x, -s.y});
  // Only the new view's area is drawn, at the window's scale, so the shape shows without waiting
  // for a full repaint.
  NewView->Draw(dc, Window->GetScale(), NewView->GetViewArea());
}

// This tool has no drag; moves go straight to the window.
void TStilo::EvMouseMove(unsigned keys, const gui::TPoint& p) { Window->EvMouseMove(keys, p); }

}  // namespace corvane::drawing
