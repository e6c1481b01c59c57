#include "engine/results/qt_profiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "shared/formats/apparatus.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "engine/results/testing/export_plant.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/wsform.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc::qt_profiles_test {
namespace {

namespace f = corvane::formats;
constexpr std::int32_t kNpt = 15;
constexpr double kWater = -1.0;

struct State {
  double p, T, h, x;
};

// A water state by pressure and temperature; x 0 below the saturation
// temperature or above the critical pressure, 1 above.
State water(double p, double T) {
  std::int32_t pipe = 999;
  const double h = HPTMED(p, T, 1.0, kWater, pipe, Composition{});
  if (p > 220.0) return {p, T, h, 0.0};  // no saturation above the critical point
  return {p, T, h, T < TPXMED(p, 0.0, 1.0, kWater, 999) ? 0.0 : 1.0};
}

// Apparatus and the pipes between them; position 1 is the apparatus
// whose profile is made, the other ends are at position 2.
class Plant {
 public:
  std::int32_t type = f::kHeatExchanger;
  double item8 = kNotGiven;

  // Adds a pipe and returns its position.
  std::int32_t pipe(std::int32_t from, std::int32_t to, std::int32_t code, double m, State start, State end,
                    double medcod = kWater) {
    pipes_.push_back({from, to, code, m, start, end, medcod});
    return static_cast<std::int32_t>(pipes_.size());
  }
  void main_pipes(std::int32_t out, std::int32_t in) { out_ = out, in_ = in; }
  // The mole fractions of a gas pipe over the components `names`.
  std::vector<SpeciesName> names;
  void gas(std::int32_t k, std::vector<double> fractions) { gases_.push_back({k, std::move(fractions)}); }

  PassData& data() {
    const auto n = static_cast<std::int32_t>(pipes_.size());
    const auto N = static_cast<std::size_t>(n);
    pipcon_.assign(4 * N, 0), p_.assign(3 * N, 0.0), h_.assign(3 * N, 0.0), T_.assign(2 * N, 0.0);
    x_.assign(2 * N, 0.0), m_.assign(N, 0.0), c_.assign(N, 0.0), code_.assign(N, 0.0);
    for (std::size_t k = 0; k < N; ++k) {
      const Spec& s = pipes_[k];
      pipcon_[k] = s.from, pipcon_[N + k] = s.to, pipcon_[2 * N + k] = s.code, pipcon_[3 * N + k] = s.code;
      p_[k] = s.start.p, p_[N + k] = s.end.p, h_[k] = s.start.h, h_[N + k] = s.end.h;
      T_[k] = s.start.T, T_[N + k] = s.end.T, x_[k] = s.start.x, x_[N + k] = s.end.x;
      m_[k] = s.m, code_[k] = s.medcod;
    }
    apsid1_ = {out_, 0, in_, 0};
    apdat_.assign(100, kNotGiven);
    apdat_[2 * 7] = item8;
    apnum_ = {21, 22};
    aptype_ = {type, 10};
    d_ = PassData{};
    d_.NLIN = n, d_.NAPP = 2;
    d_.APNUM = apnum_, d_.APTYPE = aptype_, d_.APSID1 = apsid1_, d_.APDAT = apdat_;
    d_.PIPCON = pipcon_, d_.PIPP = p_, d_.PIPH = h_, d_.PIPT = T_, d_.PIPX = x_, d_.PIPMFL = m_, d_.PIPXI = c_;
    d_.MEDCOD = code_;
    const auto nc = static_cast<std::int32_t>(names.size()), rows = n + 7;
    cmp_.assign(static_cast<std::size_t>(rows * nc), 0.0), mm_.assign(static_cast<std::size_t>(rows), 0.0);
    lhv_.assign(static_cast<std::size_t>(rows), 0.0), idx_.assign(names.size(), 0);
    for (std::int32_t c = 1; c <= nc; ++c) SPINDX(c, names, idx_);
    for (const auto& [k, y] : gases_) {
      for (std::int32_t c = 0; c < nc; ++c) cmp_[static_cast<std::size_t>(c * rows + k - 1)] = y[static_cast<std::size_t>(c)];
      mm_[static_cast<std::size_t>(k - 1)] = MOLMAS(nc, names, y);
    }
    d_.NCOMP = d_.MAXCOM = nc;
    d_.COMPNM = names, d_.PIPCMP = cmp_, d_.PIPMM = mm_, d_.CMPIDX = idx_, d_.PIPLHV = lhv_;
    return d_;
  }

