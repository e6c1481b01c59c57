// The Sankey window around its diagram as a user meets it, driven with the
// mouse and the menu bar: texts placed with the palette read as the
// diagram's labels do and open their dialogs on a double click; each
// window is titled by what it shows, and New Sankey Diagram says why it
// leaves the exergy diagram out; a window shows all of its diagram as it
// opens, maximised or tiled, after a failed run and when new results draw
// another diagram; and a box's balance stands where it covers no label.

#include <QMdiSubWindow>
#include <QPixmap>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/app/commands.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/document/new_description.h"
#include "frontend/document/system_description.h"
#include "platform/gui/bars.h"
#include "platform/gui/frame.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/draw/text.h"
#include "platform/outside/draw/text_dialog.h"
#include "platform/outside/draw/tool_palette.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::sankey_window_scenario_test {
namespace {

using document::TSankeyQuantity;
using gui::testing::Middle;
using gui::testing::UserClick;
using gui::testing::UserDoubleClick;

// The middle of an MDI window's title bar.
QPoint TitleBar(const QMdiSubWindow& frame) {
  return {frame.width() / 2, frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame) / 2};
}

class SankeyWindowUse : public MenuScenario {
 protected:
  canvas::TSankey* Window = nullptr;
  QWidget* Widget = nullptr;

