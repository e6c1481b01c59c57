#include "frontend/canvas/plant_window.h"

#include <QAction>

#include "frontend/resultview/legend.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"

namespace corvane::canvas {

namespace {

gui::TDecoratedMDIFrame* MainFrame() {
  gui::TApplication* app = gui::TApplication::Current();
  return dynamic_cast<gui::TDecoratedMDIFrame*>(app ? app->GetMainWindow() : nullptr);
}

}  // namespace

const gui::TResponseTable TPlantWindow::ResponseTable{
    &draw::TDrawContext3::ResponseTable,
    {gui::OnCommand(CanvasCmd::InitResults, &TPlantWindow::CmInitResults),
     gui::OnEnable(CanvasCmd::InitResults, &TPlantWindow::CeResultsShown),
     gui::OnCommand(CanvasCmd::SwitchResults, &TPlantWindow::CmSwitchResults),
     gui::OnEnable(CanvasCmd::SwitchResults, &TPlantWindow::CeSwitch),
     gui::OnCommand(CanvasCmd::SwitchLegend, &TPlantWindow::CmSwitchLegend),
     gui::OnEnable(CanvasCmd::SwitchLegend, &TPlantWindow::CeSwitch),
     gui::OnCommand(CanvasCmd::SwitchNumbers, &TPlantWindow::CmSwitchNumbers),
     gui::OnEnable(CanvasCmd::SwitchNumbers, &TPlantWindow::CeSwitch),
     gui::OnCommand(CanvasCmd::SwitchConnectionPoints, &TPlantWindow::CmSwitchConnectionPoints),
     gui::OnEnable(CanvasCmd::SwitchConnectionPoints, &TPlantWindow::CeSwitch),
     gui::OnCommand(CanvasCmd::SwitchBareLook, &TPlantWindow::CmSwitchBareLook),
     gui::OnEnable(CanvasCmd::SwitchBareLook, &TPlantWindow::CeAlways)}};

TPlantWindow::TPlantWindow(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info)
    : draw::TDrawContext3(doc, info), Plant(dynamic_cast<document::TEnergySystem*>(doc->Parent())) {
  Display.SetMode(draw::TDrawMode::Selecting);
  SetDrawingStatus(&Display);
}

void TPlantWindow::Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) {
  Display.ResultsOutOfDate = Plant && Plant->ResultsOutOfDate();
  draw::TDrawContext3::Paint(dc, erase, rect);
  const QString note = PrintedNote();
  if (note.isEmpty()) return;
  // In window coordinates, so that it stays in sight wherever the diagram
  // is scrolled; opaque, so that it reads over the drawing.
  constexpr gui::COLORREF DarkRed = gui::RGB(160, 0, 0);
  const gui::COLORREF text = dc.SetTextColor(DarkRed);
  const gui::COLORREF back = dc.SetBkColor(gui::TColor::White);
  const gui::TBkMode mode = dc.SetBkMode(gui::TBkMode::Opaque);
  const unsigned align = dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
  dc.TextOut({4, 2}, note);
  dc.SetTextAlign(align);
  dc.SetBkMode(mode);
  dc.SetBkColor(back);
  dc.SetTextColor(text);
}

QString TPlantWindow::PrintedNote() const {
  const bool marked = Display.ResultsShown && Plant && Plant->ResultsOutOfDate();
  return marked ? QString::fromLatin1(nerida::kOutOfDateText) : QString();
}

void TPlantWindow::MarkModified() {
  draw::TDrawContext3::MarkModified();
  if (Plant) Plant->PlantChanged(1);
}

void TPlantWindow::CmSwitchResults() {
  Display.ResultsShown = !Display.ResultsShown;
  GetMainDoc().SetDirty();
  resultview::TPipeLegend* legend = Plant ? Plant->PipeLegend() : nullptr;
  if (legend && Display.ResultsShown) {
    // A legend the user hid before the results went stays hidden.
    gui::TDecoratedMDIFrame* frame = MainFrame();
    const QAction* item = frame ? frame->FindMenuItem(CanvasCmd::SwitchLegend) : nullptr;
    const QString text = item ? item->text().left(12) : QString();
    if (text != QStringLiteral("Show &Legend")) {
      legend->Changed = true;
      legend->Show();
    }
  } else if (legend) {
    legend->Hide();
  }
  UpdateMenu();
  Invalidate();
}

