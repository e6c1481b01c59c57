// The windows that show a plant on the diagram editing window of the Draw
// library: the scheme and the Sankey diagram. Each keeps its own display
// flags (numbers, results, connection points, the bare look) and serves the
// Options commands that switch them, the plant's pipe legend and its
// results, with the menu texts that say what a command will do.
#pragma once

#include "frontend/document/energy_system.h"
#include "platform/outside/draw/draw_context.h"

namespace corvane::canvas {

// The commands the plant's windows add to those of their base.
namespace CanvasCmd {
inline constexpr int InitResults = 202;
inline constexpr int SwitchResults = 203;
inline constexpr int SwitchLegend = 204;
inline constexpr int SwitchNumbers = 208;
inline constexpr int SwitchConnectionPoints = 210;
inline constexpr int Shift = 211;
inline constexpr int SwitchBareLook = 212;
inline constexpr int Cut = 24322;
inline constexpr int Copy = 24323;
inline constexpr int Paste = 24324;
inline constexpr int Find = 24351;
inline constexpr int RepeatFind = 24353;
}  // namespace CanvasCmd

class TPlantWindow : public draw::TDrawContext3 {
 public:
  // On a document of the plant; a new window starts selecting.
  TPlantWindow(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info);

  // The window's switches labelled in the menu by its own state.
  void UpdateMenu() override;
  document::TCanvasStatus& DisplayStatus() { return Display; }
  // Results that no longer belong to the plant's data are drawn grey, under
  // a line that says so at the window's top; a printed page carries the
  // line above the diagram.
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;
  QString PrintedNote() const override;
  // An edit of the plant may leave its results behind.
  void MarkModified() override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  void CmSwitchResults();
  void CeAlways(gui::TCommandEnabler& enabler);

  document::TCanvasStatus Display;
  document::TEnergySystem* Plant = nullptr;

 private:
  void CmInitResults();
  void CmSwitchLegend();
  void CmSwitchNumbers();
  void CmSwitchConnectionPoints();
  void CmSwitchBareLook();
  void CeResultsShown(gui::TCommandEnabler& enabler);
  // Each switch enabled and named by what it will do now.
  void CeSwitch(gui::TCommandEnabler& enabler);
  QString SwitchText(int command) const;
};

}  // namespace corvane::canvas