  // The bundled example calculated, View > New Sankey Diagram, and the
  // diagram of the quantity in front, as a new window opens.
  void Open(const std::string& example, TSankeyQuantity quantity = TSankeyQuantity::Energy) {
    ASSERT_NO_THROW(OpenExample(example));
    Calculate();
    ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
    ClickItem("View", "New Sankey Diagram");
    Window = SankeyWindow(quantity);
    ASSERT_NE(Window, nullptr);
    Widget = Window->GetWidget();
    ASSERT_NO_FATAL_FAILURE(ChooseWindow(*Widget));
    ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Widget));
  }
  QPoint Pixel(QPointF world) const {
    const gui::TPoint p = Window->WorldToScreen(
        gui::TPoint{static_cast<int>(std::lround(world.x())), static_cast<int>(std::lround(world.y()))});
    return {p.x, p.y};
  }
  QRect Pixels(const QRectF& world) const { return {Pixel(world.topLeft()), Pixel(world.bottomRight())}; }
  // Every band, label and box of the window's diagram inside its client
  // area, as the window shows it now (painted first, where nothing painted
  // it yet: a window behind another).
  void ExpectAllInside() {
    Widget->grab();
    const gui::TRect client = Window->GetClientRect();
    ASSERT_GT(client.right, 0);
    const auto inside = [&client](const QRect& pixels) {
      return pixels.left() >= 0 && pixels.top() >= 0 && pixels.right() <= client.right &&
             pixels.bottom() <= client.bottom;
    };
    ASSERT_FALSE(Window->Shapes().empty());
    for (const canvas::TSankeyShape& shape : Window->Shapes()) {
      QRectF drawn = shape.LabelRect;
      for (const QPointF& p : shape.Outline) drawn |= QRectF(p, QSizeF(0.01, 0.01));
      const QRect pixels = Pixels(drawn);
      EXPECT_TRUE(inside(pixels)) << shape.Text << " at " << pixels.left() << "," << pixels.top() << " - "
                                  << pixels.right() << "," << pixels.bottom() << " in " << client.right << " x "
                                  << client.bottom;
    }
    for (const auto& [number, place] : Window->Places()) {
      const draw::TRect r = Window->Box(number)->Region();
      EXPECT_TRUE(inside(Pixels(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom))))) << "box " << number;
    }
  }
  // The window's diagram, as it shows now, fills its window across or down
  // and nothing of it lies outside.
  void ExpectFilled(const char* step) {
    SCOPED_TRACE(step);
    QApplication::processEvents();
    Widget->grab();
    const gui::TRect all = Window->WorldToScreen(Window->Extents());
    const QRect client = Widget->rect();
    EXPECT_GE(all.left, client.left() - 2);
    EXPECT_GE(all.top, client.top() - 2);
    EXPECT_LE(all.right, client.right() + 2);
    EXPECT_LE(all.bottom, client.bottom() + 2);
    const double across = double(all.right - all.left) / client.width();
    const double down = double(all.bottom - all.top) / client.height();
    EXPECT_GT(std::max(across, down), 0.9) << across << " " << down;
  }
  // A tool of the general palette chosen with its button.
  void Tool(int which) {
    for (draw::TToolPalette* palette : Window->GetPaletteGroup().Palettes()) {
      if (palette->GetKind() != draw::PaletteKind::General) continue;
      QToolButton* button = palette->Gadgets().at(static_cast<std::size_t>(which))->GetButton();
      ASSERT_NE(button, nullptr);
      UserClick(*button, Middle(*button));
      return;
    }
    FAIL() << "no general palette";
  }
  // What the diagram covers (bands, labels, boxes), in pixels.
  std::vector<QRect> Covered() const {
    std::vector<QRect> covered;
    for (const canvas::TSankeyShape& shape : Window->Shapes()) {
      QRectF bounds = shape.LabelRect;
      for (const QPointF& p : shape.Outline) bounds |= QRectF(p, QSizeF(1, 1));
      covered.push_back(Pixels(bounds));
    }
    draw::TMOSetIterator it(Window->GetObjectSet());
    while (draw::TMovableObject* object = it++) {
      const draw::TRect r = object->Region();
      covered.push_back(Pixels(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom))));
    }
    return covered;
  }
  // A pixel of the window with nothing drawn within `room` pixels below
  // and right of it (a text placed there stands clear).
  QPoint FreePixel(int room) const {
    const std::vector<QRect> covered = Covered();
    for (int y = 30; y + room < Widget->height() - 30; y += 10) {
      for (int x = 30; x + room < Widget->width() - 30; x += 10) {
        const QRect around(x - 10, y - 10, 2 * room, room);
        if (std::ranges::none_of(covered, [&](const QRect& r) { return r.intersects(around); })) return {x, y};
      }
    }
    ADD_FAILURE() << "no free place";
    return {};
  }
  // The program's main window as the screen shows it, into the test's
  // folder, and into the folder CORVANE_SCREENSHOTS names when it is set,
  // to be looked at.
  void Shot(const std::string& name) const {
    const QPixmap shown = Widget->window()->grab();
    EXPECT_TRUE(shown.save(QString::fromStdString((Folder / name).string())));
    if (const char* folder = std::getenv("CORVANE_SCREENSHOTS")) {
      EXPECT_TRUE(shown.save(QString::fromStdString((fs::path(folder) / name).string())));
    }
  }
  // The text's dialog opened with a double click on the text: `typed`
  // typed into its text, and OK; the dialog's caption.
  QString EditText(const draw::TMovableObject& text, const QString& typed) {
    QString caption;
    const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
      caption = dialog.windowTitle();
      auto* edit = Item<QWidget>(dialog, draw::IdTextEdit);
      UserClick(*edit, Middle(*edit));
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, typed);
      UserClick(*Item<QWidget>(dialog, gui::IdOk), Middle(*Item<QWidget>(dialog, gui::IdOk)));
    });
    const draw::TRect r = text.Region();
    UserDoubleClick(*Widget, Pixel(QPointF((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0)));
    gui::SetModalHook(old);
    return caption;
  }
};

