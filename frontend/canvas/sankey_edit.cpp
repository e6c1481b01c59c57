// What the mouse does to the boxes of a Sankey diagram. Everything else in
// the window (apparatus, pipes, comments and the description placed there)
// is edited as on the scheme.
#include <algorithm>
#include <array>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/document/system_description.h"
#include "frontend/canvas/sankey.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/gui/codepage.h"
#include "platform/gui/interaction.h"
#include "platform/outside/draw/tool_palette.h"

#include <QWidget>

namespace corvane::canvas {

using apparatus::TApparatus;
using apparatus::TSankeyApparatus;
using draw::TDrawMode;

namespace {

void Tell(gui::TWindow* owner, const QString& text) {
  gui::MessageBox(owner, text, QStringLiteral("Sankey diagram"), gui::Box::Ok | gui::Box::IconInformation);
}

// The kinds whose box a right click sets upright instead of turning it.
namespace D = apparatus::DiagramType;
constexpr std::array UprightKinds{D::Condenser, D::Deaerator, D::Node,    D::SinkSource, D::HeatSink,   D::Combustor,
                                  D::Drum,      D::Reformer,  D::FuelCell, D::Reactor,    D::Electromotor};

QString SubsystemText(int number) {
  return QStringLiteral("Box %1 is the subsystem of polyline %1 on the scheme, not an apparatus.").arg(number);
}

}  // namespace

TSankeyApparatus* TSankey::SelectedBox() {
  auto* box = dynamic_cast<TSankeyApparatus*>(GetSelectedObject());
  return box && Box(box->GetNumber()) == box ? box : nullptr;
}

TApparatus* TSankey::ApparatusOf(const TSankeyApparatus& box) const {
  TApparatus* own = nullptr;
  if (BySubsystem || !Plant || !Plant->Apparatus().GetApparatus(box.GetNumber(), own)) return nullptr;
  return own;
}

bool TSankey::ResultToolChosen() {
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  return palettes.CurrentKind() == draw::PaletteKind::General && palettes.SelectedTool() == GeneralTool::Result;
}

void TSankey::ResultToolCheck() {
  if (!SelectedBox()) {
    TCanvas::ResultToolCheck();
  } else if (ResultToolChosen()) {
    SetMode(TDrawMode::JustSelected);
  }
}

void TSankey::ObjectClicked(const gui::TPoint& p) {
  TSankeyApparatus* box = SelectedBox();
  if (!box) {
    TCanvas::ObjectClicked(p);
    return;
  }
  if (Display.ResultsShown && ResultToolChosen()) {
    if (!Balances.erase(box->GetNumber())) Balances.insert(box->GetNumber());
    Invalidate();
  }
  WriteSelectionText();
}

void TSankey::WriteSelectionText() {
  const TSankeyApparatus* box = SelectedBox();
  if (!box) return TCanvas::WriteSelectionText();
  if (const TApparatus* own = ApparatusOf(*box)) {
    WriteApparatusText(*own);
  } else {
    WriteMessage(QStringLiteral("Subsystem %1 selected").arg(box->GetNumber()));
  }
}

void TSankey::RotatingClick(const gui::TPoint& p) {
  TSankeyApparatus* box = SelectedBox();
  if (!box) {
    TCanvas::RotatingClick(p);
    return;
  }
  const TDrawMode mode = Display.GetMode();
  if (mode == TDrawMode::StartZoom || mode == TDrawMode::ZoomingIn) return;
  // A box of an upright kind stands upright again; any other turns, as
  // its bands always connect it.
  const TApparatus* own = ApparatusOf(*box);
  if (own && std::ranges::find(UprightKinds, own->GetType()) != UprightKinds.end()) {
    box->SetAngle(misc::TOrthoAngle(0));
  } else {
    const gui::TPoint w = ScreenToWorld(p, false);
    const misc::TOrthoAngle angle = box->GetAngle();
    box->SetAngle(w.x >= box->GetRefPoint().x ? angle + 90 : angle - 90);
  }
  box->SetDirty();
  Invalidate();
}

void TSankey::ObjectDoubleClicked(const gui::TPoint& p) {
  TSankeyApparatus* box = SelectedBox();
  if (!box) {
    TCanvas::ObjectDoubleClicked(p);
    return;
  }
  if (Display.GetMode() != TDrawMode::Selecting || !Plant) return;
  TApparatus* own = ApparatusOf(*box);
  if (!own) {
    // A subsystem's box has only its name and number to give.
    if (apparatus::MakeApparatusDialog(this, box, &Plant->Apparatus())->Execute() == gui::IdOk) box->SetDirty();
    InvalidateRegion(*box);
    ObjectClicked(p);
    return;
  }
  // The box keeps the results' number until the next calculation.
  EditApparatus(*own);
}

void TSankey::RemoveBox(TSankeyApparatus& box) {
  if (const auto at = Boxes.find(box.GetNumber()); at != Boxes.end() && at->second == &box) {
    Balances.erase(at->first);
    Boxes.erase(at);
  }
  delete &box;
  Invalidate();
}

void TSankey::DeleteObject(draw::TMovableObject* object) {
  if (object == FromBox) FromBox = nullptr;
  auto* box = dynamic_cast<TSankeyApparatus*>(object);
  if (!box || Box(box->GetNumber()) != box) {
    TCanvas::DeleteObject(object);
    return;
  }
  TApparatus* own = ApparatusOf(*box);
  if (!own) {
    box->RegistrateOn(GetObjectSet());
    GetTrashCan().Close();
    Tell(this, SubsystemText(box->GetNumber()) +
                   QStringLiteral("\nDelete its apparatus on the scheme, or its polyline to dissolve it."));
    return;
  }
  // The apparatus goes as from the scheme: first the pipes that end at it.
  ForgetInSchemeWindows(*own);
  DeletePipesAt(own->GetNumber());
  Plant->Apparatus().DeleteApparatusObject(own->GetNumber());
  ClearMessage();
  RemoveBox(*box);
  GetTrashCan().Close();
}

std::vector<draw::TDrawContext3*> TSankey::SchemeWindows() const {
  std::vector<draw::TDrawContext3*> windows;
  for (ovista::TCirraView* view : Plant->Scheme()->Views()) {
    auto* shown = dynamic_cast<ovista::TViewInWindow*>(view);
    auto* window = shown ? dynamic_cast<draw::TDrawContext3*>(shown->Window()) : nullptr;
    if (window && window != this) windows.push_back(window);
  }
  return windows;
}

void TSankey::ForgetInSchemeWindows(TApparatus& gone) {
  std::vector<draw::TMovableObject*> objects{&gone};
  for (pipe::TPipe* each : Plant->Pipes())
    if (each->GetAppAtEntranceNr() == gone.GetNumber() || each->GetAppAtExitNr() == gone.GetNumber())
      objects.push_back(each);
  for (draw::TDrawContext3* window : SchemeWindows()) {
    window->DeselectAll();
    for (draw::TMovableObject* object : objects) object->DeRegistrateFrom(window->GetObjectSet());
    window->Invalidate();
  }
}

void TSankey::RefuseConnection(const TSankeyApparatus& box) {
  Tell(this, SubsystemText(box.GetNumber()) +
                 QStringLiteral("\nA pipe starts at an apparatus's outlet: draw it on the scheme, or from the box of "
                                "one apparatus or an apparatus placed in this window."));
}

// The box stands where the user put it, its apparatus where it stands on
// the scheme: a point beside the box is the same point beside the
// apparatus, so the side clicked picks the outlet or inlet.
gui::TPoint TSankey::OnScheme(const TSankeyApparatus& box, const TApparatus& own, const gui::TPoint& world) {
  return {own.GetRefPoint().x + world.x - box.GetRefPoint().x, own.GetRefPoint().y + world.y - box.GetRefPoint().y};
}

bool TSankey::StartFromBox(const TSankeyApparatus& box, TApparatus& own, const gui::TPoint& world) {
  if (!StartConnectionFrom(own, OnScheme(box, own, world))) return false;
  FromBox = dynamic_cast<pipe::TPipe*>(GetPendingObject());
  return true;
}

bool TSankey::FinishFromBox(const gui::TPoint& pixel) {
  const gui::TPoint w = ScreenToWorld(pixel, false);
  auto* box = dynamic_cast<TSankeyApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display));
  TApparatus* own = box && Box(box->GetNumber()) == box ? ApparatusOf(*box) : nullptr;
  if (!own) {
    WriteMessage(QStringLiteral("Connection %1 runs on the scheme: click on the box of the apparatus it enters")
                     .arg(FromBox->GetNumber()));
    return true;
  }
  apparatus::TInOutlet end;
  const gui::TPoint there = OnScheme(*box, *own, w);
  const draw::POINT at{there.x, there.y};
  if (!(FromBox->IsShaft() ? own->GetShaftPoint(at, end) : own->GetInlet(at, end, FromBox->GetType()))) {
    Tell(this, QStringLiteral("Apparatus %1 has no inlet for connection %2.").arg(own->GetNumber()).arg(FromBox->GetNumber()));
    return true;
  }
  pipe::TPipe& drawn = *FromBox;
  if (FinishConnectionOn(drawn, *own, end) && !GetPendingObject()) {
    FromBox = nullptr;
    for (draw::TDrawContext3* window : SchemeWindows()) {
      drawn.RegistrateOn(window->GetObjectSet());
      window->Invalidate();
    }
  }
  return true;
}

