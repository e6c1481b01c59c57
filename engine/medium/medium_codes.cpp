#include "engine/medium/medium_codes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/medium/server_client.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/medium_lists.h"
#include "engine/base/medium_names.h"
#include "engine/base/pipehelp.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::int32_t kCarried = 2;
constexpr std::int32_t kSeparatedOutlet = 6;  // first connection digit of a separator's stream

bool server_fluid(double code) { return code > -13.0 && code < -12.0; }

// The pipes of one side of an apparatus, with the side the pipe leaves by.
struct LeavingSide {
  std::int32_t side = 1;
  std::vector<std::int32_t> inlets, outlets;
  std::int32_t nin = 0, nout = 0;

  LeavingSide(std::int32_t nlin) : inlets(static_cast<std::size_t>(nlin)), outlets(static_cast<std::size_t>(nlin)) {}

  // The side of apparatus a that pipe j leaves, and that side's pipes.
  void list(std::int32_t a, std::int32_t j, std::int32_t nlin, std::int32_t napp,
            std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1) {
    side = a >= 1 && a <= napp && j == APSID1[static_cast<std::size_t>(a - 1)] ? 1 : 2;
    APPIPES(a, nlin, napp, side, inlets, outlets, nin, nout, PIPCON, APSID1);
  }
  std::span<const std::int32_t> in() const { return std::span(inlets).first(static_cast<std::size_t>(nin)); }
  std::span<const std::int32_t> out() const { return std::span(outlets).first(static_cast<std::size_t>(nout)); }
};

void pipe_lines(std::span<const std::int32_t> pipes, std::span<const std::int32_t> PIPNUM,
                std::span<const double> MEDCOD, bool every_fifth) {
  std::int32_t written = 0;
  for (std::int32_t j : pipes) {
    const auto at = static_cast<std::size_t>(j - 1);
    write_fmt(kUnitMessages, "(19X,I5,9X,A8)", PIPNUM[at], MEDNAM(MEDCOD[at]));
    if (every_fifth && ++written % 5 == 0) write_fmt(kUnitMessages, "(A)", " ");
  }
}

void cycle_incomplete(std::int32_t n, std::int32_t unknown, std::span<const std::int32_t> pipes,
                      std::span<const std::int32_t> PIPNUM, std::span<const double> MEDCOD) {
  write_fmt(kUnitMessages, "(/,A,/,A,I2,A,/,A,I4,A,I4,A,//,A,/)",
            " 1.160 ERROR ---> TOO LESS DATA AVAILABLE FOR COMPUTING THE MEDIUMTYPE FOR",
            "                  THE PIPES IN CYCLE NUMBER ", n, " OF THE SYSTEM. THE MEDIUM-",
            "                  TYPE FOR", unknown, " OF THE", static_cast<std::int32_t>(pipes.size()),
            " PIPES CANNOT BE COMPUTED:", "                  PIPE NUMBER   MEDIUMTYPE");
  pipe_lines(pipes, PIPNUM, MEDCOD, true);
  write_fmt(kUnitMessages, "(/,A,/,A,/,A,/,A,//,A,/,A,/,A,/,A,/,A,/)",
            "                  FOR EACH CLOSED CYCLE AT LEAST ONE MEDIUMTYPE MUST HAVE",
            "                  BEEN SPECIFIED.",
            "                  IN AN OPEN CYCLE THE MEDIUMTYPE MUST HAVE BEEN SPECIFIED FOR",
            "                  EACH OUTLET PIPE OF A SOURCE WITHOUT INLET PIPE.",
            "                  IF THE PROGRAM FAILS TO COMPUTE THE MEDIUMTYPE IN ALL THE",
            "                  PIPES OF THE CONCERNED CYCLE OF THE SYSTEM AND THE RULES",
            "                  THAT ARE MENTIONED ABOVE ARE REPECTED, THEN SPECIFY THE",
            "                  MEDIUMTYPE FOR A PIPE THAT HAS AN UNKNOWN MEDIUMTYPE AND",
            "                  IS THE MOST UPSTREAM FROM THE UNKNOWN PIPES.");
  CNTERR();
}

