// Printing as a user does it, on a machine without a printer: the steam
// plant's scheme after a run printed with File > Print into a PDF file,
// which a rasteriser turns back into an image; the listing printed with
// its pages; the scheme's preview with its header and footer filled in.

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QAbstractButton>

#include "frontend/app/preview_window.h"
#include "frontend/app/printing.h"
#include "frontend/canvas/sankey.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/document/system_description.h"
#include "platform/gui/dialog.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/page_setup.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/user_input.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

constexpr int RenderDpi = 100;

QString Q(const fs::path& file) { return QString::fromStdString(file.string()); }

// A program of the rasteriser's package run to its end; its standard output.
QString RunTool(const char* program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program << " failed: " << process.readAllStandardError().toStdString();
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int PageCount(const fs::path& pdf) {
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(Pages:\s+(\d+))").match(RunTool(PDFINFO, {Q(pdf)}));
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QImage FirstPage(const fs::path& pdf) {
  const fs::path stem = fs::path(pdf).replace_extension();
  RunTool(PDFTOPPM, {"-r", QString::number(RenderDpi), "-f", "1", "-l", "1", "-singlefile", "-png", Q(pdf), Q(stem)});
  return QImage(Q(fs::path(stem).replace_extension(".png")));
}

// The smallest rectangle around the dark pixels inside the area.
QRect InkWithin(const QImage& image, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// A rectangle of device pixels at the rendering's resolution.
QRect Rendered(const gui::TRect& r, int dpi) {
  const auto at = [dpi](int c) { return static_cast<int>(std::lround(double(c) * RenderDpi / dpi)); };
  return QRect(QPoint(at(r.left), at(r.top)), QPoint(at(r.right) - 1, at(r.bottom) - 1));
}

// The plant's page in an orientation: the page's metrics and the layout of
// its body.
struct TPlantPage {
  gui::TPrinter::TPageMetrics Metrics;
  ovista::TPageLayout Layout;
};

TPlantPage PageOf(const document::TEnergySystem& plant, gui::TOrientation orientation) {
  gui::TPrinter printer;
  printer.SetOrientation(orientation);
  const gui::TPrinter::TPageMetrics metrics = printer.GetPageMetrics();
  const ovista::TPrintDocument layout(printer, app::PrintDocumentName, plant.PageData);
  return {metrics, layout.Layout(metrics.Area, metrics.Dpi)};
}

class Printing : public MenuScenario {
 protected:
  void SetUp() override {
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    OpenSteamPlant();
    Calculate();
    ClickScheme();
  }

  // File > Print, the PDF file named in the dialog that asks for it.
  fs::path PrintToPdf(const char* name) {
    const fs::path pdf = Folder / name;
    Script().ClearCalls();
    Script().AnswerFile(Q(pdf));
    ClickItem("File", "Print...");
    EXPECT_TRUE(Script().AllAnswered());
    return pdf;
  }
};

TEST_F(Printing, TheSchemePrintsIntoAPdfFileOnOnePageThatHoldsItsWholeExtent) {
  const fs::path pdf = PrintToPdf("scheme.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Kind, gui::TScriptedInteraction::TCallKind::FileSave);
  EXPECT_EQ(Script().Calls()[0].File.FileName, Q(Folder / "steam-plant.pdf"));
  EXPECT_EQ(PageCount(pdf), 1);

  // Where the scheme must lie: fitted whole into the page's body, in its
  // middle. The scheme is wider than high, and nobody chose the plant's
  // orientation: the page lies landscape.
  const auto [page, pageLayout] = PageOf(User->Plant(), gui::TOrientation::Landscape);
  float scale = 0;
  gui::TRect used;
  ASSERT_TRUE(ovista::FitWhole(User->Canvas().Extents(), pageLayout.Body, scale, used));
  const int dx = (pageLayout.Body.right - used.right) / 2, dy = (pageLayout.Body.bottom - used.bottom) / 2;
  used = {used.left + dx, used.top + dy, used.right + dx, used.bottom + dy};

  const QImage image = FirstPage(pdf);
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(image.width(), Rendered(page.Area, page.Dpi).width(), 1);
  const QRect body = Rendered(pageLayout.Body, page.Dpi);
  const QRect ink = InkWithin(image, body);
  ASSERT_FALSE(ink.isEmpty()) << "the page's body is blank";
  const QRect expected = Rendered(used, page.Dpi);
  SCOPED_TRACE(QString::asprintf("ink %d %d %d %d, expected %d %d %d %d", ink.left(), ink.top(), ink.right(),
                                 ink.bottom(), expected.left(), expected.top(), expected.right(), expected.bottom())
                   .toStdString());
  // The drawing fills the place of the scheme's extent: the objects'
  // regions reach a little beyond the lines and texts drawn in them.
  EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(ink));
  EXPECT_GE(ink.width(), expected.width() * 97 / 100);
  EXPECT_GE(ink.height(), expected.height() * 95 / 100);
  // The header and the footer carry the expanded fields.
  const QString text = RunTool(PDFTOTEXT, {Q(pdf), "-"});
  EXPECT_TRUE(text.contains("Corvane")) << text.toStdString();
  EXPECT_TRUE(text.contains("steam-plant.cir")) << text.toStdString();
  EXPECT_TRUE(text.contains("Page 1 of 1")) << text.toStdString();
}

// Until Print Setup chose an orientation for the plant, its scheme lies on
// the page its shape suits and fills it; then on the page chosen, across
// or down. Text prints upright.
TEST_F(Printing, TheSchemeFillsItsPageInTheOrientationChosenOrElseTheOneItsShapeSuits) {
  const auto inkOnBody = [&](const char* name, gui::TOrientation orientation) {
    const QImage image = FirstPage(PrintToPdf(name));
    EXPECT_EQ(image.width() > image.height(), orientation == gui::TOrientation::Landscape) << name;
    const auto [page, layout] = PageOf(User->Plant(), orientation);
    const QRect body = Rendered(layout.Body, page.Dpi);
    const QRect ink = InkWithin(image, body);
    EXPECT_TRUE(ink.width() >= body.width() * 95 / 100 || ink.height() >= body.height() * 95 / 100)
        << name << ": " << ink.width() << " x " << ink.height() << " in " << body.width() << " x " << body.height();
    return double(ink.width()) * ink.height() / (double(body.width()) * body.height());
  };
  EXPECT_GE(inkOnBody("own.pdf", gui::TOrientation::Landscape), 0.6);
  for (const gui::TOrientation chosen : {gui::TOrientation::Portrait, gui::TOrientation::Landscape}) {
    Script().AnswerPrint(chosen);
    ClickItem("File", "Print Setup...");
    inkOnBody(chosen == gui::TOrientation::Portrait ? "portrait.pdf" : "landscape.pdf", chosen);
  }
}

// The page set-up picks the header's and footer's fields from its list;
// the printed page shows each filled in, the plant's description among
// them.
TEST_F(Printing, TheHeaderAndFooterCarryTheFieldsPickedInThePageSetUp) {
  User->Plant().SystemDescription()->SetText("Reheat cycle, 1 bar condenser");
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    auto* setup = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    ASSERT_NE(setup, nullptr);
    // The footer's left field, "Date + Time Printed", clicked and the list's
    // entry typed over it.
    QWidget* field = setup->Item(ovista::PageSetupId::FirstText + 2);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "This is ...");
    QTest::mouseClick(setup->Item(gui::IdOk), Qt::LeftButton);
  });
  ClickItem("File", "Page Setup...");
  gui::SetModalHook(old);
  EXPECT_EQ(User->Plant().PageData.Texts[2], "This is ...");
  const QString text = RunTool(PDFTOTEXT, {Q(PrintToPdf("fields.pdf")), "-"});
  for (const QString& field : {QStringLiteral("Corvane "), QStringLiteral("steam-plant.cir"),
                               QStringLiteral("Reheat cycle, 1 bar condenser"), QStringLiteral("Page 1 of 1")}) {
    EXPECT_TRUE(text.contains(field)) << field.toStdString() << " in " << text.toStdString();
  }
}

