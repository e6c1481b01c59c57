// The Calculation and View menus on the plant document of the document
// library: Run, Text Output and Messages reach it from their menu items,
// enabled for a current plant.

#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/energy_system.h"
#include "app/test_fixture.h"
#include "document/output_docs.h"
#include "ovista/view.h"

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
    auto* plant = new document::TEnergySystem(&Root());
    const QString name = QString::fromStdString((Dir / "plant.cir").string());
    plant->Message(document::PlantMessage::SetFileName, reinterpret_cast<gui::TParam2>(&name),
                   ovista::Direction::Self);
    return plant;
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

  // Run starts the plant's calculation: with no data-set writer in this
  // program the run finds no data set and says so.
  Script().Answer(gui::IdOk);
  Choose(Cmd::Run);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.endsWith("\nwas not found.")) << Script().Calls()[0].Text.toStdString();
  EXPECT_FALSE(fs::exists(Dir / "plant.ou#"));  // the run began by clearing the work files
}

}  // namespace
}  // namespace corvane::app::testing
