// The gasifier, reactor, saturator, scrubber and separator as a user meets
// them: placed from the palette, connected, edited in their dialogs, saved
// and reopened, and written to the data set; the coal gasification drawn
// through the program's windows and calculated as its example.

#include <string>
#include <vector>

#include "frontend/apparatus/kinds.h"
#include "frontend/resultview/apparatus_box.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Kind = apparatus::DiagramType;
namespace CT = pipe::ConnectionType;

// Each kind between a source and a sink of gas: its inlet and outlet taken
// from its own points, one value typed into its dialog.
TEST_F(Scenario, EachChemicalKindIsPlacedConnectedEditedSavedReopenedAndWritten) {
  struct Case {
    int kind;
    int engineType;
    POINT inlet, outlet;  // relative to the apparatus
    const char* slot;
    double value;
  };
  const Case cases[] = {
      {Kind::Gasifier, 23, {-60, 0}, {60, 0}, "TREACT", 1400},
      {Kind::Reactor, 27, {-20, 0}, {20, 0}, "TWGS", 250},
      {Kind::Saturator, 28, {-15, 10}, {0, -35}, "RELHUM", 0.95},
      {Kind::Scrubber, 25, {-20, -20}, {20, -20}, "POUT", 12.5},
      {Kind::Separator, 26, {-15, -10}, {15, -10}, "DELP5", 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    User->NewPlant();
    TApparatus& source = User->Place(Kind::SinkSource, {100, 300});
    TApparatus& unit = User->Place(c.kind, {300, 300});
    TApparatus& sink = User->Place(Kind::SinkSource, {500, 300});
    const POINT in = unit.GetRefPoint() + c.inlet, out = unit.GetRefPoint() + c.outlet;
    User->Connect(CT::Gas, source, {115, 300}, {{in.x - 40, 300}, {in.x - 40, in.y}}, unit, in);
    User->Connect(CT::Gas, unit, out, {{out.x, 250}, {460, 250}, {460, 300}}, sink, {485, 300});
    User->EnterValues(unit, {{c.slot, c.value}});
    const int number = unit.GetNumber();
    const fs::path file = Folder / ("kind" + std::to_string(c.kind) + ".cir");
    User->SaveAs(file);
    User->Close();
    User->Open(file);
    TApparatus& read = ApparatusNumbered(User->Plant(), number);
    EXPECT_EQ(read.GetType(), c.kind);
    EXPECT_EQ(read.EngineType(), c.engineType);
    bool found = false;
    for (const apparatus::TProperty& p : read.NormalSlots) {
      if (std::string(p.GetName()) != c.slot) continue;
      found = true;
      EXPECT_DOUBLE_EQ(p.GetValue(), c.value);
    }
    EXPECT_TRUE(found) << c.slot;
    const std::string data = DataSetOf(User->Plant());
    const std::size_t at = data.find("NO=" + std::to_string(number) + ", TYPE=" + std::to_string(c.engineType) + ",");
    ASSERT_NE(at, std::string::npos) << data;
    const std::string record = data.substr(at, data.find("&END", at) - at);
    const std::size_t key = record.find(std::string(c.slot) + "=");
    ASSERT_NE(key, std::string::npos) << record;
    EXPECT_DOUBLE_EQ(std::stod(record.substr(key + std::string(c.slot).size() + 1)), c.value) << record;
    User->Close();
  }
}

// examples/coal-gasification drawn from the palettes, saved, reopened and
// calculated: every pipe's state as the example's kept listing gives it.
TEST_F(Scenario, CoalGasificationDrawnSavedReopenedAndCalculatedGivesTheExamplesPipes) {
  User->NewPlant();
  ASSERT_NO_THROW(DrawCoalGasification(*User));
  const fs::path file = Folder / "coal-gasification.cir";
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  ExpectPipeRowsAsKept(Listing, "coal-gasification", 13, CoalGasificationMedium);
}

// The number a box line shows before its unit ("symbol = value unit").
double ShownValue(const QString& line) {
  const QStringList words = line.section(QLatin1Char('='), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return words.isEmpty() ? 0 : words[0].toDouble();
}

// The shipped chemical plants calculated with result boxes on their
// apparatus: each box shows what the apparatus works out from the
// calculated pipes (the humidity from the leaving gas's composition) or
// what its dialog was given.
TEST_F(Scenario, ChemicalKindsBoxesShowTheirValuesAfterARun) {
  struct Shown {
    int apparatus;
    const char* description;
    double value, tolerance;
  };
  const struct {
    const char* example;
    std::vector<Shown> shown;
  } plants[] = {
      {"humidification",
       {{3, "Relative humidity of the leaving gas", 0.99, 0.005},
        {3, "Pressure drop, gas side", 0, 1e-5},
        {8, "Relative humidity of the leaving gas", 0.99, 0.005}}},
      {"shift-reactor", {{2, "Shift temperature", 400, 0}, {5, "Methane reforming temperature", 700, 0}}},
      // The jacket water enters at 50 bar and leaves at 49.5.
      {"coal-gasification", {{8, "Pressure drop to outlet 6", 0.2, 1e-5}, {4, "Pressure drop, primary side", 0.5, 1e-5}}},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.example);
    ASSERT_NO_THROW(OpenExample(std::string(plant.example)));
    if (!User->Canvas().DisplayStatus().ResultsShown) User->Choose(canvas::CanvasCmd::SwitchResults);
    for (const Shown& s : plant.shown) {
      TApparatus& a = ApparatusNumbered(User->Plant(), s.apparatus);
      if (!a.GetResultBox()->IsVisible()) {
        ASSERT_NO_THROW(User->ShowResults(a));
      }
    }
    Calculate();
    EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
    for (const Shown& s : plant.shown) {
      ASSERT_NO_THROW(User->ChooseResults(ApparatusNumbered(User->Plant(), s.apparatus), {s.description}));
      User->Canvas().GetWidget()->repaint();
      QApplication::processEvents();
      const std::vector<QString> box = ApparatusNumbered(User->Plant(), s.apparatus).GetResultBox()->LineTexts();
      ASSERT_EQ(box.size(), 1u) << s.description;
      EXPECT_NEAR(ShownValue(box[0]), s.value, s.tolerance) << s.description << ": " << box[0].toStdString();
    }
    Script().Answer(gui::IdNo);
    User->Close();
  }
}

}  // namespace
}  // namespace corvane::scenario::testing
