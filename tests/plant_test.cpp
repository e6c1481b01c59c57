// Plants through the engine program: the listing's pipe table and system
// efficiencies against the cycle worked out by hand on IAPWS-IF97.
#include <cmath>
#include <string>
#include <vector>

#include "tests/plant_listing.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"

namespace {

using corvane::end_to_end::Plant;
using corvane::end_to_end::PipeRow;
namespace fs = std::filesystem;

// The temperature [K] at which f, rising with T, is zero, by bisection.
template <class F>
double solve_for_t(F f, double lo, double hi) {
  for (int k = 0; k < 100 && hi - lo > 1e-10; ++k) (f(0.5 * (lo + hi)) < 0.0 ? lo : hi) = 0.5 * (lo + hi);
  return 0.5 * (lo + hi);
}

// The steam cycle of both Rankine examples: saturated water at 0.1 bar
// pumped to 100 bar, heated in the boiler to 500 degrees Celsius, expanded
// in the turbine back to 0.1 bar and condensed to saturated liquid. By
// hand, per kg of steam:
//
//   point                         p [bar]  h [kJ/kg]             value
//   1 condensate (sat. liquid)      0.1    h(p, Ts)               191.81
//   2 feed water, pump ETHAI 0.80 100.0    h1 + (h2s - h1)/0.80   204.40
//   3 live steam, 500 C           100.0    h(p, T)               3375.06
//   4 exhaust, turbine ETHAI 0.85   0.1    h3 - 0.85 (h3 - h4s)  2282.45
//   heat input        Q  = m (h3 - h2)                  (m = 10) 31706.6 kW
//   turbine shaft     PT = m (h3 - h4)                           10926.0 kW
//   generator output  PG = 0.98 PT                               10707.5 kW
//   pump drive        PP = m (h2 - h1) / 0.95 (ETHAM)              132.5 kW
//   net power         PN = PG - PP                               10575.0 kW
//   efficiencies      PG / Q = 33.771 %, PN / Q = 33.353 %
// h2s and h4s at the entropy of the inlet: compressed liquid at 100 bar,
// wet steam at 0.1 bar (quality from the saturated entropies).
struct Cycle {
  double h1, h2, h3, h4;
  Cycle() {
    using namespace vorcalc;
    const double pc = 0.01, pb = 10.0, ts = TS4P(pc);  // MPa, K
    const double s1 = S1PT(pc, ts);
    h1 = H1PT(pc, ts);
    h2 = h1 + (H1PT(pb, solve_for_t([&](double t) { return S1PT(pb, t) - s1; }, ts, ts + 10.0)) - h1) / 0.80;
    h3 = H2PT(pb, 773.15);
    const double s3 = S2PT(pb, 773.15), hg = H2PT(pc, ts), sg = S2PT(pc, ts);
    h4 = h3 - 0.85 * (h3 - (h1 + (s3 - s1) / (sg - s1) * (hg - h1)));
  }
  double heat(double m) const { return m * (h3 - h2); }
  double gross(double m) const { return 0.98 * m * (h3 - h4); }
  double pump(double m) const { return m * (h2 - h1) / 0.95; }
  double net(double m) const { return gross(m) - pump(m); }
};

struct Steam : Plant {
  const Cycle c;
  // Runs the example and checks the steam cycle of mass flow m through
  // the listing's pipes (condensate, feed water, live steam, exhaust) and
  // its table of system efficiencies.
  void check(const std::string& example, double m, int condensate, int feed, int live, int exhaust) {
    copy_example(example);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});

