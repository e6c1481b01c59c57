#include "engine/gasmix/equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gasmix/minimisation.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_scan.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr double kKelvin = 273.15;
constexpr double kTrace = 1e-7;
const double kSolidStart = f32(1.0e-5);  // a start amount of solid carbon above this keeps it active
const double kAppend = f32(5.0e-5);       // least share of a product species, and least solid carbon
constexpr std::size_t kLd = kMaxElements;
const SpeciesName kSolidCarbon("C(S)");

// The driver's storage, kept for the run. Made when the program is
// loaded (constinit), not written whole by a constructor at every start:
// a run without equilibria never touches its pages.
struct Work {
  std::array<double, kMaxElements> n{}, saved{}, b{};
  double saved_T = 0.0;
  MinimisationWork minimisation{};
  std::array<ElementSymbol, kMaxElements> elements{};
  std::array<std::int32_t, kLd * kMaxElements> species_counts{};
  std::array<std::int32_t, kLd * kMaxSpecies> component_counts{};
};
constinit Work work;

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// Position (from 0) of a name among the first n components, n when absent.
std::size_t find(std::span<const SpeciesName> list, std::size_t n, const SpeciesName& name) {
  return static_cast<std::size_t>(std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n), name) -
                                  list.begin());
}

// A failed minimisation or a component list that overflows ends the run;
// the error is counted so that the run shows its failure.
[[noreturn]] void stop_equilibrium() {
  CNTERR();
  corvane::runtime::stop_run();
}

// Moves entry `from` of a list to position `to` (later), those between moving up.
template <class T>
void move_back(std::span<T> list, std::size_t from, std::size_t to) {
  std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from), list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
              list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
}

}  // namespace

void ChemEq(std::span<double, kMaxElements> b, std::span<std::int32_t> counts,
            std::span<ElementSymbol, kMaxElements> elements, std::span<SpeciesName> species, std::int32_t& N,
            std::int32_t& m, std::int32_t apparatus, bool report) {
  for (std::size_t e = 0; e < count(m);) {
    if (std::fabs(b[e]) >= kTrace) {
      ++e;
      continue;
    }
    const bool tell = report && b[e] != 0.0;
    if (tell)
      write_fmt(kUnitMessages, "(/,A,A,A,A,/,A,A,I4)", " 3.93 WARNING ---> ChemEq: ELEMENT ", elements[e],
                ", PRESENT IN", " CONCENTRATION < 10E-8 HAS BEEN LEFT", "                   OUT OF EQUILIBRIUM CALCULATION",
                " IN APPARATUS ", apparatus);
    const std::size_t last = count(m) - 1;
    move_back(b.subspan(0), e, last);
    move_back(elements.subspan(0), e, last);
    for (std::size_t j = 0; j < count(N); ++j) move_back(counts.subspan(j * kLd, kLd), e, last);
    for (std::size_t j = 0; j < count(N);) {
      if (counts[j * kLd + last] == 0) {
        ++j;
        continue;
      }
      if (tell)
        write_fmt(kUnitMessages, "(A,A8,A,A)", "                   ---> SPECIE ", species[j], " HAS BEEN LEFT",
                  " OUT OF EQUILIBRIUM CALCULATION");
      const std::size_t end = count(N) - 1;
      move_back(species, j, end);
      // The species' count column moves with it.
      std::rotate(counts.begin() + static_cast<std::ptrdiff_t>(j * kLd),
                  counts.begin() + static_cast<std::ptrdiff_t>((j + 1) * kLd),
                  counts.begin() + static_cast<std::ptrdiff_t>((end + 1) * kLd));
      --N;
    }
    --m;
  }
}