bool TSankey::ToolClick(const gui::TPoint& world) {
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  if (TSankeyApparatus* box = SelectedBox(); box && palettes.CurrentKind() == draw::PaletteKind::Connections) {
    // A box of one apparatus starts the apparatus's connection; it is
    // drawn on the scheme, where its points are, and stays pending
    // without joining this window until a box's inlet ends it.
    TApparatus* own = ApparatusOf(*box);
    if (own && StartFromBox(*box, *own, world)) return false;
    if (!own) RefuseConnection(*box);
    palettes.SelectDefault();
    SetMode(TDrawMode::Selecting);
    return false;
  }
  // Texts placed here read as the labels do: in their size at least, as
  // the diagram's units make the scheme's sizes a few pixels high.
  const auto labelSized = [](draw::TCirraText& text) {
    misc::TFontInfo font = text.GetFont();
    font.Size = std::max(font.Size, LabelFont().Size);
    text.SetFont(font);
  };
  const bool general = palettes.CurrentKind() == draw::PaletteKind::General;
  // The description lives on the scheme; dropped here it shows here too.
  if (general && palettes.SelectedTool() == GeneralTool::Description && Plant && Plant->SystemDescription()) {
    Plant->SystemDescription()->RegistrateOn(GetObjectSet());
    labelSized(*Plant->SystemDescription());
  }
  const bool made = TCanvas::ToolClick(world);
  if (auto* comment = dynamic_cast<draw::TComplexCirraText*>(GetPendingObject());
      made && comment && general && palettes.SelectedTool() == GeneralTool::Comment)
    labelSized(*comment);
  return made;
}