// A scheme whose results are out of date prints the warning the window
// shows, above the drawing and clear of it; current results print none.
TEST_F(Printing, AnOutOfDateSchemePrintsItsWarningAboveTheDrawing) {
  const QString warning = QString::fromLatin1(nerida::kOutOfDateText);
  EXPECT_FALSE(RunTool(PDFTOTEXT, {Q(PrintToPdf("current.pdf")), "-"}).contains(warning));
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.75}});
  ClickScheme();
  const fs::path pdf = PrintToPdf("out-of-date.pdf");
  EXPECT_EQ(PageCount(pdf), 1);
  const QString text = RunTool(PDFTOTEXT, {Q(pdf), "-"});
  EXPECT_TRUE(text.contains(warning)) << text.toStdString();
  // Where each stands: the words in the band above the drawing, which
  // starts below them.
  const QString layout = RunTool(PDFTOTEXT, {"-bbox", Q(pdf), "-"});
  const QRegularExpression word(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(\S+)</word>)re");
  double warningBottom = -1, drawingTop = 1e9;
  for (const QRegularExpressionMatch& m : word.globalMatch(layout)) {
    const double top = m.captured(1).toDouble(), bottom = m.captured(2).toDouble();
    if (m.captured(3) == "Results") warningBottom = std::max(warningBottom, bottom);
    // The boxes' and numbers' texts of the scheme, below the header's.
    if (m.captured(3).contains("Boiler") || m.captured(3) == "kW") drawingTop = std::min(drawingTop, top);
  }
  ASSERT_GT(warningBottom, 0) << layout.toStdString();
  ASSERT_LT(drawingTop, 1e9) << layout.toStdString();
  EXPECT_LT(warningBottom, drawingTop) << layout.toStdString();
}

