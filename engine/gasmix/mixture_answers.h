// GASPRP's answers to the questions asked lately. A plant's passes ask for
// a gas mixture's properties at the states the last pass found, and the
// results stage asks for them again: two questions in three repeat one
// asked before, most of them a temperature search. A question is the
// selector, the two values and the composition, all compared as their
// bits, with the water formulation in force; an answer is taken only while
// the species table is of the edition it was computed from, so it is the
// very answer computing anew would give.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/counters.h"
#include "engine/base/recent.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/mixture.h"

namespace vorcalc {

// Components of fraction 0 (either sign) take no part in any property, so
// a question holds the others alone, in order; one of more than kMost of
// them is not kept.
struct MixtureQuestion {
  static constexpr std::size_t kMost = 16;
  struct Part {
    std::uint64_t name;  // the eight characters as one word
    Bits x;
    bool operator==(const Part&) const = default;
  };
  // The small fields share one word: a store keeps hundreds of questions.
  std::int32_t selector = 0;
  bool f67 = false;
  std::uint8_t parts = 0;  // above kMost: not kept
  Bits x1, x2;
  std::array<Part, kMost> part{};

  MixtureQuestion() = default;
  MixtureQuestion(std::int32_t selector, double x1, double x2, std::span<const SpeciesName> names,
                  std::span<const double> fractions);
  bool kept() const { return parts <= kMost; }
  bool operator==(const MixtureQuestion& other) const;
};

// The answer kept for `q`, or nullptr.
const double* kept_mixture_answer(const MixtureQuestion& q);
void keep_mixture_answer(const MixtureQuestion& q, double answer);

// Forgets every answer, pure_properties' too: a new run may bring another
// species table or water formulation, and the water's offsets are fixed
// afresh.
void forget_mixture_answers();

// pure_properties' answers. The formation energies of the equilibria ask
// for every species and the elements' reference species at each
// temperature they try, and the same temperatures come back pass after
// pass. Kept, and forgotten, with the mixtures' answers.
struct PureQuestion {
  std::uint64_t name = 0;  // the eight characters as one word
  Bits p, T;
  bool f67 = false;

  PureQuestion() = default;
  PureQuestion(double p, double T, const SpeciesName& name);
  bool operator==(const PureQuestion&) const = default;
};

const PureProperties* kept_pure_answer(const PureQuestion& q);
void keep_pure_answer(const PureQuestion& q, const PureProperties& answer);

// compute()'s answer, given to keep() unless its computation counted a
// warning or an error: asked again, it warns again.
template <class Compute, class Keep>
auto quietly_kept(Compute&& compute, Keep&& keep) {
  const std::int32_t errors = ERRCOUNT, warnings = WRNCOUNT;
  const auto answer = compute();
  if (errors == ERRCOUNT && warnings == WRNCOUNT) keep(answer);
  return answer;
}

// The kept answer to q, else compute()'s.
template <class Compute>
double mixture_answer(const MixtureQuestion& q, Compute&& compute) {
  if (!q.kept()) return compute();
  if (const double* kept = kept_mixture_answer(q)) return *kept;
  return quietly_kept(compute, [&](double answer) { keep_mixture_answer(q, answer); });
}

}  // namespace vorcalc