    // The table prints mass flows to 0.001 kg/s and enthalpies to 0.01 kJ/kg.
    p = pipes();
    struct Case { int pipe; double bar, h; };
    for (const Case& k : {Case{condensate, 0.1, c.h1}, Case{feed, 100.0, c.h2}, Case{live, 100.0, c.h3},
                          Case{exhaust, 0.1, c.h4}}) {
      ASSERT_LT(k.pipe, static_cast<int>(p.size()));
      EXPECT_NEAR(p[k.pipe].m, m, 1.5e-3) << k.pipe;  // one flow all round: the mass balance closes
      EXPECT_NEAR(p[k.pipe].p, k.bar, 1e-6 * k.bar) << k.pipe;
      EXPECT_NEAR(p[k.pipe].h, k.h, 0.006) << k.pipe;
    }
    EXPECT_NEAR(p[live].t, 500.0, 0.006);
    EXPECT_NEAR(p[condensate].t, vorcalc::TS4P(0.01) - 273.15, 0.006);

    q = table_value("      | POWER       ||");
    const double g = table_value("      | GROSS POWER ||"), aux = table_value("      | CONSUMPTION ||");
    const double n = table_value("      | NET POWER   ||");
    EXPECT_NEAR(q, c.heat(m), 1e-3 * c.heat(m));
    EXPECT_NEAR(g, c.gross(m), 1e-3 * c.gross(m));
    EXPECT_NEAR(aux, c.pump(m), 1e-3 * c.pump(m));
    EXPECT_NEAR(n, c.net(m), 1e-3 * c.net(m));
    // Energy balance of the steam cycle from the listing alone: heat and the
    // pump's shaft work in, the turbine's shaft work and the condensing heat
    // out.
    condensing = p[exhaust].m * (p[exhaust].h - p[condensate].h);
    EXPECT_NEAR(q + 0.95 * aux, g / 0.98 + condensing, 1e-3 * q);

    const double gross_eff = 100.0 * c.gross(m) / c.heat(m), net_eff = 100.0 * c.net(m) / c.heat(m);
    EXPECT_NEAR(table_value("      | EFFICIENCIES||      GROSS"), gross_eff, 1e-3 * gross_eff);
    EXPECT_NEAR(table_value("      |             ||      NET"), net_eff, 1e-3 * net_eff);
    EXPECT_NEAR(net_eff, 33.353, 0.002);
  }
  std::vector<PipeRow> p;
  double q = 0.0, condensing = 0.0;
};

// examples/rankine: 10 kg/s, the cycle closed at the condensing pressure by
// a sink (the exhaust) and a source (the condensate).
TEST_F(Steam, RankineWithSinkAndSource) { check("rankine", 10.0, 1, 2, 3, 4); }

// examples/rankine-condenser: a closed steam cycle whose condenser is
// cooled by 500 kg/s of water at 2 bar from 20 to 30 degrees Celsius; the
// condenser's energy balance sets the steam flow,
//   m = 500 (h(2 bar, 30 C) - h(2 bar, 20 C)) / (h4 - h1), about 10.0 kg/s,
// and the cooling water takes the condensing heat.
TEST_F(Steam, RankineWithCondenser) {
  using namespace vorcalc;
  const double cw = 500.0, dh = H1PT(0.2, 303.15) - H1PT(0.2, 293.15);
  check("rankine-condenser", cw * dh / (c.h4 - c.h1), 5, 6, 3, 4);
  ASSERT_EQ(p.size(), 7u);
  for (int k : {1, 2}) EXPECT_NEAR(p[k].m, cw, 1e-3) << k;
  EXPECT_NEAR(p[1].t, 20.0, 0.006);
  EXPECT_NEAR(p[2].t, 30.0, 0.006);
  EXPECT_NEAR(p[2].h - p[1].h, dh, 0.011);
  EXPECT_NEAR(condensing, cw * (p[2].h - p[1].h), 1e-3 * condensing);
}