// A comment and the description placed in the energy diagram stand as
// high as its labels (the scheme's sizes are a few pixels high at the
// diagram's scale) and open their dialogs on a double click, the comment
// even while its tool is still chosen; what is typed there is their text.
TEST_F(SankeyWindowUse, TextsPlacedInTheDiagramReadAsItsLabelsAndOpenTheirDialogsOnADoubleClick) {
  ASSERT_NO_FATAL_FAILURE(Open("steam-plant"));
  document::TEnergySystem& plant = User->Plant();
  const double labelHeight = canvas::LabelSize("Text").height() * Window->GetScale();
  ASSERT_GT(labelHeight, 6.0);

  const std::size_t comments = plant.Comments().Elements().size();
  ASSERT_NO_FATAL_FAILURE(Tool(canvas::GeneralTool::Comment));
  UserClick(*Widget, FreePixel(60));
  ASSERT_EQ(plant.Comments().Elements().size(), comments + 1);
  draw::TComplexCirraText* comment = plant.Comments().Elements().back();
  const draw::TRect placed = comment->Region();
  EXPECT_NEAR((placed.bottom - placed.top) * Window->GetScale(), labelHeight, 2.0);
  EXPECT_EQ(EditText(*comment, QStringLiteral("Feed water train")), QStringLiteral("Text"));
  EXPECT_EQ(comment->GetText(), QStringLiteral("Feed water train"));
  EXPECT_EQ(plant.Comments().Elements().size(), comments + 1) << "the double click placed another text";

  document::TSystemDescription2* description = plant.SystemDescription();
  ASSERT_NE(description, nullptr);
  ASSERT_NO_FATAL_FAILURE(Tool(canvas::GeneralTool::Description));
  UserClick(*Widget, FreePixel(100));
  ASSERT_TRUE(description->IsVisible());
  const draw::TRect shown = description->Region();
  EXPECT_GE((shown.bottom - shown.top) * Window->GetScale(), labelHeight - 2.0);
  ASSERT_NO_FATAL_FAILURE(Tool(canvas::GeneralTool::Select));
  EXPECT_EQ(EditText(*description, QStringLiteral("Steam plant at its design point")),
            QStringLiteral("Case description"));
  EXPECT_EQ(description->GetText(), QStringLiteral("Steam plant at its design point"));
  Shot("texts.png");
  // An emptied comment goes, as on the scheme.
  EditText(*comment, QStringLiteral(" "));
  EXPECT_EQ(plant.Comments().Elements().size(), comments);
}

