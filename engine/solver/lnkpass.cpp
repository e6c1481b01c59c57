#include "engine/solver/lnkpass.h"

#include <string>

#include "engine/apparatus/pipe_dp.h"
#include "engine/medium/properties.h"
#include "engine/results/fluid_tables.h"
#include "engine/results/prints.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

using corvane::runtime::format_records;
using corvane::runtime::write_fmt;

// Stalled sweeps after which the saturation retry gives up.
constexpr std::int32_t kMaxTries = 1000;
constexpr double kSingle01 = 0.10000000149011612;  // 0.1 held in single precision

void trace_entry(ApparatusTable apps, const IterationControl& run, std::int32_t k, std::int32_t i) {
  const std::int32_t m = k % 10;
  if (m == 0) write_fmt(kUnitListing, "(' ')");
  write_fmt(kUnitListing, "('+',T" + std::to_string(2 + 10 * m) + ",I4,':',I2)", apps.number(i),
            at(run.APSTAT, i));
}

void trace_continuation(const IterationControl& run, std::int32_t k, std::int32_t i) {
  write_fmt(kUnitListing, "('+',T" + std::to_string(9 + 10 * (k % 10)) + ",'->',I2)",
            at(run.APSTAT, i));
}

// Pressures from saturation conditions for the pipe ends whose quality is
// fixed and whose temperature and mass fraction are known; returns how
// many were taken.
std::int32_t saturation_pressures(Pipes pipes) {
  std::int32_t taken = 0;
  const std::int32_t n = pipes.count();
  for (std::int32_t l = 1; l <= n; ++l) {
    for (std::int32_t j = 1; j <= 2; ++j) {
      const PipeEnd e = pipes.end(l, j);
      if (e.level_p() != kLevelUnknown || e.level_x() != kLevelFixed || e.level_T() < kLevelComputed ||
          pipes.mass_fraction_status(l) <= 1 || pipes.medium(l) >= 0.0)
        continue;
      e.p() = PTXMED(e.T(), e.x(), pipes.mass_fraction(l), pipes.medium(l), l);
      e.level_p() = kLevelComputed;
      ++taken;
    }
  }
  return taken;
}

std::string value_text(double v, bool known, const char* format) {
  if (!known) return "---- ? ----";
  return format_records(format, v)[0];
}

const char* pressure_format(double p) {
  if (p < kSingle01) return "(F11.5)";
  if (p < 1.0) return "(F11.4)";
  if (p < 10.0) return "(F11.3)";
  if (p < 100.0) return "(F11.2)";
  return "(F11.1)";
}

// The user's number of the apparatus at `position`; 0 for a pipe end that
// no apparatus holds.
std::int32_t apparatus_number(ApparatusTable apps, std::int32_t position) {
  return position >= 1 && position <= apps.count() ? apps.number(position) : 0;
}

}  // namespace

void report_incomplete_pipes(Pipes pipes, ApparatusTable apps) {
  write_fmt(kUnitMessages,
            "(/' 4.01 ERROR --> TOO LESS DATA AVAILABLE FOR COMPUTING THE THERMODYNAMIC'/"
            "16X,'PROPERTIES OF ALL LINKS.'/"
            "16X,'THE PROGRAMS GIVES A HIGHER PRIORITY TO PRESSURES, SO CHECK'/"
            "16X,'THE PRESSURES FIRST !'//"
            "16X,'PIPE   APPARATUS      PRESSURE    TEMPERATURE    ENTHALPY'/"
            "17X,'NO       NO            [bar]        [\xB0" "C]        [kJ/kg]'/)");
  CNTERR();
  const std::int32_t n = pipes.count();
  for (std::int32_t l = 1; l <= n; ++l) {
    bool incomplete = false;
    std::string texts[2][3];
    for (std::int32_t j = 1; j <= 2; ++j) {
      // A pressure of 0 bar is no state; a temperature of 0 degrees or an
      // enthalpy of 0 is a value like any other.
      const PipeEnd e = pipes.end(l, j);
      const double p = e.p(), T = e.T(), h = e.h();
      const bool kp = e.level_p() != kLevelUnknown && p != 0.0;
      const bool kt = e.level_T() != kLevelUnknown;
      const bool kh = e.level_h() != kLevelUnknown;
      incomplete = incomplete || !kp || !kt || !kh;
      auto& t = texts[j - 1];
      t[0] = value_text(p, kp, pressure_format(p));
      t[1] = value_text(T, kt, "(F11.2)");
      t[2] = value_text(h, kh, "(F11.2)");
    }
    write_fmt(kUnitMessages, "(16X,I3,6X,I3,3X,3A15)", pipes.number(l),
              apparatus_number(apps, pipes.from(l)), texts[0][0], texts[0][1], texts[0][2]);
    write_fmt(kUnitMessages, "(25X,I3,3X,3A15)", apparatus_number(apps, pipes.to(l)), texts[1][0],
              texts[1][1], texts[1][2]);
    if (l % 3 == 0) corvane::runtime::write_list(kUnitMessages);
  }
}