void media_mixed(std::int32_t apnum, std::span<const std::int32_t> inlets, std::span<const std::int32_t> PIPNUM,
                 std::span<const double> MEDCOD) {
  write_fmt(kUnitMessages, "(/,A,I4,A,/,A,//,A,/,A,/,A,/,A,//,A,/)",
            " 1.161 ERROR ---> MEDIUM TYPE FOR APPARATUS NUMBER", apnum, " NOT OF THE SAME",
            "                  TYPE, FLOWS OF DIFFERENT MEDIUM TYPES CANNOT BE MIXED.",
            "                  PROBABLY AN INPUT ERROR OCCURED BY SPECIFYING A WRONG",
            "                  MEDIUMTYPE FOR A PIPE IN THE NAMELIST &MEDIUM.",
            "                  IF THERE IS NO INPUT ERROR, THEN USE A SINK/SOURCE TO",
            "                  CHANGE FROM ONE MEDIUMTYPE TO ANOTHER.", "                  PIPE NUMBER   MEDIUMTYPE");
  pipe_lines(inlets, PIPNUM, MEDCOD, false);
  CNTERR();
}

}  // namespace

void SETMED(std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> PIPCYC, std::int32_t nlin,
            std::span<const std::int32_t> APSID1, std::int32_t napp, std::span<const MediumChange> change,
            std::int32_t ncycle, std::span<const std::int32_t> PIPNUM, std::span<const std::int32_t> APNUM,
            std::span<std::int32_t> CMPSTA, std::span<double> MEDCOD) {
  if (nlin < 1) return;
  const auto lin = static_cast<std::size_t>(nlin);
  const auto status = [&](std::int32_t j) { return CMPSTA[static_cast<std::size_t>(j - 1)]; };
  const auto change_at = [&](std::int32_t a) { return change[static_cast<std::size_t>(a - 1)]; };
  // Burning and gasifying take inflows of any media.
  const auto mixes_media = [&](std::int32_t a) {
    return change_at(a) == MediumChange::Burns || change_at(a) == MediumChange::GasifiesSide2;
  };
  LeavingSide p(nlin);

  // The pipes of every cycle in pipe order, gathered in one pass rather
  // than a pass over every pipe for each cycle.
  std::vector<std::vector<std::int32_t>> cycles(static_cast<std::size_t>(std::max(ncycle, 0)) + 1);
  for (std::int32_t j = 1; j <= nlin; ++j)
    if (const std::int32_t n = PIPCYC[static_cast<std::size_t>(j - 1)]; n >= 1 && n <= ncycle)
      cycles[static_cast<std::size_t>(n)].push_back(j);
  for (std::int32_t n = 1; n <= ncycle; ++n) {
    const std::vector<std::int32_t>& cycle = cycles[static_cast<std::size_t>(n)];
    std::int32_t known = 0;
    for (std::int32_t j : cycle) known += status(j) > 0 ? 1 : 0;
    const auto pass = [&] {
      for (std::int32_t j : cycle) {
        if (status(j) != 0) continue;
        const std::int32_t a = PIPCON[static_cast<std::size_t>(j - 1)];
        p.list(a, j, nlin, napp, PIPCON, APSID1);
        const auto from = std::ranges::find_if(p.in(), [&](std::int32_t i) { return status(i) != 0; });
        if (from == p.in().end()) continue;
        const double code = MEDCOD[static_cast<std::size_t>(*from - 1)];
        for (std::int32_t o : p.out()) {
          const auto at = static_cast<std::size_t>(o - 1);
          if (CMPSTA[at] != 0) continue;
          // Burning and gasifying turn any inflow into a gas, as does a separator's gas stream.
          const MediumChange c = change_at(a);
          if (c == MediumChange::Burns || (c == MediumChange::GasifiesSide2 && p.side == 2) ||
              (c == MediumChange::SeparatesGas && PIPCON[2 * lin + at] == kSeparatedOutlet)) {
            MEDCOD[at] = 1.0;
          } else {
            MEDCOD[at] = code;
            if (server_fluid(code)) {
              corvane::runtime::Text<80> reply;
              MDLCPY(*from, o, reply.span());
            }
          }
          CMPSTA[at] = kCarried;
          ++known;
        }
      }
    };
    pass();
    while (known < static_cast<std::int32_t>(cycle.size())) {
      const std::int32_t before = known;
      pass();
      if (known == before) {
        cycle_incomplete(n, static_cast<std::int32_t>(cycle.size()) - known, cycle, PIPNUM, MEDCOD);
        break;
      }
    }
  }

  for (std::int32_t j = 1; j <= nlin; ++j) {
    const std::int32_t a = PIPCON[static_cast<std::size_t>(j - 1)];
    p.list(a, j, nlin, napp, PIPCON, APSID1);
    if (p.nin < 2 || mixes_media(a)) continue;
    const auto first = std::ranges::find_if(p.in(), [&](std::int32_t i) { return status(i) != 0; });
    if (first == p.in().end()) continue;
    const double code = MEDCOD[static_cast<std::size_t>(*first - 1)];
    if (std::ranges::any_of(p.in(), [&](std::int32_t i) {
          return status(i) != 0 && MEDCOD[static_cast<std::size_t>(i - 1)] != code;
        }))
      media_mixed(APNUM[static_cast<std::size_t>(a - 1)], p.in(), PIPNUM, MEDCOD);
  }
}