// examples/steam-plant, by hand (MPa, K, kJ/kg; m the live-steam flow):
//
//   turbines, ETHAI 0.85 between inlet and exhaust, each bleed where the
//   straight line from the inlet to the exhaust end in the h-s plane meets
//   its pressure:
//     HP  100 bar 500 C -> bleed 22 bar (b1) -> exhaust 20 bar (x1)
//     LP   20 bar 500 C -> bleeds 5 bar (b2), 2.2 bar (b3) -> 0.1 bar (x2)
//   pumps, ETHAI 0.80: condensate hf(0.1 bar) -> 5 bar (cp);
//     deaerator outlet hf(5 bar) -> 100 bar (fp)
//   LP heater: condensate to Ts(2.2 bar) - 3 K at 5 bar (lo), drain
//     hf(b3) to the condenser; HP heater: feed water to Ts(22 bar) - 3 K at 100 bar (hi),
//     drain hf(22 bar) to the deaerator
//   balances:
//     HP heater   m1 (h_b1 - hf22) = m (h_hi - h_fp)
//     deaerator   m2 h_b2 + m1 hf22 + mc h_lo = m hf5,  mc = m - m1 - m2
//     LP heater   m3 (h_b3 - hf_b3) = mc (h_lo - h_cp)
//     condenser   (mc - m3)(h_x2 - hf01) + m3 (hf_b3 - hf01) = 500 dh_cw
//   heat  Q = m (h_live - h_hi) + (m - m1)(h_rh - h_x1)
//   power PT = m h_live - m1 h_b1 - (m - m1) h_x1
//            + (m - m1) h_rh - m2 h_b2 - m3 h_b3 - (mc - m3) h_x2
//   gross 0.98 PT; pumps (mc (h_cp - hf01) + m (h_fp - hf5)) / 0.95
// All four balances are linear in m, m1, m2 and m3 once the states are set.
struct Turbine {
  double h_in, s_in, h_out, s_out;
  // The straight expansion line through inlet and exhaust end at pressure p
  // (superheated there).
  double bleed(double p) const {
    using namespace vorcalc;
    const double t = solve_for_t(
        [&](double t) {
          return H2PT(p, t) - (h_in + (h_out - h_in) * (S2PT(p, t) - s_in) / (s_out - s_in));
        },
        TS4P(p) + 1e-6, 1073.0);
    return H2PT(p, t);
  }
};
// The end of an expansion at 0.85 from (h, s) to p: isentropic end in the
// superheated region above ps, or wet by the saturated entropies.
Turbine expand(double h, double s, double p) {
  using namespace vorcalc;
  const double ts = TS4P(p), hf = H1PT(p, ts), hg = H2PT(p, ts), sf = S1PT(p, ts), sg = S2PT(p, ts);
  double hs = 0.0;
  if (s >= sg) {
    hs = H2PT(p, solve_for_t([&](double t) { return S2PT(p, t) - s; }, ts + 1e-6, 1073.0));
  } else {
    hs = hf + (s - sf) / (sg - sf) * (hg - hf);
  }
  const double out = h - 0.85 * (h - hs);
  const double sout = out >= hg ? S2PT(p, solve_for_t([&](double t) { return H2PT(p, t) - out; }, ts + 1e-6, 1073.0))
                                : sf + (out - hf) / (hg - hf) * (sg - sf);
  return {h, s, out, sout};
}