TEST_F(Printing, TheListingPrintsWithAllItsPages) {
  ClickItem("View", "Text Output");
  const fs::path pdf = PrintToPdf("listing.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  const QImage first = FirstPage(pdf);
  EXPECT_LT(first.width(), first.height()) << "upright";
  const int pages = PageCount(pdf);
  EXPECT_GT(pages, 1);
  const QString text = RunTool(PDFTOTEXT, {Q(pdf), "-"});
  EXPECT_TRUE(text.contains("NET POWER")) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages))) << text.toStdString();
}

TEST_F(Printing, ThePreviewShowsTheSchemesPageWithItsHeaderAndFooterFilledIn) {
  bool shown = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    auto* preview = dynamic_cast<app::PreviewWindow*>(&dialog);
    ASSERT_NE(preview, nullptr);
    shown = dialog.isVisible();
    const ovista::TPageData& data = preview->Document().GetPageData();
    EXPECT_TRUE(data.Texts[0].startsWith("Corvane ")) << data.Texts[0].toStdString();
    EXPECT_EQ(data.Texts[1], User->Plant().GetName());
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d+:\d\d:\d\d$)").match(data.Texts[2]).hasMatch())
        << data.Texts[2].toStdString();
    EXPECT_EQ(data.Texts[3], "Page %d of %d");
    EXPECT_EQ(preview->PageLabel()->text(), "Page 1 of 1");
    QTest::mouseClick(preview->Button(app::PreviewCmd::TwoPages), Qt::LeftButton);
    EXPECT_EQ(preview->PageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(preview->Pages().Second(), 0);
    // The page on screen is the page as printed.
    const QImage screen = dialog.grab().toImage();
    int ink = 0;
    for (int y = 0; y < screen.height(); y += 2) {
      for (int x = 0; x < screen.width(); x += 2) ink += qGray(screen.pixel(x, y)) < 100;
    }
    EXPECT_GT(ink, 100);
    QTest::mouseClick(preview->Button(app::PreviewCmd::Close), Qt::LeftButton);
  });
  ClickItem("File", "Print Preview...");
  gui::SetModalHook(old);
  EXPECT_TRUE(shown);
}

