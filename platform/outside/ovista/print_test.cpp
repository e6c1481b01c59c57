// Text windows, their print views, the print document with its header and
// footer, the page data and their set-up dialog. Pages go to the
// recording context, where positions can be read, and into PDF files.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/fixed_font.h"
#include "platform/gui/picture.h"
#include "platform/gui/scroller.h"
#include "platform/gui/testing/print.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/page_setup.h"
#include "platform/outside/ovista/print.h"
#include "platform/outside/ovista/text_window.h"
#include "platform/pstream/objects.h"

namespace corvane::ovista {
namespace {

using gui::testing::Script;

struct TTextAt {
  gui::TPoint Point;
  QString Text;
  unsigned Align;
  friend bool operator==(const TTextAt&, const TTextAt&) = default;
};

void PrintTo(const TTextAt& t, std::ostream* out) {
  *out << "(" << t.Point.x << ", " << t.Point.y << ") \"" << t.Text.toStdString() << "\" align " << t.Align;
}

std::vector<TTextAt> Texts(const gui::TPicture& picture) {
  std::vector<TTextAt> texts;
  for (const gui::TPicture::TRecord& record : picture.GetRecords()) {
    if (const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure)) {
      texts.push_back({text->Point, text->Text, record.State.TextAlign});
    }
  }
  return texts;
}

// The text pieces of lines as "line:piece" in the order drawn.
QString Numbered(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QStringLiteral("line %1\r\n").arg(i);
  return text;
}

class TextWindow : public ::testing::Test {
 protected:
  TMainDoc Doc{"listing", nullptr, 0, 0};
  TTextWindow Window{Doc, {ViewKind::DocumentWindow, 0, nullptr, nullptr}};
};

TEST_F(TextWindow, TextIsSplitIntoLinesAtEveryLineEnd) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  const Case cases[] = {
      {"a\tb\r\nc", {"a\tb", "c"}},        // a last line without an end
      {"x\r\n", {"x"}},                    // the last end makes no line
      {"", {}},
      {"p\nq\r\n\r\n", {"p", "q", ""}},    // a lone line feed; an empty line
      {"one\rtwo\r\n", {"one\rtwo"}},      // a lone carriage return stays in its line
  };
  for (const Case& c : cases) {
    Window.SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(Window.Lines(), c.lines) << c.text;
  }
  EXPECT_EQ(Window.Line(0), "one\rtwo");
  EXPECT_EQ(Window.Line(1), "");
  EXPECT_EQ(Window.Line(-1), "");
}

TEST_F(TextWindow, TabsMoveToTheStopsThenToMultiplesOfEightCellsAndLinesStandOneHeightApart) {
  Window.SetText("a\tb\tc\r\n\tx\r\nw\twider than thirty\tz");
  Window.SetTabs({30, 60});
  Window.SetLayout(5, 12);  // eight cells: 40 pixels
  gui::TMetaFileDC dc;
  Window.DrawLines(dc, 0, 3, {10, 100}, 1.0f);
  const std::vector<TTextAt> texts = Texts(dc.GetPicture());
  ASSERT_EQ(texts.size(), 7u);
  const auto at = [&](std::size_t i) { return std::pair{texts[i].Text, texts[i].Point}; };
  EXPECT_EQ(at(0), std::pair(QString("a"), gui::TPoint{10, 100}));
  EXPECT_EQ(at(1), std::pair(QString("b"), gui::TPoint{40, 100}));
  EXPECT_EQ(at(2), std::pair(QString("c"), gui::TPoint{70, 100}));
  EXPECT_EQ(at(3), std::pair(QString("x"), gui::TPoint{40, 112}));
  EXPECT_EQ(at(4), std::pair(QString("w"), gui::TPoint{10, 124}));
  EXPECT_EQ(at(5).second, (gui::TPoint{40, 124}));
  // "z" goes to the first multiple of 40 past the wide text's end.
  const int wideEnd = 30 + dc.GetTextExtent("wider than thirty").cx;
  EXPECT_EQ(at(6).first, "z");
  EXPECT_EQ(at(6).second.x, 10 + (wideEnd / 40 + 1) * 40);
}

