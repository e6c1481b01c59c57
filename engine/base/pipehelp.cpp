#include "engine/base/pipehelp.h"

#include <algorithm>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

// Appends a pipe position to a list, or reports that the list is full.
void add(std::span<std::int32_t> list, std::int32_t& n, std::int32_t k, bool& reported) {
  if (static_cast<std::size_t>(n) < list.size()) {
    list[static_cast<std::size_t>(n++)] = k;
  } else if (!reported) {
    reported = true;
    auto& u = corvane::runtime::units();
    u.write_record(kUnitMessages, "");
    u.write_record(kUnitMessages, " Error: more pipes at an apparatus than its pipe list holds");
    CNTERR();
  }
}

}  // namespace

void APPIPES(std::int32_t a, std::int32_t nlin, std::int32_t napp, std::int32_t side,
             std::span<std::int32_t> inl, std::span<std::int32_t> outl, std::int32_t& nin,
             std::int32_t& nout, std::span<const std::int32_t> pipcon,
             std::span<const std::int32_t> marks) {
  nin = 0;
  nout = 0;
  if (nlin < 1 || a < 1 || a > napp) return;
  const auto lin = static_cast<std::size_t>(nlin);
  const auto app = static_cast<std::size_t>(napp);
  if (pipcon.size() < 2 * lin || marks.size() < 2 * app) return;
  const std::int32_t side1_out = marks[static_cast<std::size_t>(a - 1)];
  const std::int32_t side1_in = marks[app + static_cast<std::size_t>(a - 1)];
  bool reported = false;
  for (std::int32_t k = 1; k <= nlin; ++k) {
    const auto row = static_cast<std::size_t>(k - 1);
    if (pipcon[row] == a) {
      if ((k == side1_out) == (side == 1)) add(outl, nout, k, reported);
    } else if (pipcon[lin + row] == a) {
      if ((k == side1_in) == (side == 1)) add(inl, nin, k, reported);
    }
  }
}

void PIPGATH(std::span<const std::int32_t> inl, std::int32_t nin, std::span<const std::int32_t> outl,
             std::int32_t nout, std::span<const double> values, std::span<double> vin,
             std::span<double> vout) {
  const auto gather = [&](std::span<const std::int32_t> list, std::int32_t n, std::span<double> v) {
    const std::size_t len = std::min({list.size(), v.size(), static_cast<std::size_t>(std::max(n, 0))});
    for (std::size_t i = 0; i < len; ++i) v[i] = values[static_cast<std::size_t>(list[i] - 1)];
  };
  gather(inl, nin, vin);
  gather(outl, nout, vout);
}

void SETKNOWN(std::int32_t ld, std::int32_t k, std::int32_t col, double v, std::int32_t level,
              std::span<std::int32_t> levels, std::span<double> values) {
  const auto i = static_cast<std::size_t>(col - 1) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(k - 1);
  if (level >= levels[i]) {
    levels[i] = level;
    values[i] = v;
  }
}

SidePipes side_pipes(std::int32_t pos, std::int32_t side, std::int32_t NAPP, std::int32_t NLIN,
                     std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1) {
  // Room for every pipe: no apparatus has more.
  const auto room = static_cast<std::size_t>(std::max(NLIN, 1));
  SidePipes s{std::vector<std::int32_t>(room), std::vector<std::int32_t>(room)};
  APPIPES(pos, NLIN, NAPP, side, s.in, s.out, s.nin, s.nout, PIPCON, APSID1);
  s.in.resize(static_cast<std::size_t>(s.nin));
  s.out.resize(static_cast<std::size_t>(s.nout));
  return s;
}

}  // namespace vorcalc
