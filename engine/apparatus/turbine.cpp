#include "engine/apparatus/turbine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/expansion.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/turbine_corrections.h"
#include "engine/apparatus/turbine_design.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::int32_t kPin = item_slot(corvane::formats::kTurbine, "PIN");
constexpr std::int32_t kPincnd = item_slot(corvane::formats::kTurbine, "PINCND");
constexpr std::int32_t kTin = item_slot(corvane::formats::kTurbine, "TIN");
constexpr std::int32_t kTout = item_slot(corvane::formats::kTurbine, "TOUT");
constexpr std::int32_t kDelt = item_slot(corvane::formats::kTurbine, "DELT");
constexpr std::int32_t kEthai = item_slot(corvane::formats::kTurbine, "ETHAI");
constexpr std::int32_t kEtham = item_slot(corvane::formats::kTurbine, "ETHAM");
constexpr std::int32_t kTucode = item_slot(corvane::formats::kTurbine, "TUCODE");
constexpr std::int32_t kDiain = item_slot(corvane::formats::kTurbine, "DIAIN");
constexpr std::int32_t kDiaout = item_slot(corvane::formats::kTurbine, "DIAOUT");
constexpr std::int32_t kPoutds = item_slot(corvane::formats::kTurbine, "POUTDS");
constexpr std::int32_t kDesmas = item_slot(corvane::formats::kTurbine, "DESMAS");
constexpr std::int32_t kPoutrt = item_slot(corvane::formats::kTurbine, "POUTRT");
constexpr std::int32_t kEthaid = item_slot(corvane::formats::kTurbine, "ETHAID");
constexpr std::int32_t kGdcode = item_slot(corvane::formats::kTurbine, "GDCODE");
constexpr std::int32_t kMainOutletCode = 2;
constexpr std::int32_t kSkipUnknown = 4;

// Base isentropic efficiency by turbine kind.
constexpr std::array<double, 10> kBaseEfficiency = {0.0,        f32(0.88),   f32(0.87), f32(0.84), f32(0.8948),
                                                    f32(0.9193), f32(0.80), f32(0.80), f32(0.9193), f32(0.9295)};
// Condenser pressure of the tables behind the corrections, bar.
constexpr double kCondenserPressure = f32(0.0508);
// Exhaust-loss table unit to kJ/kg (negative: a loss).
constexpr double kLossToEnthalpy = -2.023619989519119;
constexpr double kSonicLimit = 425.0;
constexpr std::int32_t kExhaustPasses = 20;

void efficiency_out_of_range(std::string_view kind, std::string_view key, std::int32_t no, double value) {
  write_fmt(kUnitMessages,
            "(/' 4.37 WARNING ---> THE SPECIFIED ',A10,' EFFIENCY MUST BE BETWEEN 0 AND 1'/"
            "19X,'FOR TURBINE (APPARATUS NUMBER ',I3,') BUT ',A5,' IS SPECIFIED ',F5.2,' .'/"
            "19X,'PROGRAM CONINUES WITH ',A5,' = 1 !'/)",
            kind, no, key, value, key);
}

// Whether the code digits fit the turbine kind; reports what does not.
bool code_fits(const std::array<std::int32_t, 5>& t, double poutrt, double ethai, double pincnd, double gdcode,
               double eps, std::int32_t no) {
  const std::int32_t t1 = t[0], t3 = t[2];
  if (t1 == 4 && poutrt >= eps && ethai >= eps) {
    write_fmt(kUnitMessages,
              "(/' 4.16 ERROR ---> GOVERNING STAGE PRESSURE POUTRT AND ISENTROPIC EFFICIENCY'/"
              "17X,'CANNOT BE SPECIFIED BOTH FOR A TURBINE (APPARATUS NUMBER ',I3,')'/17X,'WITH CODE t1=4 .'/)",
              no);
    CNTERR();
    return false;
  }
  if ((t1 == 5 && t3 != 1) || (t1 == 8 && (pincnd <= eps || (t3 != 2 && t3 != 3))) ||
      (t1 == 9 && t3 != 2 && t3 != 3)) {
    write_fmt(kUnitMessages, "(/' 4.18 ERROR ---> TUCODE DOES NOT FIT WITH TURBINE TYPE (APPARATUS NUMBER ',I3,').'/)",
              no);
    CNTERR();
    return false;
  }
  if (t1 >= 2 && t1 <= 4) {
    const auto g = static_cast<std::int32_t>(gdcode);
    if (!((g == 1 && t1 != 4) || g == 2)) {
      write_fmt(kUnitMessages,
                "(/' 4.17 ERROR ---> GDCODE DOES NOT FIT WITH TURBINE TYPE (APPARATUS NUMBER ',I3,').'/)", no);
      CNTERR();
      return false;
    }
  }
  return true;
}