// Each diagram's window says in its title which diagram it is; a plant
// calculated without an environment gets its energy diagram, and the
// status bar says why no exergy diagram comes with it, in one line.
TEST_F(SankeyWindowUse, EachDiagramIsTitledByItsKindAndOneLeftOutIsExplained) {
  const struct {
    const char* example;
    bool exergy;
  } plants[] = {{"steam-plant-exergy", true}, {"steam-plant", false}};
  for (const auto& c : plants) {
    SCOPED_TRACE(c.example);
    ASSERT_NO_FATAL_FAILURE(Open(c.example));
    const struct {
      TSankeyQuantity quantity;
      const char* title;
    } diagrams[] = {{TSankeyQuantity::Energy, document::EnergyDiagramTitle},
                    {TSankeyQuantity::Exergy, document::ExergyDiagramTitle}};
    for (const auto& d : diagrams) {
      canvas::TSankey* window = SankeyWindow(d.quantity);
      if (d.quantity == TSankeyQuantity::Exergy && !c.exergy) {
        EXPECT_EQ(window, nullptr);
        continue;
      }
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->GetWidget()->parentWidget()->windowTitle(),
                QStringLiteral("%1.cir - %2").arg(c.example, d.title));
    }
    const QString status = User->StatusText();
    if (c.exergy) {
      EXPECT_NE(status, QString::fromLatin1(document::NoEnvironmentNote));
    } else {
      EXPECT_EQ(status, QString::fromLatin1(document::NoEnvironmentNote));
      EXPECT_FALSE(status.contains('\n'));
    }
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// Right after View > New Sankey Diagram each diagram window, energy and
// exergy, where it stands and as large as the program opened it, shows all
// of its diagram: every band, label and box inside its client area.
TEST_F(SankeyWindowUse, EveryDiagramOpensWholeInItsWindow) {
  for (const char* example : {"exergy", "steam-plant-exergy", "combined-cycle", "absorption-chiller", "shift-reactor",
                              "steam-plant", "refrigeration-r22"}) {
    SCOPED_TRACE(example);
    ASSERT_NO_THROW(OpenExample(example));
    Calculate();
    ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
    ClickItem("View", "New Sankey Diagram");
    int opened = 0;
    for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
      Window = SankeyWindow(quantity);
      if (!Window) continue;
      ++opened;
      SCOPED_TRACE(static_cast<int>(quantity));
      Widget = Window->GetWidget();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget->window()));
      QApplication::processEvents();
      ExpectAllInside();
    }
    EXPECT_GE(opened, 1);
    Shot(std::string(example) + "-opened.png");
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// The exergy example's diagrams opened from its maximised scheme: the
// energy diagram's window, behind its exergy twin, first shows after a run
// that failed (the heat exchanger's cold stream let out hotter than its
// hot one comes in), and both windows are cascaded while the plant has no
// results. The next run's diagrams show whole in both, as a resize fits
// them.
TEST_F(SankeyWindowUse, AWindowFirstShownWithoutResultsShowsTheNextDiagramWhole) {
  ASSERT_NO_THROW(OpenExample("exergy"));
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
  auto* scheme = qobject_cast<QMdiSubWindow*>(User->Canvas().GetWidget()->parentWidget());
  ASSERT_NE(scheme, nullptr);
  UserDoubleClick(*scheme, TitleBar(*scheme));
  ASSERT_TRUE(scheme->isMaximized());
  ClickItem("View", "New Sankey Diagram");
  const auto run = [this](double coldOut) {
    ClickScheme();
    User->EnterValues(ApparatusNumbered(User->Plant(), 5), {{"TOUT2", coldOut}});
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
  };
  run(2500.0);
  ASSERT_EQ(User->Plant().Results(), nullptr);
  canvas::TSankey* energy = SankeyWindow(TSankeyQuantity::Energy);
  ASSERT_NE(energy, nullptr);
  ASSERT_NO_FATAL_FAILURE(ChooseWindow(*energy->GetWidget()));
  ClickItem("Window", "Cascade");
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy})
    SankeyWindow(quantity)->GetWidget()->grab();

  run(150.0);
  ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
  ClickItem("View", "New Sankey Diagram");
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    Window = SankeyWindow(quantity);
    ASSERT_NE(Window, nullptr);
    Widget = Window->GetWidget();
    ASSERT_NO_FATAL_FAILURE(ChooseWindow(*Widget));
    ExpectAllInside();
    Shot(quantity == TSankeyQuantity::Energy ? "energy-after-failed-run.png" : "exergy-after-failed-run.png");
  }
}

// The exergy example's two apparatus outlined on the scheme after its
// diagrams opened: the next run redraws the energy diagram with one box
// for the pair, which fills its window as the old diagram did.
TEST_F(SankeyWindowUse, NewResultsThatDrawAnotherDiagramShowItWhole) {
  ASSERT_NO_THROW(OpenExample("exergy"));
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
  ClickItem("View", "New Sankey Diagram");
  Window = SankeyWindow(TSankeyQuantity::Energy);
  ASSERT_NE(Window, nullptr);
  Widget = Window->GetWidget();
  ASSERT_NO_FATAL_FAILURE(ChooseWindow(*Widget));
  ExpectFilled("opened");
  ASSERT_FALSE(Window->ShowsSubsystems());

  const draw::TRect a = ApparatusNumbered(User->Plant(), 3).Region(), b = ApparatusNumbered(User->Plant(), 5).Region();
  const draw::TRect hull{std::min(a.left, b.left) - 10, std::min(a.top, b.top) - 10, std::max(a.right, b.right) + 10,
                         std::max(a.bottom, b.bottom) + 10};
  ClickScheme();
  ASSERT_NO_THROW(User->DrawPolyLine({{hull.left, hull.top},
                                      {hull.right, hull.top},
                                      {hull.right, hull.bottom},
                                      {hull.left, hull.bottom},
                                      {hull.left, hull.top}}));
  Calculate();
  ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
  // The diagram fitted anew behind the scheme the run brought forward
  // leaves the status bar the scheme's zoom.
  Widget->grab();
  User->Program().IdleAction(0);
  EXPECT_EQ(User->Program().GetFrame()->GetStatusBar()->GetText(app::Gadget::Zoom),
            QStringLiteral("%1%").arg(std::lround(double(User->Canvas().GetScale()) * 100)));
  ClickItem("View", "New Sankey Diagram");
  ASSERT_NO_FATAL_FAILURE(ChooseWindow(*Widget));
  ExpectFilled("redrawn");
  EXPECT_EQ(User->Program().GetFrame()->GetStatusBar()->GetText(app::Gadget::Zoom),
            QStringLiteral("%1%").arg(std::lround(double(Window->GetScale()) * 100)));
  EXPECT_TRUE(Window->ShowsSubsystems());
  ExpectAllInside();
}