 private:
  struct Spec {
    std::int32_t from, to, code;
    double m;
    State start, end;
    double medcod;
  };
  std::vector<Spec> pipes_;
  std::vector<std::pair<std::int32_t, std::vector<double>>> gases_;
  std::int32_t out_ = 0, in_ = 0;
  std::vector<std::int32_t> pipcon_, apsid1_, apnum_, aptype_, idx_;
  std::vector<double> p_, h_, T_, x_, m_, c_, code_, apdat_, cmp_, mm_, lhv_;
  PassData d_;
};

class Profiles : public testing::ExportRun {
 protected:
  void SetUp() override {
    testing::ExportRun::SetUp();
    SETF97();
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
  }
  void TearDown() override {
    SETF67();
    testing::ExportRun::TearDown();
  }
  // Makes the profile of apparatus 1 from `qapp` kW.
  void make(Plant& plant, double qapp, std::int32_t counter = 1) {
    q = qapp;
    PassData& d = plant.data();
    QTPROF(kNpt, 1, 21, plant.type, d, d, points, q, penv, tenv, failed, counter, nouts);
  }
  // The profile of a condenser or heater of `type` from `qapp` kW: the
  // cooling stream (1 -> 2) with flow mw, the steam entering by the main
  // steam line with flow ms, its condensate leaving with flow mc.
  void make_condensing(std::int32_t type, double qapp, double mw, State cold_in, State cold_out, double ms,
                       State steam, double mc, State cond) {
    Plant plant;
    plant.type = type;
    const std::int32_t in = plant.pipe(2, 1, 1, mw, cold_in, cold_in);
    const std::int32_t out = plant.pipe(1, 2, 1, mw, cold_out, cold_out);
    plant.pipe(2, 1, 2, ms, steam, steam);
    plant.pipe(1, 2, 1, mc, cond, cond);
    plant.main_pipes(out, in);
    make(plant, qapp);
  }
  double point(std::int32_t e, std::int32_t r, std::int32_t s) { return qt_point(points, kNpt, e, r, s); }
  std::int32_t count(std::int32_t s) { return qt_count(points, kNpt, s); }
  std::string messages() {
    corvane::runtime::units().close(kUnitMessages);
    return testing::slurp("OUTFIL3");
  }

  std::array<double, 4 * (kNpt + 3) * 2> points{};
  double q = 0.0, penv = kNotGiven, tenv = kNotGiven;
  bool failed = false;
  std::int32_t nouts = -1;
};

// A counter-current water/water exchanger: 2 kg/s of cold water from 20 to
// 62 C at 5 bar falling to 4.7 bar against hot water from 80 to 45 C at
// 3 bar falling to 2.8 bar. Along each side the points lie on a straight
// line in p and h, 15 equal steps of heat; the cold side runs from its
// inlet, the hot side from its outlet, so both start at Q = 0 at the cold
// end of the exchanger.
struct WaterExchanger {
  State c_in = water(5.0, 20.0), c_out = water(4.7, 62.0), h_in = water(3.0, 80.0), h_out = water(2.8, 45.0);
  double mc = 2.0, Q = mc * (c_out.h - c_in.h);  // kW
  double mh = Q / (h_in.h - h_out.h);
  Plant plant;
  WaterExchanger() {
    const std::int32_t in = plant.pipe(2, 1, 1, mc, c_in, c_in);
    const std::int32_t out = plant.pipe(1, 2, 1, mc, c_out, c_out);
    plant.pipe(2, 1, 1, mh, h_in, h_in);
    plant.pipe(1, 2, 1, mh, h_out, h_out);
    plant.main_pipes(out, in);
  }
};

TEST_F(Profiles, CounterCurrentWaterExchangerByHand) {
  WaterExchanger x;
  make(x.plant, x.Q);
  EXPECT_FALSE(failed);
  EXPECT_DOUBLE_EQ(q, x.Q / 1000.0);  // MW
  ASSERT_EQ(count(1), 16);
  ASSERT_EQ(count(2), 16);
  for (std::int32_t k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    const double f = (k - 1) / 15.0;
    EXPECT_NEAR(point(1, k, 1), f * x.Q / 1000.0, 1e-12);
    EXPECT_NEAR(point(3, k, 1), 5.0 + f * (4.7 - 5.0), 1e-12);
    EXPECT_NEAR(point(4, k, 1), x.c_in.h + f * (x.c_out.h - x.c_in.h), 1e-9);
    // Liquid water's heat capacity changes little: T nearly linear in h.
    EXPECT_NEAR(point(2, k, 1), 20.0 + f * 42.0, 0.1);
    EXPECT_NEAR(point(1, k, 2), f * x.Q / 1000.0, 1e-12);
    EXPECT_NEAR(point(3, k, 2), 2.8 + f * (3.0 - 2.8), 1e-12);
    EXPECT_NEAR(point(4, k, 2), x.h_out.h + f * (x.h_in.h - x.h_out.h), 1e-9);
    EXPECT_NEAR(point(2, k, 2), 45.0 + f * 35.0, 0.1);
  }
  // The ends are the pipe states themselves.
  EXPECT_NEAR(point(2, 1, 1), 20.0, 1e-6);
  EXPECT_NEAR(point(2, 16, 1), 62.0, 1e-6);
  EXPECT_NEAR(point(2, 1, 2), 45.0, 1e-6);
  EXPECT_NEAR(point(2, 16, 2), 80.0, 1e-6);
  EXPECT_EQ(point(3, 17, 1), 0.0);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(messages(), "");
}

// Whether and how a type is drawn is a trait of its registry row: a type
// without a built model draws the exchanger's two sides once its row
// says so, and nothing without the trait.
TEST_F(Profiles, TypeIsDrawnByTheProfileOfItsRow) {
  const auto defaults = [](const ApdataDefaults&) {};
  const auto pass = [](std::int32_t, std::int32_t&, PassData&) {};
  constexpr std::int32_t kUnbuilt = 99;  // beyond every TYPE the data sets know
  const struct {
    Profile profile;
    std::int32_t points;  // per side: 15 equal heat steps and the start
  } cases[] = {{Profile::None, 0}, {Profile::TwoSides, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.profile));
    const ApparatusTypeRow rows[] = {{.type = kUnbuilt, .defaults = defaults, .pass = pass, .profile = c.profile}};
    const ScopedApparatusTypes unbuilt(rows);
    WaterExchanger x;
    x.plant.type = kUnbuilt;
    make(x.plant, x.Q);
    EXPECT_FALSE(failed);
    EXPECT_EQ(count(1), c.points);
    EXPECT_EQ(count(2), c.points);
  }
  EXPECT_EQ(messages(), "");
}

