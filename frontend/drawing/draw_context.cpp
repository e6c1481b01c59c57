#include "frontend/drawing/draw_context.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/move_tools.h"
#include "frontend/drawing/picture_doc.h"
#include "frontend/drawing/print_view.h"
#include "frontend/drawing/tool_box.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/frame.h"
#include "platform/gui/picture.h"

namespace corvane::drawing {

namespace {

std::unique_ptr<ovista::TViewInWindow> MakeRootView(ovista::TMainDoc* doc) {
  ovista::TCirraView* view = doc->CreateView({ovista::ViewKind::InDrawingWindow, 1, nullptr, nullptr});
  auto* root = dynamic_cast<ovista::TViewInWindow*>(view);
  if (!root) delete view;
  return std::unique_ptr<ovista::TViewInWindow>(root);
}

// Calls back when a watched widget moves or changes its size.
class TMoveWatch final : public QObject {
 public:
  TMoveWatch(QObject* owner, std::function<void()> moved) : QObject(owner), Moved(std::move(moved)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Moved();
    return false;
  }

 private:
  std::function<void()> Moved;
};

}  // namespace

// Hands the events that the window passes on to the tool, the focus view or
// the root view. The shared context's painter closes after every message a
// tool handled, so that the window can paint before the next one.
struct TDrawForward {
  static long ToTool(gui::TEventHandler& handler, const gui::TEvent& event) {
    auto& window = dynamic_cast<TDrawContext2&>(handler);
    long result = 0;
    window.CurrentTool->Dispatch(event, &result);
    window.Dc.reset();
    return result;
  }
  static long ToFocus(gui::TEventHandler& handler, const gui::TEvent& event) {
    long result = 0;
    dynamic_cast<TDrawContext2&>(handler).GetFocusView()->Dispatch(event, &result);
    return result;
  }
  static long ToRoot(gui::TEventHandler& handler, const gui::TEvent& event) {
    long result = 0;
    dynamic_cast<TDrawContext2&>(handler).RootView().Dispatch(event, &result);
    return result;
  }
  static inline const gui::TResponseEntry Tool{gui::TEventKind::Message, 0, gui::TResponseEntry::AnyCode, ToTool};
  static inline const gui::TResponseEntry Focus{gui::TEventKind::Command, 0, gui::TResponseEntry::AnyCode, ToFocus};
  static inline const gui::TResponseEntry Root{gui::TEventKind::Command, 0, gui::TResponseEntry::AnyCode, ToRoot};
};

const gui::TResponseTable TDrawContext2::ResponseTable{
    &gui::TWindow::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonDown, &TDrawContext2::EvLButtonDown),
     gui::OnMouse(gui::Msg::RButtonDown, &TDrawContext2::EvRButtonDown),
     gui::OnMouse(gui::Msg::RButtonUp, &TDrawContext2::EvRButtonUp),
     gui::OnMouse(gui::Msg::LButtonDblClk, &TDrawContext2::EvLButtonDblClk),
     gui::OnMouse(gui::Msg::MouseMove, &TDrawContext2::EvMouseMove),
     gui::OnMessage(DrawMsg::ToolBoxDestroyed, &TDrawContext2::EvToolBoxDestroyed),
     gui::OnMessage(ovista::AddToPrintDocMsg, &TDrawContext2::AddToPrintDoc),
     gui::OnCommand(DrawCmd::EditCopy, &TDrawContext2::CmEditCopy),
     gui::OnEnable(DrawCmd::EditCopy, &TDrawContext2::CeSelection),
     gui::OnCommand(DrawCmd::EditSelectAll, &TDrawContext2::CmEditSelectAll),
     gui::OnEnable(DrawCmd::EditDelete, &TDrawContext2::CeSelection),
     gui::OnCommand(DrawCmd::Tools, &TDrawContext2::CmTools),
     gui::OnEnable(DrawCmd::Tools, &TDrawContext2::CeTools),
     gui::OnCommand(DrawCmd::Grid, &TDrawContext2::CmDrawGrid),
     gui::OnEnable(DrawCmd::Grid, &TDrawContext2::CeGrid),
     gui::OnCommand(DrawCmd::ZoomOut, &TDrawContext2::CmZoomOut),
     gui::OnEnable(DrawCmd::ZoomOut, &TDrawContext2::CeAlways),
     gui::OnCommand(DrawCmd::ZoomExtents, &TDrawContext2::CmZoomExtents),
     gui::OnEnable(DrawCmd::ZoomExtents, &TDrawContext2::CeAlways),
     gui::OnCommand(DrawCmd::ZoomNormal, &TDrawContext2::CmZoomNormal),
     gui::OnEnable(DrawCmd::ZoomNormal, &TDrawContext2::CeAlways),
     gui::OnCommand(DrawCmd::ZoomPrevious, &TDrawContext2::CmZoomPrevious),
     gui::OnEnable(DrawCmd::ZoomPrevious, &TDrawContext2::CeZoomPrevious),
     gui::OnEnable(ToolId::Move, &TDrawContext2::CeSelection),
     gui::OnEnable(ToolId::Size, &TDrawContext2::CeSelection),
     gui::OnCommand(DrawCmd::SetupTools, &TDrawContext2::CmSetupTools),
     gui::OnCommand(DrawCmd::ArrangeTools, &TDrawContext2::CmArrangeTools),
     gui::OnCommand(DrawCmd::Options, &TDrawContext2::CmOptions),
     gui::OnEnable(DrawCmd::Options, &TDrawContext2::CeAlways),
     gui::OnCommand(DrawCmd::HideAllTools, &TDrawContext2::CmHideAllTools),
     gui::OnCommand(DrawCmd::ShowAllTools, &TDrawContext2::CmShowAllTools)}};

