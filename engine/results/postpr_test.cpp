#include "engine/results/postpr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/base/status.h"
#include "engine/base/workar.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

struct Lines : StatusDisplay {
  std::vector<std::string> line2;
  void set_text(int control, std::string_view text) override {
    if (control == kControlLine2) line2.emplace_back(text);
  }
  void beep() override {}
  int wait() override { return 0; }
};

using PostProcessing = testing_support::SolverFiles;

// A node between a source and a sink, two pipes; the second pipe's end
// pressure is below zero.
TEST_F(PostProcessing, StagesInOrderTestsAndPlainTypesAfter) {
  data_set("");
  CycleControl c;
  c.NAPP = 3, c.NLIN = 2, c.NCOMP = 0, c.NPRINT = 0;
  WorkDims dims;
  dims.NAPP = c.NAPP, dims.NLIN = c.NLIN;
  WORKAR.partition(dims);
  ASSERT_TRUE(WORKAR.allocate());
  WorkArea& w = WORKAR;
  const std::vector<std::int32_t> types = {10, 9, 10}, pipcon = {1, 2, 2, 3, 1, 1, 1, 1};
  std::ranges::copy(types, w.integers(cAPTYPE).begin());
  std::ranges::copy(pipcon, w.integers(cPIPCON).begin());
  std::ranges::copy(std::vector<std::int32_t>{1, 2, 3}, w.integers(cAPNUM).begin());
  std::ranges::copy(std::vector<std::int32_t>{7, 8}, w.integers(cPIPNUM).begin());
  std::ranges::fill(w.reals(cAPDAT), kNotGiven);
  std::ranges::fill(w.reals(cMEDCOD), -1.0);
  std::ranges::copy(std::vector<double>{10, 10}, w.reals(cPIPMFL).begin());
  std::ranges::copy(std::vector<double>{5, 4, 4, -0.5, 0, 0}, w.reals(cPIPP).begin());
  std::ranges::copy(std::vector<double>{400, 400, 400, 400, 0, 0}, w.reals(cPIPH).begin());
  std::ranges::copy(std::vector<double>{150, 150, 150, 150}, w.reals(cPIPT).begin());
  std::ranges::copy(std::vector<char>(36, ' '), w.chars(cAPNAMS).begin());
  PRTFLG.fill(true);

  Lines lines;
  set_status_display(&lines);
  POSTPR(w, c);
  set_status_display(nullptr);

  EXPECT_EQ(lines.line2, (std::vector<std::string>{"Writing system equations .....",
                                                    "Writing system efficiencies .....",
                                                    "Writing energy balance .....",
                                                    "Writing applied fluids table.....",
                                                    "Writing thermodynamic data .....",
                                                    "Writing losses in the pipes .....",
                                                    "Writing general data for apparatus .....",
                                                    "Writing data for off-design calculations ....."}));
  EXPECT_EQ(std::vector<std::int32_t>(w.integers(cAPTYPE).begin(), w.integers(cAPTYPE).begin() + 3), types);
  EXPECT_NE(messages().find("\r\n Error: infeasible pressure in pipe    8\r\n"), std::string::npos);
  EXPECT_GE(NERRS(), 1);
  const std::string text = listing();
  EXPECT_NE(text.find("SYSTEM EFFICIENCIES, POWER INPUT AND OUTPUT"), std::string::npos);
  EXPECT_NE(text.find(" DATA FOR ALL PIPES; SUBSEQUENTLY INLET AND OUTLET"), std::string::npos);
  EXPECT_NE(text.find(" DATA OF APPARATUS"), std::string::npos);
  EXPECT_LT(text.find("SYSTEM EFFICIENCIES"), text.find("DATA FOR ALL PIPES"));
}

}  // namespace
}  // namespace vorcalc
