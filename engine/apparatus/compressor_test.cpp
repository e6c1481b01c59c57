/*
 * Checks the compressor apparatus through DEFAPP and DEFCOMP (kind texts, efficiency limits, too
 * much data), CALCOMP (pressures and enthalpies of an air plant) and PLDCOMP (the design record).
 * Each case builds an AirCompressor: a TestPlant with the compressor at position 1, its inlet read
 * at end 2 of pipe 1 and its outlet at end 1 of pipe 2. The case sets items by slot, runs, and
 * compares pipe values, the returned status, the message lines and the warning and error counters.
 * fresh_files empties the message file between cases, while the counters keep adding up until
 * RSTCNT resets them.
 */
#include "engine/apparatus/compressor.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/species_test_fixture.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

// Item slots of the compressor by name; the raw data arrays below are indexed by slot - 1, as in
// data[kCocode - 1].
constexpr std::int32_t kPin = item_slot(corvane::formats::kCompressor, "PIN");
constexpr std::int32_t kPout = item_slot(corvane::formats::kCompressor, "POUT");
constexpr std::int32_t kDelp = item_slot(corvane::formats::kCompressor, "DELP");
constexpr std::int32_t kTin = item_slot(corvane::formats::kCompressor, "TIN");
constexpr std::int32_t kTout = item_slot(corvane::formats::kCompressor, "TOUT");
constexpr std::int32_t kDelt = item_slot(corvane::formats::kCompressor, "DELT");
constexpr std::int32_t kEthai = item_slot(corvane::formats::kCompressor, "ETHAI");
constexpr std::int32_t kEtham = item_slot(corvane::formats::kCompressor, "ETHAM");
constexpr std::int32_t kPrati = item_slot(corvane::formats::kCompressor, "PRATI");
constexpr std::int32_t kEthae = item_slot(corvane::formats::kCompressor, "ETHAE");
constexpr std::int32_t kCocode = item_slot(corvane::formats::kCompressor, "COCODE");
constexpr std::int32_t kEthatt = item_slot(corvane::formats::kCompressor, "ETHATT");
constexpr std::int32_t kEthaic = item_slot(corvane::formats::kCompressor, "ETHAIC");
constexpr std::int32_t kEthaid = item_slot(corvane::formats::kCompressor, "ETHAID");

// Air (N2 0.79, O2 0.21) compressed from 1.01325 bar and 15 C by the
// ratio 4 with an isentropic efficiency of 0.85, by hand from the species
// polynomials of examples/VANEGAS (low range, below 1000 K; R = 8.3143):
//   M = 0.79 * 0.0280134 + 0.21 * 0.0319988 = 0.028850334 kg/mol
//   S/R(T) = sum x_i (a1 ln T + a2 T + a3 T^2/2 + a4 T^3/3 + a5 T^4/4 + a7)
//   S/R(288.15 K) = 23.267509; the mixing terms cancel at fixed
//   composition, so the isentropic end has S/R = 23.267509 + ln 4 =
//   24.653804, at T2s = 426.9497 K (153.7997 C)
//   H/R(T) = sum x_i (a1 T + a2 T^2/2 + a3 T^3/3 + a4 T^4/4 + a5 T^5/5 + a6)
//   H/R: -35.083231 at 288.15 K, 454.511898 at T2s
//   dh_s = 8.3143 (454.511898 + 35.083231) / (1000 M) = 141.0951 kJ/kg
//   dh   = dh_s / 0.85 = 165.9942 kJ/kg, at T2 = 178.0594 C
constexpr double kRiseIsentropic = 141.0951, kRise = 165.9942, kOutletT = 178.0594;

using Compressors = testing::SpeciesTest;

