// The main window's MDI client: the start-up checks, the caption, the
// document index window, frames for the views of the document tree, and
// the command table of the main menu (file, print, general data,
// calculation and view commands acting on the current file).
#pragma once

#include <functional>

#include "frontend/app/seams.h"
#include "platform/gui/frame.h"

namespace corvane::app {

class TCirraRootDoc;

// The caption: the product name, "Release" and the first three characters
// of the product version; with a current file, " - [" its name shortened to
// 50 characters "]".
QString CaptionText(const QString& fileName);

// The index window's place: right edge 20 pixels inside the screen.
inline constexpr int IndexWidth = 230;
inline constexpr int IndexHeight = 350;
inline constexpr int IndexRightGap = 20;
inline constexpr int IndexTop = 20;

class TCirraMDIClient : public gui::TMDIClient {
 public:
  explicit TCirraMDIClient(TCirraRootDoc& root);
  ~TCirraMDIClient() override;

  void SetupWindow() override;
  // Sets the caption anew when the current file changed. The platform has
  // no hook before each message, so the client calls it whenever the
  // program is idle (every quarter second at most).
  void PreProcessMsg();
  void IdleAction(long idleCount) override;

  // Whether the set-up refused to start (no fluid-property server).
  bool Refused() const { return NoServer; }

  void OpenIndexWindow();
  void SetCaption();
  // Each plant window's title follows its file's name (WindowTitle).
  void RetitleWindows();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  void ChildActivated(gui::TChildFrame* child) override;

 private:
  TEnergySystemCommands* CurrentFile() const;
  // The commands that call an operation of the current file (the table of
  // them is in mdi_client.cpp), and their enabler: a current file that
  // offers the operation, with loaded results where it needs them.
  void CmFileOperation(int id);
  void CeFileOperation(gui::TCommandEnabler& enabler);

  void CmFileNew();
  void CmFileOpen();
  void CmFileClose();
  void CmFileSave();
  void CmFileSaveAs();
  void CmFileSaveAll();
  void CmPrint();
  void CmPrintPreview();
  void CmPrintSetup();
  void CmCalculator();
  void CmIndex() { OpenIndexWindow(); }
  void CmViewTable(int id);
  void CmSystemVersion();

  void CeFilesRegistered(gui::TCommandEnabler& enabler);
  // Close and the saves: a current file, whatever document it is.
  void CeFileCommand(gui::TCommandEnabler& enabler);
  void CePrint(gui::TCommandEnabler& enabler);
  void CePrintSetup(gui::TCommandEnabler& enabler);
  void CeTableExists(gui::TCommandEnabler& enabler);
  void CeCalculator(gui::TCommandEnabler& enabler);

  long EvFocusView(gui::TParam1, gui::TParam2);
  long EvProgressStep(gui::TParam1, gui::TParam2);
  long EvFrameView(gui::TParam1, gui::TParam2 view);

  TCirraRootDoc& Root;
  bool NoServer = false;
};

}  // namespace corvane::app