// The same streams flowing co-current: against the hot stream's
// temperatures taken in reverse order, the cold side rises above the hot
// side between the 12th point (50.8 against 54.3 C) and the 13th (53.6
// against 52.0 C); the crossing is reported once, at the mean of the hot
// side's two temperatures, 53 C.
TEST_F(Profiles, CoCurrentCrossingIsReportedOnceWithItsTemperature) {
  WaterExchanger x;
  make(x.plant, x.Q, 0);
  EXPECT_EQ(NWRNS(), 1);
  // Heat would flow from the colder side to the warmer one: the warning
  // comes with a counted error, naming the exchanger and the temperature.
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), " =======\r\n Warning: crossing temperature profiles at about  53 \xB0"
                        "C for heat exchanger  21\r\n =======\r\n\r\n"
                        "\r\n 1.017 ERROR ---> THE TEMPERATURE PROFILES OF HEAT EXCHANGER   21 CROSS AT ABOUT   53 \xB0"
                        "C:\r\n                 THE CALCULATION DID NOT SUCCEED.\r\n");
}

// Profiles that only touch, the hot stream leaving at the cold stream's
// inlet temperature, cross by no more than the rounding of their points:
// the warning alone, no error.
TEST_F(Profiles, TouchingProfilesAreWarnedOfButNoError) {
  WaterExchanger x;
  x.h_out = water(2.8, 20.0);
  x.mh = x.Q / (x.h_in.h - x.h_out.h);
  Plant plant;
  const std::int32_t in = plant.pipe(2, 1, 1, x.mc, x.c_in, x.c_in), out = plant.pipe(1, 2, 1, x.mc, x.c_out, x.c_out);
  plant.pipe(2, 1, 1, x.mh, x.h_in, x.h_in);
  plant.pipe(1, 2, 1, x.mh, x.h_out, x.h_out);
  plant.main_pipes(out, in);
  make(plant, x.Q);
  EXPECT_EQ(NWRNS(), 1) << messages();
  EXPECT_EQ(NERRS(), 0) << messages();
  EXPECT_EQ(messages().find("1.017"), std::string::npos);
}

