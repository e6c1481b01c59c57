// The program's printing: the header and footer fields, the preview's page
// commands and bar, and Print Setup's orientation kept with the plant.
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include "frontend/app/preview_window.h"
#include "frontend/app/printing.h"
#include "frontend/app/test_fixture.h"
#include "frontend/app/version.h"

namespace corvane::app::testing {
namespace {

// The fixture starts the program with Start(false), puts a real TCirraPrintService into the root's
// printing seam in place of whatever Start left there, and only then opens plant.cir. Every test
// here begins with a current plant and print commands that reach the real service.
class Printing : public ProgramFixture {
 protected:
  Printing() {
    Start(false);
    App->GetRoot().Seams().Printing = std::make_unique<TCirraPrintService>(*App);
    Plant = OpenPlant("plant.cir");
  }
  // The cast holds only because the constructor put a TCirraPrintService in the seam; a test that
  // swaps the seam for another type must not call this.
  TCirraPrintService& Service() const { return static_cast<TCirraPrintService&>(*App->GetRoot().Seams().Printing); }

  // The tests change the plant's description, orientation and clean state directly, then read back
  // what the service did.
  document::TEnergySystem* Plant = nullptr;
};

// Page fields expand to %d patterns rather than numbers. Any text that is not exactly a field's
// name comes back unchanged, including the empty text and "filename" in lower case.
TEST_F(Printing, HeaderFieldsExpandToTheirTextsAndOtherTextsStayAsTheyAre) {
  QString name, version;
  // The expected program name is read from the installed version record, so the case follows
  // whatever record is active: name "N" with version "1.2.3" gives "N 1.2.3".
  ProgramVersion().GetProductName(name);
  ProgramVersion().GetProductVersion(version);
  // This gives the "This is ..." field a known description to expand to.
  Plant->SystemDescription()->SetText("Steam plant, design case");
  struct Case {
    QString Field, Expected;
  } const cases[] = {
      {"Program Name", name + " " + version},
      {"Filename", "plant.cir"},
      {"This is ...", "Steam plant, design case"},
      {"Page Number", "Page %d"},
      {"Page Number + Total", "Page %d of %d"},
      {"", ""},
      {"Pump house", "Pump house"},
      {"filename", "filename"},  // the whole text must be the field's name
  };
  // The field's text is streamed into the failure message so that a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(ExpandHeaderField(c.Field, *Plant), c.Expected) << c.Field.toStdString();
  // The printing time cannot be compared exactly, so only its form is checked: a four-digit year,
  // a two-digit month and day, then an hour of 0 to 23 in one or two digits, and minutes and
  // seconds from 00 to 59.
  const QString now = ExpandHeaderField("Date + Time Printed", *Plant);
  EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d ([01]?\d|2[0-3]):[0-5]\d:[0-5]\d$)").match(now).hasMatch())
      << now.toStdString();
}

// Print and Print Preview need a current plant, so deleting the only one grays them both. Print
// Setup works without a plant and stays enabled.
TEST_F(Printing, PrintAndPreviewNeedAPlantPrintSetupDoesNot) {
  EXPECT_TRUE(MenuEnabled(Cmd::Print));
  EXPECT_TRUE(MenuEnabled(Cmd::PrintPreview));
  EXPECT_TRUE(MenuEnabled(Cmd::PrintSetup));
  delete Plant;
  EXPECT_FALSE(MenuEnabled(Cmd::Print));
  EXPECT_FALSE(MenuEnabled(Cmd::PrintPreview));
  EXPECT_TRUE(MenuEnabled(Cmd::PrintSetup));
}

// Each orientation is tried with each answer. The dialog must be asked exactly once, in setup
// mode, with the plant's own orientation. OK with an unchanged orientation, or Cancel, must leave
// both the flag and the clean state alone.
TEST_F(Printing, PrintSetupOffersThePlantsOrientationAndKeepingOrCancellingItLeavesThePlantUnchanged) {
  for (const bool portrait : {true, false}) {
    for (const int answer : {gui::IdOk, gui::IdCancel}) {
      Plant->PortraitPages = portrait;
      // Earlier rounds' calls are cleared so that the size check counts only this round's dialog.
      Script().ClearCalls();
      Script().Answer(answer);
      Service().PrintSetup(&Client(), Plant);
      ASSERT_EQ(Script().Calls().size(), 1u);
      const gui::TPrintDialogData& asked = Script().Calls()[0].Print;
      EXPECT_TRUE(asked.Flags & gui::TPrintDialogData::PrintSetup);
      EXPECT_EQ(asked.Orientation, portrait ? gui::TOrientation::Portrait : gui::TOrientation::Landscape);
      EXPECT_EQ(Plant->PortraitPages, portrait);
      // Neither answer turns the pages, so nothing may be marked as changed.
      EXPECT_FALSE(Plant->IsDirty());
    }
  }
}

// The dialog is answered with the opposite orientation, which the service writes into the plant
// and marks as a change.
TEST_F(Printing, PrintSetupThatTurnsThePagesMarksThePlantChanged) {
  for (const bool portrait : {true, false}) {
    Plant->PortraitPages = portrait;
    // The plant is cleaned first so that the dirty flag seen afterwards comes from this round, not
    // from the previous one.
    Plant->SetClean();
    Script().AnswerPrint(portrait ? gui::TOrientation::Landscape : gui::TOrientation::Portrait);
    Service().PrintSetup(&Client(), Plant);
    EXPECT_EQ(Plant->PortraitPages, !portrait);
    EXPECT_TRUE(Plant->IsDirty());
  }
}

// The page commands from the numbers the preview starts with.
TEST(PreviewPages, PageCommandsMoveTheShownPagesAsTheyShould) {
  // Each case holds the highest page, the page that both First and Last start at, and the commands
  // applied in order. It also holds the expected First, Last and second page (0 in the table when
  // a single page is shown) and the label text.
  struct Case {
    int Highest, First;
    std::vector<int> Commands;
    int ExpectFirst, ExpectLast, ExpectSecond;
    const char* Text;
  } const cases[] = {
      {1, 1, {PreviewCmd::TwoPages}, 1, 1, 0, "Page 1 of 1"},
      {5, 5, {PreviewCmd::TwoPages}, 4, 5, 5, "Page 4 - 5 of 5"},
      {5, 2, {PreviewCmd::TwoPages}, 2, 3, 3, "Page 2 - 3 of 5"},
      {5, 2, {PreviewCmd::TwoPages, PreviewCmd::NextPage, PreviewCmd::NextPage, PreviewCmd::NextPage}, 4, 5, 5,
       "Page 4 - 5 of 5"},
      {5, 2, {PreviewCmd::TwoPages, PreviewCmd::OnePage}, 2, 2, 0, "Page 2 of 5"},
      {5, 1, {PreviewCmd::PreviousPage}, 1, 1, 0, "Page 1 of 5"},
      {5, 5, {PreviewCmd::NextPage}, 5, 5, 0, "Page 5 of 5"},
      {5, 3, {PreviewCmd::PreviousPage, PreviewCmd::PreviousPage}, 1, 1, 0, "Page 1 of 5"},
      {3, 1, {PreviewCmd::TwoPages, PreviewCmd::TwoPages}, 1, 2, 2, "Page 1 - 2 of 3"},
  };
  // Worked case {5, 2, TwoPages, Next x3}: TwoPages gives 2-3, and each Next moves one page, to
  // 3-4 and then 4-5. The third Next stays at 4-5 because 5 is the highest page. With Highest 5
  // and First 5, TwoPages pulls the pair back to 4-5; with Highest 1 it keeps a single page.
  for (const Case& c : cases) {
    TPreviewPages pages;
    pages.Highest = c.Highest;
    // The view starts on a single page, so First and Last are equal.
    pages.First = pages.Last = c.First;
    for (const int command : c.Commands) {
      if (command == PreviewCmd::TwoPages) pages.TwoPages();
      if (command == PreviewCmd::OnePage) pages.OnePage();
      if (command == PreviewCmd::NextPage) pages.Next();
      if (command == PreviewCmd::PreviousPage) pages.Previous();
    }
    EXPECT_EQ(pages.First, c.ExpectFirst) << c.Text;
    EXPECT_EQ(pages.Last, c.ExpectLast) << c.Text;
    // Second() is read only while two pages are shown.
    EXPECT_EQ(pages.TwoShown ? pages.Second() : 0, c.ExpectSecond) << c.Text;
    EXPECT_EQ(pages.Text(), c.Text);
  }
}

// A view of so many pages, each with a square in its body's corner.
class TNumberedPages : public ovista::TPrintView {
 public:
  // The view is made with no parent window. Count is the number of pages that FitData will
  // produce.
  explicit TNumberedPages(int count) : TPrintView(nullptr), Count(count) {}
  // This resets the counter so that a new run of FitData calls produces Count pages again.
  void SetDataExtents() override { Made = 0; }
  // Each page part takes the whole available area. The result is true while more pages follow:
  // with Count 5, calls one to four return true (Made 1 to 4) and the fifth returns false (5 < 5
  // fails), giving five pages.
  bool FitData(const gui::TRect& available, const ovista::TPageLayout*, float&, gui::TRect& used,
               ovista::TPagePart*& part) override {
    used = available;
    part = new ovista::TPagePart(new ovista::TDataPart(1), 1.0f);
    return ++Made < Count;
  }
  // A filled black 400 by 400 square at the part's position gives each printed page dark pixels
  // for HasInk to find.
  void Print(gui::TDC& dc, const ovista::TPagePart& part) override {
    dc.SelectObject(gui::TBrush::Solid(gui::TColor::Black));
    dc.Rectangle({part.Position.x, part.Position.y, part.Position.x + 400, part.Position.y + 400});
  }

