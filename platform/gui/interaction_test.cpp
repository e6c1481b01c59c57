// The interaction service: the scripted one that tests run with, the Qt
// one's filters, help pages and missing help, and modal dialogs under test.

#include "platform/gui/help_window.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/print.h"
#include "platform/gui/testing/script.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <fstream>

namespace corvane::gui {
namespace {

using testing::Script;
using TCallKind = TScriptedInteraction::TCallKind;

// Each box takes the front of the queue, so the two queued answers go to the two boxes in the
// order asked. The beep and the help request take nothing from it, yet all four calls are recorded
// in order.
TEST(ScriptedInteraction, AnswersFromItsQueueAndRecordsEveryCall) {
  Script().Answer(IdYes);
  Script().Answer(IdNo);
  EXPECT_EQ(MessageBox(nullptr, "Save file before closing?", "Corvane", Box::YesNoCancel | Box::IconQuestion),
            IdYes);
  MessageBeep(BeepError);
  EXPECT_EQ(MessageBox(nullptr, "Accept?", "Warning", Box::YesNo | Box::IconExclamation | Box::DefButton2),
            IdNo);
  // No answer is queued for help, and it still reports true. Its help file, command and data are
  // recorded in the call's Text, Style and Data.
  EXPECT_TRUE(HelpSystem(nullptr, "corvane.chm", Help::Context, 99));

  const auto& calls = Script().Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].Kind, TCallKind::Box);
  EXPECT_EQ(calls[0].Text, "Save file before closing?");
  EXPECT_EQ(calls[0].Caption, "Corvane");
  EXPECT_EQ(calls[0].Style, Box::YesNoCancel | Box::IconQuestion);
  EXPECT_EQ(calls[1].Kind, TCallKind::Beep);
  EXPECT_EQ(calls[1].Style, BeepError);
  // The style 0x4 | 0x30 | 0x100 = 0x134 is recorded whole; masking with 0xF00 leaves 0x100, the
  // second default button.
  EXPECT_EQ(calls[2].Style & Box::DefaultMask, Box::DefButton2);
  EXPECT_EQ(calls[3].Kind, TCallKind::Help);
  EXPECT_EQ(calls[3].Style, Help::Context);
  EXPECT_EQ(calls[3].Data, 99);
}

// The three queued entries are used in order: a name without an extension, a name with one, and a
// cancel.
TEST(ScriptedInteraction, FileDialogsReturnTheScriptedNamesWithTheirDefaultExtension) {
  Script().AnswerFile("plants/boiler");
  Script().AnswerFile("air.CMP");
  Script().CancelFile();
  TFileDialogData data;
  data.Filter = "Composition (*.cmp)|*.CMP|";
  data.DefExt = "cmp";
  data.Flags = TFileDialogData::OverwritePrompt | TFileDialogData::HideReadOnly;
  // Execute turns the service's true into IdOk. "plants/boiler" has no extension, so DefExt "cmp"
  // is added.
  EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IdOk);
  EXPECT_EQ(data.FileName, "plants/boiler.cmp");
  EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IdOk);
  // "air.CMP" already has an extension, so nothing is added even though its case differs from
  // DefExt.
  EXPECT_EQ(data.FileName, "air.CMP");
  // A cancel gives IdCancel and leaves FileName as the last dialog set it.
  EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IdCancel);
  EXPECT_EQ(data.FileName, "air.CMP");

  const auto& calls = Script().Calls();
  // The cancelled dialog is recorded too, with the data it was asked with.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Kind, TCallKind::FileSave);
  EXPECT_EQ(calls[0].File.Filter, "Composition (*.cmp)|*.CMP|");
  EXPECT_EQ(calls[0].File.Flags, TFileDialogData::OverwritePrompt | TFileDialogData::HideReadOnly);
  EXPECT_EQ(calls[1].Kind, TCallKind::FileOpen);
}

