// The main of every unit-test program: each run works in a fresh scratch
// folder of its own (testing/scratch.h).

#include "platform/testing/scratch.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const corvane::testing::ScratchFolder scratch(argv[0]);
  return RUN_ALL_TESTS();
}
