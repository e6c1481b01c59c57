#include "platform/gui/interaction.h"

#include "platform/gui/help_window.h"
#include "platform/gui/window.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace corvane::gui {

namespace {

TInteraction* Current = nullptr;
TModalHook Hook;

QWidget* OwnerWidget(TWindow* owner) { return owner ? owner->GetWidget() : nullptr; }

}  // namespace

TInteraction& Interaction() {
  static TQtInteraction qt;
  return Current ? *Current : qt;
}

TInteraction* SetInteraction(TInteraction* service) {
  TInteraction* previous = Current;
  Current = service;
  return previous;
}

int MessageBox(TWindow* owner, const QString& text, const QString& caption, unsigned style) {
  return Interaction().MessageBox(owner, text, caption, style);
}

void MessageBeep(unsigned type) { Interaction().Beep(type); }

bool HelpSystem(TWindow* owner, const QString& file, unsigned command, long data) {
  return Interaction().Help(owner, file, command, data);
}

QStringList QtFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) continue;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already shows its patterns ("Corvane Files
    // (*.cir)") shows them once, in the form Qt reads them from.
    QString description = parts[i];
    const QString shown = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
    if (description.endsWith(shown)) description = description.chopped(shown.size()).trimmed();
    filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

QString WithDefaultExtension(const QString& name, const QString& defExt) {
  if (name.isEmpty() || defExt.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
  return name + QLatin1Char('.') + defExt;
}

namespace {
const THelpPages* ContextPages = nullptr;
}  // namespace

void SetHelpPages(const THelpPages* pages) { ContextPages = pages; }

std::filesystem::path HelpPage(const std::filesystem::path& helpFolder, unsigned command, long data) {
  switch (command) {
    case Help::Contents:
      return helpFolder / "index.html";
    case Help::HelpOnHelp:
      return helpFolder / "using-help.html";
    case Help::Context:
      if (ContextPages) {
        if (const auto page = ContextPages->find(data); page != ContextPages->end()) return helpFolder / page->second;
      }
      return helpFolder / ("context-" + std::to_string(data) + ".html");
    default:
      return {};
  }
}

QString MissingHelpText(const std::filesystem::path& page) {
  return QStringLiteral("Unable to open Html help\n\nThe help page %1 was not found.")
      .arg(QString::fromStdString(page.string()));
}

std::filesystem::path ProgramHelpFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("help") : program.parent_path() / "help";
}

// ---- Modal dialogs -------------------------------------------------------

TModalHook SetModalHook(TModalHook hook) {
  std::swap(Hook, hook);
  return hook;
}

int RunModal(QDialog& dialog) {
  if (!Hook) {
    if (Interaction().IsScripted()) {
      if (auto* scripted = dynamic_cast<TScriptedInteraction*>(&Interaction())) {
        scripted->Failure(QStringLiteral("a modal dialog \"%1\" was opened without a test hook")
                              .arg(dialog.windowTitle()));
      }
      return IdCancel;
    }
    return dialog.exec();
  }
  TModalHook hook = Hook;
  QPointer<QDialog> shown(&dialog);
  QTimer::singleShot(0, &dialog, [hook, shown] {
    hook(*shown);
    // A hook that leaves the dialog open would leave the test waiting.
    if (shown && shown->isVisible()) shown->done(IdCancel);
  });
  return dialog.exec();
}

// ---- The Qt service ------------------------------------------------------

TQtInteraction::TQtInteraction(std::filesystem::path helpFolder,
                               std::function<bool(const std::filesystem::path&)> opener)
    : HelpFolder(std::move(helpFolder)), Opener(std::move(opener)) {
  if (!Opener) Opener = ShowHelpPage;
}

int TQtInteraction::MessageBox(TWindow* owner, const QString& text, const QString& caption,
                               unsigned style) {
  struct Button {
    QMessageBox::StandardButton Qt;
    int Answer;
  };
  static const std::vector<Button> sets[] = {
      {{QMessageBox::Ok, IdOk}},
      {{QMessageBox::Ok, IdOk}, {QMessageBox::Cancel, IdCancel}},
      {{QMessageBox::Abort, IdAbort}, {QMessageBox::Retry, IdRetry}, {QMessageBox::Ignore, IdIgnore}},
      {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}, {QMessageBox::Cancel, IdCancel}},
      {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}},
      {{QMessageBox::Retry, IdRetry}, {QMessageBox::Cancel, IdCancel}},
  };
  const unsigned set = std::min<unsigned>(style & Box::ButtonsMask, std::size(sets) - 1);
  QMessageBox box(OwnerWidget(owner));
  box.setWindowTitle(caption);
  box.setText(text);
  switch (style & Box::IconMask) {
    case Box::IconStop: box.setIcon(QMessageBox::Critical); break;
    case Box::IconQuestion: box.setIcon(QMessageBox::Question); break;
    case Box::IconExclamation: box.setIcon(QMessageBox::Warning); break;
    case Box::IconInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  for (const Button& b : sets[set]) box.addButton(b.Qt);
  const std::size_t defaultIndex = (style & Box::DefaultMask) >> 8;
  if (defaultIndex < sets[set].size()) box.setDefaultButton(sets[set][defaultIndex].Qt);
  RunModal(box);
  for (const Button& b : sets[set]) {
    if (box.clickedButton() == box.button(b.Qt)) return b.Answer;
  }
  return sets[set].size() == 1 ? IdOk : IdCancel;
}