// The compressor at position 1 (number 10) with `nin` inlet pipes (from
// position 2) and `nout` outlet pipes (to position 3), all of air.
struct AirCompressor : testing::TestPlant {
  // Type code 29 is the one DEFAPP takes in the first test, where it names the apparatus
  // "COMPRESSOR  ".
  AirCompressor(std::int32_t nin = 1, std::int32_t nout = 1) : TestPlant(nin, nout, 29) {
    // Two components, N2 and O2, as listed in COMPNM and CMPIDX.
    maxcom = 2;
    PIPCMP.assign(static_cast<std::size_t>(nlin + 7) * 2, 0.0);
    COMPNM = {"N2", "O2"};
    CMPIDX = {species_position("N2"), species_position("O2")};
    // The mixture molar mass from the species data, the hand value M = 0.028850334 kg/mol above.
    const double mm = 0.79 * GASDATA.molar_mass(CMPIDX[0]) + 0.21 * GASDATA.molar_mass(CMPIDX[1]);
    // Every pipe carries the same air at 10 kg/s; DesignRecord takes its DESVOL of 8.19552 m3/s
    // from this flow.
    for (std::int32_t k = 1; k <= nlin; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      MEDCOD[i] = 1.0;
      frac(k, 1) = 0.79;
      frac(k, 2) = 0.21;
      PIPMM[i] = mm;
      PIPMFL[i] = 10.0;
    }
    // A fixed inlet pressure of 1.01325 bar and kind code 0 (General) for every case unless a test
    // overrides them.
    item(kPin) = 1.01325;
    item(kCocode) = 0.0;
  }
  // What a new main iteration forgets: every computed pipe value.
  void next_iteration() {
    // Levels 1 and 2 drop to 0, so the next run recomputes them; any level above 2 survives.
    for (auto* levels : {&KNWP, &KNWH, &KNWT, &KNWX})
      for (std::int32_t& k : *levels)
        if (k <= 2) k = 0;
  }
  // The reference enthalpy of this air at p and T, computed through pipe 1's composition, against
  // which the tests check pipe enthalpies.
  double h_air(double p, double T) {
    PassData d = data();
    std::int32_t pipe = 1;
    return HPTMED(p, T, 1.0, 1.0, pipe, composition_of(d));
  }
  // Runs CALCOMP for main iteration `iter` with the given pass status and returns the status it
  // leaves; 99 stands for a first visit.
  std::int32_t run(std::int32_t iter = 1, std::int32_t status = 99) { return TestPlant::run(CALCOMP, iter, status); }
};

