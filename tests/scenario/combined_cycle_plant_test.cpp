// The bundled combined cycle opened and calculated with Calculation > Run:
// its net efficiency against a hand calculation of the same cycle from the
// pipe states of the listing. The gas turbine alone is checked against its
// catalogue rating in gas_turbine_scenario_test.cpp.

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/app/commands.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/pipe/pipe_dialog.h"
#include "platform/gui/dialog.h"
#include "platform/outside/tables/table_dialog.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::combined_cycle_plant_test {
namespace {

using gasturbine::TGasTurbine;

// The value after the first "|" that follows the text on its line of the
// listing.
double ValueAfterBar(const std::string& listing, const std::string& text) {
  const std::string line = LineWith(listing, text);
  const std::size_t bar = line.find('|', line.find(text) + text.size());
  return bar == std::string::npos ? 0 : std::stod(line.substr(bar + 1));
}

// The lower heating value of the pipe's fluid in MJ/kg, from the listing's
// table of heating values.
double LowerHeatingValue(const std::string& listing, int pipe) {
  std::istringstream in(listing.substr(listing.find("HEATING VALUES OF FLUIDS IN PIPES")));
  for (std::string line; std::getline(in, line);) {
    int number = 0;
    double lhv = 0;
    if (std::sscanf(line.c_str(), "%d %lf", &number, &lhv) == 2 && number == pipe) return lhv;
  }
  return 0;
}

class CombinedCycle : public Scenario {};

// The hand calculation, with the states of the listing (pipe numbers of
// examples/combined-cycle/README.md):
//   steam raised by the exhaust's heat,
//     m_s = m_g (h_1 - h_4) / (h_10 - h_5)
//         = 145.83 (-498.53 + 943.04) / (3365.56 - 168.39) = 20.275 kg/s;
//   steam turbine at the generator, with its efficiency of 0.98,
//     P_st = 0.98 m_s (h_10 - h_11) = 0.98 x 20.275 x 1016.72 = 20201.8 kW;
//   feed pump at its shaft, with its mechanical efficiency of 0.95,
//     P_p = m_s (h_5 - h_12) / 0.95 = 20.275 x 5.02 / 0.95 = 107.1 kW;
//   the gas turbine's 41890 kW, and the fuel's heat from its flow and
//   lower heating value, Q = 2.6171 kg/s x 50027.3 kJ/kg = 130926.4 kW;
//   net efficiency (41890 + 20201.8 - 107.1) / 130926.4 = 47.34 %.
TEST_F(CombinedCycle, NetEfficiencyAsTheHandCalculationOfItsPipeStates) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  EXPECT_EQ(Messages.find("WARNING"), std::string::npos) << Messages;

  TGasTurbine* gt = nullptr;
  for (TApparatus* each : User->Plant().Apparatus())
    if (auto* g = dynamic_cast<TGasTurbine*>(each)) gt = g;
  ASSERT_NE(gt, nullptr);
  const document::TEngineNumbers numbers(User->Plant());
  const int fuelPipe = numbers.Pipe(gt->GetPipe(TGasTurbine::FuelPipe)->GetNumber());
  const std::map<int, TPipeState> pipe = PipeStates(Listing);
  for (const int number : {1, 4, 5, 10, 11, 12, fuelPipe}) ASSERT_TRUE(pipe.contains(number)) << number;

  constexpr double kGasTurbinePower = 41890, kGeneratorEfficiency = 0.98, kPumpMechanicalEfficiency = 0.95;
  const double steam = pipe.at(1).Flow * (pipe.at(1).StartEnthalpy - pipe.at(4).EndEnthalpy) /
                       (pipe.at(10).StartEnthalpy - pipe.at(5).StartEnthalpy);
  EXPECT_NEAR(steam, pipe.at(10).Flow, 1e-3 * steam);
  const double turbine = kGeneratorEfficiency * steam * (pipe.at(10).EndEnthalpy - pipe.at(11).StartEnthalpy);
  const double pump = steam * (pipe.at(5).StartEnthalpy - pipe.at(12).EndEnthalpy) / kPumpMechanicalEfficiency;
  const double fuelHeat = pipe.at(fuelPipe).Flow * LowerHeatingValue(Listing, fuelPipe) * 1000;
  const double net = kGasTurbinePower + turbine - pump;
  EXPECT_NEAR(fuelHeat, 130926.4, 1);
  EXPECT_NEAR(net / fuelHeat * 100, 47.34, 0.01);
  EXPECT_NEAR(ValueAfterBar(Listing, "| NET POWER   ||"), net, 1e-3 * net);
  EXPECT_NEAR(ValueAfterBar(Listing, "|             ||      NET "), net / fuelHeat * 100, 0.01);
}