 private:
  int Count;
  int Made = 0;
};

// Builds a print document named PrintDocumentName, with default page data, whose view makes the
// given number of square-marked pages.
std::unique_ptr<ovista::TPrintDocument> DocumentOf(gui::TPrinter& printer, int pages) {
  auto document = std::make_unique<ovista::TPrintDocument>(printer, PrintDocumentName, ovista::TPageData());
  document->Assign(new TNumberedPages(pages));
  return document;
}

// Scans every pixel and returns true at the first one whose gray value is below 128, darker than
// mid-gray. An all-white or empty image gives false.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

TEST_F(Printing, ThePreviewPagesThroughTheDocumentWithItsButtonsAndKeys) {
  gui::TPrinter printer;
  PreviewWindow preview(&Frame(), DocumentOf(printer, 5), printer);
  EXPECT_EQ(preview.windowTitle(), "Print Preview");
  // The printer's default orientation is portrait, so the two-page view is available.
  EXPECT_FALSE(preview.IsLandscape());
  EXPECT_EQ(preview.PageLabel()->text(), "Page 1 of 5");
  // The preview starts on page 1 of 5 with a single page shown, so there is nothing before it and
  // Previous is grayed.
  EXPECT_FALSE(preview.Button(PreviewCmd::PreviousPage)->isEnabled());
  EXPECT_TRUE(preview.Button(PreviewCmd::OnePage)->isChecked());
  QTest::mouseClick(preview.Button(PreviewCmd::TwoPages), Qt::LeftButton);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 1 - 2 of 5");
  // Three Next clicks move the pair 1-2 one page at a time to 4-5. Page 5 is the highest, so Next
  // grays.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(preview.Button(PreviewCmd::NextPage), Qt::LeftButton);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 4 - 5 of 5");
  EXPECT_FALSE(preview.Button(PreviewCmd::NextPage)->isEnabled());
  EXPECT_TRUE(preview.Button(PreviewCmd::PreviousPage)->isEnabled());
  // PageUp acts as Previous, moving the pair back one page from 4-5 to 3-4.
  QTest::keyClick(&preview, Qt::Key_PageUp);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 3 - 4 of 5");
  // OnePage keeps the pair's first page, 3.
  QTest::mouseClick(preview.Button(PreviewCmd::OnePage), Qt::LeftButton);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 3 of 5");
  // PageDown acts as Next, going from page 3 to page 4.
  QTest::keyClick(&preview, Qt::Key_PageDown);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 4 of 5");
  // A page as printed, and the empty second page of a one-page document.
  EXPECT_TRUE(HasInk(preview.PageImage(4, {210, 297})));
  EXPECT_FALSE(HasInk(preview.PageImage(0, {210, 297})));
}

// In landscape the TwoPages button is grayed, and even the command sent directly is ignored. The
// view stays on one page and the label is unchanged.
TEST_F(Printing, InLandscapeTheTwoPageViewIsNotOffered) {
  gui::TPrinter printer;
  printer.SetOrientation(gui::TOrientation::Landscape);
  PreviewWindow preview(&Frame(), DocumentOf(printer, 3), printer);
  EXPECT_TRUE(preview.IsLandscape());
  EXPECT_FALSE(preview.Button(PreviewCmd::TwoPages)->isEnabled());
  preview.Command(PreviewCmd::TwoPages);
  EXPECT_FALSE(preview.Pages().TwoShown);
  EXPECT_EQ(preview.PageLabel()->text(), "Page 1 of 3");
}

}  // namespace
}  // namespace corvane::app::testing
