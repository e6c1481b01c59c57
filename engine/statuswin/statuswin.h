// The status window: a small modeless Qt window with the problem name,
// the two status lines, the counts of warnings and errors and one button,
// which closes it after the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/status.h"

class QApplication;
class QDialog;
class QEventLoop;
class QLabel;
class QPushButton;
class QRect;

namespace vorcalc {

class StatusWindow : public StatusDisplay {
 public:
  // `app`: the application the window keeps until it is gone (none when the
  // caller owns one).
  explicit StatusWindow(std::unique_ptr<QApplication> app = nullptr);
  ~StatusWindow() override;
  void set_text(int control, std::string_view text) override;
  void beep() override;
  // Runs the window's events until it is closed; returns at once where
  // nobody can see or press it (an offscreen platform).
  int wait() override;
  void quit(int code) override;
  // The boxes wait for their answer only where someone can see them;
  // elsewhere the pause goes on.
  bool pause(std::string_view text) override;
  void stop_box(std::string_view text) override;

  // For tests: the text a control shows, whether a beep was asked for, and
  // a press of the button.
  std::string text(int control) const;
  bool beeped() const { return beeped_; }
  bool visible() const;
  void press_button();
  // Where a control lies in the window, and whether a line shows its whole
  // text there.
  QRect place(int control) const;
  bool shows_whole(int control) const;
  // The texts the window shows cut, its captions' included: wider or
  // higher than their places (none when every text shows whole).
  std::vector<std::string> cut_texts() const;

 private:
  QLabel* label(int control) const;
  void fit(QLabel& line);
  void take_keyboard();
  std::unique_ptr<QApplication> app_;  // outlives the dialog
  std::unique_ptr<QDialog> dialog_;
  QPushButton* button_ = nullptr;
  QEventLoop* waiting_ = nullptr;  // the loop of a wait under way
  bool beeped_ = false;
};

// A window on the display when there is one (DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set and the platform starts); nullptr otherwise.
std::unique_ptr<StatusDisplay> open_status_window(int& argc, char** argv);

}  // namespace vorcalc