void LNKPASS(PassData& d, PassRoutine visit) {
  const std::int32_t napp = d.NAPP;
  for (std::int32_t i = 1; i <= napp; ++i) at(d.APSTAT, i) = kNotVisited;
  std::int32_t best = kNotVisited * napp, tries = 0, saturated = 0;
  d.stalled = false;
  std::int32_t start = 1, step = 1;
  // Statuses that never go below 0 allow at most 99 x NAPP sweeps with
  // progress, each after at most one sweep in which exchangers wait for
  // their kA, and 1001 stalls; a pass routine that lowers its status
  // without end meets this bound and the report.
  const std::int64_t max_sweeps = 200LL * napp + 2LL * kMaxTries + 10;
  for (std::int64_t sweeps = 1; sweeps <= max_sweeps; ++sweeps) {
    std::int32_t total = 0;
    d.waiting = false;
    for (std::int32_t k = 0; k < napp; ++k) {
      const std::int32_t i = start + k * step;
      if (d.NXXX > 0) trace_entry(d, d, k, i);
      std::int32_t& status = at(d.APSTAT, i);
      if (status != 0) {
        if (d.ITER == 0) d.PIPMRK.clear();
        visit(i, status, d);
        if (d.NXXX != 0) trace_continuation(d, k, i);
        total += status;
      }
      const std::int32_t number = at(d.APNUM, i);
      for (std::int32_t t = 0; t < d.NTRACE && static_cast<std::size_t>(t) < d.TRCAPP.size(); ++t)
        if (d.TRCAPP[static_cast<std::size_t>(t)] == number) PRTAPD(i, d, d);
      if (d.NXXX == 4) PIPTAB(true, d, d.EPS, {}, false);
    }
    if (ANYERR()) return;
    if (d.NXXX == 3) PIPTAB(true, d, d.EPS, {}, false);
    if (total == 0) {
      PIPDP(d, d);
      return;
    }
    if (total < best) {
      best = total;
      d.stalled = false;
      if (step > 0) {
        start = napp;
        step = -1;
      } else {
        start = 1;
        step = 1;
      }
      continue;
    }
    // Stalled. A heat exchanger's kA comes last: an end that a neighbour
    // gives (a pump's outlet, a source's state) is that neighbour's, else
    // a design point run off design would meet it twice. The exchangers
    // that waited for their neighbours take their ends in one more sweep.
    if (d.waiting && !d.stalled) {
      d.stalled = true;
      continue;
    }
    ++tries;
    saturated += saturation_pressures(d);
    if (saturated != 1) break;
    corvane::runtime::write_list(kUnitMessages, "Try to calculate a pressure in a pipe from saturation conditions.");
    if (tries > kMaxTries) {
      corvane::runtime::write_list(kUnitMessages,
                                   "Trying to calculate a pressure in a pipe from saturation conditions fails.");
      break;
    }
  }
  report_incomplete_pipes(d, d);
}

}  // namespace vorcalc
