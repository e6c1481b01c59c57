#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <sstream>

#include "frontend/apparatus/test_support.h"
#include "platform/outside/kadro/status_dialog.h"
#include "frontend/resultview/apparatus_box.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

std::vector<int> Numbers(const TApparatusArray& array) {
  std::vector<int> numbers;
  for (const TApparatus* a : array) numbers.push_back(a->GetNumber());
  return numbers;
}

TEST(ApparatusArray, NewNumbers) {
  struct Placed {
    int type;
    int number;
  };
  struct Case {
    std::vector<Placed> plant;
    int apparatus;
    int generator;
  };
  const Case cases[] = {
      {{}, 1, -1},
      {{{1, 1}, {1, 2}, {1, 4}, {25, 3}}, 3, -1},  // a generator does not block an apparatus number
      {{{25, -1}, {26, -2}, {1, -3}}, 1, -3},       // nor an apparatus a generator number
      {{{1, 2}, {10, 3}}, 1, -1},
      {{{1, 1}, {1, 1}, {1, 2}}, 3, -1},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    for (const Placed& p : c.plant) {
      TApparatus* a = system.Place(p.type, {0, 0});
      system.Array->Detach(a);
      a->SetNumber(p.number);
      system.Array->Add(a);
    }
    EXPECT_EQ(system.Array->NewApparatusNumber(), c.apparatus) << c.plant.size();
    EXPECT_EQ(system.Array->NewGeneratorNumber(), c.generator) << c.plant.size();
  }
}

TEST(ApparatusArray, KeepsItsOrderAndFindsByNumber) {
  TFakeEnergySystem system;
  TApparatus* first = system.Place(1, {0, 0});   // 1
  system.Place(10, {0, 0});                     // 2
  TApparatus* gen = system.Place(25, {0, 0});   // -1
  TApparatus* twin = system.Place(1, {0, 0});   // 3, renumbered to 1 below
  system.Array->Detach(twin);
  twin->SetNumber(1);
  system.Array->Add(twin);
  EXPECT_EQ(Numbers(*system.Array), (std::vector<int>{-1, 1, 1, 2}));
  EXPECT_EQ((*system.Array)[0], gen);
  EXPECT_EQ((*system.Array)[1], first);  // equal numbers keep the order they came in
  EXPECT_EQ((*system.Array)[2], twin);
  TApparatus* found = nullptr;
  EXPECT_TRUE(system.Array->GetApparatus(1, found));
  EXPECT_EQ(found, first);
  EXPECT_FALSE(system.Array->GetApparatus(9, found));
  EXPECT_TRUE(system.Array->NumberExists(-1));
  EXPECT_FALSE(system.Array->NumberExists(0));
}

TEST(ApparatusArray, CountsForTheEngineInput) {
  TFakeEnergySystem system;
  EXPECT_EQ(system.Array->ApparatusCount(), 0);
  system.Place(1, {0, 0});                                     // boiler
  system.Place(3, {0, 0});                                     // turbine, off-design not given
  system.Place(3, {0, 0})->OffDesignSlots[1] = 2.0;            // turbine, off-design given
  TApparatus* furnace = system.Place(7, {0, 0});               // exchanger "Furnace" with geometry
  furnace->SetSubtype(1);
  furnace->GeometrySlots[0] = 0.03;
  system.Place(7, {0, 0})->OffDesignSlots[0] = 10.0;           // exchanger, off-design given
  system.Place(5, {0, 0})->GeometrySlots[0] = 0.02;            // condenser with geometry
  system.Place(13, {0, 0});                                    // combustor
  system.Place(25, {0, 0});                                    // generator
  system.Place(26, {0, 0});                                    // electromotor
  const TApparatusArray& a = *system.Array;
  EXPECT_EQ(a.ApparatusCount(), 7);
  EXPECT_EQ(a.TurbineCount(), 2);
  EXPECT_EQ(a.GeneratorCount(), 1);
  EXPECT_EQ(a.CECApparatusCount(), 1);
  EXPECT_EQ(a.AppWithGeoDataCount(), 1);  // the condenser; a heat exchanger's geometry is its own record
  EXPECT_EQ(a.AppWithOffDesCount(), 2);
  EXPECT_EQ(a.AppWithTerlinDataCount(), 1);
}

TEST(ApparatusArray, ReadsItsApparatusIntoNumberOrderTellingTheUser) {
  TFakeEnergySystem system;
  for (const auto& [type, number] : {std::pair{1, 5}, std::pair{25, -1}, std::pair{10, 2}}) {
    TApparatus* a = system.Place(type, {number * 10, 0});
    a->SetNumber(number);
  }
  // Stored in the order 5, -1, 2.
  std::vector<TApparatus*> stored(system.Array->begin(), system.Array->end());
  for (TApparatus* a : stored) system.Array->Detach(a);
  for (int n : {5, -1, 2})
    for (TApparatus* a : stored)
      if (a->GetNumber() == n) system.Array->Add(a);
  const std::vector<std::uint8_t> bytes = system.Save();

  TScriptedStatus status;
  ASSERT_TRUE(system.Load(bytes));
  EXPECT_EQ(Numbers(*system.Array), (std::vector<int>{-1, 2, 5}));
  EXPECT_EQ(status.Texts, (std::vector<QString>{"opened: Reading file from disk.....",
                                                "Reading apparatus 1 from 3 .....",
                                                "Reading apparatus 2 from 3 .....",
                                                "Reading apparatus 3 from 3 ....."}));
  // The array points to the apparatus the canvas owns.
  for (TApparatus* a : *system.Array) EXPECT_EQ(a->Parent(), system.Canvas);
  EXPECT_EQ(system.Canvas->Children().size(), 3u);
  TApparatus* five = nullptr;
  ASSERT_TRUE(system.Array->GetApparatus(5, five));
  EXPECT_EQ(five->GetRefPoint(), (POINT{50, 0}));
}