// The energy flow diagram of the calculated plant, printed and previewed:
// its bands go onto the page with its boxes.
TEST_F(Printing, TheFlowDiagramPrintsAndPreviewsWithItsBands) {
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* window = nullptr;
  for (ovista::TCirraDoc* child : User->Plant().Children()) {
    auto* doc = dynamic_cast<document::TSankeyDoc*>(child);
    auto* view = doc ? dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow)) : nullptr;
    if (view) window = dynamic_cast<canvas::TSankey*>(view->Window());
  }
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  gui::testing::UserClick(widget, {widget.width() / 2, widget.height() - 3});
  // The pipes' bands in their colour, the heat supplied in its own.
  const auto bands = [](const QImage& image) {
    int pipe = 0, supplied = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        pipe += c == (qRgb(250, 190, 110) & 0xFFFFFF);
        supplied += c == (qRgb(250, 225, 80) & 0xFFFFFF);
      }
    }
    return std::pair{pipe, supplied};
  };
  const fs::path pdf = PrintToPdf("diagram.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  const auto [printed, printedSupply] = bands(FirstPage(pdf));
  EXPECT_GT(printed, 5000);
  EXPECT_GT(printedSupply, 500);

  bool shown = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    auto* preview = dynamic_cast<app::PreviewWindow*>(&dialog);
    ASSERT_NE(preview, nullptr);
    shown = true;
    const auto [previewed, previewedSupply] = bands(dialog.grab().toImage());
    EXPECT_GT(previewed, 500);
    EXPECT_GT(previewedSupply, 50);
    QTest::mouseClick(preview->Button(app::PreviewCmd::Close), Qt::LeftButton);
  });
  ClickItem("File", "Print Preview...");
  gui::SetModalHook(old);
  EXPECT_TRUE(shown);
}

// A bundled plant's scheme after its run, printed as it comes: it fills
// the page's body across or down (at least 80 % of the body's width or
// height, on the page its shape suits) and stands in the middle of it,
// whatever blank the sheet keeps round the drawing.
class PrintedScheme : public MenuScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrintedScheme, FillsThePagesBodyAndStandsInItsMiddle) {
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  ASSERT_NO_THROW(OpenExample(GetParam()));
  ClickScheme();
  ClickItem("Calculation", "Run!");
  ClickScheme();
  const fs::path pdf = Folder / "scheme.pdf";
  Script().ClearCalls();
  Script().AnswerFile(Q(pdf));
  ClickItem("File", "Print...");
  const QImage image = FirstPage(pdf);
  ASSERT_FALSE(image.isNull());
  const gui::TOrientation orientation =
      image.width() > image.height() ? gui::TOrientation::Landscape : gui::TOrientation::Portrait;
  const auto [page, layout] = PageOf(User->Plant(), orientation);
  const QRect body = Rendered(layout.Body, page.Dpi);
  const QRect ink = InkWithin(image, body);
  ASSERT_FALSE(ink.isEmpty());
  SCOPED_TRACE(QString::asprintf("ink %d %d %d %d in the body %d %d %d %d", ink.left(), ink.top(), ink.right(),
                                 ink.bottom(), body.left(), body.top(), body.right(), body.bottom())
                   .toStdString());
  EXPECT_TRUE(ink.width() >= body.width() * 80 / 100 || ink.height() >= body.height() * 80 / 100);
  // In the middle: as much blank to the left as to the right, above as
  // below, to within 2 % of the body.
  EXPECT_NEAR(ink.left() - body.left(), body.right() - ink.right(), body.width() / 50);
  EXPECT_NEAR(ink.top() - body.top(), body.bottom() - ink.bottom(), body.height() / 50);
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, PrintedScheme,
                         ::testing::Values("steam-plant", "combined-cycle", "exergy", "refrigeration-r22",
                                           "absorption-chiller"),
                         ExampleTestName);

}  // namespace
}  // namespace corvane::scenario::testing