TDrawContext2::TDrawContext2(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info)
    : ovista::TWindowWithViews(info.ParentWindow, *doc, MakeRootView(doc)), MainDoc(doc), Kind(info.Kind) {
  RootView().SetViewMenu(DrawRes::ViewMenu, &GetDrawModule());
  // A scroll step is four grid steps across and three down.
  SetScrollUnits(4 * GridStep, 3 * GridStep);
}

TDrawContext2::~TDrawContext2() {
  // No move of a window round it reaches the boxes as they go.
  delete MoveWatch;
  FlagWord = 0;
  for (gui::TPaletteFrame*& frame : Frames) delete frame;
  for (auto& bucket : Registry) {
    for (TBaseTool* tool : bucket) delete tool;
    bucket.clear();
  }
  CurrentTool = PreviousTool = nullptr;
  MoveTool.reset();
  Dc.reset();
}

void TDrawContext2::SetupWindow() {
  TWindowWithViews::SetupWindow();
  // The pointer's coordinates and the size tool's cursors follow every
  // move, not only drags.
  GetWidget()->setMouseTracking(true);
  if (Kind == ovista::ViewKind::DocumentWindow) PostCommand(DrawCmd::SetupTools);
  SetFlag(DrawFlag::SetUp);
  UpdateMenu();
  WriteZoomPercent();
}

// ---- Tools ------------------------------------------------------------------

void TDrawContext2::CmSetupTools() {
  MoveTool = std::make_unique<TMoveTool>(this);
  AddTool(new TSelectTool(this));
  AddTool(new TZoomTool(this));
  AddTool(new TSizeTool(this));
  RootView().Message(DrawMsg::AddYourTools, 0, 129);
  for (int group = 0; group < ToolGroups; ++group) {
    if (Boxes[group]) CreateFrame(group);
  }
  SelectTool(ToolId::Select);
  if (Parent()) Parent()->SetFocus();
  FollowFrameActivation();
  UpdateMenu();
}

void TDrawContext2::FollowFrameActivation() {
  auto* frame = Parent() ? qobject_cast<QMdiSubWindow*>(Parent()->GetWidget()) : nullptr;
  if (FollowsActivation || !frame || !frame->mdiArea()) return;
  FollowsActivation = true;
  QObject::connect(frame->mdiArea(), &QMdiArea::subWindowActivated, GetWidget(), [this, frame](QMdiSubWindow* active) {
    EvMDIActivate(active == frame && !frame->isMinimized());
  });
}

