#include "frontend/app/document_files.h"

#include <cfenv>
#include <climits>
#include <fstream>
#include <string>
#include <system_error>

#include "frontend/app/application.h"
#include "frontend/app/energy_system.h"
#include "frontend/app/root_doc.h"
#include "platform/gui/expand.h"
#include "platform/gui/frame.h"
#include "platform/outside/kadro/status_dialog.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/view.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::app {

namespace fs = std::filesystem;

namespace {

constexpr int OpenedHint = 1;
constexpr std::size_t QuestionPathLength = 28;
constexpr int OldTrailerWords = 5;

fs::path PathOf(const QString& name) { return fs::path(name.toStdString()); }
QString NameOf(const fs::path& file) { return QString::fromStdString(file.string()); }

// Two names of one file compare equal however they were written.
fs::path Canonical(const QString& name) {
  std::error_code error;
  const fs::path absolute = fs::absolute(PathOf(name), error);
  if (error) return PathOf(name).lexically_normal();
  const fs::path canonical = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : canonical;
}

// A file not named yet: New gives it a "noname" name, which a save never
// keeps. Only the file's own name counts, so that a folder of that name
// does not make every file in it unsavable under its name.
bool IsNoname(const QString& name) {
  return QString::fromStdString(PathOf(name).filename().string()).contains(QLatin1String("noname"), Qt::CaseInsensitive);
}

// An existing file the program may not write keeps it; a file not there yet
// is tried when it is written.
bool Writable(const fs::path& target) {
  std::error_code error;
  if (!fs::exists(target, error)) return true;
  return std::ofstream(target, std::ios::binary | std::ios::app).is_open();
}

// The progress dialog of one read or write, shown while the root counts the
// objects that the stream reports.
class TProgress {
 public:
  TProgress(TCirraRootDoc& root, gui::TWindow* owner, const QString& caption, int expected)
      : Root(root), Dialog(std::make_unique<kadro::TProgressDialog>(owner, caption)) {
    Dialog->Create();
    Root.StartProgress(Dialog.get(), expected);
  }
  ~TProgress() { Root.StartProgress(nullptr, 0); }
  TProgress(const TProgress&) = delete;
  TProgress& operator=(const TProgress&) = delete;
  void Hide() { Dialog->Show(false); }

 private:
  TCirraRootDoc& Root;
  std::unique_ptr<kadro::TProgressDialog> Dialog;
};

void Say(const QString& text, const QString& caption, unsigned style) {
  gui::TApplication* app = gui::TApplication::Current();
  gui::MessageBox(app ? app->GetMainWindow() : nullptr, text, caption, style);
}

}  // namespace

TDocumentFiles::TDocumentFiles(TCirra& application) : Application(application), Root(application.GetRoot()) {
  SetupFileData();
}

TDocumentFiles::~TDocumentFiles() = default;

void TDocumentFiles::SetupFileData() {
  using Data = gui::TFileDialogData;
  DialogData.Flags = Data::OverwritePrompt | Data::HideReadOnly | Data::PathMustExist | Data::MustExist | Data::Centred;
  DialogData.Filter = QStringLiteral("Corvane Files (*.cir)|*.cir|");
  DialogData.DefExt = QStringLiteral("cir");
}

std::unique_ptr<pstream::ofilestream> TDocumentFiles::OpenOutput(const fs::path& file) {
  return std::make_unique<pstream::ofilestream>(file);
}

TEnergySystem* TDocumentFiles::OpenDocument(const QString& name) const {
  const fs::path wanted = Canonical(name);
  for (ovista::TCirraDoc* child : Root.Children()) {
    auto* doc = dynamic_cast<TEnergySystem*>(child);
    if (doc && Canonical(doc->GetName()) == wanted) return doc;
  }
  return nullptr;
}

void TDocumentFiles::ShowScheme(TEnergySystem& doc) {
  if (TCanvasDoc2* canvas = doc.Scheme()) canvas->Edit(ovista::GetMDIClient());
}

void TDocumentFiles::Adopt(TEnergySystem& doc, const QString& name) {
  doc.SetParent(&Root);
  Root.Message(Note::NewChild, reinterpret_cast<gui::TParam2>(static_cast<ovista::TCirraDoc*>(&doc)),
               ovista::Direction::Self);
  doc.Message(Note::SetFileName, reinterpret_cast<gui::TParam2>(&name), ovista::Direction::Self);
  Root.SetName(QStringLiteral("Files opened:"));
}

