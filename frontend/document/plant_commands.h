// What the program's main command table calls of the document of one open
// file: the General Data, Calculation and View commands and the page
// set-up, each given the parent window of its dialogs and windows. The
// plant document implements it; the program finds it on the current file.
#pragma once

#include <QString>

namespace corvane::gui {
class TWindow;
}

namespace corvane::document {

class TEnergySystemCommands {
 public:
  using TOperation = void (TEnergySystemCommands::*)(gui::TWindow* parent);

  virtual ~TEnergySystemCommands() = default;
  virtual void EditProfunSet(gui::TWindow* parent) = 0;
  virtual void EditEnvironment(gui::TWindow* parent) = 0;
  virtual void EditAuxPowerSet(gui::TWindow* parent) = 0;
  virtual void EditUserDefinedInput(gui::TWindow* parent) = 0;
  virtual void EditCalcSettings(gui::TWindow* parent) = 0;
  virtual void EditOutputControl(gui::TWindow* parent) = 0;
  virtual void EditUserSubroutine(gui::TWindow* parent) = 0;
  virtual void EditOptimization(gui::TWindow* parent) = 0;
  virtual void PrintPageSetup(gui::TWindow* parent) = 0;
  virtual void RunVane(gui::TWindow* parent) = 0;
  virtual void SimulateVaneRun(gui::TWindow* parent) = 0;
  virtual void InputSummary(gui::TWindow* parent) = 0;
  virtual void InputDataSet(gui::TWindow* parent) = 0;
  virtual void SubSystemOverview(gui::TWindow* parent) = 0;
  virtual void TextOutput(gui::TWindow* parent) = 0;
  virtual void MessageOutput(gui::TWindow* parent) = 0;
  virtual void CmNewTable(gui::TWindow* parent) = 0;
  virtual void CmNewGraph(gui::TWindow* parent) = 0;
  virtual void CmNewSankeyDiagram(gui::TWindow* parent) = 0;
  virtual bool TableExists(const QString& title) = 0;
  virtual void ViewTable(gui::TWindow* parent, const QString& title) = 0;
  // Whether the document offers the operation at all: one whose dialog or
  // window is not there yet is not offered, and its menu item stays grayed
  // rather than do nothing.
  virtual bool Offers(TOperation operation) const = 0;
};

}  // namespace corvane::document
