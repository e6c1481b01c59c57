#include "engine/apparatus/expansion.h"

#include <cmath>
#include <cstdlib>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kLinePasses = 50;
constexpr std::int32_t kInletPasses = 25;

void line_not_settled(const char* shape, std::int32_t pipe, double error) {
  write_fmt(kUnitMessages,
            "(/' 4.22 WARNING ---> AFTER 50 ITERATIONS IN CALCULATION OF ENTHALPY WITH A ',A/"
            "19X,'EXPANSION LINE IN BLEED PIPE NUMBER ',I3,' THE RELATIVE'/19X,'ERROR IS STILL ',E12.6,' .'/"
            "19X,'CHECK THE PRESSURES IN THE PROCESS SCHEME AND THE ISEN-'/"
            "19X,'TROPIC EFFICIENCIES (COMPUTED OR SPECIFIED) !'/19X,'EXECUTION CONTINUED WITH LAST APPROXIMATION.'/)",
            shape, pipe, error);
}

}  // namespace

void EXPLIN(const ExpansionLine& line, double& h2, std::int32_t further, double pb, double& hb, std::int32_t shape,
            double tol, const Composition& comp) {
  const double p1 = line.p1, h1 = line.h1, p2 = line.p2, eta = line.eta, c1 = line.c1, c2 = line.c2, cb = line.cb,
               medcod = line.medcod;
  const std::int32_t pipe = line.pipe;
  std::int32_t ipipe = pipe;
  const auto s_ph = [&](double p, double h, double c) { return SPHMED(p, h, c, medcod, ipipe, comp); };
  const auto h_ps = [&](double p, double s, double c) { return HPSMED(p, s, c, medcod, ipipe, comp); };

  const double s1 = s_ph(p1, h1, c1);
  const double dh = (h1 - h_ps(p2, s1, c1)) * eta;
  h2 = h1 - dh;
  if (further == 0) return;

  const double s2 = s_ph(p2, h2, c2);
  const double slope = dh > tol ? (s2 - s1) / dh : 0.0;
  double b = h1 - (h1 - h_ps(pb, s1, c1)) * eta;

  // Without a drop along the line the curved shape has no slope; the
  // straight line then keeps the point at the start.
  if (shape < kCurvedLine || std::abs(dh) <= tol) {
    if (std::abs(h1 - b) < tol) {
      hb = h1;
      return;
    }
    double hn = b, e = 0.0;
    for (std::int32_t pass = 1; pass <= kLinePasses; ++pass) {
      hn = h_ps(pb, s1 + slope * (h1 - b), cb);
      e = std::abs((b - hn) / hn);
      if (e <= tol) {
        hb = hn;
        return;
      }
      b = (b + hn) / 2.0;
    }
    line_not_settled("STRAIGHT", pipe, e);
    hb = hn;
    return;
  }

  // The curved line: entropy as a function of the enthalpy distance below
  // the end point, through both ends.
  constexpr double a = f32(1511.8986), bb = f32(862.9452), c = f32(4.1868), c0 = f32(0.0177002),
                   u = f32(0.238846), w = f32(0.429923), f = f32(1.8);
  constexpr double offset = 0.07410720735788345;
  const double k = f * (c0 - std::pow(10.0, -(a + dh) / bb) + u * (s1 - s2)) / (w * dh);
  const auto sline = [&](double dist) { return c * std::pow(10.0, -(a + dist) / bb) + (s2 - offset) + k * dist; };
  double sb = s_ph(pb, b, cb), e = 0.0;
  for (std::int32_t pass = 1; pass <= kLinePasses; ++pass) {
    const double sl = sline(b - h2);
    e = std::abs((sb - sl) / sl);
    if (e <= tol) {
      hb = b;
      return;
    }
    sb = (sl + sb) / 2.0;
    b = h_ps(pb, sb, cb);
  }
  line_not_settled("CURVED", pipe, e);
  hb = b;
}

void ISNEND(std::int32_t no, std::int32_t inpipe, std::int32_t outpipe, double p1, double p2, double& h1,
            double& h2, double eta, double cin, double cout, Pipes pipes, double eps) {
  const Composition comp = pipes.composition();
  const double medcod = pipes.medium(outpipe);
  double unused = 0.0;
  const auto end_of = [&](double pa, double ha, double ca, double pz, double cz) {
    double hz = 0.0;
    EXPLIN({pa, ha, pz, eta, ca, cz, 0.0, medcod, outpipe}, hz, 0, 0.0, unused, kStraightLine, eps, comp);
    return hz;
  };

  const PipeEnd out = pipes.start(outpipe);
  if (out.level_h() < kLevelComputed) {
    h2 = end_of(p1, h1, cin, p2, cout);
    out.h() = h2;
    out.level_h() = kLevelComputed;
  } else {
    h1 = end_of(p2, h2, cout, p1, cin);
    double last = 1000000.0;
    bool settled = false;
    for (std::int32_t pass = 1; pass <= kInletPasses && !settled; ++pass) {
      double step = end_of(p1, h1, cin, p2, cout) - h2;
      if (step > last) step /= 2.0;
      h1 -= step;
      last = step;
      settled = std::abs(step) <= 10.0 * eps;
    }
    if (!settled) {
      // The inlet enthalpy is not settled: counted, so that the run does not
      // report success on it.
      write_fmt(kUnitMessages,
                "(/' 4.58 ERROR ---> TOO MANY ITERATIONS FOR CALCULATION OF INLET SPECIFIC'/"
                "17X,'ENTHALPY OF APPARATUS NUMBER ',I3,' .'/"
                "17X,'CHECK THE PRESSURES IN THE PROCESS (SPECIFIED OR COMPUTED)'/"
                "17X,'AND THE ISENTROPIC EFFICIENCY POSSIBLY SPECIFIED !'/)",
                no);
      CNTERR();
    }
    const PipeEnd in = pipes.finish(inpipe);
    in.h() = h1;
    in.level_h() = kLevelComputed;
  }
  std::int32_t missing = 0;
  const std::int32_t in_list[] = {inpipe}, out_list[] = {outpipe};
  PIPSTA(kSelectEnd, 1, in_list, missing, pipes);
  PIPSTA(kSelectStart, 1, out_list, missing, pipes);
}

}  // namespace vorcalc
