// The line properties dialog: what it shows of a line shape's pen, what OK
// stores, and the dialog opened from the drawing window by a double click.

#include "frontend/drawing/line_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <limits>

#include "frontend/drawing/polyline.h"
#include "frontend/drawing/style_controls.h"
#include "frontend/drawing/test_fixture.h"
#include "platform/gui/dialog.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::drawing {
namespace {

// The shown dialog's control with the id.
template <class W>
W* Item(QDialog& shown, int id) {
  for (QWidget* w : shown.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  ADD_FAILURE() << "no control " << id;
  return nullptr;
}
void Press(QDialog& shown, int id) { Item<QAbstractButton>(shown, id)->click(); }
QString WidthText(QDialog& shown) { return Item<QLineEdit>(shown, LineDlgId::Width)->text(); }
int Chosen(QDialog& shown, int id) { return Item<QComboBox>(shown, id)->currentIndex(); }
void Choose(QDialog& shown, int id, int index) { Item<QComboBox>(shown, id)->setCurrentIndex(index); }

// Activates the shape as the drawing window does; `work` handles the
// shown dialog and closes it.
void Activate(TPolyline& line, const std::function<void(QDialog&)>& work) {
  gui::SetModalHook(work);
  line.CmActivate(nullptr);
  gui::SetModalHook({});
}

// The state a shape's pen is compared in.
struct TPenOf {
  int Width, Style;
  gui::COLORREF Color;
  friend bool operator==(const TPenOf&, const TPenOf&) = default;
};
TPenOf PenOf(const TPolyline& line) { return {line.Width, line.Style, line.Color}; }

TEST(LineDialog, ANewLineShowsWidthOneSolidAndBlack) {
  TIntPolyline line;
  bool shown = false;
  Activate(line, [&](QDialog& d) {
    shown = true;
    EXPECT_EQ(d.windowTitle(), "Line properties");
    EXPECT_EQ(WidthText(d), "1");
    EXPECT_EQ(Chosen(d, LineDlgId::Style), 0);
    EXPECT_EQ(Chosen(d, LineDlgId::Color), 0);
    EXPECT_EQ(Item<QComboBox>(d, LineDlgId::Style)->count(), 5);
    EXPECT_EQ(Item<QComboBox>(d, LineDlgId::Color)->count(), 16);
    Press(d, gui::IdCancel);
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(line.IsDirty());
}

TEST(LineDialog, OkStoresThePenAndMarksTheShapeChangedOnce) {
  TIntPolyline line;
  line.AddPoint({0, 0});
  struct THints : ovista::TCirraView {
    using ovista::TCirraView::TCirraView;
    void IsChanged(int hint) override { Hints.push_back(hint); }
    std::vector<int> Hints;
  } hints(line, 0);
  Activate(line, [](QDialog& d) {
    Item<QLineEdit>(d, LineDlgId::Width)->setText("12px");
    Choose(d, LineDlgId::Style, 2);
    Choose(d, LineDlgId::Color, 9);
    Press(d, gui::IdOk);
  });
  EXPECT_EQ(PenOf(line), (TPenOf{12, 2, gui::RGB(255, 0, 0)}));
  EXPECT_TRUE(line.IsDirty());
  // The dialog's own update, then the activation's.
  EXPECT_EQ(hints.Hints, (std::vector<int>{1, 0}));
}

TEST(LineDialog, DefaultThenCancelLeavesTheShapeAsItWas) {
  TIntPolyline line;
  line.Width = 7;
  line.Style = 3;
  line.Color = gui::RGB(0, 128, 128);
  Activate(line, [](QDialog& d) {
    EXPECT_EQ(WidthText(d), "7");
    EXPECT_EQ(Chosen(d, LineDlgId::Style), 3);
    EXPECT_EQ(Chosen(d, LineDlgId::Color), 6);
    Press(d, kadro::IdDefault);
    EXPECT_EQ(WidthText(d), "1");
    // The spin steps from what the edit shows.
    Item<QWidget>(d, LineDlgId::WidthSpin)->findChildren<QAbstractButton*>()[0]->click();
    EXPECT_EQ(WidthText(d), "2");
    EXPECT_EQ(Chosen(d, LineDlgId::Style), 0);
    EXPECT_EQ(Chosen(d, LineDlgId::Color), 0);
    Press(d, gui::IdCancel);
  });
  EXPECT_EQ(PenOf(line), (TPenOf{7, 3, gui::RGB(0, 128, 128)}));
  EXPECT_FALSE(line.IsDirty());
}

// A colour or style that no list entry holds is shown unchosen and kept
// through OK unless the user chooses one.
TEST(LineDialog, AColourOrStyleOutsideTheListsSurvivesOk) {
  TIntPolyline line;
  line.Color = gui::RGB(1, 2, 3);
  line.Style = 7;
  Activate(line, [](QDialog& d) {
    EXPECT_EQ(Chosen(d, LineDlgId::Style), -1);
    EXPECT_EQ(Chosen(d, LineDlgId::Color), -1);
    Item<QLineEdit>(d, LineDlgId::Width)->setText("3");
    Press(d, gui::IdOk);
  });
  EXPECT_EQ(PenOf(line), (TPenOf{3, 7, gui::RGB(1, 2, 3)}));
}

TEST(LineDialog, TheWidthIsTheLeadingDecimalIntegerOfItsText) {
  struct Case {
    const char* Text;
    int Width;
  };
  const Case cases[] = {
      {"12", 12},    {"12abc", 12}, {"", 0},        {"abc", 0},   {"-3", -3},       {"+7", 7},
      {" 5", 0},     {"0040", 40},  {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
      // Beyond the 32-bit range the value is held at its end.
      {"99999999999", std::numeric_limits<int>::max()}, {"-99999999999", std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingInteger(c.Text), c.Width) << c.Text;
  // Through the dialog: the text the user typed.
  TIntPolyline line;
  Activate(line, [](QDialog& d) {
    Item<QLineEdit>(d, LineDlgId::Width)->setText("");
    Press(d, gui::IdOk);
  });
  EXPECT_EQ(line.Width, 0);
}

TEST(LineDialog, HelpOpensItsContext) {
  gui::testing::Script().ClearCalls();
  TIntPolyline line;
  Activate(line, [](QDialog& d) {
    Press(d, kadro::IdHelp);
    Press(d, gui::IdCancel);
  });
  ASSERT_EQ(gui::testing::Script().Calls().size(), 1u);
  const auto& call = gui::testing::Script().Calls()[0];
  EXPECT_EQ(call.Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(call.Style, gui::Help::Context);
  EXPECT_EQ(call.Data, 102);
}

TEST(LineDialog, OnlyKind42MakesTheDialog) {
  TIntPolyline line;
  EXPECT_EQ(line.CreateView({ovista::ViewKind::PrintOnly, 0, nullptr, nullptr}), nullptr);
  std::unique_ptr<ovista::TCirraView> dialog(line.CreateView({ovista::ViewKind::PropertyDialog, 0, nullptr, nullptr}));
  EXPECT_NE(dynamic_cast<TLinePropDlg*>(dialog.get()), nullptr);
}

// The user double-clicks a line in the drawing window with the select tool
// and sets a wider, dashed, blue pen; the line is redrawn with it.
TEST(LineDialog, ADoubleClickOnALineInTheWindowEditsItsPen) {
  testing::DrawingFixture f;
  auto* line = new TIntPolyline(&f.Picture);
  line->AddPoint({100, 100});
  line->AddPoint({200, 100});
  f.Picture.UpdateViews(0);
  bool shown = false;
  gui::SetModalHook([&](QDialog& d) {
    shown = true;
    Item<QLineEdit>(d, LineDlgId::Width)->setText("3");
    Choose(d, LineDlgId::Style, 1);
    Choose(d, LineDlgId::Color, 12);
    Press(d, gui::IdOk);
  });
  QTest::mouseClick(f.Widget(), Qt::LeftButton, Qt::NoModifier, {150, 101});
  QTest::mouseDClick(f.Widget(), Qt::LeftButton, Qt::NoModifier, {150, 101});
  QApplication::processEvents();  // the posted activation
  gui::SetModalHook({});
  ASSERT_TRUE(shown);
  EXPECT_EQ(PenOf(*line), (TPenOf{3, 1, gui::RGB(0, 0, 255)}));
  EXPECT_TRUE(line->IsDirty());
  // Redrawn: three dashed blue lines, (200 - 100) x 1 long, one pixel apart.
  f.Window->DeselectAll();
  f.Window->Invalidate();
  QApplication::processEvents();
  const QImage shown2 = f.Widget()->grab().toImage();
  int blue = 0;
  for (int y = 97; y <= 103; ++y) {
    for (int x = 100; x <= 200; ++x) blue += shown2.pixelColor(x, y) == QColor(0, 0, 255);
  }
  EXPECT_GT(blue, 100);
  EXPECT_LT(blue, 300);  // dashed: gaps in each of the three lines
}

}  // namespace
}  // namespace corvane::drawing