TEST_F(TextWindow, AScrolledWindowPaintsTheLinesInItsClientArea) {
  Window.SetLayout(8, 12);
  Window.Create();
  Window.SetText(Numbered(100));
  ASSERT_NE(Window.Scroller(), nullptr);
  Window.Scroller()->ScrollTo(0, 10);  // ten lines down
  gui::TMetaFileDC dc;
  dc.SetViewportOrg({0, -120});
  Window.Paint(dc, true, {0, 0, 200, 30});
  std::vector<std::pair<QString, int>> shown;
  for (const TTextAt& text : Texts(dc.GetPicture())) shown.emplace_back(text.Text, text.Point.y);
  // Client rows 0..30 show lines 10 to 12, the third one in part.
  EXPECT_EQ(shown, (std::vector<std::pair<QString, int>>{{"line 10", 0}, {"line 11", 12}, {"line 12", 24}}));
  EXPECT_EQ(Window.Scroller()->YRange, 99);
}

TEST_F(TextWindow, TheDocumentsChangesReachUpdate) {
  struct TCounting : TTextWindow {
    using TTextWindow::TTextWindow;
    void Update(int hint) override { Hints.push_back(hint); }
    std::vector<int> Hints;
  };
  TMainDoc doc("messages", nullptr, 0, 0);
  TCounting window(doc, {ViewKind::DocumentWindow, 0, nullptr, nullptr});
  window.Hints.clear();
  doc.UpdateNotify(16389);
  EXPECT_EQ(window.Hints, std::vector<int>{16389});
}

TEST_F(TextWindow, PrintViewsFitWholeLinesAndShortenTheLastPage) {
  Window.SetText(Numbered(130));
  Window.SetLayout(8, 12);
  struct Case {
    float scale;
    int bodyHeight;
    std::vector<std::pair<int, int>> pages;  // first, end
    int lastUsedHeight;
  };
  const Case cases[] = {
      // 12 pixels a line: 70 to a page of 840.
      {1.0f, 840, {{0, 70}, {70, 130}}, 60 * 12},
      // 12 x 2.5 = 30: 28 lines to a page (and 0 pixels left over).
      {2.5f, 840, {{0, 28}, {28, 56}, {56, 84}, {84, 112}, {112, 130}}, 18 * 30},
      // 12 x 3.125 = 37.5, rounded to 38: 22 lines in 840.
      {3.125f, 840, {{0, 22}, {22, 44}, {44, 66}, {66, 88}, {88, 110}, {110, 130}}, 20 * 38},
      // A page lower than a line still takes one, so printing ends.
      {1.0f, 5, {}, 12},
  };
  for (const Case& c : cases) {
    TTextWindowPrintView view(Window);
    view.SetDataExtents();
    std::vector<std::pair<int, int>> pages;
    const gui::TRect available{100, 200, 900, 200 + c.bodyHeight};
    gui::TRect used;
    bool more = true;
    while (more && pages.size() < 200) {
      float scale = c.scale;
      TPagePart* made = nullptr;
      more = view.FitData(available, nullptr, scale, used, made);
      ASSERT_NE(made, nullptr);
      std::unique_ptr<TPagePart> part(made);
      const auto& lines = dynamic_cast<const TTextWindowPart&>(part->GetData());
      pages.emplace_back(lines.First, lines.End);
      EXPECT_EQ(part->GetScale(), c.scale);
      if (more) {
        EXPECT_EQ(used, available);
      }
    }
    if (c.pages.empty()) {
      EXPECT_EQ(pages.size(), 130u) << "one line a page";
    } else {
      EXPECT_EQ(pages, c.pages) << c.scale;
    }
    EXPECT_EQ(used, (gui::TRect{100, 200, 900, 200 + c.lastUsedHeight})) << c.scale;
  }
}