// With a connection tool, a press on a box selects it, a second one starts
// the connection of its apparatus at the outlet on the side pressed; while
// that connection is drawn, a press on another box ends it there.
bool TSankey::ToolPress(const gui::TPoint& pixel) {
  if (GetPaletteGroup().CurrentKind() == draw::PaletteKind::Connections) {
    if (GetPendingObject() != FromBox) FromBox = nullptr;
    if (FromBox && !Display.IdleFlag) return FinishFromBox(pixel);
    const gui::TPoint w = ScreenToWorld(pixel, false);
    auto* box = dynamic_cast<TSankeyApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display));
    if (box && Box(box->GetNumber()) == box && !GetPendingObject()) {
      TApparatus* own = ApparatusOf(*box);
      if (own && box->IsSelected()) {
        // A refused start keeps the tool for the next try.
        StartFromBox(*box, *own, w);
        return true;
      }
      DeselectAll();
      SelectObject(box);
      InvalidateRegion(*box);
      if (own) {
        WriteApparatusText(*own);
      } else {
        RefuseConnection(*box);
      }
      return true;
    }
  }
  return TCanvas::ToolPress(pixel);
}

void TSankey::MouseMoved(const gui::TPoint& p) {
  TCanvas::MouseMoved(p);
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  if (palettes.CurrentKind() != draw::PaletteKind::General || palettes.SelectedTool() != GeneralTool::Select) return;
  const gui::TPoint w = ScreenToWorld(p, false);
  auto* box = dynamic_cast<TSankeyApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display));
  QWidget* widget = GetWidget();
  if (!box || !widget) return;
  const TApparatus* own = ApparatusOf(*box);
  const QString tip =
      own ? QStringLiteral("Apparatus %1, %2: double click to give its data, right click to turn its box")
                .arg(own->GetNumber())
                .arg(gui::FromWindows(own->GetName()))
          : QStringLiteral("Subsystem %1: right click to turn its box").arg(box->GetNumber());
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

void TSankey::MoveSelection(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Apparatus placed here take their pipes along.
  draw::TMOSetIterator it(GetSelection().Objects());
  while (draw::TMovableObject* object = it++) {
    if (!dynamic_cast<TSankeyApparatus*>(object)) {
      TCanvas::MoveSelection(dx, dy);
      break;
    }
  }
  Invalidate();
}

}  // namespace corvane::canvas