// One side above the other at both ends, 1 kg/s of water on each at
// 5 bar: side 1 between 60 and 70 C, side 2 between 30 and 40 C. Where
// the warmer side 1 gives off its heat (cooled from 70 to 60 C, side 2
// heated from 30 to 40 C) the exchanger is sound, its differences only
// negative by the sides' numbering: a warning. Where the colder side gives
// off heat (side 2 cooled from 40 to 30 C heating side 1 from 60 to 70 C,
// or side 1 cooled from 40 to 30 C heating side 2 from 60 to 70 C) heat
// runs backwards at both ends: an error like a crossing.
TEST_F(Profiles, HeatFromTheColderSideAtBothEndsIsAnError) {
  struct Case {
    const char* what;
    double side1_in, side1_out, side2_in, side2_out;
    int warnings, errors;
    const char* message;
  };
  const Case cases[] = {
      {"the warmer side 1 gives off heat", 70.0, 60.0, 30.0, 40.0, 1, 0, nullptr},
      {"the colder side 2 gives off heat", 60.0, 70.0, 40.0, 30.0, 1, 1,
       "\r\n 1.027 ERROR ---> IN HEAT EXCHANGER   21 SIDE 2 GIVES OFF HEAT, YET IS THE COLDER AT BOTH ENDS:\r\n"},
      {"the colder side 1 gives off heat", 40.0, 30.0, 60.0, 70.0, 0, 1,
       "\r\n 1.027 ERROR ---> IN HEAT EXCHANGER   21 SIDE 1 GIVES OFF HEAT, YET IS THE COLDER AT BOTH ENDS:\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
    const State a_in = water(5.0, c.side1_in), a_out = water(5.0, c.side1_out);
    const State b_in = water(5.0, c.side2_in), b_out = water(5.0, c.side2_out);
    Plant plant;
    const std::int32_t in = plant.pipe(2, 1, 1, 1.0, a_in, a_in), out = plant.pipe(1, 2, 1, 1.0, a_out, a_out);
    plant.pipe(2, 1, 1, 1.0, b_in, b_in);
    plant.pipe(1, 2, 1, 1.0, b_out, b_out);
    plant.main_pipes(out, in);
    make(plant, std::fabs(a_out.h - a_in.h));
    EXPECT_EQ(NWRNS(), c.warnings);
    EXPECT_EQ(NERRS(), c.errors);
    const std::string text = messages();
    EXPECT_EQ(text.find("Warning: negative temperature differences for heat exchanger  21") != std::string::npos,
              c.warnings == 1);
    EXPECT_EQ(text.find(c.message != nullptr ? c.message : "1.027") != std::string::npos, c.message != nullptr)
        << text;
  }
}

TEST_F(Profiles, ExchangerWithoutPrimaryInletCountsTwoErrors) {
  WaterExchanger x;
  x.plant.main_pipes(2, 0);
  make(x.plant, x.Q);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 2);
  EXPECT_EQ(count(1), 0);
  EXPECT_EQ(messages(),
            " Error: For calculation of temperature profiles, more than one primary inlet\r\n"
            "        pipe for apparatus type   6 is not permitted (apparatus number    21).\r\n\r\n"
            " Error: Temperature profiles for apparatus   21 cannot be calculated!\r\n\r\n");
}

// Water boiled from 100 C to 250 C at 10 bar: the straight line in h is
// broken at the boiling and the dew point, which are inserted with their
// own heat, 18 points in all. The heating side is water at 300 bar,
// supercritical: a plain line of 16 points.
TEST_F(Profiles, BoilingSideGetsBothSaturationPointsSupercriticalSideNone) {
  const State c_in = water(10.0, 100.0), c_out = water(10.0, 250.0);
  const State h_in = water(300.0, 450.0), h_out = water(300.0, 300.0);
  const double Q = c_out.h - c_in.h, mh = Q / (h_in.h - h_out.h);
  Plant plant;
  const std::int32_t in = plant.pipe(2, 1, 1, 1.0, c_in, c_in), out = plant.pipe(1, 2, 1, 1.0, c_out, c_out);
  plant.pipe(2, 1, 1, mh, h_in, h_in);
  plant.pipe(1, 2, 1, mh, h_out, h_out);
  plant.main_pipes(out, in);
  make(plant, Q);
  EXPECT_FALSE(failed);
  ASSERT_EQ(count(1), 18);
  EXPECT_EQ(count(2), 16);
  const double Ts = TPXMED(10.0, 0.0, 1.0, kWater, 999);
  const double hl = HPXMED(10.0, 0.0, 1.0, kWater, 999), hv = HPXMED(10.0, 1.0, 1.0, kWater, 999);
  std::int32_t boiling = 0, dew = 0;
  for (std::int32_t k = 1; k <= 18; ++k) {
    if (point(4, k, 1) == hl) boiling = k;
    if (point(4, k, 1) == hv) dew = k;
  }
  ASSERT_GT(boiling, 1);
  ASSERT_GT(dew, boiling);
  for (std::int32_t k : {boiling, dew}) {
    EXPECT_DOUBLE_EQ(point(2, k, 1), Ts);
    EXPECT_DOUBLE_EQ(point(1, k, 1), (point(4, k, 1) - c_in.h) / 1000.0);
  }
  // Heat rises along the side and ends at the exchanger's heat.
  for (std::int32_t k = 2; k <= 18; ++k) EXPECT_GT(point(1, k, 1), point(1, k - 1, 1));
  EXPECT_NEAR(point(1, 18, 1), Q / 1000.0, 1e-9);
  EXPECT_NEAR(point(2, 18, 1), 250.0, 0.01);  // the backward equation of region 2
}

