/*
 * Calls the user routines APSUB, PIPSUB and DUMAPP for the apparatus, pipe and dummy numbers given
 * in the user-routines namelist group. RDUSUB reads the lists once, then handles all apparatus,
 * then all pipes, then all dummies. For an apparatus, its pipe columns, 50 items, geometry record
 * and extra values are copied into local arrays, handed to APSUB and written back after the call.
 * A dummy gets four temperatures and its items, and only the items go back. An apparatus or pipe
 * number that is not present gets a warning and is skipped.
 */
#include "engine/solver/user_calls.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/apparatus/sink.h"
#include "shared/formats/namelist.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/run_state.h"
#include "engine/passkit/views.h"
#include "engine/user/user_routines.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// An apparatus with more pipes than this gets a counted error and no APSUB call.
constexpr std::int32_t kMaxPipes = 50;
// The type code handed to DUMAPP for every dummy.
constexpr std::int32_t kSinkSource = 10;

// The types whose pipes are listed side 1 then side 2 whatever their
// number of media, and whose extra values are their off-design values.
bool two_sided(std::int32_t type) { return trait_of(type, &ApparatusTypeRow::user_sides_and_off_design); }

// The lists as given, without the zeros between numbers.
void read_lists(UserRoutineLists& l) {
  // The fixed sizes bound how many numbers each list can give; zeros left in unused slots are
  // dropped below.
  std::array<std::int32_t, 50> apparatus{}, dummies{};
  std::array<std::int32_t, 100> pipes{};
  corvane::runtime::NamelistGroup g(corvane::formats::group::kUserRoutines);
  g.bind("IAPSUB", std::span(apparatus)).bind("IPISUB", std::span(pipes)).bind("IDUMMY", std::span(dummies));
  // Rewinding the input first lets the group be found whatever was read before.
  corvane::runtime::units().rewind(kUnitInput);
  // Without the group, all three lists stay empty and no user routine is called.
  if (!read_next_group(g)) return;
  const auto given = [](std::span<const std::int32_t> list, std::vector<std::int32_t>& out) {
    // Zeros are dropped wherever they lie, e.g. 5, 0, 7 gives 5, 7. Order and duplicates are kept,
    // so a number given twice is called twice.
    std::ranges::copy_if(list, std::back_inserter(out), [](std::int32_t n) { return n != 0; });
  };
  given(apparatus, l.apparatus);
  given(pipes, l.pipes);
  given(dummies, l.dummies);
}

// The work copies of one apparatus's pipes, by columns.
struct PipeCopies {
  std::int32_t n = 0;
  std::vector<std::int32_t> pipes;
  // Rows follow the order of pipes. Mass, xi and medium have one column, t and x two, and h and p
  // three, addressed as at(copy, n, k, c).
  std::vector<double> mass, h, p, t, x, xi, medium;

  explicit PipeCopies(std::vector<std::int32_t> list)
      : n(static_cast<std::int32_t>(list.size())), pipes(std::move(list)) {
    const auto s = pipes.size();
    mass.resize(s), h.resize(3 * s), p.resize(3 * s), t.resize(2 * s), x.resize(2 * s), xi.resize(s), medium.resize(s);
  }
  // Copies out of the tables, or back into them (not the mass flows and
  // medium codes).
  void transfer(Pipes view, bool back) {
    const PipeStateTables& d = view.states();
    const auto carry = [&](std::span<double> table, std::vector<double>& copy, std::int32_t k, std::int32_t c) {
      // cell is the pipe's entry in the full table, and mine is row k of the copy.
      double& cell = at(table, view.count(), pipes[static_cast<std::size_t>(k - 1)], c);
      double& mine = at(std::span(copy), n, k, c);
      if (back)
        cell = mine;
      else
        mine = cell;
    };
    for (std::int32_t k = 1; k <= n; ++k) {
      for (std::int32_t c = 1; c <= 3; ++c) carry(d.PIPH, h, k, c), carry(d.PIPP, p, k, c);
      for (std::int32_t c = 1; c <= 2; ++c) carry(d.PIPT, t, k, c), carry(d.PIPX, x, k, c);
      carry(d.PIPXI, xi, k, 1);
      // Mass flows and medium codes are copied out but never back, so APSUB's changes to them do
      // not reach the tables.
      if (back) continue;
      carry(d.PIPMFL, mass, k, 1);
      carry(d.MEDCOD, medium, k, 1);
    }
  }
};

