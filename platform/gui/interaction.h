// Everything that asks the user or shows outside the program's own windows
// goes through one interaction service: message boxes, beeps, file
// dialogs and help. The program runs with the Qt service; tests select the
// scripted one, which answers from a queue, records every call and never
// waits.

#pragma once

#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QDialog;

namespace corvane::gui {

class TWindow;

// Message box styles: one button set, an icon and the default button.
namespace Box {
inline constexpr unsigned Ok = 0x0;
inline constexpr unsigned OkCancel = 0x1;
inline constexpr unsigned AbortRetryIgnore = 0x2;
inline constexpr unsigned YesNoCancel = 0x3;
inline constexpr unsigned YesNo = 0x4;
inline constexpr unsigned RetryCancel = 0x5;
inline constexpr unsigned IconStop = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconExclamation = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned DefButton2 = 0x100;
inline constexpr unsigned DefButton3 = 0x200;
inline constexpr unsigned ButtonsMask = 0xF;
inline constexpr unsigned IconMask = 0xF0;
inline constexpr unsigned DefaultMask = 0xF00;
}  // namespace Box

// Answers of message boxes and dialogs.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdAbort = 3;
inline constexpr int IdRetry = 4;
inline constexpr int IdIgnore = 5;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

// Beeps.
inline constexpr unsigned BeepDefault = 0x0;
inline constexpr unsigned BeepError = Box::IconStop;

// Help commands: a topic by context number, quit, contents, help on help.
namespace Help {
inline constexpr unsigned Context = 1;
inline constexpr unsigned Quit = 2;
inline constexpr unsigned Contents = 3;
inline constexpr unsigned HelpOnHelp = 4;
}  // namespace Help

// What a file dialog starts from and gives back. The filter lists pairs of
// a description and patterns, each followed by "|": "Text (*.txt)|*.txt|".
struct TFileDialogData {
  static constexpr unsigned MustExist = 1u << 0;
  static constexpr unsigned PathMustExist = 1u << 1;
  static constexpr unsigned OverwritePrompt = 1u << 2;
  static constexpr unsigned HideReadOnly = 1u << 3;
  static constexpr unsigned Centred = 1u << 4;  // in the middle of the screen

  unsigned Flags = 0;
  QString Filter;
  QString DefExt;      // added to a chosen name without an extension
  QString FileName;    // the proposed name in, the chosen name out
  QString InitialDir;
  int FilterIndex = 1;
};

enum class TOrientation { Portrait = 1, Landscape = 2 };

// What a print dialog starts from and gives back: the printer (a device
// name, or a PDF file that printing writes instead), the orientation and
// the pages. Pages count from 1.
struct TPrintDialogData {
  static constexpr unsigned PrintSetup = 0x40;  // the dialog only chooses the printer

  unsigned Flags = 0;
  int Error = 0;
  QString Device;      // empty: the system's default printer
  QString OutputFile;  // not empty: print into this PDF file
  TOrientation Orientation = TOrientation::Portrait;
  int MinPage = 1;
  int MaxPage = 1;
  int FromPage = 1;
  int ToPage = 1;
};

class TInteraction {
 public:
  virtual ~TInteraction() = default;
  // The answer (IdOk, IdYes, ...); owner may be null.
  virtual int MessageBox(TWindow* owner, const QString& text, const QString& caption,
                         unsigned style) = 0;
  virtual void Beep(unsigned type) = 0;
  // True with data.FileName set when the user chose a file.
  virtual bool FileOpen(TWindow* owner, TFileDialogData& data) = 0;
  virtual bool FileSave(TWindow* owner, TFileDialogData& data) = 0;
  // True when the help was shown.
  virtual bool Help(TWindow* owner, const QString& file, unsigned command, long data) = 0;
  // True with data updated when the user chose to print (or, in the set-up
  // form, accepted the printer).
  virtual bool PrintDialog(TWindow* owner, TPrintDialogData& data) = 0;
  // Whether it answers without a person (tests).
  virtual bool IsScripted() const { return false; }
};

// The service in use, and the way to select another (null: the Qt one).
TInteraction& Interaction();
TInteraction* SetInteraction(TInteraction* service);

// The calls callers make.
int MessageBox(TWindow* owner, const QString& text, const QString& caption, unsigned style = Box::Ok);
void MessageBeep(unsigned type = BeepDefault);
bool HelpSystem(TWindow* owner, const QString& file, unsigned command, long data);

// Qt's filter form of a "Text|*.ext|" filter: one entry per pair.
QStringList QtFilters(const QString& filter);
// The chosen name with the default extension added when it has none.
QString WithDefaultExtension(const QString& name, const QString& defExt);

// The pages of the help contexts a program uses, file names inside its help
// folder (null: none named). A context the table does not name has the page
// "context-<number>.html".
using THelpPages = std::map<long, std::string>;
void SetHelpPages(const THelpPages* pages);

// The page the help opens, inside the program's help folder: the contents
// "index.html", help on help "using-help.html", a context its page. Empty
// for quit and unknown commands.
std::filesystem::path HelpPage(const std::filesystem::path& helpFolder, unsigned command, long data);
// The program's help folder: "help" beside the running program.
std::filesystem::path ProgramHelpFolder();
// The message for a help page that cannot be shown: "Unable to open Html
// help" and the page looked for.
QString MissingHelpText(const std::filesystem::path& page);

// The service with real Qt boxes and dialogs. Help shows the program's own
// HTML pages in the program's help window (gui/help_window.h), which needs
// no browser; quitting help closes it. The help file named by the caller
// chooses nothing, so no outside text decides what is opened.
class TQtInteraction : public TInteraction {
 public:
  // opener shows a page (the program's help window by default).
  explicit TQtInteraction(std::filesystem::path helpFolder = ProgramHelpFolder(),
                          std::function<bool(const std::filesystem::path&)> opener = {});
  int MessageBox(TWindow* owner, const QString& text, const QString& caption, unsigned style) override;
  void Beep(unsigned type) override;
  bool FileOpen(TWindow* owner, TFileDialogData& data) override;
  bool FileSave(TWindow* owner, TFileDialogData& data) override;
  bool Help(TWindow* owner, const QString& file, unsigned command, long data) override;
  bool PrintDialog(TWindow* owner, TPrintDialogData& data) override;

