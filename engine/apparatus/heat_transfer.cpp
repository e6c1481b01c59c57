#include "engine/apparatus/heat_transfer.h"

#include <algorithm>
#include <cmath>

#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

double LMTD(double dta, double dtb) {
  if (std::fabs(dta - dtb) <= 1e-4) return std::max(dta, dtb);
  if (dta * dtb > 0.0) return std::fabs((dta - dtb) / std::log(dta / dtb));
  return 0.0;
}

namespace {

constexpr std::int32_t kMaxPasses = 100;
// A residual that stalls away from zero on both sides would switch the
// heat-flow side forever; past this many restarts the last iterate stays.
constexpr std::int32_t kMaxRestarts = 20;
constexpr double kStartCap = 800.0, kStartTemperature = 750.0;
constexpr double kLowestWaterEnthalpy = 5.0, kLowestEnthalpy = -100000.0, kHighestEnthalpy = 4000.0;

void warn_no_convergence(std::int32_t no) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 4.31 WARNING ---> FOR A HEAT EXCHANGER WITH APPARATUS NUMBER',I5,', '/"
                              "19X,'A TEMPERATURE CANNOT BE COMPUTED FROM THE HEAT TRANSFER'/"
                              "19X,'EQUATION, FOR THE ITERATION  PROCESS DOES NOT CONVERGE !'/)",
                              no);
}

// The property calls at one end, with that end's pressure, concentration
// and pipe and the medium of the sought end.
struct EndProperties {
  const ExchangerEnds& ends;
  double medium;
  Composition comp;
  double h_pT(std::size_t k, double T) const {
    std::int32_t pipe = ends.pipe[k];
    return HPTMED(ends.p[k], T, ends.xi[k], medium, pipe, comp);
  }
  double T_ph(std::size_t k, double h) const {
    std::int32_t pipe = ends.pipe[k];
    return TPHMED(ends.p[k], h, ends.xi[k], medium, pipe, comp);
  }
  double h_px(std::size_t k, double x) const { return HPXMED(ends.p[k], x, ends.xi[k], medium, ends.pipe[k]); }
  double T_px(std::size_t k, double x) const { return TPXMED(ends.p[k], x, ends.xi[k], medium, ends.pipe[k]); }
};

}  // namespace

void TNEWHX(const SoughtEnd& s, ExchangerEnds& ends, std::int32_t& selector, const PassData& d) {
  const auto i = static_cast<std::size_t>(s.i - 1), j = static_cast<std::size_t>(s.j - 1);
  const std::size_t o = 3 - i;         // the facing position 5 - i
  const std::size_t jo = 3 - j;        // position 5 - j
  const bool i_on_side2 = s.i > 2;
  const double M = ends.medium[i];
  const EndProperties prop{ends, M, composition_of(d)};
  double* h = ends.h;
  double* T = ends.T;

  if (M < 0.0 && T[i] > kStartCap) T[i] = kStartTemperature;
  const double T0 = T[i];
  const bool liquids = M > -8.0 && M < -7.0;
  double Tsat = 0.0, h_liq = 0.0, h_vap = 0.0;

  const auto heat_flow = [&] {
    const bool opposite = selector == kHeatFromOpposite || (selector == kHeatFromSide2) != i_on_side2;
    if (opposite) return std::fabs(at(d.PIPMFL, ends.pipe[o]) * (h[o] - h[jo]));
    return std::fabs(at(d.PIPMFL, ends.pipe[i]) * (h[i] - h[j]));
  };

  std::int32_t n = 0;
  for (std::int32_t restart = 0;; ++restart) {
    h[i] = prop.h_pT(i, T[i]);
    if (M < 0.0) {
      if (!liquids) {
        Tsat = prop.T_px(i, ends.x[i]);
        h_liq = HPXMED(ends.p[j], 0.0, ends.xi[j], M, ends.pipe[j]);
        h_vap = HPXMED(ends.p[j], 1.0, ends.xi[j], M, ends.pipe[j]);
        if (T[i] > Tsat && h[j] < h_liq) {
          h[i] = prop.h_px(i, 0.0);
        } else if (T[i] < Tsat && h[j] > h_vap) {
          h[i] = prop.h_px(i, 1.0);
        }
      }
      T[i] = prop.T_ph(i, h[i]);
    }
    if (s.mainit < 1) return;

    // The start difference decides the side on which the sought end stays;
    // a start on the facing temperature counts as above it.
    const double sign = T[i] - T[o] < 0.0 ? -1.0 : 1.0;
    double F0 = heat_flow() / s.kA - LMTD(s.dt_known, std::fabs(T[i] - T[o]));
    double h_prev = h[i];
    h[i] *= 1.01;
    T[i] = prop.T_ph(i, h[i]);

    double F1 = F0, dt = 0.0;
    for (;;) {
      ++n;
      dt = (T[i] - T[o]) * sign;
      F1 = heat_flow() / s.kA - LMTD(s.dt_known, dt);
      if (std::fabs(h_prev - h[i]) <= s.tol || std::fabs(F1 - F0) <= s.tol || n >= kMaxPasses) {
        if (n == kMaxPasses) {
          warn_no_convergence(s.no);
          break;
        }
        if (dt >= 0.0) break;
        // The sought end crossed the facing temperature: put it just past
        // that temperature on the side of the start difference.
        T[i] = T[o] + 0.1 * sign;
        const double hh = prop.h_pT(i, T[i]);
        if (M <= -8.0 || (M >= -7.0 && M < 0.0)) {
          if (T[i] > Tsat && hh < h_liq) {
            h[i] = h_liq;
          } else if (T[i] < Tsat) {
            h[i] = std::min(h_vap, hh);
          } else {
            h[i] = hh;
          }
        } else {
          h[i] = hh;
        }
        continue;
      }
      const double h_new = h[i] - F1 * (h[i] - h_prev) / (F1 - F0);
      F0 = F1;
      h_prev = h[i];
      if (h_new < s.tol && M == -1.0) {
        h[i] = kLowestWaterEnthalpy;
      } else if (h_new < kLowestEnthalpy) {
        h[i] = kLowestEnthalpy;
      } else {
        h[i] = std::min(h_new, kHighestEnthalpy);
      }
      T[i] = prop.T_ph(i, h[i]);
    }

    if (std::fabs(F1 - F0) > s.tol || std::fabs(F1) <= s.tol) return;
    if (restart == kMaxRestarts) return;
    // The residual stalls away from zero: take the heat flow from the other
    // side and start again.
    T[i] = T0;
    if (selector == kHeatFromOpposite) {
      selector = i_on_side2 ? kHeatFromSide2 : kHeatFromSide1;
    } else {
      selector = selector == kHeatFromSide2 ? kHeatFromSide1 : kHeatFromSide2;
    }
  }
}

}  // namespace vorcalc
