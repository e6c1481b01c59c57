// GASPRP's answers to the questions asked lately. A plant's passes ask for
// a gas mixture's properties at the states the last pass found, and the
// results stage asks for them again: two questions in three repeat one
// asked before, most of them a temperature search. A question is the
// selector, the two values and the composition, all compared as their
// bits, with the water formulation in force; an answer is taken only while
// the species table holds what it held when the answer was kept, so it is
// the very answer computing anew would give.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/counters.h"
#include "engine/base/recent.h"
#include "engine/gasmix/gasdata.h"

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
  std::int32_t selector = 0;
  bool f67 = false;
  Bits x1, x2;
  std::size_t parts = 0;  // above kMost: not kept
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

// Forgets every answer: a new run may bring another species table or water
// formulation, and the water's offsets are fixed afresh.
void forget_mixture_answers();

// The kept answer to q, else compute()'s. An answer whose computation
// counted a warning or an error is not kept: asked again, it warns again.
template <class Compute>
double mixture_answer(const MixtureQuestion& q, Compute&& compute) {
  if (!q.kept()) return compute();
  if (const double* kept = kept_mixture_answer(q)) return *kept;
  const std::int32_t errors = ERRCOUNT, warnings = WRNCOUNT;
  const double answer = compute();
  if (errors == ERRCOUNT && warnings == WRNCOUNT) keep_mixture_answer(q, answer);
  return answer;
}

}  // namespace vorcalc