// A condenser with superheated steam (0.1 bar, 80 C) and subcooled
// condensate (35 C at 0.09 bar): subcooling, condensation and
// desuperheating, 18 points, with the saturation temperatures exactly at
// the saturated-liquid point n_sub + 1 and the saturated-vapour point
// 18 - n_sh; the condensation runs from the condensate's pressure to the
// steam's.
TEST_F(Profiles, CondenserSplitsIntoThreeSections) {
  const State steam = water(0.1, 80.0), cond = water(0.09, 35.0);
  const State cw_in = water(3.0, 20.0), cw_out = water(3.0, 30.0);
  const double ms = 10.0, Q = ms * (steam.h - cond.h), mw = Q / (cw_out.h - cw_in.h);
  make_condensing(f::kCondenser, Q, mw, cw_in, cw_out, ms, steam, ms, cond);
  ASSERT_EQ(count(2), 18);
  const double dQ = Q / 1000.0 / 15.0;
  const double Tsl = TPXMED(0.09, 0.0, 1.0, kWater, 999), hsl = HPXMED(0.09, 0.0, 1.0, kWater, 999);
  const double Tsv = TPXMED(0.1, 1.0, 1.0, kWater, 999), hsv = HPXMED(0.1, 1.0, 1.0, kWater, 999);
  const auto nsub = static_cast<std::int32_t>((hsl - cond.h) * ms / 1000.0 / dQ) + 1;
  const auto nsh = static_cast<std::int32_t>((steam.h - hsv) * ms / 1000.0 / dQ) + 1;
  EXPECT_EQ(point(2, 1, 2), 35.0);
  EXPECT_EQ(point(2, nsub + 1, 2), Tsl);
  EXPECT_NEAR(point(4, nsub + 1, 2), hsl, 1e-9);
  EXPECT_EQ(point(2, 18 - nsh, 2), Tsv);
  EXPECT_NEAR(point(4, 18 - nsh, 2), hsv, 1e-9);
  EXPECT_NEAR(point(3, 18 - nsh, 2), 0.1, 1e-12);
  EXPECT_NEAR(point(1, 18, 2), Q / 1000.0, 1e-9);
  EXPECT_NEAR(point(4, 18, 2), steam.h, 1e-9);
  EXPECT_EQ(NERRS(), 0);
}

// A condensate flowing backwards against a heat of a microwatt: the
// subcooling's part of the heat is 1E15 steps of the profile, far beyond
// a 32-bit count. The counts stay within the profile's points (the
// sanitizer build saw the signed overflow), and the side with no flow is
// its two end points.
TEST_F(Profiles, StepCountsStayWithinThePointsWhateverTheHeat) {
  const State steam = water(0.1, 80.0), cond = water(0.09, 35.0);
  const State cw_in = water(3.0, 20.0), cw_out = water(3.0, 30.0);
  make_condensing(f::kCondenser, 1e-6, 1.0, cw_in, cw_out, 10.0, steam, -1e6, cond);
  ASSERT_EQ(count(2), 2);
  for (std::int32_t r = 1; r <= 2; ++r)
    for (std::int32_t e = 1; e <= 4; ++e) EXPECT_TRUE(std::isfinite(point(e, r, 2))) << "row " << r << " entry " << e;
}

// A heater fed only by a drain that enters as liquid and flashes: no
// vapour enters, so the whole outflow takes the condensation's heat;
// every point is a number and the profile climbs from the condensate to
// the drain's state.
TEST_F(Profiles, FlashedDrainWithoutVapourInflowGivesFinitePoints) {
  const State drain = water(10.0, 170.0), cond = water(0.5, 60.0);
  const State cw_in = water(3.0, 20.0), cw_out = water(3.0, 30.0);
  const double ms = 2.0, Q = ms * (drain.h - cond.h), mw = Q / (cw_out.h - cw_in.h);
  ASSERT_EQ(drain.x, 0.0);
  make_condensing(f::kCondenser, Q, mw, cw_in, cw_out, ms, drain, ms, cond);
  const std::int32_t n = count(2);
  ASSERT_GE(n, 2);
  for (std::int32_t r = 1; r <= n; ++r)
    for (std::int32_t e = 1; e <= 4; ++e) EXPECT_TRUE(std::isfinite(point(e, r, 2))) << "row " << r << " entry " << e;
  EXPECT_EQ(point(2, 1, 2), 60.0);
  EXPECT_NEAR(point(1, n, 2), Q / 1000.0, 1e-9);
  for (std::int32_t r = 2; r <= n; ++r) EXPECT_GE(point(4, r, 2), point(4, r - 1, 2));
  EXPECT_EQ(NERRS(), 0);
}

