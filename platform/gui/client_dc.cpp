#include "platform/gui/client_dc.h"

#include <QWidget>

namespace corvane::gui {

TClientDC::TClientDC(TWindow& window) : Window(window) {
  // What is invalid is painted first, so that the figures land on the
  // window as it is shown.
  Window.PaintInvalid();
  Begin(Window.Backing());
}

TClientDC::~TClientDC() {
  End();
  if (QWidget* widget = Window.GetWidget()) widget->update();
}

}  // namespace corvane::gui