// Maximised with a double click on its title bar, tiled from the Window
// menu and given back its size, the window shows all of its diagram: it
// fills the window across or down, and nothing lies outside. A diagram
// the user zoomed keeps the user's zoom.
TEST_F(SankeyWindowUse, AMaximisedOrTiledDiagramShowsAllOfItself) {
  ASSERT_NO_FATAL_FAILURE(Open("steam-plant"));
  Shot("opened.png");
  auto* frame = qobject_cast<QMdiSubWindow*>(Widget->parentWidget());
  ASSERT_NE(frame, nullptr);
  ExpectFilled("opened");
  UserDoubleClick(*frame, TitleBar(*frame));
  ASSERT_TRUE(frame->isMaximized());
  ExpectFilled("maximised");
  Shot("maximised.png");
  ClickItem("Window", "Tile");
  ASSERT_FALSE(frame->isMaximized());
  ExpectFilled("tiled");
  Shot("tiled.png");

  ClickItem("Options", "Zoom Out");
  QApplication::processEvents();
  const float zoomed = Window->GetScale();
  ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Widget));
  Widget->grab();
  EXPECT_EQ(Window->GetScale(), zoomed);
}

// The result tool's balance of every box of both diagrams stands where it
// covers none of the diagram's labels.
TEST_F(SankeyWindowUse, ABoxsBalanceCoversNoLabel) {
  for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    if (quantity == TSankeyQuantity::Energy) {
      ASSERT_NO_FATAL_FAILURE(Open("steam-plant-exergy", quantity));
    } else {
      Window = SankeyWindow(quantity);
      ASSERT_NE(Window, nullptr);
      Widget = Window->GetWidget();
      ASSERT_NO_FATAL_FAILURE(ChooseWindow(*Widget));
      ASSERT_NO_FATAL_FAILURE(PlaceAsNewWindow(*Widget));
    }
    ClickItem("Options", "Zoom Extents");
    ASSERT_NO_FATAL_FAILURE(Tool(canvas::GeneralTool::Result));
    for (const auto& [number, place] : Window->Places()) {
      SCOPED_TRACE(number);
      UserClick(*Widget, Pixel(place.Centre));
      ASSERT_TRUE(Window->ShowsBalance(number));
      const QRectF card = Window->BalanceRect(number);
      for (const canvas::TSankeyShape& shape : Window->Shapes())
        EXPECT_FALSE(card.intersects(shape.LabelRect)) << shape.Text;
      UserClick(*Widget, Pixel(place.Centre));
      EXPECT_FALSE(Window->ShowsBalance(number));
    }
    UserClick(*Widget, Pixel(Window->Places().begin()->second.Centre));
    ClickItem("Options", "Zoom Extents");
    Shot(quantity == TSankeyQuantity::Energy ? "energy-balance.png" : "exergy-balance.png");
  }
}

}  // namespace
}  // namespace corvane::scenario::testing::sankey_window_scenario_test
