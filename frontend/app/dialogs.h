// The about box of the Help menu and the start picture shown while the main
// window is set up.
#pragma once

#include <cstdint>

#include "platform/gui/controls.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::app {

class TCirraAboutDlg : public kadro::TBaseDialog {
 public:
  TCirraAboutDlg(gui::TWindow* parent, gui::TResId resId);
  void SetupWindow() override;

 private:
  gui::TStaticText Release;
  gui::TStaticText Copyright;
  gui::TStaticText Company;
  gui::TStaticText SpecialBuild;
};

// Closes itself at its first timer tick (every second) after three seconds.
class TCirraStartDlg : public kadro::TBaseDialog {
 public:
  TCirraStartDlg(gui::TWindow* parent, gui::TResId resId);
  void SetupWindow() override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void EvTimer(unsigned id);
  std::uint32_t Started = 0;
};

}  // namespace corvane::app
