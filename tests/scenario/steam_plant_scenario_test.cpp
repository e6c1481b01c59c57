// The steam plant of examples/steam-plant, from an empty scheme to results
// on the diagram, as a user makes it: placed and connected with the mouse,
// its values typed into its dialogs, results switched on and the boxes of
// the boiler, both turbines, the condenser and the live-steam pipe shown
// with the result tool; saved, closed, reopened and calculated from the
// Calculation menu.

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

// Everything the scheme holds that a save must keep: each apparatus with
// its place, turn and values and whether its box shows; each pipe and
// shaft with its ends, codes, points and boxes; the results flag.
std::string Describe(TSchemeUser& user) {
  std::ostringstream s;
  document::TEnergySystem& plant = user.Plant();
  for (const TApparatus* a : plant.Apparatus()) {
    s << "apparatus " << a->GetNumber() << " type " << a->GetType() << " at " << a->GetRefPoint().x << ","
      << a->GetRefPoint().y << " angle " << static_cast<int>(a->GetAngle()) << " box "
      << (a->GetResultBox() && a->GetResultBox()->IsVisible()) << " values";
    for (const auto& slot : a->NormalSlots) s << " " << slot.GetName() << "=" << slot.GetValue();
    s << "\n";
  }
  for (const TPipe* p : plant.Pipes()) {
    s << "pipe " << p->GetNumber() << " type " << p->GetType() << " from " << p->GetAppAtEntranceNr() << "/"
      << p->GetEntranceCode() << " to " << p->GetAppAtExitNr() << "/" << p->GetExitCode() << " boxes "
      << p->GetInletResult()->IsVisible() << p->GetOutletResult()->IsVisible() << " points";
    for (const POINT& at : p->Points()) s << " " << at.x << "," << at.y;
    s << "\n";
  }
  s << "results shown " << user.Canvas().DisplayStatus().ResultsShown << "\n";
  return s.str();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The words of the first line after the table's heading that starts with
// the given words, or of the line `below` lines under it (a pipe's end
// row); none when no line does.
std::vector<std::string> Row(const std::string& listing, const std::string& heading,
                             const std::vector<std::string>& lead, int below) {
  const std::size_t table = listing.find(heading);
  if (table == std::string::npos) return {};
  std::istringstream lines(listing.substr(table));
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < lead.size() || !std::equal(lead.begin(), lead.end(), words.begin())) continue;
    for (int i = 0; i < below; ++i) std::getline(lines, line);
    return Words(line);
  }
  return {};
}

// The listing without the lines of the time and date of the run.
std::string WithoutClock(const std::string& listing) {
  std::istringstream lines(listing);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("System time") == std::string::npos && line.find("System date") == std::string::npos) {
      kept += line + "\n";
    }
  }
  return kept;
}

