// The heat-temperature diagram of the bundled steam plant's condenser, as a
// user makes it after a calculation: View > New Graph, the Q, T diagram
// picked, the condenser chosen; the window shows the condensing steam and
// the cooling water as the engine's profile points, with the pinch marked
// where the listing's terminal difference lies; and the value diagram of
// the same condenser, measured against the plant's environment.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

#include <cmath>
#include <map>
#include <sstream>

#include "frontend/generaldata/environment_dialog.h"
#include "platform/gui/dialog.h"
#include "platform/gui/picture.h"
#include "frontend/curvio/diagrams.h"
#include "frontend/curvio/exchanger_dialog.h"
#include "platform/outside/ovista/window_views.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::exchanger_diagram_scenario_test {
namespace {

// Whether a pixel within two of the point has the colour's hue: red, green
// or blue clearly above the other two.
bool ColourNear(const QImage& image, gui::TPoint at, int channel) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint p(at.x + dx, at.y + dy);
      if (!image.rect().contains(p)) continue;
      const QColor c = image.pixelColor(p);
      const int v[3] = {c.red(), c.green(), c.blue()};
      if (v[channel] >= 100 && v[channel] > v[(channel + 1) % 3] + 60 && v[channel] > v[(channel + 2) % 3] + 60) {
        return true;
      }
    }
  }
  return false;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class ExchangerDiagram : public MenuScenario {
 protected:
  static ovista::TWindowWithViews* WindowOf(curvio::TQTDiagram& diagram) {
    return MenuScenario::WindowOf(diagram, ovista::ViewKind::InDrawingWindow);
  }
};

TEST_F(ExchangerDiagram, NewGraphDrawsTheCondensersProfileWithThePinchWhereTheListingPutsIt) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  curvio::TQTDiagram* diagram = NewCondenserDiagram<curvio::TQTDiagram>("Q, T - diagram");
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->GetName(), "Graph 1");
  EXPECT_EQ(diagram->GetTitle(), "5 Condenser");
  ASSERT_EQ(diagram->Polygons().size(), 1u);
  const curvio::TProfile& profile = diagram->Polygons()[0]->Profile();

  // The pinch: the listing's high terminal difference of the condenser,
  // at the whole heat (20908.90 kJ/s), where the cooling water leaves.
  const std::string listing = Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ou#"));
  const std::vector<std::string> row =
      Words(LineWith(listing.substr(listing.find("HEAT EXCHANGING EQUIPMENT")), "Condenser      4"));
  ASSERT_GE(row.size(), 5u);
  const std::optional<curvio::TPinch> pinch = curvio::FindPinch(profile);
  ASSERT_TRUE(pinch);
  EXPECT_EQ(QString::number(pinch->Difference, 'f', 2).toStdString(), row[4]);
  EXPECT_NEAR(pinch->Q * 1000, std::stod(row[3]), 0.1);

  // The window, as large as a screen shows it, grabbed: the steam's line
  // red, the water's blue, the pinch's mark green between them.
  ovista::TWindowWithViews* window = WindowOf(*diagram);
  ASSERT_NE(window, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(window->GetWidget()->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->resize(960, 620);
  window->ScrollTo({0, 0});
  QApplication::processEvents();
  const QImage image = window->GetWidget()->grab().toImage();
  const auto pixel = [&](double Q, double T) {
    const misc::TFloatPoint w = diagram->ToWorld(Q, T);
    return window->WorldToScreen(gui::TPoint{static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))});
  };
  for (const double Q : {2.0, 10.0, 18.0}) {
    EXPECT_TRUE(ColourNear(image, pixel(Q, curvio::TemperatureAt(profile.Heating, Q)), 0)) << "steam at " << Q;
    EXPECT_TRUE(ColourNear(image, pixel(Q, curvio::TemperatureAt(profile.Heated, Q)), 2)) << "water at " << Q;
  }
  const double middle = (curvio::TemperatureAt(profile.Heating, pinch->Q) + curvio::TemperatureAt(profile.Heated, pinch->Q)) / 2;
  EXPECT_TRUE(ColourNear(image, pixel(pinch->Q, middle), 1)) << "the pinch's mark";
}