void TPlantWindow::CmInitResults() {
  const int answer = gui::MessageBox(
      this, QStringLiteral("Do you really want to remove all results and their settings from the scheme?"),
      QStringLiteral("Init results"), gui::Box::YesNo | gui::Box::IconQuestion);
  if (answer != gui::IdYes || !Plant) return;
  Plant->Apparatus().InitResults();
  Plant->Pipes().InitResults();
  if (Plant->PipeLegend()) Plant->PipeLegend()->InitDefaultResults();
  GetMainDoc().SetDirty();
  Invalidate();
}

void TPlantWindow::CmSwitchLegend() {
  resultview::TPipeLegend* legend = Plant ? Plant->PipeLegend() : nullptr;
  if (!legend) return;
  if (legend->IsVisible()) {
    legend->Hide();
  } else {
    legend->Show();
  }
  UpdateMenu();
  InvalidateRegion(*legend);
}

void TPlantWindow::CmSwitchNumbers() {
  Display.NumbersShown = !Display.NumbersShown;
  GetMainDoc().SetDirty();
  UpdateMenu();
  Invalidate();
}

void TPlantWindow::CmSwitchConnectionPoints() {
  Display.ConnectionPointsShown = !Display.ConnectionPointsShown;
  GetMainDoc().SetDirty();
  UpdateMenu();
  Invalidate();
}

// The bare look hides numbers, sinks and sources, as for a picture of the
// scheme; it is no setting of the document.
void TPlantWindow::CmSwitchBareLook() {
  Display.NumbersSuppressed = !Display.NumbersSuppressed;
  Display.NumbersShown = false;
  Invalidate();
}

void TPlantWindow::CeResultsShown(gui::TCommandEnabler& enabler) { enabler.Enable(Display.ResultsShown); }

void TPlantWindow::CeAlways(gui::TCommandEnabler& enabler) { enabler.Enable(true); }

// What a switch of the Options menu will do now; none for the legend's
// while the results are hidden: it keeps the word it had, and showing them
// again brings the legend back only if the user had not hidden it.
QString TPlantWindow::SwitchText(int command) const {
  switch (command) {
    case CanvasCmd::SwitchResults:
      return Display.ResultsShown ? QStringLiteral("Hide &Results") : QStringLiteral("Show &Results");
    case CanvasCmd::SwitchLegend: {
      if (!Display.ResultsShown) return {};
      const bool legend = Plant && Plant->PipeLegend() && Plant->PipeLegend()->IsVisible();
      return legend ? QStringLiteral("Hide &Legend") : QStringLiteral("Show &Legend");
    }
    case CanvasCmd::SwitchNumbers:
      return Display.NumbersShown ? QStringLiteral("Hide N&umbers") : QStringLiteral("Show N&umbers");
    case CanvasCmd::SwitchConnectionPoints:
      return Display.ConnectionPointsShown ? QStringLiteral("Hide &Connection Points")
                                           : QStringLiteral("Show &Connection Points");
  }
  return {};
}

void TPlantWindow::CeSwitch(gui::TCommandEnabler& enabler) {
  enabler.Enable(enabler.GetId() != CanvasCmd::SwitchLegend || Display.ResultsShown);
  if (const QString text = SwitchText(enabler.GetId()); !text.isEmpty()) enabler.SetText(text);
}

void TPlantWindow::UpdateMenu() {
  if (gui::TDecoratedMDIFrame* frame = MainFrame()) {
    for (const int command : {CanvasCmd::SwitchResults, CanvasCmd::SwitchLegend, CanvasCmd::SwitchNumbers,
                              CanvasCmd::SwitchConnectionPoints}) {
      if (const QString text = SwitchText(command); !text.isEmpty()) frame->ModifyMenuItem(command, text);
    }
  }
  draw::TDrawContext3::UpdateMenu();
}

}  // namespace corvane::canvas