TEST(PageFields, OnlyTheFirstTwoPercentDAreTheNumberAndTheCount) {
  struct Case {
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {"Page %d", "Page 3"},
      {"Page %d of %d", "Page 3 of 7"},
      {"%d%d%d", "37%d"},
      {"%s %n %x 100%", "%s %n %x 100%"},
      {"plant.cir", "plant.cir"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TPrintDocument::FieldText(QString::fromLatin1(c.field), 3, 7), c.text) << c.field;
  }
}

class PrintDocument : public TextWindow {
 protected:
  PrintDocument() {
    Data.Texts = {"Corvane 1.0", "plant.cir", "", "Page %d of %d"};
    Window.SetText(Numbered(150));
    Window.SetLayout(8, 12);
  }
  static QString Scratch(const char* name) { return QString::fromStdString(::testing::TempDir() + name); }
  TPageData Data;
  // Pages are laid out for the printer's resolution: a PDF file's is 300.
  gui::TPrinter Printer = [] {
    gui::TPrinter printer;
    printer.SetOutputFile(Scratch("layout.pdf"));
    return printer;
  }();
};

TEST_F(PrintDocument, AnA4PageAt300DotsHasMarginsHeaderFooterAndSeventyNineLines) {
  TPrintDocument document(Printer, "Pages printed by Corvane", Data);
  EXPECT_EQ(Window.SendMessage(AddToPrintDocMsg, 0, reinterpret_cast<gui::TParam2>(&document)), 1);
  EXPECT_EQ(Window.SendMessage(AddToPrintDocMsg, 0, 0), 0);
  ASSERT_EQ(document.Views().size(), 1u);
  EXPECT_EQ(document.Views()[0]->GetPageData(), &document.GetPageData());

  // 2480 x 3508 pixels. Margins 20, 15, 15, 15 mm: 236, 177, 177, 177
  // pixels. The 8 point font is 33 pixels high; header and footer take 66
  // each. The body: 236..2303 x 243..3265, 3022 high; a line is 12 x
  // 300/96 = 37.5, rounded 38 pixels: 79 lines to a page.
  const gui::TRect area{0, 0, 2480, 3508};
  const TPageLayout layout = document.Layout(area, 300);
  EXPECT_EQ(layout.Body, (gui::TRect{236, 243, 2303, 3265}));

  gui::TMetaFileDC first;
  document.PrintPage(first, 1, area);
  gui::TMetaFileDC second;
  document.PrintPage(second, 2, area);
  EXPECT_FALSE(document.HasPage(3));

  const unsigned left = gui::TextAlign::Left | gui::TextAlign::Top;
  const unsigned right = gui::TextAlign::Right | gui::TextAlign::Top;
  const std::vector<TTextAt> one = Texts(first.GetPicture());
  ASSERT_EQ(one.size(), 3u + 79u);
  EXPECT_EQ(one[0], (TTextAt{{236, 177}, "Corvane 1.0", left}));
  EXPECT_EQ(one[1], (TTextAt{{2303, 177}, "plant.cir", right}));
  EXPECT_EQ(one[2], (TTextAt{{2303, 3298}, "Page 1 of 2", right}));
  EXPECT_EQ(one[3], (TTextAt{{236, 243}, "line 0", left}));
  EXPECT_EQ(one[4], (TTextAt{{236, 281}, "line 1", left}));
  EXPECT_EQ(one.back(), (TTextAt{{236, 243 + 78 * 38}, "line 78", left}));

  const std::vector<TTextAt> two = Texts(second.GetPicture());
  ASSERT_EQ(two.size(), 3u + 71u);
  EXPECT_EQ(two[2].Text, "Page 2 of 2");
  EXPECT_EQ(two[3], (TTextAt{{236, 243}, "line 79", left}));
  EXPECT_EQ(two.back().Text, "line 149");
  // The header font is the page data's, at the page's resolution.
  for (const gui::TPicture::TRecord& record : first.GetPicture().GetRecords()) {
    EXPECT_EQ(record.State.Font.Face, std::get<gui::TPicture::TText>(record.Figure).Text.startsWith("line")
                                          ? gui::FixedPitchFace()
                                          : QString("Arial"));
  }
}