int Decimals(const std::string& number) {
  const std::size_t point = number.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// Whether a box's number, times the factor that turns the box's unit into
// the listing's, is the listing's number to the digits both show: they
// differ by no more than the two roundings together.
::testing::AssertionResult SameToTheDigitsShown(const std::string& shown, double factor, const std::string& listed) {
  if (shown.empty() || listed.empty()) {
    return ::testing::AssertionFailure() << "box '" << shown << "', listing '" << listed << "'";
  }
  const double a = std::stod(shown) * factor, b = std::stod(listed);
  const double slack =
      0.5 * std::pow(10.0, -Decimals(shown)) * std::fabs(factor) + 0.5 * std::pow(10.0, -Decimals(listed));
  if (std::fabs(a - b) <= slack * (1 + 1e-9)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "box " << shown << " (x" << factor << ") against listing " << listed;
}

// The number in a box's line: the word after "= ".
std::string NumberIn(const QString& line) {
  const int at = line.indexOf("= ");
  return at < 0 ? std::string() : line.mid(at + 2).section(' ', 0, 0).toStdString();
}

class SteamPlant : public Scenario {
 protected:
  void Draw() {
    try {
      User->NewPlant();
      DrawSteamPlant(*User);
    } catch (const TStepFailed& failed) {
      FAIL() << failed.what();
    }
  }
  // The scheme drawn, so that the boxes lay out their texts.
  void Redraw() { User->Canvas().GetWidget()->grab(); }
};

TEST_F(SteamPlant, DrawnByMouseSavedReopenedAndCalculatedItShowsTheListingsValuesInItsBoxes) {
  ASSERT_NO_FATAL_FAILURE(Draw());
  const fs::path file = Folder / "steam-plant.cir";
  ASSERT_NO_THROW(User->SaveAs(file));
  const std::string saved = Describe(*User);
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  EXPECT_EQ(Describe(*User), saved);

  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  EXPECT_EQ(QString::fromLatin1(Messages.c_str()).indexOf("error", 0, Qt::CaseInsensitive), -1) << Messages;
  ASSERT_NE(User->Plant().Results(), nullptr);
  // The system efficiency of examples/steam-plant: 38.18 %.
  EXPECT_EQ(LineWith(Listing, "|      NET                |"),
            "|             ||      NET                |        38.183 %            |");
  try {
    ShowBoilerHeatInput(*User);
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  Redraw();

  // Each box line against the listing's row and word for the same
  // quantity: the energy balance of the apparatus ("POWER / HEAT
  // TRANSMITTED FROM APPARATUS", MW), the heat-exchanging equipment
  // (terminal temperature differences, K) and the pipe table (mass flow,
  // pressure, temperature, enthalpy).
  document::TEnergySystem& plant = User->Plant();
  auto line = [&](int apparatus, int i) {
    resultview::TShowApparatusResult* box = ApparatusNumbered(plant, apparatus).GetResultBox();
    return i < static_cast<int>(box->ShownResults().size()) ? box->LineText(i) : QString();
  };
  TPipe& steam = PipeNumbered(plant, 3);
  auto quadrant = [&](bool inlet, int q) {
    return (inlet ? steam.GetInletResult() : steam.GetOutletResult())->Value(q).GetText();
  };
  struct Case {
    const char* what;
    QString shown;  // the box's line or quadrant
    bool wholeText;  // a pipe quadrant holds the number alone
    double factor;   // box unit to listing unit
    const char* heading;
    std::vector<std::string> row;
    int below;  // 1: the pipe's end row
    std::size_t word;
  };
  const char* const kBalance = "POWER / HEAT TRANSMITTED FROM APPARATUS";
  const char* const kExchangers = "HEAT EXCHANGING EQUIPMENT";
  const char* const kPipes = "MASS-FLOW";
  const std::vector<std::string> boiler{"1", "Boiler", "1"}, hp{"2", "Turbine", "3"}, lp{"4", "Turbine", "3"};
  const std::vector<std::string> condenser{"5", "Condenser", "4"}, pipe3{"3", "WATERSTM", "|"};
  const Case cases[] = {
      {"boiler heat input, kW", line(1, 0), false, 1e-3, kBalance, boiler, 0, 3},
      {"high-pressure turbine power, kW", line(2, 0), false, 1e-3, kBalance, hp, 0, 3},
      {"low-pressure turbine power, kW", line(4, 0), false, 1e-3, kBalance, lp, 0, 3},
      {"condenser high terminal difference", line(5, 0), false, 1, kExchangers, condenser, 0, 4},
      {"condenser low terminal difference", line(5, 1), false, 1, kExchangers, condenser, 0, 5},
      {"live steam pressure at the boiler", quadrant(true, 0), true, 1, kPipes, pipe3, 0, 7},
      {"live steam temperature at the boiler", quadrant(true, 1), true, 1, kPipes, pipe3, 0, 8},
      {"live steam enthalpy at the boiler", quadrant(true, 2), true, 1, kPipes, pipe3, 0, 9},
      {"live steam mass flow at the boiler", quadrant(true, 3), true, 1, kPipes, pipe3, 0, 3},
      {"live steam pressure at the turbine", quadrant(false, 0), true, 1, kPipes, pipe3, 1, 3},
      {"live steam temperature at the turbine", quadrant(false, 1), true, 1, kPipes, pipe3, 1, 4},
      {"live steam enthalpy at the turbine", quadrant(false, 2), true, 1, kPipes, pipe3, 1, 5},
      {"live steam mass flow at the turbine", quadrant(false, 3), true, 1, kPipes, pipe3, 0, 3},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> words = Row(Listing, c.heading, c.row, c.below);
    ASSERT_GT(words.size(), c.word) << c.what;
    const std::string number = c.wholeText ? c.shown.toStdString() : NumberIn(c.shown);
    EXPECT_TRUE(SameToTheDigitsShown(number, c.factor, words[c.word])) << c.what << ": " << c.shown.toStdString();
  }

  // Calculated again, the plant gives the same listing, but for the
  // clock it prints.
  const std::string first = WithoutClock(Listing);
  Calculate();
  EXPECT_EQ(WithoutClock(Listing), first);
}

}  // namespace
}  // namespace corvane::scenario::testing