TEST_F(Compressors, DefaultsKindsAndEfficiencies) {
  struct Case {
    const char* cotype;
    double code;
    bool warned;
  };
  // The kind text is matched as the table shows: "XXXXXXXX" and "General" give code 0 silently,
  // "ROVOZ-A " and "ROVOZ-AV" give 1 and 2, while "GENERAL" and "rovoz-a" fall back to 0 with the
  // nine-line warning.
  const Case cases[] = {{"XXXXXXXX", 0.0, false}, {"General", 0.0, false}, {"GENERAL", 0.0, true},
                        {"ROVOZ-A ", 1.0, false}, {"ROVOZ-AV", 2.0, false}, {"rovoz-a", 0.0, true}};
  for (const Case& c : cases) {
    fresh_files();
    std::array<double, 50> data;
    // Every item starts as not given, so only the defaults DEFAPP applies show up in `data`.
    data.fill(kNotGivenPreset);
    KindText kind(c.cotype);
    std::int32_t eeqcod = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    // 7 is the apparatus number the warning prints; DEFAPP sets eeqcod to 0 and pads the name to
    // twelve characters.
    DEFAPP(29, data, eeqcod, name, 7, kind);
    EXPECT_EQ(data[kCocode - 1], c.code) << c.cotype;
    EXPECT_EQ(eeqcod, 0);
    EXPECT_EQ(name.view(), "COMPRESSOR  ");
    // fresh_files has emptied the messages, so the size counts only this case's lines: nine for a
    // warned kind, none otherwise.
    EXPECT_EQ(messages().size(), c.warned ? 9u : 0u) << c.cotype;
  }
  // Only the last case, "rovoz-a", is left in the message file.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.121 WARNING ---> UNKNOWN COMPRESSORTYPE (APPARATUS NUMBER   7) !",
                            "",
                            "                    POSSIBLE COMPRESSORTYPES ARE:",
                            "                     -  GENERAL (DEFAULT)",
                            "                     -  ROVOZ-A",
                            "                     -  ROVOZ-AV",
                            "                    PROGRAM CONTINUES WITH COTYPE = 'GENERAL'",
                            "",
                        }));

  struct Efficiencies {
    double ethai, etham, ethae;
    double ethai_after, etham_after, ethae_after;
    std::vector<std::string> warned;
  };
  const double no = kNotGivenPreset;
  // Per row: ETHAI, ETHAM and ETHAE given, then expected after DEFCOMP. An ungiven mechanical or
  // electrical efficiency defaults to 1.0 when the other is given. An out-of-range mechanical or
  // electrical one becomes 1 with a warning, and an out-of-range ETHAI of 1.2 goes back to not
  // given.
  const Efficiencies effs[] = {
      {no, 0.95, no, no, 0.95, 1.0, {}},
      {no, no, 0.9, no, 1.0, 0.9, {}},
      {1.2, no, no, 1.0, no, no, {"ISENTROPIC"}},
      {0.8, -0.5, 1.5, 0.8, 1.0, 1.0, {"ELECTRICAL", "MECHANICAL"}},
  };
  for (const Efficiencies& c : effs) {
    fresh_files();
    std::array<double, 50> data;
    data.fill(kNotGivenPreset);
    data[kEthai - 1] = c.ethai;
    data[kEtham - 1] = c.etham;
    data[kEthae - 1] = c.ethae;
    KindText kind("General");
    std::int32_t eeqcod = 3;
    ApparatusName name("AIR");
    // DEFCOMP keeps a given eeqcod of 3 and the given name, only padding "AIR" to twelve
    // characters.
    DEFCOMP(data, kind, eeqcod, name, 12);
    EXPECT_EQ(eeqcod, 3);
    EXPECT_EQ(name.view(), "AIR         ");
    EXPECT_EQ(data[kEthai - 1], c.ethai_after);
    EXPECT_EQ(data[kEtham - 1], c.etham_after);
    EXPECT_EQ(data[kEthae - 1], c.ethae_after);
    const auto m = messages();
    // Each warning writes five lines, its number and text on the second; the last row warns
    // ELECTRICAL before MECHANICAL.
    ASSERT_EQ(m.size(), 5 * c.warned.size());
    for (std::size_t k = 0; k < c.warned.size(); ++k)
      EXPECT_EQ(m[5 * k + 1], " 4.120 WARNING ---> THE SPECIFIED " + c.warned[k] + " EFFIENCY MUST BE BETWEEN 0 AND 1");
  }
  // The message file holds only the last row's two warnings.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.120 WARNING ---> THE SPECIFIED ELECTRICAL EFFIENCY MUST BE BETWEEN 0 AND 1",
                            "                    FOR COMPRESSOR (APPARATUS NUMBER  12)",
                            "                    BUT ETHAE IS SPECIFIED  1.50 . PROGRAM CONINUES WITH ETHAE = 1 !",
                            "",
                            "",
                            " 4.120 WARNING ---> THE SPECIFIED MECHANICAL EFFIENCY MUST BE BETWEEN 0 AND 1",
                            "                    FOR COMPRESSOR (APPARATUS NUMBER  12)",
                            "                    BUT ETHAM IS SPECIFIED -0.50 . PROGRAM CONINUES WITH ETHAM = 1 !",
                            "",
                        }));
  // Each warning counts: two unknown kinds and three efficiencies.
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 5);
}