void TDrawContext2::FollowFrameMoves() {
  if (MoveWatch || !GetWidget()) return;
  // A child of the window's widget; the window deletes it first.
  auto* watch = new TMoveWatch(GetWidget(), [this] {
    for (int group = 0; group < ToolGroups; ++group) {
      QWidget* box = Frames[group] ? Frames[group]->GetWidget() : nullptr;
      if (box && box->pos() == PlacedAt[group]) PlaceFrame(group);
    }
  });
  auto* frame = Parent() ? qobject_cast<QMdiSubWindow*>(Parent()->GetWidget()) : nullptr;
  for (QWidget* moving : {GetWidget(), static_cast<QWidget*>(frame),
                          frame ? static_cast<QWidget*>(frame->mdiArea()) : nullptr, GetWidget()->window()}) {
    if (moving) moving->installEventFilter(watch);
  }
  MoveWatch = watch;
}

void TDrawContext2::EvMDIActivate(bool activated) {
  for (gui::TPaletteFrame* frame : Frames) {
    if (frame && frame->GetWidget()) frame->Show(activated);
  }
}

int TDrawContext2::AddTool(TBaseTool* tool) {
  if (TBaseTool* known = FindTool(tool->GetId())) {
    ++known->UseCount;
    delete tool;
    return 1;
  }
  const int group = tool->GetGroup();
  if (group < 0 || group >= ToolGroups) {
    delete tool;
    return 0;
  }
  Registry[group % RegistryBuckets].push_front(tool);
  if (!Boxes[group]) {
    // A new box's frame has no window yet and so no width: its left edge
    // goes to the window's corner, beside the drawing rather than over it.
    MakeToolBox(group, {0, 10});
  }
  GiveButton(tool);
  ++tool->UseCount;
  return 1;
}

int TDrawContext2::RemoveTool(int id) {
  TBaseTool* tool = FindTool(id);
  if (!tool) return 0;
  if (--tool->UseCount > 0) return 1;
  if (TToolButton* button = tool->GetButton(); button && Boxes[tool->GetGroup()]) {
    Boxes[tool->GetGroup()]->Remove(button);
  }
  Registry[tool->GetGroup() % RegistryBuckets].remove(tool);
  if (CurrentTool == tool) CurrentTool = nullptr;
  if (PreviousTool == tool) PreviousTool = nullptr;
  delete tool;
  return 1;
}

std::vector<TBaseTool*> TDrawContext2::RegisteredTools() const {
  std::vector<TBaseTool*> tools;
  for (const auto& bucket : Registry) tools.insert(tools.end(), bucket.begin(), bucket.end());
  return tools;
}

TBaseTool* TDrawContext2::FindTool(int id) const {
  for (TBaseTool* tool : RegisteredTools()) {
    if (tool->GetId() == id) return tool;
  }
  return nullptr;
}

int TDrawContext2::SelectTool(TBaseTool* tool) {
  if (!tool) return 0;
  if (CurrentTool) CurrentTool->Deselect();
  PreviousTool = CurrentTool;
  CurrentTool = tool;
  tool->JustSelected();
  return 1;
}

int TDrawContext2::SelectTool(int id) {
  TBaseTool* tool = FindTool(id);
  return tool ? tool->Select() : 0;
}

int TDrawContext2::SelectPreviousTool() {
  if (TBaseTool* previous = PreviousTool) {
    previous->Select();
    PreviousTool = nullptr;
  }
  return 0;
}

TExtToolBox* TDrawContext2::GetToolBox(int group) const {
  return group >= 0 && group < ToolGroups ? Boxes[group] : nullptr;
}

gui::TPaletteFrame* TDrawContext2::GetToolFrame(int group) const {
  return group >= 0 && group < ToolGroups ? Frames[group] : nullptr;
}

TExtToolBox* TDrawContext2::MakeToolBox(int group, gui::TPoint offset) {
  // The root view may ask for a layout: columns in the low, rows in the
  // high 16 bits, 0 for the usual 2 columns and as many rows as needed.
  const auto layout = static_cast<std::uint32_t>(RootView().Message(DrawMsg::ToolBoxLayout, group, 1));
  const int columns = (layout & 0xFFFF) ? int(layout & 0xFFFF) : 2;
  const int rows = (layout >> 16) ? int(layout >> 16) : -1;
  Boxes[group] = new TExtToolBox(this, columns, rows);
  Frames[group] = new gui::TPaletteFrame(this, "", Boxes[group]);
  FrameOffsets[group] = offset;
  return Boxes[group];
}

