#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/apparatus/turbine_design.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::size_t kEntries = kDesignEntries;

struct Entries {
  std::array<std::int32_t, kEntries> l{};
  std::array<double, kEntries> p{}, v{}, m{};
  std::size_t count = 0;
};

// The value lines of the record: five values, then a continuation line.
void value_lines(const char* letter, std::span<const double> values) {
  const std::size_t first = std::min<std::size_t>(values.size(), 5);
  write_fmt(kUnitOffDesign, "('    ',A,'BLEED=',5(F11.5,','))", letter, values.first(first));
  if (values.size() > first) write_fmt(kUnitOffDesign, "(11X,5(F11.5,','))", values.subspan(first));
}

}  // namespace

void PLDTURB(std::int32_t position, std::int32_t nprint, Pipes pipes, ApparatusTable apps, TurbineDriveTables& t,
             std::int32_t nturb, double eps) {
  const std::int32_t nl = pipes.count();
  const std::int32_t no = apps.number(position);
  TurbineRecord rec(position, t, nturb);
  const Composition comp = pipes.composition();
  const auto volume = [&](std::int32_t l, double p, double h) {
    return VPHMED(p, h, pipes.mass_fraction(l), pipes.medium(l), l, comp);
  };

  Entries e;
  std::size_t connected = 0;
  bool full = false;
  const auto add = [&](std::int32_t l, double p, double v) {
    if (e.count == kEntries) {
      full = true;
      return;
    }
    e.l[e.count] = l;
    e.p[e.count] = p;
    e.v[e.count] = v;
    ++e.count;
  };
  for (const std::int32_t j : pipes_of_apparatus(position, nl, pipes.apparatus_count(), pipes.topology().PIPCON)) {
    const bool enters = pipes.to(j) == position,
               leaves = pipes.from(j) == position;
    if (!enters && !leaves) continue;
    const PipeEnd e = pipes.end(j, enters ? kPipeEnd : kPipeStart);
    const double p = e.p();
    add(j, p, volume(j, p, e.h()));
    ++connected;
  }
  const double poutrt = rec.poutrt();
  if (poutrt >= eps && e.count > 0) add(0, poutrt, volume(e.l[0], poutrt, rec.houtrt()));
  if (full || e.count < 2) {
    // The record holds ten entries, which the reader of the next run
    // expects as well.
    write_fmt(kUnitMessages,
              "(/' ERROR ---> TURBINE (APPARATUS NUMBER ',I3,') HAS NOT 2 TO 10 DESIGN ENTRIES (PIPES AND'/"
              "12X,'GOVERNING STAGE); NO OFF-DESIGN RECORD IS WRITTEN !'/)",
              no);
    CNTERR();
    return;
  }

  for (std::size_t i = 0; i + 1 < e.count; ++i) {
    std::size_t low = i;
    for (std::size_t k = i + 1; k < e.count; ++k)
      if (e.p[k] < e.p[low]) low = k;
    if (low == i) continue;
    std::swap(e.l[i], e.l[low]);
    std::swap(e.p[i], e.p[low]);
    std::swap(e.v[i], e.v[low]);
  }
  const auto flow = [&](std::size_t i) { return e.l[i] > 0 ? pipes.flow(e.l[i]) : 0.0; };
  e.m[0] = e.m[1] = flow(0);
  for (std::size_t k = 1; k + 1 < e.count; ++k) e.m[k + 1] = e.m[k] + flow(k);
  const std::size_t last = e.count - 1;
  const double m = flow(last);
  if (std::abs(m) > f32(1e-6) && e.m[last] / m - 1.0 > eps) {
    // The turbine's flows do not add up to its inlet flow: the record
    // would mislead the off-design run.
    write_fmt(kUnitMessages, "(/' 4.35 ERROR ---> CALCULATION OF MBLEED ',I3,I6/)", no, pipes.number(e.l[last]));
    CNTERR();
  }
  rec.desvol() = m * e.v[last];
  for (auto& l : e.l)
    if (l != 0) l = pipes.number(l);
  if (rec.present()) {
    for (std::size_t i = 0; i < kEntries; ++i) {
      const auto k = static_cast<std::int32_t>(i + 1);
      const bool used = i < e.count;
      at(t.TURBLP, nturb, position, k) = used ? e.l[i] : 0;
      at(t.TURPBL, nturb, position, k) = used ? e.p[i] : 0.0;
      at(t.TURVBL, nturb, position, k) = used ? e.v[i] : 0.0;
      at(t.TURMBL, nturb, position, k) = used ? e.m[i] : 0.0;
    }
  }

  write_fmt(kUnitListing,
            "(' TURBINE NR.',I4/' ==============='//' NUMBER OF CONNECTED PIPES =',I3///"
            "' INLET VOLUME-FLOW =',F9.4,' m3/s')",
            no, static_cast<std::int32_t>(connected), rec.desvol());
  if (poutrt > eps) write_fmt(kUnitListing, "(' ENTHALPY AT EXIT GOVERNING STAGE =',F7.2,'[kJ/kg]')", rec.houtrt());
  write_fmt(kUnitListing,
            "(' PIPE',T15,'PRESSURE',T34,'SPEC.VOLUME',T59,'TURBINE MASSFLOW'/'  NR',T18,'[bar]',T37,'[m3/kg]',"
            "T62,'[kg/s]')");
  for (std::size_t i = 0; i < e.count; ++i) {
    // A pipe number beyond 999 takes the blank column before its field.
    const std::string number = e.l[i] > 999 ? "(T2,I4" : "(T3,I3";
    if (i == 0)
      write_fmt(kUnitListing, number + ",T14,F9.4,T37,F8.5,T59,F9.4,2X,'OUTLET')", e.l[i], e.p[i], e.v[i], e.m[i]);
    else
      write_fmt(kUnitListing, number + ",T14,F9.4,T37,F8.5,T59,F9.4)", e.l[i], e.p[i], e.v[i], e.m[i]);
    if (e.l[i] == 0) write_fmt(kUnitListing, "('+',T70,'EXIT GOVERN.STAGE')");
  }
  write_fmt(kUnitListing, "('+',T70,'INLET')");

  if (nprint == 0) return;
  const auto n = static_cast<std::size_t>(e.count);
  write_fmt(kUnitOffDesign, "(' &PARTLD NO=',I3,',DESVOL=',F10.5,',LBLEED=',10(I3,','))", no, rec.desvol(),
            std::span<const std::int32_t>(e.l.data(), n));
  value_lines("P", std::span<const double>(e.p.data(), n));
  value_lines("V", std::span<const double>(e.v.data(), n));
  value_lines("M", std::span<const double>(e.m.data(), n));
  write_fmt(kUnitOffDesign, "(' &END')");
}

}  // namespace vorcalc
