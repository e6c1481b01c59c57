#include "frontend/media/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gui/testing/script.h"

namespace corvane::media {
namespace {

using gui::testing::Script;

TEST(HelpSystem, HelpFilesOfEitherKindReachTheServiceByContext) {
  auto* owner = reinterpret_cast<gui::TWindow*>(0x1000);  // only passed on, never used
  struct Case {
    QString file;
    unsigned command;
    long data;
    bool shown;
    unsigned sent;
    long sentData;
    bool withOwnerAndFile;
  };
  const Case cases[] = {
      {"Corvane.hlp", gui::Help::Context, 47, true, gui::Help::Context, 47, true},
      {"CORVANE.HLP", gui::Help::Context, 48, true, gui::Help::Context, 48, true},
      {"Corvane.chm", gui::Help::Context, 99, true, gui::Help::Context, 99, true},
      {"help.dir/Corvane.CHM", gui::Help::Contents, 5, true, gui::Help::Contents, 5, true},
      {"Corvane.chm", gui::Help::HelpOnHelp, 7, true, gui::Help::HelpOnHelp, 0, true},
      {"Corvane.chm", HelpKey, 1234, true, gui::Help::Contents, 0, true},
      {"Corvane.chm", gui::Help::Quit, 3, true, gui::Help::Quit, 0, false},
      {"Corvane.chm", 0x0009, 3, false, 0, 0, false},
      {"Corvane.txt", gui::Help::Context, 47, false, 0, 0, false},
      {"Corvane", gui::Help::Context, 47, false, 0, 0, false},
      {"help.chm/Corvane", gui::Help::Context, 47, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.command));
    Script().ClearCalls();
    EXPECT_EQ(media::HelpSystem(owner, c.file, c.command, c.data), c.shown ? 1 : 0);
    if (!c.shown) {
      EXPECT_TRUE(Script().Calls().empty());
      continue;
    }
    ASSERT_EQ(Script().Calls().size(), 1u);
    const auto& call = Script().Calls()[0];
    EXPECT_EQ(call.Kind, gui::TScriptedInteraction::TCallKind::Help);
    EXPECT_EQ(call.Style, c.sent);
    EXPECT_EQ(call.Data, c.sentData);
    EXPECT_EQ(call.Owner, c.withOwnerAndFile ? owner : nullptr);
    EXPECT_EQ(call.Text, c.withOwnerAndFile ? c.file : QString());
  }
}

// The program's help service with its boxes recorded instead of shown.
class RecordedHelp : public gui::TQtInteraction {
 public:
  RecordedHelp(std::filesystem::path folder, std::vector<std::filesystem::path>& opened)
      : TQtInteraction(std::move(folder), [&opened](const std::filesystem::path& page) {
          opened.push_back(page);
          return true;
        }) {}
  int MessageBox(gui::TWindow*, const QString& text, const QString& caption, unsigned style) override {
    Boxes.push_back(caption + "|" + text + "|" + QString::number(style));
    return gui::IdOk;
  }
  std::vector<QString> Boxes;
};

TEST(HelpSystem, MissingHelpIsReportedAtEveryRequestUntilItIsThere) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "help";
  std::filesystem::create_directories(folder);
  std::vector<std::filesystem::path> opened;
  RecordedHelp service(folder, opened);
  gui::SetInteraction(&service);
  // Context 47 has no page of its own in the folder, nor has the contents.
  const QString box = "Help|" + gui::MissingHelpText(folder / "index.html") + "|" +
                      QString::number(gui::Box::Ok | gui::Box::IconStop);
  EXPECT_EQ(media::HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, 47), 0);
  EXPECT_EQ(media::HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, 47), 0);
  EXPECT_EQ(service.Boxes, (std::vector<QString>{box, box}));
  std::ofstream(folder / "context-47.html") << "<html></html>";
  EXPECT_EQ(media::HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, 47), 1);
  EXPECT_EQ(service.Boxes.size(), 2u);
  EXPECT_EQ(opened, std::vector<std::filesystem::path>{folder / "context-47.html"});
  gui::SetInteraction(&Script());
}

}  // namespace
}  // namespace corvane::media
