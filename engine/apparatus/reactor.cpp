#include "engine/apparatus/reactor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/shift_equilibria.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kPin = item_slot(ty::kReactor, "PIN");
constexpr std::int32_t kPout = item_slot(ty::kReactor, "POUT");
constexpr std::int32_t kDelp = item_slot(ty::kReactor, "DELP");
constexpr std::int32_t kTin = item_slot(ty::kReactor, "TIN");
constexpr std::int32_t kDele = item_slot(ty::kReactor, "DELE");
constexpr std::int32_t kMaxit = item_slot(ty::kReactor, "MAXIT");
constexpr std::int32_t kRmass1 = item_slot(ty::kReactor, "RMASS(1)");
constexpr std::int32_t kEstmas = item_slot(ty::kReactor, "ESTMAS");
constexpr std::int32_t kPreact = item_slot(ty::kReactor, "PREACT");
constexpr std::int32_t kEstpgs = item_slot(ty::kReactor, "ESTPGS");
constexpr std::int32_t kTwgs = item_slot(ty::kReactor, "TWGS");
constexpr std::int32_t kTch4r = item_slot(ty::kReactor, "TCH4R");
constexpr std::int32_t kTruser = item_slot(ty::kReactor, "TRUSER");

constexpr std::int32_t kMaxInlets = 5;
// How closely the outlet temperature must give back the outlet enthalpy.
constexpr double kEnthalpyMatch = 1e-3;
constexpr double kDefaultSteps = 25.0, kDefaultFlow = 1.0;
// The reactions address the species database by position; the species
// file must hold these species there.
constexpr std::int32_t kCO = 7, kCO2 = 9, kCH4 = 11, kH2 = 24, kH2O = 25;
constexpr struct {
  std::int32_t position;
  const char* name;
} kFixedSpecies[] = {{kCO, "CO"}, {kCO2, "CO2"}, {kCH4, "CH4"}, {kH2, "H2"}, {kH2O, "H2O"}};
// The convergence test looks at the first positions only.
constexpr std::size_t kTestedPositions = 15;

using Vector = std::array<double, kMaxSpecies>;
double& amount(Vector& v, std::int32_t position) { return v[static_cast<std::size_t>(position - 1)]; }

// A stop of the reactor: its message is written, the error counted.
[[noreturn]] void stop_reactor() {
  CNTERR();
  corvane::runtime::stop_run();
}

// The species file must hold the reacting species where the reactions
// look for them; a file that does not is refused (counted).
bool species_in_place(std::int32_t no) {
  bool ok = true;
  for (const auto& s : kFixedSpecies) {
    if (GASDATA.SPNAME[static_cast<std::size_t>(s.position - 1)] == s.name) continue;
    write_fmt(kUnitMessages,
              "(/' 3.124 ERROR   ---> THE SPECIES FILE HOLDS ',A,' AT POSITION ',I3,', NOT ',A/"
              "'                     THE REACTOR (APPARATUS NUMBER ',I3,') NEEDS IT THERE!'/)",
              GASDATA.SPNAME[static_cast<std::size_t>(s.position - 1)].trim(), s.position, s.name, no);
    CNTERR();
    ok = false;
  }
  return ok;
}

// The first main iteration's mass flows: RMASS(i) of ESTMAS for every
// inlet when all are given, else an equal share (3.123 with more than one
// inlet); the outlet carries ESTMAS.
void seed_flows(std::int32_t position, std::int32_t no, const StageLists& s, std::int32_t out, ApparatusTable apps,
                Pipes pipes) {
  const double estmas = item(apps, position, kEstmas), m = ISDEF(estmas) ? estmas : kDefaultFlow;
  bool all_given = true;
  for (std::int32_t i = 0; i < s.nin; ++i) all_given = all_given && ISDEF(item(apps, position, kRmass1 + i));
  if (!all_given && s.nin > 1) {
    write_fmt(kUnitMessages,
              "(/' 3.123 WARNING ---> IF MORE THEN ONE INLETPIPE IS CON','NECTED TO A REACTOR'/"
              "'                    (APPARATUS NR. ',I3,'), YOU MUST ','SPECIFY RMASS!'/)",
              no);
  }
  for (std::int32_t i = 0; i < s.nin; ++i) {
    const std::int32_t k = s.inlets[static_cast<std::size_t>(i)];
    pipes.flow(k) = all_given ? item(apps, position, kRmass1 + i) * m : m / s.nin;
    pipes.set_mark(k, kLevelComputed);
  }
  pipes.flow(out) = m;
  pipes.set_mark(out, kLevelComputed);
}

// The reaction pressure: PREACT; else the outlet's pressure after the
// first main iteration, in it ESTPGS or PIN. False when none is known.
bool reaction_pressure(std::int32_t position, std::int32_t out, ApparatusTable apps, Pipes pipes,
                       const IterationControl& run, double& p) {
  const auto value = [&](std::int32_t slot) { return item(apps, position, slot); };
  if (ISDEF(value(kPreact))) {
    p = value(kPreact);
  } else if (run.ITER > 0) {
    p = pipes.start(out).p();
  } else if (ISDEF(value(kEstpgs))) {
    p = value(kEstpgs);
  } else if (ISDEF(value(kPin))) {
    p = value(kPin);
  } else {
    return false;
  }
  return true;
}