// A separate service, not the shared Script(), so its queue and its failure handler touch no other
// test.
TEST(ScriptedInteraction, FailsOnAnUnscriptedBoxAndNeverWaits) {
  TScriptedInteraction script;
  std::vector<QString> failures;
  script.SetFailureHandler([&](const QString& what) { failures.push_back(what); });
  // Nothing is queued, so the box reports a failure and answers IdCancel at once instead of
  // waiting.
  EXPECT_EQ(script.MessageBox(nullptr, "Unable to op file", "", Box::Ok), IdCancel);
  script.AnswerFile("x.cir");  // a file name where a box answer was due
  EXPECT_EQ(script.MessageBox(nullptr, "Error writing file", "", Box::Ok), IdCancel);
  TFileDialogData data;
  script.Answer(IdOk);  // a box answer where a file name was due
  script.ClearCalls();
  // One failure for each box: the empty queue and the file name queued where a box answer was due.
  EXPECT_EQ(failures.size(), 2u);
  // ClearCalls empties only the record. The IdOk queued above is never taken, so the queue is not
  // empty.
  EXPECT_FALSE(script.AllAnswered());
  ASSERT_FALSE(failures.empty());
  // The failure message carries the box's text, so a test failure shows which box was unexpected.
  EXPECT_TRUE(failures[0].contains("Unable to op file"));
}

TEST(QtInteraction, FiltersAndDefaultExtensions) {
  struct Case {
    const char* filter;
    QStringList qt;
  } cases[] = {
      // A description that already shows its patterns shows them once.
      {"Corvane Files (*.cir)|*.cir|", {"Corvane Files (*.cir)"}},
      {"Pictures (*.bmp;*.png)|*.bmp;*.png|", {"Pictures (*.bmp *.png)"}},
      {"Old plants (before 4.0)|*.cir|", {"Old plants (before 4.0) (*.cir)"}},
      {"Composition|*.CMP|All files|*.*|", {"Composition (*.CMP)", "All files (*.*)"}},
      {"Pictures|*.bmp;*.png|", {"Pictures (*.bmp *.png)"}},
      {"", {}},
  };
  // Streaming the filter names the failing case. Semicolons between patterns become spaces.
  // "(before 4.0)" is not the pattern list, so the patterns are still appended.
  for (const Case& c : cases) EXPECT_EQ(QtFilters(c.filter), c.qt) << c.filter;
  EXPECT_EQ(WithDefaultExtension("noname1", "cir"), "noname1.cir");
  // "plant.old" already has an extension, so "cir" is not added. An empty DefExt adds nothing
  // either.
  EXPECT_EQ(WithDefaultExtension("plant.old", "cir"), "plant.old");
  EXPECT_EQ(WithDefaultExtension("plant", ""), "plant");
}

TEST(QtInteraction, HelpOpensOnlyTheProgramsOwnPages) {
  namespace fs = std::filesystem;
  // A folder of the test's own, so the pages present are exactly the ones written here.
  const fs::path folder = fs::path(::testing::TempDir()) / "own-help";
  fs::create_directories(folder);
  for (const char* page : {"index.html", "context-99.html"}) std::ofstream(folder / page) << "<html/>";

  std::vector<fs::path> opened;
  // The opener records each page and reports success, so no window is shown in this test.
  TQtInteraction qt(folder, [&](const fs::path& page) { return opened.push_back(page), true; });
  // The caller's help file path is ignored. Contents opens index.html in the given folder.
  EXPECT_TRUE(qt.Help(nullptr, "C:\\elsewhere\\other.chm", Help::Contents, 0));
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Context, 99));
  // Quit reports true but opens no page, so only two pages were recorded.
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Quit, 0));
  EXPECT_EQ(opened, (std::vector<fs::path>{folder / "index.html", folder / "context-99.html"}));

  // A context without a page opens the contents.
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Context, 100));
  EXPECT_EQ(opened.back(), folder / "index.html");

  // A table names a context's page; a context it does not name keeps the
  // page by number.
  std::ofstream(folder / "boiler.html") << "<html/>";
  const THelpPages pages{{4, "boiler.html"}};
  // Context 4 now has a named page; context 99 is not in the table.
  SetHelpPages(&pages);
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Context, 4));
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Context, 99));
  // Reset here, so the table applies only to the two requests above.
  SetHelpPages(nullptr);
  // The next-to-last page is context 4's named page. The last is the page by number for 99.
  EXPECT_EQ(opened[opened.size() - 2], folder / "boiler.html");
  EXPECT_EQ(opened.back(), folder / "context-99.html");
  // Cleared so the check below sees that the failing request opened nothing.
  opened.clear();

  // With not even the contents there, a real box says so; the test answers it.
  fs::remove(folder / "index.html");
  QString text, caption;
  // RunModal calls this hook once the box is shown. The hook reads the box, then clicks Ok to
  // close it.
  SetModalHook([&](QDialog& shown) {
    auto& box = dynamic_cast<QMessageBox&>(shown);
    text = box.text();
    caption = box.windowTitle();
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    box.button(QMessageBox::Ok)->click();
  });
  // Context 100 has no page and the contents are gone too, so the box is shown and help reports
  // false.
  EXPECT_FALSE(qt.Help(nullptr, "corvane.chm", Help::Context, 100));
  // The hook captures locals by reference, so it is removed before they go out of scope.
  SetModalHook({});
  EXPECT_EQ(text, "Unable to open Html help\n\nThe help page " + QString::fromStdString((folder / "index.html").string()) +
                      " was not found.");
  EXPECT_EQ(caption, "Help");
  EXPECT_TRUE(opened.empty());
}

// Without an opener of the caller's, the pages show in the program's own
// help window, which needs no browser: links between pages stay in it and
// quitting help closes it.
TEST(QtInteraction, HelpShowsThePagesInTheProgramsOwnWindow) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "help-window";
  fs::create_directories(folder);
  std::ofstream(folder / "index.html")
      << "<html><head><title>Contents</title></head><body><a href=\"boiler.html\">Boiler</a></body></html>";
  std::ofstream(folder / "boiler.html") << "<html><head><title>Boiler</title></head><body>Heat input</body></html>";

  // No opener is given, so pages go to the program's help window.
  TQtInteraction qt(folder);
  // The window must not exist yet for the checks below to see it created by this request.
  ASSERT_EQ(HelpWindow(), nullptr);
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Contents, 0));
  QTextBrowser* window = HelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // The title is "Help - " followed by the page's HTML title.
  EXPECT_EQ(window->windowTitle(), "Help - Contents");
  EXPECT_EQ(window->source().toLocalFile(), QString::fromStdString((folder / "index.html").string()));

  // The link is followed in the same window.
  window->setFocus();
  // Tab moves focus onto the only link and Return follows it.
  QTest::keyClick(window, Qt::Key_Tab);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(HelpWindow(), window);
  EXPECT_EQ(window->toPlainText(), "Heat input");
  EXPECT_EQ(window->windowTitle(), "Help - Boiler");

  // A second request shows its page in the same window.
  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Contents, 0));
  // A second request reuses the open window rather than making another.
  EXPECT_EQ(HelpWindow(), window);
  EXPECT_EQ(window->windowTitle(), "Help - Contents");

  EXPECT_TRUE(qt.Help(nullptr, "corvane.chm", Help::Quit, 0));
  // After Quit the help window is gone, so the accessor gives null.
  EXPECT_EQ(HelpWindow(), nullptr);
}

