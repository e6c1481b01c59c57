// What the program's tests stand on: the real application started with a
// fake clock (the start picture closes when the test moves the clock), the
// plant document with its operations recorded, and recording stand-ins for
// the libraries that plug in later.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/app/application.h"
#include "frontend/app/mdi_client.h"
#include "frontend/document/energy_system.h"
#include "platform/gui/clock.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"

namespace corvane::app::testing {

using gui::testing::Script;

// The plant document of the document library, opened under the root with
// a file name. Its operations are recorded instead of run (their dialogs,
// windows and the engine run have tests of their own, and the scenarios
// choose them from the menus), so that a test sees which operation a
// command reached with which parent window; what it offers, its name and
// its children are the real document's. The result tables it reports are
// given by the test, since a unit test has no calculation to make them.
class TRecordingPlant : public document::TEnergySystem {
 public:
  TRecordingPlant(ovista::TCirraDoc* root, const QString& fileName)
      : ovista::TCirraDoc(root, 0), document::TEnergySystem(root) {
    Message(document::PlantMessage::SetFileName, reinterpret_cast<gui::TParam2>(&fileName),
            ovista::Direction::Self);
  }

  struct TCall {
    std::string Operation;
    gui::TWindow* Parent;
    QString Title;
    bool operator==(const TCall&) const = default;
  };
  std::vector<TCall> Calls;
  std::set<QString> Tables;

  void EditProfunSet(gui::TWindow* p) override { Record("EditProfunSet", p); }
  void EditEnvironment(gui::TWindow* p) override { Record("EditEnvironment", p); }
  void EditAuxPowerSet(gui::TWindow* p) override { Record("EditAuxPowerSet", p); }
  void EditUserDefinedInput(gui::TWindow* p) override { Record("EditUserDefinedInput", p); }
  void EditCalcSettings(gui::TWindow* p) override { Record("EditCalcSettings", p); }
  void EditOutputControl(gui::TWindow* p) override { Record("EditOutputControl", p); }
  void EditUserSubroutine(gui::TWindow* p) override { Record("EditUserSubroutine", p); }
  void EditOptimization(gui::TWindow* p) override { Record("EditOptimization", p); }
  void PrintPageSetup(gui::TWindow* p) override { Record("PrintPageSetup", p); }
  void RunVane(gui::TWindow* p) override { Record("RunVane", p); }
  void SimulateVaneRun(gui::TWindow* p) override { Record("SimulateVaneRun", p); }
  void InputSummary(gui::TWindow* p) override { Record("InputSummary", p); }
  void InputDataSet(gui::TWindow* p) override { Record("InputDataSet", p); }
  void SubSystemOverview(gui::TWindow* p) override { Record("SubSystemOverview", p); }
  void TextOutput(gui::TWindow* p) override { Record("TextOutput", p); }
  void MessageOutput(gui::TWindow* p) override { Record("MessageOutput", p); }
  void CmNewTable(gui::TWindow* p) override { Record("CmNewTable", p); }
  void CmNewGraph(gui::TWindow* p) override { Record("CmNewGraph", p); }
  void CmNewSankeyDiagram(gui::TWindow* p) override { Record("CmNewSankeyDiagram", p); }
  bool TableExists(const QString& title) override { return Tables.count(title) > 0; }
  void ViewTable(gui::TWindow* p, const QString& title) override { Calls.push_back({"ViewTable", p, title}); }

 private:
  void Record(const char* operation, gui::TWindow* parent) { Calls.push_back({operation, parent, {}}); }
};

// The file operations, printing and calculator as recorders.
struct TRecorded {
  std::vector<std::string> Calls;
};

class TRecordingFiles : public TFileOperations {
 public:
  explicit TRecordingFiles(TRecorded& log) : Log(log) {}
  void NewFile() override { Log.Calls.push_back("NewFile"); }
  void OpenFile() override { Log.Calls.push_back("OpenFile"); }
  void OpenFileDoc(const QString& name) override { Log.Calls.push_back("OpenFileDoc " + name.toStdString()); }
  void CloseFile() override { Log.Calls.push_back("CloseFile"); }
  bool CloseFileDoc(ovista::TCirraDoc&) override {
    Log.Calls.push_back("CloseFileDoc");
    return true;
  }
  void SaveFile() override { Log.Calls.push_back("SaveFile"); }
  void SaveFileAs() override { Log.Calls.push_back("SaveFileAs"); }
  void SaveAllFiles() override { Log.Calls.push_back("SaveAllFiles"); }