// A flashed heater whose drain leaves to the condenser's 0.1 bar: the
// drain's pipe starts wet with the enthalpy of water boiling at the
// shell's 2.2 bar. The profile takes the drain where it leaves the shell,
// at 2.2 bar and its boiling point, so the feed water entering at 46 C
// does not cross it; taken at 0.1 bar (45.8 C) it would.
TEST_F(Profiles, DrainFlashingToALowerPressureCountsAtTheShell) {
  const double shell = 2.2, Ts = TPXMED(shell, 0.0, 1.0, kWater, 999), hl = HPXMED(shell, 0.0, 1.0, kWater, 999);
  const double hv = HPXMED(shell, 1.0, 1.0, kWater, 999);
  const State steam{shell, Ts, hv, 1.0}, drain{0.1, TPXMED(0.1, 0.0, 1.0, kWater, 999), hl, 0.2};
  const State fw_in = water(5.0, 46.0), fw_out = water(5.0, 120.0);
  const double ms = 1.0, Q = ms * (hv - hl), mw = Q / (fw_out.h - fw_in.h);
  make_condensing(f::kFlashedHeater, Q, mw, fw_in, fw_out, ms, steam, ms, drain);
  ASSERT_GE(count(2), 2);
  EXPECT_NEAR(point(2, 1, 2), Ts, 1e-6);
  EXPECT_NEAR(point(3, 1, 2), shell, 1e-12);
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Profiles, CondenserWithoutCondensateFlowIsAStraightLine) {
  const State steam = water(0.1, 80.0), cond = water(0.1, 40.0), cw = water(3.0, 20.0);
  Plant plant;
  plant.type = f::kCondenser;
  const std::int32_t in = plant.pipe(2, 1, 1, 100.0, cw, cw), out = plant.pipe(1, 2, 1, 100.0, cw, cw);
  plant.pipe(2, 1, 2, 1.0, steam, steam);
  plant.pipe(1, 2, 1, 0.0, cond, cond);
  plant.pipe(1, 2, 1, 1.0, cond, cond);  // the condensate leaves by a second pipe
  plant.main_pipes(out, in);
  make(plant, 2000.0);
  ASSERT_EQ(count(2), 2);
  EXPECT_EQ(point(2, 1, 2), 40.0);
  EXPECT_EQ(point(1, 2, 2), 2.0);
  EXPECT_EQ(point(2, 2, 2), 80.0);
}

TEST_F(Profiles, CondenserWithoutSteamInletIsAnError) {
  const State steam = water(0.1, 80.0), cond = water(0.1, 40.0), cw = water(3.0, 20.0);
  Plant plant;
  plant.type = f::kCondenser;
  const std::int32_t in = plant.pipe(2, 1, 1, 100.0, cw, cw), out = plant.pipe(1, 2, 1, 100.0, cw, cw);
  plant.pipe(2, 1, 1, 1.0, steam, steam);
  plant.pipe(1, 2, 1, 1.0, cond, cond);
  plant.main_pipes(out, in);
  make(plant, 2000.0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 2);
  EXPECT_EQ(messages(), "ERROR --> IAPP =  21, STEAMPIPE NOT RECOGNIZED !\r\n"
                        " Error: Temperature profiles for apparatus   21 cannot be calculated!\r\n\r\n");
}

// A mixing node: 1 kg/s at 20 C and 1 kg/s at 80 C give 2 kg/s at 50 C
// (the outlet enthalpy the mean of the two). The cold inflow is heated by
// the mixing, 1 kg/s x (h(50 C) - h(20 C)), the heat of both sides.
TEST_F(Profiles, MixingNodeHeatsTheColdInflow) {
  const State cold = water(2.0, 20.0), hot = water(2.0, 80.0);
  State mixed = water(2.0, 50.0);
  mixed.h = (cold.h + hot.h) / 2.0;
  Plant plant;
  plant.type = f::kNode;
  plant.pipe(2, 1, 1, 1.0, cold, cold);
  plant.pipe(2, 1, 1, 1.0, hot, hot);
  plant.pipe(1, 2, 1, 2.0, mixed, mixed);
  make(plant, 123.0, 0);
  EXPECT_EQ(nouts, 1);
  EXPECT_DOUBLE_EQ(q, (mixed.h - cold.h) / 1000.0);
  EXPECT_EQ(count(1), 16);
  EXPECT_EQ(count(2), 16);
  EXPECT_DOUBLE_EQ(point(4, 1, 1), cold.h);
  EXPECT_DOUBLE_EQ(point(4, 1, 2), mixed.h);
  EXPECT_NEAR(point(4, 16, 2), hot.h, 1e-9);
}

TEST_F(Profiles, MixingApparatusWithoutProfile) {
  struct Case {
    const char* what;
    std::int32_t outlets;
    double hot_T;  // the second inflow
    double q_out;  // MW; 123 kW unchanged is 123
  };
  const Case cases[] = {
      {"two outlets: nothing happens", 2, 80.0, 123.0},
      {"both inflows heated: only the heat", 1, 20.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const State cold = water(2.0, 20.0), other = water(2.0, c.hot_T), mixed = water(2.0, 50.0);
    Plant plant;
    plant.type = f::kNode;
    plant.pipe(2, 1, 1, 1.0, cold, cold);
    plant.pipe(2, 1, 1, 1.0, other, other);
    for (std::int32_t k = 0; k < c.outlets; ++k) plant.pipe(1, 2, 1, 1.0, mixed, mixed);
    make(plant, 123.0, 0);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2), 0);
    EXPECT_DOUBLE_EQ(q, c.q_out > 0 ? c.q_out : 2.0 * (mixed.h - cold.h) / 1000.0);
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
}