TEST_F(Plant, SteamPlant) {
  copy_example("steam-plant");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});

  using namespace vorcalc;
  const double p01 = 0.01, p5 = 0.5, p20 = 2.0, p22 = 2.2, p100 = 10.0, p3 = 0.22;
  const auto hf = [](double p) { return H1PT(p, TS4P(p)); };
  const auto sf = [](double p) { return S1PT(p, TS4P(p)); };
  const auto pumped = [](double h, double s, double p) {
    const double ts = solve_for_t([&](double t) { return S1PT(p, t) - s; }, 273.16, 600.0);
    return h + (H1PT(p, ts) - h) / 0.80;
  };
  const double h_live = H2PT(p100, 773.15), h_rh = H2PT(p20, 773.15);
  const Turbine hp = expand(h_live, S2PT(p100, 773.15), p20), lp = expand(h_rh, S2PT(p20, 773.15), p01);
  const double h_b1 = hp.bleed(p22), h_x1 = hp.h_out, h_b2 = lp.bleed(p5), h_b3 = lp.bleed(p3), h_x2 = lp.h_out;
  const double h_cp = pumped(hf(p01), sf(p01), p5), h_fp = pumped(hf(p5), sf(p5), p100);
  const double h_lo = H1PT(p5, TS4P(p3) - 3.0), h_hi = H1PT(p100, TS4P(p22) - 3.0);
  const double dh_cw = H1PT(0.2, 303.15) - H1PT(0.2, 293.15);
  // Per unit of m: m1 and m2 from the HP heater and the deaerator, m3 from
  // the LP heater, m from the condenser.
  const double r1 = (h_hi - h_fp) / (h_b1 - hf(p22));
  const double r2 = (hf(p5) - r1 * hf(p22) - (1.0 - r1) * h_lo) / (h_b2 - h_lo);
  const double rc = 1.0 - r1 - r2, r3 = rc * (h_lo - h_cp) / (h_b3 - hf(p3));
  const double m = 500.0 * dh_cw / ((rc - r3) * (h_x2 - hf(p01)) + r3 * (hf(p3) - hf(p01)));
  const double m1 = r1 * m, m2 = r2 * m, m3 = r3 * m, mc = rc * m;
  const double heat = m * (h_live - h_hi) + (m - m1) * (h_rh - h_x1);
  const double shaft = m * h_live - m1 * h_b1 - (m - m1) * h_x1 + (m - m1) * h_rh - m2 * h_b2 - m3 * h_b3 -
                       (mc - m3) * h_x2;
  const double pumps = (mc * (h_cp - hf(p01)) + m * (h_fp - hf(p5))) / 0.95;
  const double net = 0.98 * shaft - pumps;

  const auto p = pipes();
  ASSERT_EQ(p.size(), 18u);
  struct Case { int pipe; double m, h; };
  for (const Case& c : {Case{3, m, h_live}, Case{4, m1, h_b1}, Case{5, m - m1, h_x1}, Case{6, m - m1, h_rh},
                        Case{7, m2, h_b2}, Case{8, m3, h_b3}, Case{9, mc - m3, h_x2}, Case{10, mc, hf(p01)},
                        Case{11, mc, h_cp}, Case{12, mc, h_lo}, Case{14, m, hf(p5)}, Case{15, m, h_fp},
                        Case{16, m, h_hi}, Case{17, m1, hf(p22)}}) {
    EXPECT_NEAR(p[c.pipe].m, c.m, 1e-3 * c.m) << c.pipe;
    EXPECT_NEAR(p[c.pipe].h, c.h, 0.1) << c.pipe;  // bleeds within 0.1 kJ/kg of the line
  }
  const double q = table_value("      |             ||                         |");
  EXPECT_NEAR(q, heat, 1e-3 * heat);
  EXPECT_NEAR(table_value("      | GROSS POWER ||"), 0.98 * shaft, 1e-3 * shaft);
  EXPECT_NEAR(table_value("      | NET POWER   ||"), net, 1e-3 * net);
  const double net_eff = 100.0 * net / heat;
  EXPECT_NEAR(table_value("      |             ||      NET"), net_eff, 1e-3 * net_eff);
  // Energy balance of the whole plant from the listing alone: heat and the
  // pumps' shaft work in, the turbines' shaft work and the cooling water's
  // heat out.
  const double aux = table_value("      | AUX.POWER   ||") + table_value("      | CONSUMPTION ||");
  EXPECT_NEAR(aux, pumps, 1e-3 * pumps);
  EXPECT_NEAR(q + 0.95 * aux, table_value("      | GROSS POWER ||") / 0.98 + p[1].m * (p[2].h - p[1].h), 1e-3 * q);
}