 private:
  TRecorded& Log;
};

class TRecordingPrinter : public TPrintService {
 public:
  explicit TRecordingPrinter(TRecorded& log) : Log(log) {}
  bool CanPrint(ovista::TCirraDoc&) override { return true; }
  void Print(gui::TWindow*, ovista::TCirraDoc&) override { Log.Calls.push_back("Print"); }
  void PrintPreview(gui::TWindow*, ovista::TCirraDoc&) override { Log.Calls.push_back("PrintPreview"); }
  void PrintSetup(gui::TWindow*, ovista::TCirraDoc*) override { Log.Calls.push_back("PrintSetup"); }

 private:
  TRecorded& Log;
};

// The application, with the commands that reach it recorded when asked.
// Its recent-file list lies in the test's own folder.
class TTestCirra : public TCirra {
 public:
  TTestCirra() : TCirra(std::filesystem::current_path() / "Corvane.ini") {}
  bool ProcessAppMsg(gui::TMsg& msg) override {
    if (RecordCommands && msg.Kind == gui::TMsg::TKind::Command) {
      Commands.push_back(msg.Command);
      return true;
    }
    return TCirra::ProcessAppMsg(msg);
  }
  bool RecordCommands = false;
  std::vector<int> Commands;
};

// The program started: the start picture is shown and closed by moving
// the fake clock past its three seconds.
class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() { OldClock = gui::SetClock(&Clock); }
  ~ProgramFixture() override {
    App.reset();
    gui::SetClock(OldClock);
  }

  // prepare runs between the application's construction and its start.
  void Start(bool withSeams = true, const std::function<void()>& prepare = {}) {
    App = std::make_unique<TTestCirra>();
    if (withSeams) {
      App->GetRoot().Seams().Files = std::make_unique<TRecordingFiles>(Log);
      App->GetRoot().Seams().Printing = std::make_unique<TRecordingPrinter>(Log);
      App->GetRoot().Seams().Calculator = [this](gui::TWindow* parent) {
        Log.Calls.push_back(parent == App->GetClient() ? "Calculator over the client" : "Calculator");
      };
    }
    if (prepare) prepare();
    const gui::TModalHook old = gui::SetModalHook([this](QDialog& dialog) {
      StartPictureTitle = dialog.windowTitle();
      Clock.Advance(3000);
      StartPictureOpenAt3s = dialog.isVisible();
      Clock.Advance(1000);
      StartPictureOpenAt4s = dialog.isVisible();
    });
    App->InitInstance();
    gui::SetModalHook(old);
  }

  // The plant document of the document library, opened under the root with
  // the file name.
  document::TEnergySystem* OpenPlant(const QString& fileName) {
    auto* plant = new document::TEnergySystem(&Root());
    plant->Message(document::PlantMessage::SetFileName, reinterpret_cast<gui::TParam2>(&fileName),
                   ovista::Direction::Self);
    return plant;
  }

  gui::TDecoratedMDIFrame& Frame() const { return *App->GetFrame(); }
  TCirraMDIClient& Client() const { return *App->GetClient(); }
  TCirraRootDoc& Root() const { return App->GetRoot(); }

  // The enabled state a menu item gets when its menu opens.
  bool MenuEnabled(int id) {
    QAction* item = Frame().FindMenuItem(id);
    EXPECT_NE(item, nullptr) << id;
    if (!item) return false;
    auto* menu = qobject_cast<QMenu*>(item->parent());
    if (menu) Frame().EnableMenuItems(*menu);
    return item->isEnabled();
  }
  // What the enablers say of a command (also one without a menu item).
  bool CommandEnabled(int id) {
    gui::TCommandEnabler enabler(id);
    App->RouteEnabler(enabler);
    return enabler.Enabled.value_or(false);
  }

  gui::TFakeClock Clock;
  gui::TClock* OldClock = nullptr;
  std::unique_ptr<TTestCirra> App;
  TRecorded Log;
  QString StartPictureTitle;
  bool StartPictureOpenAt3s = false;
  bool StartPictureOpenAt4s = true;
};

}  // namespace corvane::app::testing
