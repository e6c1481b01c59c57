#include "engine/apparatus/exchanger_ends.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

class FourEnds : public SolverFiles {};

// The sought end follows from which temperatures are known; the open ones
// get their estimates. Known: T1 60 (side-1 outlet), T2 20 (side-1 inlet),
// T3 70 (side-2 outlet), T4 100 (side-2 inlet); an open one starts at -1.
TEST_F(FourEnds, SoughtEndByTheKnownTemperatures) {
  struct Case {
    const char* what;
    EndsKnown known;
    std::int32_t i, j;
    double dt;
    double T[4];
  };
  const Case cases[] = {
      {"side-1 outlet open", {false, true, true, true}, 1, 2, 50.0, {60.0, 20.0, 70.0, 100.0}},
      {"all known: the heating inlet", {true, true, true, true}, 4, 3, 50.0, {60.0, 20.0, 70.0, 75.0}},
      {"side-1 inlet open", {true, false, true, true}, 2, 1, 40.0, {60.0, 30.0, 70.0, 100.0}},
      {"both side-1 ends open", {false, false, true, true}, 2, 1, 50.5, {49.5, 24.75, 70.0, 100.0}},
      {"side-1 inlet and side-2 outlet open", {true, false, false, true}, 3, 4, 40.0, {60.0, 30.0, 80.0, 100.0}},
      {"side-2 outlet open", {true, true, false, true}, 3, 4, 40.0, {60.0, 20.0, 80.0, 100.0}},
      {"side-1 outlet and side-2 outlet open", {false, true, false, true}, 3, 4, 40.0, {60.0, 20.0, 80.0, 100.0}},
  };
  const double given[4] = {60.0, 20.0, 70.0, 100.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangerEnds ends;
    for (std::size_t k = 0; k < 4; ++k) ends.T[k] = c.known[k] ? given[k] : -1.0;
    SoughtEnd s;
    s.i = 0;
    s.j = 0;
    s.dt_known = -999.0;
    choose_sought_end(c.known, ends, s);
    EXPECT_EQ(s.i, c.i);
    EXPECT_EQ(s.j, c.j);
    EXPECT_DOUBLE_EQ(s.dt_known, c.dt);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(ends.T[k], c.T[k]) << "position " << k + 1;
  }
}

// What the pipes know at the apparatus replaces the working set; what they
// do not know stays as an earlier call left it. Pipes 1..4 are the four
// ends in order; outlets are read at their start, inlets at their end.
TEST_F(FourEnds, GatheringKeepsWhatThePipesDoNotKnow) {
  Plant pl(2, 4);
  for (std::int32_t k = 1; k <= 4; ++k) {
    const std::int32_t j = apparatus_end(static_cast<std::size_t>(k - 1));
    pl.p(k, j) = 10.0 * k;
    pl.h(k, j) = 100.0 * k;
    pl.T(k, j) = 20.0 * k;
    pl.x(k, j) = 0.1 * k;
    pl.kp(k, j) = pl.kh(k, j) = pl.kx(k, j) = 2;
    pl.kt(k, j) = k == 2 ? 1 : 3;
    pl.T(k, 3 - j) = -5.0;  // the far end is not read
    pl.kt(k, 3 - j) = 3;
  }
  pl.kh(3, 1) = 0;
  pl.PIPXI = {0.5, 0.6, 0.7, 0.8};
  pl.XISTA = {2, 0, 3, 2};
  pl.PIPMFL = {5.0, 6.0, 7.0, 8.0};
  pl.PIPMRK = {0, 2, 2, 0};
  pl.MEDCOD = {-1.0, -1.0, 1.0, -1.0};
  PassData d = pl.data();

  ExchangerEnds ends;
  for (std::size_t k = 0; k < 4; ++k) ends.h[k] = ends.T[k] = ends.xi[k] = -7.0;
  EndsKnown known{};
  gather_ends({1, 2, 3, 4}, ends, known, d);

  EXPECT_EQ(known, (EndsKnown{true, false, true, true}));
  const double h[4] = {100.0, 200.0, -7.0, 400.0}, T[4] = {20.0, -7.0, 60.0, 80.0},
               xi[4] = {0.5, -7.0, 0.7, 0.8}, medium[4] = {-1.0, -1.0, 1.0, -1.0};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(ends.pipe[k], static_cast<std::int32_t>(k + 1));
    EXPECT_EQ(ends.p[k], 10.0 * static_cast<double>(k + 1));
    EXPECT_EQ(ends.h[k], h[k]);
    EXPECT_EQ(ends.T[k], T[k]);
    EXPECT_EQ(ends.xi[k], xi[k]);
    EXPECT_EQ(ends.medium[k], medium[k]);
  }
  // Unmarked pipes start with a mass flow of 1.
  EXPECT_EQ(pl.PIPMFL, (std::vector<double>{1.0, 6.0, 7.0, 1.0}));
}

}  // namespace
}  // namespace vorcalc
