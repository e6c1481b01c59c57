// What a general-data dialog says when it refuses what was typed: the
// message box's caption and text, and the control that holds the fault,
// which gets the focus so that the user can mend it at once.
#pragma once

#include <string>

#include "platform/gui/dialog.h"

namespace corvane::generaldata {

struct TInputFault {
  std::string Caption;
  std::string Text;
  int Control = 0;
  friend bool operator==(const TInputFault&, const TInputFault&) = default;
};

// The fault's box, with an exclamation mark, over the dialog; then the
// faulty control takes the focus with its text selected.
void ShowFault(gui::TDialog& dialog, const TInputFault& fault);

}  // namespace corvane::generaldata
