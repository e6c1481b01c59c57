// The frame of the data set: what an empty plant and a view of no plant
// give, the &CYCLE and &SYSTEM records, the user's text and the code-page
// conversion.

#include "frontend/dataset/data_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dataset/test_support.h"
#include "frontend/document/system_description.h"

namespace corvane::dataset {
namespace {

using namespace testing;

TEST_F(PlantTest, APlantWithoutApparatusGivesTitleUserTextAndEndLine) {
  Plant->SystemDescription()->SetText(QStringLiteral("Regenerative plant"));
  Data->CreateDataSet();
  EXPECT_EQ(Data->GetDataSet(), "Regenerative plant\r\n\r\n @ EOF DS\r\n");
  Plant->UserDefinedInput.Text = "A B\r\n";
  Data->CreateDataSet();
  EXPECT_EQ(Data->GetDataSet(), "Regenerative plant\r\nA B\r\n\r\n @ EOF DS\r\n");
  EXPECT_FALSE(Data->HasErrors());
}

TEST_F(PlantTest, TheTitleIsThePlantsOwnDescriptionOrItsFileNameWhileItHasNone) {
  const struct {
    const char* name;
    QString description, file, title;
  } cases[] = {
      {"own description", "Regenerative plant", "/plants/steam-plant.cir", "Regenerative plant"},
      {"the new description's placeholder", "Description", "/plants/steam-plant.cir", "steam-plant.cir"},
      {"blanks only", "   ", "/plants/steam-plant.cir", "steam-plant.cir"},
      {"a plant never saved", "Description", "", "Description"},
  };
  for (const auto& c : cases) {
    Plant->SystemDescription()->SetText(c.description);
    Plant->SetName(c.file);
    Data->CreateDataSet();
    const std::string text = Data->GetDataSet();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.title.toStdString()) << c.name;
  }
}

TEST(DataSet, AViewOfNoPlantGivesTheEndLineAlone) {
  ovista::TCirraDoc doc(nullptr, 0);
  const TDataSet data(doc, {document::PlantViewKind::DataSet, 0, nullptr, nullptr});
  EXPECT_EQ(data.GetDataSet(), " @ EOF DS\r\n");
}

TEST_F(PlantTest, TheUserTextGoesWordByWordWithLinesBrokenPast80) {
  const std::string nine = "ABCDEFGHI ";
  const std::string eightWords = nine + nine + nine + nine + nine + nine + nine + nine;
  const std::string longWord(100, 'x');
  const struct {
    const char* name;
    std::string text, written;
  } cases[] = {
      // Its own line end, then the closing one.
      {"a line", "A B\r\n", "A B\r\n\r\n"},
      // The last word stays, also without a blank after it.
      {"no line end", "A B", "A B\r\n"},
      // Eight words reach 80; the ninth would pass it and starts a line.
      {"a long line", eightWords + nine + "\r\n", eightWords + "\r\n" + nine + "\r\n\r\n"},
      // A word ends at 79 characters; the rest passes 80 and starts a line.
      {"a long word", longWord, std::string(79, 'x') + "\r\n" + std::string(21, 'x') + "\r\n"},
      {"none", "", "\r\n"},
  };
  for (const auto& c : cases) {
    Plant->UserDefinedInput.Text = c.text;
    EXPECT_EQ(Written([](TDataSet& d) { d.GetUserDefinedInput(); }), c.written) << c.name;
  }
}

TEST_F(PlantTest, TheDegreeSignGoesToTheOemCodePageAndBack) {
  Plant->SystemDescription()->SetText(QStringLiteral("Plant at 20\u00B0C"));
  Plant->UserDefinedInput.Text = "TEMP=20\xB0"
                                 "C\r\n";
  Data->CreateDataSet();
  const std::string windows = Data->GetDataSet();
  EXPECT_EQ(windows, "Plant at 20\xB0"
                     "C\r\nTEMP=20\xB0"
                     "C\r\n\r\n @ EOF DS\r\n");
  Data->CharToOemA();
  EXPECT_EQ(Data->GetDataSet(), "Plant at 20\xF8"
                                "C\r\nTEMP=20\xF8"
                                "C\r\n\r\n @ EOF DS\r\n");
  Data->OemToCharA();
  EXPECT_EQ(Data->GetDataSet(), windows);
}

// &CYCLE of plants made of a turbine and further apparatus, on a collection
// of 20 pipes in two cycles. Settings at their defaults and no printing
// unless a case says otherwise.
struct CycleCase {
  const char* name;
  int pumps = 0, combustors = 0, furnaces = 0, conditionPipes = 0, generators = 0, compoundParts = 0;
  const char* eps = nullptr;
  bool ifc67 = false, hz60 = false;
  const char* maxIterations = nullptr;
  int normalOutput = 0, intermedOutput = 0;
  std::string record;
};

TEST_F(PlantTest, CycleWritesTheCountsAndSettingsThatDifferFromTheEngineDefaults) {
  const CycleCase cases[] = {
      {.name = "the example plant",
       .pumps = 11,
       .record = " &CYCLE \tNAPP=12, NLIN=20, NCYCLE=2, NTURB=1, IF=97  &END\r\n"},
      // Up to the engine's own dimensions the counts are left out.
      {.name = "5 conditions, 10 equilibria",
       .combustors = 10,
       .conditionPipes = 5,
       .record = " &CYCLE \tNAPP=11, NLIN=20, NCYCLE=2, NTURB=1, IF=97  &END\r\n"},
      // Running length: 35 after NCYCLE, 44 after NTURB, 54 after NMTERL;
      // NEXCO (7) would reach 61 and starts a line counted from 11.
      {.name = "6 conditions, 11 equilibria, 6 furnaces",
       .combustors = 11,
       .furnaces = 6,
       .conditionPipes = 6,
       .eps = "1.0e-5",
       .ifc67 = true,
       .record = " &CYCLE \tNAPP=18, NLIN=20, NCYCLE=2, NTURB=1, NMTERL=6,\r\n\t\tNEXCO=6, NUMCEC=11, EPS=1.0e-05, "
                 "IF=67  &END\r\n"},
      {.name = "frequency, iterations, printing and a generator",
       .generators = 1,
       .hz60 = true,
       .maxIterations = "40",
       .normalOutput = 2,
       .intermedOutput = 3,
       .record = " &CYCLE \tNAPP=1, NLIN=20, NCYCLE=2, NTURB=1, NUMGEN=1, FREQ=60,\r\n\t\tMAXITM=40, IF=97, "
                 "NPRINT=2, NXXX=3  &END\r\n"},
      // The compound is no apparatus of the engine; its five parts are.
      {.name = "a compound of five on three others",
       .pumps = 2,
       .compoundParts = 5,
       .record = " &CYCLE \tNAPP=8, NLIN=20, NCYCLE=2, NTURB=1, IF=97  &END\r\n"},
  };
  pipe::TPipeCollection pipes;
  for (int i = 1; i <= 20; ++i) {
    pipe::TCollectedPipe p;
    p.Number = i;
    p.Cycle = i <= 10 ? 1 : 2;
    pipes.Pipes.push_back(p);
  }
  pipes.MediumPipes = {1, 11};

  for (const CycleCase& c : cases) {
    NewPlant();
    int number = 1;
    Place(Kind::Turbine, number++);
    for (int i = 0; i < c.pumps; ++i) Place(Kind::Pump, number++);
    for (int i = 0; i < c.combustors; ++i) PlaceShaped(CombustorShape, number++);
    for (int i = 0; i < c.furnaces; ++i) Place(Kind::HeatExchanger, number++)->SetSubtype(1);
    for (int i = 0; i < c.generators; ++i) Place(Kind::Generator, -1 - i);
    if (c.compoundParts > 0) {
      const auto parts = static_cast<unsigned>(c.compoundParts);
      auto* compound = static_cast<TGasTurbine*>(Add(new TGasTurbine(Plant->Scheme(), number++, parts)));
      for (unsigned i = 0; i < parts; ++i)
        compound->SetApparatus(i, Add(apparatus::CreateApparatus(Kind::Pump, compound, {0, 0}, 25000 + static_cast<int>(i))));
    }
    for (int i = 0; i < c.conditionPipes; ++i)
      Connect(100 + i, 1, 2)->ExtraConditions[pipe::Condition::MASFLO] = 10.0;
    if (c.eps) Plant->CalcSettings.SetRelAccurracy(c.eps);
    Plant->CalcSettings.SetWaterSteamVersion(c.ifc67);
    Plant->CalcSettings.SetFrequency(!c.hz60);
    if (c.maxIterations) Plant->CalcSettings.SetMaxIterations(c.maxIterations);
    Plant->OutputControl.SetNormalOutput(c.normalOutput);
    Plant->OutputControl.SetIntermedOutput(c.intermedOutput);
    EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlCycle(0, pipes); }), c.record) << c.name;
  }
}