TEST(QtInteraction, FileDialogsOfferTheFiltersAndGiveTheChosenName) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "compositions";
  fs::create_directories(folder);
  std::ofstream(folder / "air.cmp") << "x";
  const QString dir = QString::fromStdString(folder.string());

  TQtInteraction qt;
  TFileDialogData data;
  data.Filter = "Composition (*.cmp)|*.cmp|All files|*.*|";
  data.DefExt = "cmp";
  data.InitialDir = dir;
  // MustExist shows up as Qt's ExistingFile mode, which the hook checks.
  data.Flags = TFileDialogData::MustExist | TFileDialogData::PathMustExist;
  QStringList offered;
  SetModalHook([&](QDialog& shown) {
    auto& dialog = dynamic_cast<QFileDialog&>(shown);
    offered = dialog.nameFilters();
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    // The full path is selected, and it comes back unchanged as FileName.
    dialog.selectFile(dir + "/air.cmp");
    shown.accept();  // QFileDialog's own check of the name runs here
  });
  EXPECT_TRUE(qt.FileOpen(nullptr, data));
  EXPECT_EQ(data.FileName, dir + "/air.cmp");
  // The dialog offers the filters in the form QtFilters builds, one entry for each pair.
  EXPECT_EQ(offered, (QStringList{"Composition (*.cmp)", "All files (*.*)"}));

  // OverwritePrompt leaves Qt's own overwrite confirmation on, so DontConfirmOverwrite is not set.
  data.Flags = TFileDialogData::OverwritePrompt;
  SetModalHook([&](QDialog& shown) {
    auto& dialog = dynamic_cast<QFileDialog&>(shown);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    dialog.selectFile(dir + "/fuel");
    shown.accept();  // QFileDialog's own check of the name runs here
  });
  EXPECT_TRUE(qt.FileSave(nullptr, data));
  // "fuel" has no extension, so DefExt gives "fuel.cmp".
  EXPECT_EQ(data.FileName, dir + "/fuel.cmp");

  // A rejected dialog makes FileOpen report false.
  SetModalHook([](QDialog& shown) { shown.reject(); });
  EXPECT_FALSE(qt.FileOpen(nullptr, data));
  // Removed so later modal dialogs do not run a lambda holding this test's locals.
  SetModalHook({});
}

TEST(QtInteraction, ACentredFileDialogStandsInTheMiddleOfTheScreen) {
  TQtInteraction qt;
  // Both the open and the save dialog run through the same placement.
  for (const bool save : {false, true}) {
    TFileDialogData data;
    data.Flags = TFileDialogData::Centred;
    QRect placed, screen;
    SetModalHook([&](QDialog& shown) {
      placed = shown.frameGeometry();
      screen = shown.screen()->geometry();
      shown.reject();
    });
    EXPECT_FALSE(save ? qt.FileSave(nullptr, data) : qt.FileOpen(nullptr, data));
    SetModalHook({});
    // Integer halves of what is left beside and below the dialog.
    EXPECT_EQ(placed.x(), (screen.width() - placed.width()) / 2) << save;
    EXPECT_EQ(placed.y(), (screen.height() - placed.height()) / 2) << save;
  }
}

TEST(QtInteraction, MessageBoxButtonsGiveTheirAnswers) {
  TQtInteraction qt;
  struct Case {
    unsigned style;
    QMessageBox::StandardButton press;
    int answer;
    QMessageBox::StandardButton byDefault;
  } cases[] = {
      {Box::YesNoCancel | Box::IconQuestion, QMessageBox::No, IdNo, QMessageBox::Yes},
      {Box::YesNo | Box::DefButton2, QMessageBox::Yes, IdYes, QMessageBox::No},
      {Box::OkCancel, QMessageBox::Cancel, IdCancel, QMessageBox::Ok},
      {Box::Ok, QMessageBox::Ok, IdOk, QMessageBox::Ok},
  };
  for (const Case& c : cases) {
    // Reset for each case, so a box that never reaches the hook leaves NoButton and fails the
    // check.
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    SetModalHook([&](QDialog& shown) {
      auto& box = dynamic_cast<QMessageBox&>(shown);
      // Which button the box made default: the first of its set unless DefButton2 chooses the
      // second.
      byDefault = box.standardButton(box.defaultButton());
      // Pressing the case's button decides what MessageBox returns.
      box.button(c.press)->click();
    });
    EXPECT_EQ(qt.MessageBox(nullptr, "text", "caption", c.style), c.answer) << c.style;
    EXPECT_EQ(byDefault, c.byDefault) << c.style;
  }
  // Removed once all cases are done, since the hook captures the loop's locals.
  SetModalHook({});
}

}  // namespace
}  // namespace corvane::gui
