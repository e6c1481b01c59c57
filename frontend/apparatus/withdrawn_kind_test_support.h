// A built kind taken out of the library for a test's length: the program
// then behaves as one whose library lacks the kind (its palette tool says
// it is not available and places nothing), and the kind is back after.
#pragma once

#include <gtest/gtest.h>

#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"

namespace corvane::apparatus::testing {

class TWithdrawnKind {
 public:
  explicit TWithdrawnKind(int tool) : Kind(KindOfTool(tool)) {
    // Only a kind the table itself builds can be put back from its row.
    EXPECT_TRUE(Kind && Kind->Built()) << "tool " << tool;
    if (Kind && Kind->Built()) detail::UnregisterKind(Kind->Type, Kind->ClassName);
  }
  ~TWithdrawnKind() {
    if (Kind && Kind->Built()) detail::RegisterKind(Kind->Type, Kind->ClassName, Kind->Make);
  }
  TWithdrawnKind(const TWithdrawnKind&) = delete;
  TWithdrawnKind& operator=(const TWithdrawnKind&) = delete;

 private:
  const TKindRow* Kind;
};

}  // namespace corvane::apparatus::testing
