#include <string>
#include <vector>

#include "engine/apparatus/pump.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc::pump_test {
namespace {

namespace ty = corvane::formats;

using testing::TestPlant;

constexpr std::int32_t kPIN = item_slot(ty::kPump, "PIN");
constexpr std::int32_t kPOUT = item_slot(ty::kPump, "POUT");
constexpr std::int32_t kETHAI = item_slot(ty::kPump, "ETHAI");
constexpr std::int32_t kETHAM = item_slot(ty::kPump, "ETHAM");
constexpr std::int32_t kETHAE = item_slot(ty::kPump, "ETHAE");

struct Pumps : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

// A feed pump from 0.1 to 100 bar.
struct Pump : TestPlant {
  Pump(std::int32_t nin = 1, std::int32_t nout = 1) : TestPlant(nin, nout, 8) {
    item(kPIN) = 0.1;
    item(kPOUT) = 100.0;
  }
  // The outlet enthalpy from the inlet's by the efficiency's definition.
  double outlet_h(double h1, double eta) {
    PassData d = data();
    std::int32_t pipe = 1;
    const double s1 = SPHMED(0.1, h1, 1.0, -1.0, pipe, composition_of(d));
    return h1 + (HPSMED(100.0, s1, 1.0, -1.0, 1, composition_of(d)) - h1) / eta;
  }
};

TEST_F(Pumps, EfficienciesCompletedAndKeptWithinRange) {
  struct Case {
    double ethai, etham, ethae;
    double ethai_after, etham_after, ethae_after;
    std::vector<std::string> warned;  // the efficiencies warned about
  };
  const double no = kNotGiven;
  const Case cases[] = {
      {no, 0.95, no, no, 0.95, 1.0, {}},
      {no, no, 0.9, no, 1.0, 0.9, {}},
      {no, no, no, no, no, no, {}},
      {1.2, no, no, 1.0, no, no, {"ISENTROPIC"}},
      {0.8, -0.5, 1.5, 0.8, 1.0, 1.0, {"ELECTRICAL", "MECHANICAL"}},
      // -8888 and below are absent here, and leave as the marker that
      // every later reader takes for absent.
      {-8888.0, -8888.0, no, no, no, no, {}},
      {no, -9999.0, 0.9, no, 1.0, 0.9, {}},
      {0.8, 0.95, -8888.0, 0.8, 0.95, 1.0, {}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Pump p;
    p.item(kETHAI) = c.ethai;
    p.item(kETHAM) = c.etham;
    p.item(kETHAE) = c.ethae;
    p.run(CALPUMP);
    EXPECT_EQ(p.item(kETHAI), c.ethai_after);
    EXPECT_EQ(p.item(kETHAM), c.etham_after);
    EXPECT_EQ(p.item(kETHAE), c.ethae_after);
    const auto m = messages();
    ASSERT_EQ(m.size(), 5 * c.warned.size());
    for (std::size_t k = 0; k < c.warned.size(); ++k)
      EXPECT_EQ(m[5 * k + 1], " 4.52 WARNING ---> THE SPECIFIED " + c.warned[k] + " EFFIENCY MUST BE BETWEEN 0 AND 1");
    EXPECT_EQ(NWRNS(), static_cast<std::int32_t>(c.warned.size()));  // each range warning counts
    EXPECT_EQ(NERRS(), 0);
  }

  fresh_files();
  Pump p;
  p.item(kETHAI) = 1.2;
  p.run(CALPUMP);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.52 WARNING ---> THE SPECIFIED ISENTROPIC EFFIENCY MUST BE BETWEEN 0 AND 1",
                            "                   FOR PUMP (APPARATUS NUMBER  10) BUT ETHAI IS SPECIFIED  1.20 .",
                            "                   PROGRAM CONINUES WITH ETHAI = 1 !",
                            "",
                        }));
}

