// The bundled plant files as a user sees them after a run: every result box
// and legend holds its own texts, stands clear of the other boxes and
// legends and of the pipes, every box stands beside what it describes, and
// all of the drawing lies in the scheme's window; the messages window shows
// how the run ended.

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frontend/document/output_docs.h"
#include "platform/gui/frame.h"
#include "platform/gui/scroller.h"
#include "tests/scenario/scheme_layout.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::scheme_layout_test {
namespace {

class SchemeLayout : public Scenario, public ::testing::WithParamInterface<const char*> {
 protected:
  document::TMessageWindow* Messages() const {
    auto* main = static_cast<QMainWindow*>(User->Program().GetFrame()->GetWidget());
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    for (QMdiSubWindow* sub : area ? area->subWindowList() : QList<QMdiSubWindow*>()) {
      if (auto* window = dynamic_cast<document::TMessageWindow*>(gui::TWindow::FromWidget(sub->widget())))
        return window;
    }
    return nullptr;
  }
};

TEST_P(SchemeLayout, BoxesAndLegendsHoldTheirTextsAndStandClearOfEachOtherAndOfThePipes) {
  ASSERT_NO_THROW(OpenExample(GetParam()));
  Calculate();
  ExpectNoQuestions();
  ExpectReadableScheme(User->Canvas(), TPlacedBy::Hand);
  // The line the engine ends a good run with lies among the lines the
  // messages window shows.
  document::TMessageWindow* messages = Messages();
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(messages->Scroller(), nullptr);
  const int first = static_cast<int>(messages->Scroller()->YPos);
  const gui::TRect client = messages->GetClientRect();
  const int end = first + (client.bottom - client.top) / messages->LineHeight();
  int finished = -1;
  for (int line = 0; line < messages->LineCount(); ++line)
    if (messages->Line(line).contains(QStringLiteral("Calculation finished normally"))) finished = line;
  ASSERT_GE(finished, 0);
  EXPECT_TRUE(finished >= first && finished < end)
      << "line " << finished << " of " << messages->LineCount() << ", the window shows " << first << " to " << end;
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, SchemeLayout,
                         ::testing::ValuesIn(CalculatedExamples), ExampleTestName);

}  // namespace
}  // namespace corvane::scenario::testing::scheme_layout_test