void EQUIL(double& T, double p, double H, bool find_T, std::int32_t apparatus, std::span<const double> amounts,
           double& total, std::int32_t start, std::span<std::int32_t> positions, std::span<SpeciesName> components,
           std::int32_t& ncomp, std::int32_t MAXCOM, std::span<double> fractions, std::span<SpeciesName> species,
           std::int32_t& nspec, bool report) {
  work.n.fill(0.0);
  work.saved.fill(0.0);
  work.saved_T = 0.0;
  double TK = T + kKelvin;

  if (nspec > 0 && species[count(nspec) - 1] != kSolidCarbon) {
    const std::size_t at = find(species, count(nspec) - 1, kSolidCarbon);
    if (at < count(nspec) - 1) {
      species[at] = species[count(nspec) - 1];
      species[count(nspec) - 1] = kSolidCarbon;
    }
  }

  std::int32_t listed = 0, m = 0;
  SPSCAN(species, nspec, components, ncomp, work.elements, listed, work.species_counts, work.component_counts,
         amounts, m);

  for (std::size_t k = 0; k < count(ncomp); ++k) {
    if (amounts[k] >= 0.0) continue;
    write_fmt(kUnitMessages, "(/,A,A,I4,/,A,A8,A,A)", " 3.90 WARNING ---> CHEMICAL EQUILIBRIUM CALCULATION",
              " IN APPARATUS ", apparatus, "                   COMPONENT ", components[k], ", PRESENT IN",
              " CONCENTRATION < 0");
  }
  for (std::size_t e = 0; e < count(m); ++e) {
    double b = 0.0;
    for (std::size_t k = 0; k < count(ncomp); ++k) b += work.component_counts[k * kLd + e] * amounts[k];
    work.b[e] = b;
    if (b >= 0.0) continue;
    write_fmt(kUnitMessages, "(/,A,A,I4,/,A,A4,A,A)", " 3.91 ERROR   ---> CHEMICAL EQUILIBRIUM CALCULATION",
              " IN APPARATUS ", apparatus, "                   ELEMENT ", work.elements[e], ", PRESENT IN",
              " CONCENTRATION < 0");
    CNTERR();
  }
  if (ANYERR()) return;

  ChemEq(work.b, work.species_counts, work.elements, species, nspec, m, apparatus, report);

  const std::size_t N = count(nspec);
  if (N == 0) return;
  const std::size_t c = N - 1;
  if (start == 0) {
    for (std::size_t j = 0; j < c; ++j) work.n[j] = 1.0 / static_cast<double>(N);
  } else {
    for (std::size_t j = 0; j < N; ++j)
      if (const std::size_t k = find(components, count(ncomp), species[j]); k < count(ncomp))
        work.n[j] = fractions[k] * total;
  }
  bool solid = work.n[c] > kSolidStart;
  if (!solid) work.n[c] = 0.0;

  const auto minimise = [&](bool first_call, bool& converged, bool& restart) {
    EQLBRM(species, nspec, work.n, p, m, work.species_counts, work.b, H, total, TK, solid, find_T, apparatus,
           work.minimisation, work.elements, converged, first_call, restart);
  };
  bool converged = false, restart = false;
  minimise(true, converged, restart);
  if (!restart && !converged) stop_equilibrium();
  if (restart) {
    if (converged) {
      work.saved = work.n;
      work.saved_T = TK;
      work.n[c] = 0.0;
    }
    minimise(false, converged, restart);
    if (!converged) stop_equilibrium();
    if (work.n[c] <= kAppend && work.saved[0] != 0.0) {
      work.n = work.saved;
      TK = work.saved_T;
      solid = false;
      write_fmt(kUnitMessages, "(/,A,/,A,A,/,A,A,/)", " 3.92 WARNING ---> Chemical equilibrium calculation",
                "                   NEGATIVE VALUE OF FIRST", " LAGRANGIAN MULTIPLICATOR",
                "                   INDICATES CARBON DEPOSITION", " =RESTART= !");
    } else {
      write_fmt(kUnitListing, "(/,A,F7.6,A,/)", " MOLFRACTION OF CARBON-DECOMPOSITION :", work.n[c] / total, " C(S)");
    }
  }

  std::fill_n(fractions.begin(), count(MAXCOM), 0.0);
  double dropped = 0.0;
  for (std::size_t t = 0; t < N; ++t) {
    // The carbon candidate holds an amount only while solid carbon is in
    // the result; otherwise what stands there is a start value.
    if (t == c && !solid) continue;
    const double share = work.n[t] / total;
    if (const std::size_t k = find(components, count(ncomp), species[t]); k < count(ncomp)) {
      if (work.n[t] > 0.0) fractions[k] = share;
      continue;
    }
    if (share < kAppend) {
      if (share > 0.0) dropped += share;
      continue;
    }
    ++ncomp;
    if (ncomp > MAXCOM) {
      write_fmt(kUnitMessages, "(/,A,/,A,I3,/,A,I3,/,A,A,/)", " 1.19 ERROR   ---> NAMELIST &CYCLE",
                "                   NUMBER OF COMPONENTS FOUND:", ncomp, "                   DEFAULT NO MORE ALLOWED THAN:",
                MAXCOM, "                   CHANGE THE PARAMETER MAXCOM IN", " NAMELIST &CYCLE!");
      stop_equilibrium();
    }
    components[count(ncomp) - 1] = species[t];
    fractions[count(ncomp) - 1] = share;
    SPINDX(ncomp, components, positions);
  }
  // A product too scarce to join the component list leaves the others
  // adding up to 1 over the products that remain, and the amount to what
  // they hold.
  if (dropped > 0.0) {
    for (std::size_t k = 0; k < count(ncomp); ++k) fractions[k] /= 1.0 - dropped;
    total *= 1.0 - dropped;
  }
  T = TK - kKelvin;
}

}  // namespace vorcalc
