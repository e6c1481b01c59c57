// The file commands on the real main window: new, open, save, save as,
// save all and close, the document file's frame and releases, the backup,
// the recent-file list, drops and the command line, with scripted file
// dialogs and boxes.
#include <QDropEvent>
#include <QEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "frontend/app/document_files.h"
#include "frontend/app/energy_system.h"
#include "frontend/app/test_fixture.h"
#include "platform/outside/misc/strings.h"
#include "platform/outside/ovista/view.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

// Names in failure messages as text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;
using TCallKind = gui::TScriptedInteraction::TCallKind;
using TFile = app::TEnergySystem;

// The tests tell plants apart by the text of their description, which a
// user's edit changes and which is saved with the scheme.
void SetText(TFile& doc, const std::string& text) {
  doc.SystemDescription()->SetText(QString::fromStdString(text));
  doc.SetDirty();
}
std::string Text(const TFile& doc) { return doc.SystemDescription()->GetText().toStdString(); }

constexpr unsigned ExclamationIcon = 0x30;
constexpr unsigned QuestionIcon = 0x20;
constexpr unsigned StopIcon = 0x10;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Holds(const fs::path& file, const std::string& text) { return Bytes(file).find(text) != std::string::npos; }

QString Q(const fs::path& file) { return QString::fromStdString(file.string()); }

// A document file as a release wrote it: the frame field by field, the
// document through its own streamer, and for the oldest files the trailer.
void WriteDocumentFile(const fs::path& file, float release, std::optional<std::uint32_t> count, const std::string& text,
                       bool oldTrailer = false) {
  TFile doc(nullptr);
  SetText(doc, text);
  pstream::ofilestream os(file);
  os.writeFloat(release);
  if (count) os.writeWord32(*count);
  pstream::writePtr(os, static_cast<const pstream::TStreamableBase*>(&doc));
  if (oldTrailer) {
    TCanvasStatus status;
    pstream::writeRef(os, status);
    os.writeWord32(0);
    for (int i = 0; i < 5; ++i) os.writeWord(0);
  }
  os.close();
  ASSERT_TRUE(os.good());
}

// Every window shown meanwhile, by its caption.
class TShownWindows : public QObject {
 public:
  TShownWindows() { qApp->installEventFilter(this); }
  ~TShownWindows() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget && widget->isWindow()) Captions.push_back(widget->windowTitle());
    return false;
  }
  std::vector<QString> Captions;
};

bool AnyVisibleWindowStartingWith(const QString& caption) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle().startsWith(caption)) return true;
  }
  return false;
}

struct TBox {
  QString Text;
  QString Caption;
  bool operator==(const TBox&) const = default;
};

std::vector<TBox> OneBox(const QString& text, const QString& caption) { return {{text, caption}}; }

// Each test works in a folder of its own: new files, the files it writes
// and the recent-file list.
class TOwnFolder {
 public:
  TOwnFolder() : Before(fs::current_path()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(::testing::TempDir()) / (std::string(test->test_suite_name()) + "." + test->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
  }
  ~TOwnFolder() { fs::current_path(Before); }

 private:
  fs::path Before;
};

class DocumentFiles : public ProgramFixture {
 protected:
  void SetUp() override { StartProgram(); }
  TOwnFolder Folder;  // before everything that names a file

  void StartProgram(const QString& commandLine = {}) {
    Start(false, [&] {
      App->GetRoot().Seams().Files = MakeFiles();
      App->SetCommandLine(commandLine);
    });
  }
  virtual std::unique_ptr<TDocumentFiles> MakeFiles() { return std::make_unique<TDocumentFiles>(*App); }

