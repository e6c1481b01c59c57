#include "engine/apparatus/pipe_dp.h"

#include "engine/base/marker.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

// g x 1e-5 bar/Pa, held in single precision.
constexpr double kGravityBar = static_cast<double>(9.80665E-5F);

}  // namespace

double PIPDP1(double delgh, double delpf, double desmas, double dessv, double desdpf, double m,
              const PipeEnds& e, const Composition& comp, bool off_design) {
  const bool scaled = off_design && ISDEF(desdpf);
  const double v =
      ISDEF(delgh) || scaled ? VMEAN(e.p1, e.p2, e.h1, e.h2, e.conc, e.pipe, e.pipe, e.medcod, comp) : 0.0;
  // A mean volume that is not positive (a failed property call, already
  // reported) gives no height term rather than an infinite one.
  const double dh = ISDEF(delgh) && v > 0.0 ? kGravityBar * delgh / v : 0.0;
  double df = 0.0;
  if (scaled) {
    df = v * m * m * desdpf / (desmas * desmas * dessv);
  } else if (ISDEF(delpf)) {
    df = delpf;
  }
  return dh + df;
}

void PIPDP(Pipes pipes, const IterationControl& run) {
  const std::int32_t n = pipes.count();
  const Composition comp = pipes.composition();
  const PipeStateTables& states = pipes.states();
  for (std::int32_t l = 1; l <= n; ++l) {
    if (ISDEF(at(states.PDFDAT, n, l, 1))) continue;
    const PipeEnd start = pipes.start(l), finish = pipes.finish(l);
    const PipeEnds e{start.p(), finish.p(), start.h(), finish.h(), pipes.mass_fraction(l), pipes.medium(l), l};
    pipes.pressure_drop(l) =
        1000.0 + PIPDP1(at(states.PDFDAT, n, l, 2), at(states.PDFDAT, n, l, 3), at(states.PIPODD, n, l, 1),
                        at(states.PIPODD, n, l, 2), at(states.PIPODD, n, l, 3), pipes.flow(l), e, comp, run.ODPFLG);
  }
}

}  // namespace vorcalc
