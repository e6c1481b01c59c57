// Gas mixtures and solid fuels: their records and summary lines, the copy
// rules between kinds, and their layout in the document stream.
#include "frontend/media/gas_mixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/media/liquids.h"
#include "frontend/media/module.h"
#include "platform/pstream/test_support.h"

namespace corvane::media {
namespace {

using pstream::test::Bytes;

TComposition* Air7921() {
  auto* c = new TComposition;
  c->Add("N2", 79);
  c->Add("O2", 21);
  return c;
}

TEST(GasMixtureRecords, RecordsAndSummaryLines) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TGasMixture>()> make;
    const char* record;
    const char* summary;
    bool tooFew;
  };
  const Case cases[] = {
      {"empty gas mixture", [] { return std::make_unique<TGasMixture>(); },
       " &MEDIUM\tPIPE=5, TYPE='GASMIX'  &END\r\n", "Medium:\t\tPipe No = 5, Type = 'GASMIX'\r\n", true},
      {"empty estimate", [] { return std::make_unique<TGasMixture>(true, new TComposition); },
       " &MEDIUM\tPIPE=5, TYPE='GASMIX', ESTCM=.TRUE.  &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'GASMIX', Estimation\r\n", true},
      {"standard air as an estimate", [] { return std::make_unique<TGasMixture>(true, new TAirComposition); },
       " &MEDIUM\tPIPE=5, TYPE='GASMIX', ESTCM=.TRUE., \r\n\t\tDEFAUL = 'STANDAIR'  &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'GASMIX', Estimation\r\n\t\t\tStandard Air\r\n\r\n", false},
      {"own species", [] { return std::make_unique<TGasMixture>(false, Air7921()); },
       " &MEDIUM\tPIPE=5, TYPE='GASMIX', \r\n\t\tSPECIE='N2', 'O2', \r\n\t\tMOLFR=0.79, 0.21,   &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'GASMIX'\r\n\t\t\tSpecie\t=\tN2\tO2\t\r\n\t\t\tMole %\t=\t79\t21\t\r\n\r\n", false},
      {"standard coal", [] { return std::make_unique<TSolidFuel>(false, new TCoal); },
       " &MEDIUM\tPIPE=5, TYPE='FUEL', \r\n\t\tDEFAUL = 'STANCOAL'\r\n\t\tLHV=24610  &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'FUEL'\r\n\t\t\tStandard Coal\r\n\t\t\tLower heating value =24610 kJ/kg\r\n\r\n",
       false},
      {"fuel without heating value", [] { return std::make_unique<TSolidFuel>(false, Air7921()); },
       " &MEDIUM\tPIPE=5, TYPE='FUEL', \r\n\t\tSPECIE='N2', 'O2', \r\n\t\tMOLFR=0.79, 0.21,   &END\r\n",
       "Medium:\t\tPipe No = 5, Type = 'FUEL'\r\n\t\t\tSpecie\t=\tN2\tO2\t\r\n\t\t\tMole %\t=\t79\t21\t\r\n\r\n", false},
  };
  for (const Case& c : cases) {
    const auto m = c.make();
    EXPECT_EQ(m->Namelist(5), c.record) << c.what;
    EXPECT_EQ(m->InputSummary(5), c.summary) << c.what;
    EXPECT_EQ(m->TooFewData(), c.tooFew) << c.what;
  }
  // A fuel with a heating value but no species ends its summary with it.
  TComposition* lhvOnly = new TComposition;
  lhvOnly->HeatingValue = 20000;
  EXPECT_EQ(TSolidFuel(false, lhvOnly).InputSummary(2),
            "Medium:\t\tPipe No = 2, Type = 'FUEL'\r\n\t\t\tLower heating value =20000 kJ/kg\r\n\r\n");
}

TEST(GasMixtureRecords, CopiesBetweenGasAndFuelButNotFromOtherKinds) {
  TSolidFuel coal(true, new TCoal);
  coal.SetAutoDetect(false);
  TGasMixture gas;
  gas.Copy(&coal);
  EXPECT_TRUE(gas.GetComposition() == TCoal());
  EXPECT_EQ(gas.GetComposition().HeatingValue, 24610);
  EXPECT_TRUE(gas.IsEstimate());
  EXPECT_FALSE(gas.IsAutoDetect());
  EXPECT_NE(&gas.GetComposition(), &coal.GetComposition());

  TLiquids liquid;
  gas.Copy(&liquid);
  EXPECT_FALSE(gas.IsAutoDetect()) << "another kind changes nothing";
  EXPECT_TRUE(gas.GetComposition() == TCoal());

  const TGasMixture copy(gas);
  EXPECT_TRUE(copy.GetComposition() == gas.GetComposition());
  EXPECT_NE(&copy.GetComposition(), &gas.GetComposition());
}

