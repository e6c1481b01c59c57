// Test fixture: the library's message stream captured, its reports, caches
// and status word reset; helpers that place states through the exported
// routines.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "frontend/waterlib/library.h"
#include "frontend/waterlib/regions.h"
#include "frontend/waterlib/vapo.h"

namespace corvane::vapo {

inline constexpr double kTol = 1e-8;  // the tolerance vapo passes on
inline constexpr double kUnset = -8888.8;

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = message_stream().rdbuf(captured_.rdbuf());
    error_count = 0;
    status_word = kStatusClear;
    region_caches = RegionCaches{};
  }
  void TearDown() override { message_stream().rdbuf(saved_); }

  // What the library wrote since the last call.
  std::string written() {
    std::string all = captured_.str();
    captured_.str("");
    return all;
  }

 private:
  std::ostringstream captured_;
  std::streambuf* saved_ = nullptr;
};

struct Placed {
  int region;
  double first, second;
};

inline Placed place(VapoPairRoutine pair, double a, double b) {
  double tol = kTol;
  const int r = pair(&a, &b, &tol);
  return {r, a, b};
}

// A state through vapo: p, T, v, h, s, x (slots left unset where vapo
// writes none).
struct Given {
  double p, t, v, h, s, x;
  double u() const { return h - 100.0 * p * v; }
};

inline Given state_of(VapoPairRoutine pair, double a, double b) {
  std::array<double, 6> r;
  r.fill(kUnset);
  ::vapo(pair, &a, &b, "P,T,V,H,S,X.", r.data());
  return {r[0], r[1], r[2], r[3], r[4], r[5]};
}

}  // namespace corvane::vapo
