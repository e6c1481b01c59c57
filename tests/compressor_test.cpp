// examples/air-compressor: 10 kg/s of air (mole fractions N2 0.79, O2
// 0.21) from a source at 1.01325 bar and 15 C compressed by the ratio 4
// with the isentropic efficiency 0.85 into a sink, the compressor's drive
// with the mechanical efficiency 0.98.
//
// By hand from the species polynomials of VANEGAS (low range; R = 8.3143
// J/(mol K), M = 0.79 * 0.0280134 + 0.21 * 0.0319988 = 0.028850334 kg/mol):
//   S/R(288.15 K) = 23.254346; the isentropic end at 4.053 bar has
//   S/R = 23.254346 + ln 4 = 24.640641, so T2s = 426.9497 K
//   dh_s = R (H/R(T2s) - H/R(288.15 K)) / (1000 M)
//        = 8.3143 (454.511898 + 35.083231) / 28.850334 = 141.0951 kJ/kg
//   dh   = dh_s / 0.85 = 165.9942 kJ/kg, T2 = 178.0594 C
//   power P = m dh / ETHAM = 10 * 165.9942 / 0.98 = 1693.82 kW
// The same compressor of kind "ROVOZ-A" without ETHAI, by design at 100
// kg/s: the inlet volume flow V = m R T1 / (M p1) = 100 * 8.3143 * 288.15
// / (0.028850334 * 101325) = 81.955 m3/s sets the efficiency by the
// correlation
//   ETA = (-1.6831632e-7 V + 0.0001057093) V + 0.84889376 = 0.856427,
// so dh = 141.0951 / 0.856427 = 164.7486 kJ/kg and P = 16811.08 kW.
// Off design at 80 kg/s, from the design point DESVOL 81.955 m3/s, ETHAID
// 0.856, PRATID 4 (&PARTLD): W = 100 * 0.8 = 80 % of the design flow, H =
// 100 % of its pressure rise, so on the speed map N_A(80, 100) = 93.51 and
// E_A(80, 100) = 100.9449, within every limit; with KP = 0.2857142735500723
// and P^KP = 4^KP = 1.485994 the design's polytropic efficiency is
//   R = ln(1.485994) / ln(1 + 0.485994 / 0.856) = 0.880888 (single precision),
//   EP = E R / 100 = 0.889212, ETA = 0.485994 / (4^(KP / EP) - 1) = 0.866045,
// so dh = 162.9190 kJ/kg and P = 13299.51 kW.
#include <cmath>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

constexpr double kRiseIsentropic = 141.0951, kOutletT = 178.0594;

struct AirCompressor : Plant {
  // Runs the data set and checks the compression at mass flow m with the
  // isentropic efficiency eta: the pipes and the drive's power.
  void check(const std::string& data, double m, double eta) {
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    const std::vector<PipeRow> p = pipes();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[1].m, m, 1e-9);
    EXPECT_NEAR(p[2].m, m, 1e-9);
    EXPECT_NEAR(p[1].p, 1.01325, 1e-4);
    EXPECT_NEAR(p[2].p, 4.053, 1e-4);
    EXPECT_NEAR(p[1].t, 15.0, 0.006);
    const double rise = kRiseIsentropic / eta;
    EXPECT_NEAR(p[2].h - p[1].h, rise, 0.011);
    if (eta == 0.85) {
      EXPECT_NEAR(p[2].t, kOutletT, 0.006);
    }
    const double power = m * rise / 0.98;
    EXPECT_NEAR(table_value("      | AUX.POWER   ||"), power, 5e-5 * power + 0.01);
    EXPECT_NEAR(table_value("      | CONSUMPTION ||"), power, 5e-5 * power + 0.01);
  }
  static std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  }
};

TEST_F(AirCompressor, GivenEfficiencyAndEstimatedOnes) {
  copy_example("air-compressor");
  const std::string data = text("INFILE1");
  check(data, 10.0, 0.85);
  const std::string axial = replaced(replaced(data, "DELM=10.0", "DELM=100.0"), "ETHAI=0.85", "COTYPE='ROVOZ-A'");
  {
    SCOPED_TRACE("ROVOZ-A by design");
    const double v = 100.0 * 8.3143 * 288.15 / (0.028850334 * 101325.0);
    check(axial, 100.0, (-1.6831632e-7 * v + 0.0001057093) * v + 0.84889376f);
  }
  {
    SCOPED_TRACE("ROVOZ-A off design");
    const std::string partload =
        replaced(replaced(replaced(axial, "DELM=100.0", "DELM=80.0"), "IF=97", "NDLOAD=1, IF=97"), " @ EOF DS",
                 " &PARTLD NO=2, DESVOL=81.955, ETHAID=0.856, PRATID=4.0 &END\r\n @ EOF DS");
    check(partload, 80.0, 0.866045);
  }
}

}  // namespace
