// The small controls with which property dialogs choose a colour, a hatch,
// a pen style and a font: the fixed table of 16 colours, three lists that
// show their entries as samples, and a font list.
#pragma once

#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/dc.h"
#include "platform/gui/gdi.h"
#include "platform/gui/owner_draw.h"

namespace corvane::drawing {

// The 16 standard colours. An entry's index is its item number in every
// colour list, and the dialogs map a shape's colour to a list and back only
// through this table.
class TColorSet {
 public:
  TColorSet();
  int GetItemsInContainer() const { return static_cast<int>(Colors.size()); }
  gui::COLORREF operator[](int index) const { return Colors[static_cast<std::size_t>(index)]; }
  // The index of the colour, or -1 when it is none of the 16.
  int Find(gui::COLORREF color) const;

 private:
  std::vector<gui::COLORREF> Colors;
};

// The selection field and the items of the sample lists are 16 pixels high.
inline constexpr int StyleItemHeight = 16;

// A list of the 16 colours of TColorSet; the item number is the index.
class TColorCombo : public gui::TOwnerDrawComboBox {
 public:
  TColorCombo(gui::TWindow* parent, int id) : gui::TOwnerDrawComboBox(parent, id) {}
  void SetupWindow() override;
  void ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) override;
  void ODASelect(gui::TDC& dc, const gui::TDrawItem& item) override;
};

// A list of the six hatch styles; the item number is the style.
class THatchCombo : public gui::TOwnerDrawComboBox {
 public:
  THatchCombo(gui::TWindow* parent, int id) : gui::TOwnerDrawComboBox(parent, id) {}
  void SetupWindow() override;
  void ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) override;
  void ODASelect(gui::TDC& dc, const gui::TDrawItem& item) override;
};

// A list of the five pen styles; the item number is the style.
class TLineStyleCombo : public gui::TOwnerDrawComboBox {
 public:
  TLineStyleCombo(gui::TWindow* parent, int id) : gui::TOwnerDrawComboBox(parent, id) {}
  void SetupWindow() override;
  void ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) override;
  void ODASelect(gui::TDC& dc, const gui::TDrawItem& item) override;
  void ODAFocus(gui::TDC& dc, const gui::TDrawItem& item) override;
  // One pen-style item: the sample line across the rectangle.
  virtual void DrawLineItem(gui::TDC& dc, int style, const gui::TRect& rect, bool selected);

 private:
  void DrawWithFocus(gui::TDC& dc, const gui::TDrawItem& item);
};

// The font families of the screen, after the entry "<default>".
class TFontCombo : public gui::TComboBox {
 public:
  TFontCombo(gui::TWindow* parent, int id) : gui::TComboBox(parent, id) {}
  void SetupWindow() override;
  static const QString DefaultEntry;
};

// Draws the line from p1 to p2 as `width` parallel lines of one pixel with
// the context's pen, lengthened at both ends by half the width.
void DrawLinePiece(gui::TDC& dc, const gui::TPoint& p1, const gui::TPoint& p2, int width);

// The dotted, inverting frame of the item with the focus; drawing it twice
// takes it away.
void DrawFocusRect(gui::TDC& dc, const gui::TRect& rect);

}  // namespace corvane::drawing