// A sink/source that heats the stream passing it: both sides show the
// same line and the heat returns as 0.
TEST_F(Profiles, SinkSourceHeaterShowsOneLineOnBothSides) {
  const State in = water(5.0, 20.0), out = water(5.0, 90.0);
  Plant plant;
  plant.type = f::kSinkSource;
  plant.pipe(2, 1, 1, 1.0, in, in);
  plant.pipe(1, 2, 1, 1.0, out, out);
  make(plant, 999.0);
  EXPECT_EQ(q, 0.0);
  EXPECT_EQ(nouts, 1);
  ASSERT_EQ(count(1), 16);
  for (std::int32_t k = 1; k <= 18; ++k)
    for (std::int32_t e = 1; e <= 4; ++e) EXPECT_EQ(point(e, k, 1), point(e, k, 2));
  EXPECT_NEAR(point(1, 16, 1), (out.h - in.h) / 1000.0, 1e-12);
}

TEST_F(Profiles, PhaseRegionOfTheNextState) {
  const double hl = HPXMED(10.0, 0.0, 1.0, kWater, 999), hv = HPXMED(10.0, 1.0, 1.0, kWater, 999);
  const double liquid = hl - 100.0, wet = (hl + hv) / 2.0, vapour = hv + 100.0;
  struct Case {
    std::int32_t previous;
    double h;
    std::int32_t region;
  };
  const Case cases[] = {{0, liquid, 1}, {0, wet, 3}, {0, vapour, 5}, {1, liquid, 1}, {1, wet, 2},
                        {3, liquid, 2}, {1, vapour, 2}, {3, vapour, 4}, {5, wet, 4}, {3, wet, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previous);
    EXPECT_EQ(QTREGN(c.previous, 10.0, c.h, 1.0, kWater, 999), c.region);
  }
}

class GasProfiles : public Profiles {
 protected:
  void SetUp() override {
    Profiles::SetUp();
    GASDATA = {};
    ASSERT_EQ(corvane::runtime::units().open(kUnitSpecies, SHIPPED_SPECIES_FILE, corvane::runtime::OpenStatus::Old), 0);
    GASRD();
    reset_water_offsets();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitSpecies);
    GASDATA = {};
    reset_water_offsets();
    Profiles::TearDown();
  }
};

// Flue gas of 150 C leaving 3 kg/s through a stack: the environment was
// not given, so it is taken as 1.01325 bar and 15 C and kept. Side 2 is
// the gas cooled from the stack state down to the environment, 16 points
// on a straight line in p and h; side 1 the environment itself, two
// points at 15 C.
TEST_F(GasProfiles, StackRunsFromTheEnvironmentToTheFlueGas) {
  Plant plant;
  plant.type = f::kSinkSource;
  plant.names = {SpeciesName("N2"), SpeciesName("O2"), SpeciesName("CO2"), SpeciesName("H2O")};
  const State placeholder{1.02, 150.0, 0.0, 0.0};
  plant.pipe(2, 1, 1, 3.0, placeholder, placeholder, 1.0);
  plant.gas(1, {0.72, 0.04, 0.09, 0.15});
  PassData& d = plant.data();
  const Composition comp{d.COMPNM, d.PIPCMP, d.PIPMM, d.CMPIDX, d.MAXCOM, d.NLIN, d.PIPLHV};
  std::int32_t k = 1;
  const double h_gas = HPTMED(1.02, 150.0, 1.0, 1.0, k, comp);
  d.PIPH[0] = d.PIPH[1] = h_gas;
  const double p_env = corvane::runtime::f32(1.01325);
  const double h_env = HPTMED(p_env, 15.0, 1.0, 1.0, k, comp);
  double qapp = 0.0;
  QTPROF(kNpt, 1, 21, f::kSinkSource, d, d, points, qapp, penv, tenv, failed, 1, nouts);
  EXPECT_EQ(penv, p_env);
  EXPECT_EQ(tenv, 15.0);
  EXPECT_EQ(nouts, 0);
  EXPECT_DOUBLE_EQ(qapp, std::fabs(h_gas - h_env) * 3.0 / 1000.0);
  ASSERT_EQ(count(2), 16);
  for (std::int32_t r = 1; r <= 16; ++r) {
    const double f = (r - 1) / 15.0;
    EXPECT_NEAR(point(1, r, 2), f * qapp, 1e-12);
    EXPECT_NEAR(point(3, r, 2), p_env + f * (1.02 - p_env), 1e-12);
    EXPECT_NEAR(point(4, r, 2), h_env + f * (h_gas - h_env), 1e-9);
  }
  EXPECT_NEAR(point(2, 1, 2), 15.0, 1e-3);
  EXPECT_NEAR(point(2, 16, 2), 150.0, 1e-3);
  ASSERT_EQ(count(1), 2);
  EXPECT_EQ(point(1, 1, 1), 0.0);
  EXPECT_EQ(point(1, 2, 1), qapp);
  for (std::int32_t r = 1; r <= 2; ++r) {
    EXPECT_EQ(point(2, r, 1), 15.0);
    EXPECT_EQ(point(3, r, 1), p_env);
    EXPECT_EQ(point(4, r, 1), h_env);
  }
  EXPECT_EQ(NERRS(), 0);
}