TEST_F(Pumps, TheMissingEndByTheIsentropicEfficiency) {
  const double h1 = 191.8;  // about saturated liquid at 0.1 bar
  {  // Forward: the outlet from the inlet.
    Pump p;
    p.item(kETHAI) = 0.8;
    p.known_h(1, 2, h1);
    EXPECT_EQ(p.run(CALPUMP), 0);
    const double h2 = p.outlet_h(h1, 0.8);
    EXPECT_DOUBLE_EQ(p.h(2, 1), h2);
    EXPECT_NEAR(h2 - h1, 0.0010102 * (100.0 - 0.1) * 100.0 / 0.8, 0.05);  // v dp / eta
    EXPECT_EQ(p.kh(2, 1), 2);
    EXPECT_EQ(p.p(1, 2), 0.1);
    EXPECT_EQ(p.p(2, 1), 100.0);
    EXPECT_GT(p.T(2, 1), 45.0);
  }
  {  // Backward: the inlet from the outlet, by iteration.
    Pump p;
    p.item(kETHAI) = 0.8;
    const double h2 = p.outlet_h(h1, 0.8);
    p.known_h(2, 1, h2);
    EXPECT_EQ(p.run(CALPUMP), 0);
    EXPECT_NEAR(p.h(1, 2), h1, 2e-3);
    EXPECT_EQ(p.kh(1, 2), 2);
  }
  {  // Pressures from POUT and DELP: the inlet's pressure is filled, PIN
     // stays as given, so the next main iteration finds it afresh.
    Pump p;
    p.item(kPIN) = kNotGiven;
    p.item(3) = -99.9;  // DELP: a rise
    p.item(kETHAI) = 0.8;
    p.known_h(1, 2, h1);
    EXPECT_EQ(p.run(CALPUMP), 0);
    EXPECT_NEAR(p.p(1, 2), 0.1, 1e-12);
    EXPECT_EQ(p.item(kPIN), kNotGiven);
    EXPECT_NEAR(p.h(2, 1), p.outlet_h(h1, 0.8), 1e-6);
  }
  {  // No pressure to start from: the pump waits and keeps its data.
    Pump p;
    p.item(kPOUT) = kNotGiven;
    p.item(kETHAI) = 0.8;
    EXPECT_EQ(p.run(CALPUMP), 8);
    EXPECT_EQ(p.item(kPOUT), kNotGiven);
    EXPECT_LT(p.kh(2, 1), 2);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Pumps, WhatTheEnthalpiesAndTheEfficiencyLeave) {
  struct Case {
    const char* what;
    bool eta, in_known, out_known;
    std::int32_t status, errors;
  };
  const Case cases[] = {
      {"no efficiency: waits for its neighbours", false, true, false, 7, 0},
      {"nothing known", true, false, false, 7, 0},
      {"both ends and the efficiency", true, true, true, 0, 1},
      {"both ends without efficiency", false, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    fresh_files();
    Pump p;
    if (c.eta) p.item(kETHAI) = 0.8;
    if (c.in_known) p.known_h(1, 2, 191.8);
    if (c.out_known) p.known_h(2, 1, 210.0);
    EXPECT_EQ(p.run(CALPUMP), c.status) << c.what;
    EXPECT_EQ(NERRS(), c.errors) << c.what;
    EXPECT_EQ(p.h(2, 1), c.out_known ? 210.0 : 0.0) << c.what;
    EXPECT_EQ(p.h(1, 2), c.in_known ? 191.8 : 0.0) << c.what;
    if (c.errors == 0) {
      EXPECT_TRUE(messages().empty()) << c.what;
    } else {
      EXPECT_EQ(messages(), (std::vector<std::string>{
                                "",
                                " 4.51 ERROR ---> TOO MUCH DATA AVAILEBLE FOR PUMP (APPARATUS NUMBER  10).",
                                "                 INLET, OUTLET ENTHALPY AND EFFICIENCY HAVE BEEN SPECIFIED",
                                "                 OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE",
                                "                 SPECIFIC ISENTROPIC EFFICIENCY MAY NOT BE IN ACCORDANCE",
                                "                 WITH THIS CONDITIONS !",
                                "",
                            }));
    }
    RSTCNT();
  }
}

TEST_F(Pumps, OneInletAndOneOutlet) {
  struct Case {
    std::int32_t nin, nout;
    const char* number;
    const char* side;
  };
  for (const Case& c : {Case{1, 2, "4.11", "OUTLET"}, Case{2, 1, "4.12", "INLET"}, Case{2, 2, "4.11", "OUTLET"}}) {
    fresh_files();
    Pump p(c.nin, c.nout);
    EXPECT_EQ(p.run(CALPUMP), 99);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "",
                              std::string(" ") + c.number + " ERROR ---> NUMBER OF " + c.side +
                                  " PIPES MORE THAN ONE NOT ALLOWED FOR",
                              "                 PUMP (APPARATUS NUMBER  10).",
                              "",
                          }));
  }
  EXPECT_EQ(NERRS(), 3);
}

}  // namespace
}  // namespace vorcalc::pump_test