// ---- New and open ----------------------------------------------------------

void TDocumentFiles::NewFile() {
  ++NonameCounter;
  std::error_code error;
  const fs::path name = fs::current_path(error) / ("noname" + std::to_string(NonameCounter) + ".cir");
  auto* doc = new TEnergySystem(nullptr);
  Adopt(*doc, NameOf(name));
  ShowScheme(*doc);
  doc->SetClean();
  Root.UpdateViews(OpenedHint);
}

void TDocumentFiles::OpenFile() {
  std::error_code error;
  DialogData.FileName.clear();
  DialogData.InitialDir = NameOf(fs::current_path(error));
  if (gui::TFileOpenDialog(Application.GetMainWindow(), DialogData).Execute() != gui::IdOk) return;
  std::fesetenv(FE_DFL_ENV);
  OpenFileDoc(DialogData.FileName);
}

void TDocumentFiles::OpenFileDoc(const QString& name) {
  // A second copy of an open file would share its work files.
  if (TEnergySystem* open = OpenDocument(name)) return ShowScheme(*open);
  if (const QString refusal = document::TFileSet::Refusal(PathOf(name)); !refusal.isEmpty()) {
    Say(refusal, QStringLiteral("Corvane message"), gui::Box::Ok | gui::Box::IconStop);
    return;
  }

  pstream::ifilestream is(PathOf(name));
  if (is.error() == pstream::StreamError::open_failed) {
    Say(QStringLiteral("Cannot open file %1 ....").arg(name), QStringLiteral("Corvane message"),
        gui::Box::Ok | gui::Box::IconStop);
    return;
  }
  const float release = is.readFloat();
  int expected = 0;
  if (release > CountedRelease) expected = static_cast<int>(std::min<std::uint32_t>(is.readWord32(), INT_MAX));
  std::unique_ptr<TProgress> progress;
  if (expected > 0 && is.good()) {
    progress = std::make_unique<TProgress>(Root, Application.GetMainWindow(),
                                           "Reading file " + name + " from disk.....", expected);
    ovista::SendProgressSteps(is);
  }
  if (is.good() && release - ProgramRelease > NewerTolerance) {
    Say(QString::asprintf("File release is %.2f while program release is %.2f", release, ProgramRelease),
        QStringLiteral("Read Error!"), gui::Box::Ok | gui::Box::IconExclamation);
    return;
  }

  TEnergySystem* doc = nullptr;
  pstream::readOwnedPtr(is, doc);
  if (progress) progress->Hide();
  if (release < TrailerRelease) {
    TCanvasStatus status;
    pstream::readRef(is, status);
    is.readWord32();
    for (int i = 0; i < OldTrailerWords; ++i) is.readWord();
  }
  if (!doc || !is.good()) {
    // Nothing of a file that did not read whole stays; the box says what
    // the stream found wrong, so that a damaged file can be told from a
    // foreign one.
    delete doc;
    const std::string reason = is.good() ? std::string("the file holds no plant") : is.reason();
    Say(QStringLiteral("Cannot read file %1 ....\n%2").arg(name, QString::fromStdString(reason)),
        QStringLiteral("Read Error!"), gui::Box::Ok | gui::Box::IconExclamation);
    return;
  }

  // A name given relative to the folder the program started in stays
  // valid when the working folder changes, and shows without its "..".
  std::error_code error;
  const fs::path absolute = fs::absolute(PathOf(name), error);
  Adopt(*doc, error ? name : NameOf(absolute.lexically_normal()));
  // The stored results come with their listing and messages, so that a
  // reopened plant offers all that its last run left (marked out of date
  // when they no longer belong to its data).
  if (doc->Message(Note::LoadResults, 0, ovista::Direction::Self)) doc->CreateOutputDocuments();
  if (release < TablesRelease) {
    tables::ConvertOldTables(*doc);
    doc->CreateAllTables();
  }
  ShowScheme(*doc);
  // An older file is written in the current form at its next save.
  if (release < ProgramRelease) {
    doc->SetDirty();
  } else {
    doc->SetClean();
  }
  doc->CleanUpPolygons();
  Root.UpdateViews(OpenedHint);
  // A total the editors let a user keep opens, so that it can be mended;
  // the user learns here where it is rather than from a refused run.
  if (const std::string faults = doc->CompositionSumFaults(); !faults.empty())
    Say(QStringLiteral("Compositions in %1 do not add up to 100 %:\n%2\nMend them in their editors: the engine "
                       "refuses a run while a pipe's medium does not add up (the environment's it takes with a "
                       "warning).")
            .arg(name, QString::fromStdString(faults)),
        QStringLiteral("Corvane message"), gui::Box::Ok | gui::Box::IconExclamation);
}