// Every plant example converges with both water formulations (&CYCLE IF),
// and the efficiencies differ by no more than IAPWS-IF97 and IFC-67 do.
TEST_F(Plant, BothFormulations) {
  for (const char* example : {"rankine", "rankine-condenser", "steam-plant"}) {
    double efficiency[2] = {};
    for (int f = 0; f < 2; ++f) {
      for (const char* file : {"INFILE1", "INFILE2", "INFILE3", "OUTFIL1", "OUTFIL3"}) fs::remove(dir / file);
      copy_example(example);
      if (f == 1) {
        std::string data = text("INFILE1");
        const std::size_t at = data.find("IF=97");
        ASSERT_NE(at, std::string::npos) << example;
        write("INFILE1", data.replace(at, 5, "IF=67"));
      }
      ASSERT_EQ(run("-s"), 0);
      EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally") << example << f;
      EXPECT_EQ(errors(), std::vector<std::string>{}) << example << f;
      efficiency[f] = table_value("      |             ||      NET");
    }
    EXPECT_NEAR(efficiency[1], efficiency[0], 0.03) << example;  // percentage points
  }
}

// examples/control-loop (a loop on the cooling water's DELM measuring the
// mass flow of pipe 3) and examples/prescribed-flow (&EXCOND MASFLO of
// pipe 3 met by varying the same DELM) hold the steam plant's live steam
// at 100 kg/s. The plant's states do not depend on its scale, so the
// cooling water must become 500 x 100 / m3, m3 the live-steam flow of the
// unchanged examples/steam-plant; its kept listing gives m3 = 11.960 kg/s:
//   DELM = 50000 / 11.960 = 4180.6020 kg/s.
TEST_F(Plant, LiveSteamHeldByTheCoolingWater) {
  constexpr double kCoolingWater = 4180.6020;
  for (const char* example : {"control-loop", "prescribed-flow"}) {
    SCOPED_TRACE(example);
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3", "OUTFIL1", "OUTFIL3"}) fs::remove(dir / file);
    copy_example(example);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    const std::vector<PipeRow> p = pipes();
    ASSERT_EQ(p.size(), 18U);
    EXPECT_NEAR(p[3].m, 100.0, 1e-4 * 100.0);
    EXPECT_NEAR(p[1].m, kCoolingWater, 1e-4 * kCoolingWater);
    EXPECT_NEAR(p[2].m, kCoolingWater, 1e-4 * kCoolingWater);
  }
}

