// The property-code interface: every refusal of its input check, the
// parsing of the dependent list, and the release's verification states
// through the whole path with every dependent code.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/marker.h"
#include "engine/water_if97/auxiliary.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/proplist.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/solvers.h"
#include "engine/water_if97/transport.h"

namespace vorcalc {
namespace {

struct Check {
  const char* c1;
  double v1;
  const char* c2;
  double v2;
  const char* dependents;
  const char* message;
};

TEST(If97Interface, EveryRefusalAndEveryEdgeOfTheDependentList) {
  const Check cases[] = {
      // Given-variable codes and their combination.
      {"P", 1, "T", 400, "h.", "No Errors"},
      {"T", 400, "P", 1, "h.", "No Errors"},
      {"q", 1, "t", 400, "h.", "q is not a valid independent variable"},
      {"q", 1, "z", 400, "h.", "q is not a valid independent variable"},  // the second is not looked at
      {"p", 1, "Z", 400, "h.", "Z is not a valid independent variable"},
      {"", 1, "t", 400, "h.", "  is not a valid independent variable"},
      {"p", 1, "p", 2, "h.", "p and p is not a valid combination of independent variables"},
      {"H", 100, "U", 100, "h.", "H and U is not a valid combination of independent variables"},
      {"h", 100, "x", 0.5, "h.", "h and x is not a valid combination of independent variables"},
      {"X", 0.5, "u", 100, "h.", "X and u is not a valid combination of independent variables"},
      // The range check comes before the list, which it leaves unread.
      {"p", 0.0006, "t", 300, "h.", "Values of independents are not in range"},
      {"p", 0.0006, "t", 300, "zz.", "Values of independents are not in range"},
      // The dependent list.
      {"p", 1, "t", 400, ".", "No Errors"},
      {"p", 1, "t", 400, "h,s.", "No Errors"},
      {"p", 1, "t", 400, "H,S.", "No Errors"},
      {"p", 1, "t", 400, "p,t,v,h,s,u,x,w,cp,cv,ie,tc,dv,dc,st.", "No Errors"},
      {"p", 1, "t", 400, "h,s,.", "No Errors"},
      {"p", 1, "t", 400, "cp.anything after", "No Errors"},
      {"p", 1, "t", 400, "h", "No Errors"},  // the end of the text ends the list
      {"p", 1, "t", 400, "", "No Errors"},
      {"p", 1, "t", 400, "h,,s.", "   is not a valid dependent variable"},
      {"p", 1, "t", 400, ",h.", "   is not a valid dependent variable"},
      {"p", 1, "t", 400, "cpx.", "dependent is more than two letters long"},
      {"p", 1, "t", 400, "h,cpx,s.", "dependent is more than two letters long"},
      {"p", 1, "t", 400, "q.", "q  is not a valid dependent variable"},
      {"p", 1, "t", 400, "CQ.", "cq is not a valid dependent variable"},
      {"p", 1, "t", 400, "h, s.", " s is not a valid dependent variable"},  // blanks are characters
  };
  for (const Check& c : cases) {
    If97Message message;
    IF97CHK(c.c1, c.v1, c.c2, c.v2, 1e-8, c.dependents, message);
    EXPECT_EQ(message.trim(), c.message) << c.c1 << " " << c.c2 << " [" << c.dependents << "]";
  }
}

// The value of every code of kAll at a state, as a row of the results.
constexpr const char* kAll = "p,t,v,h,s,u,x,w,cp,cv,ie,tc,dv,dc,st.";
enum Slot { P, T, V, H, S, U, X, W, CP, CV, IE, TC, DV, DC, ST, kSlots };

struct Release {
  const char* what;
  const char* c1;
  double v1;
  const char* c2;
  double v2;
  std::int32_t region;
  double p, T, v, h, u, s, cp, w;  // as the release prints them (9 digits)
};

// IAPWS-IF97 (1997) Tables 5, 15, 33 and 42; region 3 given by (T, v).
const Release kRelease[] = {
    {"Table 5 a", "p", 3, "t", 300, 1, 3, 300, 0.00100215168, 115.331273, 112.324818, 0.392294792, 4.17301218,
     1507.73921},
    {"Table 5 b", "p", 80, "t", 300, 1, 80, 300, 0.000971180894, 184.142828, 106.448356, 0.368563852, 4.01008987,
     1634.69054},
    {"Table 5 c", "p", 3, "t", 500, 1, 3, 500, 0.001202418, 975.542239, 971.934985, 2.58041912, 4.65580682,
     1240.71337},
    {"Table 15 a", "p", 0.0035, "t", 300, 2, 0.0035, 300, 39.4913866, 2549.91145, 2411.6916, 8.52238967, 1.91300162,
     427.920172},
    {"Table 15 b", "p", 0.0035, "t", 700, 2, 0.0035, 700, 92.3015898, 3335.68375, 3012.62819, 10.1749996,
     2.08141274, 644.289068},
    {"Table 15 c", "p", 30, "t", 700, 2, 30, 700, 0.00542946619, 2631.49474, 2468.61076, 5.17540298, 10.3505092,
     480.386523},
    {"Table 33 a", "t", 650, "v", 1.0 / 500, 3, 25.5837018, 650, 1.0 / 500, 1863.43019, 1812.26279, 4.05427273,
     13.8935717, 502.005554},
    {"Table 33 b", "t", 650, "v", 1.0 / 200, 3, 22.2930643, 650, 1.0 / 200, 2375.12401, 2263.65868, 4.85438792,
     44.6579342, 383.444594},
    {"Table 33 c", "T", 750, "V", 1.0 / 500, 3, 78.3095639, 750, 1.0 / 500, 2258.68845, 2102.06932, 4.46971906,
     6.34165359, 760.696041},
    {"Table 42 a", "p", 0.5, "t", 1500, 5, 0.5, 1500, 1.38455354, 5219.76332, 4527.48654, 9.65408431, 2.61610228,
     917.071933},
};

void ExpectDigits(double got, double expected, const char* what, const char* code) {
  EXPECT_NEAR(got, expected, 5e-9 * std::fabs(expected)) << what << " " << code;
}

TEST(If97Interface, ReleaseStatesWithEveryDependentCode) {
  for (const Release& r : kRelease) {
    std::vector<double> out(kSlots, 12345.0);
    If97Message message;
    ASSERT_EQ(IF97(r.c1, r.v1, r.c2, r.v2, kAll, out, message), r.region) << r.what;
    EXPECT_EQ(message, "No Errors");
    ExpectDigits(out[P], r.p, r.what, "p");
    ExpectDigits(out[T], r.T, r.what, "t");
    ExpectDigits(out[V], r.v, r.what, "v");
    ExpectDigits(out[H], r.h, r.what, "h");
    ExpectDigits(out[U], r.u, r.what, "u");
    ExpectDigits(out[S], r.s, r.what, "s");
    ExpectDigits(out[CP], r.cp, r.what, "cp");
    ExpectDigits(out[W], r.w, r.what, "w");
    EXPECT_EQ(out[X], r.region == 1 ? 0.0 : r.region == 3 ? UNDEF() : 1.0) << r.what;
    // cv, ie and the transport properties are those of the state.
    const double v = out[V];
    const double cv = r.region == 1 ? CV1PT(r.p, r.T) : r.region == 2 ? CV2PT(r.p, r.T)
                      : r.region == 3 ? CV3VT(v, r.T) : CV5PT(r.p, r.T);
    EXPECT_NEAR(out[CV], cv, 1e-12 * cv) << r.what;
    EXPECT_NEAR(out[IE], out[W] * out[W] / (out[P] * 1e6 * v), 1e-8 * out[IE]) << r.what;
    EXPECT_EQ(out[ST], UNDEF()) << r.what;
    if (r.region == 5) {
      EXPECT_EQ(out[DV], UNDEF());
      EXPECT_EQ(out[TC], UNDEF());
      EXPECT_EQ(out[DC], UNDEF());
    } else {
      EXPECT_NEAR(out[DV], DYVWAT(v, r.T), 1e-12 * out[DV]) << r.what;
      EXPECT_NEAR(out[DC], DIEWAT(v, r.T), 1e-12 * out[DC]) << r.what;
      EXPECT_NEAR(out[TC], WGKWAT(v, out[P], r.T, r.region), 1e-9 * out[TC]) << r.what;
    }
  }
}

// Short lists are answered from the codes read by the check: each value
// lands in its own slot whatever the order and case of the codes.
TEST(If97Interface, ShortListsInAnyOrder) {
  for (const Release& r : kRelease) {
    std::vector<double> out(4, 12345.0);
    If97Message message;
    ASSERT_EQ(IF97(r.c1, r.v1, r.c2, r.v2, "S,h,T,v.", out, message), r.region) << r.what;
    ExpectDigits(out[0], r.s, r.what, "s");
    ExpectDigits(out[1], r.h, r.what, "h");
    ExpectDigits(out[2], r.T, r.what, "t");
    ExpectDigits(out[3], r.v, r.what, "v");
    std::vector<double> two(3, 12345.0);
    ASSERT_EQ(IF97(r.c1, r.v1, r.c2, r.v2, "cp,u.", two, message), r.region) << r.what;
    ExpectDigits(two[0], r.cp, r.what, "cp");
    ExpectDigits(two[1], r.u, r.what, "u");
    EXPECT_EQ(two[2], 12345.0) << r.what;  // no code for it
  }
}

TEST(If97Interface, SaturationStatesAndTransportCheckValues) {
  struct Case {
    const char* c1;
    double v1;
    const char* c2;
    double v2;
    const char* code;
    double expected;
    double rel;
  };
  const Case cases[] = {
      {"t", 300, "x", 0, "p.", 0.00353658941, 5e-9},  // Table 35
      {"x", 1, "t", 500, "p.", 2.63889776, 5e-9},
      {"t", 600, "x", 0.5, "p.", 12.3443146, 5e-9},
      {"p", 0.1, "x", 0, "t.", 372.755919, 5e-9},  // Table 36
      {"p", 1, "x", 1, "t.", 453.035632, 5e-9},
      {"p", 10, "x", 0.5, "t.", 584.149488, 5e-9},
      {"p", 0.1, "t", 273.15, "dv.", 1.79153e-3, 5e-6},  // the transport releases
      {"p", 0.1, "t", 773.15, "dv.", 2.85747e-5, 5e-6},
      {"p", 100, "t", 773.15, "dv.", 6.60621e-5, 5e-6},
      {"p", 0.1, "t", 273.15, "tc.", 0.561076, 2e-6},
      {"p", 0.1, "t", 773.15, "tc.", 0.0669789, 2e-6},
      {"p", 100, "t", 773.15, "tc.", 0.394700, 2e-6},
      {"p", 10, "t", 300, "dc.", 78.1123, 1e-6},
      {"p", 10, "t", 870, "dc.", 1.12721, 5e-6},
      {"t", 300, "x", 0.5, "st.", 71.686, 1e-5},
      {"t", 373.15, "x", 0, "st.", 58.912, 1e-5},
  };
  for (const Case& c : cases) {
    double out = 0;
    If97Message message;
    EXPECT_GT(IF97(c.c1, c.v1, c.c2, c.v2, c.code, std::span<double>(&out, 1), message), 0) << c.code;
    EXPECT_NEAR(out, c.expected, c.rel * c.expected) << c.c1 << "=" << c.v1 << " " << c.c2 << "=" << c.v2 << " " << c.code;
  }
}

TEST(If97Interface, RefusedRequestsLeaveTheResultsAlone) {
  double out[2] = {7.0, 7.0};
  If97Message message;
  EXPECT_EQ(IF97("q", 1, "t", 400, "h.", out, message), 0);
  EXPECT_EQ(out[0], 7.0);
  // A list that asks for more than there is room for is refused, not cut.
  EXPECT_EQ(IF97("p", 1, "t", 400, "h,s,v.", out, message), 0);
  EXPECT_EQ(message.trim(), "more dependents than room for results");
  EXPECT_EQ(out[0], 7.0);
  EXPECT_EQ(out[1], 7.0);
}

TEST(If97Interface, AnEmptyListStillSolvesTheState) {
  If97Message message;
  EXPECT_EQ(IF97("p", 1, "t", 400, ".", std::span<double>(), message), 1);
  EXPECT_EQ(message, "No Errors");
}

TEST(If97Interface, AcceptedPairsWithoutStateGiveTheMarker) {
  // (T, h) below 623.15 K with h up to 1400 kJ/kg is declined by its
  // solver (region 7), even where the range lets it through.
  double out[2] = {7.0, 7.0};
  If97Message message;
  EXPECT_EQ(IF97("t", 500, "h", 1200, "p,h.", out, message), 7);
  EXPECT_EQ(message, "No Errors");
  EXPECT_EQ(out[0], UNDEF());
  EXPECT_EQ(out[1], UNDEF());
}

// The upper border of the isobar that the range test evaluates is handed to
// the solver: the state is the one the solver finds alone, to the last bit,
// in region 5 (the border on the 2273.15 K isotherm), in region 2 above
// 10 MPa (on the 1073.15 K isotherm) and on that border itself. The first
// states are the published region 5 check state (0.5 MPa, 1500 K).
TEST(If97Interface, TheBorderOfTheRangeTestServesTheSolver) {
  using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);
  struct Case {
    const char* c1;
    double v1;
    const char* c2;
    double v2;
    Solver solver;
    double p;
    double y;
    double T;
  };
  const Case cases[] = {
      {"p", 0.5, "h", 0.521976855e4, ST97PH, 0.5, 0.521976855e4, 1500},
      {"h", 0.521976855e4, "p", 0.5, ST97PH, 0.5, 0.521976855e4, 1500},
      {"p", 0.5, "s", 0.965408875e1, ST97PS, 0.5, 0.965408875e1, 1500},
      {"p", 8, "h", H5PT(8, 2000), ST97PH, 8, H5PT(8, 2000), 2000},
      {"s", S5PT(8, 2000), "p", 8, ST97PS, 8, S5PT(8, 2000), 2000},
      {"p", 20, "h", H2PT(20, 1000), ST97PH, 20, H2PT(20, 1000), 1000},
      {"p", 20, "s", S2PT(20, 1000), ST97PS, 20, S2PT(20, 1000), 1000},
      // On the border itself the solver takes the region 5 branch: only the
      // solver alone says where it ends.
      {"p", 20, "h", H2PT(20, 1073.15), ST97PH, 20, H2PT(20, 1073.15), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c1 << "=" << c.v1 << " " << c.c2 << "=" << c.v2);
    double a = 0.0;
    double b = 0.0;
    std::int32_t region = 0;
    c.solver(c.p, c.y, 1e-8, a, b, region);
    double T = 0.0;
    If97Message message;
    EXPECT_EQ(IF97(c.c1, c.v1, c.c2, c.v2, "t.", std::span<double>(&T, 1), message), region);
    EXPECT_EQ(message, "No Errors");
    EXPECT_EQ(T, b);
    // The searches meet h or s to 1e-8, which leaves T some mK off.
    if (c.T != 0) {
      EXPECT_NEAR(T, c.T, 1e-5 * c.T);
    }
  }
}

// The property list on its own, with the cases of its region table.
TEST(If97PropertyList, RegionTable) {
  const double tol = 1e-8;
  struct Case {
    std::int32_t region;
    double x1, x2;
    const char* codes;
    std::vector<double> expected;
  };
  const double M = UNDEF();
  const Case cases[] = {
      {1, 3, 300, "p,t,h.", {3, 300, H1PT(3, 300)}},
      {1, 3, 300, "P,T,H.", {3, 300, H1PT(3, 300)}},
      {1, 3, 300, ",h.", {M, H1PT(3, 300)}},
      {1, 3, 300, "zz,x.", {M, 0}},
      {2, 1, 500, "x.", {1}},
      {5, 1, 1500, "x,dv,tc,st,dc.", {1, M, M, M, M}},
      {3, 0.002, 650, "x,p.", {M, P3VT(0.002, 650)}},
      {4, 0.5, 400, "x,dv,tc,cp,w,cv,ie,dc.", {0.5, M, M, M, M, M, M, M}},
      {4, 0.5, 400, "st.", {SIGWAT(400)}},
      {4, 0, 400, "cp,w,dv.", {CP1PT(PS4T(400), 400), W1PT(PS4T(400), 400), DYVWAT(V1PT(PS4T(400), 400), 400)}},
      {4, 1, 400, "tc.", {WGKWAT(V2PT(PS4T(400), 400), PS4T(400), 400, 2)}},
      {4, 0, 400, "cv,ie,dc.", {M, M, M}},
      {6, 0, 300, "p,t,x.", {M, M, M}},
  };
  for (const Case& c : cases) {
    std::vector<double> out(c.expected.size() + 1, 12345.0);
    IF97PROP(c.region, c.x1, c.x2, tol, c.codes, out);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(out[i], c.expected[i], 1e-9 * std::fabs(c.expected[i])) << c.codes << " slot " << i;
    }
    EXPECT_EQ(out.back(), 12345.0) << c.codes;  // nothing beyond the list
  }
  double untouched = 5.0;
  IF97PROP(1, 3, 300, tol, ".", std::span<double>(&untouched, 1));
  EXPECT_EQ(untouched, 5.0);
  // Room for fewer results than codes: nothing is written beyond it.
  double room[2] = {0, 0};
  IF97PROP(1, 3, 300, tol, "p,t,h.", std::span<double>(room, 1));
  EXPECT_EQ(room[0], 3.0);
  EXPECT_EQ(room[1], 0.0);
}

}  // namespace
}  // namespace vorcalc

// The one-code lists that the engine's (p, T) route answers in place, and
// the lists it must leave to the full route (kNone): the code number is
// the code's place in p t v h s u x w cp cv ie tc dv dc st.
TEST(If97PropertyList, SingleCodeLists) {
  constexpr std::size_t kNone = 15;
  const struct {
    std::string_view list;
    std::size_t id;
  } kCases[] = {
      {"h.", 3},    {"H.", 3},    {"h", 3},      {"T.", 1},    {"p.", 0},   {"x.", 6},   {"w", 7},
      {"tc.", 11},  {"TC", 11},   {"cP.", 8},    {"st.", 14},  {"h .", 3},  {"ie.", 10}, {"dc.", 13},
      {".", kNone}, {"", kNone},  {",h.", kNone}, {"h,s.", kNone}, {"cpx.", kNone}, {"q.", kNone},
      {"tx.", kNone}, {" .", kNone}, {"tc,", kNone}, {"hh.", kNone},
  };
  for (const auto& c : kCases) EXPECT_EQ(vorcalc::single_code(c.list), c.id) << c.list;
}
