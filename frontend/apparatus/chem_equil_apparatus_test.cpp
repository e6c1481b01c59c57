// The species kept out of a reaction: their &NONCEC records and summary
// lines, emptiness, copies, and the saved form of the sets and of the
// chemical-equilibrium apparatus that holds them.
#include "frontend/apparatus/chem_equil_apparatus.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <string>

#include "frontend/apparatus/module.h"
#include "frontend/apparatus/test_support.h"
#include "platform/pstream/test_support.h"

namespace corvane::apparatus {
namespace {

using pstream::test::Bytes;

std::unique_ptr<TNonReaction> Set(std::initializer_list<std::pair<const char*, double>> shares, bool byMole = true) {
  auto n = std::make_unique<TNonReaction>();
  for (auto [name, x] : shares) n->Composition->Add(name, x);
  n->ByMole = byMole;
  return n;
}

std::unique_ptr<TNonReaction> Average(float percent, bool byMole) {
  auto n = std::make_unique<TNonReaction>();
  n->UseAverage = true;
  n->AveragePercentage = percent;
  n->ByMole = byMole;
  return n;
}

TEST(NonReaction, RecordsAndSummaryLines) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TNonReaction>()> make;
    bool separation;
    int pipe;
    const char* record;
    const char* summary;
  };
  const Case cases[] = {
      {"bypassed by mole", [] { return Set({{"CO2", 2}, {"C", 1}}); }, false, 3,
       " &NONCEC \tPIPE =3, \r\n\t\tSPECIE='CO2', 'C(S)', \r\n\t\tMLFR5=0.02, 0.01,   &END\r\n",
       "\t\t\tReaction data: bypass\r\n\t\t\tSpecie\t=\tCO2\tC(S)\t\r\n\t\t\tMole % \t=\t2\t1\t\r\n"},
      {"separated by mass, solids and a tiny share", [] { return Set({{"fe2o3", 40}, {"SiO2(s)", 0.00123}}, false); },
       true, 7, " &NONCEC \tPIPE =7, \r\n\t\tSPECIE='FE2O3(S)', 'SIO2(S)', \r\n\t\tMSFR6=0.4, 1.23e-05,   &END\r\n",
       "\t\t\tReaction data: separation\r\n\t\t\tSpecie\t=\tFE2O3(S)\tSIO2(S)\t\r\n\t\t\tMass % \t=\t40\t0.00123\t\r\n"},
      {"average by mass, separated", [] { return Average(5, false); }, true, 12,
       " &NONCEC \tPIPE =12, AMSFR6=0.05  &END\r\n", "\t\t\tReaction data: separation\r\n\t\t\tAverage mass % = 5\r\n"},
      {"average by mole, bypassed", [] { return Average(2.5F, true); }, false, 4,
       " &NONCEC \tPIPE =4, AMLFR5=0.025  &END\r\n", "\t\t\tReaction data: bypass\r\n\t\t\tAverage mole % = 2.5\r\n"},
  };
  for (const Case& c : cases) {
    const auto n = c.make();
    EXPECT_FALSE(n->IsEmpty()) << c.what;
    EXPECT_EQ(n->Namelist(c.separation, c.pipe), c.record) << c.what;
    EXPECT_EQ(n->InputSummary(c.separation), c.summary) << c.what;
  }
}

TEST(NonReaction, EmptyUntilSpeciesOrAnAverageAreGiven) {
  TNonReaction n;
  EXPECT_TRUE(n.IsEmpty());
  EXPECT_TRUE(n.ByMole);
  EXPECT_FALSE(n.UseAverage);
  n.UseAverage = true;
  EXPECT_TRUE(n.IsEmpty()) << "the average alone, not given";
  n.AveragePercentage = 0;
  EXPECT_FALSE(n.IsEmpty());
  n.UseAverage = false;
  EXPECT_TRUE(n.IsEmpty()) << "no species";
  n.Composition->Add("N2", 1);
  EXPECT_FALSE(n.IsEmpty());
}

Bytes& Float(Bytes& b, float v) { return b.word32(std::bit_cast<std::uint32_t>(v)); }

TEST(NonReaction, SavedAsCompositionFlagsAndAverage) {
  GetApparatusModule();
  const auto n = Average(5, false);
  n->Composition->Add("N2", 1);
  pstream::omemstream os;
  pstream::writePtr(os, n.get());
  Bytes expected;
  expected.mark().record("TNonReaction", 1).record("TComposition", 3).word32(1).record("TComponent", 1).text("N2");
  expected.word64(std::bit_cast<std::uint64_t>(1.0)).end();
  for (double v : {-1.0, -8888.8}) expected.word64(std::bit_cast<std::uint64_t>(v));
  expected.word32(1);
  for (double v : {-8888.8, -8888.8}) expected.word64(std::bit_cast<std::uint64_t>(v));
  Float(expected.end().word32(0).word32(1), 5).end();
  EXPECT_EQ(os.bytes(), expected.v);

  // Any word but 0 is true.
  Bytes stored;
  stored.mark().record("TNonReaction", 1).null().word32(0).word32(5);
  Float(stored, 2.5F).end();
  pstream::imemstream is(stored.v);
  TNonReaction* read = nullptr;
  pstream::readOwnedPtr(is, read);
  const std::unique_ptr<TNonReaction> owner(read);
  ASSERT_TRUE(is.good());
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->ByMole);
  EXPECT_TRUE(read->UseAverage);
  EXPECT_EQ(read->AveragePercentage, 2.5F);
  EXPECT_EQ(read->Composition->GetCount(), 0) << "a set always has a composition";
}

TEST(ChemEquilApparatus, CopiesAndSavesBothSetsOfItsOwn) {
  testing::TFakeEnergySystem system;
  auto* first = new TChemEquilApparatus(system.Canvas, {0, 0}, 1);
  system.Array->Add(first);
  first->BypassedComponents->Copy(*Set({{"CO2", 2}}));
  first->SeparatedComponents->Copy(*Average(5, false));
  auto* second = new TChemEquilApparatus(system.Canvas, {0, 0}, 2);
  system.Array->Add(second);
  second->Copy(*first);
  EXPECT_EQ(second->BypassedComponents->Namelist(false, 1), first->BypassedComponents->Namelist(false, 1));
  EXPECT_EQ(second->SeparatedComponents->Namelist(true, 1), first->SeparatedComponents->Namelist(true, 1));
  first->BypassedComponents->Composition->Add("N2", 1);
  EXPECT_EQ(second->BypassedComponents->Composition->GetCount(), 1) << "no shared composition";

  testing::TFakeEnergySystem reopened;
  ASSERT_TRUE(reopened.Load(system.Save()));
  // The copy, added last (a copy takes the other's number too).
  TApparatus* read = nullptr;
  for (TApparatus* a : *reopened.Array) read = a;
  const auto* back = dynamic_cast<const TChemEquilApparatus*>(read);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->BypassedComponents->Namelist(false, 1),
            " &NONCEC \tPIPE =1, \r\n\t\tSPECIE='CO2', \r\n\t\tMLFR5=0.02,   &END\r\n");
  EXPECT_EQ(back->SeparatedComponents->Namelist(true, 1), " &NONCEC \tPIPE =1, AMSFR6=0.05  &END\r\n");
}

}  // namespace
}  // namespace corvane::apparatus