// The data set the program writes for the plant file is the example's
// INFILE1 but for the title line (the plant's description, which the
// hand-kept data set leaves as the new one's): the &COMPND record that names
// the gas turbine's parts within its border among the rest.
TEST_F(CombinedCycle, ThePlantFileWritesTheExamplesDataSet) {
  fs::path copy;
  ASSERT_NO_THROW(copy = OpenExample("combined-cycle"));
  Calculate();
  const auto body = [](const std::string& text) { return text.substr(text.find("\r\n")); };
  const std::string written = Bytes(fs::path(copy).replace_extension(".in#"));
  const std::string example = Bytes(fs::path(EXAMPLES_DIR) / "combined-cycle" / "INFILE1");
  EXPECT_NE(written.find(" &COMPND\tNO=1, APNAME='Gas Turbine', \r\n\t\tPARTS=13, 15, 16, 17, 18, 19, 20  &END"),
            std::string::npos)
      << written;
  EXPECT_EQ(body(written), body(example));
}

// After the run the gas turbine's dialog gives the fuel's heating value
// the run used, as the listing's table of heating values has it, whole in
// its box.
TEST_F(CombinedCycle, TheGasTurbineDialogShowsTheRunsHeatingValue) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  TGasTurbine* gt = nullptr;
  for (TApparatus* each : User->Plant().Apparatus())
    if (auto* g = dynamic_cast<TGasTurbine*>(each)) gt = g;
  ASSERT_NE(gt, nullptr);
  const document::TEngineNumbers numbers(User->Plant());
  const double listed = LowerHeatingValue(Listing, numbers.Pipe(gt->GetPipe(TGasTurbine::FuelPipe)->GetNumber()));
  ASSERT_NEAR(listed, 50.03, 0.01);
  QString fuel;
  int hidden = -1;
  ASSERT_NO_THROW(User->EditInDialog(*gt, [&](gui::TDialog& dialog) {
    auto* box = qobject_cast<QPlainTextEdit*>(dialog.Item(gasturbine::GasTurbineDlgIds::FuelEdit));
    if (!box) return;
    QApplication::processEvents();
    fuel = box->toPlainText();
    hidden = box->verticalScrollBar()->maximum();
  }));
  const qsizetype at = fuel.indexOf("LHV = ");
  ASSERT_GE(at, 0) << fuel.toStdString();
  // Each rounds to its last digit, 0.05 kJ/kg either way.
  EXPECT_NEAR(fuel.mid(at + 6).section(' ', 0, 0).toDouble(), listed * 1000, 0.1 + 1e-6) << fuel.toStdString();
  EXPECT_TRUE(fuel.endsWith(" kJ/kg")) << fuel.toStdString();
  EXPECT_EQ(hidden, 0) << "the box scrolls to show its text";
}

// Every list that offers the plant's pipes or apparatus to choose from
// names the apparatus by the numbers the scheme shows: the gas turbine's
// exhaust runs from the gas turbine, never from its internal turbine.
TEST_F(CombinedCycle, EveryPickerNamesApparatusByTheNumbersTheSchemeShows) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  Calculate();
  std::set<int> shown;
  for (TApparatus* each : User->Plant().Apparatus())
    if (!gasturbine::CompoundOf(*each)) shown.insert(each->GetNumber());
  // "Pipe 1 (1 to 2)": the pipe's number, then its two apparatus.
  QStringList lines;
  gui::SetModalHook([&](QDialog& dialog) {
    auto* list = qobject_cast<QListWidget*>(
        dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog))->Item(tables::TableDialogId::Pipes));
    for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
    QTest::mouseClick(dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog))->Item(gui::IdCancel),
                      Qt::LeftButton);
  });
  User->Choose(app::Cmd::NewTable);
  gui::SetModalHook({});
  ASSERT_FALSE(lines.isEmpty());
  const QRegularExpression pipe(QStringLiteral("^Pipe \\d+ \\((\\d+) to (\\d+)\\)$"));
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = pipe.match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    for (const int end : {1, 2})
      EXPECT_TRUE(shown.contains(match.captured(end).toInt())) << line.toStdString();
  }
  EXPECT_TRUE(lines.contains(QStringLiteral("Pipe 1 (1 to 2)"))) << lines.join('\n').toStdString();

  // The pipe dialog's apparatus whose input a run may vary for the pipe's
  // mass flow: "<number>  <name>".
  QStringList offered;
  ASSERT_NO_THROW(User->EditPipe(PipeNumbered(User->Plant(), 5), [&](QDialog& dialog) {
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    auto* varied = qobject_cast<QComboBox*>(owner->Item(pipe::PipeDlgIds::VariedApparatus));
    for (int i = 1; varied && i < varied->count(); ++i) offered << varied->itemText(i);
    QTest::mouseClick(owner->Item(gui::IdCancel), Qt::LeftButton);
  }));
  ASSERT_FALSE(offered.isEmpty());
  for (const QString& each : offered) EXPECT_TRUE(shown.contains(each.section(' ', 0, 0).toInt())) << each.toStdString();
}

}  // namespace
}  // namespace corvane::scenario::testing::combined_cycle_plant_test
