// The data set speaks the engine's numbers: a plant with a gas turbine
// (parts from 25000 up, its generator at -25000) and a user's apparatus
// 1200 is written with every apparatus and pipe under the number the
// engine takes, the same one in every record that names it.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "frontend/dataset/input_summary.h"
#include "frontend/dataset/test_support.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/generaldata/production_functions.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::dataset::testing {
namespace {

using GT = gasturbine::TGasTurbine;

class EngineNumbersTest : public PlantTest {
 protected:
  // Sink/sources 7 and 1200 joined by pipe 40, a gas turbine numbered 2
  // whose stack feeds 1200 through pipe 12000, and general data that name
  // 1200 and 12000.
  EngineNumbersTest() {
    Turbine = new GT(Plant->Scheme(), {300, 300}, 2);
    Add(Turbine);
    for (unsigned i = 0; i < GT::PartCount; ++i) Add(Turbine->GetApparatus(i));
    for (unsigned i = 0; i < GT::LineCount; ++i) Plant->Pipes().Add(Turbine->GetPipe(i));
    Place(Kind::SinkSource, 7);
    Place(Kind::SinkSource, 1200, "Boiler");
    Connect(40, 7, 1200);
    pipe::TPipe* exhaust = Connect(12000, Turbine->GetApparatus(GT::Stack)->GetNumber(), 1200, pipe::ConnectionType::FlueGas);
    Plant->Pipes().LinkApparatus(Plant->Apparatus());

    exhaust->ExtraConditions[pipe::Condition::TINL] = 120.0;
    exhaust->ExtraConditions[pipe::Condition::APNO] = 1200.0;
    exhaust->ExtraConditions[pipe::Condition::VAR] = 0.0;
    auto row = std::make_unique<generaldata::TRowNo>();
    EXPECT_TRUE(row->MakeSet("1200," + std::to_string(Turbine->GetApparatus(GT::DummyExpand)->GetNumber())));
    Plant->ProFunSet.Add(std::make_unique<generaldata::TProFun>(std::move(row), 10.0F));
    Plant->Optimization.Rows[0].Apparatus = 1200;
    Plant->Optimization.Rows[0].Parameter = "tout";
    EXPECT_TRUE(Plant->UserSubroutine.Apparatus->MakeSet("1200"));
    EXPECT_TRUE(Plant->UserSubroutine.Pipes->MakeSet("12000"));
  }

  std::string Write() {
    Data->CreateDataSet();
    return Data->GetDataSet();
  }

  GT* Turbine = nullptr;
};

TEST_F(EngineNumbersTest, EveryRecordNamesTheEnginesNumbersAndNoneBeyondItsRange) {
  // 7 and 40 fit; 1200, then the parts 25000 to 25008 take 8 to 17, the
  // generator -25000 takes -1, pipe 12000 and the parts' pipes 25000 to
  // 25006 take 41 to 48. The compound's own 2 fits and stays.
  const document::TEngineNumbers numbers(*Plant);
  ASSERT_TRUE(numbers.Fits());
  EXPECT_EQ(numbers.Apparatus(1200), 8);
  EXPECT_EQ(numbers.Apparatus(Turbine->GetApparatus(GT::AirSource)->GetNumber()), 9);
  EXPECT_EQ(numbers.Apparatus(Turbine->GetApparatus(GT::Generator)->GetNumber()), -1);
  EXPECT_EQ(numbers.Pipe(12000), 41);
  EXPECT_EQ(numbers.Pipe(Turbine->GetPipe(GT::AirPipe)->GetNumber()), 42);

  const std::string text = Write();
  const std::string compressor = std::to_string(numbers.Apparatus(Turbine->GetApparatus(GT::Compressor)->GetNumber()));
  const std::string turbine = std::to_string(numbers.Apparatus(Turbine->GetApparatus(GT::DummyExpand)->GetNumber()));
  const std::string stack = std::to_string(numbers.Apparatus(Turbine->GetApparatus(GT::Stack)->GetNumber()));
  EXPECT_EQ(compressor, "10");
  EXPECT_EQ(turbine, "16");
  const std::string expected[] = {
      " &APDATA\tNO=8, TYPE=",
      " &APDATA\tNO=" + compressor + ", TYPE=29",
      "\r\n40\t7\t8  \t",
      "\r\n41\t" + stack + "\t8  \t",
      " &MEDIUM\tPIPE=42, ",
      " &EXCOND\tPIPE=41, TINL=",
      ", APNO=  8, VAR='PIN'",
      " &PROFUN\tIPAPP=8," + turbine + ", POWER=",
      " &USUBRT\tIAPSUB=8, IPISUB=41  &END",
      " &TDP   \tIPUMP=" + compressor + ", ITURBP=" + turbine,
      " &PAVOLI\tNO=1, IGAPP=" + turbine,
      // The parts within its border: all but the air and fuel sources (its
      // stack passes the exhaust on to 1200).
      " &COMPND\tNO=2, APNAME='Gas Turbine', \r\n\t\tPARTS=10, 12, 13, 14, 15, 16, 17  &END\r\n",
      "APNO = 8,",
  };
  for (const std::string& record : expected) EXPECT_NE(text.find(record), std::string::npos) << record << "\n" << text;

  // Not one of the plant's numbers beyond the engine's range is left.
  EXPECT_FALSE(std::regex_search(text, std::regex(R"(\b(1200|12000|2500\d)\b)"))) << text;
  // Every &APDATA, &PAVOLI and pipe line in range, one &APDATA per engine
  // apparatus.
  int apdata = 0;
  const std::regex number(R"((&APDATA\tNO=|&PAVOLI\tNO=)(\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    EXPECT_LE(std::stoi((*it)[2]), document::TEngineNumbers::kLargestApparatus);
    if ((*it)[1] == "&APDATA\tNO=") ++apdata;
  }
  EXPECT_EQ(apdata, 2 + 9);  // 7, 1200 and the parts other than the generator
}

TEST_F(EngineNumbersTest, TwoWritesGiveTheSameNumbers) {
  const std::string first = Write();
  EXPECT_EQ(Write(), first);
  // A view of its own, built afresh, too.
  TDataSet other(*Plant, ovista::TCreateViewInfo{document::PlantViewKind::DataSet, 0, nullptr, nullptr});
  EXPECT_EQ(other.GetDataSet(), first);
}

TEST_F(EngineNumbersTest, TheInputSummaryShowsThePlantsOwnNumbers) {
  // The summary reads the data set's walk, but tells the user the numbers
  // of the plant, not the engine's: 1200 and 12000, not 8 and 41.
  InstallInputSummaryViews();
  TInputSummary summary(*Plant->InputSummaryDocument(), {ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr});
  const std::string text = summary.GetInputSummary();
  document::TInputSummaryDoc::SetWindowMaker({});
  const std::string dummyTurbine = std::to_string(Turbine->GetApparatus(GT::DummyExpand)->GetNumber());
  const std::string expected[] = {
      "Apparatus:\t\tNO=1200, TYPE=",
      "Pipe:\t\t\tNO=12000, TINL=",
      ", APNO=  1200, VAR='PIN'",
      "Production Func.:\tApparatus numbers:1200," + dummyTurbine + ", Power=",
      "Apparatus numbers: 1200",
      "Pipe numbers: 12000",
      "APNO = 1200,",
  };
  for (const std::string& line : expected) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("NO=8,"), std::string::npos) << text;
  EXPECT_EQ(text.find("NO=41,"), std::string::npos) << text;
}

}  // namespace
}  // namespace corvane::dataset::testing