// The outlet's composition from the amounts; a species the reactions
// produced that is not yet a component joins the list (1.19 and stop
// beyond MAXCOM): `counts` (NCOMP) grows with it.
void outlet_composition(std::int32_t out, const Vector& v, const CompositionTables& c, RunCounts& counts) {
  double S = 0.0;
  for (double a : v) S += a;
  if (S <= 0.0) return;
  const std::span<corvane::runtime::Text<8>> names{const_cast<corvane::runtime::Text<8>*>(c.COMPNM.data()),
                                                   c.COMPNM.size()};
  for (std::int32_t s = 1; s <= kMaxSpecies; ++s) {
    const double a = v[static_cast<std::size_t>(s - 1)];
    const SpeciesName& name = GASDATA.SPNAME[static_cast<std::size_t>(s - 1)];
    std::int32_t j = 0;
    for (std::int32_t k = 1; k <= counts.NCOMP && j == 0; ++k)
      if (names[static_cast<std::size_t>(k - 1)] == name.view()) j = k;
    if (j == 0) {
      if (a == 0.0) continue;
      if (counts.NCOMP + 1 > counts.MAXCOM) {
        write_fmt(kUnitMessages,
                  "(/' 1.19 ERROR   --->  NAMELIST &CYCLE'/"
                  "'                    NUMBER OF COMPONENTS FOUND:',I3/"
                  "'                    DEFAULT NO MORE ALLOWED THAN:',I3/"
                  "'                    CHANGE THE PARAMETER MAXCOM IN',' NAMELIST &CYCLE!'/)",
                  counts.NCOMP + 1, counts.MAXCOM);
        stop_reactor();
      }
      j = ++counts.NCOMP;
      names[static_cast<std::size_t>(j - 1)] = name.view();
      at(c.CMPIDX, j) = s;
    }
    at(c.PIPCMP, counts.NLIN + 7, out, j) = a / S;
  }
  MIXMM(out, c.PIPCMP, c.CMPIDX, counts.NLIN, counts.NCOMP, c.PIPMM);
}

}  // namespace

double shift_constant(double t) {
  const double T = f32(t + 273.15);
  return std::pow(10.0, f32(-6.959) + f32(1.565) * SAFLOG(T) + f32(2489.0) / T - f32(6.6e-5) * T -
                            f32(23000.0) / (T * T));
}

double reforming_constant(double t) {
  const double T = f32(t + 273.15);
  return std::pow(10.0, f32(-7.821) + f32(6.811) * SAFLOG(T) - f32(10042.0) / T - f32(0.001168) * T +
                            f32(2000.0) / (T * T));
}

bool RXCONV(std::span<const double> now, std::span<const double> old, double tol) {
  double largest = 0.0, deviation = 0.0;
  for (std::size_t i = 0; i < kTestedPositions; ++i) {
    // A position that was empty: its new amount itself; one that stays
    // empty repeats the deviation before it.
    if (old[i] != 0.0)
      deviation = std::fabs((now[i] - old[i]) / old[i]);
    else if (now[i] != 0.0)
      deviation = now[i];
    else if (i == 0)
      deviation = now[0];
    largest = std::max(largest, deviation);
  }
  return largest < tol / 10.0;
}

void DEFREAC(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(ty::kReactor, eeqcod, apname);
  const auto slot = [&](std::int32_t k) -> double& { return data[static_cast<std::size_t>(k - 1)]; };
  if (!ISDEF(slot(kDele))) slot(kDele) = 0.0;
  if (!ISDEF(slot(kMaxit))) slot(kMaxit) = kDefaultSteps;
  if (!ISDEF(slot(kEstmas))) slot(kEstmas) = kDefaultFlow;
  if (ISDEF(slot(kPout))) slot(kPreact) = slot(kEstpgs) = slot(kPout);
}