  TFileOperations& Files() { return *Root().Seams().Files; }
  TFile* File(std::size_t i) {
    return i < Root().Children().size() ? dynamic_cast<TFile*>(Root().Children()[i]) : nullptr;
  }
  std::vector<QString> OpenNames() {
    std::vector<QString> names;
    for (std::size_t i = 0; File(i); ++i) names.push_back(File(i)->GetName());
    return names;
  }
  void Open(const fs::path& file) { Files().OpenFileDoc(Q(file)); }
  // The file's scheme window gets the focus, as a click into it gives.
  void Focus(TFile& file) {
    ovista::TCirraView* view = file.Scheme()->FindView(ovista::ViewKind::DocumentWindow);
    ASSERT_NE(view, nullptr);
    Root().Message(Note::FocusView, reinterpret_cast<gui::TParam2>(view), ovista::Direction::Self);
  }
  QString ModifiedIndicator() {
    Client().IdleAction(0);
    return Frame().GetStatusBar()->GetText(Gadget::Modified);
  }
  std::vector<TBox> Boxes() const {
    std::vector<TBox> boxes;
    for (const auto& call : Script().Calls()) {
      if (call.Kind == TCallKind::Box) boxes.push_back({call.Text, call.Caption});
    }
    return boxes;
  }
  std::vector<const gui::TScriptedInteraction::TCall*> Dialogs(TCallKind kind) const {
    std::vector<const gui::TScriptedInteraction::TCall*> found;
    for (const auto& call : Script().Calls()) {
      if (call.Kind == kind) found.push_back(&call);
    }
    return found;
  }
  // The recent-file entries of the File menu, top down.
  std::vector<QAction*> RecentEntries() {
    std::vector<QAction*> entries;
    auto* menu = qobject_cast<QMenu*>(Frame().FindMenuItem(Cmd::Exit)->parent());
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith('&') && action->text().at(1).isDigit()) entries.push_back(action);
    }
    return entries;
  }

  const fs::path Dir = fs::current_path();
  fs::path At(const char* name) const { return Dir / name; }
};

