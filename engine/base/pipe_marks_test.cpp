#include "engine/base/pipe_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace vorcalc {
namespace {

// Marks set, lowered and cleared at random through views that share one
// list, against the same steps on an array every clearing fills with 0:
// the two arrays agree after every step, through lists longer than the
// array (a pipe set, lowered and set again), marks set before the first
// clearing and a second array (another run's) taking the list over.
TEST(PipeMarks, ClearingTheListedMarksLeavesWhatClearingAllLeaves) {
  constexpr std::int32_t kPipes = 12;
  std::vector<std::int32_t> first(kPipes, 0), second(kPipes, 0), reference(kPipes, 0);
  PipeMarkLog log;
  const PipeMarks whole(reference);
  std::mt19937 random(129);
  const auto pick = [&](int n) { return static_cast<std::int32_t>(random() % static_cast<unsigned>(n)); };

  std::vector<std::int32_t>* marks = &first;
  for (int step = 0; step < 4000; ++step) {
    if (step == 2000) {
      // Another array under the same list, with marks of its own.
      const std::int32_t set[kPipes] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0};
      std::ranges::copy(set, second.begin());
      std::ranges::copy(set, reference.begin());
      marks = &second;
    }
    const PipeMarks view(*marks, &log), other(*marks, &log);
    const std::int32_t pipe = pick(kPipes) + 1, value = pick(4) - 1;  // -1 to 2
    switch (pick(10)) {
      case 0:
        view.clear(), whole.clear();
        break;
      case 1:
        other.clear_up_to(1), whole.clear_up_to(1);
        break;
      case 2:
      case 3:
        other.set(pipe, value), whole.set(pipe, value);
        break;
      default:
        view.set(pipe, value), whole.set(pipe, value);
        break;
    }
    ASSERT_EQ(*marks, reference) << "step " << step;
    ASSERT_LE(log.marked.size(), static_cast<std::size_t>(kPipes)) << "step " << step;
  }
}

}  // namespace
}  // namespace vorcalc
