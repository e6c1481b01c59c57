#include "engine/apparatus/compressor_maps.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

using CompressorMaps = testing::ApparatusTest;

constexpr std::int32_t kNo = 10;

// A part-load point of the given kind at W and H in per cent of a design
// point of 100 m3/s and ratio 5 (so PR = 1 + 4 H / 100).
CompressorPoint part_load(const char* kind, double w, double h) {
  CompressorPoint c;
  c.kind = kind;
  c.ndload = 1;
  c.mainit = 1;
  c.v = w;
  c.pr = 1.0 + 4.0 * h / 100.0;
  c.ethaid = f32(0.85);
  c.volfld = 100.0;
  c.pratid = 5.0;
  return c;
}

// The numbers of the messages written so far.
std::vector<std::string> numbers(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.starts_with(" 4.1")) out.push_back(l.substr(1, 5));
  return out;
}

TEST_F(CompressorMaps, DesignPointOfTheMaps) {
  EXPECT_NEAR(speed_a(100.0, 100.0), 99.91, 0.005);
  EXPECT_NEAR(efficiency_a(100.0, 100.0), 99.97, 0.005);
  EXPECT_NEAR(efficiency_av(100.0, 100.0), 100.02, 0.005);
  // The derivatives belong to their maps.
  for (const double h : {20.0, 100.0, 250.0}) {
    EXPECT_NEAR(efficiency_a_dh(90.0, h), (efficiency_a(90.0, h + 1e-4) - efficiency_a(90.0, h - 1e-4)) / 2e-4, 1e-6);
    EXPECT_NEAR(efficiency_av_dh(90.0, h), (efficiency_av(90.0, h + 1e-4) - efficiency_av(90.0, h - 1e-4)) / 2e-4,
                1e-6);
  }
}

TEST_F(CompressorMaps, DesignRunCorrelation) {
  EXPECT_NEAR(design_efficiency(std::nextafter(48.0, 0.0)), design_efficiency(48.0), 1e-4);
  EXPECT_EQ(design_efficiency(10.0), ((8.7874114e-7 * 10 - 0.00011100823) * 10 + 0.004948358) * 10 + 0.77463704f);
  EXPECT_EQ(design_efficiency(100.0), (-1.6831632e-7 * 100 + 0.0001057093) * 100 + 0.84889376f);

  CompressorPoint c;
  c.kind = "ROVOZ-A";
  c.v = 10.0;
  c.pr = 10.0;
  EXPECT_EQ(compressor_efficiency(c, 1e-4, kNo), f32(0.85));  // first main iteration: no range checks
  EXPECT_EQ(messages(), std::vector<std::string>{});

  struct Case {
    double v, pr;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {100.0, 4.0, {}},
      {10.0, 4.0,
       {"", " 4.130 WARNING --> COMPRESSOR APPARATUSNUMBER  10",
        "                   INLET VOLUME OUT OF RANGE FOR  CALCULATING ISENTROPIC EFFICIENCY",
        "                   INLET VOLUME =  10.0000    ,  RANGE: 20 <= INLET VOLUME <= 350",
        "                   CALCULATED EFFICIENCY: 0.813899    "}},
      {400.0, 1.5,
       {"", " 4.130 WARNING --> COMPRESSOR APPARATUSNUMBER  10",
        "                   INLET VOLUME OUT OF RANGE FOR  CALCULATING ISENTROPIC EFFICIENCY",
        "                   INLET VOLUME =  400.000    ,  RANGE: 20 <= INLET VOLUME <= 350", "",
        " 4.131 WARNING --> COMPRESSOR APPARATUSNUMBER  10",
        "                   PRESSURE RATIO OUT OF RANGE FOR CALCULATING ISENTROPIC EFFICIENCY",
        "                   PRESSURE RATIO:  1.50000    , RANGE: 2 <= PRESSURE RATIO <= 7",
        "                   CALCULATED EFFICIENCY: 0.864247    "}},
  };
  for (const Case& k : cases) {
    fresh_files();
    c.mainit = 3;
    c.v = k.v;
    c.pr = k.pr;
    EXPECT_EQ(compressor_efficiency(c, 1e-4, kNo), design_efficiency(k.v));
    EXPECT_EQ(messages(), k.lines) << k.v;
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 3);  // each range warning written: 4.130 twice, 4.131 once
}