TEST_F(DocumentFiles, NewFilesAreNumberedAndSavedUnderAChosenNameWithTheFrameAndABackupOfThePreviousBytes) {
  App->RouteCommand(Cmd::FileNew);
  App->RouteCommand(Cmd::FileNew);
  EXPECT_EQ(OpenNames(), (std::vector<QString>{Q(At("noname1.cir")), Q(At("noname2.cir"))}));
  EXPECT_EQ(Root().GetName(), "Files opened:");
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(File(i)->Scheme()->FindView(ovista::ViewKind::DocumentWindow), nullptr) << "scheme window " << i;
  }
  // A clean noname file closes without a question and is never listed.
  ASSERT_TRUE(Files().CloseFileDoc(*File(1)));
  EXPECT_TRUE(App->RecentFiles().Names().empty());

  TFile& plant = *File(0);
  EXPECT_EQ(ModifiedIndicator(), "");
  SetText(plant, "feed-water heater");
  EXPECT_EQ(ModifiedIndicator(), "Modified");

  // Saving a noname file asks for a name; the default extension is added.
  Script().AnswerFile(Q(At("plant")));
  App->RouteCommand(Cmd::FileSave);
  const auto saves = Dialogs(TCallKind::FileSave);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]->Owner, App->GetMainWindow());
  EXPECT_EQ(saves[0]->File.FileName, Q(At("noname1.cir")));
  EXPECT_EQ(saves[0]->File.InitialDir, Q(Dir));
  EXPECT_EQ(saves[0]->File.Filter, "Corvane Files (*.cir)|*.cir|");
  EXPECT_EQ(saves[0]->File.DefExt, "cir");
  EXPECT_TRUE(saves[0]->File.Flags & gui::TFileDialogData::Centred);
  EXPECT_EQ(plant.GetName(), Q(At("plant.cir")));
  EXPECT_EQ(ModifiedIndicator(), "");
  EXPECT_FALSE(fs::exists(At("plant.bak")));  // nothing was there before
  // The file holds the name it was saved under, not the noname one.
  EXPECT_TRUE(Holds(At("plant.cir"), At("plant.cir").string()));
  EXPECT_FALSE(Holds(At("plant.cir"), "noname1"));

  // Stream mark "CPS" 1, release 4.76 as a single (0x409851EC), four
  // descendants (the scheme with its pipe legend and description, and the
  // input summary), then the document's record.
  const std::string first = Bytes(At("plant.cir"));
  const std::vector<unsigned char> frame = {'C', 'P', 'S', 1, 0xEC, 0x51, 0x98, 0x40, 4, 0, 0, 0, '[', 13, 0, 0, 0};
  ASSERT_GT(first.size(), frame.size() + 13);
  EXPECT_EQ(std::vector<unsigned char>(first.begin(), first.begin() + frame.size()), frame);
  EXPECT_EQ(first.substr(frame.size(), 13), "TEnergySystem");
  EXPECT_FALSE(fs::exists(At("noname1.cir")));

  SetText(plant, "condenser");
  App->RouteCommand(Cmd::FileSave);  // named now: no dialog
  EXPECT_EQ(Dialogs(TCallKind::FileSave).size(), 1u);
  EXPECT_EQ(Bytes(At("plant.bak")), first);
  EXPECT_TRUE(Holds(At("plant.cir"), "condenser"));

  ASSERT_TRUE(Files().CloseFileDoc(plant));
  EXPECT_TRUE(Root().Children().empty());
  Script().AnswerFile(Q(At("plant.cir")));
  App->RouteCommand(Cmd::FileOpen);
  const auto opens = Dialogs(TCallKind::FileOpen);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]->File.FileName, "");
  EXPECT_EQ(opens[0]->File.InitialDir, Q(Dir));
  ASSERT_EQ(OpenNames(), std::vector<QString>{Q(At("plant.cir"))});
  EXPECT_EQ(Text(*File(0)), "condenser");
  EXPECT_FALSE(File(0)->IsDirty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DocumentFiles, OlderReleasesOpenModifiedAndANewerOneIsRefused) {
  struct Case {
    const char* file;
    float release;
    std::optional<std::uint32_t> count;
    bool trailer;
    bool opens;
    bool modified;
    bool progress;
  };
  const Case cases[] = {
      {"r477.cir", 4.77f, 1, false, true, false, true},
      {"r478.cir", 4.78f, 1, false, false, false, true},
      {"r350.cir", 3.5f, 1, false, true, true, true},
      {"r300.cir", 3.0f, std::nullopt, true, true, true, false},
  };
  for (const Case& c : cases) {
    WriteDocumentFile(At(c.file), c.release, c.count, std::string("plant of ") + c.file, c.trailer);
    const std::size_t before = Root().Children().size();
    Script().ClearCalls();
    if (!c.opens) Script().Answer(gui::IdOk);
    TShownWindows shown;
    Open(At(c.file));

    const QString progress = "Reading file " + Q(At(c.file)) + " from disk.....";
    EXPECT_EQ(std::count(shown.Captions.begin(), shown.Captions.end(), progress), c.progress ? 1 : 0) << c.file;
    EXPECT_FALSE(AnyVisibleWindowStartingWith("Reading file")) << c.file;
    if (!c.opens) {
      EXPECT_EQ(Root().Children().size(), before) << c.file;
      EXPECT_EQ(Boxes(), OneBox("File release is 4.78 while program release is 4.76", "Read Error!"));
      EXPECT_EQ(Script().Calls()[0].Style & 0xF0, ExclamationIcon);
      continue;
    }
    ASSERT_EQ(Root().Children().size(), before + 1) << c.file;
    TFile& file = *File(before);
    EXPECT_EQ(Text(file), std::string("plant of ") + c.file);
    EXPECT_EQ(file.GetName(), Q(At(c.file)));
    EXPECT_EQ(file.IsDirty(), c.modified) << c.file;
    EXPECT_TRUE(Boxes().empty()) << c.file;
  }
}

// The box names the file and, on the next line, what the reader found
// wrong with it.
TEST_F(DocumentFiles, ADamagedOrMissingFileIsNamedInABoxWithTheReasonAndAddsNothing) {
  WriteDocumentFile(At("whole.cir"), 4.76f, 1, "steam generator");
  const std::string whole = Bytes(At("whole.cir"));
  std::string renamed = whole;
  renamed.replace(renamed.find("TEnergySystem"), 13, "TEnergySystex");
  TFile schemeless{pstream::StreamableInit{}};
  {
    pstream::ofilestream os(At("schemeless.cir"));
    os.writeFloat(4.76f);
    os.writeWord32(0);
    pstream::writePtr(os, static_cast<const pstream::TStreamableBase*>(&schemeless));
  }
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: written above
    const char* reason;
  };
  const char* const early = "the file ends too early";
  const Case cases[] = {
      {"empty.cir", std::string(), early},
      {"mark-only.cir", whole.substr(0, 4), early},
      {"half-release.cir", whole.substr(0, 6), early},
      {"no-count.cir", whole.substr(0, 8), early},
      {"half-record.cir", whole.substr(0, whole.size() / 2), early},
      {"last-byte-missing.cir", whole.substr(0, whole.size() - 1), early},
      {"unknown-class.cir", renamed, "unknown object class TEnergySystex"},
      {"text.cir", std::string("&CYCLE NAP=3 &END\r\n"),
       "the file is no object stream of this program, or one of a later format"},
      {"schemeless.cir", std::nullopt, "a plant without its scheme"},
  };
  for (const Case& c : cases) {
    if (c.bytes) std::ofstream(At(c.file), std::ios::binary) << *c.bytes;
    Script().ClearCalls();
    Script().Answer(gui::IdOk);
    Open(At(c.file));
    EXPECT_TRUE(Root().Children().empty()) << c.file;
    EXPECT_EQ(Boxes(), OneBox("Cannot read file " + Q(At(c.file)) + " ....\n" + c.reason, "Read Error!")) << c.file;
  }
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  Open(At("nowhere.cir"));
  EXPECT_TRUE(Root().Children().empty());
  EXPECT_EQ(Boxes(), OneBox("Cannot open file " + Q(At("nowhere.cir")) + " ....", "Corvane message"));
}

TEST_F(DocumentFiles, SaveAsRefusesAnotherOpenFilesNameAndNonameNamesAndSavesInPlaceUnderItsOwnName) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  WriteDocumentFile(At("b.cir"), 4.76f, 1, "turbine");
  const std::string bBytes = Bytes(At("b.cir"));
  Open(At("a.cir"));
  Open(At("b.cir"));
  TFile& a = *File(0);
  SetText(a, "boiler two");
  Focus(a);
  Script().AnswerFile(Q(At("b.cir")));
  Script().Answer(gui::IdOk);
  Script().AnswerFile(Q(At("noname7.cir")));
  Script().AnswerFile(Q(Dir / "." / "a.cir"));  // its own file, written another way
  App->RouteCommand(Cmd::FileSaveAs);

  EXPECT_EQ(Dialogs(TCallKind::FileSave).size(), 3u);
  EXPECT_EQ(Boxes(), OneBox("You cannot give a file the same name as an open file; Type a different "
                            "name for the file you want to save....",
                            "File Save Error"));
  EXPECT_EQ(OpenNames(), (std::vector<QString>{Q(At("a.cir")), Q(At("b.cir"))}));
  EXPECT_FALSE(a.IsDirty());
  EXPECT_TRUE(Holds(At("a.cir"), "boiler two"));
  EXPECT_TRUE(Holds(At("a.bak"), "boiler"));
  EXPECT_EQ(Bytes(At("b.cir")), bBytes);
  EXPECT_FALSE(fs::exists(At("noname7.cir")));
}

