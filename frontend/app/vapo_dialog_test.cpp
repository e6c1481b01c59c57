// The water and steam calculator as a user fills it: every input pair of
// both formulations against the engine's own IAPWS-IF97 and IFC-67
// packages, digit for digit as the dialog prints them, and the messages of
// pairs and states that give no number.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/water_if97/front.h"
#include "engine/water_ifc67/state.h"
#include "frontend/app/test_fixture.h"
#include "frontend/app/vapo_dialog.h"

namespace corvane::app::testing::vapo_dialog_test {
namespace {

// The input fields in the dialog's order.
enum Field { P, T, V, H, S, U, Q };
constexpr const char* FieldNames = "PTVHSUQ";

class Calculator : public ProgramFixture {
 protected:
  Calculator() {
    Start();
    OpenCalculator(&Client());
    Dialog = Calculators().back();
  }

  std::vector<TVAPODialog*> Calculators() const {
    std::vector<TVAPODialog*> found;
    for (gui::TWindow* child : Client().Children()) {
      if (auto* calculator = dynamic_cast<TVAPODialog*>(child)) found.push_back(calculator);
    }
    return found;
  }

  QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(Dialog->Item(id)); }
  QString Output(int index) const { return Edit(VapoOutputIds[index])->text(); }
  std::vector<QString> Outputs() const {
    std::vector<QString> texts;
    for (int i = 0; i < VapoOutputs; ++i) texts.push_back(Output(i));
    return texts;
  }
  QString Status() const { return qobject_cast<QLabel*>(Dialog->Item(VapoId::Status))->text(); }

  // The fields typed in (all others emptied), the formulation chosen and
  // Calculate clicked.
  void Calculate(bool if97, const std::map<Field, QString>& given) {
    for (int i = 0; i < VapoInputs; ++i) {
      QLineEdit* edit = Edit(VapoId::FirstInput + i);
      edit->clear();
      const auto value = given.find(static_cast<Field>(i));
      if (value != given.end()) QTest::keyClicks(edit, value->second);
    }
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Dialog->Item(if97 ? VapoId::IF97 : VapoId::IFC67)),
                      Qt::LeftButton);
    QTest::mouseClick(Dialog->Item(VapoId::Calculate), Qt::LeftButton);
  }

  TVAPODialog* Dialog = nullptr;
};

QString G(double value) { return QString::asprintf("%g", value); }
const std::vector<QString> Unknown(VapoOutputs, "?");

// A state without a quality (one phase, or beyond the critical point) has
// the not-given marker there, which the dialog shows as "-".
QString ShownQuality(double fraction) { return fraction == -8888.8 ? QStringLiteral("-") : G(fraction * 100.0); }

// The engine's IAPWS-IF97 in the engine's units (bar, °C, kJ/kg, thermal
// conductivity in kW/(m K)) for the codes P T V H S U X CP DV TC.
std::array<double, 10> EngineIF97(char letter1, double v1, char letter2, double v2) {
  constexpr const char* codes[] = {"P.", "T.", "V.", "H.", "S.", "U.", "X.", "CP.", "DV.", "TC."};
  std::array<double, 10> r{};
  const char l1[] = {letter1, 0}, l2[] = {letter2, 0};
  for (std::size_t i = 0; i < r.size(); ++i) vorcalc::IF97BC(l1, v1, l2, v2, codes[i], std::span<double>(&r[i], 1));
  return r;
}

// What the dialog must show for an IF97 state of the engine.
std::vector<QString> ShownIF97(const std::array<double, 10>& r) {
  std::vector<QString> texts;
  for (int i = 0; i < 6; ++i) texts.push_back(G(r[i]));
  texts.push_back(ShownQuality(r[6]));
  const bool wet = r[6] > 0.0 && r[6] < 1.0;
  texts.push_back(wet ? "?" : G(r[7]));
  texts.push_back(wet ? "?" : G(r[8]));
  texts.push_back(wet ? "?" : G(r[9] * 1000.0));
  return texts;
}

// The states the pairs are read from: compressed liquid, wet steam,
// superheated steam, the near-critical region and supercritical water.
// Enthalpy with internal energy is tried in the liquid only: the server
// takes the state of highest pressure that has them, and a wet state or
// steam shares its h and u with a liquid at high pressure, or with states
// all along its isenthalp.
struct TState {
  char Letter1, Letter2;
  double V1, V2;
  bool ByEnthalpyAndEnergy;
};
constexpr TState States[] = {
    {'P', 'T', 50.0, 80.0, true},    {'T', 'X', 120.0, 0.4, false},    {'P', 'T', 10.0, 300.0, false},
    {'P', 'T', 250.0, 380.0, false}, {'P', 'T', 300.0, 500.0, false},
};