// At the design point the maps give back about the design efficiency
// (hand calculation: E_A(100, 100) = 99.974971, KP = 0.2857142735500723,
// P^KP = 4^KP = 1.485994, R = ln(1.485994) / ln(1 + 0.485994 / 0.85) =
// 0.396084 / 0.452195 = 0.875915 (single precision), EP = 0.875696,
// ETA = 0.485994 / (4^(KP / EP) - 1) = 0.849736).
TEST_F(CompressorMaps, PartLoadAtTheDesignPoint) {
  struct Case {
    const char* kind;
    double eta;
  };
  for (const Case& k : {Case{"ROVOZ-A", 0.849735641901963}, Case{"ROVOZ-AV", 0.8502038087334011}}) {
    CompressorPoint c = part_load(k.kind, 100.0, 100.0);
    c.pratid = c.pr = 4.0;
    const double eta = compressor_efficiency(c, 1e-4, kNo);
    EXPECT_NEAR(eta, k.eta, 1e-7) << k.kind;
    EXPECT_NEAR(eta, f32(0.85), 0.001) << k.kind;
    // In the first main iteration W is 100 whatever the flow.
    c.mainit = 0;
    c.v = 0.0;
    EXPECT_EQ(compressor_efficiency(c, 1e-4, kNo), eta) << k.kind;
  }
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(CompressorMaps, SpeedOfTheSpeedControlledKind) {
  // Ratio and speed both given: the speed is neglected.
  CompressorPoint both = part_load("ROVOZ-A", 100.0, 100.0);
  both.pctrpm = 90.0;
  CompressorPoint ratio = part_load("ROVOZ-A", 100.0, 100.0);
  EXPECT_EQ(compressor_efficiency(both, 1e-4, kNo), compressor_efficiency(ratio, 1e-4, kNo));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.133 WARNING  --> COMPRESSOR WITH APPARATUSNUMBER  10 TOO MUCH DATA AVAILBALE.",
                            "                  SPECIFIED PCTRPM IS NEGLECTED!",
                            "",
                        }));

  // Only the speed: a reachable one sets H on the map; 50 % is not
  // reached within H from W - 45 to 200, so the point of maximum
  // efficiency (H* = 115.33, N = 101.92) takes its place, as without any.
  fresh_files();
  CompressorPoint speed = part_load("ROVOZ-A", 100.0, 0.0);
  speed.pratid = kNotGiven;
  speed.pr = 4.0;
  speed.pctrpm = 100.0;
  const double at_100 = compressor_efficiency(speed, 1e-4, kNo);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  fresh_files();
  speed.pctrpm = 50.0;
  const double at_50 = compressor_efficiency(speed, 1e-4, kNo);
  speed.pctrpm = kNotGiven;
  const double best = compressor_efficiency(speed, 1e-4, kNo);
  EXPECT_EQ(at_50, best);
  EXPECT_NE(at_100, best);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{
                "",
                " 4.132 WARNING  --> COMPRESSOR WITH APPARATUSNUMBER  10 OUT OF RANGE:",
                "                  IMPOSSIBLE ROTATIONAL SPEED !",
                "                  PROGRAM CONTINUES WITH PCTRPM = 101.92, CALCULATED AT MAXIMUM EFFICIENCY",
                "",
            }));
  // H* is where E_A is highest along H.
  const double h = COROOT([](double x) { return efficiency_a_dh(100.0, x); }, 10.0, 320.0, 1e-4);
  EXPECT_NEAR(h, 115.3313, 1e-3);
  EXPECT_GT(efficiency_a(100.0, h), efficiency_a(100.0, h - 1.0));
  EXPECT_GT(efficiency_a(100.0, h), efficiency_a(100.0, h + 1.0));
  // Both notes are warnings (the run goes on with the map's value).
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 2);
}

