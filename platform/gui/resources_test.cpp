// Resources of a module by number or by name.

#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "platform/gui/testing/print.h"

#include <gtest/gtest.h>

namespace corvane::gui::resources_test {
namespace {

// An XPM glyph; the tests expect it to make a 4 by 4 pixmap.
const char* const Arrow[] = {"4 4 2 1", ". c None", "# c #000000", "#...", "##..", "###.", "####"};

constexpr TStringResource Strings[] = {{27101, "Creates a new file"}, {200, "Canvas options and operations"}};

TEST(Resources, NumbersAndNamesAreApartAndNamesIgnoreCase) {
  TModule module("Medium.dll");
  // Static, because the module keeps only the templates' addresses.
  static constexpr TDialogTemplate byNumber{"About Corvane", 335, 145, "MS Sans Serif", 8, {}};
  static constexpr TDialogTemplate byName{"Compositions", 299, 223, "Helv", 9, {}};
  module.AddDialog(27301, byNumber);
  module.AddDialog("CompositionInputDlg", byName);
  // The lookup gives the registered template itself, not a copy.
  EXPECT_EQ(module.FindDialog(27301), &byNumber);
  EXPECT_EQ(module.FindDialog("COMPOSITIONINPUTDLG"), &byName);
  EXPECT_EQ(module.FindDialog("compositioninputdlg"), &byName);
  // A string is always a name, so "27301" does not find the template registered under the number.
  EXPECT_EQ(module.FindDialog("27301"), nullptr);  // a name is never a number
  EXPECT_EQ(module.FindDialog(1), nullptr);

  // A menu with one popup that holds one command.
  module.AddMenu("Zoom", {{"&Zoom", {{12501, "Zoom &out"}}}});
  ASSERT_NE(module.FindMenu("ZOOM"), nullptr);
  EXPECT_EQ(module.FindMenu("zoom")->front().Popup.front().Id, 12501);
  // The Delete key with no modifiers gives command 24325.
  module.AddAccelerators(12509, {{Qt::Key_Delete, {}, 24325}});
  ASSERT_NE(module.FindAccelerators(12509), nullptr);
  EXPECT_EQ(module.FindAccelerators(12509)->front().Command, 24325);
}

TEST(Resources, StringsGlyphsAndCursors) {
  TModule module("Pictra.dll");
  module.AddStrings(Strings);
  EXPECT_EQ(module.LoadString(27101), "Creates a new file");
  // A string id that was never added gives an empty string.
  EXPECT_EQ(module.LoadString(27102), "");

  module.AddGlyph(12422, Arrow);
  EXPECT_EQ(module.LoadGlyph(12422).size(), QSize(4, 4));
  // A glyph id that was never added gives a null pixmap.
  EXPECT_TRUE(module.LoadGlyph(12428).isNull());

  module.AddCursor(12430, TCursorResource{Arrow, 1, 2});
  const auto cursor = module.LoadCursor(12430);
  ASSERT_TRUE(cursor.has_value());
  // The cursor takes its hot spot from the resource.
  EXPECT_EQ(cursor->hotSpot(), QPoint(1, 2));
  EXPECT_FALSE(module.LoadCursor(12423).has_value());
}

TEST(Resources, WindowShowsTheModulesCursorOrTheArrow) {
  TModule module("Pictra.dll");
  module.AddCursor(12430, TCursorResource{Arrow, 1, 2});
  TWindow window;
  ASSERT_TRUE(window.Create());
  window.SetCursor(module, 12430);
  EXPECT_EQ(window.GetWidget()->cursor().hotSpot(), QPoint(1, 2));
  // For an id the module lacks, the window must show the arrow cursor.
  window.SetCursor(module, 12423);
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace corvane::gui::resources_test
