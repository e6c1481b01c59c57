/*
 * Tests species lookup against a small species file that SetUp writes to unit 4 and that GASRD
 * loads: blank-padded name matching, positions after reloading, SPINDX, SPLIST, SPPHAS, and the
 * mixture molar masses from MIXMM and MOLMAS. Since CO appears twice, each lookup must return the
 * first entry.
 */
#include "engine/gasmix/species.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gasmix/species_test_support.h"

namespace vorcalc {
namespace {

using testing::constant_cp;
using testing::SpeciesLines;

// CO twice (the second with another molar mass), so every lookup must find
// the first.
class SpeciesLookupTest : public testing::SpeciesFileTest {
 protected:
  // File positions become N2 = 1, CO = 2, H2O = 3 and the second CO = 4. N2 keeps the default
  // molar mass 0.0280134, which MixtureMolarMasses relies on.
  void SetUp() override {
    SpeciesFileTest::SetUp();
    SpeciesLines co = constant_cp("CO", 3.5, 3.5);
    co.molar_mass = 0.0280101;
    SpeciesLines co_again = co;
    co_again.molar_mass = 0.5;
    SpeciesLines h2o = constant_cp("H2O", 4.0, 4.0);
    h2o.molar_mass = 0.01801528;
    connect_species({constant_cp("N2", 3.5, 3.5), co, h2o, co_again});
  }
};

TEST_F(SpeciesLookupTest, NamesCompareBlankPaddedAndCaseSignificant) {
  // No GASRD is called in this test, so the lookup must reach the file on its own.
  EXPECT_TRUE(SPKNWN("CO"));
  EXPECT_TRUE(SPKNWN("CO      "));
  EXPECT_TRUE(SPKNWN("CO                  "));
  EXPECT_FALSE(SPKNWN("co"));
  EXPECT_FALSE(SPKNWN(" CO"));
  EXPECT_FALSE(SPKNWN("C"));
  EXPECT_FALSE(SPKNWN(""));
  // The name is cut to eight characters only for the comparison; longer names are rejected even
  // when their first eight characters match "N2" padded.
  EXPECT_FALSE(SPKNWN("N2      X")) << "a name beyond eight characters, though its first eight are a species";
}

// A table read again in another order: the positions are the new table's.
// A name looked up as text or as its padded eight characters, each way
// finding what the other kept.
TEST_F(SpeciesLookupTest, PositionsFollowTheTableAsItStands) {
  const auto expect_position = [](const char* name, int position) {
    EXPECT_EQ(species_position(name), position) << name;
    EXPECT_EQ(padded_species_position(SpeciesName(name)), position) << name;
  };
  GASRD();
  expect_position("H2O", 3);
  expect_position("CO", 2);
  // A leading blank is part of the name, so " CO" is not found and returns 0.
  EXPECT_EQ(padded_species_position(SpeciesName(" CO")), 0);
  // Clearing the load flag before reconnecting unit 4 makes the second GASRD read the new table.
  // CO is absent from it, so CO then returns 0.
  GASDATA.GASLOD = 0;
  connect_species({constant_cp("H2O", 4.0, 4.0), constant_cp("N2", 3.5, 3.5)});
  GASRD();
  expect_position("H2O", 1);
  expect_position("N2", 2);
  expect_position("CO", 0);
}

TEST_F(SpeciesLookupTest, FirstMatchWins) {
  GASRD();
  const std::array<SpeciesName, 3> names = {SpeciesName("H2O"), SpeciesName("CO"),
                                            SpeciesName("XXXXXXXX")};
  std::array<std::int32_t, 3> index = {0, 0, 77};
  // k is 1-based; each call looks up names[k-1] and writes only index[k-1].
  for (std::int32_t k = 1; k <= 3; ++k) SPINDX(k, names, index);
  EXPECT_EQ(index[0], 3);
  EXPECT_EQ(index[1], 2);
  EXPECT_EQ(index[2], 77) << "an absent name leaves its index as it was";
  // This is the first CO's mass; the second entry's 0.5 is never reached.
  EXPECT_EQ(SPMM("CO"), 0.0280101);
  EXPECT_EQ(species_position("CO  "), 2);
}

TEST_F(SpeciesLookupTest, SpindxDoesNotLoad) {
  const std::array<SpeciesName, 1> names = {SpeciesName("N2")};
  std::array<std::int32_t, 1> index = {-1};
  // No GASRD is called, so the table is empty and nothing is found or loaded.
  SPINDX(1, names, index);
  EXPECT_EQ(index[0], -1);
  EXPECT_EQ(GASDATA.GASLOD, 0);
}

TEST_F(SpeciesLookupTest, SplistLoadsAndFitsNamesToTheCallersLength) {
  std::int32_t count = 0;
  std::vector<char> names(100 * 2, '?');
  // Each name is cut to the slot width of 2, so H2O comes out as "H2". The buffer holds 100 slots.
  SPLIST(count, names, 2);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(GASDATA.GASLOD, -1);
  EXPECT_EQ(std::string(names.begin(), names.begin() + 8), "N2COH2CO");

  std::vector<char> wide(100 * 10, '?');
  SPLIST(count, wide, 10);
  // Slot 3 starts at 2 × 10 = 20 and is blank-padded to the width of 10.
  EXPECT_EQ(std::string(wide.begin() + 20, wide.begin() + 30), "H2O       ");
  EXPECT_EQ(std::string(wide.begin() + 40, wide.end()), std::string(960, ' '))
      << "slots above NSPEC come out empty";
}

TEST(SpeciesPhase, FromTheName) {
  struct Case {
    const char* name;
    char phase;
  };
  const Case cases[] = {
      {"C(S)", 'S'},     {"C(S)    ", 'S'}, {"AL2O3(L)", 'L'}, {"S", 'G'},  {"H2O", 'G'},
      {"H2O(L)", 'L'},   {"C(s)", 'G'},     {"(S)", 'S'},      {"", 'G'},   {"N2", 'G'},
      {"SIO2(S) ", 'S'}, {"(L) X", 'G'},
  };
  // The phase comes from a "(S)" or "(L)" that ends the trimmed name. Lower case, or text after
  // the suffix, gives 'G'.
  for (const Case& c : cases) EXPECT_EQ(SPPHAS(c.name), c.phase) << '"' << c.name << '"';
}

TEST_F(SpeciesLookupTest, MixtureMolarMasses) {
  GASRD();
  // Two pipes, so nine rows; component columns N2, CO, H2O, and one whose
  // species the database lacks (position 0).
  constexpr std::int32_t nlin = 2;
  constexpr std::size_t rows = nlin + 7;
  std::vector<double> x(rows * 4, 0.0);
  // The fractions are column-major: component k's column starts at k × rows, and rows are 1-based.
  auto at = [&](std::size_t row, std::size_t k) -> double& { return x[k * rows + row - 1]; };
  at(2, 0) = 0.5;
  at(2, 1) = 0.25;
  at(2, 2) = -0.25;
  at(2, 3) = 0.25;
  const std::array<std::int32_t, 4> positions = {1, 2, 3, 0};
  std::vector<double> mm(rows, -1.0);

  // Row 2 writes only mm[1]; mm[0] keeps its -1.
  MIXMM(2, x, positions, nlin, 4, mm);
  EXPECT_DOUBLE_EQ(mm[1], 0.5 * 0.0280134 + 0.25 * 0.0280101)
      << "negative fractions and unknown species add nothing";
  EXPECT_EQ(mm[0], -1.0);
  // With no components, the row's molar mass is 0.
  MIXMM(1, x, positions, nlin, 0, mm);
  EXPECT_EQ(mm[0], 0.0);

  const std::array<SpeciesName, 4> names = {SpeciesName("N2"), SpeciesName("CO"),
                                            SpeciesName("H2O"), SpeciesName("NOPE")};
  const std::array<double, 4> fractions = {0.5, 0.25, -0.25, 0.25};
  // Unlike MIXMM, MOLMAS subtracts the negative H2O fraction. Only the unknown name adds nothing.
  EXPECT_DOUBLE_EQ(MOLMAS(4, names, fractions),
                   0.5 * 0.0280134 + 0.25 * 0.0280101 - 0.25 * 0.01801528);
  EXPECT_EQ(MOLMAS(0, names, fractions), 0.0);
}

}  // namespace
}  // namespace vorcalc