TEST(ApparatusArray, AnEmptyPlaceInTheStoredArrayFailsTheRead) {
  pstream::omemstream os;
  os.writeByte('[');
  os.writeString("TApparatusArray");
  os.writeWord32(1);
  os.writeInt32(1);
  os.writeByte(0);  // a null pointer
  os.writeByte(']');
  TScriptedStatus status;
  pstream::imemstream is(os.bytes());
  TApparatusArray* array = nullptr;
  readPtr(is, array);
  EXPECT_EQ(array, nullptr);
  EXPECT_FALSE(is.good());
}

TEST(ApparatusArray, ApparatusReadWithoutAParentJoinTheTreeThroughSetParents) {
  TFakeEnergySystem system;
  system.Place(1, {0, 0});
  system.Place(10, {0, 0});
  pstream::omemstream os;
  writePtr(os, system.Array.get());  // the apparatus records come with the array
  TScriptedStatus status;
  pstream::imemstream is(os.bytes());
  TApparatusArray* read = nullptr;
  readPtr(is, read);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetItemsInContainer(), 2);
  EXPECT_EQ((*read)[0]->Parent(), nullptr);
  TFakeCanvas canvas;
  read->SetParents(&canvas);
  EXPECT_EQ(canvas.Children().size(), 2u);
  delete read;  // the canvas deletes them
  EXPECT_EQ(canvas.Children().size(), 2u);

  // Without a parent the array is their only holder and deletes them.
  pstream::imemstream again(os.bytes());
  TApparatusArray* orphans = nullptr;
  readPtr(again, orphans);
  ASSERT_NE(orphans, nullptr);
  delete orphans;
}

TEST(ApparatusArray, ShiftMovesTheSymbolsButNotTheirBoxes) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});
  TApparatus* b = system.Place(10, {0, 0});
  system.Array->Shift(10, 0);
  EXPECT_EQ(a->GetRefPoint(), (POINT{310, 200}));
  EXPECT_EQ(b->GetRefPoint(), (POINT{10, 0}));
  EXPECT_EQ(a->GetResultBox()->GetRefPoint(), (POINT{250, 150}));
}

TEST(ApparatusArray, DeletesOnlyWhatItIsAskedTo) {
  TFakeEnergySystem system;
  system.Place(1, {0, 0});
  system.Place(10, {0, 0});
  system.Array->DeleteApparatusObject(7);
  EXPECT_EQ(system.Array->GetItemsInContainer(), 2);
  system.Array->DeleteApparatusObject(1);
  EXPECT_EQ(Numbers(*system.Array), std::vector<int>{2});
  ASSERT_EQ(system.Canvas->Children().size(), 1u);
  EXPECT_EQ(dynamic_cast<TApparatus*>(system.Canvas->Children()[0])->GetNumber(), 2);
}

TEST(ApparatusArray, PlantWideChanges) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  system.Array->SetStepColor(1);
  EXPECT_EQ(a->GetPenColor(), gui::RGB(0, 0, 255));
  system.Array->ResetColor(1);
  EXPECT_EQ(a->GetPenColor(), gui::RGB(0, 0, 0));
  system.Array->SetStepColor(9);  // nobody has it

  a->GetResultBox()->Show();
  system.Array->InitResults();
  EXPECT_FALSE(a->GetResultBox()->IsVisible());

  TFakeCanvas other;
  system.Array->SetParents(&other);
  EXPECT_EQ(a->Parent(), &other);
  a->SetParent(system.Canvas);

  a->SetName("Main boiler");
  system.Place(10, {0, 0});
  std::ostringstream os;
  system.Array->printOn(os);
  const std::string text = os.str();
  EXPECT_LT(text.find("Apparatus no. 1\n"), text.find("Apparatus no. 2\n"));
  EXPECT_NE(text.find("Name\t\t: Main boiler\n"), std::string::npos);
}

// The program's status dialog on its own template, shown while reading and
// gone afterwards.
TEST(ApparatusArray, ReadsUnderTheProgramsStatusDialog) {
  using K = gui::TControlKind;
  static constexpr gui::TControlTemplate controls[] = {{kadro::IdStatusText, K::Static, "", 10, 10, 180, 10, 0}};
  static constexpr gui::TDialogTemplate statusTemplate{"Corvane", 200, 30, "Helv", 8, controls};
  gui::TModule::Application().AddDialog("StatusDialog", statusTemplate);

  TFakeEnergySystem system;
  system.Place(1, {0, 0});
  const std::vector<std::uint8_t> bytes = system.Save();
  ASSERT_TRUE(system.Load(bytes));
  EXPECT_EQ(system.Array->GetItemsInContainer(), 1);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

}  // namespace
}  // namespace corvane::apparatus