void TDrawContext2::GiveButton(TBaseTool* tool) { Boxes[tool->GetGroup()]->Insert(new TToolButton(*tool)); }

void TDrawContext2::CreateFrame(int group) {
  gui::TPaletteFrame* frame = Frames[group];
  if (!frame || frame->GetWidget() || !GetWidget()) return;
  frame->Create();
  frame->GetWidget()->setAttribute(Qt::WA_ShowWithoutActivating);
  frame->Show();
  PlaceFrame(group);
  FollowFrameMoves();
}

void TDrawContext2::PlaceFrame(int group) {
  QWidget* widget = Frames[group]->GetWidget();
  const gui::TPoint corner = Corner();
  const gui::TPoint offset = FrameOffsets[group];
  QPoint at(corner.x + offset.x, corner.y + offset.y);
  // Its size as shown, borders and all.
  if (const QScreen* screen = GetWidget()->screen()) {
    at = OnScreen(at, widget->frameGeometry().size(), screen->availableGeometry());
  }
  widget->move(at);
  PlacedAt[group] = widget->pos();
}

// Beside the window's top-right corner; where the screen ends there, as
// far left of its top-left corner, so that it covers nothing of the
// drawing (a graph's legend stands at its top right). A window as wide as
// the screen takes it into its lower left corner, beside the numbers of a
// graph's y axis, where a graph draws neither its plot nor its legend.
QPoint TDrawContext2::OnScreen(QPoint beside, QSize size, const QRect& room) const {
  const QRect window(GetWidget()->mapToGlobal(QPoint(0, 0)), GetWidget()->size());
  const int gap = std::max(0, beside.x() - window.right() - 1);
  const QRect right(QPoint(window.right() + 1 + gap, beside.y()), size);
  const QRect left(QPoint(window.left() - gap - size.width(), beside.y()), size);
  for (const QRect& place : {right, left}) {
    if (room.contains(place)) return place.topLeft();
  }
  const QPoint corner(window.left(), window.bottom() + 1 - size.height());
  return {std::max(room.left(), std::min(corner.x(), room.right() + 1 - size.width())),
          std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - size.height()))};
}

gui::TPoint TDrawContext2::Corner() const {
  if (!GetWidget()) return {};
  const QPoint corner = GetWidget()->mapToGlobal(QPoint(GetWidget()->width(), 0));
  return {corner.x(), corner.y()};
}

void TDrawContext2::CmTools() {
  if (Frames[0] && Frames[0]->IsWindowVisible()) {
    CmHideAllTools();
  } else {
    CmShowAllTools();
  }
  UpdateMenu();
  MarkModified();
}

void TDrawContext2::CmHideAllTools() {
  for (int group = 0; group < ToolGroups; ++group) {
    // The box reports its end (1055), which clears its slots.
    delete Frames[group];
  }
}

void TDrawContext2::CmShowAllTools() {
  const std::vector<TBaseTool*> tools = RegisteredTools();
  for (TBaseTool* first : tools) {
    const int group = first->GetGroup();
    if (Boxes[group]) continue;
    MakeToolBox(group, {20 * group - 20, 20 * group + 40});
    // The scan meets the newest tool first; the buttons stand in the order
    // the tools were registered.
    for (auto tool = tools.rbegin(); tool != tools.rend(); ++tool) {
      if ((*tool)->GetGroup() == group) GiveButton(*tool);
    }
    CreateFrame(group);
  }
}

long TDrawContext2::EvToolBoxDestroyed(gui::TParam1, gui::TParam2 box) {
  for (int group = 0; group < ToolGroups; ++group) {
    if (reinterpret_cast<gui::TParam2>(Boxes[group]) != box) continue;
    Boxes[group] = nullptr;
    Frames[group] = nullptr;
  }
  UpdateMenu();
  return 0;
}

gui::TDC* TDrawContext2::ClaimCurrentDC() {
  ++DCClaims;
  return CurrentDC();
}

void TDrawContext2::FreeCurrentDC() {
  if (DCClaims <= 1) {
    DCClaims = 0;
    Dc.reset();
    return;
  }
  --DCClaims;
}

