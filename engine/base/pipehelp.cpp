#include "engine/base/pipehelp.h"

#include <algorithm>
#include <array>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

// Kept out of line: the lists are filled for every apparatus at every
// pass, and are almost never too short.
[[gnu::noinline, gnu::cold]] void report_full_list(bool& reported) {
  if (reported) return;
  reported = true;
  auto& u = corvane::runtime::units();
  u.write_record(kUnitMessages, "");
  u.write_record(kUnitMessages, " Error: more pipes at an apparatus than its pipe list holds");
  CNTERR();
}

// Appends a pipe position to a list, or reports that the list is full.
inline void add(std::span<std::int32_t> list, std::int32_t& n, std::int32_t k, bool& reported) {
  if (static_cast<std::size_t>(n) < list.size()) {
    list[static_cast<std::size_t>(n++)] = k;
  } else {
    report_full_list(reported);
  }
}

// How side_pipes last listed an apparatus's pipes by side, with the
// side-1 marks (outlet, inlet) it listed them for: the passes ask for the
// same sides of each apparatus again and again, and from one table the
// lists change only with the marks. The pipes themselves stand in the
// index's `by_side` where the apparatus's stand in its `pipes`: side 1's
// outlets and inlets, then side 2's, `count` of each.
struct ListedSides {
  bool listed = false;
  std::int32_t out1 = 0, in1 = 0;
  std::array<std::int32_t, 4> count{};
};

// The pipe positions at each apparatus in pipe order: those of
// apparatus a stand from first[a - 1] to first[a] - 1. `table` is the pipe
// table they were read from. listed[a - 1] and by_side keep apparatus a's
// sides once they have been asked for.
struct ApparatusPipes {
  const std::int32_t* table = nullptr;
  std::int32_t nlin = 0, napp = 0;
  std::vector<std::int32_t> first, pipes;
  std::vector<ListedSides> listed;
  std::vector<std::int32_t> by_side;

  bool indexes(std::span<const std::int32_t> pipcon, std::int32_t lin, std::int32_t app) const {
    return table != nullptr && table == pipcon.data() && nlin == lin && napp == app;
  }
  std::span<const std::int32_t> at(std::int32_t a) const { return place_of(a, std::span<const std::int32_t>(pipes)); }
  std::span<std::int32_t> sides_at(std::int32_t a) { return place_of(a, std::span<std::int32_t>(by_side)); }

 private:
  template <class T>
  std::span<T> place_of(std::int32_t a, std::span<T> list) const {
    const auto from = static_cast<std::size_t>(first[static_cast<std::size_t>(a - 1)]);
    return list.subspan(from, static_cast<std::size_t>(first[static_cast<std::size_t>(a)]) - from);
  }
};

// Set up before the program starts, so that the many look-ups of a run
// need no check that it is.
constinit ApparatusPipes index_of_run;

ApparatusPipes& apparatus_pipes() { return index_of_run; }

// The apparatus a pipe starts and ends at, 0 for a position outside the
// plant; a pipe from an apparatus to itself is listed once.
std::array<std::int32_t, 2> ends_of(std::span<const std::int32_t> pipcon, std::size_t lin, std::size_t row,
                                    std::int32_t napp) {
  const auto in_plant = [&](std::int32_t a) { return a >= 1 && a <= napp ? a : 0; };
  const std::int32_t s = in_plant(pipcon[row]), e = in_plant(pipcon[lin + row]);
  return {s, e == s ? 0 : e};
}

// Calls visit(k) for the pipes k that may start or end at apparatus a, in
// pipe order: its own from the index of this table, else every pipe.
template <typename Visit>
void for_each_pipe_at(std::int32_t a, std::int32_t nlin, std::int32_t napp, std::span<const std::int32_t> pipcon,
                      Visit&& visit) {
  if (const ApparatusPipes& index = apparatus_pipes(); index.indexes(pipcon, nlin, napp)) {
    for (std::int32_t k : index.at(a)) visit(k);
  } else {
    for (std::int32_t k = 1; k <= nlin; ++k) visit(k);
  }
}

}  // namespace

void index_apparatus_pipes(std::span<const std::int32_t> pipcon, std::int32_t nlin, std::int32_t napp) {
  ApparatusPipes& index = apparatus_pipes();
  index = ApparatusPipes{};
  if (nlin < 1 || napp < 1 || pipcon.size() < 2 * static_cast<std::size_t>(nlin)) return;
  const auto lin = static_cast<std::size_t>(nlin);
  // Counted first, then placed: one pass each over the pipes.
  std::vector<std::int32_t> first(static_cast<std::size_t>(napp) + 1, 0);
  for (std::size_t row = 0; row < lin; ++row)
    for (std::int32_t a : ends_of(pipcon, lin, row, napp))
      if (a != 0) ++first[static_cast<std::size_t>(a)];
  for (std::size_t a = 1; a < first.size(); ++a) first[a] += first[a - 1];
  std::vector<std::int32_t> pipes(static_cast<std::size_t>(first.back()));
  std::vector<std::int32_t> next(first.begin(), first.end() - 1);
  for (std::size_t row = 0; row < lin; ++row)
    for (std::int32_t a : ends_of(pipcon, lin, row, napp))
      if (a != 0) pipes[static_cast<std::size_t>(next[static_cast<std::size_t>(a - 1)]++)] = static_cast<std::int32_t>(row + 1);
  index = ApparatusPipes{pipcon.data(), nlin, napp, std::move(first), pipes,
                         std::vector<ListedSides>(static_cast<std::size_t>(napp)), pipes};
}

