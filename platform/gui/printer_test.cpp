/*
 * Tests TPrinter printing a two-page printout into PDF files, with and without a dialog. TTwoPages
 * records each page it is asked to draw and whether its device context said it was a printer.
 * PdfPages counts page objects in the written bytes, so each test can check both what the printout
 * was asked to draw and what reached the file. Each dialog answer is set on Script() before the
 * Print or Setup call that shows the dialog, and the recorded calls show what the dialog was
 * given.
 */
#include "platform/gui/printer.h"

#include "platform/gui/testing/script.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <string>
#include <tuple>
#include <vector>

namespace corvane::gui {
namespace {

using testing::Script;

// Two pages, each with its number in a frame.
class TTwoPages : public TPrintout {
 public:
  TTwoPages() : TPrintout("Pages printed by Corvane") {}
  // Offers pages 1 to 2 with both selected; the dialog test expects this maximum of 2 to reach the
  // print dialog.
  void GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage) override {
    minPage = fromPage = 1;
    maxPage = toPage = 2;
  }
  // Only pages 1 and 2 exist, matching the range given to the dialog.
  bool HasPage(int page) override { return page >= 1 && page <= 2; }
  // Records the page and the kind of context, then draws a frame inset 100 units from each edge
  // and the page number at half the area's right and bottom coordinates.
  void PrintPage(TDC& dc, int page, const TRect& area) override {
    Printed.push_back(page);
    PrinterContext = dc.IsPrinter();
    dc.Rectangle({area.left + 100, area.top + 100, area.right - 100, area.bottom - 100});
    dc.SelectObject(TFont{"Arial", 120, 700, 0});
    dc.TextOut({area.right / 2, area.bottom / 2}, QStringLiteral("Page %1").arg(page));
  }
  std::vector<int> Printed;
  bool PrinterContext = false;
};

// The number of pages of a PDF file: its page objects.
int PdfPages(const QByteArray& pdf) {
  // The character after "/Page" must not be "s", so the "/Type /Pages" tree node is not counted:
  // "/Type/Page/" matches, "/Type /Pages" does not.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

QByteArray ReadAll(const QString& name) {
  QFile file(name);
  // A file that cannot be opened gives empty bytes, so the later checks fail instead of the test
  // stopping.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name is appended directly to TempDir's path, which ends in a separator.
QString Scratch(const char* name) { return QString::fromStdString(::testing::TempDir() + name); }

TEST(Printer, TwoPagesIntoAPdfFileWithoutADialog) {
  TPrinter printer;
  printer.SetOutputFile(Scratch("two.pdf"));
  TTwoPages printout;
  ASSERT_TRUE(printer.Print(nullptr, printout, false));
  // Without a dialog, no interaction is recorded.
  EXPECT_TRUE(Script().Calls().empty());
  EXPECT_EQ(printout.Printed, (std::vector<int>{1, 2}));
  // Pages are drawn on a printer context even though the output goes to a file.
  EXPECT_TRUE(printout.PrinterContext);
  const QByteArray pdf = ReadAll(Scratch("two.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(pdf), 2);
}

TEST(Printer, AFileThatCannotBeWrittenIsAnError) {
  TPrinter printer;
  // The folder does not exist, so the file cannot be made; no page may be drawn and the setup must
  // carry a nonzero error.
  printer.SetOutputFile(Scratch("no such folder/x.pdf"));
  TTwoPages printout;
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_NE(printer.GetSetup().Error, 0);
  EXPECT_TRUE(printout.Printed.empty());
}

TEST(Printer, WithoutAPrinterPagesAreWholeA4PagesOfAPdfAndPrintingNeedsAFile) {
  // A printer would give other page metrics and a default name, so the test runs only where there
  // is none.
  if (TPrinter::SystemHasPrinter()) GTEST_SKIP() << "this system has a printer";
  EXPECT_EQ(TPrinter::DefaultPrinterName(), "");
  // A4 at 300 dpi, in whole pixels as the PDF writer counts them.
  for (const auto& [orientation, width, height] :
       {std::tuple{TOrientation::Portrait, 2479, 3508}, std::tuple{TOrientation::Landscape, 3508, 2479}}) {
    TPrinter printer;
    printer.SetOrientation(orientation);
    const TPrinter::TPageMetrics page = printer.GetPageMetrics();
    EXPECT_EQ(page.Area, (TRect{0, 0, width, height}));
    EXPECT_EQ(page.Dpi, 300);
    TTwoPages printout;
    // This printer has no output file, and with no printer present Print must fail.
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    EXPECT_NE(printer.GetSetup().Error, 0);
  }
}

TEST(Printer, PrintDialogGoesThroughTheInteractionService) {
  TPrinter printer;
  printer.SetOutputFile(Scratch("asked.pdf"));
  printer.SetOrientation(TOrientation::Landscape);
  TTwoPages printout;
  // The first dialog is cancelled: nothing is drawn and no file is made.
  Script().Answer(IdCancel);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_TRUE(printout.Printed.empty());
  EXPECT_FALSE(QFile::exists(Scratch("asked.pdf")));

  Script().Answer(IdOk);
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(printout.Printed, (std::vector<int>{1, 2}));
  // Both dialogs are recorded, the cancelled one first.
  ASSERT_EQ(Script().Calls().size(), 2u);
  const TScriptedInteraction::TCall& call = Script().Calls().back();
  EXPECT_EQ(call.Kind, TScriptedInteraction::TCallKind::Print);
  EXPECT_EQ(call.Print.MaxPage, 2);
  // The orientation set before Print reaches the dialog.
  EXPECT_EQ(call.Print.Orientation, TOrientation::Landscape);
  EXPECT_EQ(PdfPages(ReadAll(Scratch("asked.pdf"))), 2);
}

TEST(Printer, SetupAsksInItsSetupFormAndKeepsTheAnswer) {
  TPrinter printer;
  Script().Answer(IdOk);
  EXPECT_TRUE(printer.Setup(nullptr));
  ASSERT_EQ(Script().Calls().size(), 1u);
  // The setup form is shown with the PrintSetup style, but the printer's own setup flags do not
  // keep it.
  EXPECT_TRUE(Script().Calls()[0].Style & TPrintDialogData::PrintSetup);
  EXPECT_FALSE(printer.GetSetup().Flags & TPrintDialogData::PrintSetup);
  Script().Answer(IdCancel);
  // A cancelled Setup leaves the orientation that was set before it.
  printer.SetOrientation(TOrientation::Landscape);
  EXPECT_FALSE(printer.Setup(nullptr));
  EXPECT_EQ(printer.GetOrientation(), TOrientation::Landscape);
}

}  // namespace
}  // namespace corvane::gui