TEST_F(DocumentFiles, AFileKeepsItsNamesCaseAndAFolderCalledNonameDoesNotMakeItNoname) {
  fs::create_directories(At("NoName Plants"));
  const fs::path file = At("NoName Plants") / "Unit 1.CIR";
  WriteDocumentFile(file, 4.76f, 1, "boiler");
  Open(file);
  ASSERT_EQ(OpenNames(), std::vector<QString>{Q(file)});
  SetText(*File(0), "boiler two");
  App->RouteCommand(Cmd::FileSave);  // no dialog
  EXPECT_TRUE(Holds(file, "boiler two"));
  EXPECT_TRUE(Holds(At("NoName Plants") / "Unit 1.bak", "boiler"));
  ASSERT_TRUE(Files().CloseFileDoc(*File(0)));
  EXPECT_EQ(App->RecentFiles().Names(), std::vector<QString>{Q(file)});
}

TEST_F(DocumentFiles, SaveAsTakesTheWorkAndRelatedFilesAlongToTheNewName) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  std::ofstream(At("a.out")) << "listing of a";
  std::ofstream(At("c.out")) << "stale listing of c";
  std::ofstream(At("c.err")) << "stale messages of c";
  Open(At("a.cir"));
  // Opening makes the related files the work files.
  EXPECT_EQ(Bytes(At("a.ou#")), "listing of a");

  Script().AnswerFile(Q(At("c.cir")));
  App->RouteCommand(Cmd::FileSaveAs);
  EXPECT_EQ(OpenNames(), std::vector<QString>{Q(At("c.cir"))});
  EXPECT_TRUE(Holds(At("c.cir"), "boiler"));
  EXPECT_EQ(Bytes(At("c.ou#")), "listing of a");
  EXPECT_EQ(Bytes(At("c.out")), "listing of a");
  EXPECT_FALSE(fs::exists(At("c.err")));  // a has none
  EXPECT_FALSE(fs::exists(At("a.ou#")));
  EXPECT_EQ(Bytes(At("a.out")), "listing of a");  // a named file keeps its own
  EXPECT_TRUE(fs::exists(At("a.cir")));
}

// The name a file was just saved under is the one a person looks for in
// the File menu: Save As lists it at once, not only when the file closes.
TEST_F(DocumentFiles, SaveAsPutsTheNewNameOnTheRecentFileList) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  Open(At("a.cir"));
  Script().AnswerFile(Q(At("c.cir")));
  App->RouteCommand(Cmd::FileSaveAs);
  EXPECT_EQ(App->RecentFiles().Names(), std::vector<QString>{Q(At("c.cir"))});
  const std::vector<QAction*> entries = RecentEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0]->text().endsWith("c.cir")) << entries[0]->text().toStdString();
}

// The saved data set of "unit1.cir" is "unit1": where that is a folder, the
// file is neither opened nor saved, so no save can write over or delete it.
TEST_F(DocumentFiles, AFileWhoseDataSetWouldBeAFolderIsRefusedOnOpenAndOnSaveAs) {
  WriteDocumentFile(At("unit1.cir"), 4.76f, 1, "boiler");
  fs::create_directories(At("unit1"));
  std::ofstream(At("unit1") / "notes.txt") << "the folder's own file";
  Script().Answer(gui::IdOk);
  Open(At("unit1.cir"));
  EXPECT_TRUE(Root().Children().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Caption, "Corvane message");
  EXPECT_TRUE(Boxes()[0].Text.contains(Q(At("unit1")))) << Boxes()[0].Text.toStdString();

  WriteDocumentFile(At("a.cir"), 4.76f, 1, "turbine");
  Open(At("a.cir"));
  Script().ClearCalls();
  Script().AnswerFile(Q(At("unit1.cir")));
  Script().Answer(gui::IdOk);
  Script().AnswerFile(Q(At("unit2.cir")));
  App->RouteCommand(Cmd::FileSaveAs);
  EXPECT_EQ(Dialogs(TCallKind::FileSave).size(), 2u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Caption, "File Save Error");
  EXPECT_EQ(OpenNames(), std::vector<QString>{Q(At("unit2.cir"))});
  EXPECT_TRUE(Holds(At("unit2.cir"), "turbine"));
  EXPECT_TRUE(Holds(At("unit1.cir"), "boiler"));
  EXPECT_EQ(Bytes(At("unit1") / "notes.txt"), "the folder's own file");
}

