// The valve's input dialog: the pipe whose flow is given, the flow, the
// pressure loss, whether the flow is absolute or relative to another pipe
// and what kind of flow it is. Its values depend on each other and on the
// pipes at the valve, so OK judges them against the pipe network and asks
// before it keeps a faulty set. OK writes into the valve, Cancel nothing.
#pragma once

#include <span>

#include "frontend/apparatus/apparatus.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TCheckButton;
class TEdit;
class TStaticText;
}  // namespace corvane::gui

namespace corvane::apparatus {

class TApparatusArray;

class TValveDialog : public kadro::TBaseDialog {
 public:
  // The lists hold pipe numbers: every pipe of the scheme that is no
  // shaft, closed by -8888; the pipes ending at the valve and those
  // starting there, -8888 for the rows without a pipe. The caller keeps
  // them while the dialog runs. Without a module the apparatus library's
  // module gives the template.
  TValveDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* valve, TApparatusArray* array,
               std::span<const int> pipeNumbers, std::span<const int> inletPipes, std::span<const int> outletPipes,
               gui::TModule* module = nullptr);

  void SetupWindow() override;
  // Number first (refused: a message, the dialog stays open); then every
  // rule of the valve's values, all broken ones in one message that asks
  // whether to keep them. Stores only when the dialog closes.
  bool CanClose() override;
  // Empties flow pipe, flow and pressure loss; absolute mass flow.
  void ClearAll() override;
  // The valve's own topic whatever is shown.
  void Help() override;

  int ApparatusNo(const QString& text) const;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void AbsoluteFlowRBMsg();
  void RelativeFlowRBMsg();
  void MassFlowRBMsg();
  void VolumeFlowRBMsg();
  void NormVolFlowRBMsg();
  // The unit of the flow: "-" for a relative flow, else that of the flow
  // type chosen (none chosen: as it was).
  void ShowFlowUnit();

  TApparatus* Apparatus;
  TApparatusArray* ApparatusArray;
  std::span<const int> PipeNumbers;
  std::span<const int> InletPipes;
  std::span<const int> OutletPipes;
  gui::TEdit* NumberEdit;
  gui::TEdit* NameEdit;
  gui::TEdit* FlowPipeEdit;
  gui::TEdit* FlowEdit;
  gui::TStaticText* FlowUnit;
  gui::TEdit* PressureLossEdit;
  gui::TCheckButton* AbsoluteButton;
  gui::TCheckButton* RelativeButton;
  gui::TEdit* RelativePipeEdit;
  gui::TCheckButton* MassFlowButton;
  gui::TCheckButton* VolumeFlowButton;
  gui::TCheckButton* NormVolFlowButton;
};

}  // namespace corvane::apparatus