TEST_F(PlantTest, SystemMarksTheCyclesThatSourcesFeedAsOpenFiveToALine) {
  // Pipe i leaves apparatus 100 + i in cycle i; the sources are apparatus.
  const auto cyclesFedBy = [](int cycles, std::vector<int> sources) {
    pipe::TPipeCollection pipes;
    for (int i = 1; i <= cycles; ++i) {
      pipe::TCollectedPipe p;
      p.Number = i;
      p.EntranceApparatus = 100 + i;
      p.Cycle = i;
      pipes.Pipes.push_back(p);
      pipes.MediumPipes.push_back(i);
    }
    pipes.Sources = std::move(sources);
    return pipes;
  };
  const struct {
    const char* name;
    pipe::TPipeCollection pipes;
    std::string record;
  } cases[] = {
      {"two cycles, the first fed", cyclesFedBy(2, {101}), " &SYSTEM\tSYSTYP='OPEN','CLOSED'  &END\r\n"},
      {"six cycles", cyclesFedBy(6, {102, 106}),
       " &SYSTEM\tSYSTYP='CLOSED','OPEN','CLOSED','CLOSED','CLOSED',\r\n\t\t'OPEN'  &END\r\n"},
      {"no cycle", cyclesFedBy(0, {}), " &SYSTEM\tSYSTYP=  &END\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written([&](TDataSet& d) { d.GetNlSystem(c.pipes); }), c.record) << c.name;
}

}  // namespace
}  // namespace corvane::dataset