TEST_F(DocumentFiles, SaveAllSavesEachFileNonameOnesThroughSaveAsAndStopsAtACancel) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  WriteDocumentFile(At("b.cir"), 4.76f, 1, "turbine");
  for (const bool cancel : {true, false}) {
    App->RouteCommand(Cmd::FileNew);
    Open(At("a.cir"));
    Open(At("b.cir"));
    SetText(*File(0), "pump");
    SetText(*File(1), "boiler two");
    SetText(*File(2), "turbine two");
    if (cancel) {
      Script().CancelFile();
    } else {
      Script().AnswerFile(Q(At("n.cir")));
    }
    App->RouteCommand(Cmd::FileSaveAll);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(File(i)->IsDirty(), cancel) << cancel << i;
    EXPECT_EQ(Holds(At("a.cir"), "boiler two"), !cancel);
    EXPECT_EQ(Holds(At("b.cir"), "turbine two"), !cancel);
    EXPECT_EQ(fs::exists(At("n.cir")), !cancel);
    while (File(0)) {
      if (cancel) Script().Answer(gui::IdNo);
      ASSERT_TRUE(Files().CloseFileDoc(*File(0)));
    }
  }
}

TEST_F(DocumentFiles, ClosingAModifiedFileAsksAndYesSavesItEvenWhenAnotherHasTheFocus) {
  WriteDocumentFile(At("other.cir"), 4.76f, 1, "other");
  Open(At("other.cir"));
  struct Case {
    int answer;
    bool closed;
    const char* onDisk;
  };
  const Case cases[] = {{gui::IdCancel, false, "old text"}, {gui::IdNo, true, "old text"}, {gui::IdYes, true, "new text"}};
  int n = 0;
  for (const Case& c : cases) {
    const fs::path name = Dir / ("closing-" + std::to_string(++n) + ".cir");
    WriteDocumentFile(name, 4.76f, 1, "old text");
    Open(name);
    TFile& file = *File(1);
    SetText(file, "new text");
    Focus(*File(0));
    Script().ClearCalls();
    Script().Answer(c.answer);
    EXPECT_EQ(Files().CloseFileDoc(file), c.closed) << n;

    ASSERT_EQ(Script().Calls().size(), 1u);
    const auto& question = Script().Calls()[0];
    EXPECT_EQ(question.Text, QString::fromStdString(misc::CuttedPath(name.string(), 28)) +
                                 " has been changed. \nSave file before closing?");
    EXPECT_EQ(question.Caption, "Corvane");
    EXPECT_EQ(question.Style & 0xFF, gui::Box::YesNoCancel | QuestionIcon);
    EXPECT_EQ(Root().Children().size(), c.closed ? 1u : 2u) << n;
    EXPECT_TRUE(Holds(name, c.onDisk)) << n;
    const auto& recent = App->RecentFiles().Names();
    EXPECT_EQ(!recent.empty() && recent.front() == Q(name), c.closed) << n;
    if (!c.closed) {
      Script().Answer(gui::IdNo);
      ASSERT_TRUE(Files().CloseFileDoc(file));
    }
  }
}

TEST_F(DocumentFiles, ClosingTheProgramAsksForEachModifiedFileAndCancelKeepsBoth) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  WriteDocumentFile(At("b.cir"), 4.76f, 1, "turbine");
  Open(At("a.cir"));
  Open(At("b.cir"));
  SetText(*File(0), "boiler two");
  SetText(*File(1), "turbine two");
  Script().Answer(gui::IdCancel);
  EXPECT_FALSE(App->CanClose());
  EXPECT_EQ(OpenNames(), (std::vector<QString>{Q(At("a.cir")), Q(At("b.cir"))}));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].Text.contains("a.cir"));

  Script().ClearCalls();
  Script().Answer(gui::IdNo);
  Script().Answer(gui::IdNo);
  EXPECT_TRUE(App->CanClose());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_TRUE(Boxes()[0].Text.contains("a.cir"));
  EXPECT_TRUE(Boxes()[1].Text.contains("b.cir"));
  EXPECT_TRUE(Root().Children().empty());
  EXPECT_EQ(App->RecentFiles().Names(), (std::vector<QString>{Q(At("b.cir")), Q(At("a.cir"))}));
}

