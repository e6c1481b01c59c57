// The check values that IAPWS-IF97 (1997 edition, region 5 included)
// publishes with each equation, and the values the package quotes for its
// dimensionless, backward, boundary and saturation equations.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/water_if97/backward1.h"
#include "engine/water_if97/backward2.h"
#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"

namespace vorcalc::verification_test {
namespace {

// True when `computed` rounded to `digits` significant digits is `expected`.
::testing::AssertionResult Digits(double computed, double expected, int digits) {
  // `unit` is one step in the last kept digit. For 115.331273 at 9 digits, floor(log10) is 2, so
  // unit = 10^(2-9+1) = 1e-6. An expected value of zero would make log10 infinite, so expected
  // values must be nonzero.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  // Passes when the error is at most half a unit, that is, when `computed` rounds to `expected`.
  // The 1e-9 slack lets an error sitting exactly on the half step pass despite binary rounding.
  if (std::fabs(computed - expected) <= 0.5 * unit * (1.0 + 1e-9)) return ::testing::AssertionSuccess();
  char text[120];
  // sizeof bounds the message to 120 bytes, and snprintf truncates anything longer.
  std::snprintf(text, sizeof text, "computed %.12g, expected %.12g to %d digits", computed, expected, digits);
  return ::testing::AssertionFailure() << text;
}

using Fn = double (*)(double, double);

// Functions of one argument enter this table as captureless lambdas that ignore the second
// argument. Such lambdas convert to Fn.
struct Case {
  const char* what;
  Fn f;
  double a;
  double b;
  double expected;
  // `digits` is the number of significant digits handed to Digits. Values quoted to ten digits use
  // 10.
  int digits;
};

// Region 3 takes the specific volume; the release gives densities.
constexpr double v500 = 1.0 / 500.0;
constexpr double v200 = 1.0 / 200.0;

// Each row holds a name, a function, its two arguments in the function's own order, the published
// value and the digits to match. Region 1, 2 and 5 rows take (p in MPa, T in K), backward rows
// take (p, h) or (p, s), and region 3 rows take (v, T).
const Case kRelease[] = {
    // Table 5, region 1 (p, T).
    {"v1(3,300)", V1PT, 3, 300, 0.00100215168, 9},
    {"h1(3,300)", H1PT, 3, 300, 115.331273, 9},
    {"u1(3,300)", U1PT, 3, 300, 112.324818, 9},
    {"s1(3,300)", S1PT, 3, 300, 0.392294792, 9},
    {"cp1(3,300)", CP1PT, 3, 300, 4.17301218, 9},
    {"w1(3,300)", W1PT, 3, 300, 1507.73921, 9},
    {"v1(80,300)", V1PT, 80, 300, 0.000971180894, 9},
    {"h1(80,300)", H1PT, 80, 300, 184.142828, 9},
    {"u1(80,300)", U1PT, 80, 300, 106.448356, 9},
    {"s1(80,300)", S1PT, 80, 300, 0.368563852, 9},
    {"cp1(80,300)", CP1PT, 80, 300, 4.01008987, 9},
    {"w1(80,300)", W1PT, 80, 300, 1634.69054, 9},
    {"v1(3,500)", V1PT, 3, 500, 0.001202418, 9},
    {"h1(3,500)", H1PT, 3, 500, 975.542239, 9},
    {"u1(3,500)", U1PT, 3, 500, 971.934985, 9},
    {"s1(3,500)", S1PT, 3, 500, 2.58041912, 9},
    {"cp1(3,500)", CP1PT, 3, 500, 4.65580682, 9},
    {"w1(3,500)", W1PT, 3, 500, 1240.71337, 9},
    // Table 7, T1(p, h); Table 9, T1(p, s).
    {"T1ph(3,500)", T1PH, 3, 500, 391.798509, 9},
    {"T1ph(80,500)", T1PH, 80, 500, 378.108626, 9},
    {"T1ph(80,1500)", T1PH, 80, 1500, 611.041229, 9},
    {"T1ps(3,0.5)", T1PS, 3, 0.5, 307.842258, 9},
    {"T1ps(80,0.5)", T1PS, 80, 0.5, 309.979785, 9},
    {"T1ps(80,3)", T1PS, 80, 3, 565.899909, 9},
    // B23 and B2bc check points.
    {"p23(623.15)", [](double T, double) { return P23T(T); }, 623.15, 0, 16.5291643, 9},
    {"T23(16.5291643)", [](double p, double) { return T23P(p); }, 16.5291643, 0, 623.15, 9},
    {"p2bc(3516.004323)", [](double h, double) { return P2BCH(h); }, 3516.004323, 0, 100.0, 9},
    {"h2bc(100)", [](double p, double) { return H2BCP(p); }, 100, 0, 3516.004323, 10},
    // Table 15, region 2 (p, T).
    {"v2(0.0035,300)", V2PT, 0.0035, 300, 39.4913866, 9},
    {"h2(0.0035,300)", H2PT, 0.0035, 300, 2549.91145, 9},
    {"u2(0.0035,300)", U2PT, 0.0035, 300, 2411.6916, 9},
    {"s2(0.0035,300)", S2PT, 0.0035, 300, 8.52238967, 9},
    {"cp2(0.0035,300)", CP2PT, 0.0035, 300, 1.91300162, 9},
    {"w2(0.0035,300)", W2PT, 0.0035, 300, 427.920172, 9},
    {"v2(0.0035,700)", V2PT, 0.0035, 700, 92.3015898, 9},
    {"h2(0.0035,700)", H2PT, 0.0035, 700, 3335.68375, 9},
    {"u2(0.0035,700)", U2PT, 0.0035, 700, 3012.62819, 9},
    {"s2(0.0035,700)", S2PT, 0.0035, 700, 10.1749996, 9},
    {"cp2(0.0035,700)", CP2PT, 0.0035, 700, 2.08141274, 9},
    {"w2(0.0035,700)", W2PT, 0.0035, 700, 644.289068, 9},
    {"v2(30,700)", V2PT, 30, 700, 0.00542946619, 9},
    {"h2(30,700)", H2PT, 30, 700, 2631.49474, 9},
    {"u2(30,700)", U2PT, 30, 700, 2468.61076, 9},
    {"s2(30,700)", S2PT, 30, 700, 5.17540298, 9},
    {"cp2(30,700)", CP2PT, 30, 700, 10.3505092, 9},
    {"w2(30,700)", W2PT, 30, 700, 480.386523, 9},
    // Table 18, metastable vapour (p, T).
    {"v2m(1,450)", V2MPT, 1, 450, 0.192516540, 9},
    {"h2m(1,450)", H2MPT, 1, 450, 2768.81115, 9},
    {"u2m(1,450)", U2MPT, 1, 450, 2576.29461, 9},
    {"s2m(1,450)", S2MPT, 1, 450, 6.56660377, 9},
    {"cp2m(1,450)", CP2MPT, 1, 450, 2.76349265, 9},
    {"w2m(1,450)", W2MPT, 1, 450, 498.408101, 9},
    {"v2m(1,440)", V2MPT, 1, 440, 0.186212297, 9},
    {"h2m(1,440)", H2MPT, 1, 440, 2740.15123, 9},
    {"u2m(1,440)", U2MPT, 1, 440, 2553.93894, 9},
    {"s2m(1,440)", S2MPT, 1, 440, 6.50218759, 9},
    {"cp2m(1,440)", CP2MPT, 1, 440, 2.98166443, 9},
    {"w2m(1,440)", W2MPT, 1, 440, 489.363295, 9},
    {"v2m(1.5,450)", V2MPT, 1.5, 450, 0.121685206, 9},
    {"h2m(1.5,450)", H2MPT, 1.5, 450, 2721.34539, 9},
    {"u2m(1.5,450)", U2MPT, 1.5, 450, 2538.81758, 9},
    {"s2m(1.5,450)", S2MPT, 1.5, 450, 6.29170440, 9},
    {"cp2m(1.5,450)", CP2MPT, 1.5, 450, 3.62795578, 9},
    {"w2m(1.5,450)", W2MPT, 1.5, 450, 481.941819, 9},
    // Table 24, T2(p, h) by sub-region.
    {"T2aph(0.001,3000)", T2APH, 0.001, 3000, 534.433241, 9},
    {"T2aph(3,3000)", T2APH, 3, 3000, 575.373370, 9},
    {"T2aph(3,4000)", T2APH, 3, 4000, 1010.77577, 9},
    {"T2bph(5,3500)", T2BPH, 5, 3500, 801.299102, 9},
    {"T2bph(5,4000)", T2BPH, 5, 4000, 1015.31583, 9},
    {"T2bph(25,3500)", T2BPH, 25, 3500, 875.279054, 9},
    {"T2cph(40,2700)", T2CPH, 40, 2700, 743.056411, 9},
    {"T2cph(60,2700)", T2CPH, 60, 2700, 791.137067, 9},
    {"T2cph(60,3200)", T2CPH, 60, 3200, 882.756860, 9},
    // Table 29, T2(p, s) by sub-region.
    {"T2aps(0.1,7.5)", T2APS, 0.1, 7.5, 399.517097, 9},
    {"T2aps(0.1,8)", T2APS, 0.1, 8, 514.127081, 9},
    {"T2aps(2.5,8)", T2APS, 2.5, 8, 1039.84917, 9},
    {"T2bps(8,6)", T2BPS, 8, 6, 600.484040, 9},
    {"T2bps(8,7.5)", T2BPS, 8, 7.5, 1064.95556, 9},
    {"T2bps(90,6)", T2BPS, 90, 6, 1038.01126, 9},
    {"T2cps(20,5.75)", T2CPS, 20, 5.75, 697.992849, 9},
    {"T2cps(80,5.25)", T2CPS, 80, 5.25, 854.011484, 9},
    {"T2cps(80,5.75)", T2CPS, 80, 5.75, 949.017998, 9},
    // Table 33, region 3 (v, T).
    {"p3(1/500,650)", P3VT, v500, 650, 25.5837018, 9},
    {"h3(1/500,650)", H3VT, v500, 650, 1863.43019, 9},
    {"u3(1/500,650)", U3VT, v500, 650, 1812.26279, 9},
    {"s3(1/500,650)", S3VT, v500, 650, 4.05427273, 9},
    {"cp3(1/500,650)", CP3VT, v500, 650, 13.8935717, 9},
    {"w3(1/500,650)", W3VT, v500, 650, 502.005554, 9},
    {"p3(1/200,650)", P3VT, v200, 650, 22.2930643, 9},
    {"h3(1/200,650)", H3VT, v200, 650, 2375.12401, 9},
    {"u3(1/200,650)", U3VT, v200, 650, 2263.65868, 9},
    {"s3(1/200,650)", S3VT, v200, 650, 4.85438792, 9},
    {"cp3(1/200,650)", CP3VT, v200, 650, 44.6579342, 9},
    {"w3(1/200,650)", W3VT, v200, 650, 383.444594, 9},
    {"p3(1/500,750)", P3VT, v500, 750, 78.3095639, 9},
    {"h3(1/500,750)", H3VT, v500, 750, 2258.68845, 9},
    {"u3(1/500,750)", U3VT, v500, 750, 2102.06932, 9},
    {"s3(1/500,750)", S3VT, v500, 750, 4.46971906, 9},
    {"cp3(1/500,750)", CP3VT, v500, 750, 6.34165359, 9},
    {"w3(1/500,750)", W3VT, v500, 750, 760.696041, 9},
    // Tables 35 and 36, saturation line.
    {"ps(300)", [](double T, double) { return PS4T(T); }, 300, 0, 0.00353658941, 9},
    {"ps(500)", [](double T, double) { return PS4T(T); }, 500, 0, 2.63889776, 9},
    {"ps(600)", [](double T, double) { return PS4T(T); }, 600, 0, 12.3443146, 9},
    {"Ts(0.1)", [](double p, double) { return TS4P(p); }, 0.1, 0, 372.755919, 9},
    {"Ts(1)", [](double p, double) { return TS4P(p); }, 1, 0, 453.035632, 9},
    {"Ts(10)", [](double p, double) { return TS4P(p); }, 10, 0, 584.149488, 9},
    // Table 42 of the 1997 edition, region 5 (p, T).
    {"v5(0.5,1500)", V5PT, 0.5, 1500, 1.38455354, 9},
    {"h5(0.5,1500)", H5PT, 0.5, 1500, 5219.76332, 9},
    {"u5(0.5,1500)", U5PT, 0.5, 1500, 4527.48654, 9},
    {"s5(0.5,1500)", S5PT, 0.5, 1500, 9.65408431, 9},
    {"cp5(0.5,1500)", CP5PT, 0.5, 1500, 2.61610228, 9},
    {"w5(0.5,1500)", W5PT, 0.5, 1500, 917.071933, 9},
    {"v5(8,1500)", V5PT, 8, 1500, 0.0865156616, 9},
    {"h5(8,1500)", H5PT, 8, 1500, 5206.09634, 9},
    {"u5(8,1500)", U5PT, 8, 1500, 4513.97105, 9},
    {"s5(8,1500)", S5PT, 8, 1500, 8.36546724, 9},
    {"cp5(8,1500)", CP5PT, 8, 1500, 2.64453866, 9},
    {"w5(8,1500)", W5PT, 8, 1500, 919.708859, 9},
    {"v5(8,2000)", V5PT, 8, 2000, 0.115743146, 9},
    {"h5(8,2000)", H5PT, 8, 2000, 6583.80291, 9},
    {"u5(8,2000)", U5PT, 8, 2000, 5657.85774, 9},
    {"s5(8,2000)", S5PT, 8, 2000, 9.15671044, 9},
    {"cp5(8,2000)", CP5PT, 8, 2000, 2.85306750, 9},
    {"w5(8,2000)", W5PT, 8, 2000, 1054.35806, 9},
};

// The package's own values for the reduced equations, their combinations
// and the isochoric heat capacity and isentropic exponent.
const Case kReduced[] = {
    {"GAM2RP", GAM2RP, 0.0035, 540.0 / 700, -0.01117467637, 10},
    {"GAM2IT", GAM2IT, 0.0035, 540.0 / 700, 13.38447359, 10},
    {"PHI3D", PHI3D, 1 / (322 * 0.002), 647.096 / 650, 0.1098423256, 10},
    {"PHI3", PHI3, 1 / (322 * 0.002), 647.096 / 650, -2.743455708, 10},
    {"GAM5RP", GAM5RP, 0.5, 1000.0 / 1500, -0.0000353299797, 9},
    {"GAM5I", GAM5I, 0.5, 1000.0 / 1500, -13.37786810, 10},
    {"GAM1P", GAM1P, 3 / 16.53, 1386.0 / 300, 0.1196434384, 10},
    {"CV1PT", CV1PT, 3, 300, 4.121201604, 10},
    {"KAP1PT", KAP1PT, 3, 300, 756.1322205, 10},
    {"CV2PT", CV2PT, 0.0035, 300, 1.441326619, 10},
    {"KAP2PT", KAP2PT, 0.0035, 300, 1.324814558, 10},
    {"CV2MPT", CV2MPT, 1, 450, 1.958307302, 10},
    {"KAP2MPT", KAP2MPT, 1, 450, 1.290333988, 10},
    {"CV3VT", CV3VT, 0.002, 650, 3.191317872, 10},
    {"KAP3VT", KAP3VT, 0.002, 650, 4.925197647, 10},
    {"CV5PT", CV5PT, 0.5, 1500, 2.153376615, 10},
    {"KAP5PT", KAP5PT, 0.5, 1500, 1.214862271, 10},
    {"v5 from PVRT5", [](double p, double T) { return PVRT5(p, TAU5(T)) * 0.461526 * T / p * 0.001; }, 0.5, 1500,
     1.384553541, 10},
    {"v1 from PVRT1", [](double p, double T) { return PVRT1(PI1(p), TAU1(T)) * 0.461526 * T / p * 0.001; }, 3, 300,
     0.00100215168, 9},
    {"h1 from HRT1", [](double p, double T) { return HRT1(PI1(p), TAU1(T)) * 0.461526 * T; }, 3, 300, 115.331273, 9},
    {"s1 from SR1", [](double p, double T) { return SR1(PI1(p), TAU1(T)) * 0.461526; }, 3, 300, 0.392294792, 9},
    {"cp1 from CPR1", [](double p, double T) { return CPR1(PI1(p), TAU1(T)) * 0.461526; }, 3, 300, 4.17301218, 9},
    {"THE1PH", THE1PH, 3, 0.2, 391.798509, 9},
    {"THE1PS", THE1PS, 80, 0.5, 309.979785, 9},
    {"PIB23", [](double t, double) { return PIB23(t); }, 623.15, 0, 16.52916425, 10},
    {"THEB23", [](double pi, double) { return THEB23(pi); }, 16.5291643, 0, 623.1500005, 10},
    {"ETAB2BC", [](double pi, double) { return ETAB2BC(pi); }, 100, 0, 3.516004323e3, 10},
    {"PIB2BC", [](double eta, double) { return PIB2BC(eta); }, 3516.004323, 0, 100.0000000, 10},
    {"THE2APH", THE2APH, 0.001, 1.5, 534.433241, 9},
    {"THE2BPH", THE2BPH, 5, 1.75, 801.299102, 9},
    {"THE2CPH", THE2CPH, 40, 1.35, 743.056411, 9},
    {"THE2APS", THE2APS, 0.1, 3.75, 399.517097, 9},
    {"THE2BPS", THE2BPS, 8, 6 / 0.7853, 600.484040, 9},
    {"THE2CPS", THE2CPS, 20, 5.75 / 2.9251, 697.992849, 9},
    {"PIS4TH", [](double T, double) { return PIS4TH(THETA4(T)); }, 300, 0, 0.00353658941, 9},
    {"TS4BETA", [](double p, double) { return TS4BETA(BETA4(p)); }, 1, 0, 453.035632, 9},
};

TEST(If97Verification, ReleaseCheckValues) {
  // Each row is checked on its own, and the row name is streamed so a failure names the table
  // entry.
  for (const Case& c : kRelease) EXPECT_TRUE(Digits(c.f(c.a, c.b), c.expected, c.digits)) << c.what;
}

TEST(If97Verification, ReducedEquationsAndDerivedProperties) {
  // Some of these rows feed reduced arguments directly, such as 540/700 or 1386/300. Others
  // rebuild a dimensional value by multiplying by 0.461526 and T, with 0.001 for volumes.
  for (const Case& c : kReduced) EXPECT_TRUE(Digits(c.f(c.a, c.b), c.expected, c.digits)) << c.what;
}

// These are checked at nine (pi, tau) pairs spanning three orders of magnitude in pi.
TEST(If97Verification, IdealGasPartsDependOnOneVariableOnly) {
  // The ideal-gas derivatives in pi are 1/pi and -1/pi^2 for every tau,
  // the mixed one 0, and the tau derivatives ignore pi.
  for (double pi : {0.001, 0.5, 7.0}) {
    for (double tau : {0.3, 0.9, 1.7}) {
      // EXPECT_DOUBLE_EQ allows a few ulps, because 1/pi may be formed another way inside GAM2IP.
      EXPECT_DOUBLE_EQ(GAM2IP(pi, tau), 1.0 / pi);
      EXPECT_DOUBLE_EQ(GAM2IPP(pi, tau), -1.0 / (pi * pi));
      EXPECT_DOUBLE_EQ(GAM5IP(pi, tau), 1.0 / pi);
      // The mixed derivatives must be exactly 0.0 for every pair, not merely near zero.
      EXPECT_EQ(GAM2IPT(pi, tau), 0.0);
      EXPECT_EQ(GAM2MIPT(pi, tau), 0.0);
      EXPECT_EQ(GAM5IPT(pi, tau), 0.0);
      // The tau derivatives must give bit-identical results whether pi is 1 or any other value.
      EXPECT_EQ(GAM2IT(pi, tau), GAM2IT(1.0, tau));
      EXPECT_EQ(GAM5ITT(pi, tau), GAM5ITT(1.0, tau));
    }
  }
}

TEST(If97Verification, ReducingMembers) {
  // 1386/300 is 4.62. EXPECT_EQ demands the bit-exact double, so TAU1 must produce the same
  // rounding as the literal.
  EXPECT_EQ(TAU1(300), 4.62);
  EXPECT_EQ(PI1(16.53), 1.0);
  // 1/322 as input must reduce to one within a few ulps.
  EXPECT_DOUBLE_EQ(DEL3(1.0 / 322.0), 1.0);
  // PI1BW must return its argument unchanged for negative, zero and positive values.
  for (double x : {-3.0, 0.0, 42.5}) EXPECT_EQ(PI1BW(x), x);
}

}  // namespace
}  // namespace vorcalc::verification_test
