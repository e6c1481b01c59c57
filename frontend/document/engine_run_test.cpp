// One calculation of a plant with the stand-in engine that lies beside the
// test program (the run always takes the engine from the running
// program's folder): the files it is given, the work files it leaves, the
// results and windows that follow, and each way a run can stop.

#include "frontend/document/engine_run.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "frontend/document/energy_system.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/run_seams.h"
#include "frontend/document/test_support.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/text_window.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::document::engine_run_test {
namespace engine_run_test {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using gui::testing::Script;

// A hand-written data set of the bundled examples stands for the writer.
const std::string DataSet = Bytes(fs::path(EXAMPLES_DIR) / "steam-plant" / "INFILE1");

class EngineRun : public testing::Plant {
 protected:
  EngineRun() {
    Dir = NameInScratchFolder("run.");
    BuildSmallPlant();
    Doc->SetClean();
    SetDataSetWriter([this](TEnergySystem&) { return TDataSetText{DataSet, Errors, {}}; });
    setenv("CORVANE_STUB_ENGINE", "results", 1);
    Script().Reset();
  }
  ~EngineRun() override {
    SetDataSetWriter({});
    Script().Reset();
  }
  // The names of the files in the plant's folder.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir)) names.insert(entry.path().filename().string());
    return names;
  }
  bool MessagesWindowOpen() const {
    return Doc->MessageDocument() && Doc->MessageDocument()->FindView(ovista::ViewKind::DocumentWindow);
  }
  // The text the open window of the output document shows.
  static QString Shown(ovista::TCirraDoc* doc) {
    auto* view = doc ? dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow)) : nullptr;
    auto* window = view ? dynamic_cast<ovista::TTextWindow*>(view->Window()) : nullptr;
    return window ? window->Lines().join("\n") : QStringLiteral("(no window)");
  }
  fs::path Dir;
  QString Errors;
};

TEST_F(EngineRun, TheEnginesOutputsBecomeWorkFilesAndTheResultsAreLinked) {
  Doc->RunVane(nullptr);
  EXPECT_TRUE(Script().Calls().empty());
  // The engine ran in the plant's folder on the data set and the problem
  // name; its own files are gone, the plant's work files are there.
  const std::set<std::string> expected{"plant.in#", "plant.ou#",    "plant.pl#",    "plant.er#",
                                       "plant.ne#", "seen.INFILE1", "seen.INFILE3", "seen.INFILE4"};
  EXPECT_EQ(Files(), expected);
  EXPECT_EQ(Bytes(Dir / "seen.INFILE1"), DataSet);
  EXPECT_EQ(Bytes(Dir / "seen.INFILE3"), (Dir / "plant").string() + "\r\nDoesn't matter nowadays\r\n");
  // The engine knows every item by the plant's own number.
  EXPECT_EQ(Bytes(Dir / "seen.INFILE4"), "");
  EXPECT_EQ(Bytes(Dir / "plant.in#"), DataSet);
  // "1 CORVANE LISTING", "0 PIPE DATA", " PIPE 1", "+          OK" (its
  // part beyond the 7 characters of " PIPE 1"), then the final line end.
  EXPECT_EQ(Bytes(Dir / "plant.ou#"), " CORVANE LISTING\r\n \r\n PIPE DATA\r\nPIPE 1    OK\r\n  ");
  EXPECT_EQ(Bytes(Dir / "plant.pl#"), "OFF-DESIGN RECORDS\r\n");
  EXPECT_EQ(Bytes(Dir / "plant.er#"), " Calculation finished normally\r\n");
  EXPECT_EQ(Bytes(Dir / "plant.ne#"), Bytes(EXPORT_FIXTURE));

  ASSERT_NE(Doc->Results(), nullptr);
  for (TPipe* p : Doc->Pipes()) EXPECT_NE(p->GetInletResult()->GetResult(), nullptr) << p->GetNumber();
  EXPECT_NE(Doc->TextOutputDocument(), nullptr);
  EXPECT_TRUE(MessagesWindowOpen());
  EXPECT_TRUE(Doc->IsDirty());
}

// An apparatus and a pipe numbered beyond the engine's columns: the engine
// is told the plant's numbers for the ones it gives them, so that its own
// status window names them as the scheme does.
TEST_F(EngineRun, TheEngineIsToldThePlantsNumbersForItsOwn) {
  for (TApparatus* a : Doc->Apparatus())
    if (a->GetNumber() == 19) a->SetNumber(1019);
  for (TPipe* p : Doc->Pipes())
    if (p->GetNumber() == 10) p->SetNumber(10010);
  Doc->RunVane(nullptr);
  EXPECT_EQ(Bytes(Dir / "seen.INFILE4"), "pipe 10 10010\r\napparatus 19 1019\r\n");
  EXPECT_FALSE(fs::exists(Dir / "INFILE4"));
}

