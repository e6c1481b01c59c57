// Owner-drawn combo boxes: the list's items and its selection field are
// painted by the control object through a device context, item by item,
// instead of showing their texts.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/dc.h"

namespace corvane::gui {

// The system's colours of a highlighted (selected) item and its text.
inline constexpr COLORREF SysHighlight = RGB(0, 0, 128);
inline constexpr COLORREF SysHighlightText = TColor::White;

// What the owner is asked to draw.
namespace OdAction {
inline constexpr unsigned DrawEntire = 1;  // the whole item
inline constexpr unsigned Select = 2;      // its selection state changed
inline constexpr unsigned Focus = 4;       // its focus changed
}  // namespace OdAction

// The state of the item being drawn.
namespace OdState {
inline constexpr unsigned Selected = 0x0001;
inline constexpr unsigned Focus = 0x0010;
}  // namespace OdState

// One item to draw: its number (-1 for the selection field of a list with
// no choice), the action, the state and the rectangle in the context.
struct TDrawItem {
  int ItemId = -1;
  unsigned Action = OdAction::DrawEntire;
  unsigned State = 0;
  TRect Rect;
};

// A combo box whose items are drawn by its owner. The widget paints each
// item through a memory context with the item's rectangle, so the hooks
// draw the same on the screen as on any other context.
class TOwnerDrawComboBox : public TComboBox {
 public:
  using TComboBox::TComboBox;
  // Installs the item painting on the control.
  void SetupWindow() override;

  // The height of the list's items, or with index -1 of the selection
  // field, in pixels.
  void SetItemHeight(int index, int height);
  int GetItemHeight(int index) const;

  // Hands the item to the hook its action names.
  void DrawItem(TDC& dc, const TDrawItem& item);
  virtual void ODADrawEntire(TDC& dc, const TDrawItem& item);
  virtual void ODASelect(TDC& dc, const TDrawItem& item);
  virtual void ODAFocus(TDC& dc, const TDrawItem& item);

 private:
  int ItemHeight = 16;
  int FieldHeight = 16;
};

}  // namespace corvane::gui
