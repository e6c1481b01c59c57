#include <array>
#include <cmath>
#include <vector>

#include "engine/apparatus/turbine_design.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/item_table.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kPin = item_slot(ty::kTurbine, "PIN");
constexpr std::int32_t kPincnd = item_slot(ty::kTurbine, "PINCND");
constexpr std::int32_t kGdcode = item_slot(ty::kTurbine, "GDCODE");
constexpr std::int32_t kStopAtUnknown = 0;

}  // namespace

TurbineRecord::TurbineRecord(std::int32_t position, TurbineDriveTables& t, std::int32_t nturb)
    : t_(t),
      nturb_(nturb),
      p_(position),
      row_(position >= 1 && position <= nturb &&
           t.TURDVL.size() >= static_cast<std::size_t>(nturb) &&
           t.TURAUX.size() >= static_cast<std::size_t>(nturb) &&
           t.TURHRT.size() >= static_cast<std::size_t>(nturb) &&
           t.TURBLP.size() >= static_cast<std::size_t>(10 * nturb)) {}

double TurbineRecord::table(std::span<double> t, std::int32_t k) const {
  return row_ && k >= 1 && k <= 10 ? at(t, nturb_, p_, k) : 0.0;
}
std::int32_t TurbineRecord::lbleed(std::int32_t k) const {
  return row_ && k >= 1 && k <= 10 ? at(t_.TURBLP, nturb_, p_, k) : 0;
}
double TurbineRecord::pbleed(std::int32_t k) const { return table(t_.TURPBL, k); }
double TurbineRecord::vbleed(std::int32_t k) const { return table(t_.TURVBL, k); }
double TurbineRecord::mbleed(std::int32_t k) const { return table(t_.TURMBL, k); }
double& TurbineRecord::desvol() { return row_ ? at(t_.TURDVL, p_) : spare_[0]; }
double& TurbineRecord::houtrt() { return row_ ? at(t_.TURHRT, p_) : spare_[1]; }
double& TurbineRecord::poutrt() { return row_ ? at(t_.TURAUX, p_) : spare_[2]; }

double CONSTP(double px, double pk, double m, double vx, double vk, double pxd, double pkd, double md, double vxd,
              double vkd) {
  const double n = SAFLN(px / pk) / SAFLN(vk / vx);
  double c = f32(-8888.8);
  if (n > 0.5 && n < 2.0) {
    const double nd = SAFLN(pxd / pkd) / SAFLN(vkd / vxd);
    const double ratio = std::pow(pxd / pkd, (1.0 + nd) / nd);
    c = (ratio - 1.0) * (vk / pk) * (pkd / vkd) * (m / md) * (m / md) + 1.0;
  }
  double p = 0.0;
  if (c > 0.0) {
    p = pk * std::pow(c, n / (1.0 + n));
  } else {
    write_fmt(kUnitMessages,
              "(/' 4.34 WARNING ---> BLEEDERPRESSURE CALCULATED WITH THE =CONE-LAW= :'//"
              "19X,'- DESIGN BLEEDER PRESSURE = ',F8.4/19X,'- CONS2                   = ',F8.2/"
              "19X,'- POLYTROPE EXPONENT      = ',F8.4/)",
              pxd, c, n);
    p = SAFSQR(pk * pk + (m / md) * (m / md) * (pxd * pxd - pkd * pkd));
  }
  return std::min((p + px) / 2.0, 1.5 * pxd);
}

