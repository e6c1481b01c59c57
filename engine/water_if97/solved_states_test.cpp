// Requests that repeat a pair's values take the state solved before: every
// answer of a sequence that mixes pairs, orders and repeats at several
// distances must be the one a fresh solution gives, and a request that the
// input check refuses stays refused whatever was solved before.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/water_if97/dispatch.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/proplist.h"

namespace vorcalc::solved_states_test {
namespace {

struct Given {
  const char* c1;
  double v1;
  const char* c2;
  double v2;
};

// t, s, v and h of the state solved afresh, without the interface.
std::array<double, 4> fresh(const Given& g) {
  std::int32_t region = 0;
  double a = 0.0;
  double b = 0.0;
  IF97STAT(g.c1, g.v1, g.c2, g.v2, kIf97Tol, region, a, b);
  std::array<double, 4> r{};
  IF97PROP(region, a, b, kIf97Tol, "t,s,v,h.", r);
  return r;
}

TEST(If97SolvedStates, RepeatedValuesGiveTheStateOfTheirOwnPair) {
  // The same two numbers name different states by pair and by order.
  const Given ps{"p", 2.0, "s", 6.0};
  const Given sp{"s", 2.0, "p", 6.0};
  const Given ph{"p", 2.0, "h", 6.0};
  const Given ph_upper{"P", 2.0, "H", 6.0};
  const Given hs{"h", 2800.0, "s", 6.5};
  const Given pt{"p", 2.0, "t", 600.0};
  const Given tx{"t", 400.0, "x", 0.3};
  const Given steam{"p", 16.0, "h", 2200.0};  // region 3
  // Repeats right after, and after 2 to 7 other states, beyond the few kept.
  const Given sequence[] = {ps, ps, sp, ps, ph, ph_upper, sp, hs, pt, tx, steam, ps, hs, tx, pt,
                            ph, sp, steam, steam, hs, pt, tx, ps, sp, ph, steam};
  for (const Given& g : sequence) {
    SCOPED_TRACE(std::string(g.c1) + "=" + std::to_string(g.v1) + ", " + g.c2 + "=" + std::to_string(g.v2));
    std::array<double, 4> answer{};
    If97Message message;
    ASSERT_GT(IF97(g.c1, g.v1, g.c2, g.v2, "t,s,v,h.", answer, message), 0);
    EXPECT_EQ(answer, fresh(g));
  }
  EXPECT_NE(fresh(ps), fresh(sp));
  EXPECT_NE(fresh(ps), fresh(ph));
}

TEST(If97SolvedStates, AKeptStateLeavesTheInputCheckItsSay) {
  struct Case {
    const char* dependents;
    std::size_t room;
    const char* message;
  };
  const Case cases[] = {
      {"h.", 1, "No Errors"},
      {"zz.", 1, "zz is not a valid dependent variable"},
      {"h,s.", 1, "more dependents than room for results"},
      {"h,s.", 2, "No Errors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dependents);
    std::array<double, 2> results{};
    If97Message message;
    IF97("p", 1.0, "h", 500.0, c.dependents, std::span<double>(results.data(), c.room), message);
    EXPECT_EQ(message.trim(), c.message);
  }
}

}  // namespace
}  // namespace vorcalc::solved_states_test
