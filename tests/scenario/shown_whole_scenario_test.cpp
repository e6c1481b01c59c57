// What the program shows is what there is, as a user reaches it with the
// mouse: the environment's composition total whole in its dialog, no zoom
// in the status bar once the last plant is closed, and the flow diagrams'
// bands without a pipe stopping at their labels' edges.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <string>
#include <vector>

#include "frontend/app/commands.h"
#include "frontend/canvas/sankey.h"
#include "frontend/media/old_composition_dialog.h"
#include "platform/gui/bars.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::shown_whole_scenario_test {
namespace {

using document::TSankeyQuantity;

class ShownWhole : public MenuScenario {
 protected:
  gui::TStatusBar& Bar() const { return *User->Program().GetStatusBar(); }

  template <class W = QWidget>
  static W* Control(QDialog& dialog, int id) {
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    return owner ? qobject_cast<W*>(owner->Item(id)) : nullptr;
  }

  // General Data > Environment Definition, the environment of Baehr chosen
  // from the drop-down list opened with the mouse; then the total's label goes to
  // `seen` and the button clicked closes the dialog.
  void ChooseBaehr(int button, const std::function<void(QLabel&)>& seen = {}) {
    // Choosing a reference environment replaces the conditions shown.
    Script().Answer(gui::IdYes);
    bool opened = false;
    gui::SetModalHook([&](QDialog& dialog) {
      opened = true;
      auto* standards = Control<QComboBox>(dialog, media::CompositionIds::Standards);
      ASSERT_NE(standards, nullptr);
      QTest::mouseClick(standards, Qt::LeftButton);
      QAbstractItemView* list = standards->view();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
      ASSERT_EQ(standards->findText("Environment of Baehr"), 0);
      QTest::keyClick(list, Qt::Key_Home);
      QTest::keyClick(list, Qt::Key_Return);
      QApplication::processEvents();
      auto* label = Control<QLabel>(dialog, media::CompositionIds::Total);
      ASSERT_NE(label, nullptr);
      if (seen) seen(*label);
      QTest::mouseClick(Control(dialog, button), Qt::LeftButton);
    });
    ClickItem("General Data", "Environment Definition");
    gui::SetModalHook({});
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Script().AllAnswered());
    Script().Reset();
  }
};

// The environment of Baehr chosen on the steam plant: the total reads
// 100.00 with its first digit, the whole figure inside its control at the
// dialog's font.
TEST_F(ShownWhole, TheEnvironmentsTotalShowsAllItsDigits) {
  OpenSteamPlant();
  ClickScheme();
  QString total;
  int needed = 0, room = 0;
  ChooseBaehr(gui::IdCancel, [&](QLabel& label) {
    total = label.text();
    needed = label.fontMetrics().horizontalAdvance(total);
    room = label.contentsRect().width();
  });
  EXPECT_EQ(total, "100.00");
  EXPECT_LE(needed, room) << total.toStdString() << " needs " << needed << " pixels, the control has " << room;
}

// General Data > Environment Definition on the steam plant: the component
// panel's columns show whole at the dialog's font, and the columns beyond
// its view are reached with a bar across, as they are with the keys.
TEST_F(ShownWhole, TheEnvironmentsComponentPanelShowsWholeColumnsAndReachesTheRest) {
  OpenSteamPlant();
  ClickScheme();
  bool opened = false;
  gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    auto* species = Control<QListWidget>(dialog, media::CompositionIds::Species);
    ASSERT_NE(species, nullptr);
    ASSERT_GT(species->count(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    const QRect view = species->viewport()->rect();
    int shown = 0, beyond = 0;
    for (int i = 0; i < species->count(); ++i) {
      const QRect at = species->visualItemRect(species->item(i));
      if (!at.intersects(view)) {
        ++beyond;
        continue;
      }
      ++shown;
      // The entry's text whole inside the view, the column's own margin
      // aside.
      const int text = species->fontMetrics().horizontalAdvance(species->item(i)->text());
      EXPECT_LE(at.left() + text, view.right()) << species->item(i)->text().toStdString() << " cut at the view's edge";
      EXPECT_LE(text, at.width()) << species->item(i)->text().toStdString();
    }
    EXPECT_GT(shown, 0);
    if (beyond > 0) {
      EXPECT_TRUE(species->horizontalScrollBar()->isVisible()) << beyond << " components beyond the view, no bar";
      EXPECT_GE(view.height(), species->visualItemRect(species->item(0)).height() * 3);
    }
    QTest::mouseClick(Control(dialog, gui::IdCancel), Qt::LeftButton);
  });
  ClickItem("General Data", "Environment Definition");
  gui::SetModalHook({});
  EXPECT_TRUE(opened);
}