TEST_F(DocumentFiles, RecentFilesOpenFromTheMenuSurviveARestartAndAGoneOneIsReportedAndKept) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  WriteDocumentFile(At("b.cir"), 4.76f, 1, "turbine");
  Open(At("a.cir"));
  Open(At("b.cir"));
  // Opening lists nothing; closing does.
  EXPECT_TRUE(RecentEntries().empty());
  ASSERT_TRUE(Files().CloseFileDoc(*File(0)));
  ASSERT_TRUE(Files().CloseFileDoc(*File(0)));
  fs::remove(At("a.cir"));

  App.reset();
  StartProgram();
  std::vector<QAction*> entries = RecentEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->text(), "&1 " + Q(At("b.cir")));
  EXPECT_EQ(entries[1]->text(), "&2 " + Q(At("a.cir")));

  entries[0]->trigger();
  EXPECT_EQ(OpenNames(), std::vector<QString>{Q(At("b.cir"))});

  Script().Answer(gui::IdOk);
  entries[1]->trigger();
  EXPECT_EQ(OpenNames(), std::vector<QString>{Q(At("b.cir"))});
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text, "Cannot open file " + Q(At("a.cir")) + " ....");
  EXPECT_EQ(Script().Calls()[0].Caption, "Corvane message");
  EXPECT_EQ(Script().Calls()[0].Owner, nullptr);
  EXPECT_EQ(Script().Calls()[0].Style & 0xF0, StopIcon);
  EXPECT_EQ(RecentEntries().size(), 2u);
}

TEST_F(DocumentFiles, DroppedFilesOpenInDropOrderAnOpenOneOnlyOnceAndTheFirstArgumentAtStart) {
  for (const char* name : {"c.cir", "a.cir", "b.cir"}) WriteDocumentFile(At(name), 4.76f, 1, name);
  const auto drop = [this](std::initializer_list<const char*> names) {
    QMimeData data;
    QList<QUrl> urls;
    for (const char* name : names) urls.push_back(QUrl::fromLocalFile(Q(At(name))));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame().GetWidget(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame().GetWidget(), &event);
  };
  drop({"c.cir", "a.cir", "b.cir"});
  EXPECT_EQ(OpenNames(), (std::vector<QString>{Q(At("c.cir")), Q(At("a.cir")), Q(At("b.cir"))}));
  drop({"a.cir"});
  EXPECT_EQ(OpenNames().size(), 3u);

  // Relative to the folder the program starts in, shown as one absolute
  // name without its "..".
  for (const char* given : {"a.cir", "sub/../a.cir"}) {
    App.reset();
    fs::create_directories(At("sub"));
    StartProgram(given);
    EXPECT_EQ(OpenNames(), std::vector<QString>{Q(At("a.cir"))}) << given;
    EXPECT_TRUE(Script().Calls().empty()) << given;
  }
}

// Writes that fail: a target that cannot be opened, a disk that fills.
class TShortStream : public pstream::ofilestream {
 public:
  TShortStream(const fs::path& file, std::size_t room) : pstream::ofilestream(file), Room(room) {}

 protected:
  bool put(const std::uint8_t* bytes, std::size_t n) override {
    if (n > Room) return false;
    Room -= n;
    return pstream::ofilestream::put(bytes, n);
  }

 private:
  std::size_t Room;
};

enum class TWriteFault { None, CannotOpen, DiskFull };

class TFaultyFiles : public TDocumentFiles {
 public:
  TFaultyFiles(TCirra& application, const TWriteFault& fault) : TDocumentFiles(application), Fault(fault) {}