std::int32_t CONLAW(std::int32_t position, double eta, const std::array<std::int32_t, 5>& TUDIGIT, TurbineRecord& rec,
                    const SidePipes& s, Pipes pipes, ApparatusTable apps, const IterationControl& run) {
  const double eps = run.EPS;
  const std::int32_t t1 = TUDIGIT[0];
  // The entries that are pipes (the governing stage's exit, pipe 0, is
  // held in POUTRT and takes no part in the sweeps), by original index.
  std::vector<std::int32_t> entry;
  for (std::int32_t k = 1; k <= 10 && static_cast<std::int32_t>(entry.size()) < s.nin + s.nout; ++k)
    if (rec.lbleed(k) > 0) entry.push_back(k);
  const auto n = static_cast<std::int32_t>(entry.size());
  if (n < 2) return 1;
  const auto idx = [&](std::int32_t j) { return entry[static_cast<std::size_t>(j - 1)]; };
  const auto pipe = [&](std::int32_t j) { return rec.lbleed(idx(j)); };
  const Composition comp = pipes.composition();
  const auto volume = [&](std::int32_t l, std::int32_t end) {
    const PipeEnd e = pipes.end(l, end);
    return VPHMED(e.p(), e.h(), pipes.mass_fraction(l), pipes.medium(l), -l, comp);
  };
  const std::int32_t inlet = s.in[0];

  double po = 0.0;
  std::int32_t mode = kStopAtUnknown;
  const std::int32_t outlet_list[] = {pipe(1)};
  PHIGH(eps, outlet_list, 1, po, mode, pipes);
  double pin = item(apps, position, kPin);
  if (pin > eps) {
    PSETIN(s.in, 1, pin, kLevelFixed, pipes);
  } else {
    mode = kStopAtUnknown;
    if (PLOW(eps, s.in, 1, pin, mode, pipes) == 1) pin = 0.0;
  }
  const auto gdcode = static_cast<std::int32_t>(item(apps, position, kGdcode));
  if ((pin < eps && po < eps) || (gdcode == 2 && (pin < eps || po < eps))) return 1;
  const bool from_outlet = gdcode == 1 || t1 == 1 || t1 == 5;
  const std::int32_t bleeds = n - 2;

  const auto set_start = [&](std::int32_t l, double p) {
    const std::int32_t list[] = {l};
    PSETOUT(list, 1, p, kLevelComputed, pipes);
  };
  if (run.ITER < 1) {
    if (pin > eps && po > eps && from_outlet) {
      write_fmt(kUnitMessages,
                "(/' 4.36 WARNING ---> TOO MUCH DATA AVAILABLE FOR APPARATUS NUMBER ',I3,' .'/"
                "19X,'FOR THIS TURBINE GDCODE=1 HAS BEEN BEEN SPECIFIED AND THE INLET'/"
                "19X,'PRESSURE IS COMPUTABLE FROM THE INPUT OR FROM UPSTREAM'/19X,'APPARATUS.'/"
                "19X,'THE INLET PRESSURE WILL BE IGNORED AND RECALCULATED USING'/19X,'STODOLA''S FORMULA !'/)",
                apps.number(position));
    }
    if (po > eps && from_outlet) {
      const std::int32_t list[] = {pipe(n)};
      PSETIN(list, 1, run.DFACTR * rec.pbleed(idx(n)), kLevelComputed, pipes);
    }
    if (po < eps) set_start(pipe(1), run.DFACTR * rec.pbleed(idx(1)));
    for (std::int32_t k = 2; k <= n - 1; ++k) set_start(pipe(k), run.DFACTR * rec.pbleed(idx(k)));
  } else if (po >= eps) {
    double m = 0.0;
    for (std::int32_t j = 1; j <= bleeds; ++j) {
      const std::int32_t lk = pipe(j), lx = pipe(j + 1);
      m += pipes.flow(lk);
      const double px = CONSTP(pipes.start(lx).p(), pipes.start(lk).p(), m,
                               volume(lx, kPipeStart), volume(lk, kPipeStart), rec.pbleed(idx(j + 1)),
                               rec.pbleed(idx(j)), rec.mbleed(idx(j + 1)), rec.vbleed(idx(j + 1)), rec.vbleed(idx(j)));
      if (!(t1 == 4 && eta <= eps && j == bleeds)) set_start(lx, px);
      rec.poutrt() = px;
    }
    if (from_outlet) {
      const std::int32_t lk = pipe(n - 1);
      const double px = CONSTP(pipes.finish(inlet).p(), pipes.start(lk).p(), pipes.flow(inlet),
                               volume(inlet, kPipeEnd), volume(lk, kPipeStart), rec.pbleed(idx(n)),
                               rec.pbleed(idx(n - 1)), rec.mbleed(idx(n)), rec.vbleed(idx(n)), rec.vbleed(idx(n - 1)));
      PSETIN(s.in, 1, px, kLevelComputed, pipes);
    }
  } else {
    double m = pipes.flow(inlet);
    for (std::int32_t k = 2; k <= n; ++k) {
      const std::int32_t jk = n + 2 - k, jx = n + 1 - k, lk = pipe(jk), lx = pipe(jx);
      const double px = CONSTP(pipes.start(lx).p(), pipes.start(lk).p(), m,
                               volume(lx, kPipeStart), volume(lk, kPipeStart), rec.pbleed(idx(jx)),
                               rec.pbleed(idx(jk)), rec.mbleed(idx(jk)), rec.vbleed(idx(jx)), rec.vbleed(idx(jk)));
      if (!(t1 == 4 && eta <= eps && k == 2)) set_start(lx, px);
      if (k == 2) rec.poutrt() = px;
      m -= pipes.flow(lx);
    }
  }

  double& pincnd = item(apps, position, kPincnd);
  if (pincnd > eps) {
    for (std::int32_t k = 2; k <= n - 1; ++k) {
      if (std::abs(rec.pbleed(idx(k)) - pincnd) <= eps) {
        pincnd = pipes.start(pipe(k)).p();
        break;
      }
    }
  }
  return 0;
}

}  // namespace vorcalc
