/*
 * Tests the boiler/reheater through the shared apparatus fixtures: DEFAPP with types 1 and 2 for
 * the defaults, and CALBOIL run on a TestPlant whose pipe ends are preset with known pressures and
 * enthalpies. Each pass case builds a fresh Boiler, sets data items and pipe flows and marks, runs
 * CALBOIL through run() and then checks the pipe states, the returned status, the error and
 * warning counters and the message lines. Item slots are 1-based, so arrays are indexed with `slot
 * - 1`.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/apparatus/boiler.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"

namespace vorcalc {
namespace {

namespace ty = corvane::formats;

using testing::TestPlant;

// The same dictionary lookups as boiler.cpp, so the tests write and read the very items the pass
// uses.
constexpr std::int32_t kPIN = item_slot(ty::kBoiler, "PIN");
constexpr std::int32_t kPOUT = item_slot(ty::kBoiler, "POUT");
constexpr std::int32_t kDELE = item_slot(ty::kBoiler, "DELE");
constexpr std::int32_t kETHAB = item_slot(ty::kBoiler, "ETHAB");
constexpr std::int32_t kEXFUEL = item_slot(ty::kBoiler, "EXFUEL");
constexpr std::int32_t kESTMAS = item_slot(ty::kBoiler, "ESTMAS");
constexpr std::int32_t kLHV = item_slot(ty::kBoiler, "LHV");

struct Boilers : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    // SETF97 runs after the base SetUp, before every test of this fixture.
    SETF97();
  }
};

// A boiler at 100 bar between `nin` inlets and `nout` outlets; the first
// inlet brings feed water of 500 kJ/kg.
struct Boiler : TestPlant {
  // Pipes 1..nin are the inlets and nin+1..nin+nout the outlets (the pass test takes the outlet as
  // nin + 1); both ends of every pipe start with a known 100 bar.
  Boiler(std::int32_t nin, std::int32_t nout) : TestPlant(nin, nout, 1) {
    for (std::int32_t k = 1; k <= nin + nout; ++k)
      for (std::int32_t j : {1, 2}) known_p(k, j, 100.0);
    // Only pipe 1 gets its enthalpy, at both ends; any second inlet and every outlet stay open.
    known_h(1, 1, 500.0);
    known_h(1, 2, 500.0);
  }
};

TEST_F(Boilers, DefaultsNamesAndFuelData) {
  struct Case {
    std::int32_t type;
    double lhv, exfuel;
    const char* name;
    const char* warning;  // the message's number, or none
  };
  // LHV and EXFUEL given together, or both left out, are accepted silently; exactly one of them
  // gives warning 4.500 or 4.501, and neither case changes the items.
  const Case cases[] = {
      {1, kNotGiven, kNotGiven, "BOILER      ", nullptr},
      {2, kNotGiven, kNotGiven, "REHEATER    ", nullptr},
      {1, 40000.0, 42000.0, "BOILER      ", nullptr},
      {1, 40000.0, kNotGiven, "BOILER      ", "4.500"},
      {2, kNotGiven, 42000.0, "REHEATER    ", "4.501"},
  };
  // The warning counter is compared with a running total, so it accumulates over the cases.
  std::int32_t warnings = 0;
  for (const Case& c : cases) {
    fresh_files();
    std::array<double, 50> items;
    items.fill(kNotGiven);
    items[kLHV - 1] = c.lhv;
    items[kEXFUEL - 1] = c.exfuel;
    // An unset code and the all-X name are what the defaults replace: the code becomes 0 and the
    // name the type's 12-character name.
    std::int32_t eeqcod = kNotGivenInt;
    ApparatusName name("XXXXXXXXXXXX");
    KindText kind;
    DEFAPP(c.type, items, eeqcod, name, 7, kind);
    EXPECT_EQ(name.view(), c.name);
    EXPECT_EQ(eeqcod, 0);
    EXPECT_EQ(items[kETHAB - 1], 1.0);
    EXPECT_EQ(items[kLHV - 1], c.lhv);
    EXPECT_EQ(items[kEXFUEL - 1], c.exfuel);
    warnings += c.warning != nullptr;
    EXPECT_EQ(NWRNS(), warnings);
    const auto m = messages();
    if (c.warning == nullptr) {
      EXPECT_TRUE(m.empty());
      continue;
    }
    // The leading '/' of the format gives an empty first line and the closing '/' an empty last
    // one, so four text lines make six.
    ASSERT_EQ(m.size(), 6u);
    // I5 right-aligns apparatus number 7 in five columns.
    EXPECT_EQ(m[1], std::string(c.warning) + " Warning---> Boiler/reheater: apparatus no.    7");
    EXPECT_EQ(m[2], c.lhv > 0.0 ? "                  LHV has been given but EXFUEL has not."
                                : "                  EXFUEL has been given but LHV has not.");
    EXPECT_EQ(m[3], "                  LHV and EXFUEL should both be given to calculate correct");
    EXPECT_EQ(m[4], c.lhv > 0.0 ? "                  exergy values. The value of LHV is ignored!"
                                : "                  exergy values. The value of EXFUEL is ignored!");
  }
  // A given efficiency and energy-equation code stay.
  std::array<double, 50> items;
  // A given ETHAB, code and name stay; the name is padded with blanks to 12 characters.
  items.fill(kNotGiven);
  items[kETHAB - 1] = 0.9;
  std::int32_t eeqcod = 1;
  ApparatusName name("EVAPORATOR");
  KindText kind;
  DEFAPP(1, items, eeqcod, name, 7, kind);
  EXPECT_EQ(items[kETHAB - 1], 0.9);
  EXPECT_EQ(eeqcod, 1);
  EXPECT_EQ(name.view(), "EVAPORATOR  ");
}

// DELE = -1000 kW is a heat input of 1000 kW; spread over 10 kg/s it raises the enthalpy by 100
// kJ/kg, so 500 kJ/kg feed water leaves at 600 and, the other way round, a known 700 at the outlet
// puts 600 at the inlet.
TEST_F(Boilers, AGivenEnergyFlowRaisesTheEnthalpyOfASingleStream) {
  struct Case {
    const char* what;
    std::int32_t nin, iter;
    bool outlet_flow_known, outlet_h_known;
    double estmas;
    double outlet_h;  // kJ/kg, 0: left open
    double outlet_flow;
  };
  // 1000 kW into 10 kg/s: 100 kJ/kg. In later iterations the balance uses
  // the inlet flow of 10 kg/s with the outlet flow.
  const Case cases[] = {
      {"first iteration, estimated flow", 1, 0, false, false, 10.0, 600.0, 10.0},
      {"first iteration, known flow", 1, 0, true, false, kNotGiven, 600.0, 10.0},
      {"later, from the inlet", 1, 3, true, false, kNotGiven, 600.0, 10.0},
      {"later, from the outlet", 1, 3, true, true, kNotGiven, 700.0, 10.0},
      {"two inlets", 2, 0, false, false, 10.0, 0.0, 0.0},
      {"no flow and no estimate", 1, 0, false, false, kNotGiven, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    Boiler b(c.nin, 1);
    const std::int32_t out = c.nin + 1;
    b.item(kDELE) = -1000.0;
    b.item(kESTMAS) = c.estmas;
    b.PIPMFL[0] = 10.0;
    // A mark of 0 on the outlet makes energy_rise take ESTMAS and store it as the outlet flow;
    // that is how the estimated case ends at 10 kg/s while the case without ESTMAS stays at 0.
    if (c.outlet_flow_known) {
      b.PIPMFL[static_cast<std::size_t>(out - 1)] = 10.0;
      b.PIPMRK[static_cast<std::size_t>(out - 1)] = 2;
    }
    // With the outlet's enthalpy known and the inlet's cleared, the rise is applied backwards to
    // the inlet.
    if (c.outlet_h_known) {  // and the inlet's enthalpy open
      b.known_h(out, 1, 700.0);
      b.kh(1, 1) = b.kh(1, 2) = 0;
    }
    // Iteration 3 makes ITER nonzero, which brings in energy_rise's check of the inlet flow.
    const std::int32_t status = b.run(CALBOIL, c.iter);
    // With two inlets energy_rise gives up before it reads ESTMAS, so the outlet flow stays 0.
    EXPECT_EQ(b.PIPMFL[static_cast<std::size_t>(out - 1)], c.outlet_flow) << c.what;
    // An expected outlet_h of 0 marks the cases with no rise: the outlet enthalpy must stay below
    // level 2 and the status must not be 0.
    if (c.outlet_h > 0.0) {
      EXPECT_DOUBLE_EQ(b.h(out, 1), c.outlet_h) << c.what;
      EXPECT_DOUBLE_EQ(b.h(1, 2), c.outlet_h - 100.0) << c.what;
      EXPECT_GE(b.kh(out, 1), 2) << c.what;
      EXPECT_EQ(status, 0) << c.what;
    } else {
      EXPECT_LT(b.kh(out, 1), 2) << c.what;
      EXPECT_NE(status, 0) << c.what;
    }
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Boilers, PressuresAndTemperaturesComeFirst) {
  {  // Outlet pressure from POUT and DELP; the outlet temperature given.
    Boiler b(1, 1);
    // With every known pressure cleared, only POUT and DELP can set them: the outlet gets 90 bar
    // and the inlet 90 + 10 = 100 bar.
    b.kp(1, 1) = b.kp(1, 2) = b.kp(2, 1) = b.kp(2, 2) = 0;
    b.kh(1, 1) = b.kh(1, 2) = 0;
    b.item(kPOUT) = 90.0;
    b.item(3) = 10.0;    // DELP
    b.item(5) = 540.0;   // TOUT
    b.item(4) = 250.0;   // TIN
    EXPECT_EQ(b.run(CALBOIL), 0);
    EXPECT_EQ(b.p(2, 1), 90.0);
    EXPECT_EQ(b.p(1, 2), 100.0);
    // CALBOIL settles the pressures on local copies, so the PIN item stays not given.
    EXPECT_EQ(b.item(kPIN), kNotGiven);  // a state of this iteration, not data
    EXPECT_EQ(b.T(2, 1), 540.0);
    EXPECT_DOUBLE_EQ(b.h(2, 1), b.h_pt(90.0, 540.0));
    EXPECT_DOUBLE_EQ(b.h(1, 2), b.h_pt(100.0, 250.0));
  }
  {  // No pressure known anywhere: the boiler waits.
    // With no pressure known anywhere the pass stops at status 8 before energy_rise, so DELE and
    // ESTMAS leave the outlet enthalpy open.
    Boiler b(1, 1);
    b.kp(1, 1) = b.kp(1, 2) = b.kp(2, 1) = b.kp(2, 2) = 0;
    b.item(kDELE) = -1000.0;
    b.item(kESTMAS) = 10.0;
    EXPECT_EQ(b.run(CALBOIL), 8);
    EXPECT_LT(b.kh(2, 1), 2);
    EXPECT_EQ(b.item(kPIN), kNotGiven);  // no interim value kept as data
    EXPECT_EQ(b.item(kPOUT), kNotGiven);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Boilers, OneOutletOnly) {
  Boiler b(1, 2);
  // Two outlets are refused before any pressure work: one error, status 99 and a four-line message
  // (empty line, two text lines, empty line).
  EXPECT_EQ(b.run(CALBOIL), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            "4.11 Error ---> Boiler/reheater: apparatus no.   10",
                            "                Number of outlet pipes more than one not allowed.",
                            "",
                        }));
}

}  // namespace
}  // namespace vorcalc