TEST_F(Compressors, TooMuchPressureOrTemperatureData) {
  struct Case {
    std::vector<std::int32_t> given;
    std::vector<std::string> numbers;  // the messages written
  };
  // A pair from the printed combinations passes. Three pressure items, or DELP with PRATI, give
  // 4.122; three temperature items, or DELT with ETHAI, give 4.123. {PIN, PRATI, TIN, ETHAI} is
  // one valid pair of each.
  const Case cases[] = {
      {{kPin, kPout}, {}},
      {{kPin, kPrati, kTin, kEthai}, {}},
      {{kPin, kPout, kPrati}, {"4.122"}},
      {{kDelp, kPrati}, {"4.122"}},
      {{kTin, kTout, kEthai}, {"4.123"}},
      {{kDelt, kEthai}, {"4.123"}},
      {{kPout, kDelp, kPrati, kDelt, kEthai}, {"4.122", "4.123"}},
  };
  for (const Case& c : cases) {
    fresh_files();
    std::array<double, 50> data;
    data.fill(kNotGivenPreset);
    // Any value marks an item as given here; 0.5 serves for all of them.
    for (std::int32_t k : c.given) data[static_cast<std::size_t>(k - 1)] = 0.5;
    KindText kind("General");
    std::int32_t eeqcod = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    DEFCOMP(data, kind, eeqcod, name, 5);
    std::vector<std::string> numbers;
    for (const std::string& l : messages())
      if (l.starts_with(" 4.12")) numbers.push_back(l.substr(1, 5));
    EXPECT_EQ(numbers, c.numbers);
  }
  // The last case sends both warnings.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.122 WARNING ---> TOO MUCH PRESSURE DATA AVAILABLE (APPARATUS NUMBER   5) !",
                            "",
                            "                    POSSIBLE COMBINATIONS:",
                            "                     -  none",
                            "                     -  PIN",
                            "                     -  POUT",
                            "                     -  DELP",
                            "                     -  PRATI",
                            "                     -  PIN + POUT",
                            "                     -  PIN + DELP",
                            "                     -  PIN + PRATI",
                            "                     -  POUT + DELP",
                            "                     -  POUT + PRATI",
                            "                    DEPENDING ON DATA SUPPLIED BY OTHER APPARATI OR PIPES.",
                            "",
                            "",
                            " 4.123 WARNING ---> TOO MUCH TEMPERATURE DATA AVAILABLE (APPARATUS NUMBER   5) !",
                            "",
                            "                    POSSIBLE COMBINATIONS:",
                            "                     -  none",
                            "                     -  TIN",
                            "                     -  TOUT",
                            "                     -  DELT",
                            "                     -  ETHAI",
                            "                     -  TIN + TOUT",
                            "                     -  TIN + DELT",
                            "                     -  TIN + ETHAI",
                            "                     -  TOUT + DELT",
                            "                     -  TOUT + ETHAI",
                            "                    DEPENDING ON DATA SUPPLIED BY OTHER APPARATI OR PIPES.",
                            "",
                        }));
  // The run goes on with the data the pass can use: six warnings, no error.
  EXPECT_EQ(NERRS(), 0);
  // Six warnings: one each for the four single-warning cases and two for the last one.
  EXPECT_EQ(NWRNS(), 6);
}