std::vector<std::int32_t> pipes_of(Pipes pipes, ApparatusTable apps, std::int32_t v, std::int32_t sides_given) {
  std::vector<std::int32_t> sides;
  // Two-sided types take side 1 then side 2 whatever sides_given says. A single medium means side
  // 2 alone. Otherwise sides 1 to sides_given are taken, so 0 gives no pipes.
  if (two_sided(apps.type(v)))
    sides = {1, 2};
  else if (sides_given == 1)
    sides = {2};  // one medium: its pipes are the apparatus's side 2
  else
    for (std::int32_t s = 1; s <= sides_given; ++s) sides.push_back(s);
  std::vector<std::int32_t> out;
  for (std::int32_t s : sides) {
    const SidePipes p = side_pipes(v, s, pipes);
    // Each side's inlets come before its outlets, and only the first nin and nout entries are
    // taken.
    out.insert(out.end(), p.in.begin(), p.in.begin() + p.nin);
    out.insert(out.end(), p.out.begin(), p.out.begin() + p.nout);
  }
  return out;
}

void call_for_apparatus(Pipes pipes, ApparatusTable apps, const GeometryTables& g, const RunCounts& counts,
                        std::int32_t ITER, std::int32_t number) {
  WorkArea& w = WORKAR;
  const CycleControl& c = CYCCOM;
  // A result of 0 means the number is not among the apparatus.
  const std::int32_t v = IPOSIN(pipes.topology().APNUM, apps.count(), number);
  if (v == 0) {
    write_fmt(kUnitMessages,
              "(' WARNING ---> Apparatus',I4,' not present!'/"
              "' =======      Subroutine APSUB will not be called for this apparatus.'/)",
              number);
    return;
  }
  const std::int32_t type = apps.type(v);
  PipeCopies copies(pipes_of(pipes, apps, v, at(w.integers(cAPNSID), v)));
  if (copies.n > kMaxPipes) {
    write_fmt(kUnitMessages,
              "(' ERROR ---> Apparatus',I4,' has more than',I3,' pipes!'/"
              "' =====        Subroutine APSUB will not be called for this apparatus.'/)",
              number, kMaxPipes);
    // Only this refusal is counted as an error; the missing-apparatus case above only warns.
    CNTERR();
    return;
  }
  std::array<double, 50> items{};
  // All 50 items are copied so APSUB may change any of them, and all are written back after the
  // call.
  for (std::int32_t k = 1; k <= 50; ++k) items[static_cast<std::size_t>(k - 1)] = item(apps, v, k);
  // The apparatus's own &GEODAT record (the last one naming it); without
  // one, not-given values that are not written back.
  std::int32_t row = 0;
  // The loop does not stop at a match, so the last record naming the apparatus wins.
  for (std::int32_t r = 1; r <= counts.NUMGEO; ++r)
    if (at(g.GEONO, r) == number) row = r;
  std::array<double, 10> geometry;
  // With no record (row 0), APSUB sees kNotGiven values, and whatever it writes to them is
  // dropped.
  geometry.fill(kNotGiven);
  if (row > 0)
    for (std::int32_t k = 1; k <= 10; ++k)
      geometry[static_cast<std::size_t>(k - 1)] = at(g.GEOREA, counts.NUMGEO, row, k);
  std::array<double, 3> extra{};
  // Off-design values are indexed past the turbines, so only positions beyond NTURB can pass them.
  const std::int32_t hx = v - counts.NTURB;
  const std::int32_t user_item = trait_of(type, &ApparatusTypeRow::user_item);
  // Two-sided types with hx of 1 or more pass three off-design values. Another type with a user
  // item passes that item as extra[0], e.g. user_item 5 gives items[4]. Otherwise all extras stay
  // zero.
  if (two_sided(type) && hx >= 1)
    for (std::int32_t k = 1; k <= 3; ++k) extra[static_cast<std::size_t>(k - 1)] = apps.off_design(hx, k);
  else if (user_item > 0)
    extra[0] = items[static_cast<std::size_t>(user_item - 1)];
  copies.transfer(pipes, false);

  // Names are 12 characters each, so apparatus v starts at 12*(v-1), e.g. v 3 reads characters 24
  // to 35.
  const std::span<char> names = w.chars(cAPNAMS);
  const CompositionTables& m = pipes.compositions();
  ApparatusHook a{pipes.count(),
                  pipes.topology().PIPNUM,
                  number,
                  type,
                  ITER,
                  items,
                  copies.n,
                  copies.pipes,
                  copies.mass,
                  copies.h,
                  copies.p,
                  copies.t,
                  copies.x,
                  copies.xi,
                  copies.medium,
                  extra,
                  {m.COMPNM, m.PIPCMP, m.PIPMM, m.CMPIDX, pipes.components()},
                  std::string_view(names.data() + 12 * (v - 1), 12),
                  c.NUMGEN,
                  w.reals(cGENREA),
                  geometry};
  // APSUB's changes reach the tables only through the write-backs that follow: geometry, pipe
  // columns, items, then extras.
  APSUB(a);

  if (row > 0)
    for (std::int32_t k = 1; k <= 10; ++k)
      at(g.GEOREA, counts.NUMGEO, row, k) = geometry[static_cast<std::size_t>(k - 1)];
  copies.transfer(pipes, true);
  for (std::int32_t k = 1; k <= 50; ++k) item(apps, v, k) = items[static_cast<std::size_t>(k - 1)];
  // Extras go back after the items, so for a type with a user item the value left in extra[0]
  // overrides what APSUB wrote to that item.
  if (two_sided(type) && hx >= 1)
    for (std::int32_t k = 1; k <= 3; ++k) apps.off_design(hx, k) = extra[static_cast<std::size_t>(k - 1)];
  else if (user_item > 0)
    item(apps, v, user_item) = extra[0];
}