// The typed text of each field at a state: ten significant digits.
std::array<QString, VapoInputs> TypedFields(const TState& state) {
  const std::array<double, 10> r = EngineIF97(state.Letter1, state.V1, state.Letter2, state.V2);
  std::array<QString, VapoInputs> typed;
  for (int i = 0; i < 6; ++i) typed[i] = QString::asprintf("%.10g", r[i]);
  typed[Q] = QString::asprintf("%.10g", r[6] * 100.0);
  return typed;
}

// The value the dialog reads from a typed field: the quality as a fraction.
double ReadBack(Field field, const QString& text) {
  const double value = text.toDouble();
  return field == Q ? value / 100.0 : value;
}

// The engine's IFC-67 pair routine of each pair, null where the calculator
// offers none; the entropy and internal-energy routine takes u first.
vorcalc::PairRoutine EngineIFC67(Field first, Field second) {
  using namespace vorcalc;
  const vorcalc::PairRoutine routines[VapoInputs][VapoInputs] = {
      {nullptr, VAPORPT, VAPORPV, VAPORPH, VAPORPS, VAPORPU, VAPORPX},
      {nullptr, nullptr, VAPORTV, VAPORTH, VAPORTS, VAPORTU, VAPORTX},
      {nullptr, nullptr, nullptr, VAPORVH, VAPORVS, VAPORVU, nullptr},
      {nullptr, nullptr, nullptr, nullptr, VAPORHS, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr, VAPORUS, VAPORSX},
      {},
      {},
  };
  return routines[first][second];
}

std::vector<QString> ShownIFC67(const std::array<double, 9>& r) {
  std::vector<QString> texts;
  for (int i = 0; i < 5; ++i) texts.push_back(G(r[i]));
  texts.push_back(G(r[3] - r[0] * r[2] * 100.0));
  texts.push_back(ShownQuality(r[5]));
  const bool wet = r[5] > 0.0 && r[5] < 1.0;
  texts.push_back(wet ? "?" : G(r[6]));
  texts.push_back(wet ? "?" : G(r[7]));
  texts.push_back(wet ? "?" : G(r[8] * 1000.0));
  return texts;
}

TEST_F(Calculator, OpensWithItsCaptionLimitsAndIF97Chosen) {
  ASSERT_NE(Dialog, nullptr);
  EXPECT_EQ(Dialog->GetWidget()->windowTitle(), "***  Properties of Water and Steam  ***");
  EXPECT_TRUE(Dialog->GetWidget()->isVisible());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(Dialog->Item(VapoId::IF97))->isChecked());
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(Dialog->Item(VapoId::IFC67))->isChecked());
  for (int i = 0; i < VapoInputs; ++i) EXPECT_EQ(Edit(VapoId::FirstInput + i)->maxLength(), 19) << i;
  for (const int id : VapoOutputIds) {
    EXPECT_EQ(Edit(id)->maxLength(), 20) << id;
    EXPECT_TRUE(Edit(id)->isReadOnly()) << id;
  }
}

TEST_F(Calculator, OneBarAndAHundredDegreesGiveTheTenOutputsInBothFormulations) {
  Calculate(true, {{P, "1"}, {T, "100"}});
  EXPECT_EQ(Outputs(), ShownIF97(EngineIF97('P', 1.0, 'T', 100.0)));
  EXPECT_EQ(Status(), "No errors");
  Calculate(false, {{P, "1"}, {T, "100"}});
  for (int i = 0; i < VapoOutputs; ++i) EXPECT_NE(Output(i), "?") << i;
  EXPECT_EQ(Output(0), "1");
  EXPECT_EQ(Output(1), "100");
  EXPECT_EQ(Output(6), "100");  // steam
  EXPECT_EQ(Status(), "");
}