gui::TDC* TDrawContext2::CurrentDC() {
  if (DCClaims == 0 || !GetWidget()) return nullptr;
  if (!Dc) Dc = std::make_unique<gui::TClientDC>(*this);
  return Dc.get();
}

// ---- Coordinates ------------------------------------------------------------

gui::TPoint TDrawContext2::ScreenToWorld(const gui::TPoint& p, bool snap) const {
  const gui::TPoint w = TWindowWithViews::ScreenToWorld(p);
  return snap ? Snap(w) : w;
}

gui::TPoint TDrawContext2::Snap(const gui::TPoint& w) const {
  if (GridStep == 0) return w;
  const auto snap = [this](std::int32_t c) {
    return static_cast<std::int32_t>(std::trunc(static_cast<long double>(c) / GridStep + 0.5L)) * GridStep;
  };
  return {snap(w.x), snap(w.y)};
}

void TDrawContext2::DrawGrid(gui::TDC& dc, const gui::TRect& wr) const {
  const int g = GridStep;
  const float scale = GetScale();
  if (g <= 0 || gui::RoundHalfAway(static_cast<float>(g) * scale) <= 3) return;
  std::int32_t x0 = wr.left - wr.left % g;
  if (wr.left > x0) x0 += g;
  std::int32_t y0 = wr.top - wr.top % g;
  if (wr.top > y0) y0 += g;
  for (std::int32_t y = y0; y < wr.bottom; y += g) {
    for (std::int32_t x = x0; x < wr.right; x += g) {
      dc.SetPixel({gui::RoundHalfAway(static_cast<float>(x) * scale), gui::RoundHalfAway(static_cast<float>(y) * scale)},
                  gui::TColor::Gray);
    }
  }
}

// ---- Status bar and menu ----------------------------------------------------

gui::TStatusBar* TDrawContext2::GetStatusBar() { return ovista::MainStatusBar(); }

void TDrawContext2::WriteMessage(const QString& text) { ovista::WriteStatusMessage(text); }

void TDrawContext2::ClearMessage() { WriteMessage(QString()); }

void TDrawContext2::PleaseWaitMessage() { WriteMessage(QStringLiteral("Please wait .......")); }

void TDrawContext2::WriteCoordinates(const gui::TPoint& p) { ovista::WriteStatusCoordinates(p); }

void TDrawContext2::WriteZoomPercent() { ovista::WriteStatusZoom(GetScale()); }

void TDrawContext2::WriteStatus() {
  ovista::ClearStatusDrawing();
  WriteZoomPercent();
}

void TDrawContext2::WriteModifyState() {
  if (gui::TStatusBar* bar = GetStatusBar()) bar->SetText(StatusGadget::Modified, QStringLiteral("Modified"));
}

void TDrawContext2::ClearModifyState() {
  if (gui::TStatusBar* bar = GetStatusBar()) bar->SetText(StatusGadget::Modified, QString());
}

void TDrawContext2::UpdateMenu() {
  gui::TApplication* app = gui::TApplication::Current();
  auto* frame = dynamic_cast<gui::TDecoratedMDIFrame*>(app ? app->GetMainWindow() : nullptr);
  if (!frame) return;
  frame->ModifyMenuItem(DrawCmd::Tools, ToolsText());
  frame->ModifyMenuItem(DrawCmd::Grid, GridText());
  frame->DrawMenuBar();
}

QString TDrawContext2::ToolsText() const {
  const bool shown = Frames[0] && Frames[0]->IsWindowVisible();
  return shown ? QStringLiteral("Hide &Tools\tCtrl+t") : QStringLiteral("Show &Tools\tCtrl+t");
}

QString TDrawContext2::GridText() const {
  return (FlagWord & DrawFlag::Grid) ? QStringLiteral("Hide &Grid\tCtrl+g") : QStringLiteral("Show &Grid\tCtrl+g");
}

void TDrawContext2::MarkModified() { MainDoc->SetDirty(); }

// ---- Selection and painting -------------------------------------------------

bool TDrawContext2::Select(ovista::TViewInWindow* view) {
  if (!view) return false;
  SelectView(view, true);
  InvalidateView(view);
  for (ovista::TCirraView* child : view->ChildViews()) Select(dynamic_cast<ovista::TViewInWindow*>(child));
  return true;
}

