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

struct Slot {
  bool used = false;
  MixtureQuestion question;
  double answer = 0.0;
};

// Answers are kept for one edition of the species table (0: none).
struct Store {
  std::uint64_t edition = 0;
  std::array<Slot, kSlots> slots{};
};
Store store;

std::uint64_t mix(std::uint64_t h, std::uint64_t word) { return (h ^ word) * 0x9E3779B97F4A7C15ULL; }

std::size_t slot_of(const MixtureQuestion& q) {
  std::uint64_t h = mix(mix(mix(static_cast<std::uint64_t>(q.selector) * 2 + (q.f67 ? 1 : 0), q.x1.bits), q.x2.bits),
                        q.parts);
  for (std::size_t k = 0; k < q.parts; ++k) h = mix(mix(h, q.part[k].name), q.part[k].x.bits);
  return static_cast<std::size_t>(h >> (64 - kSlotBits));
}

}  // namespace

MixtureQuestion::MixtureQuestion(std::int32_t selector_, double x1_, double x2_, std::span<const SpeciesName> names,
                                 std::span<const double> fractions)
    : selector(selector_), f67(USEF67()), x1(x1_), x2(x2_) {
  for (std::size_t k = 0; k < names.size() && parts <= kMost; ++k) {
    if (fractions[k] == 0.0) continue;
    if (parts < kMost) {
      Part& p = part[parts];
      std::memcpy(&p.name, names[k].chars.data(), sizeof p.name);
      p.x = Bits(fractions[k]);
    }
    ++parts;
  }
}

bool MixtureQuestion::operator==(const MixtureQuestion& o) const {
  return selector == o.selector && f67 == o.f67 && x1 == o.x1 && x2 == o.x2 && parts == o.parts &&
         std::equal(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(parts), o.part.begin());
}

const double* kept_mixture_answer(const MixtureQuestion& q) {
  const Slot& s = store.slots[slot_of(q)];
  if (!s.used || !(s.question == q)) return nullptr;
  if (store.edition == GASDATA.edition) return &s.answer;
  forget_mixture_answers();
  return nullptr;
}

void keep_mixture_answer(const MixtureQuestion& q, double answer) {
  if (store.edition != GASDATA.edition) {
    forget_mixture_answers();
    store.edition = GASDATA.edition;
  }
  store.slots[slot_of(q)] = {true, q, answer};
}

void forget_mixture_answers() {
  for (Slot& s : store.slots) s.used = false;
  store.edition = 0;
}

}  // namespace vorcalc