// ---- Save ------------------------------------------------------------------

bool TDocumentFiles::WriteDocument(TEnergySystem& doc, const fs::path& target) {
  const QString shown = NameOf(target);
  std::error_code error;
  if (fs::exists(target, error)) gui::ExpandCopy(target, fs::path(target).replace_extension(".bak"));

  // Written beside the target, which it replaces only once it is whole.
  const fs::path part = fs::path(target) += ".part";
  std::unique_ptr<pstream::ofilestream> os = Writable(target) ? OpenOutput(part) : nullptr;
  if (!os || os->error() == pstream::StreamError::open_failed) {
    Say(QStringLiteral("Unable to op file"), QString(), gui::Box::Ok);
    return false;
  }
  const std::uint32_t count = doc.CountDescendants();
  os->writeFloat(ProgramRelease);
  os->writeWord32(count);
  std::unique_ptr<TProgress> progress;
  if (count > 0) {
    progress = std::make_unique<TProgress>(Root, Application.GetMainWindow(), "Saving file " + shown + " to disk.....",
                                           static_cast<int>(std::min<std::uint32_t>(count, INT_MAX)));
    ovista::SendProgressSteps(*os);
  }
  pstream::writePtr(*os, static_cast<const pstream::TStreamableBase*>(&doc));
  os->close();
  const bool written = os->good();
  os.reset();
  if (written) fs::rename(part, target, error);
  if (!written || error) {
    fs::remove(part, error);
    Say(QStringLiteral("Error writing file"), QString(), gui::Box::Ok);
    return false;
  }
  doc.SetClean();
  return true;
}

TDocumentFiles::TSaved TDocumentFiles::SaveInPlace(TEnergySystem& doc) {
  if (!WriteDocument(doc, PathOf(doc.GetName()))) return TSaved::Failed;
  if (const document::TFileSet* files = doc.FileSet()) files->SaveWorkToRelatedFiles();
  return TSaved::Written;
}

TDocumentFiles::TSaved TDocumentFiles::Save(TEnergySystem& doc) {
  return IsNoname(doc.GetName()) ? SaveFileDocAs(doc) : SaveInPlace(doc);
}

TDocumentFiles::TSaved TDocumentFiles::SaveFileDocAs(TEnergySystem& doc) {
  std::error_code error;
  DialogData.InitialDir = NameOf(fs::current_path(error));
  DialogData.FileName = doc.GetName();
  DialogData.FilterIndex = 1;
  QString chosen;
  for (;;) {
    if (gui::TFileSaveDialog(Application.GetMainWindow(), DialogData).Execute() != gui::IdOk) return TSaved::Cancelled;
    chosen = DialogData.FileName;
    if (IsNoname(chosen)) continue;
    if (const QString refusal = document::TFileSet::Refusal(PathOf(chosen)); !refusal.isEmpty()) {
      Say(refusal, QStringLiteral("File Save Error"), gui::Box::Ok | gui::Box::IconExclamation);
      continue;
    }
    if (TEnergySystem* other = OpenDocument(chosen); other && other != &doc) {
      Say(QStringLiteral("You cannot give a file the same name as an open file; Type a different name for the "
                         "file you want to save...."),
          QStringLiteral("File Save Error"), gui::Box::Ok | gui::Box::IconExclamation);
      continue;
    }
    break;
  }
  if (Canonical(chosen) == Canonical(doc.GetName())) return SaveInPlace(doc);

  // The document takes the new name, and the files of that name give way,
  // only once the file is written; the file itself holds the new name.
  const QString oldName = doc.GetName();
  doc.SetName(chosen);
  const bool written = WriteDocument(doc, PathOf(chosen));
  doc.SetName(oldName);
  if (!written) return TSaved::Failed;
  const document::TFileSet old(PathOf(oldName));
  doc.Message(Note::SetFileName, reinterpret_cast<gui::TParam2>(&chosen), ovista::Direction::Self);
  const document::TFileSet& renamed = *doc.FileSet();
  renamed.DeleteRelatedFiles();
  renamed.DeleteWorkFiles();
  renamed.CopyContentsFrom(old);
  old.DeleteWorkFiles();
  if (IsNoname(oldName)) old.DeleteRelatedFiles();
  renamed.SaveWorkToRelatedFiles();
  // The name the user just chose is the one to find again in the File
  // menu, not only once the file is closed.
  Application.RecentFiles().SaveMenuChoice(chosen);
  Root.UpdateViews(OpenedHint);
  return TSaved::Written;
}

