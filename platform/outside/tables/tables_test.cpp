// The result tables on the steam plant's export file: what each standard
// table lists, its cells as the window and the clipboard show them, the
// user's table through its dialog and its saved form, and the tables of an
// older file.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/tables/standard_tables.h"
#include "platform/outside/tables/table_dialog.h"
#include "platform/outside/tables/test_plant.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::tables {
namespace {

using gui::testing::Script;
using testing::TPlant;

std::vector<QString> Titles(const ovista::TCirraDoc& plant) {
  std::vector<QString> titles;
  for (ovista::TCirraDoc* child : plant.Children()) {
    if (auto* table = dynamic_cast<TTable*>(child)) titles.push_back(table->GetName());
  }
  return titles;
}

TEST(StandardTables, AreMadeOnceEachWithTheLossesOnlyWhereAPipeLosesAndShowTheLinkedResults) {
  TPlant plant;
  TStandardTableGenerator generator(plant, plant.Results);
  ASSERT_EQ(generator.GetTableTypes(),
            (std::vector<int>{Contents::PipeData, Contents::EnergyExergy, Contents::Losses, Contents::EnergyBalance,
                              Contents::RotatingEquipment, Contents::MotorsAndGenerators, Contents::HeatExchangers,
                              Contents::SystemEfficiencies, Contents::AppliedFluids}));
  for (int round = 0; round < 2; ++round) {
    for (const int type : generator.GetTableTypes()) generator.Generate(type);
  }
  EXPECT_EQ(Titles(plant), (std::vector<QString>{"Data for all pipes", "Energy and exergy flows", "Losses in pipes",
                                                 "Energy balance", "Rotating equipment", "Motors and generators",
                                                 "Heat exchanging equipment", "System efficiencies",
                                                 "Applied fluids"}));

  // Both ends of every pipe, in the order of the file; the listing's
  // pipe 9 (wet steam into the condenser) and the losses of the heaters'
  // drains 13 and 17, the pipes whose state changes along them (2.2 to
  // 0.1 bar, 123.25 to 45.81 °C; 22 to 5 bar, 217.26 to 151.84 °C), their
  // exergy loss not known in a run without an environment.
  const TTableGrid pipes = FindTable(plant, "Data for all pipes")->Grid();
  ASSERT_EQ(pipes.Rows.size(), 34u);
  EXPECT_EQ(pipes.Rows[16], (QStringList{"9", "WATERSTM", "Inlet", "8.7929", "0.48808", "125.68919", "0.1000",
                                         "45.81", "2522.56", "7.9566", "97.44"}));
  EXPECT_EQ(pipes.Rows[33][2], "Outlet");
  EXPECT_EQ(pipes.Rows[33][6], "5.0000");
  const TTableGrid losses = FindTable(plant, "Losses in pipes")->Grid();
  ASSERT_EQ(losses.Rows.size(), 2u);
  EXPECT_EQ(losses.Rows[0], (QStringList{"13", "WATERSTM", "0.00", "0.0000", "2.1000", "2.1000", "77.44", "0.00",
                                         "0.1079", "0.00", "-"}));
  EXPECT_EQ(losses.Rows[1], (QStringList{"17", "WATERSTM", "0.00", "0.0000", "17.0000", "17.0000", "65.42", "0.00",
                                         "0.0525", "0.00", "-"}));
  // Without results the tables show no rows.
  plant.Linked = false;
  EXPECT_TRUE(FindTable(plant, "Data for all pipes")->Grid().Rows.empty());
}

// The apparatus tables against the steam plant's listing, row by row: its
// energy balance, rotating equipment, motors and generators and heat
// exchanging equipment (their numbers to the listing's digits; the
// listing's rows of pipes and its total under the energy balance are not
// in the table).
TEST(StandardTables, ApparatusTablesShowTheListingsRows) {
  TPlant plant;
  TStandardTableGenerator generator(plant, plant.Results);
  for (const int type : generator.GetTableTypes()) generator.Generate(type);
  const struct {
    const char* Title;
    QStringList Headers;
    std::vector<QStringList> Rows;
  } cases[] = {
      {"Energy balance",
       {"No", "Apparatus", "Type", "Based on enthalpy flows", "Total energy, Def. 1 (HHV)", "Total energy, Def. 2 (LHV)"},
       {{"1", "BOILER", "1", "-29.364", "-29.364", "-29.364"},
        {"3", "REHEATER", "2", "-4.911", "-4.911", "-4.911"},
        {"2", "TURBINE", "3", "4.487", "4.487", "4.487"},
        {"4", "TURBINE", "3", "9.040", "9.040", "9.040"},
        {"5", "CONDENSER", "4", "-0.000", "-0.000", "-0.000"},
        {"6", "FL. HEATER", "5", "-0.000", "-0.000", "-0.000"},
        {"10", "FL. HEATER", "5", "-0.000", "0.000", "0.000"},
        {"7", "DEAERATOR", "7", "-0.000", "0.000", "0.000"},
        {"8", "PUMP", "8", "-0.006", "-0.006", "-0.006"},
        {"9", "PUMP", "8", "-0.155", "-0.155", "-0.155"},
        // The export keeps 1231264.5 kW where the listing rounds 1231.265.
        {"11", "SINK/SOURCE", "10", "-42.053", "10.412", "1231.264"},
        {"12", "SINK/SOURCE", "10", "62.962", "10.497", "-1210.356"}}},
      {"Rotating equipment",
       {"No", "Apparatus", "Type", "Isentropic eff.", "Mechanical eff.", "Exhaust losses"},
       {{"2", "TURBINE", "3", "85.00", "100.00", ""},
        {"4", "TURBINE", "3", "85.00", "100.00", ""},
        {"8", "PUMP", "8", "80.00", "100.00", ""},
        {"9", "PUMP", "8", "80.00", "100.00", ""}}},
      {"Motors and generators",
       {"No", "Apparatus", "Type", "Mechanical eff.", "Electrical eff.", "Both"},
       {{"1", "GENERATOR", "", "", "", "98.00"},
        {"8", "PUMP", "8", "95.00", "100.00", "95.00"},
        {"9", "PUMP", "8", "95.00", "100.00", "95.00"}}},
      {"Heat exchanging equipment",
       {"No", "Apparatus", "Type", "Heat transmitted", "High terminal temp. difference",
        "Low terminal temp. difference", "Flow direction"},
       {{"5", "CONDENSER", "4", "20908.90", "15.81", "25.81", "Counter"},
        {"6", "FL. HEATER", "5", "3147.13", "3.00", "77.40", "Counter"},
        {"10", "FL. HEATER", "5", "3189.55", "3.00", "63.77", "Counter"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    const TTable* table = FindTable(plant, c.Title);
    ASSERT_NE(table, nullptr);
    const TTableGrid grid = table->Grid();
    EXPECT_EQ(grid.Headers, c.Headers);
    EXPECT_EQ(grid.Rows, c.Rows);
  }
  EXPECT_EQ(FindTable(plant, "Heat exchanging equipment")->Grid().Units,
            (QStringList{"", "", "", "[kJ/s]", "[K]", "[K]", ""}));
  // Without results: the headers, no rows.
  plant.Linked = false;
  EXPECT_TRUE(FindTable(plant, "Energy balance")->Grid().Rows.empty());
  EXPECT_EQ(FindTable(plant, "Energy balance")->Grid().Headers.size(), 6);
}

// A pump whose total drive efficiency alone was given (93.06 %): the
// results hold 100 % for the mechanical and the electrical part, which
// the listing leaves blank, printing the total only; so does the table.
TEST(StandardTables, ADriveWithItsTotalEfficiencyAloneShowsNoParts) {
  TPlant plant;
  auto* pump = dynamic_cast<nerida::TAResultCombination*>(plant.Results.Get(nerida::lookup::kApparatus, 8));
  ASSERT_NE(pump, nullptr);
  for (const auto& [code, value] : {std::pair{414, 100.0f}, {428, 100.0f}, {465, 93.06f}})
    *static_cast<float*>(pump->Get(code, 0)->Value()) = value;
  TStandardTableGenerator(plant, plant.Results).Generate(Contents::MotorsAndGenerators);
  const TTableGrid grid = FindTable(plant, "Motors and generators")->Grid();
  ASSERT_EQ(grid.Rows.size(), 3u);
  EXPECT_EQ(grid.Rows[1], (QStringList{"8", "PUMP", "8", "-", "-", "93.06"}));
  EXPECT_EQ(grid.Rows[2], (QStringList{"9", "PUMP", "8", "95.00", "100.00", "95.00"}));
}

// A compound apparatus's parts and internal pipes are the engine's means of
// calculating it: no table lists them, nor their numbers; a row a kind
// relabels to another type (the gas turbine's row of the whole machine,
// type 30) leaves the tables of its old type.
TEST(StandardTables, ACompoundsPartsAreInNoTable) {
  TPlant plant;
  constexpr int Compound = 50;
  plant.Results.Get(nerida::lookup::kApparatus, 2)->SetOwnerCompound(Compound);
  plant.Results.Get(nerida::lookup::kPipe, 9)->SetOwnerCompound(Compound);
  auto* machine = dynamic_cast<nerida::TApparatusResult*>(plant.Results.Get(nerida::lookup::kApparatus, 4));
  ASSERT_NE(machine, nullptr);
  *static_cast<std::int32_t*>(machine->Get(nerida::code::kApparatusType, 0)->Value()) = 30;
  EXPECT_EQ(machine->ApparatusType(), 30);
  TStandardTableGenerator generator(plant, plant.Results);
  for (const int type : generator.GetTableTypes()) generator.Generate(type);

  const auto numbers = [&](const char* title) {
    std::vector<QString> first;
    for (const QStringList& row : FindTable(plant, title)->Grid().Rows) first.push_back(row.front());
    return first;
  };
  EXPECT_EQ(numbers("Energy balance"),
            (std::vector<QString>{"1", "3", "4", "5", "6", "10", "7", "8", "9", "11", "12"}));
  EXPECT_EQ(numbers("Rotating equipment"), (std::vector<QString>{"8", "9"}));
  const std::vector<QString> pipes = numbers("Data for all pipes");
  EXPECT_EQ(pipes.size(), 32u);
  EXPECT_EQ(std::count(pipes.begin(), pipes.end(), "9"), 0);
}

TEST(StandardTables, WithoutALossNoLossesTable) {
  TPlant plant;
  // The heaters' drains are the pipes whose state changes along them.
  for (const int number : {13, 17}) {
    auto* drain = dynamic_cast<nerida::TAResultCombination*>(plant.Results.Get(nerida::lookup::kPipe, number));
    ASSERT_NE(drain, nullptr);
    for (const int code : {303, 304}) *static_cast<float*>(drain->Get(code, 1)->Value()) = *drain->FloatOf(code, 0);
  }
  const std::vector<int> types = TStandardTableGenerator(plant, plant.Results).GetTableTypes();
  EXPECT_EQ(std::count(types.begin(), types.end(), Contents::Losses), 0);
}

TEST(TableGrid, GoesToTheClipboardAsTabSeparatedLinesAndToTheWindowInAlignedColumns) {
  TPlant plant;
  TUserPipeTable table(&plant, "Live steam", Contents::EnergyExergy, {3});
  const TTableGrid grid = table.Grid();
  EXPECT_EQ(grid.TabSeparated(),
            "Pipe\tMedium\tEnd\tMass flow [kg/s]\tEnergy flow [kW]\tSpecific exergy [kJ/kg]\tExergy flow [kW]\t"
            "Chemical exergy flow [kW]\tHeating value flow (HHV) [kW]\r\n"
            "3\tWATERSTM\tInlet\t11.9599\t39110.45\t-\t-\t-\t0.00\r\n"
            "3\tWATERSTM\tOutlet\t11.9599\t39110.45\t-\t-\t-\t0.00\r\n");
  const QStringList lines = grid.Lines();
  ASSERT_EQ(lines.size(), 5);
  // Every line as wide as the others, the numbers right under the ends of
  // their headers.
  for (const QString& line : lines.mid(1)) {
    if (!line.isEmpty()) {
      EXPECT_EQ(line.size(), lines[0].size()) << line.toStdString();
    }
  }
  EXPECT_EQ(lines[3].indexOf("39110.45") + 8, lines[0].indexOf("Energy flow") + 11);
  EXPECT_TRUE(lines[3].startsWith("   3  WATERSTM  Inlet ")) << lines[3].toStdString();
  EXPECT_TRUE(lines[0].startsWith("Pipe  Medium    End   ")) << lines[0].toStdString();

  // The window copies what the table shows.
  table.Edit(nullptr);
  auto* view = dynamic_cast<ovista::TViewInWindow*>(table.FindView(ovista::ViewKind::DocumentWindow));
  ASSERT_NE(view, nullptr);
  auto* window = dynamic_cast<TTableWindow*>(view->Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Lines(), lines);
  window->CmEditCopy();
  EXPECT_EQ(QApplication::clipboard()->text(), grid.TabSeparated());
}

// Runs the dialog with `work` inside while it is shown; its answer.
int Drive(gui::TDialog& dialog, const std::function<void(gui::TDialog&)>& work) {
  const gui::TModalHook old = gui::SetModalHook([&](QDialog&) { work(dialog); });
  const int answer = dialog.Execute();
  gui::SetModalHook(old);
  return answer;
}

void ClickLine(gui::TDialog& dialog, const QString& text) {
  auto* list = qobject_cast<QListWidget*>(dialog.Item(TableDialogId::Pipes));
  ASSERT_NE(list, nullptr);
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  list->scrollToItem(found[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found[0]).center());
}

// The exergies of the pipes are values only against an environment: the
// steam plant's run has none and its exergy cells say so ("-", not a zero
// exergy); the same plant with an environment shows its listing's exergy
// flows (OUTFIL1, energy and exergy flows: pipe 3 carries 16887.76 kW, no
// chemical exergy).
TEST(TableGrid, ShowsExergiesOnlyForARunWithAnEnvironment) {
  const struct {
    const char* Example;
    int Contents;
    int Pipe;
    QStringList Exergies;
  } cases[] = {
      {"steam-plant", Contents::EnergyExergy, 3, {"-", "-"}},
      {"steam-plant-exergy", Contents::EnergyExergy, 3, {"16887.76", "0.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Example) + " " + std::to_string(c.Contents));
    TPlant plant((std::string(GOLDEN_DIR) + "/" + c.Example + "/OUTFIL4").c_str());
    TUserPipeTable table(&plant, "Pipe", c.Contents, {c.Pipe});
    const TTableGrid grid = table.Grid();
    ASSERT_FALSE(grid.Rows.empty());
    QStringList exergies;
    for (qsizetype i = 0; i < grid.Headers.size(); ++i)
      if (grid.Headers[i].contains(QRegularExpression("(?i)exergy (flow|loss)"))) exergies << grid.Rows.front()[i];
    EXPECT_EQ(exergies, c.Exergies);
  }
}

TEST(TableDialog, MakesATableOfThePipesClickedAndRefusesNoPipesOrATitleInUse) {
  TPlant plant;
  TStandardTableGenerator(plant, plant.Results).Generate(Contents::PipeData);
  TTable* made = nullptr;
  TTableDialog dialog(nullptr, plant, &plant.Results, made);
  Script().Reset();
  Script().Answer(gui::IdOk);
  Script().Answer(gui::IdOk);
  const int answer = Drive(dialog, [&](gui::TDialog& d) {
    auto* title = qobject_cast<QLineEdit*>(d.Item(TableDialogId::Title));
    EXPECT_EQ(title->text(), "Table 1");
    EXPECT_EQ(qobject_cast<QListWidget*>(d.Item(TableDialogId::Pipes))->count(), 17);
    QTest::mouseClick(d.Item(gui::IdOk), Qt::LeftButton);  // no pipe chosen
    ClickLine(d, "Pipe 9 (4 to 5)");
    ClickLine(d, "Pipe 3 (1 to 2)");
    title->clear();
    QTest::keyClicks(title, "Data for all pipes");
    QTest::mouseClick(d.Item(gui::IdOk), Qt::LeftButton);  // the standard table's title
    title->clear();
    QTest::keyClicks(title, "Turbine inlets");
    auto* contents = qobject_cast<QComboBox*>(d.Item(TableDialogId::Contents));
    contents->setCurrentIndex(1);
    QTest::mouseClick(d.Item(gui::IdOk), Qt::LeftButton);
  });
  EXPECT_EQ(answer, gui::IdOk);
  ASSERT_EQ(Script().Calls().size(), 2u);
  EXPECT_EQ(Script().Calls()[0].Text, "No pipe selected....");
  EXPECT_EQ(Script().Calls()[1].Text, "A table with this title exists already....");
  auto* user = dynamic_cast<TUserPipeTable*>(made);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->Parent(), &plant);
  EXPECT_EQ(user->GetName(), "Turbine inlets");
  EXPECT_EQ(user->GetContents().Id, Contents::EnergyExergy);
  // The list's order, not the clicks'.
  EXPECT_EQ(user->PipeNumbers(), (std::vector<std::int32_t>{3, 9}));

  // "All pipes" and Cancel: nothing made.
  TTable* none = made;
  TTableDialog again(nullptr, plant, &plant.Results, none);
  EXPECT_EQ(Drive(again,
                  [](gui::TDialog& d) {
                    QTest::mouseClick(d.Item(TableDialogId::AllPipes), Qt::LeftButton);
                    EXPECT_EQ(qobject_cast<QListWidget*>(d.Item(TableDialogId::Pipes))->selectedItems().size(), 17);
                    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Item(TableDialogId::Title))->text(), "Table 2");
                    QTest::mouseClick(d.Item(gui::IdCancel), Qt::LeftButton);
                  }),
            gui::IdCancel);
  EXPECT_EQ(none, nullptr);
}

TEST(UserPipeTable, KeepsTitleContentsAndPipesInItsSavedForm) {
  TPlant plant;
  TUserPipeTable table(nullptr, "Feed water", Contents::Losses, {16, 15, 17});
  pstream::omemstream os;
  pstream::writePtr(os, &table);
  pstream::imemstream is(os.bytes());
  TUserPipeTable* read = nullptr;
  pstream::readOwnedPtr(is, read);
  ASSERT_TRUE(is.good()) << is.reason();
  ASSERT_NE(read, nullptr);
  std::unique_ptr<TUserPipeTable> owned(read);
  EXPECT_EQ(read->GetName(), "Feed water");
  EXPECT_EQ(read->Kind(), PipeTableKind);
  EXPECT_EQ(read->GetContents().Id, Contents::Losses);
  EXPECT_EQ(read->PipeNumbers(), (std::vector<std::int32_t>{16, 15, 17}));
  read->SetParent(&plant);
  ASSERT_EQ(read->Grid().Rows.size(), 3u);
  EXPECT_EQ(read->Grid().Rows[2][0], "17");
  owned.release();
}

TEST(OldTables, APipeTableOfTheUsersStaysWithThePipesItShowedAndTheStandardOnesGo) {
  TPlant plant;
  new TTable(&plant, "Data for all pipes", Contents::PipeData);
  new TTable(&plant, "Losses in the pipes", Contents::Losses);
  new TTable(&plant, "My losses", Contents::Losses);
  ConvertOldTables(plant);
  ASSERT_EQ(Titles(plant), std::vector<QString>{"My losses"});
  auto* user = dynamic_cast<TUserPipeTable*>(plant.Children().back());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetContents().Id, Contents::Losses);
  EXPECT_EQ(user->PipeNumbers(), (std::vector<std::int32_t>{13, 17}));
}

}  // namespace
}  // namespace corvane::tables