void drop_apparatus_pipes() { apparatus_pipes() = ApparatusPipes{}; }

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
  const auto visit = [&](std::int32_t k) {
    const auto row = static_cast<std::size_t>(k - 1);
    if (pipcon[row] == a) {
      if ((k == side1_out) == (side == 1)) add(outl, nout, k, reported);
    } else if (pipcon[lin + row] == a) {
      if ((k == side1_in) == (side == 1)) add(inl, nin, k, reported);
    }
  };
  for_each_pipe_at(a, nlin, napp, pipcon, visit);
}

std::vector<std::int32_t> pipes_of_apparatus(std::int32_t a, std::int32_t nlin, std::int32_t napp,
                                             std::span<const std::int32_t> pipcon) {
  std::vector<std::int32_t> pipes;
  if (nlin < 1 || a < 1 || a > napp || pipcon.size() < 2 * static_cast<std::size_t>(nlin)) return pipes;
  const auto lin = static_cast<std::size_t>(nlin);
  for_each_pipe_at(a, nlin, napp, pipcon, [&](std::int32_t k) {
    const auto row = static_cast<std::size_t>(k - 1);
    if (pipcon[row] == a || pipcon[lin + row] == a) pipes.push_back(k);
  });
  return pipes;
}

std::size_t pipes_at(std::int32_t a, std::int32_t nlin, std::int32_t napp, std::span<const std::int32_t> pipcon) {
  const ApparatusPipes& index = apparatus_pipes();
  if (index.indexes(pipcon, nlin, napp) && a >= 1 && a <= napp) return index.at(a).size();
  return static_cast<std::size_t>(std::max(nlin, 1));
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

namespace {

SidePipes list_side(std::int32_t pos, std::int32_t side, std::int32_t NAPP, std::int32_t NLIN,
                    std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1) {
  const std::size_t room = std::max<std::size_t>(pipes_at(pos, NLIN, NAPP, PIPCON), 2);
  SidePipes s{PipeList(room), PipeList(room)};
  APPIPES(pos, NLIN, NAPP, side, s.in, s.out, s.nin, s.nout, PIPCON, APSID1);
  return s;
}

}  // namespace

SidePipes side_pipes(std::int32_t pos, std::int32_t side, std::int32_t NAPP, std::int32_t NLIN,
                     std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1) {
  ApparatusPipes& index = apparatus_pipes();
  const auto app = static_cast<std::size_t>(NAPP);
  if (!index.indexes(PIPCON, NLIN, NAPP) || pos < 1 || pos > NAPP || APSID1.size() < 2 * app)
    return list_side(pos, side, NAPP, NLIN, PIPCON, APSID1);
  const auto a = static_cast<std::size_t>(pos - 1);
  ListedSides& l = index.listed[a];
  const std::span<std::int32_t> kept = index.sides_at(pos);
  const std::int32_t out1 = APSID1[a], in1 = APSID1[app + a];
  if (!l.listed || l.out1 != out1 || l.in1 != in1) {
    // Each pipe at the apparatus is on one side, as an outlet or an inlet.
    l = {true, out1, in1, {}};
    auto next = kept.begin();
    for (std::int32_t s = 1; s <= 2; ++s) {
      const SidePipes found = list_side(pos, s, NAPP, NLIN, PIPCON, APSID1);
      l.count[static_cast<std::size_t>(2 * s - 2)] = found.nout;
      l.count[static_cast<std::size_t>(2 * s - 1)] = found.nin;
      next = std::ranges::copy(found.outlets(), next).out;
      next = std::ranges::copy(found.inlets(), next).out;
    }
  }
  // Side 1's pipes stand first; APPIPES takes any side but 1 for side 2.
  const std::size_t c = side == 1 ? 0 : 2;
  const auto nout = static_cast<std::size_t>(l.count[c]), nin = static_cast<std::size_t>(l.count[c + 1]);
  const std::span<const std::int32_t> pipes =
      kept.subspan(c == 0 ? 0 : static_cast<std::size_t>(l.count[0] + l.count[1]));
  const std::size_t room = std::max<std::size_t>(kept.size(), 2);
  SidePipes s{PipeList(room), PipeList(room), l.count[c + 1], l.count[c]};
  std::ranges::copy(pipes.first(nout), s.out.begin());
  std::ranges::copy(pipes.subspan(nout, nin), s.in.begin());
  return s;
}

}  // namespace vorcalc
