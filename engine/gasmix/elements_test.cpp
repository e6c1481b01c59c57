#include "engine/gasmix/elements.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"

namespace vorcalc {
namespace {

using testing::SpeciesLines;

class ElementListTest : public testing::SpeciesFileTest {
 protected:
  static SpeciesLines species(std::string name, std::string slots) {
    SpeciesLines s;
    s.name = std::move(name);
    s.slots = std::move(slots);
    return s;
  }
  std::string listed() {
    std::array<ElementSymbol, kMaxElements> list;
    std::int32_t count = -1;
    ELMDB(list, count);
    std::string text = std::to_string(count) + ":";
    for (const auto& symbol : list) text += std::string(symbol.view()) + "|";
    return text;
  }
};

// Elements in order of first appearance; a species' slots end at "0" or
// "00", so an element after the end marker is not taken.
TEST_F(ElementListTest, FirstAppearanceOrder) {
  connect_species({species("C(S)", "C  1 0  0 0  0 0  0 "), species("CH4", "C  1 H  4 0  0 0  0 "),
                   species("ODD", "00 0 AR 1 0  0 0  0 "), species("H2O", "H  2 O  1 0  0 0  0 "),
                   species("CO", "C  1 O  1 0  0 0  0 ")});
  GASRD();
  EXPECT_EQ(listed(), "3:C |H |O |" + [] {
    std::string rest;
    for (int i = 3; i < kMaxElements; ++i) rest += "X |";
    return rest;
  }());
}

TEST_F(ElementListTest, TwentySixthElementIsDropped) {
  std::string text = "7\n";
  const char* symbols[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                           "N", "P", "Q", "R", "S", "T", "U", "V", "W", "Y", "Z", "AA", "AB",
                           "AC", "AD"};
  for (int i = 0; i < 28; i += 4) {
    std::string slots;
    for (int s = 0; s < 4; ++s) {
      std::string symbol = symbols[i + s];
      symbol.resize(2, ' ');
      slots += symbol + " 1 ";
    }
    text += species("SP" + std::to_string(i), slots).text();
  }
  connect(text);
  GASRD();
  const std::string list = listed();
  EXPECT_EQ(list.substr(0, 3), "25:");
  EXPECT_EQ(list.substr(list.size() - 9), "Y |Z |AA|") << "AB, AC and AD are dropped: " << list;
}

// Counts by the element list's places: an element in two slots counts
// as the later slot says, a name given twice is counted at its first
// place, and a slot holding the empty symbol "X" matches the list's empty
// places (the element itself is never listed).
TEST_F(ElementListTest, CountsOfNamedSpecies) {
  connect_species({species("CH4", "C  1 H  4 0  0 0  0 "), species("ODD", "C  1 O  2 C  3 0  0 "),
                   species("XX", "X  2 H  1 0  0 0  0 ")});
  GASRD();
  ASSERT_EQ(listed().substr(0, 10), "3:C |H |O ");
  const std::array<SpeciesName, 4> names = {"ODD", "XX", "CH4", "ODD"};
  std::vector<std::int32_t> counts(kMaxElements * names.size(), -1);
  ELMMAT(names, 4, counts);
  std::vector<std::int32_t> expected(counts.size(), 0);
  const auto at = [&](std::size_t e, std::size_t j) -> std::int32_t& { return expected[j * kMaxElements + e]; };
  at(0, 0) = 3, at(2, 0) = 2;
  at(1, 1) = 1;
  for (std::size_t e = 3; e < kMaxElements; ++e) at(e, 1) = 2;
  at(0, 2) = 1, at(1, 2) = 4;
  EXPECT_EQ(counts, expected);
}

// The list is kept from one call to the next only while the table holds
// the same element slots: a table read anew, or one slot changed, gives
// the list of the table as it is now.
TEST_F(ElementListTest, AChangedTableGivesItsOwnList) {
  connect_species({species("CH4", "C  1 H  4 0  0 0  0 "), species("H2O", "H  2 O  1 0  0 0  0 ")});
  GASRD();
  const std::string first = listed();
  EXPECT_EQ(first.substr(0, 10), "3:C |H |O ");
  EXPECT_EQ(listed(), first);
  GASDATA.SPELEM[1][1] = ElementSymbol("N ");
  EXPECT_EQ(listed().substr(0, 10), "3:C |H |N ");
  GASDATA.NSPEC = 1;
  EXPECT_EQ(listed().substr(0, 10), "2:C |H |X ");
}

// Matrices are kept from one call to the next: each list still gets its
// own, and a table changed in place (no new reading) gives the matrix of
// the table as it is now, whether its atom counts, element slots or names
// changed.
TEST_F(ElementListTest, KeptMatricesFollowTheListAndTheTable) {
  connect_species({species("CH4", "C  1 H  4 0  0 0  0 "), species("H2O", "H  2 O  1 0  0 0  0 ")});
  GASRD();
  const auto matrix = [](std::vector<SpeciesName> names) {
    std::vector<std::int32_t> counts(kMaxElements * names.size(), -1);
    ELMMAT(names, static_cast<std::int32_t>(names.size()), counts);
    std::string text;
    for (std::size_t j = 0; j < names.size(); ++j) {
      for (std::size_t e = 0; e < 3; ++e) text += std::to_string(counts[j * kMaxElements + e]);
      text += "|";
    }
    return text;
  };
  // Elements C, H, O in that order; one list, then another, then the first.
  EXPECT_EQ(matrix({"CH4", "H2O"}), "140|021|");
  EXPECT_EQ(matrix({"H2O", "CH4"}), "021|140|");
  EXPECT_EQ(matrix({"CH4"}), "140|");
  EXPECT_EQ(matrix({"CH4", "H2O"}), "140|021|");
  GASDATA.SPATOM[0][1] = 3;  // CH3
  EXPECT_EQ(matrix({"CH4", "H2O"}), "130|021|");
  GASDATA.SPELEM[1][1] = ElementSymbol("C ");  // H2C: the list loses O
  EXPECT_EQ(matrix({"CH4", "H2O"}), "130|120|");
  GASDATA.SPNAME[1] = SpeciesName("H2C");
  EXPECT_EQ(matrix({"CH4", "H2O"}), "130|000|");
  EXPECT_EQ(matrix({"CH4", "H2C"}), "130|120|");
}

}  // namespace
}  // namespace vorcalc
