// Potassium: reference points, phase bands, the inverse functions and the
// mixtures by quality, against the package's published examples.
#include "engine/workpairs/potassium_inverse.h"

#include "engine/workpairs/potassium_saturation.h"
#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

TEST_F(Potassium, ReferencePointsAtOneBar) {
  struct Case {
    const char* what;
    KalBaseRoutine F;
    const char* Y[6];
  };
  const Case cases[] = {
      {"h", HPTKAL, {"162.564", "211.538", "271.938", "809.228", "2747.04", "3138.54"}},
      {"s", SPTKAL, {"1.56483", "1.72561", "1.90515", "2.77754", "4.66073", "4.97118"}},
      {"v", VPTKAL, {"0.00115744", "0.00117823", "0.00120822", "0.00150572", "2.00995", "3.31180"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, 4> T{};
    std::array<double, 6> Y{};
    REFKAL(1.0, T, Y, c.F);
    EXPECT_EQ(T[0], 0.10000000149011612);
    EXPECT_EQ(T[1], 63.20000076293945);
    expect_printed(T[2], "755.164");
    EXPECT_EQ(T[3], 1299.9000244140625);
    for (std::size_t k = 0; k < 6; ++k) {
      SCOPED_TRACE(k + 1);
      expect_printed(Y[k], c.Y[k]);
    }
  }
}

// The enthalpy of the vapour at 1 bar and 900 degrees, 2882.80 to its
// printed digits: the regula falsi stops 0.001 K above 900.
double h900() { return HPTKAL(1.0, 900.0, 1); }

TEST_F(Potassium, InverseFunctionsAtOneBar) {
  struct Case {
    const char* what;
    double (*member)(const double&, const double&);
    double given;
    const char* result;
  };
  const Case cases[] = {
      {"T boiling", TPHKAL, 2000.0, "755.164"},   {"v boiling", VPHKAL, 2000.0, "1.23568"},
      {"s boiling", SPHKAL, 2000.0, "3.93475"},   {"x boiling", XPHKAL, 2000.0, "0.614492"},
      {"T melting", TPHKAL, 240.0, "63.2"},       {"v melting", VPHKAL, 240.0, "0.00119236"},
      {"T liquid", TPHKAL, 537.105, "400.000"},   {"T vapour", TPHKAL, h900(), "900.001"},
      {"h of x", HPXKAL, 0.5, "1778.14"},         {"s of x", SPXKAL, 1.0, "4.66073"},
      {"v of x", VPXKAL, 0.0, "0.00150572"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_printed(c.member(1.0, c.given), c.result);
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

// From s and v back to the state they came from, within the tolerance of
// the regula falsi (1e-5 kJ/(kg K) is about 0.015 K at 900 degrees).
TEST_F(Potassium, InverseFunctionsReturnTheirState) {
  struct Case {
    double p, T;
    std::int32_t flag;
  };
  for (const Case& c : {Case{1.0, 900.0, 1}, Case{1.0, 400.0, 0}, Case{1.0, 30.0, -1}, Case{10.0, 1100.0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.p << " bar " << c.T << " C");
    const double s = SPTKAL(c.p, c.T, c.flag), v = VPTKAL(c.p, c.T, c.flag);
    EXPECT_NEAR(TPSKAL(c.p, s), c.T, 0.02);
    EXPECT_NEAR(HPSKAL(c.p, s), HPTKAL(c.p, c.T, c.flag), 0.02);
    // 1e-7 m3/kg is a fraction of a kelvin in the condensed phases.
    EXPECT_NEAR(TPVKAL(c.p, v), c.T, c.flag == 1 ? 1e-3 : 0.5);
    EXPECT_EQ(XPSKAL(c.p, s), c.flag == 1 ? 1.0 : 0.0);
    EXPECT_EQ(XPVKAL(c.p, v), c.flag == 1 ? 1.0 : 0.0);
  }
}

// The regula falsi: 537.105 kJ/kg is reached in 4 evaluations of the
// liquid enthalpy, the vapour's at 900 degrees in 7.
TEST_F(Potassium, RegulaFalsiSteps) {
  static int evaluations = 0;
  const KalBaseRoutine counted = [](const double& p, const double& T, const std::int32_t& flag) {
    ++evaluations;
    return HPTKAL(p, T, flag);
  };
  struct Case {
    double h;
    std::int32_t band;
    int steps;
    const char* T;
  };
  for (const Case& c : {Case{537.105, 0, 4, "400.000"}, Case{h900(), 1, 7, "900.001"}}) {
    SCOPED_TRACE(c.h);
    double Tlo = 0, Thi = 0, Ylo = 0, Yhi = 0;
    std::int32_t band = 9;
    INTKAL(1.0, c.h, Tlo, Thi, Ylo, Yhi, band, HPTKAL);
    EXPECT_EQ(band, c.band);
    evaluations = 0;
    expect_printed(RFKALT(1.0, c.h, Tlo, Thi, Ylo, Yhi, band, 1e-3, counted), c.T);
    EXPECT_EQ(evaluations, c.steps);
  }
}

// The bands of the reference values themselves: Y2 to Y5 belong to the
// two-phase bands and take their end values without iteration, Y1 to the
// solid band, Y6 to the vapour band.
TEST_F(Potassium, BandsAtTheReferenceValues) {
  std::array<double, 4> T{};
  std::array<double, 6> Y{};
  REFKAL(1.0, T, Y, HPTKAL);
  struct Case {
    std::size_t k;
    std::int32_t band;
    double Tlo, Thi;
  };
  const Case cases[] = {{0, -1, T[0], T[1]}, {1, -2, T[1], T[1]}, {2, -2, T[1], T[1]},
                        {3, -2, T[2], T[2]}, {4, -2, T[2], T[2]}, {5, 1, T[2], T[3]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k + 1);
    double Tlo = 0, Thi = 0, Ylo = 0, Yhi = 0;
    std::int32_t band = 9;
    INTKAL(1.0, Y[c.k], Tlo, Thi, Ylo, Yhi, band, HPTKAL);
    EXPECT_EQ(band, c.band);
    EXPECT_EQ(Tlo, c.Tlo);
    EXPECT_EQ(Thi, c.Thi);
  }
  // The ends of the two-phase bands: exactly the saturated states.
  EXPECT_EQ(VPHKAL(1.0, Y[1]), VPTKAL(1.0, T[1], -1));
  EXPECT_EQ(VPHKAL(1.0, Y[2]), VPTKAL(1.0, T[1], 0));
  EXPECT_EQ(VPHKAL(1.0, Y[3]), VPTKAL(1.0, T[2], 0));
  EXPECT_EQ(VPHKAL(1.0, Y[4]), VPTKAL(1.0, T[2], 1));
  EXPECT_EQ(TPHKAL(1.0, Y[3]), T[2]);
  // The ends of the range are states of their bands.
  EXPECT_NEAR(TPHKAL(1.0, Y[0]), T[0], 1e-6);
  EXPECT_NEAR(TPHKAL(1.0, Y[5]), T[3], 1e-3);
}

TEST_F(Potassium, QualityFromTheBands) {
  std::array<double, 4> T{};
  std::array<double, 6> Y{};
  REFKAL(1.0, T, Y, HPTKAL);
  struct Case {
    double h, x;
  };
  // Solid, melting and liquid states have quality 0, superheated vapour 1.
  for (const Case& c : {Case{170.0, 0.0}, Case{240.0, 0.0}, Case{500.0, 0.0}, Case{Y[3], 0.0}, Case{Y[4], 1.0},
                        Case{3000.0, 1.0}, Case{Y[5], 1.0}}) {
    SCOPED_TRACE(c.h);
    EXPECT_EQ(XPHKAL(1.0, c.h), c.x);
  }
  double x = 0;
  for (double y : {Y[0] - 1e-9, Y[5] + 1e-9}) {
    XRFKAL(y, Y, x);
    EXPECT_EQ(x, -2.0);
  }
  // The saturated vapour by quality is exactly the vapour state.
  EXPECT_EQ(HPXKAL(1.0, 1.0), HPTKAL(1.0, TSLKAL(1.0), 1));
  EXPECT_EQ(HPXKAL(1.0, 0.0), HPTKAL(1.0, TSLKAL(1.0), 0));
}

}  // namespace
}  // namespace vorcalc
