// Water as a fluid of the fluid-property server: the water plant of
// examples/water-junctions calculated with the engine's water, then its two
// source pipes given "Zerla" and its fluid "Water" in the pipe dialog with
// the keyboard, saved, reopened and calculated again; the server's water
// gives every pipe the state the engine's own water gave it. Mole
// percentages of a mixture that do not make it whole are refused in the
// same dialog.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <sstream>
#include <vector>

#include "frontend/media/server_pages.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::server_medium_scenario_test {
namespace {

// The listing's pipe table, line by line: the pipe's number, its flows and
// its inlet and outlet states. The medium's name differs by design, and so
// does the mole flow in its last digit (the server takes the molar mass of
// IAPWS, the engine its own).
std::vector<std::string> PipeStates(const std::string& listing) {
  const std::size_t begin = listing.find("DATA FOR ALL PIPES");
  const std::size_t end = listing.find("DATA OF APPARATUS", begin);
  std::istringstream table(listing.substr(begin, end - begin));
  std::vector<std::string> rows;
  for (std::string line; std::getline(table, line);) {
    const std::size_t flows = line.find('|');
    const std::size_t state = line.find('|', flows + 1);
    if (flows == std::string::npos || state == std::string::npos) continue;
    std::istringstream head(line.substr(0, flows)), middle(line.substr(flows + 1, state - flows - 1));
    std::string number, row;
    head >> number;
    std::vector<std::string> values;
    for (std::string v; middle >> v;) values.push_back(v);
    if (values.size() == 3) values.erase(values.begin() + 1);
    row = number;
    for (const std::string& v : values) row += " " + v;
    rows.push_back(row + " |" + line.substr(state + 1));
  }
  return rows;
}

// The power table's lines up to the first total-energy definition: each
// apparatus with its enthalpy flows.
std::vector<std::string> EnthalpyFlows(const std::string& listing) {
  const std::size_t begin = listing.find("POWER / HEAT TRANSMITTED FROM APPARATUS");
  const std::size_t end = listing.find("TOTAL TRANSMITTED", begin);
  std::istringstream table(listing.substr(begin, end - begin));
  std::vector<std::string> rows;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string number, name, type, enthalpy, first;
    if (fields >> number >> name >> type >> enthalpy >> first && std::isdigit(static_cast<unsigned char>(number[0])))
      rows.push_back(number + " " + name + " " + type + " " + enthalpy + " " + first);
  }
  return rows;
}

class ServerMediumScenario : public Scenario {};

