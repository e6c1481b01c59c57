#include "engine/apparatus/flashed_heater.h"

#include <array>
#include <cmath>

#include "engine/apparatus/condensing_side.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/exchanger_ends.h"
#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pressure.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

// A correction curve: polynomial coefficients of r, highest first, and the
// terminal difference at which it holds (its value at r = 1).
struct Curve {
  std::array<double, 5> c;
  double holds;
  double at(double r) const {
    double v = 0.0;
    for (const double k : c) v = v * r + k;
    return v;
  }
};

constexpr std::array<Curve, 6> kCurves = {{
    {{f32(14.066), f32(-32.663), f32(31.802), f32(5.274), f32(1.571)}, f32(20.05)},
    {{f32(9.015), f32(-23.046), f32(24.726), f32(3.131), f32(1.192)}, f32(15.018)},
    {{f32(6.203), f32(-17.546), f32(19.964), f32(0.576), f32(0.847)}, f32(10.044)},
    {{f32(3.04), f32(-8.191), f32(8.907), f32(1.02), f32(0.222)}, f32(4.998)},
    {{0.0, 0.0, f32(1.826), f32(0.242), f32(-0.089)}, f32(1.979)},
    {{f32(1.161), f32(-1.651), f32(0.786), f32(0.206), f32(-2.486)}, f32(-1.984)},
}};

}  // namespace

double FLHCOR(double D, double r, std::int32_t no) {
  if (D < -2.0 || D > 20.0) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 4.010 WARNING ---> APPARATUS NO. ',I4,' ,DELTH/L =',F7.3//"
                                "20X,'DELTH OR DELTL OUT OF RANGE FOR CORRECTION'/20X,'WITH ACTUAL MASSFLOW.'//"
                                "20X,'VALID RANGE : -2 <= DELTH/L <= 20'//20X,'NO CORRECTION APPLIED!'/)",
                                no, D);
    return D;
  }
  const std::size_t upper = D >= 15.0 ? 0 : D >= 10.0 ? 1 : D >= 5.0 ? 2 : D >= 2.0 ? 3 : 4;
  const Curve& U = kCurves[upper];
  const Curve& L = kCurves[upper + 1];
  return L.at(r) + (U.at(r) - L.at(r)) * (D - L.holds) / (U.holds - L.holds);
}

void DEFFLHT(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kFlashedHeater, eeqcod, apname);
}

void CALFLHT(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const double KA = at(d.HXODAT, d.NAPP, position, 1), DESMAS = at(d.HXODAT, d.NAPP, position, 2),
               ETHA = at(d.HXODAT, d.NAPP, position, 3);
  std::int32_t d1 = status % 10, d2 = status / 10, count = 0;
  double r = 1.0;
  // The pipes of both sides, the same for every turn of the call.
  const SidePipes s1 = side_pipes(position, 1, d), s2 = side_pipes(position, kSide2, d);
  bool data_taken = true;
  for (std::int32_t turn = 1; turn <= 2; ++turn) {
    d1 = status % 10;
    d2 = status / 10;
    r = DESMAS == 0.0 ? 1.0 : d.DFACTR;
    double DELTH = item(d, position, kDelth), DELTL = item(d, position, kDeltl);
    const std::int32_t SATFLG = DELTL == 0.0 ? 1 : 0;
    count = 0;
    for (std::int32_t side = 1; side <= 2; ++side) {
      std::int32_t& digit = side == 1 ? d1 : d2;
      std::int32_t missing = 0;
      const SidePipes& s = side == 1 ? s1 : s2;
      ExchangerSide t;
      if (!exchanger_side(position, side, s, "FLASHED HEATER", digit, missing, t, d, d, d.EPS)) return;
      count += s.nin + s.nout;
      if (t.linked) data_taken = !t.refused;
      if (d.ITER != 0 && DESMAS != 0.0) {
        if (side == 1 && DESMAS > 0.0) r = at(d.PIPMFL, s.out[0]) / DESMAS;
        if (side == 2 && DESMAS < 0.0) r = -at(d.PIPMFL, s.out[0]) / DESMAS;
      }
    }
    if ((DELTH < -99.0 && DELTL < -99.0 && DELTL != 0.0) || turn == 2) break;
    if (r != 1.0) {
      if (r > f32(kRatioLimit)) {
        ratio_warning("FLASHED HEATER", no, r);
        r = kRatioLimit;
      }
      if (DELTH > -99.0) DELTH = FLHCOR(DELTH, r, no);
      if (DELTL > 0.0) DELTL = FLHCOR(DELTL, r, no);
    }
    STMCHK(position, SATFLG, DELTL, DELTH, kNotGiven, s1, s2, d, d, d);
  }

  status = d1 + 10 * d2;
  if (d1 <= 7 && d2 <= 7 && data_taken && count <= 4 && KA >= d.EPS) {
    std::int32_t selector = kHeatFromOpposite;
    if (HX4STA(position, HeatingSide::CondensingSteam, KA * std::pow(r, ETHA), selector, d) != 1)
      status = kComplete;
  }
}

}  // namespace vorcalc
