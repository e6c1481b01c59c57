#include "engine/base/counters.h"
#include "engine/base/lists.h"
#include "engine/base/pipehelp.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vorcalc {
namespace {

TEST(Lists, PositionsAndMembership) {
  const std::array<std::int32_t, 3> list = {3, 7, 7};
  EXPECT_EQ(IPOSIN(list, 3, 7), 2);
  EXPECT_EQ(LSTPOS(list, 3, 3), 1);
  EXPECT_EQ(IPOSIN(list, 1, 7), 0);   // only the first n count
  EXPECT_EQ(IPOSIN(list, 10, 9), 0);  // n beyond the list reads no further
  EXPECT_TRUE(INLIST(list, 3, 7));
  EXPECT_FALSE(HASINT(list, 0, 3));
  EXPECT_FALSE(INLIST({}, 0, 5));
}

// The index answers every number as the search of the list does: the first
// of doubled numbers, 0 for an absent one, only the first n entries (n
// beyond the list is the list, n below 1 none).
TEST(Lists, PositionIndexAnswersAsTheSearch) {
  const std::vector<std::int32_t> list = {40, 7, -3, 7, 0, 12, 40, 5};
  for (const std::int32_t n : {8, 5, 3, 1, 0, -2, 20})
    for (const std::int32_t v : {40, 7, -3, 0, 12, 5, 6, 41, -8888}) {
      EXPECT_EQ(PositionIndex(list, n)(v), IPOSIN(list, n, v)) << "n " << n << ", number " << v;
    }
  EXPECT_EQ(PositionIndex(list, 8)(7), 2);
  EXPECT_EQ(PositionIndex(list, 5)(12), 0);
}

TEST(Lists, LookupsByKey) {
  const std::array<std::int32_t, 3> keys = {10, 20, 30};
  const std::array<double, 3> values = {1.5, 2.5, 3.5};
  EXPECT_EQ(KEYVAL(values, keys, 3, 20), 2.5);
  EXPECT_EQ(KEYVAL(values, keys, 3, 40), 0.0);
  const std::string_view names = "BOILER      TURBINE     PUMP        ";
  EXPECT_EQ(KEYNAM(names, keys, 3, 30), "PUMP");
  EXPECT_EQ(KEYNAM(names, keys, 3, 40).view(), "?           ");
}

// Doubled numbers as a check of every pair would meet them: by the pair's
// first and then its second position, a number three times giving three
// pairs interleaved with another's.
TEST(Lists, PairsOfSameNumbers) {
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(same_number_pairs(std::vector<std::int32_t>{5, 3, 5, 3, 5}), (Pairs{{1, 3}, {1, 5}, {2, 4}, {3, 5}}));
  EXPECT_EQ(same_number_pairs(std::vector<std::int32_t>{9, 8, 7}), Pairs{});
  EXPECT_EQ(same_number_pairs({}), Pairs{});
}

TEST(Lists, SideOnePipeOfAnApparatus) {
  const std::array<std::int32_t, 3> pipes = {101, 102, 103};
  const std::array<std::int32_t, 2> apps = {5, 6};
  const std::array<std::int32_t, 4> side = {2, 1, 3, 0};  // NAPP x 2 by columns
  EXPECT_TRUE(ISSIDP(pipes, 3, 102, apps, 2, 5, side));
  EXPECT_TRUE(ISSIDP(pipes, 3, 103, apps, 2, 5, side));
  EXPECT_FALSE(ISSIDP(pipes, 3, 101, apps, 2, 5, side));
  EXPECT_FALSE(ISSIDP(pipes, 3, 102, apps, 2, 7, side));  // apparatus absent
  EXPECT_FALSE(ISSIDP(pipes, 3, 999, apps, 2, 6, side));  // pipe absent, side 2 empty
}

// Apparatus 2 has outlets 1 and 3 (1 marked as its side-1 outlet) and
// inlets 2 and 4 (4 marked); pipe 5 starts and ends at it.
struct ApparatusPipes : ::testing::Test {
  static constexpr std::int32_t nlin = 5, napp = 2;
  // PIPCON columns: start, end, two code digits.
  const std::vector<std::int32_t> pipcon = {2, 1, 2, 1, 2, /**/ 1, 2, 1, 2, 2,
                                            /**/ 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0};
  const std::vector<std::int32_t> marks = {0, 1, /**/ 0, 4};
  std::array<std::int32_t, 5> inl{}, outl{};
  std::int32_t nin = -1, nout = -1;
};

// The same lists whether the pipe table is searched whole or through the
// index of the pipes at each apparatus; a table other than the indexed
// one is searched.
TEST_F(ApparatusPipes, SidesFollowTheMarks) {
  const std::vector<std::int32_t> other = pipcon;
  for (const auto& [indexed, table] : {std::pair{false, &pipcon}, std::pair{true, &pipcon}, std::pair{true, &other}}) {
    SCOPED_TRACE(::testing::Message() << "indexed " << indexed << (table == &other ? ", other table" : ""));
    drop_apparatus_pipes();
    if (indexed) index_apparatus_pipes(pipcon, nlin, napp);
    APPIPES(2, nlin, napp, 1, inl, outl, nin, nout, *table, marks);
    EXPECT_EQ(nout, 1);
    EXPECT_EQ(outl[0], 1);
    EXPECT_EQ(nin, 1);
    EXPECT_EQ(inl[0], 4);
    APPIPES(2, nlin, napp, 2, inl, outl, nin, nout, *table, marks);
    ASSERT_EQ(nout, 2);  // pipe 5 counts only as an outlet
    EXPECT_EQ(outl[0], 3);
    EXPECT_EQ(outl[1], 5);
    ASSERT_EQ(nin, 1);
    EXPECT_EQ(inl[0], 2);
    APPIPES(1, nlin, napp, 2, inl, outl, nin, nout, *table, marks);
    ASSERT_EQ(nout, 2);
    EXPECT_EQ(outl[0], 2);
    EXPECT_EQ(outl[1], 4);
    ASSERT_EQ(nin, 2);
    EXPECT_EQ(inl[0], 1);
    EXPECT_EQ(inl[1], 3);
    const SidePipes side = side_pipes(2, 2, napp, nlin, *table, marks);
    EXPECT_EQ(std::vector<std::int32_t>(side.outlets().begin(), side.outlets().end()),
              (std::vector<std::int32_t>{3, 5}));
    // Room for the two entries a model reads, zero past the count.
    ASSERT_EQ(side.nin, 1);
    ASSERT_GE(side.in.size(), 2u);
    EXPECT_EQ(side.in[1], 0);
    APPIPES(2, 0, napp, 1, inl, outl, nin, nout, *table, marks);
    EXPECT_EQ(nin + nout, 0);
  }
  drop_apparatus_pipes();
}

// Sides listed once from the indexed table are listed anew when the
// apparatus's side-1 marks change, and are every time what a search of the
// whole table gives.
TEST_F(ApparatusPipes, KeptSidesFollowTheMarks) {
  const auto list = [](std::span<const std::int32_t> pipes) {
    return std::vector<std::int32_t>(pipes.begin(), pipes.end());
  };
  index_apparatus_pipes(pipcon, nlin, napp);
  std::vector<std::int32_t> moved = marks;
  for (const auto& [out1, in1] : {std::pair{1, 4}, std::pair{3, 4}, std::pair{3, 2}, std::pair{1, 4}}) {
    SCOPED_TRACE(::testing::Message() << "side-1 outlet " << out1 << ", inlet " << in1);
    moved[1] = out1, moved[3] = in1;
    for (std::int32_t side : {1, 2}) {
      const SidePipes kept = side_pipes(2, side, napp, nlin, pipcon, moved);
      APPIPES(2, nlin, napp, side, inl, outl, nin, nout, std::vector<std::int32_t>(pipcon), moved);
      EXPECT_EQ(list(kept.outlets()), list(std::span(outl).first(static_cast<std::size_t>(nout))));
      EXPECT_EQ(list(kept.inlets()), list(std::span(inl).first(static_cast<std::size_t>(nin))));
    }
    const SidePipes one = side_pipes(2, 1, napp, nlin, pipcon, moved);
    EXPECT_EQ(list(one.outlets()), std::vector<std::int32_t>{out1});
    EXPECT_EQ(list(one.inlets()), std::vector<std::int32_t>{in1});
  }
  drop_apparatus_pipes();
}

// A table indexed anew in the same storage (a plant read again) has its
// own sides listed, not those kept from the table before it.
TEST_F(ApparatusPipes, ATableIndexedAnewListsItsOwnSides) {
  std::vector<std::int32_t> table = pipcon;
  index_apparatus_pipes(table, nlin, napp);
  EXPECT_EQ(side_pipes(2, 2, napp, nlin, table, marks).nout, 2);
  // Pipe 3 now runs from apparatus 1 to 2: an inlet of apparatus 2.
  table[2] = 1, table[nlin + 2] = 2;
  index_apparatus_pipes(table, nlin, napp);
  const SidePipes side = side_pipes(2, 2, napp, nlin, table, marks);
  ASSERT_EQ(side.nout, 1);
  EXPECT_EQ(side.out[0], 5);
  ASSERT_EQ(side.nin, 2);
  EXPECT_EQ(side.in[0], 2);
  EXPECT_EQ(side.in[1], 3);
  drop_apparatus_pipes();
}

// A list grown past what it holds in itself keeps every entry in order,
// made at a length it is zeros, and a copy is a list of its own.
TEST(PipeLists, KeepTheirEntriesAtEveryLength) {
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, PipeList::kHeld - 1, PipeList::kHeld, PipeList::kHeld + 1,
                        3 * PipeList::kHeld}) {
    SCOPED_TRACE(::testing::Message() << n << " pipes");
    PipeList grown;
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < n; ++i) {
      grown.push_back(static_cast<std::int32_t>(100 + i));
      expected.push_back(static_cast<std::int32_t>(100 + i));
    }
    EXPECT_EQ(std::vector<std::int32_t>(grown.begin(), grown.end()), expected);
    PipeList copy = grown;
    copy.push_back(7);
    if (n > 0) copy[0] = -1;
    EXPECT_EQ(std::vector<std::int32_t>(grown.begin(), grown.end()), expected);
    expected.push_back(7);
    if (n > 0) expected[0] = -1;
    EXPECT_EQ(std::vector<std::int32_t>(copy.begin(), copy.end()), expected);
    const PipeList made(n);
    EXPECT_EQ(std::vector<std::int32_t>(made.begin(), made.end()), std::vector<std::int32_t>(n, 0));
  }
}

