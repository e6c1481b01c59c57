/*
 * Keeps GASPRP's mixture answers and pure_properties' answers in two hashed stores tied to one
 * edition of the species table. Keeping an answer while the store's edition differs from GASDATA's
 * first forgets both stores and adopts the current edition. Finding an answer under another
 * edition forgets both stores and reports none. Questions hold their values' bits and each name as
 * one word.
 */
#include "engine/gasmix/mixture_answers.h"

#include <algorithm>
#include <cstring>

#include "engine/base/wsform.h"

namespace vorcalc {

namespace {

struct MixtureHash {
  std::size_t operator()(const MixtureQuestion& q) const {
    std::size_t h = hash_word(hash_word(hash_word(static_cast<std::uint64_t>(q.selector) * 2 + (q.f67 ? 1 : 0), q.x1.bits),
                                        q.x2.bits),
                              q.parts);
    // Only the first `parts` entries feed the hash, so it agrees with operator==, which compares
    // no more than those.
    for (std::size_t k = 0; k < q.parts; ++k) h = hash_word(hash_word(h, q.part[k].name), q.part[k].x.bits);
    return h;
  }
};
struct PureHash {
  std::size_t operator()(const PureQuestion& q) const {
    return hash_word(hash_word(hash_word(q.f67 ? 1 : 0, q.name), q.p.bits), q.T.bits);
  }
};

// 256 answers of each kind: a plant asks some hundred distinct questions.
// They are kept for one edition of the species table (0: none).
struct Store {
  std::uint64_t edition = 0;
  KeptAnswers<MixtureQuestion, double, 7, MixtureHash> mixtures;
  KeptAnswers<PureQuestion, PureProperties, 7, PureHash> pure;
};
Store store;

template <class Answers, class Question>
auto kept_in(const Answers& answers, const Question& q) {
  const auto* kept = answers.find(q);
  // A stale hit empties both stores, not just this entry, so nothing from the old table survives
  // to be found later.
  if (kept == nullptr || store.edition == GASDATA.edition) return kept;
  forget_mixture_answers();
  return decltype(kept){nullptr};
}

template <class Answers, class Question, class Answer>
void keep_in(Answers& answers, const Question& q, const Answer& answer) {
  if (store.edition != GASDATA.edition) {
    forget_mixture_answers();
    store.edition = GASDATA.edition;
  }
  answers.keep(q, answer);
}

// The first eight bytes of the name become one word, so equal names give equal words.
std::uint64_t word_of(const SpeciesName& name) {
  std::uint64_t word = 0;
  std::memcpy(&word, name.chars.data(), sizeof word);
  return word;
}

}  // namespace

MixtureQuestion::MixtureQuestion(std::int32_t selector_, double x1_, double x2_, std::span<const SpeciesName> names,
                                 std::span<const double> fractions)
    : selector(selector_), f67(USEF67()), x1(x1_), x2(x2_) {
  // Counting stops one past kMost, which is enough to mark the question as not kept. Zero
  // fractions of either sign are skipped: {0.7, 0.0, 0.1} gives parts = 2.
  for (std::size_t k = 0; k < names.size() && parts <= kMost; ++k) {
    if (fractions[k] == 0.0) continue;
    if (parts < kMost) {
      part[parts] = {word_of(names[k]), Bits(fractions[k])};
    }
    ++parts;
  }
}

bool MixtureQuestion::operator==(const MixtureQuestion& o) const {
  return selector == o.selector && f67 == o.f67 && x1 == o.x1 && x2 == o.x2 && parts == o.parts &&
         std::equal(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(parts), o.part.begin());
}

PureQuestion::PureQuestion(double p_, double T_, const SpeciesName& name_)
    : name(word_of(name_)), p(p_), T(T_), f67(USEF67()) {}

const double* kept_mixture_answer(const MixtureQuestion& q) { return kept_in(store.mixtures, q); }

void keep_mixture_answer(const MixtureQuestion& q, double answer) { keep_in(store.mixtures, q, answer); }

const PureProperties* kept_pure_answer(const PureQuestion& q) { return kept_in(store.pure, q); }

void keep_pure_answer(const PureQuestion& q, const PureProperties& answer) { keep_in(store.pure, q, answer); }

void forget_mixture_answers() {
  // Every answer kept sets the edition: a store that kept nothing since it
  // was made or last forgotten is not touched (every run's start asks).
  if (store.edition == 0) return;
  store.mixtures.forget();
  store.pure.forget();
  // Edition 0 marks an empty store, so the next keep adopts GASDATA's edition.
  store.edition = 0;
}

}  // namespace vorcalc
