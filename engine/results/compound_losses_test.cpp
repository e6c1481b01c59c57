#include "engine/results/compound_losses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {
namespace {

// The verdict on one compound (NO=7, the first record) booked as `booked`:
// taken (no error), or refused by 1.031 whose second line starts with the
// finding. A loss is judged by what shows the entropy its flows make: the
// exergy row, where an environment lacking an element leaves it short the
// pipes' states (whose row may stand far above or below it), where
// neither shows it nothing. The gas turbine's figures of the combined
// cycle against dry air (row -36,269.97 kW, states 99,324.21, power
// 42,744.90) and of the dummy cycle without its expander (-52,958.15).
TEST(CompoundLosses, JudgedByWhatShowsTheEntropyMade) {
  struct Case {
    const char* what;
    CompoundExergy booked;
    const char* finding;  // "" where taken
  };
  const Case cases[] = {
      {"sound row", {99324.21, 99324.21, 42744.90, 0, 0, LossBasis::Exergy}, ""},
      {"row short by rounding", {42744.40, 42744.40, 42744.90, 0, 0, LossBasis::Exergy}, ""},
      {"row below 0", {-52958.15, -52958.15, 42744.90, 0, 0, LossBasis::Exergy},
       "ITS ROW BOOKS A LOSS OF -95703.05 KW, AN EXERGY GAIN NO APPARATUS MAKES"},
      {"row short of an undefined fuel, states sound", {-36269.97, 99324.21, 42744.90, 0, 0, LossBasis::States}, ""},
      {"states below 0", {10000.0, -52958.15, 42744.90, 0, 0, LossBasis::States},
       "ITS PIPES' STATES GIVE A LOSS OF -95703.05 KW, AN EXERGY GAIN NO APPARATUS MAKES"},
      {"neither shows it", {-36269.97, -52958.15, 42744.90, 0, 0, LossBasis::None}, ""},
  };
  const std::filesystem::path messages = std::filesystem::path(::testing::TempDir()) / "compound_losses_messages";
  std::vector<CompoundApparatus> compounds(1);
  compounds[0].number = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& u = corvane::runtime::units();
    std::filesystem::remove(messages);
    ASSERT_EQ(u.open(kUnitMessages, messages.string(), corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
    check_compound_losses(compounds, std::vector<CompoundExergy>{c.booked});
    u.close(kUnitMessages);
    std::ifstream in(messages, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::erase(text, '\r');
    if (*c.finding == '\0') {
      EXPECT_EQ(NERRS(), 0);
      EXPECT_EQ(text, "");
    } else {
      EXPECT_EQ(NERRS(), 1);
      EXPECT_NE(text.find(" 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=7\n" + std::string(18, ' ') + c.finding),
                std::string::npos)
          << text;
    }
    RSTCNT();
  }
}

}  // namespace
}  // namespace vorcalc