// A junction with more inlets than a list holds in itself: apparatus 1
// takes pipes 1..12 from apparatus 2 and sends pipe 13 back.
TEST(PipeLists, ASideWithManyPipes) {
  constexpr std::int32_t nlin = 13, napp = 2;
  std::vector<std::int32_t> pipcon(4 * nlin, 0);
  for (std::size_t row = 0; row < 12; ++row) {
    pipcon[row] = 2;
    pipcon[nlin + row] = 1;
  }
  pipcon[12] = 1;
  pipcon[nlin + 12] = 2;
  const std::vector<std::int32_t> marks(2 * napp, 0);
  for (const bool indexed : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "indexed " << indexed);
    drop_apparatus_pipes();
    if (indexed) index_apparatus_pipes(pipcon, nlin, napp);
    const SidePipes side = side_pipes(1, 2, napp, nlin, pipcon, marks);
    std::vector<std::int32_t> inlets(12);
    for (std::size_t i = 0; i < inlets.size(); ++i) inlets[i] = static_cast<std::int32_t>(i + 1);
    EXPECT_EQ(std::vector<std::int32_t>(side.inlets().begin(), side.inlets().end()), inlets);
    ASSERT_EQ(side.nout, 1);
    EXPECT_EQ(side.out[0], 13);
    ASSERT_GE(side.out.size(), 2u);
    EXPECT_EQ(side.out[1], 0);
  }
  drop_apparatus_pipes();
}