TEST_F(PrintDocument, ItPrintsIntoAPdfFileWithoutADialogOnePagePerFit) {
  const QString file = Scratch("listing.pdf");
  QFile::remove(file);
  Printer.SetOutputFile(file);
  TPrintDocument document(Printer, "Pages printed by Corvane", Data);
  Window.AddToPrintDoc(document);
  // The same view handed over again is kept once; a second window's view
  // starts on a page of its own.
  document.Assign(document.Views()[0].get());
  TMainDoc other("messages", nullptr, 0, 0);
  TTextWindow messages(other, {ViewKind::DocumentWindow, 0, nullptr, nullptr});
  messages.SetText("no errors\r\n");
  messages.AddToPrintDoc(document);
  ASSERT_EQ(document.Views().size(), 2u);

  // About 80 lines fit on an A4 page whatever the device's own margins.
  ASSERT_EQ(document.PageCount(), 3);
  ASSERT_TRUE(Printer.Print(nullptr, document, false));
  EXPECT_TRUE(Script().Calls().empty());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(page), 3);
}

TEST(PageData, RoundTripsAndRefusesMarginsAndSizesBeyondTheirLimits) {
  TPageData data;
  data.Texts = {"Program Name", "Filename", "Date + Time Printed", "Page Number + Total"};
  data.Margins = {25, 10, 0, 100};
  data.FontFace = "Courier New";
  data.FontSize = 10;
  pstream::omemstream os;
  writeRef(os, data);
  ASSERT_TRUE(os.good());
  {
    pstream::imemstream is(os.bytes());
    TPageData read;
    readRef(is, read);
    ASSERT_TRUE(is.good());
    EXPECT_EQ(read, data);
  }
  struct Case {
    const char* what;
    int margin;
    int size;
  };
  const Case bad[] = {{"negative margin", -1, 10}, {"margin of 101 mm", 101, 10}, {"size 3", 10, 3}, {"size 73", 10, 73}};
  for (const Case& c : bad) {
    TPageData wrong = data;
    wrong.Margins[2] = c.margin;
    wrong.FontSize = c.size;
    pstream::omemstream out;
    writeRef(out, wrong);
    pstream::imemstream is(out.bytes());
    TPageData read;
    readRef(is, read);
    EXPECT_FALSE(is.good()) << c.what;
  }
}

template <class W>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  return nullptr;
}

int RunDialog(TPageSetupDialog& dialog, const std::function<void(QDialog&)>& work, int button) {
  gui::SetModalHook([&](QDialog& shown) {
    work(shown);
    QTest::mouseClick(Control<QPushButton>(shown, button), Qt::LeftButton);
  });
  const int answer = dialog.Execute();
  gui::SetModalHook({});
  return answer;
}

TEST(PageSetupDialog, ShowsThePageDataAndOkStoresWhatIsValid) {
  TPageData data;
  data.Texts = {"Filename", "", "", "Page Number"};
  TPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
  const int answer = RunDialog(
      dialog,
      [](QDialog& shown) {
        const QString texts[] = {"Filename", "", "", "Page Number"};
        for (int i = 0; i < 4; ++i) {
          EXPECT_EQ(Control<QComboBox>(shown, PageSetupId::FirstText + i)->currentText(), texts[i]);
        }
        EXPECT_EQ(Control<QLineEdit>(shown, PageSetupId::FirstMargin)->text(), "20");
        Control<QComboBox>(shown, PageSetupId::FirstText + 2)->setEditText("This is ...");
        Control<QLineEdit>(shown, PageSetupId::FirstMargin + 1)->setText("30");
        Control<QLineEdit>(shown, PageSetupId::FirstMargin + 3)->setText("100");
        Control<QLineEdit>(shown, PageSetupId::Size)->setText("12");
      },
      gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(data.Texts, (std::array<QString, 4>{"Filename", "", "This is ...", "Page Number"}));
  EXPECT_EQ(data.Margins, (std::array<int, 4>{20, 30, 15, 100}));
  EXPECT_EQ(data.FontSize, 12);
}

// A text the page data cannot take is not dropped unseen: OK names the
// field, the dialog stays open with the text, and nothing is stored.
TEST(PageSetupDialog, OkRefusesAMarginOrSizeItCannotTakeAndStaysOpen) {
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {PageSetupId::FirstMargin, "abc", "The value \"abc\" of Left margin is not a whole number from 0 to 100 mm."},
      {PageSetupId::FirstMargin + 1, "-5", "The value \"-5\" of Top margin is not a whole number from 0 to 100 mm."},
      {PageSetupId::FirstMargin + 2, "2.5", "The value \"2.5\" of Right margin is not a whole number from 0 to 100 mm."},
      {PageSetupId::FirstMargin + 3, "250", "The value \"250\" of Bottom margin is not a whole number from 0 to 100 mm."},
      {PageSetupId::Size, "", "The value \"\" of Size is not a whole number from 4 to 72 pt."},
      {PageSetupId::Size, "3", "The value \"3\" of Size is not a whole number from 4 to 72 pt."},
  };
  for (const auto& c : cases) {
    TPageData data;
    const TPageData before = data;
    TPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
    Script().Answer(gui::IdOk);
    bool stayed = false;
    QString kept;
    gui::SetModalHook([&](QDialog& shown) {
      Control<QComboBox>(shown, PageSetupId::FirstText)->setEditText("Changed");
      Control<QLineEdit>(shown, c.id)->setText(c.text);
      QTest::mouseClick(Control<QPushButton>(shown, gui::IdOk), Qt::LeftButton);
      stayed = shown.isVisible();
      kept = Control<QLineEdit>(shown, c.id)->text();
    });
    EXPECT_EQ(dialog.Execute(), gui::IdCancel) << c.text;
    gui::SetModalHook({});
    EXPECT_TRUE(stayed) << c.text;
    EXPECT_EQ(kept, c.text);
    EXPECT_EQ(data, before) << c.text;
    ASSERT_EQ(Script().Calls().size(), 1u) << c.text;
    EXPECT_EQ(Script().Calls()[0].Text, c.message);
    EXPECT_EQ(Script().Calls()[0].Caption, "Page Setup");
    Script().Reset();
  }
}

TEST(PageSetupDialog, DefaultResetsMarginsAndFontCancelKeepsEverythingAndHelpOpensItsPage) {
  TPageData data;
  data.Margins = {5, 5, 5, 5};
  data.FontSize = 20;
  const TPageData before = data;
  TPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
  dialog.SetHelp("corvane.chm", 112);
  Script().Answer(gui::IdOk);
  const int answer = RunDialog(
      dialog,
      [](QDialog& shown) {
        QTest::mouseClick(Control<QPushButton>(shown, kadro::IdDefault), Qt::LeftButton);
        EXPECT_EQ(Control<QLineEdit>(shown, PageSetupId::FirstMargin)->text(), "20");
        EXPECT_EQ(Control<QLineEdit>(shown, PageSetupId::FirstMargin + 3)->text(), "15");
        EXPECT_EQ(Control<QLineEdit>(shown, PageSetupId::Size)->text(), "8");
        QTest::mouseClick(Control<QPushButton>(shown, kadro::IdHelp), Qt::LeftButton);
      },
      gui::IdCancel);
  EXPECT_EQ(answer, gui::IdCancel);
  EXPECT_EQ(data, before);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text, "corvane.chm");
  EXPECT_EQ(Script().Calls()[0].Style, gui::Help::Context);
  EXPECT_EQ(Script().Calls()[0].Data, 112);
  Script().Reset();
}

}  // namespace
}  // namespace corvane::ovista
