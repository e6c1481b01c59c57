// What the drawing library's tests stand on: a main window with the status
// gadgets, menu items and accelerators the drawing window writes to, a test
// shape that draws its extent, and a test picture whose root view makes
// such shapes for the text tool and records what the tools tell it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <memory>
#include <vector>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline.h"
#include "frontend/drawing/rectangle.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/application.h"
#include "platform/gui/frame.h"

namespace corvane::drawing::testing {

// The id of the rectangle tool in the test picture (no window of the
// system installs one).
inline constexpr int RectangleToolId = 12440;
// The widget of a dialog's control by its id, as the wanted widget class.
template <class W>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  return nullptr;
}

inline gui::TModule& MainModule() {
  static gui::TModule module = [] {
    gui::TModule m("corvane.exe");
    m.AddMenu(100, {{"&Options", {{DrawCmd::Tools, "Show &Tools\tCtrl+t"}, {DrawCmd::Grid, "Show &Grid\tCtrl+g"}}}});
    m.AddAccelerators(100, {{Qt::Key_T, Qt::ControlModifier, DrawCmd::Tools},
                            {Qt::Key_G, Qt::ControlModifier, DrawCmd::Grid},
                            {Qt::Key_Return, {}, DrawCmd::Activate}});
    return m;
  }();
  return module;
}

// The program's main window as far as the drawing window needs it.
class TMainApp : public gui::TApplication {
 public:
  TMainApp() : gui::TApplication("Corvane", &MainModule()) {}
  void InitMainWindow() override {
    auto frame = std::make_unique<gui::TDecoratedMDIFrame>("Corvane", 100, new gui::TMDIClient, false, &MainModule());
    auto* status = new gui::TStatusBar;
    status->InsertTextField(StatusGadget::Coordinates, 7);
    status->InsertTextField(StatusGadget::ZoomPercent, 7);
    status->InsertTextField(StatusGadget::Modified, 8);
    frame->Insert(status, gui::TLocation::Bottom);
    frame->SetAccelerators(100);
    Frame = frame.get();
    SetMainWindow(std::move(frame));
  }
  gui::TDecoratedMDIFrame* Frame = nullptr;
};

// A shape that draws its extent and remembers the resize steps it got.
class TTestShape : public TDrawDoc {
 public:
  TTestShape(ovista::TCirraDoc* parent, const gui::TRect& extent, gui::COLORREF color = gui::TColor::Black)
      : ovista::TCirraDoc(parent, 0), TDrawDoc(parent) {
    Extent = extent;
    Color = color;
  }
  void Size(const TSizingData& s) override {
    Steps.push_back(s);
    TDrawDoc::Size(s);
  }
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  std::vector<TSizingData> Steps;
};

class TTestShapeView : public TDrawView {
 public:
  TTestShapeView(TTestShape* shape, const ovista::TCreateViewInfo& info) : TDrawView(shape, info) {}
  void Draw(gui::TDC& dc, float scale) override {
    const gui::TRect& a = GetViewArea();
    const gui::TPen old = dc.SelectObject(gui::TPen{Shape().Color, 1});
    const gui::TBrush brush = dc.SelectObject(gui::TBrush::Solid(IsSelected() ? gui::RGB(255, 240, 160) : gui::TColor::White));
    dc.Rectangle({gui::RoundHalfAway(a.left * scale), gui::RoundHalfAway(a.top * scale),
                  gui::RoundHalfAway(a.right * scale), gui::RoundHalfAway(a.bottom * scale)});
    dc.SelectObject(brush);
    dc.SelectObject(old);
  }
  void IsChanged(int hint) override {
    Hints.push_back(hint);
    TDrawView::IsChanged(hint);
  }
  long EvRButtonDown(gui::TParam1, gui::TParam2 point) {
    MenuPoints.push_back(point);
    return 1;
  }
  std::vector<int> Hints;
  std::vector<gui::TParam2> MenuPoints;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
inline const gui::TResponseTable TTestShapeView::ResponseTable{
    &gui::TEventHandler::ResponseTable, {gui::OnMessage(DrawMsg::RButtonDown, &TTestShapeView::EvRButtonDown)}};

inline ovista::TCirraView* TTestShape::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind != ovista::ViewKind::InDrawingWindow) return nullptr;
  return new TTestShapeView(this, info);
}

