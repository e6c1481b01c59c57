// &NONCEC: per pipe the species a chemical-equilibrium apparatus separates
// (suffix 5) or lets bypass (suffix 6) without reaction.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/medium_records.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::NamelistGroup;
using corvane::runtime::write_fmt;

constexpr std::string_view kFree = "XXXXXXXX";

// The keys of one suffix.
struct Suffix {
  std::array<double, kMaxComponents> MLFR{}, MSFR{};
  double AMLFR = 0, AMSFR = 0;

  void reset() {
    MLFR.fill(0.0);
    MSFR.fill(0.0);
    // Only the first slot of each array is marked not-given, which is enough for given() and
    // store() to tell whether a per-species list was read at all.
    MLFR[0] = MSFR[0] = AMLFR = AMSFR = kNotGivenPreset;
  }
  bool given() const { return ISDEF(MLFR[0]) || ISDEF(AMLFR) || ISDEF(MSFR[0]) || ISDEF(AMSFR); }
};

struct NonReactingGroup {
  std::int32_t PIPE = 0;
  std::array<SpeciesName, kMaxComponents> SPECIE;
  Suffix separated, bypassed;

  void bind(NamelistGroup& g) {
    g.bind("PIPE", PIPE).bind("SPECIE", std::span(SPECIE));
    // Suffix 5 keys fill `separated` and suffix 6 keys fill `bypassed`, so the same four key names
    // are bound twice with different endings.
    for (auto [s, tail] : {std::pair{&separated, '5'}, {&bypassed, '6'}}) {
      const std::string t(1, tail);
      g.bind("AMLFR" + t, s->AMLFR).bind("AMSFR" + t, s->AMSFR);
      g.bind("MLFR" + t, std::span(s->MLFR)).bind("MSFR" + t, std::span(s->MSFR));
    }
  }
  void reset() {
    SPECIE.fill(SpeciesName(kFree));
    separated.reset();
    bypassed.reset();
  }
};

void pipe_not_found(std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,/,A,I3,A,/)", " 1.41 ERROR ---> NAMELIST &NONCEC",
            "                 MEDIUM TYPE SPECIFIED FOR PIPE", pipe, ", BUT THIS PIPE IS NOT FOUND.");
  CNTERR();
}

void too_many_components(std::int32_t room) {
  write_fmt(kUnitMessages, "(/,A,/,A,I3,A,/)", " 1.42 ERROR ---> NAMELIST &NONCEC", "                 NO MORE THAN ",
            room, " GASCOMPONENTS CAN BE READ IN FROM NAMELIST.");
  CNTERR();
}

// A species the gas library does not know (a blank name among them) has
// no property data: it never joins the component list.
void unknown_species(std::int32_t pipe, const SpeciesName& name) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,A1,A8,A1,/)", " 1.43 ERROR ---> NAMELIST &NONCEC: PIPE = ", pipe,
            "                 UNKNOWN COMPONENT SPECIFIED: ", "'", name, "'");
  CNTERR();
}