TEST_F(Compressors, AirCompressedByTheIsentropicEfficiency) {
  {  // Forward: the outlet from the inlet at 15 C.
    AirCompressor c;
    c.item(kPrati) = 4.0;
    c.item(kTin) = 15.0;
    c.item(kEthai) = 0.85;
    EXPECT_EQ(c.run(), 0);
    // The outlet pressure is 1.01325 * 4 = 4.053 bar.
    EXPECT_NEAR(c.p(2, 1), 4.053, 1e-12);
    EXPECT_NEAR(c.h(1, 2), c.h_air(1.01325, 15.0), 1e-9);
    EXPECT_NEAR(c.h(2, 1) - c.h(1, 2), kRise, 0.005);
    EXPECT_NEAR(c.T(2, 1), kOutletT, 0.005);
    // Level 2 marks the outlet enthalpy as computed in this pass.
    EXPECT_EQ(c.kh(2, 1), 2);
  }
  {  // Backward: the inlet from an outlet at the end of the isentropic rise
     // with efficiency 1, found by iteration.
    AirCompressor c;
    // Only the outlet pressure and enthalpy are known; with efficiency 1 the rise is the
    // isentropic 141.0951 kJ/kg, which must lead back to 15 C.
    c.item(kPout) = 4.053;
    c.item(kEthai) = 1.0;
    const double h1 = c.h_air(1.01325, 15.0);
    // Sets the enthalpy at the outlet pipe's start as known beforehand.
    c.known_h(2, 1, h1 + kRiseIsentropic);
    EXPECT_EQ(c.run(), 0);
    EXPECT_NEAR(c.h(1, 2), h1, 0.005);
    EXPECT_NEAR(c.T(1, 2), 15.0, 0.005);
  }
  {  // A first main iteration of a speed-controlled compressor by design:
     // 0.85 in single precision.
    AirCompressor c, g;
    for (AirCompressor* x : {&c, &g}) {
      x->item(kPrati) = 4.0;
      x->item(kTin) = 15.0;
    }
    c.item(kCocode) = 1.0;
    g.item(kEthai) = f32(0.85);
    EXPECT_EQ(c.run(0), 0);
    EXPECT_EQ(g.run(0), 0);
    EXPECT_EQ(c.h(2, 1), g.h(2, 1));
    // COKIND keeps the padded kind of the most recent CALCOMP run, here g's.
    EXPECT_EQ(RUNST.COKIND.view(), "GENERAL ");  // the last one passed
  }
  EXPECT_EQ(NERRS() + NWRNS(), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(Compressors, PressuresFromTheRatio) {
  struct Case {
    const char* what;
    double pin, pout, prati;
    double known_in, known_out;  // a pipe pressure known beforehand, or 0
    std::int32_t status;
    double p1, p2;
  };
  const double no = kNotGivenPreset;
  // Per row, a ratio of 3 with inlet 1 gives outlet 3, and outlet 6 gives inlet 2; both return
  // status 7. With no pressure known, or with PIN but no ratio, the missing ends stay 0 and the
  // status is 8.
  const Case cases[] = {
      {"inlet known", no, no, 3.0, 1.0, 0.0, 7, 1.0, 3.0},
      {"outlet known", no, no, 3.0, 0.0, 6.0, 7, 2.0, 6.0},
      {"nothing known", no, no, 3.0, 0.0, 0.0, 8, 0.0, 0.0},
      {"no ratio", 1.0, no, no, 0.0, 0.0, 8, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    AirCompressor a;
    a.item(kPin) = c.pin;
    a.item(kPout) = c.pout;
    a.item(kPrati) = c.prati;
    // A known pressure is its value plus level 2, as a neighbour's computation would leave it.
    if (c.known_in > 0.0) {
      a.p(1, 2) = c.known_in;
      a.kp(1, 2) = 2;
    }
    if (c.known_out > 0.0) {
      a.p(2, 1) = c.known_out;
      a.kp(2, 1) = 2;
    }
    EXPECT_EQ(a.run(), c.status) << c.what;  // a General kind without ETHAI
    EXPECT_NEAR(a.p(1, 2), c.p1, 1e-12) << c.what;
    EXPECT_NEAR(a.p(2, 1), c.p2, 1e-12) << c.what;
    // No ETHAI is given, so the outlet enthalpy is never computed.
    EXPECT_LT(a.kh(2, 1), 2) << c.what;
  }
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(Compressors, RatioDroppedWhenBothPressuresAreSettled) {
  AirCompressor c;
  // Together with the fixture's PIN this makes inlet, outlet and ratio all given. The ratio is
  // dropped, so the outlet keeps 4.0 rather than 3 * 1.01325.
  c.item(kPout) = 4.0;
  c.item(kPrati) = 3.0;
  c.item(kEthai) = 0.85;
  c.item(kTin) = 15.0;
  EXPECT_EQ(c.run(), 0);
  EXPECT_EQ(c.p(2, 1), 4.0);
  // The ratio is cleared in the item table itself, which is why later runs of the same plant no
  // longer warn.
  EXPECT_EQ(c.item(kPrati), kNotGivenPreset);
  const std::vector<std::string> warning{
      "",
      " 4.125 WARNING ---> TOO MUCH DATA AVAILABLE FOR COMPRESSOR  (APPARATUS NUMBER  10).",
      "                    INLET, OUTLET PRESSURE AND PRESSURE RATIO HAVE BEEN SPECIFIED",
      "                    OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE",
      "                    PRESSURE RATIO IS NEGLECTED !",
      "",
  };
  EXPECT_EQ(messages(), warning);
  // Once cleared the ratio warns no more; and only a first visit of a pass
  // (status 8 or above) warns at all.
  fresh_files();
  // Computed pipe values are forgotten, so iteration 2 settles the pressures again, now without a
  // ratio.
  c.next_iteration();
  EXPECT_EQ(c.run(2), 0);
  AirCompressor later;
  later.item(kPout) = 4.0;
  later.item(kPrati) = 3.0;
  // With status 7 the check is skipped: no warning, PRATI kept, and the status comes back
  // unchanged as 7.
  EXPECT_EQ(later.run(1, 7), 7);
  EXPECT_EQ(later.item(kPrati), 3.0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  // The one warning counts: a run that warned never reports none.
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 1);
}

TEST_F(Compressors, PipeCountsAndBothEnthalpiesStopTheRun) {
  struct Case {
    std::int32_t nin, nout;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {1, 2,
       {"", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
        "                 COMPRESSOR (APPARATUS NUMBER  10).", ""}},
      {1, 0,
       {"", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
        "                 COMPRESSOR (APPARATUS NUMBER  10).", ""}},
      {2, 1,
       {"", " 4.12 ERROR ---> NUMBER OF INLET PIPES MORE THAN ONE NOT ALLOWED FOR",
        "                 COMPRESSOR (APPARATUS NUMBER  10).", ""}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    // RSTCNT resets the counters, so each case counts its one error alone.
    AirCompressor a(c.nin, c.nout);
    // A wrong pipe count stops the run. Zero outlet pipes writes the same "more than one" text as
    // two.
    EXPECT_THROW(a.run(), corvane::runtime::RunStopped);
    EXPECT_EQ(messages(), c.message);
    EXPECT_EQ(NERRS(), 1);
  }

  fresh_files();
  RSTCNT();
  // Outlet pressure, inlet and outlet temperatures and ETHAI overdetermine the outlet enthalpy, so
  // CALCOMP stops with 4.126. DEFCOMP is not run here, so no 4.123 warning comes first.
  AirCompressor a;
  a.item(kPout) = 4.0;
  a.item(kTin) = 15.0;
  a.item(kTout) = 180.0;
  a.item(kEthai) = 0.85;
  EXPECT_THROW(a.run(), corvane::runtime::RunStopped);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.126 ERROR ---> TOO MUCH DATA AVAILABLE FOR COMPRESSOR (APPARATUS NUMBER  10).",
                            "                  INLET, OUTLET ENTHALPY AND EFFICIENCY HAVE BEEN SPECIFIED",
                            "                  OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE",
                            "                  SPECIFIC ISENTROPIC EFFICIENCY MAY NOT BE IN ACCORDANCE",
                            "                  WITH THIS CONDITIONS !",
                            "",
                        }));
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(Compressors, WithoutAnEfficiencyTheOutletStaysOpen) {
  struct Case {
    const char* what;
    double ethai;
  };
  // A missing ETHAI and an ETHAI of 0 both leave the outlet enthalpy open, with status 7.
  for (const Case& c : {Case{"General without ETHAI", kNotGivenPreset}, Case{"ETHAI 0", 0.0}}) {
    AirCompressor a;
    a.item(kPrati) = 4.0;
    a.item(kTin) = 15.0;
    a.item(kEthai) = c.ethai;
    EXPECT_EQ(a.run(), 7) << c.what;
    // The inlet enthalpy is still computed from PIN and TIN.
    EXPECT_EQ(a.kh(1, 2), 2) << c.what;
    EXPECT_LT(a.kh(2, 1), 2) << c.what;
  }
  // With the outlet fixed by its temperature the compressor is complete.
  AirCompressor a;
  a.item(kPrati) = 4.0;
  a.item(kTin) = 15.0;
  // DELT = 178.0594 - 15 = 163.0594, the outlet temperature of the 0.85 case, reached here without
  // any efficiency.
  a.item(kDelt) = 163.0594;
  EXPECT_EQ(a.run(), 0);
  EXPECT_NEAR(a.T(2, 1), 178.0594, 1e-9);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The design record of the compressor of air above: 10 kg/s at 1.01325 bar
// and 15 C, v = 8.3143 * 288.15 / (0.028850334 * 101325) = 0.819552 m3/kg
// as an ideal gas, so DESVOL = 8.19552 m3/s; PRATID = 4.053 / 1.01325.
TEST_F(Compressors, DesignRecord) {
  // Opens the part-load unit on OUTFIL2 in the test directory, which PLDCOMP writes when nprint is
  // positive.
  corvane::runtime::units().open(kUnitOffDesign, (dir / "OUTFIL2").string(), corvane::runtime::OpenStatus::Unknown);
  AirCompressor c;
  c.item(kPrati) = 4.0;
  c.item(kTin) = 15.0;
  c.item(kEthai) = 0.85;
  // The run sets the pipe states the record reads: flow, inlet state and both pressures.
  EXPECT_EQ(c.run(), 0);
  struct Case {
    double ethaic, ethaid, ethai;
    std::int32_t nprint;
    const char* row;
    const char* record;  // nullptr: none
  };
  const double no = kNotGivenPreset;
  // Per row: ETHAID wins over ETHAIC, which wins over ETHAI, as PLDCOMP's loop reads them. With
  // none given ETHAID prints 0; nprint 0 writes the listing row but no record.
  const Case cases[] = {
      {no, no, 0.85, 1, "     10            8.20          0.85          4.00",
       " &PARTLD  NO= 10, DESVOL=8.1955    , ETHAID=.850    , PRATID=4.0000      &END"},
      {0.8, no, no, 1, "     10            8.20          0.80          4.00",
       " &PARTLD  NO= 10, DESVOL=8.1955    , ETHAID=.800    , PRATID=4.0000      &END"},
      {0.8, 0.83, 0.85, 2, "     10            8.20          0.83          4.00",
       " &PARTLD  NO= 10, DESVOL=8.1955    , ETHAID=.830    , PRATID=4.0000      &END"},
      {no, no, no, 1, "     10            8.20          0.00          4.00",
       " &PARTLD  NO= 10, DESVOL=8.1955    , ETHAID=0.00    , PRATID=4.0000      &END"},
      {no, no, 0.85, 0, "     10            8.20          0.85          4.00", nullptr},
  };
  // The plant totals leave the drive efficiency in ETHATT; it is no
  // isentropic efficiency and never the design one.
  c.item(kEthatt) = 0.98;
  std::vector<std::string> rows, records;
  for (const Case& k : cases) {
    c.item(kEthaic) = k.ethaic;
    c.item(kEthaid) = k.ethaid;
    c.item(kEthai) = k.ethai;
    // One PassData serves as both the apparatus table and the pipes PLDCOMP takes.
    PassData d = c.data();
    PLDCOMP(1, k.nprint, d, d);
    rows.emplace_back(k.row);
    if (k.record) records.emplace_back(k.record);
  }
  // The listing rows round DESVOL 8.19552 to 8.20 and PRATID 4.053 / 1.01325 to 4.00.
  EXPECT_EQ(listing(), rows);
  EXPECT_EQ(lines("OUTFIL2"), records);
  EXPECT_EQ(NERRS() + NWRNS(), 0);

  // A number beyond three digits is written in full.
  std::filesystem::remove(dir / "OUTFIL2");
  corvane::runtime::units().open(kUnitOffDesign, (dir / "OUTFIL2").string(), corvane::runtime::OpenStatus::Unknown);
  // A number above 999 takes the I0 format, which writes all of its digits.
  c.APNUM[0] = 1234;
  PassData d = c.data();
  PLDCOMP(1, 1, d, d);
  EXPECT_EQ(lines("OUTFIL2"),
            std::vector<std::string>{" &PARTLD  NO=1234, DESVOL=8.1955    , ETHAID=.850    , PRATID=4.0000      &END"});
}

}  // namespace
}  // namespace vorcalc
