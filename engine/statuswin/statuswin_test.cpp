#include "engine/statuswin/statuswin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QScreen>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/shell/entry.h"
#include "engine/shell/run_fixture.h"

namespace vorcalc {
namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "statuswin_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

TEST(StatusWindow, ShowsTheResourceTexts) {
  application();
  StatusWindow w;
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(w.text(kControlName), "Name of the problem currently running");
  EXPECT_EQ(w.text(kControlLine1), "Calculation status message");
  EXPECT_EQ(w.text(kControlLine2), "Calculation status message, continued....");
  EXPECT_EQ(w.text(kControlWarnings), "Number of warnings");
  EXPECT_EQ(w.text(kControlErrors), "Number of errors");
  EXPECT_EQ(w.text(kControlButton), "&Cancel");
}

// Every caption, line and the button show their texts whole; a long path
// of a plant's data set wraps at its folders (ctest runs this again on a
// desktop whose text is a quarter larger).
TEST(StatusWindow, ShowsEveryTextWhole) {
  application();
  if (const char* dpi = std::getenv("CORVANE_DESKTOP_DPI")) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), std::atof(dpi));
  }
  StatusWindow w;
  EXPECT_EQ(w.cut_texts(), std::vector<std::string>{});
  const std::string path = "/home/engineer/plants/district heating/variants/steam-plant-with-two-reheaters.cir";
  w.set_text(kControlName, path);
  w.set_text(kControlWarnings, "  3");
  w.set_text(kControlButton, "OK");
  EXPECT_EQ(w.text(kControlName), path);
  EXPECT_EQ(w.cut_texts(), std::vector<std::string>{});
  EXPECT_GT(w.place(kControlLine1).top(), w.place(kControlName).bottom());
}

using StatusWindowRun = testing::ScratchRun;

TEST_F(StatusWindowRun, FailedRunEndsWithFailureBeepAndOk) {
  application();
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END", "Plant C");
  StatusWindow w;
  EXPECT_EQ(WINENTRY("", &w), 1);  // offscreen: nobody could press the button; the run failed
  EXPECT_EQ(w.text(kControlLine1), "Failure");
  // The first error in place of the step the run had reached, whole, with
  // the counts and the button below it.
  EXPECT_EQ(w.text(kControlLine2).substr(0, 17), "1.004 ERROR ---> ");
  EXPECT_TRUE(w.shows_whole(kControlLine2));
  EXPECT_GT(w.place(kControlWarnings).top(), w.place(kControlLine2).bottom());
  EXPECT_GT(w.place(kControlButton).top(), w.place(kControlErrors).bottom());
  EXPECT_EQ(w.text(kControlErrors), "  1");
  EXPECT_EQ(w.text(kControlWarnings), "  0");
  EXPECT_EQ(w.text(kControlName).substr(0, 8), "Plant C ");
  EXPECT_TRUE(w.beeped());
  EXPECT_EQ(w.text(kControlButton), "OK");
  EXPECT_TRUE(w.visible());
  w.press_button();
  EXPECT_FALSE(w.visible());
}

// The bundled steam plant with its live steam at 50 °C, water at 100 bar:
// the iteration converges, and a result stage after it refuses the plant
// with a message that carries no number. The window names that message,
// as the message file has it, not the last step the run reported.
TEST_F(StatusWindowRun, AFailedRunNamesAnUnnumberedFirstError) {
  application();
  std::string data_set = read(EXAMPLES_DIR "/steam-plant/INFILE1");
  const std::string boiler = "TOUT=500.0 &END";
  const std::size_t at = data_set.find(boiler);
  ASSERT_NE(at, std::string::npos);
  data_set.replace(at, boiler.size(), "TOUT=50.0 &END");
  write("INFILE1", data_set);
  write("INFILE2", "");
  write("INFILE3", "Steam plant\r\n");
  StatusWindow w;
  EXPECT_EQ(WINENTRY("", &w), 1);
  EXPECT_EQ(w.text(kControlLine1), "Failure");
  EXPECT_EQ(w.text(kControlLine2),
            "ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER 10): NO U*A FOUND FOR ITS DESIGN POINT (A TERMINAL "
            "TEMPERATURE DIFFERENCE OF 0 OR BOTH SIGNS); NO OFF-DESIGN RECORD IS WRITTEN !");
  EXPECT_TRUE(w.shows_whole(kControlLine2));
}

}  // namespace
}  // namespace vorcalc