void call_for_pipe(Pipes pipes, std::int32_t ITER, std::int32_t number) {
  const std::span<const std::int32_t> PIPNUM = pipes.topology().PIPNUM;
  // A result of 0 means the pipe number is not in PIPNUM.
  const std::int32_t i = LSTPOS(PIPNUM, pipes.count(), number);
  if (i == 0) {
    write_fmt(kUnitMessages,
              "(' WARNING ---> Pipe',I4,' not present!'/"
              "' =======      Subroutine PIPSUB will not be called for this pipe.'/)",
              number);
    return;
  }
  const PipeEnd start = pipes.start(i);
  // VPHMED is given a copy of the position, so i stays as it is for the reads that follow.
  std::int32_t scratch = i;
  // volume is the mass flow times VPHMED's value at the start pressure and enthalpy.
  const double volume = pipes.flow(i) * VPHMED(start.p(), start.h(), pipes.mass_fraction(i), pipes.medium(i),
                                               scratch, pipes.composition());
  const CompositionTables& c = pipes.compositions();
  PipeHook p{number,
             ITER,
             volume,
             pipes.flow(i),
             start.h(),
             pipes.enthalpy_drop(i),
             start.p(),
             pipes.pressure_drop(i),
             start.T(),
             start.x(),
             pipes.mass_fraction(i),
             pipes.medium(i),
             {c.COMPNM, c.PIPCMP, c.PIPMM, c.CMPIDX, pipes.components()},
             pipes.count(),
             PIPNUM};
  PIPSUB(p);
}

void call_for_dummy(Pipes pipes, ApparatusTable apps, std::int32_t ITER, std::int32_t number) {
  const std::int32_t v = IPOSIN(pipes.topology().APNUM, apps.count(), number);
  // An unknown dummy number is skipped silently, unlike apparatus and pipes.
  if (v == 0) return;
  if (!at_plant_edge(apps.type(v))) {
    write_fmt(kUnitMessages, "(' DUMMY number ',I5,' is not of type=10 (sink/source) so no action is taken')",
              number);
    return;
  }
  // Only side-2 pipes count, and exactly two are required: one in and one out, two in, or two out.
  const SidePipes s = side_pipes(v, kSide2, pipes);
  const std::int32_t count = s.nin + s.nout;
  if (count != 2) {
    write_fmt(kUnitMessages, "(' DUMMY number ',I5,' has ',I2,' pipes connected so no action is taken')", number,
              count);
    return;
  }
  // A kind of pipe the dummy lacks has no temperatures to give.
  const auto temperature = [&](const PipeList& list, std::int32_t count, std::int32_t end) {
    // With two pipes of one kind, the other kind's temperatures are kNotGiven and only the first
    // pipe of the list is used.
    return count == 0 ? kNotGiven : pipes.end(list.front(), end).T();
  };
  // The order is inlet start, outlet start, inlet end, outlet end.
  const std::array<double, 4> t = {temperature(s.in, s.nin, kPipeStart), temperature(s.out, s.nout, kPipeStart),
                                   temperature(s.in, s.nin, kPipeEnd), temperature(s.out, s.nout, kPipeEnd)};
  std::array<double, 50> items{};
  for (std::int32_t k = 1; k <= 50; ++k) items[static_cast<std::size_t>(k - 1)] = item(apps, v, k);
  DUMAPP(number, kSinkSource, ITER, items, 2, t);
  // Only the items go back; the temperatures are not written to the pipes.
  for (std::int32_t k = 1; k <= 50; ++k) item(apps, v, k) = items[static_cast<std::size_t>(k - 1)];
}

}  // namespace

void RDUSUB(Pipes pipes, ApparatusTable apps, const GeometryTables& geometry, const RunCounts& counts,
            std::int32_t ITER) {
  // The flag is set before reading, so a run without the group never looks for it again while
  // RUNST lasts.
  UserRoutineLists& l = RUNST.user_lists;
  if (!l.read) {
    l.read = true;
    read_lists(l);
  }
  // Apparatus calls come first, so PIPSUB sees the pipe values that APSUB wrote back; dummies come
  // last.
  for (std::int32_t n : l.apparatus) call_for_apparatus(pipes, apps, geometry, counts, ITER, n);
  for (std::int32_t n : l.pipes) call_for_pipe(pipes, ITER, n);
  for (std::int32_t n : l.dummies) call_for_dummy(pipes, apps, ITER, n);
}

}  // namespace vorcalc
