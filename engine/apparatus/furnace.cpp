#include "engine/apparatus/furnace.h"

#include <algorithm>
#include <cmath>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/exchanger_ends.h"
#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

namespace {

namespace ty = corvane::formats;

// The heat-flow side selector, kept over the main iterations.
constexpr std::int32_t kPrisec = item_slot(ty::kHeatExchangerWithEnergy, "PRISEC");
constexpr std::int32_t kSaturatedOutletType = 16;
constexpr double kKelvin = f32(273.15);
constexpr double kLow = 200.0, kHigh = 2000.0;
constexpr std::int32_t kMaxPasses = 100;
constexpr double kGasMedium = 1.0;

}  // namespace

void DEFHEXE(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kHeatExchangerWithEnergy, eeqcod, apname);
}

std::int32_t TERLIN(double Hin, double M, double P, double& T, std::int32_t pipe, double CSTR, double TP,
                    Pipes pipes, const IterationControl& run) {
  const Composition comp = pipes.composition();
  const double wall = std::pow(TP + kKelvin, 4);
  const auto F = [&](double t) {
    std::int32_t l = pipe;
    return (Hin - HPTMED(P, t, 1.0, kGasMedium, l, comp)) - CSTR * (std::pow(t + kKelvin, 4) - wall) / M;
  };
  const double T0 = T;
  double a = kLow, b = kHigh, Fa = F(a), Fb = F(b);
  std::int32_t n = 0;
  double Tc = T0;
  if (Fa * Fb > 0.0) {
    write_fmt(kUnitMessages, "(/'     TEMPERATURE OUT OF RANGE IN SUBROUTINE =TERLIN='/'     F(T200)=',F8.2,"
              "'     F(T2000)=',F8.2)", Fa, Fb);
  } else {
    // Regula falsi, the bracket halved towards the root at every pass.
    for (n = 1;; ++n) {
      const double f = F(Tc);
      if (std::fabs(f) < f32(0.1) || n >= kMaxPasses) break;
      if (Fa * f >= 0.0) {
        const double m = (b + Tc) / 2.0, Fm = F(m);
        if (f * Fm >= 0.0) {
          a = m;
          Fa = Fm;
        } else {
          b = m;
          a = Tc;
          Fa = f;
          Fb = Fm;
        }
      } else {
        const double m = (a + Tc) / 2.0, Fm = F(m);
        if (f * Fm >= 0.0) {
          b = m;
          Fb = Fm;
        } else {
          a = m;
          b = Tc;
          Fb = f;
          Fa = Fm;
        }
      }
      Tc = a + (b - a) * Fa / (Fa - Fb);
    }
  }
  write_fmt(kUnitListing,
            "(/'          TER LINDEN METHOD:'/'          NUMBER OF ITERATIONS=',I3,'        TEMPERATURE=',F8.3,"
            "'   GR C        MASSFLOW=',F10.2,' KG/S'/)",
            n, Tc, M);
  if (run.ITER > 2) Tc = std::clamp(Tc, T0 - 10.0, T0 + 10.0);
  T = Tc;
  return n;
}

void HXSATQ(std::int32_t l, Pipes pipes) {
  const PipeEnd e = pipes.start(l);
  e.x() = 1.0;
  e.level_x() = kLevelFixed;
  const double xi = pipes.mass_fraction(l), M = pipes.medium(l);
  const auto raise = [](std::int32_t& level) {
    if (level != kLevelFixed) level = kLevelComputed;
  };
  if (e.known_p()) {
    e.T() = TPXMED(e.p(), 1.0, xi, M, l);
    raise(e.level_T());
  } else if (e.known_T()) {
    e.p() = PTXMED(e.T(), 1.0, xi, M, l);
    raise(e.level_p());
  }
}

void CALHEXE(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), type = at(d.APTYPE, position);
  const ExchangerItems items = exchanger_items(position, d);
  ExchangerTurns t;
  if (!exchanger_turns(position, status, items, "CONDENSOR", "EVAPORATOR",
                       type == kSaturatedOutletType ? HXSATQ : nullptr, t, d, d, d))
    return;

  if (t.count != 4) return;
  if (t.missing == 1 && items.KA >= d.EPS && kA_may_solve(d)) {
    std::int32_t selector = ISDEF(item(d, position, kPrisec))
                                ? static_cast<std::int32_t>(std::round(item(d, position, kPrisec)))
                                : kHeatFromOpposite;
    if (HX4STA(position, HeatingSide::Stream, t.kA, selector, d) != 1) {
      status = kComplete;
      item(d, position, kPrisec) = selector;
    }
  }

  // The radiation furnace named by a &TERLIN record.
  if (d.NDLOAD <= 0 || t.s2.nin < 1 || d.end(t.s2.in[0], kPipeEnd).level_h() < kLevelComputed) return;
  const std::int32_t rows = d.NMTERL;
  std::int32_t row = 0;
  for (std::int32_t i = 1; i <= rows && row == 0; ++i)
    if (std::lround(at(d.TERTAB, rows, i, 1)) == no) row = i;
  if (row == 0) return;
  const std::int32_t in2 = t.s2.in[0], out2 = t.s2.out[0];
  const PipeEnd gas = d.end(out2, kPipeStart);
  const double TP = at(d.TERTAB, rows, row, 3);
  if (!ISDEF(TP)) {
    // Without a wall temperature the design outlet temperature stands.
    if (d.ITER == 0) {
      gas.T() = at(d.TERTAB, rows, row, 4);
      gas.level_T() = kLevelFixed;
    }
    return;
  }
  if (d.PIPMRK[in2] == 0) return;
  TERLIN(d.end(in2, kPipeEnd).h(), at(d.PIPMFL, out2), gas.p(), gas.T(), out2, at(d.TERTAB, rows, row, 2), TP, d, d);
  gas.level_T() = kLevelFixed;
}

}  // namespace vorcalc
