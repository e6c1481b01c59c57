// The refrigerant block's state pairs: the phase of a state against the
// saturation line, and the inversions from (P, h) and (P, s) back to the
// states they came from.
#include "engine/workpairs/freon_pairs.h"

#include <cmath>

#include "engine/base/marker.h"
#include "engine/workpairs/freon_test_fixture.h"

namespace vorcalc {
namespace {

double saturation_pressure(const FreonRecord& rec, double T) {
  double P = 0.0;
  VPEQM(P, T, 1, rec);
  return P;
}

// Refrigerants of every liquid-density and vapour-pressure form, each at
// a saturation temperature of a few bar.
struct Named {
  const char* name;
  const FreonRecord& rec;
  double T;
};
const Named kSome[] = {
    {"R502", R502(), 470.0}, {"R22", R22(), 470.0}, {"R113", R113(), 580.0}, {"R12", R12(), 470.0}, {"R23", R23(), 420.0},
};

// Above the saturation pressure of T the state is the saturated liquid at
// T; at it and below, vapour by the equation of state.
TEST_F(Freon, PhaseOfPressureAndTemperature) {
  for (const Named& n : kSome) {
    SCOPED_TRACE(n.name);
    const double T = n.T, Ps = saturation_pressure(n.rec, T);
    EXPECT_NEAR(HPTFRE(std::min(Ps * 1.5, n.rec(50)), T, n.rec), HPXFRE(Ps, 0.0, n.rec), 1e-3);
    EXPECT_NEAR(VPTFRE(std::min(Ps * 1.5, n.rec(50)), T, n.rec), VPXFRE(Ps, 0.0, n.rec), 1e-6);
    EXPECT_NEAR(HPTFRE(Ps, T, n.rec), HPXFRE(Ps, 1.0, n.rec), 1e-3);
    EXPECT_NEAR(VPTFRE(Ps, T, n.rec), VPXFRE(Ps, 1.0, n.rec), 1e-6);
    // Below the saturation pressure: superheated, more enthalpy, more volume.
    EXPECT_GT(HPTFRE(Ps / 2.0, T, n.rec), HPTFRE(Ps, T, n.rec));
    EXPECT_GT(VPTFRE(Ps / 2.0, T, n.rec), 1.9 * VPTFRE(Ps, T, n.rec));
  }
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
}

// Each inversion finds the state its pair came from: vapour and liquid to
// the bisections' tolerances (0.001 Btu/lb in h; in s 0.001 for the vapour
// and 0.0001 Btu/(lb R) for the liquid, which move h by at most T ds, 0.6
// and 0.06 Btu/lb), two-phase states through the same saturated ends.
TEST_F(Freon, InversionsFindTheirStates) {
  for (const Named& n : kSome) {
    SCOPED_TRACE(n.name);
    const double T = n.T, P = saturation_pressure(n.rec, T);
    // Vapour 60 R above saturation at P.
    const double h = HPTFRE(P, T + 60.0, n.rec);
    const TemperatureVolume tv = TVPHFR(P, h, n.rec);
    EXPECT_NEAR(tv.T, T + 60.0, 0.01);
    EXPECT_NEAR(tv.v, VPTFRE(P, T + 60.0, n.rec), 1e-4 * tv.v);
    const double s = SPHFRE(P, h, n.rec);
    EXPECT_NEAR(HPSFRE(P, s, n.rec), h, 0.6);
    // Two-phase, 30 % vapour.
    const double hx = HPXFRE(P, 0.3, n.rec);
    const Quality q = XPHFRE(P, hx, n.rec);
    EXPECT_NEAR(q.x, 0.3, 1e-9);
    EXPECT_NEAR(q.Tsat, T, 1e-3);
    EXPECT_NEAR(TVPHFR(P, hx, n.rec).v, VPXFRE(P, 0.3, n.rec), 1e-9);
    EXPECT_NEAR(HPSFRE(P, SPHFRE(P, hx, n.rec), n.rec), hx, 1e-6);
    // Subcooled: the saturated liquid 30 R below.
    const double Tl = T - 30.0, hl = HPXFRE(saturation_pressure(n.rec, Tl), 0.0, n.rec);
    EXPECT_EQ(XPHFRE(P, hl, n.rec).x, 0.0);
    EXPECT_NEAR(TVPHFR(P, hl, n.rec).T, Tl, 0.01);
    const double sl = SPHFRE(P, hl, n.rec);
    EXPECT_NEAR(HPSFRE(P, sl, n.rec), hl, 0.06);
  }
  EXPECT_EQ(ERRCOUNT + WRNCOUNT, 0);
}

// R23's saturation range reaches to 798.1 R, far above its critical
// temperature (538.31 R), where its liquid density has no value: the
// liquid search passes over those midpoints and finds a liquid of 520 R.
TEST_F(Freon, LiquidSearchStaysBelowTheCriticalTemperature) {
  const double Tl = 520.0, hl = HPXFRE(saturation_pressure(R23(), Tl), 0.0, R23());
  const TemperatureVolume tv = TVPHFR(650.0, hl, R23());
  EXPECT_NEAR(tv.T, Tl, 0.01);
  const double sl = SPHFRE(650.0, hl, R23());
  EXPECT_NEAR(HPSFRE(650.0, sl, R23()), hl, 0.06);
  EXPECT_EQ(ERRCOUNT, 0);
  EXPECT_EQ(messages(), "");
}

}  // namespace
}  // namespace vorcalc
