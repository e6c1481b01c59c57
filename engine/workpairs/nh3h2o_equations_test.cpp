#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_potentials.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

// The formulation's constants as published (single precision, widened).
const double R = f32(8.314);
const double M1 = f32(18.015), M2 = f32(17.031);

using NH3H2OEquations = NH3H2OMessages;

// At its reference state (T = 100 Tr0, p = 10 pr0) each pure phase has
// exactly its reference enthalpy and entropy.
TEST_F(NH3H2OEquations, PurePhasesAtTheirReferenceState) {
  struct Case {
    int i;
    double T, p, M, hL0, hG0, sL0, sG0;
  };
  const Case cases[] = {
      {1, 100.0 * f32(5.0705), 30.0, M1, f32(21.82114), f32(60.965057), f32(5.733498), f32(13.45343)},
      {2, 100.0 * f32(3.2252), 20.0, M2, f32(4.878573), f32(26.46888), f32(1.644773), f32(8.339026)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_NEAR(HLIPT(c.T, c.p, c.i), 100.0 * R / c.M * c.hL0, 1e-12 * std::fabs(100.0 * R / c.M * c.hL0));
    EXPECT_NEAR(HGIPT(c.T, c.p, c.i), 100.0 * R / c.M * c.hG0, 1e-12 * 100.0 * R / c.M * c.hG0);
    EXPECT_NEAR(SLIPT(c.T, c.p, c.i), R / c.M * c.sL0, 1e-12 * R / c.M * c.sL0);
    EXPECT_NEAR(SGIPT(c.T, c.p, c.i), R / c.M * c.sG0, 1e-12 * R / c.M * c.sG0);
  }
}

// Each pure phase's functions come from one Gibbs function: v = dG/dpr,
// s = -dG/dTr, h = G + Tr s, cp = dh/dTr (checked by central differences).
TEST_F(NH3H2OEquations, PurePhasesDeriveFromTheirGibbsFunction) {
  struct Case {
    int i;
    bool vapour;
    double Tr, pr;
  };
  const Case cases[] = {{1, false, 3.3, 0.1}, {1, false, 4.5, 2.0}, {1, true, 4.0, 0.05}, {1, true, 5.5, 3.0},
                        {2, false, 2.5, 0.3}, {2, false, 3.4, 4.0}, {2, true, 2.8, 0.2}, {2, true, 3.8, 5.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.i << (c.vapour ? " vapour " : " liquid ") << c.Tr << " " << c.pr);
    const auto G = [&](double Tr, double pr) { return c.vapour ? GGIPT(Tr, pr, c.i) : GLIPT(Tr, pr, c.i); };
    const double T = 100.0 * c.Tr, p = 10.0 * c.pr;
    const double M = nh3h2o_component(c.i).M;
    const double h = (c.vapour ? HGIPT(T, p, c.i) : HLIPT(T, p, c.i)) / (100.0 * R / M);
    const double s = (c.vapour ? SGIPT(T, p, c.i) : SLIPT(T, p, c.i)) / (R / M);
    const double v = (c.vapour ? VGIPT(T, p, c.i) : VLIPT(T, p, c.i)) / (R / (10.0 * M));
    const double cp = (c.vapour ? CPGIPT(T, p, c.i) : CPLIPT(T, p, c.i)) / (R / M);
    const double e = 1e-5;
    EXPECT_NEAR(v, (G(c.Tr, c.pr + e) - G(c.Tr, c.pr - e)) / (2 * e), 1e-6 * std::fabs(v) + 1e-9);
    EXPECT_NEAR(s, -(G(c.Tr + e, c.pr) - G(c.Tr - e, c.pr)) / (2 * e), 1e-6 * std::fabs(s) + 1e-8);
    EXPECT_NEAR(h, G(c.Tr, c.pr) + c.Tr * s, 1e-10 * std::fabs(h));
    const auto hr = [&](double Tr) {
      return (c.vapour ? HGIPT(100.0 * Tr, p, c.i) : HLIPT(100.0 * Tr, p, c.i)) / (100.0 * R / M);
    };
    EXPECT_NEAR(cp, (hr(c.Tr + e) - hr(c.Tr - e)) / (2 * e), 1e-6 * std::fabs(cp));
  }
}

// Mixture functions at w = 0 and w = 1 are the pure component's values,
// with no excess or mixing term (and no logarithm of 0 warned about).
TEST_F(NH3H2OEquations, MixtureAtTheEndsIsThePureComponent) {
  using Mixture = double (*)(const double&, const double&, const int&, const double&);
  using Pure = double (*)(const double&, const double&, const int&);
  struct Case {
    Mixture mixture;
    int J;
    Pure pure;
  };
  const Case cases[] = {{HPTWJ, 1, HLIPT},  {HPTWJ, 2, HGIPT},  {SPTWJ, 1, SLIPT},  {SPTWJ, 2, SGIPT},
                        {VPTWJ, 1, VLIPT},  {VPTWJ, 2, VGIPT},  {CPPTWJ, 1, CPLIPT}, {CPPTWJ, 2, CPGIPT}};
  const double T = 350.0, p = 5.0;
  for (const auto& c : cases) {
    for (const double w : {0.0, 1.0}) {
      SCOPED_TRACE(::testing::Message() << "J " << c.J << " w " << w);
      EXPECT_DOUBLE_EQ(c.mixture(T, p, c.J, w), c.pure(T, p, w == 0.0 ? 1 : 2));
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

// At w = 0.5 (y = M1/(M1 + M2) = 0.514038...) the vapour's entropy exceeds
// the mass-weighted pure entropies by the ideal entropy of mixing,
// -(R/Mm)((1 - y) ln(1 - y) + y ln y) = 0.474826 * 0.692759 = 0.32894 kJ/(kg K) with
// Mm = 2 M1 M2 / (M1 + M2) = 17.5096 kg/kmol; the other vapour properties
// mix without excess.
TEST_F(NH3H2OEquations, VapourMixesIdeally) {
  const double T = 400.0, p = 2.0, w = 0.5;
  const double y = M1 / (M1 + M2);
  const double Mm = (1 - y) * M1 + y * M2;
  const double mixing = -(R / Mm) * ((1 - y) * std::log(1 - y) + y * std::log(y));
  EXPECT_NEAR(mixing, 0.32894, 5e-6);
  EXPECT_NEAR(SPTWJ(T, p, 2, w) - 0.5 * (SGIPT(T, p, 1) + SGIPT(T, p, 2)), mixing, 1e-12);
  EXPECT_NEAR(HPTWJ(T, p, 2, w), 0.5 * (HGIPT(T, p, 1) + HGIPT(T, p, 2)), 1e-10);
  EXPECT_NEAR(VPTWJ(T, p, 2, w), 0.5 * (VGIPT(T, p, 1) + VGIPT(T, p, 2)), 1e-14);
}

// At y = 0.5 (w = M2/(M1 + M2)) the composition terms of F2 and F3 vanish,
// so the liquid's excess volume is R/(10 Mm) 0.25 F1v with
// F1v = E2 + E4 Tr and Mm = (M1 + M2)/2.
TEST_F(NH3H2OEquations, LiquidExcessVolumeAtEqualMoleFractions) {
  const double T = 330.0, p = 8.0, Tr = 3.3;
  const double w = M2 / (M1 + M2);
  const double Mm = (M1 + M2) / 2;
  const double F1v = f32(2.060225e-2) + f32(-1.032613e-2) * Tr;
  const double excess = VPTWJ(T, p, 1, w) - ((1 - w) * VLIPT(T, p, 1) + w * VLIPT(T, p, 2));
  EXPECT_NEAR(excess, R / (10 * Mm) * 0.25 * F1v, 1e-15);
  EXPECT_NEAR(XMOLE(w), 0.5, 1e-15);
  EXPECT_NEAR(WMASS(0.5), w, 1e-15);
}

// The liquid's excess functions derive from its excess Gibbs energy: the
// molar mixture properties equal the mole-weighted partial ones (partial
// enthalpies, chemical potentials), and excess h, s, v, cp follow from gE
// by differentiation.
TEST_F(NH3H2OEquations, LiquidExcessDerivesFromItsGibbsEnergy) {
  struct Case {
    double T, p, w;
  };
  const Case cases[] = {{300.0, 2.0, 0.3}, {350.0, 10.0, 0.5}, {420.0, 30.0, 0.8}, {280.0, 1.0, 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.T << " " << c.p << " " << c.w);
    const double y = XMOLE(c.w), Mm = (1 - y) * M1 + y * M2;
    // Molar enthalpy = (1 - y) H1 + y H2 over the partial molar enthalpies.
    EXPECT_NEAR(Mm * HPTWJ(c.T, c.p, 1, c.w),
                (1 - y) * M1 * HPTWJ(c.T, c.p, 3, c.w) + y * M2 * HPTWJ(c.T, c.p, 4, c.w), 1e-9 * Mm * 1000);
    // The molar Gibbs energy of the liquid = (1 - y) mu1L + y mu2L.
    const double Tr = c.T / 100, pr = c.p / 10;
    double F1, F2, F3, yL = y, yG = 0.9;
    FEXCES(Tr, pr, F1, F2, F3);
    const double GL1 = GLIPT(Tr, pr, 1), GL2 = GLIPT(Tr, pr, 2);
    CHEMPT(yL, yG, Tr, GL1, GGIPT(Tr, pr, 1), GL2, GGIPT(Tr, pr, 2), F1, F2, F3);
    const auto gE = [&](double T, double p) {
      double a, b, d;
      FEXCES(T, p, a, b, d);
      const double u = 2 * y - 1;
      return y * (1 - y) * (a + b * u + d * u * u);
    };
    const double gL = (1 - y) * GL1 + y * GL2 + Tr * ((1 - y) * std::log(1 - y) + y * std::log(y)) + gE(Tr, pr);
    EXPECT_NEAR((1 - y) * NH3MU.mu1L + y * NH3MU.mu2L, gL, 1e-10);
    // Excess properties from gE by central differences.
    const double e = 1e-5;
    const double sE = -(gE(Tr + e, pr) - gE(Tr - e, pr)) / (2 * e);
    const double vE = (gE(Tr, pr + e) - gE(Tr, pr - e)) / (2 * e);
    const double hE = gE(Tr, pr) + Tr * sE;
    const double mix = -((1 - y) * std::log(1 - y) + y * std::log(y));
    const double weighted_h = (1 - c.w) * HLIPT(c.T, c.p, 1) + c.w * HLIPT(c.T, c.p, 2);
    const double weighted_s = (1 - c.w) * SLIPT(c.T, c.p, 1) + c.w * SLIPT(c.T, c.p, 2);
    const double weighted_v = (1 - c.w) * VLIPT(c.T, c.p, 1) + c.w * VLIPT(c.T, c.p, 2);
    EXPECT_NEAR(HPTWJ(c.T, c.p, 1, c.w) - weighted_h, 100 * R / Mm * hE, 1e-6);
    EXPECT_NEAR(SPTWJ(c.T, c.p, 1, c.w) - weighted_s, R / Mm * (sE + mix), 1e-8);
    EXPECT_NEAR(VPTWJ(c.T, c.p, 1, c.w) - weighted_v, R / (10 * Mm) * vE, 1e-10);
    const auto h = [&](double T) { return HPTWJ(T, c.p, 1, c.w); };
    EXPECT_NEAR(CPPTWJ(c.T, c.p, 1, c.w), (h(c.T + 1e-3) - h(c.T - 1e-3)) / 2e-3, 1e-6);
  }
}

// The derivative routines against central differences of the residuals
// r1 = mu1G - mu1L and r2 = mu2G - mu2L; and the pure terms DGDTI, DGDPI
// against differences of GG - GL.
TEST_F(NH3H2OEquations, DerivativesOfTheResiduals) {
  struct Case {
    double Tr, pr, yL, yG;
  };
  const Case cases[] = {{3.5, 0.5, 0.3, 0.95}, {4.2, 2.0, 0.1, 0.6}, {2.9, 0.1, 0.7, 0.999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Tr << " " << c.pr << " " << c.yL << " " << c.yG);
    const auto residuals = [](double Tr, double pr, double yL, double yG, double& r1, double& r2) {
      double F1, F2, F3;
      FEXCES(Tr, pr, F1, F2, F3);
      CHEMPT(yL, yG, Tr, GLIPT(Tr, pr, 1), GGIPT(Tr, pr, 1), GLIPT(Tr, pr, 2), GGIPT(Tr, pr, 2), F1, F2, F3);
      r1 = NH3MU.mu1G - NH3MU.mu1L;
      r2 = NH3MU.mu2G - NH3MU.mu2L;
    };
    const double e = 1e-6;
    const auto difference = [&](double dTr, double dpr, double dyL, double dyG, double& d1, double& d2) {
      double a1, a2, b1, b2;
      residuals(c.Tr + dTr, c.pr + dpr, c.yL + dyL, c.yG + dyG, a1, a2);
      residuals(c.Tr - dTr, c.pr - dpr, c.yL - dyL, c.yG - dyG, b1, b2);
      d1 = (a1 - b1) / (2 * e);
      d2 = (a2 - b2) / (2 * e);
    };
    double F1, F2, F3, n1, n2, d1, d2;
    FEXCES(c.Tr, c.pr, F1, F2, F3);
    DMUDXL(c.yL, c.Tr, F1, F2, F3, d1, d2);
    difference(0, 0, e, 0, n1, n2);
    EXPECT_NEAR(d1, n1, 1e-5 * std::fabs(n1));
    EXPECT_NEAR(d2, n2, 1e-5 * std::fabs(n2));
    DMUDXG(c.yG, c.Tr, d1, d2);
    difference(0, 0, 0, e, n1, n2);
    EXPECT_NEAR(d1, n1, 1e-5 * std::fabs(n1));
    EXPECT_NEAR(d2, n2, 1e-5 * std::fabs(n2));
    DMUDT(c.yL, c.yG, c.Tr, c.pr, d1, d2);
    difference(e, 0, 0, 0, n1, n2);
    EXPECT_NEAR(d1, n1, 1e-5 * std::fabs(n1));
    EXPECT_NEAR(d2, n2, 1e-5 * std::fabs(n2));
    DMUDP(c.yL, c.Tr, c.pr, d1, d2);
    difference(0, e, 0, 0, n1, n2);
    EXPECT_NEAR(d1, n1, 1e-5 * std::fabs(n1));
    EXPECT_NEAR(d2, n2, 1e-5 * std::fabs(n2));
    for (const int i : {1, 2}) {
      const auto dG = [&](double Tr, double pr) { return GGIPT(Tr, pr, i) - GLIPT(Tr, pr, i); };
      EXPECT_NEAR(DGDTI(c.Tr, c.pr, i), (dG(c.Tr + e, c.pr) - dG(c.Tr - e, c.pr)) / (2 * e), 1e-5);
      EXPECT_NEAR(DGDPI(c.Tr, c.pr, i), (dG(c.Tr, c.pr + e) - dG(c.Tr, c.pr - e)) / (2 * e),
                  1e-6 * std::fabs(DGDPI(c.Tr, c.pr, i)));
    }
  }
}

// CHEMPT keeps both fractions inside [1e-7, 0.99999988] (single-precision
// bounds) and writes them back; a liquid of exactly 1 enters the
// derivatives as 1 - 2^-23.
TEST_F(NH3H2OEquations, FractionsAreHeldInsideTheLogarithmsRange) {
  struct Case {
    double yL, yG, heldL, heldG;
  };
  const Case cases[] = {{0.0, 1.0, 1.0000000116860974e-7, 0.9999998807907104},
                        {-0.5, 1.5, 1.0000000116860974e-7, 0.9999998807907104},
                        {0.3, 0.9, 0.3, 0.9}};
  for (const auto& c : cases) {
    double yL = c.yL, yG = c.yG;
    CHEMPT(yL, yG, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(yL, c.heldL);
    EXPECT_EQ(yG, c.heldG);
    EXPECT_DOUBLE_EQ(NH3MU.mu2G, 3.0 * std::log(c.heldG));
  }
  EXPECT_EQ(NWRNS(), 0);
  double d1, d2;
  DMUDXL(1.0, 3.0, 0.0, 0.0, 0.0, d1, d2);
  EXPECT_DOUBLE_EQ(d1, 3.0 / 1.1920928955078125e-7);
  EXPECT_DOUBLE_EQ(d2, -3.0 / 0.9999998807907104);
}

}  // namespace
}  // namespace vorcalc