// The areas outside the maps (W, H checked by hand against the limit
// lines; above H = 127 the maximal-angle line does not apply).
TEST_F(CompressorMaps, OutOfRangeAreas) {
  struct Case {
    const char* kind;
    double w, h;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {"ROVOZ-A", 100, 100, {}},
      {"ROVOZ-A", 80, 60, {}},
      {"ROVOZ-A", 70, 100, {"4.134"}},
      {"ROVOZ-A", 60, 40, {"4.135"}},
      {"ROVOZ-A", 100, 60, {"4.137"}},
      {"ROVOZ-A", 130, 100, {"4.136", "4.137"}},
      {"ROVOZ-A", 100, 150, {"4.134", "4.136", "4.137"}},
      {"ROVOZ-A", 50, 50, {"4.134", "4.135", "4.137"}},
      {"ROVOZ-AV", 100, 100, {}},
      {"ROVOZ-AV", 50, 60, {}},
      {"ROVOZ-AV", 60, 100, {"4.138"}},
      {"ROVOZ-AV", 80, 40, {"4.141"}},
      {"ROVOZ-AV", 140, 100, {"4.140", "4.141"}},
      {"ROVOZ-AV", 100, 150, {"4.138", "4.141"}},
      {"ROVOZ-AV", 50, 10, {"4.139", "4.141"}},
  };
  for (const Case& c : cases) {
    fresh_files();
    compressor_efficiency(part_load(c.kind, c.w, c.h), 1e-4, kNo);
    EXPECT_EQ(numbers(messages()), c.numbers) << c.kind << " " << c.w << " " << c.h;
  }
  fresh_files();
  compressor_efficiency(part_load("ROVOZ-A", 50, 50), 1e-4, kNo);
  compressor_efficiency(part_load("ROVOZ-AV", 50, 10), 1e-4, kNo);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.134 WARNING --> COMPRESSOR WITH APPARATUSNUMBER  10 OUT OF RANGE:",
                            "                   IN SURGE AREA",
                            "",
                            "",
                            " 4.135 WARNING --> COMPRESSOR WITH APPARATUSNUMBER  10 OUT OF RANGE:",
                            "                   TOO LOW ROTATIONAL SPEED, AREA 1",
                            "",
                            "",
                            " 4.137 WARNING --> COMPRESSOR WITH APPARATUSNUMBER  10  OUT OF RANGE:",
                            "                   BELOW MINIMAL EFFICIENCY, AREA 3",
                            "",
                            "",
                            " 4.139 WARNING --> COMPRESSOR WITH APPARATUSNUMBER  10 OUT OF RANGE:",
                            "                   BELOW MINIMAL ANGLE, AREA 1",
                            "",
                            "",
                            " 4.141 WARNING --> COMPRESSOR WITH APPARATUSNUMBER  10 OUT OF RANGE:",
                            "                   BELOW MINIMAL EFFICIENCY, AREA 3",
                            "",
                        }));
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 24);  // every range warning written by the cases and the last two calls
}

TEST_F(CompressorMaps, RootFinder) {
  EXPECT_NEAR(COROOT([](double x) { return x * x - 2.0; }, 0.0, 2.0, 1e-4), std::sqrt(2.0), 1e-4);
  EXPECT_EQ(COROOT([](double x) { return x - 3.0; }, 3.0, 5.0, 1e-4), 3.0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  // No root: after 100 steps the warning, and no result.
  fresh_files();
  EXPECT_EQ(COROOT([](double x) { return 1.0 + (x - 3.0) * (x - 3.0); }, 0.0, 10.0, 1e-4), kNotGiven);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.142 WARNING ---> REGULA FALSI METHOD USED IN COMPRESSERROUTINES REACHED",
                            "                    MAXIMUM NUMBER OF ITERATIONS.",
                            "",
                        }));
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 1);
}

TEST_F(CompressorMaps, KindWithoutAMap) {
  EXPECT_EQ(compressor_efficiency(part_load("        ", 100, 100), 1e-4, kNo), kNotGiven);
  EXPECT_EQ(messages(), std::vector<std::string>{" ** PROGRAMERROR: UNKNOWN CONMPRESSOR TYPE **"});
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc
