// The listing and messages windows: what they read from the plant's work
// files, and how the listing is cut into pages.

#include "frontend/document/output_docs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>


#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/document/module.h"
#include "frontend/document/test_support.h"
#include "platform/gui/fixed_font.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/ovista/print.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;

// Lines "line 0" ... ; a line whose number is a mark starts with a tab.
std::string Listing(int count, const std::vector<int>& marks) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += "\r\n";
    if (std::find(marks.begin(), marks.end(), i) != marks.end()) text += '\t';
    text += "line " + std::to_string(i);
  }
  return text;
}

class OutputWindows : public testing::Plant {
 protected:
  OutputWindows() {
    Dir = NameInScratchFolder("output.");
  }
  void Write(TFileSet::TKind kind, const std::string& bytes) {
    std::ofstream(Doc->FileSet()->Work(kind), std::ios::binary) << bytes;
  }
  // The window of a new document of that kind, set up.
  template <class DocClass>
  ovista::TTextWindow& Open(const char* title) {
    auto* doc = new DocClass(title, Doc, 0, &GetEsmaraModule());
    ovista::TCirraView* view = doc->CreateView({ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr});
    auto* window = dynamic_cast<ovista::TTextWindow*>(dynamic_cast<ovista::TViewInWindow*>(view)->Window());
    window->Create();
    return *window;
  }
  fs::path Dir;
};

TEST_F(OutputWindows, EachWindowShowsItsWorkFileToTheLastByte) {
  Write(TFileSet::Listing, " CALCULATION\r\n\tPAGE 2");  // the last line has no end
  Write(TFileSet::Messages, std::string("before\xFF" "after\r\nnext", 18));
  ovista::TTextWindow& listing = Open<TTextOutputDoc>("Text Output");
  ovista::TTextWindow& messages = Open<TMessageDoc>("Messages");
  EXPECT_EQ(listing.Lines(), (QStringList{" CALCULATION", "\tPAGE 2"}));
  ASSERT_EQ(messages.LineCount(), 2);
  EXPECT_TRUE(messages.Line(0).startsWith("before") && messages.Line(0).endsWith("after"));
  EXPECT_EQ(messages.Line(0).size(), 12);
  EXPECT_EQ(messages.Line(1), "next");
  EXPECT_EQ(listing.GetFace(), gui::FixedPitchFace());
  EXPECT_EQ(listing.GetPointSize(), 8);
  EXPECT_EQ(listing.GetTabs(), (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400, 450, 500}));
  // The messages stand 625 pixels left of the screen's right edge and 300
  // above its bottom, 600 by 150 pixels.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(messages.GetWidget()->geometry(),
            QRect(screen.width() - 625, screen.height() - 300, 600, 150));

  // A work file gone or emptied empties the window, so that no earlier
  // run's text passes for the last one's; a new one shows at the next
  // update.
  fs::remove(Doc->FileSet()->Work(TFileSet::Listing));
  Write(TFileSet::Messages, "");
  listing.Update(0);
  messages.Update(0);
  EXPECT_EQ(listing.Lines().join(""), "");
  EXPECT_EQ(messages.Lines().join(""), "");
  Write(TFileSet::Listing, "second run");
  listing.Update(0);
  EXPECT_EQ(listing.Lines(), QStringList{"second run"});

  // The listing's units carry the degree sign of the Windows code page,
  // the byte 0xB0, as the window shows the file's bytes.
  Write(TFileSet::Listing, "TEMPERATURE [\xB0" "C]");
  listing.Update(0);
  EXPECT_EQ(listing.Lines(), QStringList{QString::fromUtf8("TEMPERATURE [\u00B0C]")});
}

// After a failed run the messages window opens with the run's first error,
// above the warnings that come before it in the engine's file; the file
// follows as it is, and a run without an error shows the file alone.
TEST_F(OutputWindows, TheMessagesShowAFailedRunsFirstErrorFirst) {
  const std::string messages =
      "\r\n 1.66  WARNING ---> NAMELIST &EXCOND PIPE =   3\r\n\r\n"
      " 2.03 ERROR ---> APPARATUS NUMBER   4 IS NOT CONNECTED WITH PIPES.\r\n"
      "                 CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS\r\n"
      "                 NUMBER !\r\n\r\n Execution inhibited due to error count .....";
  Write(TFileSet::Messages, messages);
  ovista::TTextWindow& window = Open<TMessageDoc>("Messages");
  const QStringList lines = window.Lines();
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], "The calculation failed. Its first error:");
  EXPECT_EQ(lines[1],
            "2.03 ERROR ---> APPARATUS NUMBER 4 IS NOT CONNECTED WITH PIPES. CHECK PIPE INPUT DATA AND THE "
            "CORRECTNESS OF APPARATUS NUMBER !");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines.mid(3).join("\r\n").toStdString(), messages);

  // A run without errors: its file as it is, and below it, where the
  // window opens, the line its first warning stands on, when it has one.
  Write(TFileSet::Messages, "\r\n Calculating .....\r\n 6.01 WARNING ---> MASS FLOW\r\n Warning: negative mass flow"
                            "\r\n Calculation finished normally");
  window.Update(0);
  EXPECT_EQ(window.Lines(), (QStringList{"", " Calculating .....", " 6.01 WARNING ---> MASS FLOW",
                                         " Warning: negative mass flow", " Calculation finished normally", "",
                                         "The first warning stands on line 3:", "6.01 WARNING ---> MASS FLOW"}));
  Write(TFileSet::Messages, " Calculation finished normally");
  window.Update(0);
  EXPECT_EQ(window.Lines(), QStringList{" Calculation finished normally"});
}

TEST_F(OutputWindows, TheListingsPagesBreakBeforeTheLastMarkThatFits) {
  struct Page {
    int first, end, height;
    bool operator==(const Page&) const = default;
  };
  struct Case {
    const char* what;
    std::vector<int> marks;
    std::vector<Page> pages;
  };
  // 130 lines of 12 pixels, 70 to a page (840 pixels); the last page's
  // used height is its own lines'.
  const Case cases[] = {
      {"marks at 60 and 120", {60, 120}, {{0, 60, 840}, {60, 120, 840}, {120, 130, 120}}},
      {"no marks", {}, {{0, 70, 840}, {70, 130, 720}}},
      {"a mark on the first line of a page", {0, 70}, {{0, 70, 840}, {70, 130, 720}}},
  };
  for (const Case& c : cases) {
    Write(TFileSet::Listing, Listing(130, c.marks));
    ovista::TTextWindow& window = Open<TTextOutputDoc>("Text Output");
    window.SetLayout(8, 12);
    TTextOutputWindowPrintView view(window);
    view.SetDataExtents();
    std::vector<Page> pages;
    bool more = true;
    while (more && pages.size() < 5) {
      const gui::TRect available{100, 200, 900, 200 + 840};
      float scale = 1.0f;
      gui::TRect used;
      ovista::TPagePart* part = nullptr;
      more = view.FitData(available, nullptr, scale, used, part);
      const auto& lines = static_cast<const ovista::TTextWindowPart&>(part->GetData());
      pages.push_back({lines.First, lines.End, used.bottom - used.top});
      delete part;
    }
    EXPECT_EQ(pages, c.pages) << c.what;
  }
}

TEST_F(OutputWindows, TheListingPrintsIntoAPdfFileAPointSmaller) {
  Write(TFileSet::Listing, Listing(130, {60, 120}));
  ovista::TTextWindow& window = Open<TTextOutputDoc>("Text Output");
  window.SetLayout(8, 12);
  const QString file = QString::fromStdString((Dir / "listing.pdf").string());
  gui::TPrinter printer;
  printer.SetOutputFile(file);
  ovista::TPrintDocument document(printer, "Text Output", Doc->PageData);
  EXPECT_EQ(window.SendMessage(ovista::AddToPrintDocMsg, 0, 0), 0);
  EXPECT_EQ(window.SendMessage(ovista::AddToPrintDocMsg, 0, reinterpret_cast<gui::TParam2>(&document)), 1);
  EXPECT_EQ(window.GetPointSize(), 7);
  ASSERT_EQ(document.Views().size(), 1u);
  EXPECT_NE(dynamic_cast<TTextOutputWindowPrintView*>(document.Views()[0].get()), nullptr);
  // A page holds more than 60 lines: the marks make the pages.
  ASSERT_EQ(document.PageCount(), 3);
  ASSERT_TRUE(printer.Print(nullptr, document, false));
  EXPECT_EQ(testing::Bytes(file.toStdString()).substr(0, 4), "%PDF");
}

}  // namespace
}  // namespace corvane::document