void TDrawContext2::Deselect(ovista::TViewInWindow* view) {
  if (!view) return;
  SelectView(view, false);
  InvalidateView(view);
  for (ovista::TCirraView* child : view->ChildViews()) Deselect(dynamic_cast<ovista::TViewInWindow*>(child));
}

void TDrawContext2::DeselectAll() {
  for (ovista::TViewInWindow* view : Selection()) Deselect(view);
}

void TDrawContext2::CmEditSelectAll() {
  for (ovista::TViewInWindow* view : Views()) Select(view);
}

ovista::TViewInWindow* TDrawContext2::HitView(const gui::TPoint& world) const {
  for (ovista::TViewInWindow* view : Views()) {
    const auto* shape = dynamic_cast<const TDrawView*>(view);
    if (shape ? shape->IsThatYou(world) : view->Contains(world)) return view;
  }
  return nullptr;
}

std::vector<ovista::TViewInWindow*> TDrawContext2::SelectedViews() const {
  std::vector<ovista::TViewInWindow*> selected;
  std::vector<ovista::TCirraView*> pending(RootView().ChildViews().rbegin(), RootView().ChildViews().rend());
  while (!pending.empty()) {
    ovista::TCirraView* view = pending.back();
    pending.pop_back();
    auto* inWindow = dynamic_cast<ovista::TViewInWindow*>(view);
    if (inWindow && inWindow->IsSelected()) selected.push_back(inWindow);
    pending.insert(pending.end(), view->ChildViews().rbegin(), view->ChildViews().rend());
  }
  return selected;
}

void TDrawContext2::InvalidateView(const ovista::TViewInWindow* view) {
  if ((FlagWord & DrawFlag::Dragging) && view->IsSelected()) return;
  InvalidateRect(WorldToScreen(view->GetViewArea()), true);
}

void TDrawContext2::PaintViews(gui::TDC& dc, const gui::TRect& rect) {
  const float scale = GetScale();
  const gui::TRect wr{static_cast<std::int32_t>(std::floor(rect.left / scale)),
                      static_cast<std::int32_t>(std::floor(rect.top / scale)),
                      static_cast<std::int32_t>(std::ceil(rect.right / scale)),
                      static_cast<std::int32_t>(std::ceil(rect.bottom / scale))};
  if (FlagWord & DrawFlag::Grid) DrawGrid(dc, wr);
  // A root view that draws (a graph's frame and axes) lies under the shapes.
  if (auto* root = dynamic_cast<TDrawView*>(&RootView())) root->Draw(dc, scale);
  for (ovista::TViewInWindow* view : Views()) {
    if ((FlagWord & DrawFlag::Dragging) && view->IsSelected()) continue;
    view->Paint(dc, scale, wr);
  }
}

void TDrawContext2::Paint(gui::TDC& dc, bool, const gui::TRect& rect) {
  const gui::TPoint s = ScrollPosition();
  dc.SetViewportOrg({-s.x, -s.y});
  PaintViews(dc, {rect.left + s.x, rect.top + s.y, rect.right + s.x, rect.bottom + s.y});
  dc.SetViewportOrg({0, 0});
  SetScrollBarRange();
  if (CurrentTool) CurrentTool->EvPaint(dc);
}

// ---- Mouse ------------------------------------------------------------------

void TDrawContext2::EvLButtonDown(unsigned, const gui::TPoint&) {}

void TDrawContext2::EvLButtonDblClk(unsigned, const gui::TPoint&) { PostCommand(DrawCmd::Activate); }

void TDrawContext2::EvRButtonDown(unsigned, const gui::TPoint& p) {
  SetFocusView(HitView(ScreenToWorld(p, false)));
  if (ovista::TViewInWindow* focus = GetFocusView()) {
    focus->Message(DrawMsg::RButtonDown, gui::PackPoint(p.x, p.y), ovista::Direction::Self);
  }
}

void TDrawContext2::EvRButtonUp(unsigned, const gui::TPoint&) { WriteZoomPercent(); }