// The engine ends a run that found errors with status 1 and no export
// file: a finished run whose messages the user reads.
TEST_F(EngineRun, ARunTheEngineEndedWithErrorsShowsItsMessagesAndNoResults) {
  // Results of an earlier run are there to be lost.
  fs::copy_file(EXPORT_FIXTURE, Dir / "plant.ne#");
  ASSERT_TRUE(Doc->LoadResults());
  setenv("CORVANE_STUB_ENGINE", "inhibited", 1);
  Doc->RunVane(nullptr);
  EXPECT_TRUE(Script().Calls().empty());  // no "Cannot create process"
  EXPECT_EQ(Doc->Results(), nullptr);
  EXPECT_FALSE(fs::exists(Dir / "plant.ne#"));
  EXPECT_EQ(Bytes(Dir / "plant.er#"),
            " 1.27 ERROR ---> APPARATUS NUMBER TOO LARGE\r\n Execution inhibited\r\n");
  EXPECT_TRUE(MessagesWindowOpen());
  for (TPipe* p : Doc->Pipes()) EXPECT_EQ(p->GetInletResult()->GetResult(), nullptr);
}

// The listing and messages windows that stay open from one run to the next
// show each run's own files: a failed run never leaves the earlier
// "Calculation finished normally" on the screen.
TEST_F(EngineRun, OpenOutputWindowsShowTheLastRunsFilesOrNothing) {
  Doc->RunVane(nullptr);
  ASSERT_TRUE(MessagesWindowOpen());
  Doc->TextOutputDocument()->Edit(nullptr);
  EXPECT_EQ(Shown(Doc->MessageDocument()), " Calculation finished normally\n");
  EXPECT_TRUE(Shown(Doc->TextOutputDocument()).startsWith(" CORVANE LISTING")) << Shown(Doc->TextOutputDocument()).toStdString();

  setenv("CORVANE_STUB_ENGINE", "inhibited", 1);
  Doc->RunVane(nullptr);
  // The run's first error above the file (the stand-in engine writes no
  // empty line after its message).
  EXPECT_EQ(Shown(Doc->MessageDocument()).toStdString(),
            "The calculation failed. Its first error:\n"
            "1.27 ERROR ---> APPARATUS NUMBER TOO LARGE Execution inhibited\n\n"
            " 1.27 ERROR ---> APPARATUS NUMBER TOO LARGE\n Execution inhibited\n");
  EXPECT_FALSE(Shown(Doc->TextOutputDocument()).contains("PIPE 1    OK"));

  // No at "Continue?" runs nothing and leaves no files: nothing to show.
  Errors = QStringLiteral("Pipe 3 has no medium data.\n");
  Script().Answer(gui::IdNo);
  Doc->RunVane(nullptr);
  EXPECT_EQ(Shown(Doc->MessageDocument()), "");
  EXPECT_EQ(Shown(Doc->TextOutputDocument()), "");
}

TEST_F(EngineRun, NoAtContinueLeavesOnlyTheDataSet) {
  Errors = QStringLiteral("Pipe 3 has no medium data.\n");
  fs::copy_file(EXPORT_FIXTURE, Dir / "plant.ne#");
  Script().Answer(gui::IdNo);
  Doc->RunVane(nullptr);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text, "Pipe 3 has no medium data.\nContinue?");
  EXPECT_EQ(Script().Calls()[0].Caption, "Error");
  EXPECT_EQ(Script().Calls()[0].Style, 0x114u);
  EXPECT_EQ(Files(), std::set<std::string>{"plant.in#"});
  EXPECT_FALSE(Doc->IsDirty());

  // Yes goes on with the run.
  Script().Reset();
  Script().Answer(gui::IdYes);
  Doc->RunVane(nullptr);
  EXPECT_NE(Doc->Results(), nullptr);
}

TEST_F(EngineRun, WithoutADataSetNothingStartsAndNoEngineFileStays) {
  SetDataSetWriter({});
  Script().Answer(gui::IdOk);
  Doc->RunVane(nullptr);
  ASSERT_EQ(Script().Calls().size(), 1u);
  const QString text = Script().Calls()[0].Text;
  EXPECT_TRUE(text.endsWith("plant\nwas not found.")) << text.toStdString();
  EXPECT_LE(text.indexOf('\n'), 27);
  EXPECT_EQ(Script().Calls()[0].Caption, "Error");
  EXPECT_EQ(Script().Calls()[0].Style, static_cast<unsigned>(gui::Box::IconStop));
  // Nothing ran: no work file but the (empty) listing a run always leaves
  // is absent too, and no engine file remains.
  EXPECT_TRUE(Files().empty()) << *Files().begin();
  EXPECT_EQ(Doc->Results(), nullptr);
}