// examples/prescribed-flow without its MINITM: the flows of the first
// iterations repeat before the variation has acted (it starts in the
// second), which must not pass for convergence; nor may flows solved
// before a variation step, nor a flow the variation still steps for. From
// the example's start value of the cooling water and from one whose flows
// already lie within the 6.01 limits of 100 kg/s (4181 kg/s: 100.0087
// kg/s), the run goes on until pipe 3 carries its 100 kg/s (to the last
// digit of the listing) and the net power is that of the kept listing of
// the example, 109425.62 kW, to its last digit. Given too few iterations to
// get there, it fails rather than end normally with the flow missed.
TEST_F(Plant, APrescribedFlowIsMetBeforeTheIterationEnds) {
  constexpr double kNetPower = 109425.62;
  for (const char* start : {"DELM=500.0", "DELM=4181.0"}) {
    SCOPED_TRACE(start);
    SetUp();
    copy_example("prescribed-flow");
    std::string data = text("INFILE1");
    const std::size_t minitm = data.find(" MINITM=5,");
    ASSERT_NE(minitm, std::string::npos);
    data.erase(minitm, 10);
    data.replace(data.find("DELM=500.0"), 10, start);
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    EXPECT_NEAR(pipes()[3].m, 100.0, 0.005);
    EXPECT_NEAR(table_value("      | NET POWER   ||"), kNetPower, 0.005);

    data.insert(data.find("NEXCO=1,"), "MAXITM=2, ");
    write("INFILE1", data);
    EXPECT_EQ(run("-s"), 1);
    EXPECT_NE(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

// The same loop measuring a pipe quantity it does not know: the input
// takes it, and the loop's first control step stops the run with error
// 1.155 (counted), so the run ends as a failure with no export.
TEST_F(Plant, ControlLoopOnAnUnknownPipeQuantityStopsTheRun) {
  copy_example("control-loop");
  std::string data = text("INFILE1");
  data.replace(data.find("NAMEX='MASS'"), 12, "NAMEX='FLOW'");
  write("INFILE1", data);
  ASSERT_EQ(run("-s"), 1);
  EXPECT_EQ(errors(), std::vector<std::string>{" 1.155 ERROR ---> CONTROL LOOP  1:"});
  EXPECT_TRUE(has_line("OUTFIL3", "    VARIABLE FLOW     NOT FOUND (APPARATUS NO.   11)"));
  EXPECT_TRUE(has_line("OUTFIL3", " Execution inhibited due to error count ....."));
  EXPECT_EQ(last_line("OUTFIL3"), " Number of errors:            1");
}

// The same loop given too few iterations to settle: the results are not
// the plant's at its set point, so the run fails with error 6.15 after its
// tables, and leaves no export.
TEST_F(Plant, ControlLoopThatDoesNotConvergeFailsTheRun) {
  copy_example("control-loop");
  std::string data = text("INFILE1");
  const std::size_t cycle = data.find("NUMCNT=1,");
  ASSERT_NE(cycle, std::string::npos);
  data.insert(cycle, "MAXITM=1, ");
  write("INFILE1", data);
  EXPECT_EQ(run("-s"), 1);
  const std::string messages = text("OUTFIL3");
  EXPECT_NE(messages.find("No convergence reached in control loop   1:"), std::string::npos);
  EXPECT_NE(messages.find(" 6.15 ERROR ---> THE CONTROL LOOPS DID NOT CONVERGE WITHIN MAXITM =   1 ITERATIONS"),
            std::string::npos)
      << messages;
  EXPECT_NE(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
}

// examples/steam-plant as the front end writes it when the steam cycle's
// pipes were drawn first: the cycles numbered the other way round, so that
// the condenser names its cooling water's cycle 2 by MEDNR; both digits of
// every connection code; the heater's drain entering the condenser on code
// 3 (the hand-written set gives 1). The engine calculates the same plant:
// every pipe state and the system's figures digit for digit.
TEST_F(Plant, CycleNumbersAndLinkCodesOfTheFrontEnd) {
  const auto results = [&] {
    EXPECT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    std::vector<double> r;
    for (const PipeRow& row : pipes())
      r.insert(r.end(), {row.m, row.p, row.t, row.h, row.p_end, row.t_end, row.h_end});
    for (const char* label : {"      | POWER       ||", "      | NET POWER   ||", "      |             ||      NET"})
      r.push_back(table_value(label));
    return r;
  };
  copy_example("steam-plant");
  const std::vector<double> handWritten = results();
  ASSERT_EQ(handWritten.size(), 18U * 7U + 3U);

  std::string data = text("INFILE1");
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = data.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    data.replace(at, from.size(), to);
  };
  replace("SYSTYP='OPEN', 'CLOSED'", "SYSTYP='CLOSED', 'OPEN'");
  replace("NO=5, TYPE=4,", "NO=5, TYPE=4, MEDNR=2,");
  const std::size_t first = data.find(" 1 11 5 1 1"), after = data.find(" &PAVOLI");
  ASSERT_LT(first, after);
  data.replace(first, after - first,
               " 1 11 5 11 2\r\n 2 5 12 11 2\r\n 3 1 2 11 1\r\n 4 2 10 12 1\r\n 5 2 3 21 1\r\n 6 3 4 11 1\r\n"
               " 7 4 7 12 1\r\n 8 4 6 12 1\r\n 9 4 5 22 1\r\n 10 5 8 21 1\r\n 11 8 6 11 1\r\n 12 6 7 11 1\r\n"
               " 13 6 5 23 1\r\n 14 7 9 11 1\r\n 15 9 10 11 1\r\n 16 10 1 11 1\r\n 17 10 7 21 1\r\n");
  write("INFILE1", data);
  EXPECT_EQ(results(), handWritten);
}

}  // namespace
