// The records of the pipes' media and of the general data: which pipes get
// a &MEDIUM record and which are named in the error text, &EXCOND,
// &PROFUN with the heat exchangers no function covers, &USUBRT with the
// sinks/sources' estimates, &AUXPOW, &ENVIRN by reference or by value.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/dataset/test_support.h"
#include "frontend/generaldata/environment.h"
#include "frontend/media/medium.h"
#include "frontend/media/refrigerants.h"

namespace corvane::dataset {
namespace {

using namespace testing;
using pipe::ConnectionType::Gas;
using pipe::ConnectionType::Potassium;
using pipe::ConnectionType::Steam;
using pipe::ConnectionType::Water;

// A medium of a kind with data, complete or not.
class TGivenMedium : public media::TMedium {
 public:
  // The flag decides TooFewData. A complete medium and one with too few data both have their
  // record written, but only the second has its pipe named in the error text.
  explicit TGivenMedium(bool tooFew) : TooFew(tooFew) {}
  std::string TypeName() const override { return "Given"; }
  std::string VaneName() const override { return "'GIVEN'"; }
  bool TooFewData() const override { return TooFew; }

 private:
  bool TooFew;
};

// The expected &MEDIUM line has a tab after the record name, two blanks before &END and a CRLF
// line end. Record(11, kWaterSteam) gives PIPE=11, TYPE='WATERSTM'.
std::string Record(int pipe, const char* type) {
  return " &MEDIUM\tPIPE=" + std::to_string(pipe) + ", TYPE=" + type + "  &END\r\n";
}
const char* const kWaterSteam = "'WATERSTM'";
const char* const kGiven = "'GIVEN'";
// The message that follows the listed pipe numbers in the error text, as in "Pipe 11, " +
// kNoMedium.
const std::string kNoMedium = "\nno medium data specified....\n\n";

class MediaTest : public PlantTest {
 protected:
  std::string Media(const pipe::TPipeCollection& pipes) {
    // Returns only the text GetNlMedium writes for this collection. The error text stays on Data
    // for the test to check.
    return Written([&](TDataSet& d) { d.GetNlMedium(pipes); });
  }
  pipe::TPipe* Connect(int number, int from, int to, int type, int medium = kNone) {
    pipe::TPipe* p = PlantTest::Connect(number, from, to, type);
    // kComplete and kTooFew both attach a medium, but only kTooFew makes it report too few data.
    if (medium != kNone) p->SetMedium(std::make_unique<TGivenMedium>(medium == kTooFew));
    return p;
  }
  // kNone is the default argument, so a pipe connected without a medium kind gets none.
  static constexpr int kNone = 0, kComplete = 1, kTooFew = 2;
};

// One open cycle: a source (1) feeds pipe 11, then 12 and 13 lead on to 4.
TEST_F(MediaTest, TheSourcesOutletPipeStandsForAnOpenCycleAndMissingDataAreNamed) {
  // The second argument makes apparatus 1 the source, so its cycle is open and the outlet pipe 11
  // is chosen.
  const pipe::TPipeCollection collection =
      Collection({{11, 1, 2, 1, 1, 1}, {12, 2, 3, 1, 1, 1}, {13, 3, 4, 1, 1, 1}}, {1});
  // Water and steam fall back to the water/steam default and potassium to its own, so pipe 11 is
  // written. Gas has no default, so it is only named. A pipe with its own medium is written before
  // the source's outlet pipe.
  const struct {
    const char* name;
    int type;  // of every pipe
    int mediumPipe, medium;
    std::string written, error;
  } cases[] = {
      {"water without medium", Water, 0, kNone, Record(11, kWaterSteam), ""},
      {"steam without medium", Steam, 0, kNone, Record(11, kWaterSteam), ""},
      {"potassium without medium", Potassium, 0, kNone, Record(11, "'POTASIUM'"), ""},
      {"gas without medium", Gas, 0, kNone, "", "Pipe 11, " + kNoMedium},
      // The source's pipe is written also when another pipe of its cycle
      // has a medium.
      {"water, a medium further on", Water, 12, kComplete, Record(12, kGiven) + Record(11, kWaterSteam), ""},
      {"gas, a medium further on", Gas, 12, kComplete, Record(12, kGiven), "Pipe 11, " + kNoMedium},
      {"a medium on the source's pipe", Gas, 11, kComplete, Record(11, kGiven), ""},
      {"too few data", Gas, 11, kTooFew, Record(11, kGiven), "Pipe 11, " + kNoMedium},
  };
  for (const auto& c : cases) {
    // Each case starts from a new plant, so a medium set in an earlier case does not carry over.
    NewPlant();
    // Pipe n joins apparatus n-10 and n-9: 11 runs from 1 to 2, 12 from 2 to 3 and 13 from 3 to 4,
    // as in the collection.
    for (int n = 11; n <= 13; ++n) Connect(n, n - 10, n - 9, c.type, n == c.mediumPipe ? c.medium : kNone);
    EXPECT_EQ(Media(collection), c.written) << c.name;
    EXPECT_EQ(Data->ErrorText, c.error) << c.name;
  }
}

TEST_F(MediaTest, TheErrorTextNamesTheLastMissingPipeFirstAndACompleteBuildClearsIt) {
  // Two closed cycles of one gas pipe each: 3 with too few data, 7 with
  // none.
  const pipe::TPipeCollection collection = [] {
    // No source is given, so both cycles are closed and each needs its medium pipe.
    pipe::TPipeCollection c = Collection({{3, 1, 2, 1, 1, 1}, {7, 3, 4, 1, 1, 2}});
    c.MediumPipes = {3, 7};
    return c;
  }();
  // Pipe 3's medium has too few data, so its record is written and the pipe is named as well. Pipe
  // 7 is gas without a medium, so it is named and not written.
  Connect(3, 1, 2, Gas, kTooFew);
  pipe::TPipe* seven = Connect(7, 3, 4, Gas);
  EXPECT_EQ(Media(collection), Record(3, kGiven));
  // Pipe 7 is reached after pipe 3 yet stands first, so each missing pipe goes in front of those
  // named before it. The build also counts as having errors.
  EXPECT_EQ(Data->ErrorText, "Pipe 7, 3, \nno medium data specified....\n\n");
  EXPECT_TRUE(Data->HasErrors());

  // With both media complete, both records come out and the error text is emptied.
  seven->SetMedium(std::make_unique<TGivenMedium>(false));
  Plant->Pipes().GetPipe(3)->SetMedium(std::make_unique<TGivenMedium>(false));
  EXPECT_EQ(Media(collection), Record(3, kGiven) + Record(7, kGiven));
  EXPECT_EQ(Data->ErrorText, "");

  // No pipes: the text of the last build stays.
  Data->ErrorText = "earlier";
  // An empty collection offers no pipes to choose, so nothing is written and the error text stays
  // as it was.
  EXPECT_EQ(Media(pipe::TPipeCollection{}), "");
  EXPECT_EQ(Data->ErrorText, "earlier");
}

// Cycle 1 (pipes 21, 22) and cycle 2 (pipes 23, 24) are closed; their
// medium pipes are 22 and 23.
TEST_F(MediaTest, AClosedCycleIsWrittenOnceByItsMediumPipeUnlessAPipeCoversIt) {
  const pipe::TPipeCollection collection = [] {
    pipe::TPipeCollection c =
        Collection({{21, 1, 2, 1, 1, 1}, {22, 2, 1, 1, 1, 1}, {23, 3, 4, 1, 1, 2}, {24, 4, 3, 1, 1, 2}});
    // These pipes stand for cycles 1 and 2 when no pipe of theirs has a medium of its own.
    c.MediumPipes = {22, 23};
    return c;
  }();
  Connect(21, 1, 2, Water);
  Connect(22, 2, 1, Water);
  Connect(23, 3, 4, Water);
  Connect(24, 4, 3, Water, kComplete);
  // Pipe 24 has its own medium, so it comes first and covers cycle 2, which leaves 23 out. Cycle 1
  // has none, so its medium pipe 22 gets the water/steam default.
  EXPECT_EQ(Media(collection), Record(24, kGiven) + Record(22, kWaterSteam));
  EXPECT_EQ(Data->ErrorText, "");
}

// A refrigeration cycle whose medium pipe carries R22 of the Du Pont data,
// and one whose refrigerant is still to be chosen.
TEST_F(MediaTest, ARefrigerantCycleWritesItsRefrigerantOrNamesThePipeThatLacksIt) {
  const pipe::TPipeCollection collection = [] {
    pipe::TPipeCollection c = Collection({{41, 1, 2, 1, 1, 1}, {42, 2, 1, 1, 1, 1}});
    c.MediumPipes = {42};
    return c;
  }();
  Connect(41, 1, 2, pipe::ConnectionType::Refrigerant);
  pipe::TPipe* carrier = Connect(42, 2, 1, pipe::ConnectionType::Refrigerant);
  auto r22 = std::make_unique<media::TDuPontRefrigerant>();
  // The expected record below shows the name this number writes. SOURCE follows the medium's
  // class.
  r22->Refrigerant = 4;
  carrier->SetMedium(std::move(r22));
  EXPECT_EQ(Media(collection), " &MEDIUM\tPIPE=42, TYPE='R22', SOURCE='DUPONT'  &END\r\n");
  EXPECT_EQ(Data->ErrorText, "");

  // A refrigerant of the second class that is not chosen yet still writes its record, with
  // TYPE='Undefined' and its own extra items. Pipe 42 is named, as for a medium with too few data.
  carrier->SetMedium(std::make_unique<media::TNistRefrigerant>());
  EXPECT_EQ(Media(collection), " &MEDIUM\tPIPE=42, TYPE='Undefined', SOURCE='REFPROP', NREFST=1, IEQN=1  &END\r\n");
  EXPECT_EQ(Data->ErrorText, "Pipe 42, " + kNoMedium);
}

// Sink/source 5 takes pipe 31 of cycle 1 and gives pipe 32 of cycle 2,
// which pipe 33 with its medium covers already.
TEST_F(MediaTest, ASinkSourceBetweenTwoMediaFamiliesGetsItsOutletPipeWritten) {
  const struct {
    const char* name;
    int inletType, outletType;
    std::string written;
  } cases[] = {
      {"potassium to water", Potassium, Water,
       Record(33, kGiven) + Record(31, "'POTASIUM'") + Record(32, kWaterSteam)},
      {"water to steam, one family", Water, Steam, Record(33, kGiven) + Record(31, kWaterSteam)},
  };
  // Pipe 31 enters sink/source 5 from cycle 1, pipe 32 leaves it into cycle 2, and pipe 33 carries
  // cycle 2 onward.
  pipe::TPipeCollection collection = Collection({{31, 4, 5, 1, 1, 1}, {32, 5, 6, 1, 1, 2}, {33, 6, 7, 1, 1, 2}});
  collection.MediumPipes = {31, 32};
  for (const auto& c : cases) {
    NewPlant();
    // No source list is given, so every cycle is closed, and only the sink/source can add its
    // outlet pipe.
    Place(Kind::SinkSource, 5);
    Connect(31, 4, 5, c.inletType);
    Connect(32, 5, 6, c.outletType);
    // Pipe 33's own medium covers cycle 2 and is written first. Cycle 1 is not covered, so its
    // medium pipe 31 follows with the default of its type.
    Connect(33, 6, 7, c.outletType, kComplete);
    // Potassium in and water out are different cycle types, so outlet 32 is chosen too. Water in
    // and steam out share one type, so 32 is left to 33's cover.
    EXPECT_EQ(Media(collection), c.written) << c.name;
  }
}

// Pump 3 has PIN, POUT, DELP, ...; its place 1 is POUT.
TEST_F(PlantTest, ExtraConditionsNameTheVariedPropertyAndLeaveOutAVariationOfNothing) {
  // A condition set to this value counts as not given and writes no item.
  constexpr double kNot = -8888.8;
  const struct {
    const char* name;
    double apno, var;
    std::string written, error;
  } cases[] = {
      {"no variation", kNot, kNot, " &EXCOND\tPIPE=41, PINL=  10, MASFLO=  50  &END\r\n", ""},
      {"POUT of pump 3", 3, 1, " &EXCOND\tPIPE=41, PINL=  10, MASFLO=  50, APNO=  3, VAR='POUT'  &END\r\n", ""},
      {"no apparatus 9", 9, 1, " &EXCOND\tPIPE=41, PINL=  10, MASFLO=  50  &END\r\n",
       "Pipe 41, \nvaried apparatus or property does not exist....\n\n"},
      {"no place 99", 3, 99, " &EXCOND\tPIPE=41, PINL=  10, MASFLO=  50  &END\r\n",
       "Pipe 41, \nvaried apparatus or property does not exist....\n\n"},
      {"no place given", 3, kNot, " &EXCOND\tPIPE=41, PINL=  10, MASFLO=  50  &END\r\n",
       "Pipe 41, \nvaried apparatus or property does not exist....\n\n"},
  };
  for (const auto& c : cases) {
    NewPlant();
    Place(Kind::Pump, 3);
    // Pipe 41 leaves pump 3. Its conditions are set by index into ExtraConditions.
    pipe::TPipe* p = Connect(41, 3, 0);
    p->ExtraConditions[pipe::Condition::PINL] = 10;
    p->ExtraConditions[pipe::Condition::MASFLO] = 50;
    p->ExtraConditions[pipe::Condition::APNO] = c.apno;
    p->ExtraConditions[pipe::Condition::VAR] = c.var;
    // Neither a pipe without conditions nor a shaft gets a record.
    Connect(42, 3, 0);
    Shaft(-1, 3, 0)->ExtraConditions[pipe::Condition::SURPMW] = 2;
    // With APNO 3 and VAR 1, the place names the pump's item POUT. APNO is written through the
    // engine numbers as "  3", and PINL 10 as "  10": a field of ten with its zeros dropped.
    EXPECT_EQ(Written([](TDataSet& d) { d.GetNlExcond(); }), c.written) << c.name;
    // A variation whose apparatus or place is missing is left out whole. The record is still
    // written and the pipe is named. APNO alone, with no place, counts as such a variation.
    EXPECT_EQ(Data->ErrorText, c.error) << c.name;
  }
}

// Builds an apparatus number row from text such as "3,7". The test fails when MakeSet rejects the
// text.
std::unique_ptr<generaldata::TRowNo> Row(const char* line) {
  auto row = std::make_unique<generaldata::TRowNo>();
  EXPECT_TRUE(row->MakeSet(line)) << line;
  return row;
}

// Heat exchangers 3 and 8 have an energy equation (EEQCOD 1), 9 has none;
// the one production function covers 3 and 7.
TEST_F(PlantTest, AHeatExchangerWithAnEnergyEquationThatNoFunctionCoversGetsAFunctionOfNoPower) {
  // NormalSlots[0] equal to 1 marks an energy equation. Exchanger 9 gets 0 and is never a
  // candidate.
  for (const int number : {3, 8, 9}) Place(Kind::HeatExchanger, number)->NormalSlots[0] = number == 9 ? 0 : 1;
  // With no production function, 3 and 8 each get a record with POWER=0.00.
  EXPECT_EQ(Written([](TDataSet& d) { d.GetExtraNlProfun(); }),
            " &PROFUN\tIPAPP=3, POWER=0.00  &END\r\n &PROFUN\tIPAPP=8, POWER=0.00  &END\r\n");

  // The function on 3 and 7 is written from the set, so only 8 still needs an extra record.
  Plant->ProFunSet.Add(std::make_unique<generaldata::TProFun>(Row("3,7"), 12.5F));
  EXPECT_EQ(Written([](TDataSet& d) {
              d.GetNlProfun();
              d.GetExtraNlProfun();
            }),
            " &PROFUN\tIPAPP=3,7, POWER=12.5  &END\r\n &PROFUN\tIPAPP=8, POWER=0.00  &END\r\n");
  EXPECT_EQ(Data->CountExtraNlProfun(), 1);
  // NPRODF counts both.
  const std::string cycle = Written([](TDataSet& d) { d.GetNlCycle(0, Collection({{1, 3, 8, 1, 1, 1}})); });
  // NPRODF adds the set's one function to the one extra heat exchanger: 1 + 1 = 2.
  EXPECT_NE(cycle.find(", NPRODF=2,"), std::string::npos) << cycle;
}

TEST_F(PlantTest, EmptyGeneralDataWriteNoRecords) {
  // A sink/source without estimates does not call for a &USUBRT record.
  Place(Kind::SinkSource, 5);
  EXPECT_EQ(Written([](TDataSet& d) {
              d.GetNlProfun();
              d.GetExtraNlProfun();
              d.GetNlUsubrt();
              d.GetNlAuxpow();
              d.GetNlOpti();
            }),
            "");
}

TEST_F(PlantTest, AuxiliaryConsumersGetARecordEach) {
  Plant->AuxPowSet.Add(std::make_unique<generaldata::TAuxPow>("Fans", 1.5));
  Plant->AuxPowSet.Add(std::make_unique<generaldata::TAuxPow>("Mills", 0.25));
  // A quote in a name is doubled, so that it stays inside the name.
  Plant->AuxPowSet.Add(std::make_unique<generaldata::TAuxPow>("Mill's fan", 0.1));
  // The consumers come out in the order they were added. NAME is followed by a comma and two
  // blanks.
  EXPECT_EQ(Written([](TDataSet& d) { d.GetNlAuxpow(); }),
            " &AUXPOW\tNAME='Fans',  POWER=1.5  &END\r\n &AUXPOW\tNAME='Mills',  POWER=0.25  &END\r\n"
            " &AUXPOW\tNAME='Mill''s fan',  POWER=0.1  &END\r\n");
}

// Sinks/sources 5 and 7 have an estimated inlet or outlet temperature, 6
// has none.
TEST_F(PlantTest, SinksAndSourcesWithEstimatesGoIntoTheUserSubroutineRecord) {
  // The indices of a sink/source's estimated inlet and outlet temperatures in its NormalSlots.
  constexpr std::size_t kESTTIN = 20, kESTTOU = 21;
  const struct {
    const char* name;
    bool estimates;
    const char* subroutines;  // IAPSUB
    std::string written;
  } cases[] = {
      {"estimates alone", true, "", " &USUBRT\tIDUMMY = 5,7,  &END\r\n"},
      {"estimates and a subroutine", true, "3", " &USUBRT\tIDUMMY = 5,7,IAPSUB=3  &END\r\n"},
      {"a subroutine alone", false, "3", " &USUBRT\tIAPSUB=3  &END\r\n"},
  };
  for (const auto& c : cases) {
    NewPlant();
    TApparatus* five = Place(Kind::SinkSource, 5);
    Place(Kind::SinkSource, 6);
    TApparatus* seven = Place(Kind::SinkSource, 7);
    if (c.estimates) {
      // These make 5 and 7 the entries of IDUMMY. Sink/source 6, with neither estimate, stays out.
      five->NormalSlots[kESTTIN] = 80;
      seven->NormalSlots[kESTTOU] = 20;
    }
    // An empty row leaves IAPSUB out. Without estimates, the record holds only IAPSUB=3.
    Plant->UserSubroutine.Apparatus = Row(c.subroutines);
    // IDUMMY's list keeps its closing comma, even when IAPSUB follows directly.
    EXPECT_EQ(Written([](TDataSet& d) { d.GetNlUsubrt(); }), c.written) << c.name;
  }
}

// A composition of 78 and 22, which the user's record writes as MOLFR 0.78 and 0.22.
std::unique_ptr<media::TComposition> Air() {
  auto air = std::make_unique<media::TComposition>();
  air->Add("N2", 78);
  air->Add("O2", 22);
  return air;
}

TEST_F(PlantTest, TheEnvironmentIsWrittenByItsReferenceOrByItsValues) {
  constexpr double kNot = generaldata::NotGiven;
  // Each call copies a reference environment's composition, so each case gets a fresh one of its
  // own.
  const auto baehr = [] { return std::make_unique<media::TComposition>(*generaldata::TBaehr().Composition); };
  const auto baehr15 = [] { return std::make_unique<media::TComposition>(*generaldata::TBaehr15C().Composition); };
  const auto none = [] { return std::make_unique<media::TComposition>(); };
  // 25.005 is within 0.01 K of the reference, so it is still ENV1. HEAVAL 2 with the user's
  // composition writes no species. An empty composition never matches a reference, so it is
  // written by values even at the reference state.
  const struct {
    const char* name;
    std::function<std::unique_ptr<media::TComposition>()> composition;
    double pressure, temperature;
    int heaval;
    std::string written;
  } cases[] = {
      {"Baehr's at 25 C", baehr, 1.01325, 25.0, 0, " &ENVIRN\tDEFAUL='ENV1', HEAVAL=0  &END\r\n"},
      {"within the tolerance", baehr, 1.01325, 25.005, 1, " &ENVIRN\tDEFAUL='ENV1', HEAVAL=1  &END\r\n"},
      {"Baehr's at 15 C", baehr15, 1.01325, 15.0, 2, " &ENVIRN\tDEFAUL='ENV2', HEAVAL=2  &END\r\n"},
      {"the user's", Air, 1.0, 20.0, 1,
       " &ENVIRN\tPRESS=1.00000, TEMP=20.00, HEAVAL=1, \r\n\t\tSPECIE='N2', 'O2', \r\n\t\tMOLFR=0.78, 0.22,   &END\r\n"},
      {"no exergy", Air, 1.0, 20.0, 2, " &ENVIRN\tPRESS=1.00000, TEMP=20.00, HEAVAL=2, \r\n\t\t  &END\r\n"},
      {"no species at Baehr's state", none, 1.01325, 25.0, 0,
       " &ENVIRN\tPRESS=1.01325, TEMP=25.00, HEAVAL=0, \r\n\t\t  &END\r\n"},
      {"not given", none, kNot, kNot, 0, " &ENVIRN\tPRESS=1.01325, TEMP=15.00, HEAVAL=0, \r\n\t\t  &END\r\n"},
  };
  for (const auto& c : cases) {
    generaldata::TEnvironment& e = Plant->Environment;
    // A new composition is built for each case, since the environment takes ownership of it.
    e.Composition = c.composition();
    e.Pressure = c.pressure;
    e.Temperature = c.temperature;
    e.HeatingValueReference = c.heaval;
    EXPECT_EQ(Written([](TDataSet& d) { d.GetNlEnvirn(); }), c.written) << c.name;
    // A missing value keeps its default, and the next build writes it.
    EXPECT_EQ(e.Pressure, c.pressure == kNot ? 1.01325 : c.pressure) << c.name;
    EXPECT_EQ(e.Temperature, c.temperature == kNot ? 15.0 : c.temperature) << c.name;
    // With the defaults now stored, the second write gives the same record.
    EXPECT_EQ(Written([](TDataSet& d) { d.GetNlEnvirn(); }), c.written) << c.name;
  }
}

}  // namespace
}  // namespace corvane::dataset