// Row i of `table` (nlin rows, components then the basis column) from one
// suffix of the group, the group of pipe `pipe`.
void store(const Suffix& s, std::span<const SpeciesName> species, std::int32_t pipe, std::int32_t i, std::int32_t nlin,
           std::span<double> table, std::span<SpeciesName> COMPNM, std::span<std::int32_t> CMPIDX,
           std::int32_t& NCOMP) {
  const auto rows = static_cast<std::size_t>(nlin);
  const auto at = static_cast<std::size_t>(i - 1);
  // `table` is column-major with nlin rows, and its last column holds the basis; e.g. 12 entries
  // and nlin 3 give basis 3, so row i=2 stores its basis at 3*3+1=10.
  const std::size_t basis = table.size() / rows - 1;
  // The basis is 0 when mole-fraction keys were read and 1 otherwise, so MLFR/AMLFR win over
  // MSFR/AMSFR when both are present.
  table[basis * rows + at] = ISDEF(s.MLFR[0]) || ISDEF(s.AMLFR) ? 0.0 : 1.0;

  // One value per species, or one value for every current component.
  std::array<SpeciesName, kMaxComponents> names;
  std::array<double, kMaxComponents> values{};
  names.fill(SpeciesName(kFree));
  // A per-species list pairs the n-th SPECIE with the n-th value, while the A-form key applies one
  // value to every component already known, ignoring SPECIE.
  if (ISDEF(s.MLFR[0]) || ISDEF(s.MSFR[0])) {
    std::ranges::copy(species, names.begin());
    values = ISDEF(s.MLFR[0]) ? s.MLFR : s.MSFR;
  } else {
    std::copy_n(COMPNM.begin(), NCOMP, names.begin());
    values.fill(ISDEF(s.AMLFR) ? s.AMLFR : s.AMSFR);
  }

  // New components may take only as many columns as lie before the basis column, capped at
  // kMaxComponents.
  const auto room = static_cast<std::int32_t>(std::min<std::size_t>(basis, kMaxComponents));
  // The first free slot ends the list, so names after a gap are ignored.
  for (std::size_t n = 0; n < names.size() && names[n] != kFree; ++n) {
    if (!SPKNWN(names[n].view())) {
      unknown_species(pipe, names[n]);
      continue;
    }
    // The component count is taken before the lookup so a newly appended component can be detected
    // and indexed.
    const std::int32_t before = NCOMP;
    const std::int32_t k = component_position(names[n].view(), COMPNM.first(static_cast<std::size_t>(room)), NCOMP);
    // A zero position means the name is new and no room is left, so its value is dropped after the
    // error.
    if (k == 0) {
      too_many_components(room);
      continue;
    }
    if (NCOMP > before) SPINDX(k, COMPNM, CMPIDX);
    // k is 1-based, so column k-1 receives the value for this pipe's row.
    table[static_cast<std::size_t>(k - 1) * rows + at] = values[n];
  }
}

}  // namespace

void RDNONC(std::int32_t nlin, std::span<const std::int32_t> PIPNUM, std::span<double> NCSEP,
            std::span<double> NCBYP, std::span<SpeciesName> COMPNM, std::span<double>, std::span<double>,
            std::span<std::int32_t> CMPIDX, std::int32_t& NCOMP) {
  // With no pipes, the tables and component list are left untouched.
  if (nlin < 1) return;
  const auto rows = static_cast<std::size_t>(nlin);
  // Every column except the basis column is cleared, so components a pipe does not name read as
  // zero; the basis column is written only for pipes that give a suffix.
  for (std::span<double> table : {NCSEP, NCBYP}) std::fill_n(table.begin(), table.size() - rows, 0.0);

  NonReactingGroup g;
  read_pipe_groups("NONCEC", g, nlin, PIPNUM, pipe_not_found, [&](std::int32_t i) {
    // Element symbols become their species; water gets a slot unless listed.
    if (ISDEF(g.separated.MSFR[0]) || ISDEF(g.bypassed.MSFR[0]))
      SPNORM(kMaxComponents, TextArray(std::span(g.SPECIE)), {}, kNotGiven, true);
    // Separated and bypassed values go to separate tables but share one component list, so both
    // can append to COMPNM and NCOMP.
    if (g.separated.given()) store(g.separated, g.SPECIE, g.PIPE, i, nlin, NCSEP, COMPNM, CMPIDX, NCOMP);
    if (g.bypassed.given()) store(g.bypassed, g.SPECIE, g.PIPE, i, nlin, NCBYP, COMPNM, CMPIDX, NCOMP);
  });
}

// The shared work area and cycle data supply the arrays, and NCOMP in CYCCOM is updated in place.
void RDNONC() {
  WorkArea& w = WORKAR;
  RDNONC(CYCCOM.NLIN, w.integers(cPIPNUM), w.reals(cNCSEP), w.reals(cNCBYP), component_names(w), w.reals(cPIPCMP),
         w.reals(cPIPMM), w.integers(cCMPIDX), CYCCOM.NCOMP);
}

}  // namespace vorcalc
