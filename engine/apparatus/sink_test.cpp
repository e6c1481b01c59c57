/*
 * Runs CALSINK and DUMAPP on small test plants. Each Sink fixture builds apparatus number 10 with
 * the given inlet and outlet pipe counts. A test sets record items, runs the pass, and reads back
 * pipe states, levels, flow-equation rows, message lines and the listing. The cases cover
 * saturation states, energy transmission, the reference-pipe flow equation, input errors that list
 * the record, a refused pipe count and the dummy apparatus's damping.
 */
#include "engine/apparatus/sink.h"

#include <gmock/gmock.h>

#include <array>

#include "engine/apparatus/test_fixture.h"
#include "engine/base/marker.h"

namespace vorcalc::sink_test {
namespace {

using testing::TestPlant;
using ::testing::ElementsAre;

constexpr double kNo = kNotGivenPreset;

struct Sink : TestPlant {
  // Every sink gets IMEQ 1, the equation number that flow_equation_rows receives when a flow or
  // volume flow is set.
  Sink(std::int32_t nin, std::int32_t nout) : TestPlant(nin, nout, 10) { item(kSinkIMEQ) = 1.0; }
  // A through-flow at 3 bar on both sides.
  void through_flow() {
    item(kSinkPIN) = 3.0;
    item(kSinkPOUT) = 3.0;
  }
  double tsat(double pb) { return TPXMED(pb, 0.0, 1.0, -1.0, 1); }
  double v(std::int32_t k, std::int32_t j) {
    PassData d = data();
    return VPHMED(p(k, j), h(k, j), 1.0, -1.0, -k, composition_of(d));
  }
};

using Sinks = testing::ApparatusTest;

TEST_F(Sinks, StatesFromSaturation) {
  {  // A source at 10 bar subcooled by 5 K.
    Sink s(0, 1);
    s.item(kSinkPOUT) = 10.0;
    s.item(kSinkDTSUBC) = 5.0;
    EXPECT_EQ(s.run(CALSINK), 0);
    EXPECT_EQ(s.p(1, 1), 10.0);
    // With no TOUT, saturation_temperature gives the outlet start the saturated-liquid temperature
    // at POUT less DTSUBC.
    EXPECT_DOUBLE_EQ(s.T(1, 1), s.tsat(10.0) - 5.0);
    EXPECT_EQ(s.kt(1, 1), 3);
  }
  {  // A sink of saturated liquid at 80 degrees Celsius: no subcooling.
    Sink s(1, 0);
    s.item(kSinkTIN) = 80.0;
    // TIN makes the inlet the side, so degree_checks clears the zero DTSUBC to the preset and sets
    // XIN to 0, from which the inlet pressure follows.
    s.item(kSinkDTSUBC) = 0.0;
    EXPECT_EQ(s.run(CALSINK), 0);
    EXPECT_EQ(s.item(kSinkDTSUBC), kNotGivenPreset);
    EXPECT_EQ(s.item(kSinkXIN), 0.0);
    EXPECT_DOUBLE_EQ(s.p(1, 2), PTXMED(80.0, 0.0, 1.0, -1.0, 1));
    EXPECT_EQ(s.x(1, 2), 0.0);
    EXPECT_EQ(s.kx(1, 2), 3);
    EXPECT_NEAR(s.h(1, 2), 334.9, 0.1);
  }
  {  // A superheated source at 5 bar.
    Sink s(0, 1);
    s.item(kSinkPOUT) = 5.0;
    s.item(kSinkDTSUPH) = 20.0;
    s.run(CALSINK);
    EXPECT_DOUBLE_EQ(s.T(1, 1), TPXMED(5.0, 1.0, 1.0, -1.0, 1) + 20.0);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Sinks, EnergyTransmission) {
  {  // 1000 kW into a source of 4 kg/s: 250 kJ/kg.
    Sink s(0, 1);
    s.item(kSinkPOUT) = 1.0;
    s.item(kSinkDELE) = 1000.0;
    s.item(kSinkDELM) = 4.0;
    // One pipe with DELM: hout = |1000 / 4| = 250, which given_enthalpy sets at the outlet start
    // with level 2.
    EXPECT_EQ(s.run(CALSINK), 0);
    EXPECT_EQ(s.h(1, 1), 250.0);
    EXPECT_EQ(s.kh(1, 1), 2);
  }
  {  // 500 kW out of a through-flow of an estimated 10 kg/s: 50 kJ/kg less.
    Sink s(1, 1);
    s.through_flow();
    s.item(kSinkDELE) = 500.0;
    // The outlet has no flow marker, so ESTMAS 10 is stored as its mass flow and the energy rise
    // is taken over 10 kg/s from the known inlet 300.
    s.item(kSinkESTMAS) = 10.0;
    s.known_h(1, 2, 300.0);
    EXPECT_EQ(s.run(CALSINK), 0);
    EXPECT_DOUBLE_EQ(s.h(2, 1), 250.0);
    EXPECT_EQ(s.PIPMFL[1], 10.0);
  }
  {  // Later: the balance with the current flows, 8 kg/s in and out.
    Sink s(1, 1);
    s.through_flow();
    s.item(kSinkDELE) = 400.0;
    s.known_h(1, 2, 300.0);
    s.PIPMFL = {8.0, 8.0};
    s.PIPMRK = {2, 2};
    // At ITER 2 with a marked outlet, PIPMFL 8 is the flow: 400 / 8 gives the same 50 kJ/kg step.
    EXPECT_EQ(s.run(CALSINK, 2), 0);
    EXPECT_DOUBLE_EQ(s.h(2, 1), 250.0);
  }
  {  // No flow yet and no ESTMAS: the marker never becomes a mass flow.
    Sink s(1, 1);
    s.through_flow();
    s.item(kSinkDELE) = 500.0;
    s.known_h(1, 2, 300.0);
    // Without ESTMAS there is no flow to divide by, so no rise is computed and the outlet enthalpy
    // stays at level 0.
    s.run(CALSINK);
    EXPECT_EQ(s.PIPMFL[1], 0.0);
    EXPECT_EQ(s.kh(2, 1), 0);
  }
  {  // A later balance about an outlet whose inlet has no flow yet: no rise.
    Sink s(1, 1);
    s.through_flow();
    s.item(kSinkDELE) = 400.0;
    s.known_h(2, 1, 250.0);
    s.PIPMFL = {0.0, 8.0};
    s.PIPMRK = {0, 2};
    // Only the outlet enthalpy is known and the inlet flow is 0 at ITER 2, so balance_on_no_flow
    // skips the rise and nothing divides by zero.
    s.run(CALSINK, 2);
    EXPECT_TRUE(std::isfinite(s.h(1, 2)));
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Sinks, FlowEquation) {
  struct Case {
    double pipe;  // PIPE as read
    double delm, delv;
    double pipe_after;
    double rhs, coef;  // row 1; coefficient of pipe 1
  };
  const Case cases[] = {
      {kNo, 4.0, kNo, 0.0, 0.0, 0.0},   // an absolute flow is the equation set-up's
      {1.0, 0.3, kNo, -1.0, 0.0, -0.3}, // a ratio to pipe number 1
      {7.0, 0.3, kNo, 0.0, 0.0, 0.0},   // no pipe 7: the flow stays absolute
      {kNo, 0.5, 0.5, 0.0, -1.0, 0.0},  // a volume flow by the inlet's state (rhs below)
  };
  for (const Case& c : cases) {
    Sink s(1, 1);
    s.through_flow();
    // PIPE is rewritten as minus the pipe's position, or 0 when the number is absent or not found,
    // as pipe_after expects.
    s.item(kSinkPIPE) = c.pipe;
    s.item(kSinkDELM) = c.delm;
    s.item(kSinkDELV) = c.delv;
    s.known_h(1, 2, 300.0);
    s.known_h(2, 1, 300.0);
    // A marker 9 in row 1 shows what the pass did: it stays 9 with no equation here, becomes 0 for
    // a reference pipe, and becomes DELV over the specific volume at the outlet start for a volume
    // flow.
    s.EQBRHS[0] = 9.0;
    EXPECT_EQ(s.run(CALSINK), 0);
    EXPECT_EQ(s.item(kSinkPIPE), c.pipe_after);
    EXPECT_DOUBLE_EQ(s.EQBRHS[0], c.rhs < 0 ? c.delv / s.v(2, 1) : (c.pipe_after != 0.0 ? 0.0 : 9.0));
    EXPECT_DOUBLE_EQ(s.EQBASE.value(1, 1), c.coef);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Sinks, InputErrorsListTheSinkAndWait) {
  struct Case {
    std::int32_t nin, nout;
    std::array<std::pair<std::int32_t, double>, 3> items;
    std::int32_t errors;
    const char* line;  // the message's second line
  };
  const Case cases[] = {
      {1, 0, {{{kSinkDELT, 5.0}, {kSinkTIN, 20.0}, {kSinkPIN, 1.0}}}, 1,
       "                 DELT GIVEN, BUT ONLY ONE INLET OR OUTLET PIPE CONNECTED."},
      {1, 1, {{{kSinkDTSUBC, -1.0}, {kSinkPIN, 1.0}, {kSinkPIN, 1.0}}}, 1,
       "                 DTSUBC HAS BEEN GIVEN A NEGATIVE VALUE."},
      {1, 1, {{{kSinkDTSUPH, 3.0}, {kSinkXOUT, 1.0}, {kSinkPIN, 1.0}}}, 1,
       "                 SPECIFICATION OF BOTH DTSUPH AND XOUT IS NOT ALLOWED."},
      {1, 1, {{{kSinkDTSUBC, 3.0}, {kSinkDTSUPH, 2.0}, {kSinkPIN, 1.0}}}, 2,
       "                 DEGREE OF SUBCOOLING (DTSUBC) AND DEGREE OF SUPERHEATING"},
      {1, 1, {{{kSinkDELT, 3.0}, {kSinkDELH, 2.0}, {kSinkPIN, 1.0}}}, 1,
       "                 SPECIFICATION OF BOTH DELT AND DELH IS NOT ALLOWED."},
      {1, 1, {{{kSinkHIN, 300.0}, {kSinkHOUT, 200.0}, {kSinkDELE, 5.0}}}, 1,
       "                 ENTHALPY DROP AND ENERGY TRANSMISSION CANNOT BE SPECIFIED BOTH."},
  };
  for (const Case& c : cases) {
    Sink s(c.nin, c.nout);
    s.item(kSinkPIN) = 1.0;
    if (c.nout > 0) s.item(kSinkPOUT) = 1.0;
    for (const auto& [slot, value] : c.items) s.item(slot) = value;
    // The HIN, HOUT and DELE case fails only after PRSLK2 and status = kPressuresSet, while the
    // others fail in the first-iteration checks before that, so the two end with different status
    // values.
    EXPECT_EQ(s.run(CALSINK), c.errors == 1 && c.items[2].first == kSinkDELE ? 7 : 8);
    EXPECT_EQ(NERRS(), c.errors);
    const auto m = messages();
    ASSERT_GE(m.size(), 3u);
    // m[0] is blank from the format's leading slash and m[1] is the head line, so m[2] is the
    // first detail line.
    EXPECT_EQ(m[2], c.line);
    const auto l = listing();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1], " APNO= 10  SINK/SOURCE  TYPE = 10, MEDNR1 =  1");
    // The counters and files are reset so that each case sees only its own errors and output.
    RSTCNT();
    fresh_files();
  }
}

TEST_F(Sinks, TwoInletsAreRefused) {
  Sink s(2, 0);
  // Two inlets make CALSINK report 4.11 and return before touching status, so the fixture's value
  // comes back.
  EXPECT_EQ(s.run(CALSINK), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
                                      "                 SINK/SOURCE (APPARATUS NUMBER  10).", ""));
}

TEST_F(Sinks, TheDummyApparatusDampsItsTemperature) {
  struct Case {
    std::int32_t iter;
    double esttou, esttin, tout, tin;
    double tout_after, tin_after;
    const char* line;
  };
  const double no = kNo;
  const Case cases[] = {
      {2, 100.0, no, no, no, 110.0, no, " Dummy (app. no.  7): Told =  100.00, Tnew =  110.00"},
      {3, 100.0, no, 104.0, no, 112.0, no, " Dummy (app. no.  7): Told =  104.00, Tnew =  112.00"},
      {2, no, 60.0, no, no, no, 70.0, " Dummy (app. no.  7): Told =   60.00, Tnew =   70.00"},
      {2, no, no, no, no, no, no, " Dummy (app. no.  7): Told =    0.00, Tnew =    0.00"},
      {1, 100.0, no, no, no, no, no, nullptr},
  };
  for (const Case& c : cases) {
    std::array<double, 50> items;
    items.fill(kNo);
    // With WFOT 1 the new temperature is the mean of the old one and tcalc: (100 + 120) / 2 = 110,
    // then (104 + 120) / 2 = 112 from TOUT, and (60 + 80) / 2 = 70 for the inlet.
    items[kSinkWFOT - 1] = 1.0;
    items[kSinkESTTOU - 1] = c.esttou;
    items[kSinkESTTIN - 1] = c.esttin;
    items[kSinkTOUT - 1] = c.tout;
    items[kSinkTIN - 1] = c.tin;
    const std::array<double, 4> temps{10.0, 80.0, 120.0, 30.0};
    // k 2 selects the two-pipe branches. With neither estimate only the zero line is written, and
    // ITER 1 returns before any output.
    DUMAPP(7, 10, c.iter, items, 2, temps);
    EXPECT_EQ(items[kSinkTOUT - 1], c.tout_after);
    EXPECT_EQ(items[kSinkTIN - 1], c.tin_after);
    const auto m = messages();
    if (c.line) {
      EXPECT_THAT(m, ElementsAre(c.line));
    } else {
      EXPECT_TRUE(m.empty());
    }
    fresh_files();
  }
}

}  // namespace
}  // namespace vorcalc::sink_test