 private:
  bool RunFileDialog(TWindow* owner, TFileDialogData& data, bool save);
  std::filesystem::path HelpFolder;
  std::function<bool(const std::filesystem::path&)> Opener;
};

// The scripted service for tests. Each box and print dialog takes the next
// queued answer (IdOk or IdCancel for a print dialog); each file dialog
// the next queued file name (or a cancel). A box or
// dialog with nothing queued for it reports a failure and answers Cancel
// at once; a queued answer of the wrong kind is a failure too.
class TScriptedInteraction : public TInteraction {
 public:
  enum class TCallKind { Box, Beep, FileOpen, FileSave, Help, Print };
  struct TCall {
    TCallKind Kind = TCallKind::Box;
    TWindow* Owner = nullptr;
    QString Text;     // box text; help file
    QString Caption;  // box caption
    unsigned Style = 0;  // box style, beep type, help command
    long Data = 0;       // help data
    TFileDialogData File;  // the dialog as it was asked for
    TPrintDialogData Print;  // the print dialog as it was asked for
  };
  struct TCancelFile {};

  void Answer(int answer) { Queue.push_back(answer); }
  void AnswerFile(const QString& name) { Queue.push_back(name); }
  void CancelFile() { Queue.push_back(TCancelFile{}); }
  // A print dialog accepted with the orientation the user chose in it.
  void AnswerPrint(TOrientation orientation) { Queue.push_back(orientation); }

  const std::vector<TCall>& Calls() const { return Recorded; }
  void ClearCalls() { Recorded.clear(); }
  bool AllAnswered() const { return Queue.empty(); }
  void Reset() {
    Queue.clear();
    Recorded.clear();
  }

  // Called for every call the script did not expect (default: a message on
  // stderr); tests make it fail the running test.
  void SetFailureHandler(std::function<void(const QString&)> handler) { Fail = std::move(handler); }
  void Failure(const QString& what) const;

  int MessageBox(TWindow* owner, const QString& text, const QString& caption, unsigned style) override;
  void Beep(unsigned type) override;
  bool FileOpen(TWindow* owner, TFileDialogData& data) override;
  bool FileSave(TWindow* owner, TFileDialogData& data) override;
  bool Help(TWindow* owner, const QString& file, unsigned command, long data) override;
  bool PrintDialog(TWindow* owner, TPrintDialogData& data) override;
  bool IsScripted() const override { return true; }

 private:
  bool NextFile(TCallKind kind, TWindow* owner, TFileDialogData& data);
  TCall& Record(TCallKind kind, TWindow* owner, const QString& text, const QString& caption,
                unsigned style);
  std::deque<std::variant<int, QString, TCancelFile, TOrientation>> Queue;
  std::vector<TCall> Recorded;
  std::function<void(const QString&)> Fail;
};

// The file dialogs as callers run them: Execute gives IdOk with the chosen
// name in the data, or IdCancel.
class TFileOpenDialog {
 public:
  TFileOpenDialog(TWindow* owner, TFileDialogData& data) : Owner(owner), Data(data) {}
  int Execute() { return Interaction().FileOpen(Owner, Data) ? IdOk : IdCancel; }

 private:
  TWindow* Owner;
  TFileDialogData& Data;
};

class TFileSaveDialog {
 public:
  TFileSaveDialog(TWindow* owner, TFileDialogData& data) : Owner(owner), Data(data) {}
  int Execute() { return Interaction().FileSave(Owner, Data) ? IdOk : IdCancel; }

 private:
  TWindow* Owner;
  TFileDialogData& Data;
};

// Modal dialogs. Every modal dialog of the layer runs through RunModal. A
// test installs a hook that is called once the dialog is shown and drives
// its real widgets; the hook must close it. Under a scripted service a
// modal dialog with no hook is a failure and answers Cancel without being
// shown, so nothing ever waits in a test.
using TModalHook = std::function<void(QDialog&)>;
TModalHook SetModalHook(TModalHook hook);
int RunModal(QDialog& dialog);

}  // namespace corvane::gui
