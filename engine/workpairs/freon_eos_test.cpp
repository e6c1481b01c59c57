// The refrigerant block's equation of state and caloric functions: the
// saturated vapour at 32 degF, the reference points of enthalpy and
// entropy, and the rules of the volume and entropy iterations.
#include "engine/workpairs/freon_eos.h"

#include <cmath>

#include "engine/workpairs/freon_test_fixture.h"

namespace vorcalc {
namespace {

constexpr double kFreezing = 491.67;

struct Saturation {
  double P, vg, hg, sg, hf, sf;
};

// The saturated vapour at T from the equation of state, the liquid from
// it through the latent heat.
Saturation saturated(const FreonRecord& rec, double T) {
  Saturation s{};
  VPEQM(s.P, T, 1, rec);
  double P = s.P;
  EOS(P, s.vg, T, 2, rec);
  s.hg = ENTHLP(s.P, s.vg, T, rec);
  ENTRPY(s.sg, s.vg, T, 1, rec);
  const double hfg = HFGFRE(T, s.P, s.vg, rec);
  s.hf = s.hg - hfg;
  s.sf = s.sg - hfg / T;
  return s;
}

TEST_F(Freon, SaturatedVapourVolumeAtFreezingPoint) {
  EXPECT_NEAR(saturated(R22(), kFreezing).vg, 0.75530, 1e-5);
  EXPECT_NEAR(saturated(R12(), kFreezing).vg, 0.88772, 1e-5);
  EXPECT_EQ(messages(), "");
}

// The saturated liquid at 32 degF: h 0 within 0.01 Btu/lb and s 0 within
// 0.0001 Btu/(lb R), except where the record's constants put it elsewhere
// (those to their last printed digit, R22's s to 1e-5: -0.784355 lies at
// the rounding edge of its five digits).
TEST_F(Freon, ReferencePointsOfTheSaturatedLiquid) {
  struct Case {
    const char* name;
    const FreonRecord& rec;
    const char* h;  // Btu/lb; "0" within 0.01
    const char* s;  // Btu/(lb R); "0" within 0.0001
  };
  const Case cases[] = {
      {"R502", R502(), "0", "0"},    {"R22", R22(), "0", "-0.78436"}, {"R114", R114(), "0", "0"},
      {"R113", R113(), "0", "0"},    {"R13", R13(), "-44.33", "0"},   {"R12", R12(), "0", "0"},
      {"R11", R11(), "0", "0.02945"}, {"R23", R23(), "-75.08", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Saturation s = saturated(c.rec, kFreezing);
    if (std::string_view(c.h) == "0") EXPECT_NEAR(s.hf, 0.0, 0.01);
    else expect_digits(s.hf, c.h);
    if (std::string_view(c.s) == "0") EXPECT_NEAR(s.sf, 0.0, 1e-4);
    else if (std::string_view(c.name) == "R22") EXPECT_NEAR(s.sf, std::stod(c.s), 1e-5);
    else expect_digits(s.sf, c.s);
  }
  EXPECT_EQ(messages(), "");
}

// Published saturation tables at 0 degC (273.15 K): the latent heat of
// R22 is 205.4 kJ/kg and that of R12 151.5 kJ/kg; the vapour volumes
// 0.04714 and 0.05571 m3/kg. The block meets them within 1 %.
TEST_F(Freon, LatentHeatAgainstPublishedTables) {
  const double T = 273.15 * 1.8;
  const Saturation r22 = saturated(R22(), T), r12 = saturated(R12(), T);
  EXPECT_NEAR((r22.hg - r22.hf) * 2.326, 205.4, 2.05);
  EXPECT_NEAR((r12.hg - r12.hf) * 2.326, 151.5, 1.5);
  EXPECT_NEAR(r22.vg * 0.062428, 0.04714, 4.7e-4);
  EXPECT_NEAR(r12.vg * 0.062428, 0.05571, 5.6e-4);
}

// The volume iteration: a start within 20 % of R T / P serves, one further
// off (inside the co-volume even) is replaced by R T / P; every start ends
// at the volume whose pressure is P.
TEST_F(Freon, VolumeFromEveryStart) {
  const double T = 540.0, P = 100.0;
  const double ideal = R22()(10) * T / P;
  for (double start : {0.0, 0.001, 0.85 * ideal, 1.15 * ideal, 10.0 * ideal}) {
    SCOPED_TRACE(start);
    double v = start, Pv = P;
    EOS(Pv, v, T, 2, R22());
    EXPECT_EQ(Pv, P);
    double Pback = 0.0;
    EOS(Pback, v, T, 1, R22());
    EXPECT_NEAR(Pback, P, 1e-4);
    EXPECT_GT(v, 0.8 * ideal);
  }
  EXPECT_EQ(messages(), "");
}

// A Newton step to a negative volume halves the volume instead. The record
// is an ideal gas with an attraction and a repulsion, R = 1, A2 = -1,
// A5 = 0.3, at T = 1: P(v) = 1/v - 1/v^2 + 0.3/v^5. For P = 0.4 the start
// R T / P = 2.5 has P = 0.24307 and dP/dv = -0.038144: the step would reach
// -1.614, so the iteration goes on from 1.25, where P = 0.25830 and
// dP/dv = -0.0092 send it below zero once more, to 0.625. From there it
// climbs to the root v = 0.888878 (P(0.888878) = 1.125003 - 1.265622
// + 0.540619 = 0.4). Taken as they come, the steps run off to ever larger
// negative volumes.
TEST_F(Freon, NegativeVolumeStepHalves) {
  FreonRecord rec{};
  rec.entry[9] = 1.0;     // R
  rec.entry[13] = -1.0;   // A2
  rec.entry[25] = 0.3;    // A5
  rec.entry[11] = 100.0;  // tc, so that E = exp(-k T / Tc) is 1 with k = 0
  double P = 0.4, v = 0.0;
  EOS(P, v, 1.0, 2, rec);
  EXPECT_NEAR(v, 0.888878, 2e-6);
  EXPECT_EQ(messages(), "");
}

// The entropy at T below 100 R is taken at 459.67 R, which comes back in
// T; the temperature mode inverts the entropy at the volume given.
TEST_F(Freon, EntropyTemperatureRules) {
  const double v = 2.0;
  double s50 = 0.0, T = 50.0;
  ENTRPY(s50, v, T, 1, R22());
  EXPECT_EQ(T, 459.67);
  double s = 0.0, T459 = 459.67;
  ENTRPY(s, v, T459, 1, R22());
  EXPECT_EQ(s50, s);

  for (const double Tgiven : {420.0, 560.0, 700.0}) {
    SCOPED_TRACE(Tgiven);
    double sT = 0.0, Tcopy = Tgiven;
    ENTRPY(sT, v, Tcopy, 1, R22());
    double Tfound = 80.0;  // below 100 R: starts at 459.67
    ENTRPY(sT, v, Tfound, 2, R22());
    EXPECT_NEAR(Tfound, Tgiven, 1e-3);
  }
  EXPECT_EQ(messages(), "");
}

// cp - cv and the speed of sound at a low pressure approach the ideal
// gas: cp - cv = R J and w^2 = (cp / cv) R T (4633.056 ft2/s2 per
// psia ft3/lb).
TEST_F(Freon, HeatCapacitiesNearTheIdealGas) {
  const double T = 600.0, P = 0.5;
  double v = 0.0, Pv = P;
  EOS(Pv, v, T, 2, R22());
  const HeatCapacities c = CPCVFR(T, v, R22());
  EXPECT_NEAR(c.cp - c.cv, R22()(10) * 0.185053, 2e-4);
  EXPECT_NEAR(c.ratio, c.cp / c.cv, 1e-15);
  EXPECT_NEAR(c.sound, std::sqrt(c.ratio * R22()(10) * T * 4633.056), 1.0);
}

}  // namespace
}  // namespace vorcalc
