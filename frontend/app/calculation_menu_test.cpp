// The Calculation, View, General Data and File menus on the plant document
// of the document library: Run, Text Output, Messages, Input dataset, the
// calculation settings, the output control and the page set-up reach it
// from their menu items, enabled for a current plant.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/app/commands.h"
#include "frontend/app/energy_system.h"
#include "frontend/app/test_fixture.h"
#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/document/output_docs.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/canvas_status.h"
#include "platform/gui/dialog.h"
#include "platform/outside/ovista/view.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;

class CalculationMenu : public ProgramFixture {
 protected:
  CalculationMenu() {
    Dir = fs::path(::testing::TempDir()) / "calculation-menu";
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  // A plant opened under the root, with its name and so its file set.
  document::TEnergySystem* OpenPlant() {
    return ProgramFixture::OpenPlant(QString::fromStdString((Dir / "plant.cir").string()));
  }
  void Choose(int id) {
    QAction* item = Frame().FindMenuItem(id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(MenuEnabled(id)) << id;
    item->trigger();
  }
  static bool WindowOpen(ovista::TCirraDoc* doc) {
    return doc && doc->FindView(ovista::ViewKind::DocumentWindow) != nullptr;
  }
  fs::path Dir;
};

TEST_F(CalculationMenu, RunTextOutputAndMessagesAreForACurrentPlant) {
  Start();
  for (const int id : {Cmd::Run, Cmd::TextOutput, Cmd::Messages}) EXPECT_FALSE(MenuEnabled(id)) << id;
  document::TEnergySystem* plant = OpenPlant();
  for (const int id : {Cmd::Run, Cmd::TextOutput, Cmd::Messages}) EXPECT_TRUE(MenuEnabled(id)) << id;

  // Without its outputs the view commands open nothing.
  Choose(Cmd::TextOutput);
  Choose(Cmd::Messages);
  EXPECT_EQ(plant->TextOutputDocument(), nullptr);
  EXPECT_TRUE(Script().Calls().empty());

  // With them, each opens its own window.
  std::ofstream(Dir / "plant.ou#") << " LISTING\r\n";
  std::ofstream(Dir / "plant.er#") << " MESSAGES\r\n";
  plant->CreateOutputDocuments();
  Choose(Cmd::TextOutput);
  EXPECT_TRUE(WindowOpen(plant->TextOutputDocument()));
  EXPECT_FALSE(WindowOpen(plant->MessageDocument()));
  Choose(Cmd::Messages);
  EXPECT_TRUE(WindowOpen(plant->MessageDocument()));

  // A new plant without apparatus is not run: the box says so, and the
  // last run's files stay.
  Script().Answer(gui::IdOk);
  Choose(Cmd::Run);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.contains("The plant has no apparatus yet"))
      << Script().Calls()[0].Text.toStdString();
  EXPECT_TRUE(fs::exists(Dir / "plant.ou#"));
  EXPECT_FALSE(fs::exists(Dir / "plant.in#"));

  // A source piped to a sink: Run writes the plant's data set and starts
  // the calculation, which stops at the species file missing beside this
  // test program.
  namespace Kind = apparatus::DiagramType;
  apparatus::TApparatus* source = apparatus::CreateApparatus(Kind::SinkSource, plant->Scheme(), {0, 0}, 1);
  apparatus::TApparatus* sink = apparatus::CreateApparatus(Kind::SinkSource, plant->Scheme(), {300, 0}, 2);
  plant->Apparatus().Add(source);
  plant->Apparatus().Add(sink);
  apparatus::TInOutlet start;
  ASSERT_TRUE(source->GetOutlet({15, 0}, start, pipe::ConnectionType::Water));
  resultview::TCanvasStatus status;
  auto* water = new pipe::TPipe(plant->Scheme(), start, 1, &status, source, pipe::ConnectionType::Water,
                                plant->PipeLegend());
  ASSERT_TRUE(water->FinishOn(sink, {285, 0}, &status));
  plant->Pipes().Add(water);
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  Choose(Cmd::Run);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.endsWith("/vanegas\nwas not found.")) << Script().Calls()[0].Text.toStdString();
  EXPECT_FALSE(fs::exists(Dir / "plant.ou#"));  // the run began by clearing the work files
  std::ifstream in(Dir / "plant.in#", std::ios::binary);
  const std::string dataSet{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The file's name as the title while the description is the new one's,
  // no user text, the end line.
  EXPECT_TRUE(dataSet.starts_with("plant.cir\r\n &CYCLE")) << dataSet;
  EXPECT_TRUE(dataSet.ends_with("\r\n @ EOF DS\r\n")) << dataSet;
}

TEST_F(CalculationMenu, InputDatasetOpensTheCurrentPlantsDataSetWindow) {
  Start();
  EXPECT_FALSE(MenuEnabled(Cmd::InputDataSet));
  document::TEnergySystem* plant = OpenPlant();
  Choose(Cmd::InputDataSet);
  EXPECT_NE(plant->FindView(document::PlantViewKind::DataSetWindow), nullptr);
}

// Each opens its dialog over the plant; OK marks the plant changed.
TEST_F(CalculationMenu, SettingsOutputControlAndPageSetupEditTheCurrentPlant) {
  const struct {
    int Command;
    const char* Caption;
  } items[] = {{Cmd::CalcSettings, "Calculation settings"},
               {Cmd::OutputControl, "Output control parameters"},
               {Cmd::PageSetup, "Page Setup"}};
  Start();
  for (const auto& item : items) EXPECT_FALSE(MenuEnabled(item.Command)) << item.Command;
  document::TEnergySystem* plant = OpenPlant();
  for (const auto& item : items) {
    plant->SetClean();
    QString caption;
    const gui::TModalHook old = gui::SetModalHook([&caption](QDialog& shown) {
      caption = shown.windowTitle();
      auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
      ASSERT_NE(dialog, nullptr);
      QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
    });
    Choose(item.Command);
    gui::SetModalHook(old);
    EXPECT_EQ(caption.toStdString(), item.Caption);
    EXPECT_TRUE(plant->IsDirty()) << item.Caption;
  }
}

}  // namespace
}  // namespace corvane::app::testing
