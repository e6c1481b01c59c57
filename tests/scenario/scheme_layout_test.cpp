// The bundled plant files as a user sees them after a run: every result box
// and legend holds its own texts, stands clear of the other boxes and
// legends and of the pipes, and every box stands beside what it describes.

#include "tests/scenario/scheme_layout.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::scheme_layout_test {
namespace {

class SchemeLayout : public Scenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(SchemeLayout, BoxesAndLegendsHoldTheirTextsAndStandClearOfEachOtherAndOfThePipes) {
  ASSERT_NO_THROW(OpenExample(GetParam()));
  Calculate();
  ExpectNoQuestions();
  ExpectReadableScheme(User->Canvas(), TPlacedBy::Hand);
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, SchemeLayout,
                         ::testing::ValuesIn(CalculatedExamples), ExampleTestName);

}  // namespace
}  // namespace corvane::scenario::testing::scheme_layout_test