// Side 2 of a moisture separator: 2 kg/s of nitrogen with 20 % water
// vapour at 1.5 bar and 120 C, dew point about 69 C at its 0.3 bar of
// vapour. It cools to the dew point over the top records, the dew point
// itself at record 18 - (N1 + 2) + 1, then water condenses out while the
// gas follows the steam outlet down to 40 C at 1.45 bar, the drain 2 K
// colder. The scratch row ends with the water saturated at the drain's
// temperature.
class MoistureSeparator : public GasProfiles {
 protected:
  Plant plant;
  State gas_in{1.5, 120.0, 0.0, 0.0}, gas_out{1.45, 40.0, 0.0, 0.0}, drain = water(1.45, 38.0);
  double Q = 900.0;  // kW, MW once the profile is made
  PassData* data = nullptr;

  void build(bool steam_outlet) {
    plant.type = f::kMoistureSeparator;
    plant.names = {SpeciesName("N2"), SpeciesName("H2O")};
    // The water it heats stays below the gas everywhere.
    const State w_in = water(10.0, 20.0), w_out = water(10.0, 30.0);
    const std::int32_t in = plant.pipe(2, 1, 1, 5.0, w_in, w_in), out = plant.pipe(1, 2, 1, 5.0, w_out, w_out);
    plant.main_pipes(out, in);
    plant.pipe(2, 1, 1, 2.0, gas_in, gas_in, 1.0);
    plant.pipe(1, 2, steam_outlet ? 2 : 1, 1.8, gas_out, gas_out, 1.0);
    plant.pipe(1, 2, 3, 0.2, drain, drain);
    plant.gas(3, {0.8, 0.2});
    plant.gas(4, {0.95, 0.05});
    plant.gas(5, {0.0, 1.0});
    PassData& d = plant.data();
    data = &d;
    comp = Composition{d.COMPNM, d.PIPCMP, d.PIPMM, d.CMPIDX, d.MAXCOM, d.NLIN, d.PIPLHV};
    for (std::int32_t k : {3, 4}) {
      std::int32_t row = k;
      const double h = HPTMED(d.PIPP[static_cast<std::size_t>(k - 1)], d.PIPT[static_cast<std::size_t>(k - 1)], 1.0,
                              1.0, row, comp);
      d.PIPH[static_cast<std::size_t>(k - 1)] = d.PIPH[static_cast<std::size_t>(d.NLIN + k - 1)] = h;
    }
    QTPROF(kNpt, 1, 21, plant.type, d, d, points, Q, penv, tenv, failed, 1, nouts);
  }
  Composition comp;
};

TEST_F(MoistureSeparator, GasCoolsToItsDewPointThenWaterCondensesOut) {
  build(true);
  EXPECT_FALSE(failed);
  EXPECT_EQ(NERRS(), 0);
  ASSERT_EQ(count(2), 18);
  const PassData& d = *data;
  const double h_in = d.PIPH[2];
  EXPECT_EQ(Q, 0.9);
  EXPECT_EQ(point(1, 18, 2), Q);
  EXPECT_NEAR(point(2, 18, 2), 120.0, 1e-6);
  EXPECT_EQ(point(3, 18, 2), 1.5);
  EXPECT_EQ(point(4, 18, 2), h_in);
  const double Td = TPXMED(1.5 * 0.2, 0.0, 1.0, kWater, 999) + 1e-6;
  std::int32_t row = 3;
  const double h_dew = HPTMED(1.5, Td, 1.0, 1.0, row, comp);
  const auto N1 = static_cast<std::int32_t>(2.0 * (h_in - h_dew) / 1000.0 / (Q / 15.0));
  const std::int32_t dew = 18 - (N1 + 1);
  EXPECT_NEAR(point(2, dew, 2), Td, 1e-6);
  EXPECT_NEAR(point(1, dew, 2), Q - 2.0 * (h_in - h_dew) / 1000.0, 1e-12);
  EXPECT_NEAR(point(2, 1, 2), 40.0, 1e-9);
  EXPECT_NEAR(point(3, 1, 2), 1.45, 1e-12);
  for (std::int32_t r = 2; r <= 18; ++r) EXPECT_GT(point(1, r, 2), point(1, r - 1, 2)) << r;
  const double ys = PTXMED(38.0, 0.0, 1.0, kWater, 999) / 1.45;
  const std::size_t scratch = static_cast<std::size_t>(d.NLIN);  // row NLIN + 1
  EXPECT_NEAR(d.PIPCMP[static_cast<std::size_t>(d.NLIN + 7) + scratch], ys, 1e-12);
  EXPECT_NEAR(d.PIPCMP[scratch], 1.0 - ys, 1e-12);
}

// Without an outlet of code 2 there is no gas state to cool towards: the
// profile is not made, and that is said.
TEST_F(MoistureSeparator, WithoutSteamOutletNoProfile) {
  build(false);
  EXPECT_TRUE(failed);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), " Error: Temperature profiles for apparatus   21 cannot be calculated!\r\n\r\n");
}

}  // namespace
}  // namespace vorcalc::qt_profiles_test
