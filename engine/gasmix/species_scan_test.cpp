/*
 * Checks prune_species_elements on small hand-built cases with four element rows. Scan appends
 * each species' counts as one matrix column, matching the by-columns layout the function reads.
 * Each case then compares names, counts, symbols and both matrices with hand-worked results.
 */
#include "engine/gasmix/species_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorcalc {
namespace {

using corvane::runtime::Text;

constexpr std::int32_t kNel = 4;

struct Species {
  std::string name;
  std::vector<std::int32_t> counts;  // per element of the case's symbol list
};

struct Scan {
  std::vector<Text<8>> names;
  std::vector<std::int32_t> e1, e2;
  std::vector<Text<2>> symbols;
  // nact starts at -1, so a case shows that the function set it.
  std::int32_t ncand = 0, nact = -1;

  Scan(const std::vector<Species>& cand, const std::vector<Species>& feed,
       const std::vector<std::string>& syms) {
    for (const Species& s : cand) {
      names.emplace_back(s.name);
      e1.insert(e1.end(), s.counts.begin(), s.counts.end());
    }
    for (const Species& s : feed) e2.insert(e2.end(), s.counts.begin(), s.counts.end());
    for (const std::string& s : syms) symbols.emplace_back(s);
    ncand = static_cast<std::int32_t>(cand.size());
  }
  std::vector<std::string> name_list() const {
    std::vector<std::string> out;
    for (const Text<8>& n : names) out.push_back(n.str());
    return out;
  }
  std::vector<std::string> symbol_list() const {
    std::vector<std::string> out;
    for (const Text<2>& s : symbols) out.push_back(s.str());
    return out;
  }
};

TEST(SpeciesScan, RemovesUnfedSpeciesAndCompactsElements) {
  const Species ch4{"CH4", {1, 4, 0, 0}}, h2o{"H2O", {0, 2, 1, 0}}, co2{"CO2", {1, 0, 2, 0}},
      nh3{"NH3", {0, 3, 0, 1}}, n2{"N2", {0, 0, 0, 2}}, o2{"O2", {0, 0, 2, 0}},
      ar{"AR", {0, 0, 0, 1}};
  // The same species with nitrogen in the second row instead of the last.
  auto n_second = [](Species s) {
    // The two swaps turn the order C, H, O, N into C, N, H, O: the first gives C, N, O, H and the
    // second swaps the last two.
    std::swap(s.counts[1], s.counts[3]);
    std::swap(s.counts[2], s.counts[3]);
    return s;
  };
  struct Case {
    const char* what;
    std::vector<Species> cand, feed;
    std::vector<double> amounts;
    std::vector<std::string> symbols;
    std::vector<std::string> names_after;
    std::int32_t ncand_after;
    std::vector<std::string> symbols_after;
    std::int32_t nact;
    std::vector<std::int32_t> e1_after, e2_after;
  };
  // Removed names read XX padded to eight characters, as Text<8> holds them.
  const std::string xx8 = "XX      ";
  // In the first case N is in no feed species, so NH3 and N2 go, the names close up and the two
  // freed slots read XX; N stays fourth with its symbol but is not counted, so nact is 3. In the
  // second, N in row 2 drops and H and O move up, leaving XX in row 4. In the fourth, AR is the
  // last row, so it stays in place and only nact falls.
  const Case cases[] = {
      {"nitrogen species leave a feed without nitrogen",
       {ch4, nh3, n2, h2o, co2}, {ch4, o2}, {1.0, 2.0}, {"C ", "H ", "O ", "N "},
       {"CH4     ", "H2O     ", "CO2     ", xx8, xx8}, 3, {"C ", "H ", "O ", "N "}, 3,
       {1, 4, 0, 0, 0, 2, 1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {1, 4, 0, 0, 0, 0, 2, 0}},
      {"an unused element ahead of used ones is compacted away",
       {n_second(ch4), n_second(nh3), n_second(h2o)}, {n_second(ch4), n_second(o2)}, {1.0, 2.0},
       {"C ", "N ", "H ", "O "}, {"CH4     ", "H2O     ", xx8}, 2, {"C ", "H ", "O ", "XX"}, 3,
       {1, 4, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0}, {1, 4, 0, 0, 0, 0, 2, 0}},
      {"an element only in the feed stays while some amount is nonzero",
       {ch4, h2o, co2}, {ch4, o2, ar}, {0.0, 0.0, 0.5}, {"C ", "H ", "O ", "AR"},
       {"CH4     ", "H2O     ", "CO2     "}, 3, {"C ", "H ", "O ", "AR"}, 4,
       {1, 4, 0, 0, 0, 2, 1, 0, 1, 0, 2, 0}, {1, 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}},
      {"and goes when every amount is zero",
       {ch4, h2o, co2}, {ch4, o2, ar}, {0.0, 0.0, 0.0}, {"C ", "H ", "O ", "AR"},
       {"CH4     ", "H2O     ", "CO2     "}, 3, {"C ", "H ", "O ", "AR"}, 3,
       {1, 4, 0, 0, 0, 2, 1, 0, 1, 0, 2, 0}, {1, 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}},
      {"no feed: every candidate with an element goes",
       {ch4, n2}, {}, {}, {"C ", "H ", "O ", "N "}, {xx8, xx8}, 0,
       {"C ", "H ", "O ", "N "}, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scan s(c.cand, c.feed, c.symbols);
    // The expected matrices keep their full size: the function never shrinks the vectors, it only
    // zeroes columns and rows it frees.
    prune_species_elements(s.names, s.ncand, static_cast<std::int32_t>(c.feed.size()), s.symbols,
                           s.e1, s.e2, c.amounts, s.nact, kNel);
    EXPECT_EQ(s.name_list(), c.names_after);
    EXPECT_EQ(s.ncand, c.ncand_after);
    EXPECT_EQ(s.symbol_list(), c.symbols_after);
    EXPECT_EQ(s.nact, c.nact);
    EXPECT_EQ(s.e1, c.e1_after);
    EXPECT_EQ(s.e2, c.e2_after);
  }
}

}  // namespace
}  // namespace vorcalc
