#include "frontend/document/engine_run.h"

#include <QCoreApplication>
#include <QProcess>

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <system_error>

#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/document/listing.h"
#include "frontend/document/message_numbers.h"
#include "frontend/document/module.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/run_checks.h"
#include "frontend/document/run_seams.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/files.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"
#include "shared/formats/files.h"

namespace corvane::document {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ShownPathLength = 27;
const char* const InputFiles[] = {"INFILE1", "INFILE2", "INFILE3", "INFILE4"};
const char* const OutputFiles[] = {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"};

void Remove(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

bool IsFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// A missing input: its path in lower case, shortened, "was not found."
void SayNotFound(const fs::path& file) {
  std::string shown = file.string();
  for (char& c : shown) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  gui::MessageBox(nullptr, QString::fromStdString(misc::CuttedPath(shown, ShownPathLength)) + "\nwas not found.",
                  QStringLiteral("Error"), gui::Box::Ok | gui::Box::IconStop);
}

}  // namespace

TCorvane::TCorvane(gui::TWindow* parent, gui::TResId resId, const fs::path& documentBase, int* result,
                   std::string program, std::string plantNames)
    : kadro::TBaseDialog(parent, std::move(resId), &GetEsmaraModule()),
      DocumentBase(fs::absolute(documentBase)),
      WorkDirectory(DocumentBase.parent_path()),
      ProgramDirectory(misc::GetProgramDirectory().toStdString()),
      Program(std::move(program)),
      PlantNames(std::move(plantNames)),
      Result(result) {
  *Result = 0;
}

fs::path TCorvane::Work(const char* extension) const { return fs::path(DocumentBase.string() + extension); }

// The dialog stands while the window thread waits for the engine; it is
// shown first, since nothing repaints it until the engine has ended.
int TCorvane::Execute() {
  Create();
  if (QWidget* widget = GetWidget()) widget->repaint();
  Startup();
  Destroy();
  return gui::IdOk;
}

void TCorvane::Startup() {
  // The engine writes into the plant's folder; without one there is
  // nothing it could do.
  std::error_code error;
  if (!fs::is_directory(WorkDirectory, error)) {
    gui::MessageBox(this,
                    "Cannot change directory to working directory: \n" + QString::fromStdString(WorkDirectory.string()),
                    QStringLiteral("Error changing to work directory"), gui::Box::Ok);
    return;
  }
  // The run's files have fixed names in the plant's folder. One that is
  // there before the run is not this program's (a data set kept beside an
  // example, a file of the user's): the run would overwrite it and then
  // delete it, so it does not start.
  for (const std::span<const char* const> names :
       std::initializer_list<std::span<const char* const>>{InputFiles, OutputFiles})
    for (const char* name : names) {
      if (!fs::exists(fs::symlink_status(Engine(name), error))) continue;
      gui::MessageBox(this,
                      "The plant's folder already holds the file\n" + QString::fromStdString(Engine(name).string()) +
                          "\nwhich a run would overwrite and delete.\nMove the plant into a folder of its own, or "
                          "move that file away, and run again.",
                      QStringLiteral("Corvane"), gui::Box::Ok | gui::Box::IconStop);
      return;
    }
  if (!PreProcess()) {
    for (const char* name : InputFiles) Remove(Engine(name));
    return;
  }
  QString commandLine;
  if (RunProgram(commandLine)) {
    *Result = 1;
  } else {
    gui::MessageBox(this, "Cannot create process for " + commandLine, QStringLiteral("Corvane"),
                    gui::Box::Ok | gui::Box::IconStop);
  }
  PostProcess();
}

bool TCorvane::PreProcess() {
  for (const char* name : OutputFiles) Remove(Engine(name));
  const fs::path dataSet = Work(".in#");
  if (!IsFile(dataSet)) {
    SayNotFound(DocumentBase);
    return false;
  }
  TFileSet::CopyFileA(dataSet, Engine("INFILE1"));
  const fs::path species = ProgramDirectory / SpeciesFile;
  if (!IsFile(species)) {
    SayNotFound(species);
    return false;
  }
  TFileSet::CopyFileA(species, Engine("INFILE2"));
  std::ofstream(Engine("INFILE3"), std::ios::binary) << DocumentBase.string() << "\r\nDoesn't matter nowadays\r\n";
  std::ofstream(Engine("INFILE4"), std::ios::binary) << PlantNames;
  return true;
}

// The engine from the program's own folder; the user's program by its
// absolute path or against the plant's folder, never through a search
// path. No arguments; the child works in the plant's folder.
bool TCorvane::RunProgram(QString& commandLine) {
  fs::path program = Program == EngineProgram ? ProgramDirectory / EngineProgram : fs::path(Program);
  if (program.is_relative()) program = WorkDirectory / program;
  commandLine = QString::fromStdString(program.string());
  QProcess process;
  process.setProgram(commandLine);
  process.setWorkingDirectory(QString::fromStdString(WorkDirectory.string()));
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(-1)) return false;
  // The program's standard output is read as it comes (a user's program
  // may write much there) and searched for the engine's word that its
  // files are complete; a word split between two reads is still found.
  const QByteArray complete(formats::kOutputsComplete.data(), static_cast<qsizetype>(formats::kOutputsComplete.size()));
  QByteArray said;
  bool told = false;
  while (process.waitForReadyRead(-1)) {
    said += process.readAllStandardOutput();
    if (!told && said.contains(complete)) {
      told = true;
      Collect("OUTFIL3", ".er#");
      if (OutputsComplete) OutputsComplete();
    }
    said = said.right(complete.size());
  }
  process.waitForFinished(-1);
  return true;
}

void TCorvane::Collect(const char* output, const char* workFile) {
  if (TFileSet::FileNotEmpty(Engine(output))) TFileSet::CopyFileA(Engine(output), Work(workFile));
}

void TCorvane::PostProcess() {
  {
    std::ifstream in(Engine("OUTFIL1"), std::ios::binary);
    const std::string listing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream(Work(".ou#"), std::ios::binary) << ConvertListing(listing);
  }
  Remove(Engine("OUTFIL1"));
  const struct {
    const char* Output;
    const char* WorkFile;
  } collected[] = {{"OUTFIL2", ".pl#"}, {"OUTFIL3", ".er#"}, {"OUTFIL4", ".ne#"}};
  for (const auto& file : collected) {
    Collect(file.Output, file.WorkFile);
    Remove(Engine(file.Output));
  }
  for (const char* name : InputFiles) Remove(Engine(name));
}

// ---- The plant's run -------------------------------------------------------

namespace {

// The document's window made the active one of the program's windows.
void BringForward(ovista::TCirraDoc& doc) {
  auto* view = dynamic_cast<ovista::TViewInWindow*>(doc.FindView(ovista::ViewKind::DocumentWindow));
  ovista::TWindowWithViews* window = view ? view->Window() : nullptr;
  auto* frame = window ? dynamic_cast<gui::TChildFrame*>(window->Parent()) : nullptr;
  auto* client = dynamic_cast<gui::TMDIClient*>(ovista::GetMDIClient());
  if (frame && client) client->ActivateChild(*frame);
}

}  // namespace

bool TEnergySystem::WriteDataSet(gui::TWindow* parent) {
  const TDataSetWriter& writer = DataSetWriter();
  if (!writer) return true;
  const TDataSetText dataSet = writer(*this);
  std::ofstream(Files->Work(TFileSet::DataSet), std::ios::binary) << dataSet.Text;
  if (!dataSet.ConnectionFaults.isEmpty())
    gui::MessageBox(nullptr, dataSet.ConnectionFaults, QStringLiteral("Error"), gui::Box::Ok);
  if (dataSet.Errors.isEmpty()) return true;
  return gui::MessageBox(parent, dataSet.Errors + "Continue?", QStringLiteral("Error"),
                         gui::Box::YesNo | gui::Box::IconStop | gui::Box::DefButton2) == gui::IdYes;
}

// While the engine's window says how the run ended and waits for the
// user, the messages window beside it shows this run's messages (on their
// first error after a failure), not the last run's; the program's window
// thread, which waits for the engine, paints it once.
void TEnergySystem::ShowRunMessages(gui::TWindow* parent) {
  CreateOutputDocuments();
  if (!MessagesDoc) return;
  MessagesDoc->UpdateViews(1);
  if (!MessagesDoc->FindView(ovista::ViewKind::DocumentWindow)) MessagesDoc->Edit(parent);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TEnergySystem::RefuseRun(gui::TWindow* parent, const QString& why) {
  gui::MessageBox(parent, why, QStringLiteral("Error"), gui::Box::Ok | gui::Box::IconStop);
  Refusal = why;
  // A plant that never ran has no messages document yet (it comes with the
  // engine's first messages file): View > Messages would open nothing
  // where it should say why no calculation ran.
  if (!MessagesDoc) NewMessagesDoc();
  MessagesDoc->UpdateViews(1);
}

void TEnergySystem::RunVane(gui::TWindow* parent) {
  ResetReplay();
  if (!Files) {
    RefuseRun(parent, TFileSet::Refusal(GetName().toStdString()));
    return;
  }
  // What the engine could only fail on in words that name no apparatus or
  // pipe: the plant is not run, and the last run's files stay.
  if (const std::string faults = DrawingFaults(*this); !faults.empty()) {
    RefuseRun(parent, "This plant cannot be calculated yet:\n\n" + QString::fromStdString(faults) +
                          "\nThe calculation has not been started.");
    return;
  }
  // The engine would refuse every number left without one of its own: the
  // plant is not run, and the last run's files stay.
  if (const TEngineNumbers numbers(*this); !numbers.Fits()) {
    RefuseRun(parent, QString::fromStdString(numbers.Refusal()));
    return;
  }
  Refusal.clear();
  Files->DeleteWorkFiles();
  int started = 0;
  bool calculated = false;
  if (WriteDataSet(parent)) {
    // A program the plant names instead of the engine runs only when the
    // user agrees.
    const std::string& own = UserSubroutine.Executable;
    const bool engine = own.empty() || own == EngineProgram;
    const bool agreed =
        engine || gui::MessageBox(parent,
                                  "This plant names its own program to run instead of the engine:\n" +
                                      QString::fromStdString(own) + "\nRun it?",
                                  QStringLiteral("Corvane"),
                                  gui::Box::YesNo | gui::Box::IconQuestion | gui::Box::DefButton2) == gui::IdYes;
    if (agreed) {
      TCorvane run(parent, "RunDialog", Files->Base(), &started, engine ? EngineProgram : own,
                   formats::user_names_file(UserNames(*this)));
      run.WhenOutputsComplete([this, parent] { ShowRunMessages(parent); });
      run.Execute();
    }
    if (started == 1) {
      calculated = LoadResults();
      CreateOutputDocuments();
      CreateAllTables();
      CleanUpPolygons();
    }
    SetDirty();
    UpdateViews(1);
  }
  // The windows on the run's files are the output documents' own views,
  // which the plant's update does not reach: each shows what this run
  // left, even when it left nothing.
  for (ovista::TCirraDoc* output : std::initializer_list<ovista::TCirraDoc*>{OutputDoc, MessagesDoc})
    if (output) output->UpdateViews(1);
  if (MessagesDoc && !MessagesDoc->FindView(ovista::ViewKind::DocumentWindow)) MessagesDoc->Edit(parent);
  // A run that gave results leaves the scheme with its filled boxes in
  // front of the messages; one that failed brings the messages forward,
  // their first error on top.
  if (calculated) {
    if (SchemeDoc) BringForward(*SchemeDoc);
  } else if (started == 1 && MessagesDoc) {
    BringForward(*MessagesDoc);
  }
}

}  // namespace corvane::document