// The properties of the turbine's medium: every state point is evaluated
// as the inlet pipe's medium.
struct Steam {
  double conc, medcod;
  std::int32_t pipe;
  Composition comp;
  double s(double p, double h) {
    std::int32_t k = pipe;
    return SPHMED(p, h, conc, medcod, k, comp);
  }
  double h(double p, double sv) const { return HPSMED(p, sv, conc, medcod, pipe, comp); }
  double T(double p, double hv) {
    std::int32_t k = pipe;
    return TPHMED(p, hv, conc, medcod, k, comp);
  }
  double v(double p, double hv) const { return VPHMED(p, hv, conc, medcod, pipe, comp); }
  double v_sat(double p) const { return VPXMED(p, 1.0, conc, medcod, pipe); }
  double x(double p, double hv) const { return XPHMED(p, hv, conc, medcod, pipe); }
};

// The work values of one call of the pass.
struct Work {
  std::int32_t no;
  std::array<std::int32_t, 5> t;
  double p1, h1, p2, h2, eta, pd;
  std::int32_t in, main;
};

// The exhaust loss of a condensing turbine: the exhaust point where the
// annulus velocity is subsonic, its loss kept in column 3 of the main
// outlet's enthalpies.
void exhaust_loss(Work& w, Steam& st, double s1, double area, Pipes pipes, double eps) {
  double mo = pipes.flow(w.main);
  if (mo < 1.0) {
    mo = pipes.flow(w.in);
    pipes.flow(w.main) = mo;
  }
  const double g = mo / (static_cast<double>(w.t[3]) * area);
  const double hb = st.h(kCondenserPressure, s1);
  const double he = w.h1 - (w.h1 - hb) * w.eta;
  const double xe = st.x(kCondenserPressure, he);
  double wet = 1.0 - xe < eps ? st.v(kCondenserPressure, he) / st.v_sat(kCondenserPressure)
                              : (f32(0.65) * xe + f32(0.35)) * xe;
  wet *= f32(0.87);
  double p = w.p2, c = 0.0;
  for (std::int32_t pass = 1; pass <= kExhaustPasses; ++pass) {
    w.h2 = he + wet * FIGURE(15, SAFLN(p));
    const double x = st.x(p, w.h2);
    const bool dry = 1.0 - x <= eps;
    c = g * x * (dry ? st.v(p, w.h2) : st.v_sat(p));
    if (c <= kSonicLimit) {
      w.p2 = p;
      if (x <= f32(0.85)) {
        write_fmt(kUnitMessages,
                  "(/' 4.33 WARNING ---> TOO WET STEAM FOUND AT TURBINE EXIT:'/19X,'- X = ',G14.7/"
                  "19X,'THIS MAY BE CAUSED BY PRESSURES IN THE PROCESS SCHEME,'/"
                  "19X,'WHICH ARE OUT OF RANGE FOR AN EXPANSION PROCESS OR BY'/"
                  "19X,'ISENTROPIC EFFICIENCIES WHICH ARE OUT OF RANGE.'/19X,'CALCULATION EXPERIMENTALLY CONTINUED !'/)",
                  x);
      }
      const double loss = FIGURE(16, c, area, static_cast<double>(w.t[2]));
      pipes.enthalpy_drop(w.main) =
          dry ? kLossToEnthalpy * loss : kLossToEnthalpy * loss * x * (f32(0.35) + f32(0.65) * x);
      return;
    }
    // Without a finite velocity (no annulus) no pressure raises the exit.
    if (!std::isfinite(c)) break;
    p = c * p / 400.0;
  }
  write_fmt(kUnitMessages,
            "(/' 4.32 WARNING ---> OUTLET VELOCITY FOUND TO BE SUPERSONIC:'/19X,'- VANN = ',G14.7,', PRH = ',G14.7/"
            "19X,'CHECK THE PRESSURE IN THE PROCESS SCHEME OR CHECK THE'/19X,'OUTLET AREA OF THE TURBINE !'/)",
            c, p);
}