 protected:
  std::unique_ptr<pstream::ofilestream> OpenOutput(const fs::path& file) override {
    switch (Fault) {
      case TWriteFault::CannotOpen:
        return std::make_unique<pstream::ofilestream>(file.parent_path() / "no such folder" / file.filename());
      case TWriteFault::DiskFull:
        return std::make_unique<TShortStream>(file, 12);
      case TWriteFault::None:
        break;
    }
    return TDocumentFiles::OpenOutput(file);
  }

 private:
  const TWriteFault& Fault;
};

class FailingWrites : public DocumentFiles {
 protected:
  std::unique_ptr<TDocumentFiles> MakeFiles() override { return std::make_unique<TFaultyFiles>(*App, Fault); }
  TWriteFault Fault = TWriteFault::None;
};

TEST_F(FailingWrites, AFailedSaveKeepsTheOldFileTheBackupAndTheDocumentModifiedAndCloseKeepsItOpen) {
  struct Case {
    TWriteFault fault;
    const char* box;
  };
  const Case cases[] = {{TWriteFault::CannotOpen, "Unable to op file"}, {TWriteFault::DiskFull, "Error writing file"}};
  int n = 0;
  for (const Case& c : cases) {
    const fs::path name = Dir / ("failing-" + std::to_string(++n) + ".cir");
    WriteDocumentFile(name, 4.76f, 1, "old text");
    const std::string old = Bytes(name);
    Open(name);
    TFile& file = *File(0);
    SetText(file, "new text");
    Fault = c.fault;
    Script().ClearCalls();
    Script().Answer(gui::IdOk);
    App->RouteCommand(Cmd::FileSave);
    EXPECT_EQ(Boxes(), OneBox(c.box, "")) << c.box;
    EXPECT_EQ(Bytes(name), old) << c.box;
    EXPECT_EQ(Bytes(fs::path(name).replace_extension(".bak")), old) << c.box;
    EXPECT_FALSE(fs::exists(fs::path(name) += ".part")) << c.box;
    EXPECT_TRUE(file.IsDirty()) << c.box;

    // Yes to the question, and the save fails again: the file stays open.
    Script().Answer(gui::IdYes);
    Script().Answer(gui::IdOk);
    EXPECT_FALSE(Files().CloseFileDoc(file)) << c.box;
    EXPECT_EQ(Root().Children().size(), 1u) << c.box;
    Fault = TWriteFault::None;
    Script().Answer(gui::IdNo);
    ASSERT_TRUE(Files().CloseFileDoc(file));
  }
}

TEST_F(FailingWrites, SaveAsRenamesAndClearsTheNewNamesFilesOnlyAfterASuccessfulWrite) {
  WriteDocumentFile(At("a.cir"), 4.76f, 1, "boiler");
  WriteDocumentFile(At("c.cir"), 4.76f, 1, "old c");
  std::ofstream(At("c.out")) << "listing of c";
  const std::string oldC = Bytes(At("c.cir"));
  Open(At("a.cir"));
  SetText(*File(0), "boiler two");
  Fault = TWriteFault::DiskFull;
  Script().AnswerFile(Q(At("c.cir")));
  Script().Answer(gui::IdOk);
  App->RouteCommand(Cmd::FileSaveAs);
  EXPECT_EQ(Boxes(), OneBox("Error writing file", ""));
  EXPECT_EQ(File(0)->GetName(), Q(At("a.cir")));
  EXPECT_TRUE(File(0)->IsDirty());
  EXPECT_EQ(Bytes(At("c.cir")), oldC);
  EXPECT_EQ(Bytes(At("c.out")), "listing of c");

  // A folder that is not there: nothing to back up, nothing written.
  Fault = TWriteFault::None;
  Script().ClearCalls();
  Script().AnswerFile(Q(At("missing/d.cir")));
  Script().Answer(gui::IdOk);
  App->RouteCommand(Cmd::FileSaveAs);
  EXPECT_EQ(Boxes(), OneBox("Unable to op file", ""));
  EXPECT_EQ(File(0)->GetName(), Q(At("a.cir")));
  EXPECT_TRUE(File(0)->IsDirty());
}

}  // namespace
}  // namespace corvane::app::testing