TEST_F(ApparatusPipes, AFullListIsACountedError) {
  RSTCNT();
  std::array<std::int32_t, 1> one{};
  APPIPES(2, nlin, napp, 2, inl, one, nin, nout, pipcon, marks);
  EXPECT_EQ(nout, 1);
  EXPECT_EQ(one[0], 3);
  EXPECT_EQ(NERRS(), 1);
  RSTCNT();
}

TEST_F(ApparatusPipes, GatherAndKnownValues) {
  APPIPES(2, nlin, napp, 2, inl, outl, nin, nout, pipcon, marks);
  const std::array<double, 5> t = {10, 20, 30, 40, 50};
  std::array<double, 5> vin{}, vout{};
  PIPGATH(inl, nin, outl, nout, t, vin, vout);
  EXPECT_EQ(vin[0], 20);
  EXPECT_EQ(vout[0], 30);
  EXPECT_EQ(vout[1], 50);

  std::array<std::int32_t, 10> levels{};
  std::array<double, 10> values{};
  SETKNOWN(5, 3, 2, 7.5, 2, levels, values);  // element (3,2) at index 7
  EXPECT_EQ(values[7], 7.5);
  SETKNOWN(5, 3, 2, 9.0, 1, levels, values);  // known less well: no change
  EXPECT_EQ(values[7], 7.5);
  EXPECT_EQ(levels[7], 2);
  SETKNOWN(5, 3, 2, 9.0, 2, levels, values);  // as well: replaces
  EXPECT_EQ(values[7], 9.0);
}

}  // namespace
}  // namespace vorcalc
