// The application object of the program: it makes the main window with its
// menu, accelerators, tool bar and status bar, owns the root document,
// answers the help keys and the Help menu, and hands the commands that no
// window answers to the document tree.
#pragma once

#include <filesystem>

#include "frontend/app/commands.h"
#include "frontend/app/root_doc.h"
#include "platform/gui/application.h"
#include "platform/gui/recent_files.h"

namespace corvane::gui {
class TDecoratedMDIFrame;
class TStatusBar;
}

namespace corvane::app {

class TCirraMDIClient;

// The tool bar, left to right: the command of each button (its glyph has
// the same number); 0 is a separator.
inline constexpr int ToolBarLayout[] = {
    Cmd::Exit, 0,          Cmd::FileNew, Cmd::FileOpen, Cmd::FileClose, Cmd::FileSave,     0,
    Cmd::Cut,  Cmd::Copy,  Cmd::Paste,   0,             Cmd::Find,      Cmd::RepeatFind,   0,
    Cmd::Run,  0,          Cmd::Print,   Cmd::PrintPreview, 0,          Cmd::HelpContents,
};
inline constexpr int ToolBarSeparatorUnits = 6;

// The recent-file list: "Corvane.ini" in the user's configuration folder,
// 9 entries.
inline constexpr int RecentFileCount = 9;
std::filesystem::path ProgramRecentList();

class TCirra : public gui::TApplication {
 public:
  // The recent-file list is kept in the given file.
  explicit TCirra(const std::filesystem::path& recentList = ProgramRecentList());
  ~TCirra() override;

  void InitMainWindow() override;
  // Sets up the main window, then opens the file the command line names.
  void InitInstance() override;
  // Closes every open file (each may ask to save); false when one refused.
  bool CanClose() override;
  bool ProcessAppMsg(gui::TMsg& msg) override;
  // The application's own table, then the document tree's handlers.
  const gui::TResponseEntry* Find(const gui::TEvent& event) override;

  TCirraRootDoc& GetRoot() { return Root; }
  gui::TDecoratedMDIFrame* GetFrame() const { return Frame; }
  TCirraMDIClient* GetClient() const { return Client; }
  gui::TStatusBar* GetStatusBar() const { return Status; }
  gui::TRecentFiles& RecentFiles() { return Recent; }
  bool InHelpMode() const { return HelpMode; }
  // The command line's text: one document file name.
  void SetCommandLine(const QString& text) { CommandLine = text; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void CmHelpContents();
  void CmHelpUsing();
  void CmAbout();
  void EvDropFiles(const gui::TDroppedFiles& files);
  void EvRecentFile(int id);
  bool Help(unsigned command, long data);
  void EndHelpMode();

  gui::TRecentFiles Recent;
  TCirraRootDoc Root;
  gui::TDecoratedMDIFrame* Frame = nullptr;
  TCirraMDIClient* Client = nullptr;
  gui::TStatusBar* Status = nullptr;
  QString CommandLine;
  bool HelpUsed = false;
  bool HelpMode = false;
  bool F1Down = false;
  gui::TResponseEntry RouteToDocuments;
  gui::TResponseEntry EnableInDocuments;
};

}  // namespace corvane::app
