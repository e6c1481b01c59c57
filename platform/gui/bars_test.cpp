// The tool box: exclusive buttons in a grid, in a floating palette frame.

#include "platform/gui/application.h"
#include "platform/gui/bars.h"

#include <QGridLayout>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::gui {
namespace {

const char* const Glyph[] = {"6 6 2 1", ". c #ffffff", "# c #000000", "......", ".####.",
                             ".#..#.", ".#..#.", ".####.", "......"};

TModule& ToolModule() {
  static TModule module = [] {
    TModule m("Pictra.dll");
    for (int id : {12423, 12424, 12420}) m.AddGlyph(id, Glyph);
    return m;
  }();
  return module;
}

// A drawing window that learns which tool button was pressed.
class TDrawing : public TWindow {
 public:
  TDrawing() : TWindow(nullptr, {}, &ToolModule()) {}
  void CmTool(int id) { Tools.push_back(id); }
  std::vector<int> Tools;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TDrawing::ResponseTable{
    &TWindow::ResponseTable,
    {OnCommandId(12423, &TDrawing::CmTool), OnCommandId(12424, &TDrawing::CmTool),
     OnCommandId(12420, &TDrawing::CmTool)}};

class TDrawingApp : public TApplication {
 public:
  void InitMainWindow() override {
    auto window = std::make_unique<TDrawing>();
    Drawing = window.get();
    SetMainWindow(std::move(window));
  }
  TDrawing* Drawing = nullptr;
};

TEST(ToolBox, ExclusiveButtonsInAPaletteReleaseEachOther) {
  TDrawingApp app;
  app.InitInstance();
  auto* box = new TToolBox(nullptr, 2);
  for (int id : {12423, 12424, 12420}) {
    box->Insert(new TButtonGadget(id, id, TButtonGadget::TType::Exclusive, true));
  }
  auto* palette = new TPaletteFrame(app.Drawing, "", box);
  ASSERT_TRUE(palette->Create());
  EXPECT_TRUE(palette->GetWidget()->isWindow());
  EXPECT_TRUE(palette->GetWidget()->windowFlags() & Qt::Tool);
  EXPECT_EQ(box->GetWidget()->parentWidget(), palette->GetWidget());

  // Two columns, as many rows as needed.
  auto* grid = static_cast<QGridLayout*>(box->GetWidget()->layout());
  int row = -1, column = -1, span = 0;
  grid->getItemPosition(grid->indexOf(box->GadgetWithId(12420)->GetButton()), &row, &column, &span, &span);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 0);

  QTest::mouseClick(box->GadgetWithId(12424)->GetButton(), Qt::LeftButton);
  QTest::mouseClick(box->GadgetWithId(12420)->GetButton(), Qt::LeftButton);
  using S = TButtonGadget::TState;
  EXPECT_EQ(box->GadgetWithId(12423)->GetButtonState(), S::Up);
  EXPECT_EQ(box->GadgetWithId(12424)->GetButtonState(), S::Up);
  EXPECT_EQ(box->GadgetWithId(12420)->GetButtonState(), S::Down);
  EXPECT_FALSE(box->GadgetWithId(12424)->GetButton()->isChecked());
  EXPECT_EQ(app.Drawing->Tools, (std::vector<int>{12424, 12420}));

  // A button taken out leaves the grid and the box.
  auto removed = box->Remove(box->GadgetWithId(12424));
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(box->Gadgets().size(), 2u);
  EXPECT_EQ(removed->GetButton(), nullptr);
}

TEST(Application, RunShowsTheMainWindowInItsShowModeUntilQuit) {
  TDrawingApp app;
  app.SetShowMode(ShowMaximized);
  bool maximized = false;
  QTimer::singleShot(0, [&] {
    maximized = app.Drawing->GetWidget()->isMaximized();
    app.Quit(3);
  });
  EXPECT_EQ(app.Run(), 3);
  EXPECT_TRUE(maximized);
}

}  // namespace
}  // namespace corvane::gui