Bytes& Double(Bytes& b, double v) { return b.word64(std::bit_cast<std::uint64_t>(v)); }

TEST(GasMixtureRecords, StreamedAsMediumPartEstimateAndComposition) {
  MediumLibrary();
  for (const char* kind : {"TGasMixture", "TSolidFuel"}) {
    std::unique_ptr<TGasMixture> m;
    if (std::string(kind) == "TGasMixture") {
      m = std::make_unique<TGasMixture>(true, Air7921());
    } else {
      m = std::make_unique<TSolidFuel>(true, Air7921());
    }
    m->SetAutoDetect(false);
    Bytes expected;
    expected.mark().record(kind, 1).word32(1).word32(0).word32(1).record("TComposition", 3).word32(2);
    Double(Double(expected.record("TComponent", 1).text("N2"), 79).end().record("TComponent", 1).text("O2"), 21).end();
    Double(Double(Double(Double(expected, -1), -8888.8).word32(1), -8888.8), -8888.8).end().end();
    pstream::omemstream os;
    pstream::writePtr(os, m.get());
    EXPECT_EQ(os.bytes(), expected.v) << kind;

    pstream::imemstream is(expected.v);
    TMedium* read = nullptr;
    pstream::readOwnedPtr(is, read);
    const std::unique_ptr<TMedium> owner(read);
    ASSERT_TRUE(is.good()) << kind;
    const auto* back = dynamic_cast<const TGasMixture*>(read);
    ASSERT_NE(back, nullptr) << kind;
    EXPECT_EQ(back->TypeName(), m->TypeName());
    EXPECT_TRUE(back->IsEstimate());
    EXPECT_FALSE(back->IsAutoDetect());
    EXPECT_TRUE(back->GetComposition() == m->GetComposition());
  }
}

// A stored composition the engine would refuse without naming the value
// (1.36 for a species it does not know, a percentage outside 0 to 100) is
// refused on reading with the value named; a sum away from the whole
// (1.34), which the editor lets a user keep, reads and is named by the
// mixture for the plant's warning. A species left at 0 by the editor, with
// the others making the whole, reads as it is.
TEST(GasMixtureRecords, StoredCompositionsNameWhatTheEngineWouldRefuse) {
  MediumLibrary();
  struct Case {
    const char* what;
    bool fuel;
    std::vector<std::pair<const char*, double>> components;
    const char* reason;  // empty: it opens
    const char* sum;     // what the opened mixture says of its sum
  };
  const Case cases[] = {
      {"air", false, {{"N2", 79}, {"O2", 21}}, "", ""},
      {"no components yet", false, {}, "", ""},
      {"a species left at 0", false, {{"N2", 79}, {"O2", 21}, {"CO", 0}}, "", ""},
      {"within 0.01 of the whole", false, {{"N2", 79.005}, {"O2", 21}}, "", ""},
      {"standard air with N2 at 0", false, {{"N2", 0}, {"O2", 20.75}, {"H2O", 1.01}, {"Ar", 0.92}, {"CO2", 0.03}},
       "", "Gas mixture: the mole percentages add up to 22.71, not 100"},
      {"negative", false, {{"O2", -5}, {"N2", 105}}, "Gas mixture: a mole percentage of -5, outside 0 to 100", ""},
      {"a hair above 100", false, {{"N2", 100.0000001}},
       "Gas mixture: a mole percentage of 100.0000001, outside 0 to 100", ""},
      {"an unknown species", false, {{"N2", 79}, {"Xe", 21}},
       "Gas mixture: the species \"Xe\" is not one the engine knows", ""},
      {"a fuel's mass percentages", true, {{"C", 60}, {"H2", 30}}, "",
       "Solid fuel: the mass percentages add up to 90, not 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* composition = new TComposition;
    for (const auto& [name, percent] : c.components) composition->Add(name, percent);
    if (c.fuel) composition->HeatingValue = 30000;
    std::unique_ptr<TGasMixture> m;
    if (c.fuel) {
      m = std::make_unique<TSolidFuel>(false, composition);
    } else {
      m = std::make_unique<TGasMixture>(false, composition);
    }
    pstream::omemstream os;
    pstream::writePtr(os, m.get());
    pstream::imemstream is(os.bytes());
    TMedium* read = nullptr;
    pstream::readOwnedPtr(is, read);
    const std::unique_ptr<TMedium> owner(read);
    EXPECT_EQ(is.good(), *c.reason == 0);
    EXPECT_EQ(is.reason(), c.reason);
    if (const auto* opened = dynamic_cast<const TGasMixture*>(read); opened && is.good()) {
      EXPECT_EQ(opened->SumFault(), c.sum);
    }
  }
}

}  // namespace
}  // namespace corvane::media