// Every pair of the table, read from each state, in both formulations.
TEST_F(Calculator, EveryPairGivesTheEnginesStateInBothFormulations) {
  constexpr char IF97Letters[] = "PTVHSUX";
  int searched = 0, statesIF97 = 0, statesIFC67 = 0;
  for (const TState& state : States) {
    const std::array<QString, VapoInputs> typed = TypedFields(state);
    const std::array<double, 10> reference = EngineIF97(state.Letter1, state.V1, state.Letter2, state.V2);
    const bool wet = reference[6] > 0.0 && reference[6] < 1.0;
    for (int first = 0; first < VapoInputs; ++first) {
      for (int second = first + 1; second < VapoInputs; ++second) {
        const auto f1 = static_cast<Field>(first), f2 = static_cast<Field>(second);
        const std::string pair{FieldNames[first], FieldNames[second]};
        const std::string where = pair + " from " + state.Letter1 + "=" + std::to_string(state.V1) + " " +
                                  state.Letter2 + "=" + std::to_string(state.V2);
        const double a = ReadBack(f1, typed[first]), b = ReadBack(f2, typed[second]);

        // IF97: the pairs the engine's package takes must agree with it for
        // the very values typed; h-u, h-q and u-q, which the server finds by
        // a search, with the state they were read from.
        const bool bySearch = pair == "HU" || pair == "HQ" || pair == "UQ";
        if (!bySearch || (pair == "HU" ? state.ByEnthalpyAndEnergy : wet)) {
          Calculate(true, {{f1, typed[first]}, {f2, typed[second]}});
          const std::array<double, 10> expected =
              bySearch ? reference : EngineIF97(IF97Letters[first], a, IF97Letters[second], b);
          searched += bySearch;
          if (expected[0] == -8888.8) {
            EXPECT_EQ(Outputs(), Unknown) << where;  // e.g. a saturated end above the critical point
          } else {
            ++statesIF97;
            EXPECT_EQ(Outputs(), ShownIF97(expected)) << "IF97 " << where;
            const bool twoPhase = expected[6] > 0.0 && expected[6] < 1.0;
            EXPECT_EQ(Status(), twoPhase ? "CP, DV, TC not valid for this state" : "No errors") << where;
          }
        }

        // IFC-67: the engine's pair routine with the same values.
        Calculate(false, {{f1, typed[first]}, {f2, typed[second]}});
        const vorcalc::PairRoutine routine = EngineIFC67(f1, f2);
        std::array<double, 9> r;
        r.fill(-8888.8);
        if (routine) {
          const bool swapped = f1 == S && f2 == U;
          vorcalc::VAPOPROP(routine, swapped ? b : a, swapped ? a : b, "P,T,V,H,S,X,CP,DV,TC.", r);
        }
        const bool within = r[0] >= 0.006112444 && r[0] <= 1000.0 && r[1] >= 0.01 && r[1] <= 800.0;
        if (r[0] == -8888.8 || !within) {
          EXPECT_EQ(Outputs(), Unknown) << "IFC-67 " << where;
          EXPECT_EQ(Status(), "Illegal input") << where;
        } else {
          ++statesIFC67;
          EXPECT_EQ(Outputs(), ShownIFC67(r)) << "IFC-67 " << where;
          const bool twoPhase = r[5] > 0.0 && r[5] < 1.0;
          EXPECT_EQ(Status(), twoPhase ? "CP, DV, TC not valid for this state" : "") << where;
        }
      }
    }
  }
  EXPECT_EQ(searched, 2 + 1);  // h-q and u-q at the wet state, h-u in the liquid
  // The quality pairs of states off the saturation line above the critical
  // point, and the four pairs the library has no routine for, are refused;
  // every other pair gave a state.
  EXPECT_EQ(statesIF97, 83);
  EXPECT_EQ(statesIFC67, 78);
}

