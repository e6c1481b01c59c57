#include "platform/runtime/kept_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace corvane::runtime {
namespace {

struct BitsHash {
  std::size_t operator()(Bits b) const { return hash_bits(0, b); }
};

// Asked in turn, each question is answered from what is kept or computed
// anew; -0 and +0 are two questions, and a third question takes the place
// of the one kept longest. The same of a store searched key by key and of
// one that finds its keys by their hash: a key that left the store is
// computed anew, not read from the slot it had.
template <class Store>
void keeps_the_last_distinct_questions_by_their_bits() {
  Store kept;
  int computed = 0;
  const auto ask = [&](double key) {
    return kept.get(Bits(key), [&] {
      ++computed;
      return 2.0 * key;
    });
  };
  struct Case {
    double key;
    int computed;  // computations so far, this one's included
  };
  const Case cases[] = {{1.0, 1}, {1.0, 1},  {0.0, 2}, {-0.0, 3},
                         {0.0, 3}, {1.0, 4}, {-0.0, 4}, {0.0, 5}};
  for (const Case& c : cases) {
    const double answer = ask(c.key);
    EXPECT_EQ(answer, 2.0 * c.key) << c.key;
    EXPECT_EQ(std::signbit(answer), std::signbit(c.key)) << c.key;
    EXPECT_EQ(computed, c.computed) << c.key;
  }
}

// One set of two, searched key by key: the third distinct key takes the
// older one's place.
TEST(KeptAnswers, KeepTwoDistinctQuestionsASetByTheirBits) {
  keeps_the_last_distinct_questions_by_their_bits<KeptAnswers<Bits, double, 0>>();
  KeptAnswers<Bits, double, 4, BitsHash> kept;
  for (int k = 0; k < 40; ++k) kept.keep(Bits(k), 3.0 * k);
  int found = 0;
  for (int k = 0; k < 40; ++k)
    if (const double* answer = kept.find(Bits(k))) {
      EXPECT_EQ(*answer, 3.0 * k) << k;
      ++found;
    }
  EXPECT_GT(found, 0);
  EXPECT_LE(found, 32);
  kept.forget();
  for (int k = 0; k < 40; ++k) EXPECT_EQ(kept.find(Bits(k)), nullptr) << k;
}

// Forgetting empties the store however full it was and however often it
// is forgotten, with nothing kept between: an entry left in its place
// after a forgetting is no answer, though a new one fills the set again.
TEST(KeptAnswers, AForgottenStoreAnswersNothingItKeptBefore) {
  KeptAnswers<Bits, double, 0> kept;
  int computed = 0;
  const auto ask = [&](double key) {
    return kept.get(Bits(key), [&] {
      ++computed;
      return 2.0 * key;
    });
  };
  kept.forget();  // a store that never kept anything
  for (int round = 0; round < 3; ++round) {
    computed = 0;
    for (const double key : {1.0, 2.0, 1.0, 2.0}) EXPECT_EQ(ask(key), 2.0 * key) << round;
    EXPECT_EQ(computed, 2) << round;
    kept.forget();
    kept.forget();
    EXPECT_EQ(ask(3.0), 6.0);
    for (const double gone : {1.0, 2.0}) EXPECT_EQ(kept.find(Bits(gone)), nullptr) << round << ' ' << gone;
    EXPECT_EQ(ask(1.0), 2.0);
    EXPECT_EQ(computed, 4) << round;
    kept.forget();
  }
}

// The store against a plain model of sets (the newer first), for
// questions asked in no order, many more than it holds, over runs parted
// by forgetting: every question is found exactly while the model holds it,
// with its own answer, though the entries are given out anew all along.
// Many sets of two, and one set of many searched key by key.
template <int SetBits, std::size_t Ways>
void holds_what_its_sets_hold() {
  KeptAnswers<Bits, double, SetBits, BitsHash, Ways> kept;
  std::vector<std::vector<double>> model(std::size_t{1} << SetBits);
  const auto set_of = [](double key) { return SetBits == 0 ? 0 : BitsHash{}(Bits(key)) >> (64 - SetBits); };
  std::uint32_t state = 12345;
  for (int run = 0; run < 3; ++run) {
    for (int asked = 0; asked < 300; ++asked) {
      state = state * 1664525u + 1013904223u;
      const double key = static_cast<double>(state >> 26);  // 64 distinct questions
      std::vector<double>& set = model[set_of(key)];
      const bool held = std::find(set.begin(), set.end(), key) != set.end();
      bool computed = false;
      EXPECT_EQ(kept.get(Bits(key), [&] { return computed = true, 3.0 * key; }), 3.0 * key);
      EXPECT_EQ(computed, !held) << run << ' ' << asked;
      if (!held) {
        set.insert(set.begin(), key);
        if (set.size() > Ways) set.pop_back();
      }
      for (double k = 0.0; k < 64.0; ++k) {
        const std::vector<double>& m = model[set_of(k)];
        const double* answer = kept.find(Bits(k));
        ASSERT_EQ(answer != nullptr, std::find(m.begin(), m.end(), k) != m.end()) << run << ' ' << asked << ' ' << k;
        if (answer != nullptr) {
          EXPECT_EQ(*answer, 3.0 * k);
        }
      }
    }
    kept.forget();
    for (std::vector<double>& set : model) set.clear();
  }
}

TEST(KeptAnswers, HoldWhatTheirSetsHoldWithTheirOwnAnswers) {
  holds_what_its_sets_hold<3, 2>();
  holds_what_its_sets_hold<0, 16>();
}

// An entry taken for completing in place holds what was written into it
// while its key is kept, and a new key starts from a fresh value.
TEST(KeptAnswers, AnEntryIsCompletedInPlace) {
  KeptAnswers<Bits, std::array<double, 2>, 0, void, 2> kept;
  kept.entry(Bits(1.0))[0] = 10.0;
  kept.entry(Bits(1.0))[1] = 11.0;
  kept.entry(Bits(2.0))[0] = 20.0;
  EXPECT_EQ(*kept.find(Bits(1.0)), (std::array<double, 2>{10.0, 11.0}));
  EXPECT_EQ(kept.entry(Bits(3.0)), (std::array<double, 2>{}));  // takes 1.0's place
  EXPECT_EQ(kept.find(Bits(1.0)), nullptr);
  EXPECT_EQ(*kept.find(Bits(2.0)), (std::array<double, 2>{20.0, 0.0}));
}

}  // namespace
}  // namespace corvane::runtime