// The graph grows and shrinks with its window, whole, and a legend right
// of the plot says which line is which.
TEST_F(ExchangerDiagram, TheGraphFillsItsWindowAtEverySizeAndItsLegendNamesTheLines) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  curvio::TQTDiagram* diagram = NewCondenserDiagram<curvio::TQTDiagram>("Q, T - diagram");
  ASSERT_NE(diagram, nullptr);
  ovista::TWindowWithViews* window = WindowOf(*diagram);
  ASSERT_NE(window, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(window->GetWidget()->parentWidget());
  ASSERT_NE(frame, nullptr);
  const gui::TRect area = window->RootView().GetViewArea();
  float previous = 0;
  for (const QSize size : {QSize(500, 350), QSize(1000, 700), QSize(700, 900)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    frame->resize(size);
    QApplication::processEvents();
    // Whole in the client area, and as large as the area lets it be.
    const gui::TRect client = window->GetClientRect();
    const gui::TRect shown = window->WorldToScreen(area);
    EXPECT_GE(shown.left, client.left - 1);
    EXPECT_GE(shown.top, client.top - 1);
    EXPECT_LE(shown.right, client.right + 1);
    EXPECT_LE(shown.bottom, client.bottom + 1);
    EXPECT_TRUE(shown.right - shown.left >= client.right - client.left - 2 ||
                shown.bottom - shown.top >= client.bottom - client.top - 2);
    EXPECT_NE(window->GetScale(), previous);
    previous = window->GetScale();
  }

  // The legend's pieces of line in the lines' colours, each beside its
  // words.
  const QImage image = window->GetWidget()->grab().toImage();
  gui::TMetaFileDC dc;
  window->RootView().Draw(dc, window->GetScale(), window->VisibleRectangle());
  std::map<QString, gui::TPoint> words;
  for (const gui::TPicture::TRecord& record : dc.GetPicture().GetRecords()) {
    if (const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure)) words[text->Text] = text->Point;
  }
  const gui::TPoint scroll = window->ScrollPosition();
  const auto sample = [&](const char* text) {
    const gui::TPoint at = words.at(text);
    // The middle of the piece of line left of the words, at half their
    // height (world units).
    const auto pixels = [&](double world) { return static_cast<int>(std::lround(world * window->GetScale())); };
    return gui::TPoint{at.x - scroll.x - pixels(21), at.y - scroll.y + pixels(6)};
  };
  ASSERT_TRUE(words.contains("Heating side") && words.contains("Heated side") && words.contains(QStringLiteral("\u0394t min")));
  EXPECT_TRUE(ColourNear(image, sample("Heating side"), 0));
  EXPECT_TRUE(ColourNear(image, sample("Heated side"), 2));
  EXPECT_GT(words.at("Heated side").y, words.at("Heating side").y);
  // Beside the plot, not over the lines.
  const gui::TRect plot = diagram->PlotRect();
  EXPECT_GT(words.at("Heating side").x, static_cast<int>(plot.right * window->GetScale()));
}

// The value diagram measures the Carnot factor against the plant's own
// environment: the temperature entered under General Data is the one its
// dialog offers, and the diagram takes it.
TEST_F(ExchangerDiagram, TheValueDiagramOffersThePlantsEnvironmentTemperature) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  gui::SetModalHook([](QDialog& shown) {
    auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
    ASSERT_NE(dialog, nullptr);
    auto* temperature = qobject_cast<QLineEdit*>(dialog->Item(generaldata::EnvironmentId::Temperature));
    ASSERT_NE(temperature, nullptr);
    temperature->setFocus();
    temperature->selectAll();
    QTest::keyClicks(temperature, "22.5");
    QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
  });
  ClickItem("General Data", "Environment Definition");
  ASSERT_EQ(User->Plant().Environment.Temperature, 22.5);

  QString offered;
  curvio::TValueDiagram* diagram = NewCondenserDiagram<curvio::TValueDiagram>("Value - diagram", &offered);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(offered, "22.5");
  EXPECT_EQ(diagram->Environment, 22.5);
  EXPECT_DOUBLE_EQ(diagram->Ordinate(22.5), 0.0);
}

}  // namespace
}  // namespace corvane::scenario::testing::exchanger_diagram_scenario_test