TEST_F(Calculator, PairsAndStatesWithoutANumberSayWhy) {
  // Fewer than two inputs.
  Calculate(true, {{T, "100"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_EQ(Status(), "");
  Calculate(false, {{T, "100"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_EQ(Status(), "Illegal input");
  // The first field decides: quality has no partner after it.
  Calculate(false, {{Q, "50"}});
  EXPECT_EQ(Status(), "Illegal input");

  // Internal energy with quality: the server finds it, the library has no
  // routine for it; volume with quality neither, though it has one.
  const std::array<double, 10> wet = EngineIF97('T', 100.0, 'X', 0.5);
  const QString u = QString::asprintf("%.10g", wet[5]);
  Calculate(true, {{U, u}, {Q, "50"}});
  EXPECT_EQ(Outputs(), ShownIF97(wet));
  EXPECT_EQ(Status(), "CP, DV, TC not valid for this state");
  Calculate(false, {{U, u}, {Q, "50"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_EQ(Status(), "Illegal input");
  Calculate(false, {{V, "0.8"}, {Q, "50"}});
  EXPECT_EQ(Status(), "Illegal input");

  // A wet state: seven outputs, the three that it lacks "?".
  Calculate(false, {{T, "100"}, {Q, "50"}});
  for (int i = 0; i < 7; ++i) EXPECT_NE(Output(i), "?") << i;
  for (int i = 7; i < 10; ++i) EXPECT_EQ(Output(i), "?") << i;
  EXPECT_EQ(Output(6), "50");
  EXPECT_EQ(Status(), "CP, DV, TC not valid for this state");

  // Pressure, temperature and volume: the volume is not read.
  Calculate(true, {{P, "1"}, {T, "100"}, {V, "12345"}});
  EXPECT_EQ(Outputs(), ShownIF97(EngineIF97('P', 1.0, 'T', 100.0)));

  // Outside the formulations: the server's reason; the library's
  // extrapolation beyond 1000 bar is no result.
  Calculate(true, {{P, "2000"}, {T, "20"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_NE(Status(), "");
  EXPECT_NE(Status(), "No errors");
  Calculate(false, {{P, "2000"}, {T, "20"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_EQ(Status(), "Illegal input");
  // No state of water has an enthalpy equal to its internal energy.
  Calculate(true, {{H, "100"}, {U, "100"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_EQ(Status(), "No state of water or steam has these given values");

  // Region 5 has no thermal conductivity: the last call's failure leaves
  // every output "?" with the server's text.
  Calculate(true, {{P, "10"}, {T, "1000"}});
  EXPECT_EQ(Outputs(), Unknown);
  EXPECT_NE(Status(), "No errors");
  EXPECT_NE(Status(), "");
}

// Around the critical point (220.64 bar, 373.946 °C; 221.2 bar, 374.15 °C
// in the 1967 formulation) and along the saturation line: the quality shown
// is the state's own in percent, or "-" where the formulation gives none,
// never the not-given marker as a number. Of a single phase the 1967
// library says 0 (liquid, below its critical temperature) or 100 (steam,
// or beyond it); IAPWS-IF97 says so below the critical point outside its
// region 3, and gives none in region 3 and beyond the critical point.
TEST_F(Calculator, TheQualityIsTheStatesOwnOrADash) {
  struct Case {
    std::map<Field, QString> Given;
    QString IF97, IFC67;
  };
  const Case cases[] = {
      {{{P, "220"}, {T, "374"}}, "-", "100"},    // just beyond the critical temperature, below the pressure
      {{{P, "221"}, {T, "373"}}, "-", "0"},      // beyond the critical pressure, below the temperature
      {{{P, "250"}, {T, "380"}}, "-", "100"},    // supercritical
      {{{P, "220"}, {T, "360"}}, "-", "0"},      // compressed liquid of region 3
      {{{P, "1"}, {T, "50"}}, "0", "0"},         // cold liquid
      {{{P, "10"}, {T, "300"}}, "100", "100"},   // superheated steam
      {{{T, "373"}, {Q, "0"}}, "0", "0"},        // boiling liquid just below the critical point
      {{{T, "373"}, {Q, "100"}}, "100", "100"},  // dry steam just below it
      {{{P, "220"}, {Q, "50"}}, "50", "50"},     // wet steam just below the critical pressure
      {{{T, "100"}, {Q, "25"}}, "25", "25"},
  };
  for (const Case& c : cases) {
    const std::string where = c.Given.begin()->second.toStdString() + " " +
                              std::next(c.Given.begin())->second.toStdString();
    Calculate(true, c.Given);
    EXPECT_EQ(Output(6), c.IF97) << "IF97 " << where << " " << Status().toStdString();
    Calculate(false, c.Given);
    EXPECT_EQ(Output(6), c.IFC67) << "IFC-67 " << where << " " << Status().toStdString();
  }
}

TEST_F(Calculator, InputsCountTheirFirstFourteenOrFifteenCharacters) {
  // The fifteenth character counts for the 1967 IFC only.
  Calculate(true, {{P, "1"}, {T, "000000000000010"}});
  EXPECT_EQ(Output(1), "1");
  Calculate(false, {{P, "1"}, {T, "000000000000010"}});
  EXPECT_EQ(Output(1), "10");
  // A text that is no number counts as 0 °C.
  Calculate(true, {{P, "1"}, {T, "warm"}});
  EXPECT_EQ(Outputs(), ShownIF97(EngineIF97('P', 1.0, 'T', 0.0)));
}

TEST_F(Calculator, EveryCommandOpensAnotherAndClosedOnesGo) {
  OpenCalculator(&Client());
  ASSERT_EQ(Calculators().size(), 2u);
  // Exit closes the first.
  QTest::mouseClick(Calculators().front()->Item(gui::IdCancel), Qt::LeftButton);
  EXPECT_EQ(Calculators().front()->GetWidget(), nullptr);
  OpenCalculator(&Client());
  EXPECT_EQ(Calculators().size(), 2u);
  for (TVAPODialog* calculator : Calculators()) EXPECT_NE(calculator->GetWidget(), nullptr);
}

}  // namespace
}  // namespace corvane::app::testing::vapo_dialog_test