// The status bar's coordinates and zoom belong to a drawing: File > Close
// on the only plant leaves them as empty as at the program's start.
TEST_F(ShownWhole, ClosingTheLastPlantLeavesNoZoomInTheStatusBar) {
  const QString zoomAtStart = Bar().GetText(app::Gadget::Zoom);
  const QString pointAtStart = Bar().GetText(app::Gadget::Coordinates);
  OpenSteamPlant();
  ClickScheme();
  QTest::mouseMove(User->Canvas().GetWidget(), QPoint(40, 40));
  QApplication::processEvents();
  ASSERT_TRUE(Bar().GetText(app::Gadget::Zoom).endsWith('%')) << Bar().GetText(app::Gadget::Zoom).toStdString();
  ASSERT_NE(Bar().GetText(app::Gadget::Coordinates), pointAtStart);
  ClickItem("File", "Close");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  ASSERT_TRUE(User->Program().GetRoot().Children().empty());
  EXPECT_EQ(Bar().GetText(app::Gadget::Zoom), zoomAtStart);
  EXPECT_EQ(Bar().GetText(app::Gadget::Coordinates), pointAtStart);
}

// Calculation > Run! and View > New Sankey Diagram on two bundled plants,
// exergy reckoned in the environment of Baehr where they have none: in
// both diagrams no band of a supply, a delivery, a product, a stream across
// the border or a loss (a small loss is a thin line that looks like a
// leader line) runs through a label; a label may stand wholly on one.
class SankeyEnds : public ShownWhole, public ::testing::WithParamInterface<const char*> {};

TEST_P(SankeyEnds, NoFlowWithoutAPipeRunsThroughALabel) {
  ASSERT_NO_THROW(OpenExample(GetParam()));
  ClickScheme();
  // Exergy needs an environment: the one of Baehr where the plant has none.
  if (User->Plant().Environment.Composition->GetCount() == 0) ChooseBaehr(gui::IdOk);
  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ExpectNoQuestions();
  ClickItem("View", "New Sankey Diagram");
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    SCOPED_TRACE(quantity == TSankeyQuantity::Energy ? "energy" : "exergy");
    canvas::TSankey* window = SankeyWindow(quantity);
    ASSERT_NE(window, nullptr);
    const std::vector<canvas::TSankeyShape> shapes = window->Shapes();
    int ends = 0;
    for (const canvas::TSankeyShape& end : shapes) {
      if (end.Kind == canvas::TBandKind::Pipe) continue;
      ++ends;
      QPainterPath band;
      band.addPolygon(QPolygonF(QList<QPointF>(end.Outline.begin(), end.Outline.end())));
      band.closeSubpath();
      for (const canvas::TSankeyShape& shape : shapes) {
        EXPECT_FALSE(band.intersects(shape.LabelRect) && !band.contains(shape.LabelRect))
            << end.Text << " through " << shape.Text;
      }
    }
    EXPECT_GT(ends, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Plants, SankeyEnds, ::testing::Values("steam-plant", "combined-cycle"), ExampleTestName);

}  // namespace
}  // namespace corvane::scenario::testing::shown_whole_scenario_test
