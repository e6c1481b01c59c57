#include "engine/apparatus/pipe_dp.h"

#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::pipe_dp_test {
namespace {

using testing_support::Plant;

constexpr double kNo = kNotGivenPreset;
constexpr double kG = static_cast<double>(9.80665E-5F);

using PipeDifferences = testing::ApparatusTest;

TEST_F(PipeDifferences, CodesFromHeightFrictionAndTheDesignPoint) {
  struct Case {
    double given, delgh, delpf;  // &EXCOND
    double desmas, dessv, desdpf;  // &ODPIPE
    bool off_design;
    double flow;
    double medcod;
    // expected code from the mean volume v of the pipe
    double (*code)(double v);
  };
  const Case cases[] = {
      // A given code is left alone.
      {1002.5, kNo, kNo, kNo, kNo, kNo, false, 1.0, -1.0, [](double) { return 1002.5; }},
      // No data: the end pressure equals the start pressure.
      {kNo, kNo, kNo, kNo, kNo, kNo, false, 1.0, -1.0, [](double) { return 1000.0; }},
      // 10 m of water.
      {kNo, 10.0, kNo, kNo, kNo, kNo, false, 1.0, -1.0, [](double v) { return 1000.0 + kG * 10.0 / v; }},
      // A given friction drop, with height.
      {kNo, 10.0, 0.3, kNo, kNo, kNo, false, 1.0, -1.0, [](double v) { return 1000.3 + kG * 10.0 / v; }},
      // Off design: the design drop scaled by flow squared and volume.
      {kNo, kNo, 0.3, 10.0, 0.1, 0.5, true, 12.0, -1.0, [](double v) { return 1000.0 + 0.5 * 1.44 * v / 0.1; }},
      // Design data are ignored while no &ODPIPE record was read.
      {kNo, kNo, 0.3, 10.0, 0.1, 0.5, false, 12.0, -1.0, [](double) { return 1000.3; }},
      // A medium without a package: no volume, no height term (its errors are counted).
      {kNo, 10.0, kNo, kNo, kNo, kNo, false, 1.0, -3.0, [](double) { return 1000.0; }},
  };
  for (const Case& c : cases) {
    Plant pl(2, 1);
    pl.pipe(1, 1, 2);
    pl.p(1, 1) = 10.0;
    pl.p(1, 2) = 9.5;
    pl.h(1, 1) = pl.h(1, 2) = 200.0;
    pl.PIPP[2] = c.given;
    pl.PIPMFL[0] = c.flow;
    pl.MEDCOD[0] = c.medcod;
    std::vector<double> excond{c.given, c.delgh, c.delpf}, odpipe{c.desmas, c.dessv, c.desdpf};
    PassData d = pl.data();
    d.PDFDAT = excond;
    d.PIPODD = odpipe;
    d.ODPFLG = c.off_design;
    const double v = c.medcod == -1.0 ? VMEAN(10.0, 9.5, 200.0, 200.0, 1.0, 1, 1, -1.0, composition_of(d)) : 0.0;
    PIPDP(d, d);
    EXPECT_DOUBLE_EQ(pl.PIPP[2], c.code(v)) << c.delgh << " " << c.delpf;
    EXPECT_EQ(NERRS(), c.medcod == -1.0 ? 0 : 2);  // one for each end
    RSTCNT();
  }
}

TEST_F(PipeDifferences, TenMetresOfWaterAtALitrePerKilogram) {
  // The height term alone: rho g dz in bar with g held in single precision.
  Plant pl(2, 1);
  PassData d = pl.data();
  const PipeEnds e{1.0, 1.0, 83.9, 83.9, 1.0, -1.0, 1};
  const double v = VMEAN(e.p1, e.p2, e.h1, e.h2, e.conc, e.pipe, e.pipe, e.medcod, composition_of(d));
  EXPECT_NEAR(v, 0.001002, 1e-6);
  EXPECT_DOUBLE_EQ(PIPDP1(10.0, kNo, kNo, kNo, kNo, 0.0, e, composition_of(d), false), kG * 10.0 / v);
  EXPECT_NEAR(kG * 10.0 / 0.001, 0.980665, 1e-7);
}

}  // namespace
}  // namespace vorcalc::pipe_dp_test