// The modelled efficiency: the kind's base value with its corrections,
// and for condensing kinds the exhaust loss; gives h2 and eta.
void efficiency_model(Work& w, Steam& st, TurbineRecord& rec, std::int32_t position, Pipes pipes,
                      ApparatusTable apps, const IterationControl& run) {
  const double eps = run.EPS;
  const std::int32_t t1 = w.t[0];
  const auto it = [&](std::int32_t slot) { return item(apps, position, slot); };
  const double desmas = it(kDesmas), poutds = it(kPoutds), diain = it(kDiain), diaout = it(kDiaout);
  const double area = diaout * f32(3.1415927410125732) * desmas;
  double ethaid = it(kEthaid);
  if (ethaid < 0.0) ethaid = kBaseEfficiency[static_cast<std::size_t>(t1)];
  w.eta = ethaid > 10.0 ? f32(0.01) * ethaid : ethaid;
  double pt = w.p1, pr = 0.0;
  if (t1 == 1) {
    pt = f32(0.98) * w.p1;
    pr = w.pd <= eps ? pt / poutds : f32(0.98) * w.pd / poutds;
  }
  const double s1 = st.s(pt, w.h1);
  if (run.ITER != 0) {
    const double min = pipes.flow(w.in);
    double& desvol = rec.desvol();
    if (desvol <= eps) desvol = st.v(pt, w.h1) * min;
    const double lnv = desvol > 0.0 ? std::log(desvol) : 0.0;
    const double rp = poutds / w.p1;
    const double fm = t1 >= 2 && t1 <= 4 && desmas > 0.0 ? min / desmas : 1.0;
    const double volume = static_cast<double>(w.t[1]) / desvol;
    const auto c = [](std::int32_t nr, double x, double y = 0.0, double z = 0.0, double v = 0.0) {
      return FIGURE(nr, x, y, z, v);
    };
    const auto c14 = [&] { return c(14, w.h1, w.p1, s1); };
    switch (t1) {
      case 1: w.eta = c(13, pr, desvol); break;
      case 2:
        w.eta *= c(1, t1, volume);
        if (ISDEF(diain)) w.eta *= c(7, diain);
        w.eta *= c(6, rp, lnv);
        if (ISDEF(diain)) w.eta *= c(8, 1.0 - fm, diain);
        w.eta *= c(9, fm, rp) * c(12, fm, rp, w.t[4]);
        break;
      case 3: w.eta *= c(1, t1, volume) * c(10, rp, lnv) * c(11, 1.0 - fm, rp) * c(12, fm, rp, w.t[4]); break;
      case 4: {
        const double poutrt = it(kPoutrt);
        const double r = poutrt > eps ? poutrt / w.p1 : 0.625;
        w.eta *= c(1, t1, volume);
        w.eta *= c(2, 0.625 - r, desvol);
        w.eta *= c14();
        w.eta *= c(4, fm, 0.625 - r);
        w.eta *= c(3, SAFLOG(fm));
        w.eta *= c(5, fm);
        break;
      }
      case 6: case 7: {
        const double fm2 = desmas > 0.0 ? min / desmas : 1.0;
        const double q = (w.h1 - st.h(poutds, s1)) / (st.T(w.p1, w.h1) + 273.1499938964844);
        w.eta *= c(19, q, diaout, c(t1 == 6 ? 17 : 18, poutds / w.pd, fm2), w.t[2]);
        break;
      }
      case 8: {
        w.eta *= c(1, t1, volume);
        w.eta *= c14();
        const double ha = st.h(it(kPincnd), s1), hb = st.h(kCondenserPressure, s1);
        w.eta *= 1.0 + f32(0.01) * 1.25 * (ha - hb) / (w.h1 - hb);
        break;
      }
      default:  // 5 and 9
        w.eta *= c(1, t1, volume);
        w.eta *= c14();
    }
  }
  w.h2 = w.h1 - (w.h1 - st.h(w.p2, s1)) * w.eta;
  pipes.enthalpy_drop(w.main) = 0.0;
  if ((t1 == 5 || t1 == 8 || t1 == 9) && run.ITER != 0) exhaust_loss(w, st, s1, area, pipes, eps);
  w.eta = (w.h1 - w.h2) / (w.h1 - st.h(w.p2, st.s(w.p1, w.h1)));
}

}  // namespace