void TDocumentFiles::SaveFile() {
  if (auto* doc = dynamic_cast<TEnergySystem*>(Root.FindCurrentFileDoc())) Save(*doc);
}

void TDocumentFiles::SaveFileAs() {
  if (auto* doc = dynamic_cast<TEnergySystem*>(Root.FindCurrentFileDoc())) SaveFileDocAs(*doc);
}

void TDocumentFiles::SaveAllFiles() {
  const std::vector<ovista::TCirraDoc*> files = Root.Children();
  for (ovista::TCirraDoc* file : files) {
    auto* doc = dynamic_cast<TEnergySystem*>(file);
    if (doc && Save(*doc) == TSaved::Cancelled) return;
  }
}

// ---- Close -----------------------------------------------------------------

bool TDocumentFiles::CloseFileDoc(ovista::TCirraDoc& file) {
  auto* doc = dynamic_cast<TEnergySystem*>(&file);
  if (!doc) return true;
  if (doc->IsDirty()) {
    const QString text = QString::fromStdString(misc::CuttedPath(doc->GetName().toStdString(), QuestionPathLength)) +
                         " has been changed. \nSave file before closing?";
    const int answer = gui::MessageBox(Application.GetMainWindow(), text, QStringLiteral("Corvane"),
                                       gui::Box::YesNoCancel | gui::Box::IconQuestion);
    if (answer == gui::IdCancel) return false;
    // A file that could not be saved stays open, so that nothing is lost.
    if (answer == gui::IdYes && Save(*doc) != TSaved::Written) return false;
  }
  const QString name = doc->GetName();
  if (!IsNoname(name)) Application.RecentFiles().SaveMenuChoice(name);
  Discard(*doc);
  return true;
}

// The document goes with its windows; the focus view goes with it when it
// showed any part of it.
void TDocumentFiles::Discard(TEnergySystem& doc) {
  if (ovista::TCirraView* focus = Root.GetFocusView()) {
    for (ovista::TCirraDoc* shown = focus->GetDocument(); shown; shown = shown->Parent()) {
      if (shown == &doc) {
        Root.Message(Note::FocusView, 0, ovista::Direction::Self);
        break;
      }
    }
  }
  std::vector<ovista::TCirraDoc*> parts{&doc};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (ovista::TCirraDoc* child : parts[i]->Children()) parts.push_back(child);
  }
  for (ovista::TCirraDoc* part : parts) {
    const std::vector<ovista::TCirraView*> views = part->Views();
    for (ovista::TCirraView* view : views) {
      auto* inWindow = dynamic_cast<ovista::TViewInWindow*>(view);
      gui::TWindow* window = inWindow && !view->ParentView() ? inWindow->Window() : nullptr;
      if (auto* frame = window ? dynamic_cast<gui::TChildFrame*>(window->Parent()) : nullptr) frame->CloseWindow();
    }
  }
  delete &doc;
}

void TDocumentFiles::CloseFile() {
  auto* doc = dynamic_cast<TEnergySystem*>(Root.FindCurrentFileDoc());
  if (!doc || !CloseFileDoc(*doc)) return;
  if (Root.Children().empty()) Root.SetName(QStringLiteral("No files opened"));
  Root.Message(Note::FocusView, 0, ovista::Direction::Self);
  Root.UpdateViews(OpenedHint);
}

}  // namespace corvane::app