TEST_F(ServerMediumScenario, WaterOfTheServersZerlaGivesTheStatesOfTheEnginesWater) {
  try {
    User->NewPlant();
    DrawWaterJunctions(*User);
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  ASSERT_NO_THROW(User->SaveAs(Folder / "water.cir"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const std::string water = Listing;

  // The sources' pipes carry the medium of both branches.
  for (const int number : {1, 6}) {
    QString shown;
    ASSERT_NO_THROW(User->EditPipe(PipeNumbered(User->Plant(), number), [&](QDialog& dialog) {
      ChooseMedium(dialog, "Zerla");
      auto* fluids = Item<QComboBox>(dialog, media::ServerPageIds::PureFluid);
      fluids->setFocus();
      for (int step = 0; step < fluids->count() && fluids->currentText() != "Water"; ++step)
        QTest::keyClick(fluids, Qt::Key_Down);
      shown = fluids->currentText();
      QTest::mouseClick(Item<QAbstractButton>(dialog, gui::IdOk), Qt::LeftButton);
    }));
    EXPECT_EQ(shown, "Water");
  }
  ASSERT_NO_THROW(User->SaveAs(Folder / "zerla.cir"));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(Folder / "zerla.cir"));
  for (const int number : {1, 6}) {
    const auto* medium = dynamic_cast<const media::TZerla*>(PipeNumbered(User->Plant(), number).GetMedium());
    ASSERT_NE(medium, nullptr) << number;
    EXPECT_EQ(medium->ZerlaFluidName(), "Water");
  }

  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const std::string dataSet = Bytes(Folder / "zerla.in#");
  EXPECT_NE(dataSet.find(" &MEDIUM\tPIPE=1, TYPE='FLUIDPR', \r\n\t\tMODEL='Zerla', SPECIE='Water'  &END"),
            std::string::npos)
      << dataSet;
  EXPECT_NE(dataSet.find(" &MEDIUM\tPIPE=6, TYPE='FLUIDPR', \r\n\t\tMODEL='Zerla', SPECIE='Water'  &END"),
            std::string::npos);
  EXPECT_NE(LineWith(Listing, "Zerla 1      |  Water"), "");
  const std::vector<std::string> states = PipeStates(Listing);
  EXPECT_EQ(states.size(), 2u + 2 * 6) << "the table's two heading lines and two lines per pipe";
  EXPECT_EQ(states, PipeStates(water));
  EXPECT_EQ(EnthalpyFlows(Listing).size(), 7u);
  EXPECT_EQ(EnthalpyFlows(Listing), EnthalpyFlows(water));
}

// R134A of the server's Zerla picked by mouse in the refrigeration plant's
// compressor outlet pipe (the steps of examples/refrigeration-r134a): the
// run finishes, the data set names the fluid, and the box at the pipe's
// start shows the pressure, temperature, enthalpy and flow of the
// listing's row of the pipe.
TEST_F(ServerMediumScenario, R134aPickedByMouseRunsAndFillsThePipeBoxes) {
  try {
    User->NewPlant();
    DrawRefrigerationR134a(*User);
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  ASSERT_NO_THROW(User->SaveAs(Folder / "r134a.cir"));
  Calculate();
  ExpectNoQuestions();
  ASSERT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  EXPECT_EQ(Messages.find("Warning"), std::string::npos) << Messages;
  EXPECT_NE(Bytes(Folder / "r134a.in#").find(" &MEDIUM\tPIPE=5, TYPE='FLUIDPR', \r\n\t\tMODEL='Zerla', SPECIE='R134A'  &END"),
            std::string::npos);
  User->Canvas().GetWidget()->grab();
  const resultview::TShowPipeResult* box = PipeNumbered(User->Plant(), 5).GetInletResult();
  ASSERT_TRUE(box != nullptr && box->IsVisible());
  // The listing's row: number, medium (two words), flows, then the state.
  std::istringstream row(LineWith(Listing, "5  Zerla 1"));
  std::vector<std::string> words;
  for (std::string w; row >> w;)
    if (w != "|") words.push_back(w);
  ASSERT_EQ(words.size(), 11u) << LineWith(Listing, "5  Zerla 1");
  const struct {
    const char* what;
    int quadrant;
    std::size_t word;
  } shown[] = {{"pressure, bar", 0, 6}, {"temperature, C", 1, 7}, {"enthalpy, kJ/kg", 2, 8}, {"mass flow, kg/s", 3, 3}};
  for (const auto& s : shown) {
    const QString text = box->Value(s.quadrant).GetText();
    bool number = false;
    const double value = text.toDouble(&number);
    ASSERT_TRUE(number) << s.what << ": " << text.toStdString();
    // Both rounded, each to its own digits.
    const auto half_digit = [](std::string_view number) {
      const std::size_t point = number.find('.');
      return 0.5 * std::pow(10.0, point == number.npos ? 0.0 : -static_cast<double>(number.size() - point - 1));
    };
    const std::string listed = words[s.word], boxed = text.toStdString();
    EXPECT_NEAR(value, std::stod(listed), half_digit(listed) + half_digit(boxed)) << s.what;
  }
}

// The bundled R410A plant's compressor inlet pipe: mole percentages that
// do not make R410A whole (R32 typed as 60 beside R125's 30.237) keep the
// pipe dialog open with a box that says so; the mixture's own 69.763 is
// taken.
TEST_F(ServerMediumScenario, MolePercentagesThatDoNotMakeTheMixtureWholeKeepThePipeDialogOpen) {
  ASSERT_NO_THROW(OpenExample("refrigeration-r410a"));
  TPipe& pipe = PipeNumbered(User->Plant(), 5);
  bool stayedOpen = false, closed = false;
  Script().ClearCalls();
  ASSERT_NO_THROW(User->EditPipe(pipe, [&](QDialog& dialog) {
    auto* r32 = Item<QLineEdit>(dialog, media::ServerPageIds::FirstPercent);
    const auto typeAndPressOk = [&](const char* percent) {
      r32->setFocus();
      QTest::keyClick(r32, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(r32, percent);
      QTest::mouseClick(Item<QAbstractButton>(dialog, gui::IdOk), Qt::LeftButton);
    };
    Script().Answer(gui::IdOk);
    typeAndPressOk("60");
    stayedOpen = dialog.isVisible();
    typeAndPressOk("69.763");
    closed = !dialog.isVisible();
  }));
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(closed);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text, "The mole percentages of R410A add up to 90.237, not 100.");
  EXPECT_EQ(Script().Calls()[0].Caption, "Corvane error");
  // The dialog gives the pipe a medium of its own on OK.
  const auto* medium = dynamic_cast<const media::TBlendaro*>(pipe.GetMedium());
  ASSERT_NE(medium, nullptr);
  EXPECT_EQ(medium->Concentrations[0], 69.763);
}

// The same pipe given a freeBlendaro mixture of three fluids with the
// mouse: the pair R32/R125 from the server's list and R134A as the third
// fluid. The page shows the three components, the data set names the
// mixture as the server takes it, and the plant saved and opened again
// keeps it.
TEST_F(ServerMediumScenario, AFreeBlendaroMixtureOfThreeFluidsIsPickedAndKeptInTheFile) {
  const fs::path file = OpenExample("refrigeration-r410a");
  Script().ClearCalls();
  QStringList shown;
  ASSERT_NO_THROW(User->EditPipe(PipeNumbered(User->Plant(), 5), [&](QDialog& dialog) {
    PickInList(dialog, pipe::PipeDlgIds::MediumKind, "freeBlendaro");
    PickInList(dialog, media::ServerPageIds::freeBlendaroFluid, "R32/R125");
    PickInList(dialog, media::ServerPageIds::ThirdFluid, "R134A");
    for (int i = 0; i < 3; ++i) shown << Item<QLabel>(dialog, media::ServerPageIds::FirstName + i)->text();
    Press(dialog, gui::IdOk);
  }));
  ExpectNoQuestions();
  EXPECT_EQ(shown, (QStringList{"R32", "R125", "R134A"}));
  const std::string record = "MODEL='freeBlendaro', SPECIE='R32/R125/R134A'";
  EXPECT_NE(DataSetOf(User->Plant()).find(record), std::string::npos) << DataSetOf(User->Plant());

  ASSERT_NO_THROW(User->SaveAs(file));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  const auto* medium = dynamic_cast<const media::TfreeBlendaro*>(PipeNumbered(User->Plant(), 5).GetMedium());
  ASSERT_NE(medium, nullptr);
  EXPECT_EQ(medium->FluidName(), "R32/R125/R134A");
  EXPECT_NE(DataSetOf(User->Plant()).find(record), std::string::npos) << DataSetOf(User->Plant());
}

}  // namespace
}  // namespace corvane::scenario::testing::server_medium_scenario_test