// The view under the pointer, else the root view, may describe what lies
// there in the status bar.
void TDrawContext2::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  const gui::TPoint w = ScreenToWorld(p, true);
  WriteCoordinates({w.x / 10, w.y / 10});
  auto* view = dynamic_cast<TDrawView*>(HitView(ScreenToWorld(p, false)));
  if (!view) view = dynamic_cast<TDrawView*>(&RootView());
  if (view) view->MouseMove(keys, p);
}

gui::TRect TDrawContext2::Extents() const {
  const gui::TRect views = TWindowWithViews::Extents();
  const gui::TRect root = RootView().GetViewArea();
  if (root.right <= root.left || root.bottom <= root.top) return views;
  if (views.right <= views.left || views.bottom <= views.top) return root;
  return {std::min(views.left, root.left), std::min(views.top, root.top), std::max(views.right, root.right),
          std::max(views.bottom, root.bottom)};
}

const gui::TResponseEntry* TDrawContext2::Find(const gui::TEvent& event) {
  if (FlagWord & DrawFlag::SetUp) {
    if (event.Kind == gui::TEventKind::Message && CurrentTool && CurrentTool->Find(event)) return &TDrawForward::Tool;
    if (event.Kind == gui::TEventKind::Command) {
      if (GetFocusView() && GetFocusView()->Find(event)) return &TDrawForward::Focus;
      if (CurrentTool && CurrentTool->Find(event)) return &TDrawForward::Tool;
      if (RootView().Find(event)) return &TDrawForward::Root;
    }
  }
  return TWindowWithViews::Find(event);
}

// ---- Zoom -------------------------------------------------------------------

void TDrawContext2::CmZoomOut() {
  ZoomOut();
  MarkModified();
  WriteZoomPercent();
}

void TDrawContext2::CmZoomExtents() {
  ZoomExtents();
  MarkModified();
  WriteZoomPercent();
}

void TDrawContext2::CmZoomNormal() {
  ZoomNormal();
  MarkModified();
  WriteZoomPercent();
}

void TDrawContext2::CmZoomPrevious() {
  if (ZoomPrevious()) WriteZoomPercent();
}

void TDrawContext2::CmDrawGrid() {
  FlagWord ^= DrawFlag::Grid;
  Invalidate(true);
  UpdateMenu();
  MarkModified();
}

// ---- Copy -------------------------------------------------------------------

void TDrawContext2::CmEditCopy() {
  gui::TMetaFileDC meta;
  const gui::TRect r = RegionOfSelection();
  const gui::TSize extent{r.right - r.left, r.bottom - r.top};
  meta.SetWindowExt(extent);
  meta.SetWindowOrg({r.left, r.top});
  std::vector<ovista::TViewInWindow*> copied = Selection();
  std::reverse(copied.begin(), copied.end());
  // No selection marks in the picture, and none afterwards.
  DeselectAll();
  for (ovista::TViewInWindow* view : copied) view->Paint(meta, GetScale(), r);
  gui::SetClipboardPicture(meta.Close(), extent);
}

void TDrawContext2::CmOptions() {
  if (auto* picture = dynamic_cast<TPictureView*>(&RootView())) picture->SetOptions();
}

// ---- Printing ---------------------------------------------------------------

long TDrawContext2::AddToPrintDoc(gui::TParam1, gui::TParam2 document) {
  if (!document) return 0;
  reinterpret_cast<ovista::TPrintDocument*>(document)->Assign(new TPrintDrawing(*this));
  return 1;
}

// ---- Enablers ---------------------------------------------------------------

void TDrawContext2::CeSelection(gui::TCommandEnabler& enabler) {
  enabler.Enable(!Selection().empty());
}

void TDrawContext2::CeTools(gui::TCommandEnabler& enabler) {
  const bool minimised = GetWidget() && GetWidget()->window()->isMinimized();
  enabler.Enable(!minimised && !RegisteredTools().empty());
  enabler.SetText(ToolsText());
}

void TDrawContext2::CeGrid(gui::TCommandEnabler& enabler) {
  enabler.Enable(true);
  enabler.SetText(GridText());
}

void TDrawContext2::CeAlways(gui::TCommandEnabler& enabler) { enabler.Enable(true); }

void TDrawContext2::CeZoomPrevious(gui::TCommandEnabler& enabler) {
  enabler.Enable(!ZoomHistory().empty());
}

}  // namespace corvane::drawing