void FLDGRP(std::int32_t nlin, std::span<const double> MEDCOD, std::span<std::int32_t> group) {
  const auto grouped = [&](double code) { return code == -1.0 || server_fluid(code); };
  std::int32_t groups = 0;
  for (std::int32_t i = 1; i <= nlin; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    group[at] = -1;
    if (!grouped(MEDCOD[at])) continue;
    for (std::int32_t k = 1; k < i && group[at] < 0; ++k) {
      const auto other = static_cast<std::size_t>(k - 1);
      if (grouped(MEDCOD[other]) && ((MEDCOD[at] == -1.0 && MEDCOD[other] == -1.0) || MDLCMP(i, k)))
        group[at] = group[other];
    }
    if (group[at] < 0) group[at] = ++groups;
  }
}

void FLDNUM(std::int32_t nlin, std::span<const double> MEDCOD, std::span<std::int32_t> number) {
  std::vector<std::int32_t> group(static_cast<std::size_t>(std::max(nlin, 0)));
  FLDGRP(nlin, MEDCOD, group);
  const std::int32_t groups = group.empty() ? 0 : std::ranges::max(group);
  std::vector<std::int32_t> value(static_cast<std::size_t>(std::max(groups, 0)) + 1, -1);
  std::array<std::int32_t, kServerPackages.size()> counters{};
  for (std::int32_t g = 1; g <= groups; ++g) {
    const auto first = static_cast<std::size_t>(std::ranges::find(group, g) - group.begin());
    const auto medium = MEDNAM(MEDCOD[first]);
    const std::string_view name = medium.trim();
    for (std::size_t k = 0; k < kServerPackages.size(); ++k)
      if (name == kServerPackages[k].substr(0, 8)) value[static_cast<std::size_t>(g)] = ++counters[k];
  }
  for (std::size_t i = 0; i < group.size(); ++i) number[i] = group[i] < 0 ? -1 : value[static_cast<std::size_t>(group[i])];
}

void CYCMED(std::span<const std::int32_t> PIPCYC, std::span<const std::int32_t> PIPNUM, std::int32_t nlin,
            std::int32_t n, std::span<const double> MEDCOD) {
  write_fmt(kUnitMessages, "(/,A,I2,//,A,/)", " MEDIUMTYPES IN THE PIPES OF CYCLE NR. ", n, " PIPE NUMBER   MEDIUMTYPE");
  for (std::size_t j = 0; j < static_cast<std::size_t>(std::max(nlin, 0)); ++j)
    if (PIPCYC[j] == n) write_fmt(kUnitMessages, "(I4,12X,A8)", PIPNUM[j], MEDNAM(MEDCOD[j]));
}

}  // namespace vorcalc
