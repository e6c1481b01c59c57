// The main of Qt test programs: the shared scratch-folder main's work, a
// QApplication on the offscreen platform (unless a platform is chosen), and
// the scripted interaction service for the whole run. An unexpected box,
// file dialog or modal dialog fails the running test instead of waiting.

#include "platform/gui/testing/script.h"
#include "platform/testing/scratch.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace corvane::gui::testing {

TScriptedInteraction& Script() {
  static TScriptedInteraction script;
  return script;
}

namespace {

// Each test starts with an empty script and must use all it queued.
class TScriptCheck final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Script().Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (!Script().AllAnswered()) ADD_FAILURE() << "the test left scripted answers unused";
    Script().Reset();
  }
};

}  // namespace
}  // namespace corvane::gui::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const corvane::testing::ScratchFolder scratch(argv[0]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  QApplication application(argc, argv);
  using corvane::gui::testing::Script;
  Script().SetFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  corvane::gui::SetInteraction(&Script());
  ::testing::UnitTest::GetInstance()->listeners().Append(new corvane::gui::testing::TScriptCheck);

  return RUN_ALL_TESTS();
}
