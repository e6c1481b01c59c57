// Drawing into a window outside a paint (rubber bands, drag images,
// handles): the figures go into the window's backing image, and the window
// shows them when the context ends.

#pragma once

#include "platform/gui/painter_dc.h"
#include "platform/gui/window.h"

namespace corvane::gui {

class TClientDC : public TPainterDC {
 public:
  explicit TClientDC(TWindow& window);
  ~TClientDC() override;

 private:
  TWindow& Window;
};

}  // namespace corvane::gui