void DEFTURB(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kTurbine, eeqcod, apname);
}

void CALTURB(std::int32_t position, std::int32_t& status, PassData& d) {
  const double eps = d.EPS;
  Pipes pipes = d;
  const auto it = [&](std::int32_t slot) -> double& { return item(d, position, slot); };
  Work w{};
  w.no = at(d.APNUM, position);

  double& etham = it(kEtham);
  if (!ISDEF(etham) || etham < 0.0 || etham > 1.0) {
    if (ISDEF(etham)) efficiency_out_of_range("MECHANICAL", "ETHAM", w.no, etham);
    etham = 1.0;
  }
  w.eta = it(kEthai);
  if (ISDEF(w.eta) && (w.eta < 0.0 || w.eta > 1.0)) {
    efficiency_out_of_range("ISENTROPIC", "ETHAI", w.no, w.eta);
    it(kEthai) = w.eta = 1.0;
  }

  // TUCODE's digits, each from the code scaled down by the single-precision tenth.
  double scaled = it(kTucode);
  for (std::size_t k = 5; k-- > 0;) {
    w.t[k] = static_cast<std::int32_t>(std::fmod(scaled, 10.0));
    scaled *= f32(0.1);
  }
  const std::int32_t t1 = w.t[0];
  TurbineRecord rec(position, d, d.NTURB);
  rec.poutrt() = it(kPoutrt);
  w.h1 = w.h2 = w.pd = kNotGiven;
  if (t1 != 0 && !code_fits(w.t, it(kPoutrt), w.eta, it(kPincnd), it(kGdcode), eps, w.no)) return;

  const SidePipes s = side_pipes(position, kSide2, d);
  if (s.nin != 1) {
    write_fmt(kUnitMessages,
              "(/' 4.12 ERROR ---> NUMBER OF INLET PIPES OF TURBINE IS NOT CORRECT.'/"
              "17X,'NUMBER OF INLET PIPES OF TURBINE SHOULD BE: 1 !'/17X,'(APPARATUS NUMBER ',I3,').'/)",
              w.no);
    CNTERR();
    return;
  }
  w.in = s.in[0];
  const auto outlets = std::span<const std::int32_t>(s.out).first(static_cast<std::size_t>(s.nout));
  if (status == kNotVisited) status = kVisited;
  const std::int32_t entries = s.nin + s.nout;

  if (status > 7) {
    if (d.NDLOAD > 0 && rec.lbleed(1) > 0) {
      if (CONLAW(position, w.eta, w.t, rec, s, d, d, d) == 1) return;
    } else {
      const double pin = it(kPin);
      if (pin > eps) {
        PSETIN(s.in, 1, pin, kLevelComputed, pipes);
      } else {
        double p = 0.0;
        std::int32_t mode = kSkipUnknown;
        if (PLOW(eps, s.in, 1, p, mode, pipes) == 1) return;
      }
      if (pipes.finish(w.in).level_p() < kLevelComputed) return;
      double p = 0.0;
      std::int32_t mode = kSkipUnknown;
      if (PHIGH(eps, s.out, s.nout, p, mode, pipes) == 1) return;
    }
  }

  // The inlet's entry of the design record: the last of the turbine's
  // pipes, behind the governing stage's exit where the record has one.
  const std::int32_t inlet_entry = rec.lbleed(entries) == 0 && rec.lbleed(entries + 1) > 0 ? entries + 1 : entries;
  if (it(kDesmas) < eps) it(kDesmas) = rec.mbleed(inlet_entry);
  status = kPressuresSet;
  if (d.NDLOAD != 0) {
    if (it(kPoutds) < eps) it(kPoutds) = rec.pbleed(1);
    w.pd = rec.pbleed(inlet_entry);
  }

  w.p1 = pipes.finish(w.in).p();
  w.main = 0;
  for (std::int32_t k : outlets)
    if (pipes.start_code(k) == kMainOutletCode) w.main = k;
  if (w.main == 0) {
    write_fmt(kUnitMessages,
              "(/' 4.21 ERROR   ---> TURBINE (APPARATUS NUMBER ',I5,')'/"
              "19X,'NO OUTLET PIPE FOUND. ASSIGN PIPE  CODE = 2 TO OULET PIPE OF TURBINE!'/)",
              w.no);
    CNTERR();
    return;
  }
  w.p2 = pipes.start(w.main).p();
  const auto pressure_known = [&](std::int32_t k) { return pipes.start(k).known_p(); };
  if (std::ranges::any_of(outlets, [&](std::int32_t k) { return pressure_known(k) && pipes.start(k).p() < w.p2; })) {
    write_fmt(kUnitMessages,
              "(/' 4.57 WARNING ---> TURBINE (APPARATUS NUMBER ',I5,')'/"
              "19X,'BLEED PRESSURE LOWER THAN OUTLET PRESSURE!'/)",
              w.no);
  }

  // The stream data settle pipe states only; the turbine keeps its own status.
  std::int32_t missing = 0, stream_status = status;
  const std::int32_t main_list[] = {w.main};
  StreamData v{it(kTout), it(kTin), kNotGiven, kNotGiven, it(kDelt)};
  PTDAT2(w.no, missing, stream_status, {main_list, s.in, 1, 1}, v, d);
  const bool h1_known = pipes.finish(w.in).known_h();
  const bool h2_known = pipes.start(w.main).known_h();
  if (h1_known) w.h1 = pipes.finish(w.in).h();
  if (h2_known) w.h2 = pipes.start(w.main).h();

  const double conc = pipes.mass_fraction(w.in), medcod = pipes.medium(w.in);
  Steam st{conc, medcod, w.in, pipes.composition()};
  bool h1_open = !h1_known;
  if (h1_known && h2_known) {
    if (w.eta > eps) {
      write_fmt(kUnitMessages,
                "(/' 4.19 WARNING ---> TOO MUCH DATA AVAILABLE FOR TURBINE (APPARATUS NUMBER ',I3,').'/"
                "19X,'INLET, OUTLET ENTHALPY AND EFFICIENCY HAVE BEEN SPECIFIED'/"
                "19X,'OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE'/"
                "19X,'SPECIFIED ISENTROPIC EFFICIENCY MAY NOT BE IN ACCORDANCE'/19X,'WITH THESE CONDITIONS.'/"
                "19X,'INPUT EFFICIENCY WILL BE IGNORED !'/)",
                w.no);
      it(kEthai) = kNotGiven;
    }
    w.eta = (w.h1 - w.h2) / (w.h1 - st.h(w.p2, st.s(w.p1, w.h1)));
  } else {
    if (it(kPoutds) < eps) it(kPoutds) = w.p2;
    if (w.pd < eps) w.pd = w.p1;
    if (d.NDLOAD == 0) rec.desvol() = 0.0;
    if (h1_known && w.eta < eps && t1 > 0) efficiency_model(w, st, rec, position, d, d, d);
    if (h1_open && h2_known && w.eta > eps) {
      ISNEND(w.no, w.in, w.main, w.p1, w.p2, w.h1, w.h2, w.eta, conc, conc, d, eps);
      h1_open = false;
    }
  }
  if (h1_open || w.eta < 0.0) return;
  // An outlet whose pressure is still open has no state on the line yet:
  // the turbine waits for the sweep that finds it.
  if (!std::ranges::all_of(outlets, pressure_known)) return;

  const ExpansionLine line{w.p1, w.h1, w.p2, w.eta, conc, conc, conc, medcod, w.in};
  // The governing stage's exit as given, or off design as the cone law found it.
  if (rec.poutrt() > eps)
    EXPLIN(line, w.h2, 1, rec.poutrt(), rec.houtrt(), kStraightLine, eps, st.comp);
  const std::int32_t shape = t1 == 5 || t1 == 8 || t1 == 9 ? w.t[4] : kStraightLine;
  for (std::int32_t k : outlets) {
    const PipeEnd e = pipes.start(k);
    if (e.level_h() == kLevelFixed) continue;
    EXPLIN(line, w.h2, 1, e.p(), e.h(), shape, eps, st.comp);
    e.level_h() = kLevelComputed;
  }
  pipes.start(w.main).h() = w.h2;
  if (PIPSTA(kSelectStart, s.nout, s.out, missing, d)) return;
  status = kComplete;
  pipes.start(w.main).h() = w.h2 - pipes.enthalpy_drop(w.main);
}

}  // namespace vorcalc