// A program the plant names in place of the engine runs only when the user
// agrees, and is taken against the plant's folder, never searched for.
TEST_F(EngineRun, AProgramThePlantNamesIsAskedForAndOneThatCannotStartIsSaid) {
  Doc->UserSubroutine.Executable = "own-engine";
  Script().Answer(gui::IdNo);
  Doc->RunVane(nullptr);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text, "This plant names its own program to run instead of the engine:\nown-engine\nRun it?");
  EXPECT_EQ(Files(), std::set<std::string>{"plant.in#"});

  Script().Reset();
  Script().Answer(gui::IdYes);
  Script().Answer(gui::IdOk);
  Doc->RunVane(nullptr);
  ASSERT_EQ(Script().Calls().size(), 2u);
  EXPECT_EQ(Script().Calls()[1].Text, "Cannot create process for " + QString::fromStdString((Dir / "own-engine").string()));
  EXPECT_EQ(Script().Calls()[1].Caption, "Corvane");
  // The outputs were still collected: there were none but the listing.
  EXPECT_EQ(Files(), (std::set<std::string>{"plant.in#", "plant.ou#"}));
  EXPECT_EQ(Doc->Results(), nullptr);
}

TEST_F(EngineRun, ThePlantsFolderMustBeThere) {
  const QString name = QString::fromStdString((Dir / "gone" / "plant.cir").string());
  Doc->Message(PlantMessage::SetFileName, reinterpret_cast<gui::TParam2>(&name), ovista::Direction::Self);
  SetDataSetWriter({});
  Script().Answer(gui::IdOk);
  Doc->RunVane(nullptr);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "Cannot change directory to working directory: \n" + QString::fromStdString((Dir / "gone").string()));
  EXPECT_EQ(Script().Calls()[0].Caption, "Error changing to work directory");
  EXPECT_TRUE(Files().empty());
}

// A plant kept beside files with the engine's names (an example's own data
// set, a listing someone saved) is not run over them: each such file stays
// as it was, and the box names it.
TEST_F(EngineRun, FilesOfTheEnginesNamesThatTheRunDidNotWriteStay) {
  for (const char* name : {"INFILE1", "INFILE3", "OUTFIL3"}) {
    const fs::path mine = Dir / name;
    std::ofstream(mine, std::ios::binary) << "kept " << name;
    Script().Reset();
    Script().Answer(gui::IdOk);
    Doc->RunVane(nullptr);
    ASSERT_EQ(Script().Calls().size(), 1u) << name;
    EXPECT_TRUE(Script().Calls()[0].Text.contains(QString::fromStdString(mine.string()))) << name;
    EXPECT_EQ(Bytes(mine), std::string("kept ") + name);
    EXPECT_EQ(Doc->Results(), nullptr);
    fs::remove(mine);
  }
  // With the folder free again the plant runs.
  Script().Reset();
  Doc->RunVane(nullptr);
  EXPECT_NE(Doc->Results(), nullptr);
}

// The species file lies beside the program. This test program, copied
// into a folder with the stand-in engine but without the species file,
// runs the part marked by CORVANE_RUN_FOLDER there: the run says the file
// is missing and leaves none of the engine's input files.
TEST(EngineRunWithoutSpecies, TheMissingSpeciesFileIsSaidAndNoInputFileStays) {
  const QString given = qEnvironmentVariable("CORVANE_RUN_FOLDER");
  if (!given.isEmpty()) {
    const fs::path dir = given.toStdString();
    // A plant the run takes to the engine.
    struct SmallPlant : testing::Plant {
      using Plant::BuildSmallPlant;
      using Plant::Doc;
      void TestBody() override {}
    } small;
    small.BuildSmallPlant();
    TEnergySystem* plant = small.Doc;
    const QString name = QString::fromStdString((dir / "plant.cir").string());
    plant->Message(PlantMessage::SetFileName, reinterpret_cast<gui::TParam2>(&name), ovista::Direction::Self);
    SetDataSetWriter([](TEnergySystem&) { return TDataSetText{DataSet, {}, {}}; });
    Script().Answer(gui::IdOk);
    plant->RunVane(nullptr);
    SetDataSetWriter({});
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_TRUE(Script().Calls()[0].Text.endsWith("/vanegas\nwas not found.")) << Script().Calls()[0].Text.toStdString();
    EXPECT_EQ(Script().Calls()[0].Caption, "Error");
    for (const char* name : {"INFILE1", "INFILE2", "INFILE3", "seen.INFILE1"}) EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "plant.in#"));
    return;
  }
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path folder = fs::path(::testing::TempDir()) / "without-species";
  fs::remove_all(folder);
  fs::create_directories(folder / "plant");
  fs::copy_file(self, folder / self.filename());
  fs::copy_file(self.parent_path() / EngineProgram, folder / EngineProgram);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CORVANE_RUN_FOLDER", QString::fromStdString((folder / "plant").string()));
  child.setProcessEnvironment(environment);
  child.start(QString::fromStdString((folder / self.filename()).string()),
              {"--gtest_filter=EngineRunWithoutSpecies.*"});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

}  // namespace
}  // namespace engine_run_test
}  // namespace corvane::document::engine_run_test