void CMREAC(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  if (s.nin < 1 || s.nin > kMaxInlets || s.nout != 1) {
    write_fmt(kUnitMessages,
              "(/' 3.122 ERROR   ---> CONNECTED TO A REACTOR (APPARATUS ','NUMBER ',I3,')'/"
              "'                     MUST BE 1 INLET AND 1 OUTLETPIPE!'/)",
              no);
    stop_reactor();
  }
  if (!species_in_place(no)) return;
  const std::int32_t out = s.outlets[0];
  const auto value = [&](std::int32_t slot) { return item(d, position, slot); };

  if (d.ITER == 0) seed_flows(position, no, s, out, d, d);
  Vector v{};
  for (std::int32_t i = 0; i < s.nin; ++i) {
    const std::int32_t p = s.inlets[static_cast<std::size_t>(i)];
    for (std::int32_t j = 1; j <= d.NCOMP; ++j) {
      const std::int32_t k = at(d.CMPIDX, j);
      if (k < 1 || k > kMaxSpecies) continue;
      amount(v, k) += at(d.PIPCMP, d.NLIN + 7, p, j) * at(d.PIPMFL, p) / at(d.PIPMM, p);
    }
  }
  double A = 0.0;
  for (double a : v) A += a;

  double P = 0.0;
  if (A > 0.0 && reaction_pressure(position, out, d, d, d, P)) {
    for (double& a : v) a *= P / A;
    const bool shift = ISDEF(value(kTwgs)), reform = ISDEF(value(kTch4r)), user = ISDEF(value(kTruser));
    const double Ks = shift ? shift_constant(value(kTwgs)) : 0.0;
    const double Kr = reform ? reforming_constant(value(kTch4r)) : 0.0;
    const auto steps = static_cast<std::int32_t>(value(kMaxit));
    std::int32_t done = 0;
    bool converged = false;
    while (done < steps && !converged) {
      // Reforming adds two moles per extent: the amounts are brought back
      // to partial pressures at P before every step, so that the
      // equilibria hold at the reaction pressure.
      double sum = 0.0;
      for (double a : v) sum += a;
      for (double& a : v) a *= P / sum;
      const Vector before = v;
      bool failed = false;
      if (reform) REFEQ(Kr, amount(v, kCH4), amount(v, kH2O), amount(v, kCO), amount(v, kH2), failed);
      if (failed) stop_reactor();
      if (shift) WGSR(Ks, amount(v, kCO2), amount(v, kH2), amount(v, kCO), amount(v, kH2O), failed);
      if (failed) stop_reactor();
      if (user) USREAC(no, item(d, position, kTruser), v);
      ++done;
      converged = RXCONV(v, before, d.EPS);
    }
    if (!converged) {
      write_fmt(kUnitMessages,
                "(/' 3.121 WARNING ---> NO CONVERGENCE IN CALCULATION OF ','COMPOSITION IN A REACTOR'/"
                "'                     (APPARATUS NR. ',I3,') ITERATIONS ','INHIBITED AFTER ',I3,' STEPS!'/"
                "'                     FOR A SOLUTION TO THIS PROBLEM, ','SEE THE USERMANUAL PART III.'/)",
                no, done);
    }
  }
  outlet_composition(out, v, d, d);
}

void CALREAC(std::int32_t position, std::int32_t& status, PassData& d) {
  const std::int32_t n = d.NLIN;
  const SidePipes s = side_pipes(position, kSide2, d);
  // The composition stage stops the run for a reactor without these pipes.
  if (s.nin < 1 || s.nout < 1) return;
  if (status > kVisited) status = kVisited;
  if (status > kPressuresSet) {
    // Settled on copies: a pressure found in one main iteration is no data.
    double pin = item(d, position, kPin), pout = item(d, position, kPout);
    if (PRSLK2(d.EPS, s.nout, s.out, pout, s.nin, s.in, pin, item(d, position, kDelp), d) != 0)
      return;
    status = kPressuresSet;
  }
  const std::int32_t in = s.in[0], out = s.out[0];
  if (ISDEF(item(d, position, kTin))) SETKNOWN(n, in, kPipeEnd, item(d, position, kTin), kLevelFixed, d.KNWT, d.PIPT);
  std::int32_t missing = 0;
  if (PIPSTA(kSelectEnd, s.nin, s.in, missing, d)) return;
  double h = d.end(in, kPipeEnd).h();
  if (d.ITER > 0 && at(d.PIPMFL, in) != 0.0) h -= item(d, position, kDele) / at(d.PIPMFL, in);
  SETKNOWN(n, out, kPipeStart, h, kLevelComputed, d.KNWH, d.PIPH);
  const PipeEnd outlet = d.end(out, kPipeStart);
  const Composition comp = Pipes(d).composition();
  std::int32_t pipe = out;
  const double T = TPHMED(outlet.p(), h, at(d.PIPXI, out), at(d.MEDCOD, out), pipe, comp);
  // The temperature search gives 0 silently when it finds no bracket: an
  // outlet temperature that does not give back its enthalpy is an error.
  pipe = out;
  const double back = HPTMED(outlet.p(), T, at(d.PIPXI, out), at(d.MEDCOD, out), pipe, comp);
  if (!(std::fabs(back - h) <= kEnthalpyMatch * std::max(1.0, std::fabs(h)))) {
    write_fmt(kUnitMessages,
              "(/' 4.271 ERROR ---> NO OUTLET TEMPERATURE FITS THE OUTLET ENTHALPY OF A REACTOR'/"
              "'                    (APPARATUS NUMBER ',I3,', H = ',G14.7,' KJ/KG)'/)",
              at(d.APNUM, position), h);
    CNTERR();
    return;
  }
  SETKNOWN(n, out, kPipeStart, T, kLevelComputed, d.KNWT, d.PIPT);
  status = kComplete;
  if (d.ITER == 0) {
    for (std::int32_t i = 0; i < s.nin; ++i) d.PIPMRK.set(s.in[static_cast<std::size_t>(i)], kLevelComputed);
    d.PIPMRK.set(out, kLevelComputed);
  }
}

}  // namespace vorcalc
