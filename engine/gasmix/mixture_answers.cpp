#include "engine/gasmix/mixture_answers.h"

#include <algorithm>
#include <cstring>

#include "engine/base/wsform.h"

namespace vorcalc {

namespace {

// Found by the question's hash, one answer a slot: a plant asks some
// hundred distinct questions, and a question that meets another's slot
// takes it over.
constexpr int kSlotBits = 8;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

template <class Question, class Answer>
struct Slot {
  bool used = false;
  Question question;
  Answer answer{};
};

// Answers are kept for one edition of the species table (0: none).
struct Store {
  std::uint64_t edition = 0;
  std::array<Slot<MixtureQuestion, double>, kSlots> mixtures{};
  std::array<Slot<PureQuestion, PureProperties>, kSlots> pure{};
};
Store store;

std::uint64_t mix(std::uint64_t h, std::uint64_t word) { return (h ^ word) * 0x9E3779B97F4A7C15ULL; }

std::size_t slot_of(std::uint64_t h) { return static_cast<std::size_t>(h >> (64 - kSlotBits)); }

std::size_t slot_of(const MixtureQuestion& q) {
  std::uint64_t h = mix(mix(mix(static_cast<std::uint64_t>(q.selector) * 2 + (q.f67 ? 1 : 0), q.x1.bits), q.x2.bits),
                        q.parts);
  for (std::size_t k = 0; k < q.parts; ++k) h = mix(mix(h, q.part[k].name), q.part[k].x.bits);
  return slot_of(h);
}

std::size_t slot_of(const PureQuestion& q) { return slot_of(mix(mix(mix(q.f67 ? 1 : 0, q.name), q.p.bits), q.T.bits)); }

template <class Question, class Answer, std::size_t N>
const Answer* kept_in(const std::array<Slot<Question, Answer>, N>& slots, const Question& q) {
  const auto& s = slots[slot_of(q)];
  if (!s.used || !(s.question == q)) return nullptr;
  if (store.edition == GASDATA.edition) return &s.answer;
  forget_mixture_answers();
  return nullptr;
}

template <class Question, class Answer, std::size_t N>
void keep_in(std::array<Slot<Question, Answer>, N>& slots, const Question& q, const Answer& answer) {
  if (store.edition != GASDATA.edition) {
    forget_mixture_answers();
    store.edition = GASDATA.edition;
  }
  slots[slot_of(q)] = {true, q, answer};
}

std::uint64_t word_of(const SpeciesName& name) {
  std::uint64_t word = 0;
  std::memcpy(&word, name.chars.data(), sizeof word);
  return word;
}

}  // namespace

MixtureQuestion::MixtureQuestion(std::int32_t selector_, double x1_, double x2_, std::span<const SpeciesName> names,
                                 std::span<const double> fractions)
    : selector(selector_), f67(USEF67()), x1(x1_), x2(x2_) {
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
  for (auto& s : store.mixtures) s.used = false;
  for (auto& s : store.pure) s.used = false;
  store.edition = 0;
}

}  // namespace vorcalc
