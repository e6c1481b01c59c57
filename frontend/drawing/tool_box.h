// A floating tool box: the buttons of one tool group in a grid of columns
// and rows, with a vertical scroll bar when a layout limits the rows to
// fewer than the buttons need. It tells its drawing window when it goes.
#pragma once

#include <vector>

#include "platform/gui/bars.h"

class QScrollBar;

namespace corvane::drawing {

// Where each of count buttons of a cell size goes: the first scrolled ones
// and those past the last row parked outside the box, the others row by
// row from the inner top-left corner, neighbours overlapping by a border.
// Rows -1 means as many as needed.
std::vector<gui::TRect> PlaceCells(int count, int columns, int rows, gui::TSize cell, gui::TPoint inner,
                                   gui::TSize border, int scrolled);

class TExtToolBox : public gui::TToolBox {
 public:
  static constexpr int ScrollBarId = 10;
  static constexpr int ScrollBarWidth = 16;

  TExtToolBox(gui::TWindow* owner, int columns, int rows);
  // Tells the owner (message 1055) before the buttons go.
  ~TExtToolBox() override;

  // The buttons' grid, and room for the scroll bar when it is needed.
  gui::TSize GetDesiredSize() const;
  gui::TRect GetInnerRect() const;
  // Places every button; answers the rectangle to repaint.
  gui::TRect PlaceButtons();
  // Whether the rows are limited to fewer than the buttons need.
  bool NeedsScrollBar() const;
  QScrollBar* GetScrollBar() const { return ScrollBar; }
  // Asks the owner which of the tools can be chosen now.
  void IdleAction(long idleCount) override;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void Place(gui::TButtonGadget& gadget, std::size_t index) override;
  void Unplace(gui::TButtonGadget& gadget) override;

 private:
  gui::TSize CellSize() const;
  int RowsShown() const;
  void Relayout();
  gui::TWindow* Owner;
  QScrollBar* ScrollBar = nullptr;
};

}  // namespace corvane::drawing
