#include "platform/outside/nerida/results.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/outside/nerida/result_codes.h"

namespace corvane::nerida {
namespace {

TEST(Results, AnEmptyPipeResultAnswersEveryPipeValue) {
  const TPipeResult pipe;
  std::set<int> codes;
  for (TResultIterator it(pipe); it; ++it) codes.insert(it.CurrentId());
  EXPECT_EQ(codes.size(), 14u);
  EXPECT_EQ(*codes.begin(), 300);
  EXPECT_EQ(*codes.rbegin(), 313);
  for (int c = 300; c <= 313; ++c)
    for (int end : {0, 1}) {
      const TAResult* r = pipe.Get(c, end);
      ASSERT_NE(r, nullptr) << c;
      EXPECT_FALSE(r->Name().empty()) << c;
      EXPECT_FLOAT_EQ(*static_cast<const float*>(r->Value()), kNotGiven);
    }
  EXPECT_EQ(pipe.Get(303, 0)->Name(), "Pressure");
  EXPECT_EQ(pipe.Get(303, 0)->Unit(), "bar");
  EXPECT_EQ(pipe.Get(303, 2), nullptr);
  EXPECT_EQ(pipe.Get(314, 0), nullptr);
}

// The marker the engine writes where a result has no meaning is no value
// to show: every box and table that formats a result shows "-" instead.
TEST(Results, ValuesNotGivenShowAsADash) {
  struct Case {
    double value;
    const char* shown;
  } floats[] = {
      {-8888.8, "-"}, {-8888.7998046875, "-"}, {-8888.0, "-"}, {-8889.0, "-"},
      {-8887.5, "-8887.5"}, {-8889.5, "-8889.5"}, {0.0, "0"}, {-5.0, "-5"},
  };
  for (const Case& c : floats) {
    const TFloatResult f(466, 0, static_cast<float>(c.value));
    EXPECT_EQ(f.String(), c.shown) << c.value;
  }
  // Whatever the format and width a caller asks for.
  EXPECT_EQ(TFloatResult(466, 0, kNotGiven).String("%10.3f", 4), "-");
  EXPECT_EQ(TIntResult(16, 0, -8888).String(), "-");
  EXPECT_EQ(TIntResult(16, 0, -8887).String(), "-8887");
}

TEST(Results, ValuesAsTextAndEquality) {
  TFloatResult f(416, 0, 20.5f);
  EXPECT_EQ(f.String(), "20.5");
  EXPECT_EQ(f.String("%7g"), "   20.5");
  EXPECT_EQ(f.String("%.3f", 4), "20.5");
  TIntResult i(16, 1, 12);
  EXPECT_EQ(i.String(), "12");
  TCharResult t(325, 0, "WATERSTM");
  EXPECT_EQ(t.String(nullptr, 5), "WATER");
  EXPECT_EQ(f.Get(416, 0), &f);
  EXPECT_EQ(f.Get(416, 1), nullptr);
  EXPECT_TRUE(f == TFloatResult(416, 0, 20.5f));
  EXPECT_FALSE(f == TFloatResult(416, 0, 20.0f));
  EXPECT_FALSE(f == TFloatResult(417, 0, 20.5f));
  EXPECT_FALSE(f == i);
  // A computed value is written through the value's address.
  *static_cast<float*>(f.Value()) = 3.0f;
  EXPECT_EQ(f.value(), 3.0f);
  EXPECT_FALSE(f.read("****"));
  EXPECT_EQ(f.value(), 3.0f);
  EXPECT_TRUE(f.read(" 0.25E+01"));
  EXPECT_EQ(f.value(), 2.5f);
}

TEST(Results, GasTurbineResultHasWritableCombinedCodes) {
  TGasTurbineResult gt("GasTurbine", 30, 7);
  EXPECT_EQ(gt.Index(), 7);
  EXPECT_EQ(gt.ApparatusType(), 30);
  EXPECT_EQ(static_cast<const TCharResult*>(gt.Get(400, 0))->value(), "GasTurbine");
  for (int c : {321, 322, 402, 403, 404, 405, 406, 408, 428, 469, 471, 484, 491}) {
    TAResult* r = gt.Get(c, 0);
    ASSERT_NE(r, nullptr) << c;
    EXPECT_EQ(static_cast<TFloatResult*>(r)->value(), kNotGiven);
  }
  EXPECT_NE(gt.Get(492, 0), nullptr);
}

TEST(ResultCodes, EveryRowIsComplete) {
  int previous = -1;
  for (const ResultCode& row : ResultCodes()) {
    EXPECT_GT(row.code, previous);
    previous = row.code;
    EXPECT_FALSE(row.description.empty()) << row.code;
    EXPECT_FALSE(row.symbol.empty()) << row.code;
  }
  EXPECT_FALSE(FindResultCode(999).has_value());
  EXPECT_EQ(FindResultCode(304)->symbol, "t");
}

}  // namespace
}  // namespace corvane::nerida