void TQtInteraction::Beep(unsigned) { QApplication::beep(); }

namespace {

// Moves a dialog, frame and all, to the middle of its screen once it is
// shown at its own size; its size stays.
class CentreOnShow : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget && widget->screen()) {
      const QRect whole = widget->screen()->geometry();
      const QRect frame = widget->frameGeometry();
      widget->move((whole.width() - frame.width()) / 2, (whole.height() - frame.height()) / 2);
    }
    return false;
  }
};

}  // namespace

bool TQtInteraction::RunFileDialog(TWindow* owner, TFileDialogData& data, bool save) {
  QFileDialog dialog(OwnerWidget(owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!save && (data.Flags & TFileDialogData::MustExist) ? QFileDialog::ExistingFile
                                                                         : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   !(data.Flags & TFileDialogData::OverwritePrompt));
  const QStringList filters = QtFilters(data.Filter);
  dialog.setNameFilters(filters);
  if (data.FilterIndex >= 1 && data.FilterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[data.FilterIndex - 1]);
  }
  dialog.setDefaultSuffix(data.DefExt);
  if (!data.InitialDir.isEmpty()) dialog.setDirectory(data.InitialDir);
  if (!data.FileName.isEmpty()) dialog.selectFile(data.FileName);
  CentreOnShow centre;
  if (data.Flags & TFileDialogData::Centred) dialog.installEventFilter(&centre);
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  data.FileName = WithDefaultExtension(dialog.selectedFiles().first(), data.DefExt);
  data.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

bool TQtInteraction::FileOpen(TWindow* owner, TFileDialogData& data) {
  return RunFileDialog(owner, data, false);
}

bool TQtInteraction::FileSave(TWindow* owner, TFileDialogData& data) {
  return RunFileDialog(owner, data, true);
}

bool TQtInteraction::PrintDialog(TWindow* owner, TPrintDialogData& data) {
  QPrinter printer;
  if (!data.Device.isEmpty()) printer.setPrinterName(data.Device);
  if (!data.OutputFile.isEmpty()) printer.setOutputFileName(data.OutputFile);
  printer.setPageOrientation(data.Orientation == TOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  printer.setFromTo(data.FromPage, data.ToPage);
  QPrintDialog dialog(&printer, OwnerWidget(owner));
  dialog.setMinMax(data.MinPage, data.MaxPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(data.Flags & TPrintDialogData::PrintSetup));
  if (RunModal(dialog) != QDialog::Accepted) return false;
  data.Device = printer.printerName();
  data.OutputFile = printer.outputFileName();
  data.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? TOrientation::Landscape
                                                                                 : TOrientation::Portrait;
  if (printer.printRange() == QPrinter::PageRange) {
    data.FromPage = printer.fromPage();
    data.ToPage = printer.toPage();
  } else {
    data.FromPage = data.MinPage;
    data.ToPage = data.MaxPage;
  }
  return true;
}

bool TQtInteraction::Help(TWindow* owner, const QString&, unsigned command, long data) {
  if (command == Help::Quit) {
    CloseHelpWindow();
    return true;
  }
  std::filesystem::path page = HelpPage(HelpFolder, command, data);
  if (page.empty()) return false;
  std::error_code error;
  // A context without a page of its own opens the contents, where the user
  // finds the way on; only help that is not there at all is reported.
  if (command == Help::Context && !std::filesystem::is_regular_file(page, error))
    page = HelpPage(HelpFolder, Help::Contents, 0);
  if (!std::filesystem::is_regular_file(page, error) || !Opener(page)) {
    // The page looked for is named, so that a missing installation can be
    // told from a missing page.
    MessageBox(owner, MissingHelpText(page), QStringLiteral("Help"), Box::Ok | Box::IconStop);
    return false;
  }
  return true;
}

// ---- The scripted service ------------------------------------------------

void TScriptedInteraction::Failure(const QString& what) const {
  if (Fail) {
    Fail(what);
  } else {
    std::fprintf(stderr, "unexpected interaction: %s\n", what.toLocal8Bit().constData());
  }
}

TScriptedInteraction::TCall& TScriptedInteraction::Record(TCallKind kind, TWindow* owner,
                                                         const QString& text, const QString& caption,
                                                         unsigned style) {
  TCall& call = Recorded.emplace_back();
  call.Kind = kind;
  call.Owner = owner;
  call.Text = text;
  call.Caption = caption;
  call.Style = style;
  return call;
}

int TScriptedInteraction::MessageBox(TWindow* owner, const QString& text, const QString& caption,
                                     unsigned style) {
  Record(TCallKind::Box, owner, text, caption, style);
  if (Queue.empty() || !std::holds_alternative<int>(Queue.front())) {
    Failure(QStringLiteral("message box \"%1\" (%2) was not scripted").arg(text, caption));
    return IdCancel;
  }
  const int answer = std::get<int>(Queue.front());
  Queue.pop_front();
  return answer;
}

void TScriptedInteraction::Beep(unsigned type) {
  Record(TCallKind::Beep, nullptr, {}, {}, type);
}

bool TScriptedInteraction::NextFile(TCallKind kind, TWindow* owner, TFileDialogData& data) {
  Record(kind, owner, {}, {}, 0).File = data;
  if (Queue.empty() ||
      !(std::holds_alternative<QString>(Queue.front()) || std::holds_alternative<TCancelFile>(Queue.front()))) {
    Failure(QStringLiteral("file dialog (%1) was not scripted").arg(data.Filter));
    return false;
  }
  const auto answer = Queue.front();
  Queue.pop_front();
  if (std::holds_alternative<TCancelFile>(answer)) return false;
  data.FileName = WithDefaultExtension(std::get<QString>(answer), data.DefExt);
  return true;
}

bool TScriptedInteraction::FileOpen(TWindow* owner, TFileDialogData& data) {
  return NextFile(TCallKind::FileOpen, owner, data);
}

bool TScriptedInteraction::FileSave(TWindow* owner, TFileDialogData& data) {
  return NextFile(TCallKind::FileSave, owner, data);
}

bool TScriptedInteraction::Help(TWindow* owner, const QString& file, unsigned command, long data) {
  Record(TCallKind::Help, owner, file, {}, command).Data = data;
  return true;
}

bool TScriptedInteraction::PrintDialog(TWindow* owner, TPrintDialogData& data) {
  Record(TCallKind::Print, owner, {}, {}, data.Flags).Print = data;
  if (!Queue.empty() && std::holds_alternative<TOrientation>(Queue.front())) {
    data.Orientation = std::get<TOrientation>(Queue.front());
    Queue.pop_front();
    return true;
  }
  if (Queue.empty() || !std::holds_alternative<int>(Queue.front())) {
    Failure(QStringLiteral("print dialog was not scripted"));
    return false;
  }
  const int answer = std::get<int>(Queue.front());
  Queue.pop_front();
  return answer == IdOk;
}

}  // namespace corvane::gui
