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

void PIPDP(PassData& d) {
  const std::int32_t n = d.NLIN;
  const Composition comp = composition_of(d);
  for (std::int32_t l = 1; l <= n; ++l) {
    if (ISDEF(at(d.PDFDAT, n, l, 1))) continue;
    const PipeEnds e{at(d.PIPP, n, l, 1), at(d.PIPP, n, l, 2), at(d.PIPH, n, l, 1), at(d.PIPH, n, l, 2),
                     at(d.PIPXI, l),      at(d.MEDCOD, l),     l};
    at(d.PIPP, n, l, 3) = 1000.0 + PIPDP1(at(d.PDFDAT, n, l, 2), at(d.PDFDAT, n, l, 3), at(d.PIPODD, n, l, 1),
                                          at(d.PIPODD, n, l, 2), at(d.PIPODD, n, l, 3), at(d.PIPMFL, l), e,
                                          comp, d.ODPFLG);
  }
}

}  // namespace vorcalc
