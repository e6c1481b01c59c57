// Tool boxes: the grid of buttons, the scroll bar of a box with limited
// rows, and the notice to the drawing window when a box goes.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QToolButton>

#include "frontend/drawing/module.h"
#include "frontend/drawing/tool_box.h"

namespace corvane::drawing {
namespace {

TEST(ToolBox, CellsFillRowByRowAndNeighboursShareABorder) {
  // 5 buttons of 24 x 22 pixels, 2 columns, rows as needed, inner corner
  // (2, 2), borders 1: each next cell starts 23 across or 21 down.
  const std::vector<gui::TRect> cells = PlaceCells(5, 2, -1, {24, 22}, {2, 2}, {1, 1}, 0);
  const std::vector<gui::TRect> expected{
      {2, 2, 26, 24}, {25, 2, 49, 24}, {2, 23, 26, 45}, {25, 23, 49, 45}, {2, 44, 26, 66}};
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(PlaceCells(1, 2, -1, {24, 22}, {2, 2}, {1, 1}, 0), std::vector<gui::TRect>{(gui::TRect{2, 2, 26, 24})});
}

TEST(ToolBox, ScrolledAndSurplusButtonsAreParkedOutsideTheBox) {
  // 2 x 2 cells for 6 buttons scrolled by 2: buttons 3 to 6 fill the grid.
  const gui::TRect parked{-100, -100, -76, -78};
  const std::vector<gui::TRect> expected{parked, parked, {2, 2, 26, 24}, {25, 2, 49, 24}, {2, 23, 26, 45}, {25, 23, 49, 45}};
  EXPECT_EQ(PlaceCells(6, 2, 2, {24, 22}, {2, 2}, {1, 1}, 2), expected);
  // Not scrolled: the last two have no room.
  const std::vector<gui::TRect> top{{2, 2, 26, 24}, {25, 2, 49, 24}, {2, 23, 26, 45}, {25, 23, 49, 45}, parked, parked};
  EXPECT_EQ(PlaceCells(6, 2, 2, {24, 22}, {2, 2}, {1, 1}, 0), top);
}

// Stands for the drawing window: counts the boxes' notices.
class TOwner : public gui::TWindow {
 public:
  long Destroyed(gui::TParam1, gui::TParam2 box) {
    Boxes.push_back(box);
    return 0;
  }
  std::vector<gui::TParam2> Boxes;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TOwner::ResponseTable{&gui::TWindow::ResponseTable,
                                                {gui::OnMessage(DrawMsg::ToolBoxDestroyed, &TOwner::Destroyed)}};

std::unique_ptr<TExtToolBox> BoxWith(TOwner& owner, int rows, int buttons) {
  auto box = std::make_unique<TExtToolBox>(&owner, 2, rows);
  box->Create();
  for (int i = 0; i < buttons; ++i) box->Insert(new gui::TButtonGadget(ToolId::Select, 100 + i, gui::TButtonGadget::TType::Exclusive, true));
  return box;
}

QPoint TopLeft(const TExtToolBox& box, int index) {
  return box.Gadgets()[static_cast<std::size_t>(index)]->GetButton()->geometry().topLeft();
}

TEST(ToolBox, LimitedRowsGetAScrollBarOnlyWhenTheButtonsNeedIt) {
  TOwner owner;
  const std::unique_ptr<TExtToolBox> four = BoxWith(owner, 2, 4);
  const std::unique_ptr<TExtToolBox> six = BoxWith(owner, 2, 6);
  ASSERT_NE(six->GetScrollBar(), nullptr);
  EXPECT_FALSE(six->GetScrollBar()->isHidden());
  EXPECT_EQ(six->GetScrollBar()->minimum(), 0);
  EXPECT_EQ(six->GetScrollBar()->maximum(), 2);
  EXPECT_TRUE(four->GetScrollBar()->isHidden());
  EXPECT_EQ(six->GetDesiredSize().cx, four->GetDesiredSize().cx + TExtToolBox::ScrollBarWidth);
  EXPECT_EQ(six->GetDesiredSize().cy, four->GetDesiredSize().cy);

  six->GetScrollBar()->setValue(2);
  EXPECT_EQ(TopLeft(*six, 0), QPoint(-100, -100));
  EXPECT_EQ(TopLeft(*six, 1), QPoint(-100, -100));
  // Buttons 3 to 6 in the 2 x 2 grid, overlapping by one border.
  const QSize cell = six->Gadgets()[2]->GetButton()->size();
  EXPECT_EQ(TopLeft(*six, 2), QPoint(2, 2));
  EXPECT_EQ(TopLeft(*six, 3), QPoint(2 + cell.width() - 1, 2));
  EXPECT_EQ(TopLeft(*six, 4), QPoint(2, 2 + cell.height() - 1));
  EXPECT_EQ(TopLeft(*six, 5), QPoint(2 + cell.width() - 1, 2 + cell.height() - 1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TopLeft(*four, i), TopLeft(*six, i + 2)) << i;
}

TEST(ToolBox, UnlimitedRowsNeedNoScrollBar) {
  TOwner owner;
  const std::unique_ptr<TExtToolBox> box = BoxWith(owner, -1, 5);
  EXPECT_EQ(box->GetScrollBar(), nullptr);
  const QSize cell = box->Gadgets()[0]->GetButton()->size();
  EXPECT_EQ(TopLeft(*box, 4), QPoint(2, 2 + 2 * (cell.height() - 1)));
  EXPECT_EQ(box->GetDesiredSize().cx, 4 + 2 * cell.width() - 1);
}

TEST(ToolBox, AGoingBoxTellsItsOwnerOnceAndAnOwnerlessOneNobody) {
  TOwner owner;
  auto box = BoxWith(owner, -1, 3);
  const auto* address = box.get();
  box.reset();
  EXPECT_EQ(owner.Boxes, std::vector<gui::TParam2>{reinterpret_cast<gui::TParam2>(address)});
  { TExtToolBox alone(nullptr, 2, -1); }
  EXPECT_EQ(owner.Boxes.size(), 1u);
}

}  // namespace
}  // namespace corvane::drawing