// The root view of a test picture in its drawing window.
class TTestPictureView : public ovista::TViewInWindow {
 public:
  explicit TTestPictureView(ovista::TCirraDoc& doc) : ovista::TViewInWindow(doc, ovista::ViewKind::InDrawingWindow, nullptr) {}
  // The picture's own tool: a text tool that makes test shapes.
  long EvAddYourTools(gui::TParam1, gui::TParam2) {
    if (auto* window = dynamic_cast<TDrawContext2*>(Window())) window->AddTool(new TStilo(ToolId::Text, 0, window, &GetDrawModule()));
    return 1;
  }
  long EvCreateShape(gui::TParam1, gui::TParam2 tool) {
    if (tool == ToolId::Polyline) return reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(new TIntPolyline(GetDocument())));
    if (tool == RectangleToolId) return reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(new TRectangle(GetDocument())));
    if (tool != ToolId::Text) return 0;
    return reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(new TTestShape(GetDocument(), {})));
  }
  long EvLayout(gui::TParam1, gui::TParam2) { return Layout; }
  long EvMoveEnded(gui::TParam1, gui::TParam2 packed) {
    Moves.push_back(packed);
    return 1;
  }
  void CmActivate() { ++Activated; }
  long Layout = 0;
  int Activated = 0;
  std::vector<gui::TParam2> Moves;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
inline const gui::TResponseTable TTestPictureView::ResponseTable{
    &gui::TEventHandler::ResponseTable,
    {gui::OnMessage(DrawMsg::AddYourTools, &TTestPictureView::EvAddYourTools),
     gui::OnMessage(DrawMsg::CreateShape, &TTestPictureView::EvCreateShape),
     gui::OnMessage(DrawMsg::ToolBoxLayout, &TTestPictureView::EvLayout),
     gui::OnMessage(DrawMsg::MoveEnded, &TTestPictureView::EvMoveEnded),
     gui::OnCommand(DrawCmd::Activate, &TTestPictureView::CmActivate)}};

class TTestPicture : public ovista::TMainDoc {
 public:
  TTestPicture() : ovista::TCirraDoc(nullptr, 0), ovista::TMainDoc("picture", nullptr, 0, 0) {}
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override {
    if (info.Kind == ovista::ViewKind::InDrawingWindow && !info.Creator) return new TTestPictureView(*this);
    if (info.Kind == ovista::ViewKind::DocumentWindow) return &(new TDrawContext2(this, info))->RootView();
    return nullptr;
  }
};

// A picture with shapes in a drawing window of 400 x 300 pixels, its tools
// set up and the select tool current.
template <class TPicture = TTestPicture>
class TDrawingFixture {
 public:
  explicit TDrawingFixture(int width = 400, int height = 300) {
    App.InitInstance();
    auto* root = dynamic_cast<ovista::TViewInWindow*>(Picture.CreateView({ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr}));
    Window.reset(dynamic_cast<TDrawContext2*>(root->Window()));
    Window->Create();
    Window->GetWidget()->resize(width, height);
    Window->Show();
    QApplication::processEvents();  // the posted tool set-up
  }
  ~TDrawingFixture() { Window.reset(); }

  TTestShape* AddShape(const gui::TRect& extent) {
    auto* shape = new TTestShape(&Picture, extent);
    Picture.UpdateViews(0);
    return shape;
  }
  TTestShapeView* ViewOf(const TTestShape* shape) const {
    return dynamic_cast<TTestShapeView*>(Window->RootView().FindChildView(*shape));
  }
  TTestPictureView& Root() const { return dynamic_cast<TTestPictureView&>(Window->RootView()); }
  QWidget* Widget() const { return Window->GetWidget(); }
  std::vector<const ovista::TViewInWindow*> Selected() const {
    const std::vector<ovista::TViewInWindow*> views = Window->Selection();
    return {views.begin(), views.end()};
  }
  // A mouse move with no button held (QTest moves the cursor instead).
  void Hover(const QPoint& p) {
    QMouseEvent move(QEvent::MouseMove, p, Widget()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget(), &move);
  }
  void Drag(Qt::MouseButton button, const QPoint& from, const std::vector<QPoint>& through,
            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mousePress(Widget(), button, keys, from);
    for (const QPoint& p : through) QTest::mouseMove(Widget(), p);
    QTest::mouseRelease(Widget(), button, keys, through.empty() ? from : through.back());
  }

  TMainApp App;
  TPicture Picture;
  std::unique_ptr<TDrawContext2> Window;
};
using DrawingFixture = TDrawingFixture<>;

}  // namespace corvane::drawing::testing
