/*
 * Finds a product mixture's equilibrium amounts by minimising its Gibbs energy. EQLBRM scales the
 * start amounts to a total of 1. On each iteration EQNEWT assembles the Newton system from the
 * current amounts and potentials, and EQSOLV solves it. The damped corrections then move ln n, ln
 * N_t and, when sought, ln T, and potentials recomputes the species terms. The file-level kept
 * record carries NG, N_t and ln T between these functions, so EQNEWT and potentials rely on EQLBRM
 * having set it.
 */
#include "engine/gasmix/minimisation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/gasmix/formation.h"
#include "engine/gasmix/species.h"
#include "engine/base/recent.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr int kIterations = 61;
constexpr double kStart = 1e-6;                        // a zero amount restarts here
constexpr double kLnStart = -13.815510557964274;       // ln 1e-6
constexpr double kLnTraceShare = 16.11809565095832;    // -ln 1e-7: amounts below 1e-7 N_t drop out
const double kLnReentry = f32(9.212);                  // how far below N_t a dropped species may come back
// Starting value of the re-entry bound L2. When no dropped species is rising, only 1 and 2 /
// largest limit the step.
constexpr double kNoLimit = 1e10;
// Relative convergence criterion. It is applied to the gap between n' and the total, to each gas
// species' n |d| and to the carbon correction, each over the total.
constexpr double kTolerance = 5e-7;
// Marks a row whose entry in the pivot column is 0; such a row is never chosen.
const double kNoPivot = f32(1e38);
constexpr double kZeroRow = 1e-8;
// These are looser than kTolerance, so report 3.95 can count fewer unmet criteria than kept the
// iteration going.
constexpr double kReportTolerance = 5e-6;
constexpr double kReportCarbon = 5e-9;

// Each species takes kLd entries of a, element fastest: the count of element e in species j is a[j
// * kLd + e].
constexpr std::size_t kLd = kMaxElements;

// One minimisation's data; indexes from 0, Newton rows and columns from 1.
struct Problem {
  std::span<const SpeciesName> names;
  std::size_t N, m;
  std::span<const std::int32_t> a;
  std::span<const double> b;
  std::span<double> n;
  MinimisationWork& w;
  bool solid, find_T;
  double h0 = 0.0;
  // The species' terms h, c, s and g depend on the temperature alone; the
  // iteration asks for them again at one temperature (always, when it is
  // given), so they are worked out once for each temperature met in a row.
  FormationBasis basis{};
  // The temperature whose terms are in w.h, w.c, w.s and w.g. It starts empty, so each new Problem
  // computes them at least once.
  std::optional<Bits> terms_at{};
  // Rows: elements 1..m, solid carbon rC (0 when inactive), amount rN,
  // energy rT (0 when the temperature is given); NR the full size.
  std::size_t rC = 0, rN = 0, rT = 0, NR = 0;

  std::size_t c() const { return N - 1; }  // the solid-carbon candidate
  double atoms(std::size_t e, std::size_t j) const { return a[j * kLd + e]; }
  bool gas(std::size_t j) const { return SPPHAS(names[j].view()) == 'G'; }
};

// Kept between calls: ln T, the gas amount NG and the Newton total N_t.
struct Kept {
  double lnT = 0.0, NG = 0.0, Nt = 0.0;
};
// EQLBRM sets NG and N_t on every entry, and lnT only when find_T, which is the one case in which
// lnT is read.
Kept kept;

// Maps 1-based (row, column) into the column-major array; e.g. at(A, 2, 3) is A[1 + 2 * 30] =
// A[61].
double& at(NewtonMatrix& A, std::size_t i, std::size_t k) { return A[(i - 1) + (k - 1) * kNewtonRows]; }
double at(const NewtonMatrix& A, std::size_t i, std::size_t k) { return A[(i - 1) + (k - 1) * kNewtonRows]; }

// The Newton system; gas sums run over the species but the last, and an
// element's entries are built only from the species that contain it.
void EQNEWT(const Problem& P, NewtonMatrix& A) {
  A.fill(0.0);
  // The right side is column NR + 1. Species c, the carbon candidate, stays out of the gas sums.
  const std::size_t rhs = P.NR + 1, c = P.c();
  const WorkVector &h = P.w.h, &mu = P.w.mu;
  for (std::size_t e = 0; e < P.m; ++e) {
    const std::size_t row = e + 1;
    double an = 0.0, anmu = 0.0;
    for (std::size_t j = 0; j < c; ++j) {
      if (P.atoms(e, j) == 0.0) continue;
      const double aen = P.atoms(e, j) * P.n[j];
      for (std::size_t k = 0; k < P.m; ++k) at(A, row, k + 1) += aen * P.atoms(k, j);
      an += aen;
      anmu += aen * mu[j];
      if (P.rT != 0) at(A, row, P.rT) += aen * h[j];
    }
    at(A, row, P.rN) = an;
    at(A, P.rN, row) = an;
    if (P.rT != 0) at(A, P.rT, row) = at(A, row, P.rT);
    // Element e's right side is b_e - sum a n + sum a n mu, less the solid carbon's atoms times
    // its amount while it is active.
    double right = P.b[e] - an;
    if (P.solid) {
      at(A, row, P.rC) = P.atoms(e, c);
      at(A, P.rC, row) = P.atoms(e, c);
      right -= P.atoms(e, c) * P.n[c];
    }
    at(A, row, rhs) = right + anmu;
  }
  double nh = 0.0, nmu = 0.0, nhh = 0.0, nmuh = 0.0;
  for (std::size_t j = 0; j < c; ++j) {
    nh += P.n[j] * h[j];
    nmu += P.n[j] * mu[j];
    nhh += P.n[j] * (h[j] * h[j] + P.w.c[j]);
    nmuh += P.n[j] * mu[j] * h[j];
  }
  at(A, P.rN, P.rN) = kept.NG - kept.Nt - (P.solid ? P.n[c] : 0.0);
  at(A, P.rN, rhs) = kept.Nt - kept.NG + nmu;
  if (P.solid) {
    at(A, P.rN, P.rC) = 1.0;
    // The carbon row's right side is the candidate's potential. Its element columns come from the
    // element loop, and its energy column is set below.
    at(A, P.rC, rhs) = mu[c];
  }
  if (P.rT != 0) {
    at(A, P.rN, P.rT) = nh;
    at(A, P.rT, P.rN) = nh;
    // Energy diagonal: sum n (h^2 + cp/R) over the gases, plus the carbon's n cp/R while solid.
    at(A, P.rT, P.rT) = nhh + (P.solid ? P.n[c] * P.w.c[c] : 0.0);
    // Energy right side: target h0 less the products' sum n h, plus sum n mu h.
    at(A, P.rT, rhs) = P.h0 - nh - (P.solid ? P.n[c] * h[c] : 0.0) + nmuh;
    if (P.solid) {
      at(A, P.rC, P.rT) = h[c];
      at(A, P.rT, P.rC) = h[c];
    }
  }
}

// Whether columns 1 to NR - 1 of a row are all negligible.
bool zero_row(const NewtonMatrix& A, std::size_t row, std::size_t NR) {
  for (std::size_t k = 1; k < NR; ++k)
    if (std::fabs(at(A, row, k)) > kZeroRow) return false;
  return true;
}

// Report 3.94 of a singular system, with the system as assembled.
void EQRSNG(const Problem& P, const NewtonMatrix& A, int iteration, std::int32_t apparatus,
            std::span<const ElementSymbol> elements) {
  write_fmt(kUnitMessages, "(/,A,A,I3,A,I3,/)", " 3.94 ERROR ---> SINGULAR MATRIX IN EQLBRM FOR", " APPARATUS ",
            apparatus, " IN CEC-ITERATION ", iteration);
  for (std::size_t e = 0; e < P.m; ++e) {
    if (!zero_row(A, e + 1, P.NR)) continue;
    write_fmt(kUnitMessages, "(/,A,A,A,/,A,A,A,/)", " ELEMENTBALANCE FOR ELEMENT ", elements[e], " CONTAINS ONLY ZEROS",
              " PROBABLE CAUSE : WRONG NUMBER OF ATOMS/COMPONENT READ", " FROM GASDATA --> CHECK ROW FOR THIS ELEMENT",
              " IN MATRIX");
  }
  if (P.solid && zero_row(A, P.rC, P.NR))
    write_fmt(kUnitMessages, "(/,A,/,A,/,A)", " ELEMENTBALANCE FOR SOLID CARBON CONTAINS ONLY ZEROS",
              " PROBABLE CAUSE : WRONG NUMBER OF ATOMS/COMPONENT READ", " CHECK ROW FOR CARBON IN MATRIX");
  const auto m = static_cast<std::int32_t>(P.m);
  write_fmt(kUnitMessages, "(//,A,I2)", " ELEMENTBALANCES :    ROW  1...", m);
  if (P.solid) write_fmt(kUnitMessages, "(A,I2)", " BALANCE FOR C(S):    ROW      ", m + 1);
  write_fmt(kUnitMessages, "(A,I2)", " MOLEBALANCE     :    ROW      ", static_cast<std::int32_t>(P.rN));
  if (P.rT != 0) write_fmt(kUnitMessages, "(A,I2)", " ENERGYBALANCE   :    ROW      ", static_cast<std::int32_t>(P.rT));
  write_fmt(kUnitMessages, "(/)");

  write_fmt(kUnitMessages, "(/,A,/)", " NUMBER OF ATOMS PER COMPONENT OF POSSIBLE PRODUCTS");
  // A report, off the iteration's path: the item lists may allocate.
  std::vector<corvane::runtime::Item> items;
  for (std::size_t j = 0; j < P.N; ++j) items.emplace_back(P.names[j].view().substr(0, 6));
  corvane::runtime::write_formatted(kUnitMessages, "(14X,20A6)", items);
  write_fmt(kUnitMessages, "(/)");
  for (std::size_t e = 0; e < P.m; ++e) {
    items.clear();
    items.emplace_back(elements[e].view());
    for (std::size_t j = 0; j < P.N; ++j) items.emplace_back(P.a[j * kLd + e]);
    corvane::runtime::write_formatted(kUnitMessages, "(1X,A8,20I6/(9X,20I6))", items);
  }

  write_fmt(kUnitMessages, "(/,A,/,/,A,/)", " THERMODYNAMIC DATA USED FOR EQUILIBRIUM CALCULATION",
            "     chem. potential        Gibbs      H          Cp");
  for (std::size_t j = 0; j < P.N; ++j)
    write_fmt(kUnitMessages, "(1X,A8,4F12.4)", P.names[j], P.w.mu[j], P.w.g[j], P.w.h[j], P.w.c[j]);
}

// Report 3.95 of no convergence, with the criteria still not met.
void EQRNCV(const Problem& P, double n_prime, double total, std::int32_t apparatus) {
  write_fmt(kUnitMessages, "(/,A,A,I4,A,I3,A,/)", " 3.95 ERROR ---> NO CONVERGENCE IN CHEMICAL",
            " EQUILIBRIUM CALCUL. FOR APPARATUS", apparatus, " REACHED IN ", kIterations, " ITERATIONS");
  std::int32_t unsatisfied = 0;
  // These are the convergence test's criteria, each taken against the report's looser threshold.
  if (std::fabs(n_prime - total) / n_prime > kReportTolerance) {
    write_fmt(kUnitMessages, "(/,A,A)", "                 CORRECTION FOR TOTAL NUMBER OF MOLES", " TOO LARGE");
    ++unsatisfied;
  }
  std::int32_t species = 0;
  std::size_t largest = 0;
  double most = 0.0;
  for (std::size_t j = 0; j < P.c(); ++j) {
    const double share = P.n[j] * std::fabs(P.w.d[j]) / total;
    if (share <= kReportTolerance) continue;
    ++species;
    if (share >= most) {
      most = share;
      largest = j;
    }
  }
  if (species > 0) {
    write_fmt(kUnitMessages, "(/,A,A,I3,A,/,A,A,/)", "                 CORRECTION FOR NUMBER OF MOLES/SPECIE",
              "   TOO LARGE FOR", species, " SPECIES", "                  MAXIMUM CORRECTION FOR ", P.names[largest]);
    ++unsatisfied;
  }
  if (P.solid && std::fabs(P.w.d[P.c()]) / total > kReportCarbon) {
    write_fmt(kUnitMessages, "(/,A,A,/)", "                CORRECTION FOR NUMBER OF MOLES CARBON", "  TOO LARGE");
    ++unsatisfied;
  }
  write_fmt(kUnitMessages, "(/,A,I3,/)", "                NUMBER OF CRITERIA NOT SATISFIED =", unsatisfied);
}

// SPCPOT, its terms taken again while the temperature is the last one's.
void potentials(Problem& P, double p, double T) {
  MinimisationWork& w = P.w;
  const auto n = static_cast<std::int32_t>(P.N);
  // Terms are recomputed only when the bits of T change; with the temperature given, that happens
  // once per call.
  if (P.terms_at != Bits(T)) {
    species_terms(P.basis, T, P.names, n, p, w.h, w.c, w.s, w.g);
    P.terms_at = Bits(T);
  }
  // The potentials depend on ln n and NG, which every step changes, so they are always recomputed.
  species_potentials(P.names, n, w.ln_n, kept.NG, w.g, w.mu);
}

}  // namespace

// For each column k, the pivot is the row at or below k with a nonzero entry and the smallest
// ratio of its largest later entry (right side included) to that entry. E.g. for rows (0 2 1 | 7),
// (1 1 1 | 6) and (2 1 0 | 4), row 1 is skipped, row 2 gives 6/1 and row 3 gives 4/2, so row 3
// leads; on a tie the later row wins.
void EQSOLV(NewtonMatrix& A, std::span<double> x, std::int32_t& NR) {
  const auto n = static_cast<std::size_t>(NR);
  for (std::size_t k = 1; k < n; ++k) {
    std::size_t pivot = 0;
    double best = kNoPivot;
    for (std::size_t i = k; i <= n; ++i) {
      double ratio = kNoPivot;
      if (at(A, i, k) != 0.0) {
        double largest = 0.0;
        for (std::size_t j = k + 1; j <= n + 1; ++j) largest = std::max(largest, std::fabs(at(A, i, j)));
        ratio = largest / std::fabs(at(A, i, k));
      }
      if (ratio < kNoPivot && ratio <= best) {
        best = ratio;
        pivot = i;
      }
    }
    // No row at or below k has a nonzero entry in column k, so the matrix is singular.
    if (pivot == 0) {
      --NR;
      return;
    }
    if (pivot != k)
      for (std::size_t j = k; j <= n + 1; ++j) std::swap(at(A, k, j), at(A, pivot, j));
    const double divisor = at(A, k, k);
    // The pivot row is scaled to a unit diagonal, so back substitution divides only for the last
    // row.
    for (std::size_t j = k; j <= n + 1; ++j) at(A, k, j) /= divisor;
    for (std::size_t i = k + 1; i <= n; ++i) {
      const double f = at(A, i, k);
      if (f == 0.0) continue;
      for (std::size_t j = k; j <= n + 1; ++j) at(A, i, j) -= f * at(A, k, j);
    }
  }
  // An empty system (NR 0) also comes back one row less, as -1.
  if (n == 0 || at(A, n, n) == 0.0) {
    --NR;
    return;
  }
  at(A, n, n + 1) /= at(A, n, n);
  at(A, n, n) = 1.0;
  for (std::size_t i = n; i >= 1; --i) {
    double xi = at(A, i, n + 1);
    for (std::size_t j = i + 1; j <= n; ++j) xi -= at(A, i, j) * x[j - 1];
    x[i - 1] = xi;
  }
}

void EQLBRM(std::span<const SpeciesName> names, std::int32_t N, std::span<double> amounts, double p, std::int32_t m,
            std::span<const std::int32_t> a, std::span<const double> b, double H, double& total, double& T,
            bool& solid, bool find_T, std::int32_t apparatus, MinimisationWork& w,
            std::span<const ElementSymbol> elements, bool& converged, bool first_call, bool& restart) {
  Problem P{names, static_cast<std::size_t>(N), static_cast<std::size_t>(m), a, b, amounts, w, solid, find_T};
  P.basis = formation_basis(names, N);
  // Row layout after the m element rows. E.g. m = 3 with solid carbon and find_T gives rC = 4, rN
  // = 5, rT = 6 and NR = 6; with neither, rN = NR = 4.
  P.rC = solid ? P.m + 1 : 0;
  P.rN = P.m + 1 + (solid ? 1 : 0);
  P.rT = find_T ? P.rN + 1 : 0;
  P.NR = find_T ? P.rT : P.rN;
  const std::size_t c = P.c();
  if (find_T) {
    kept.lnT = std::log(T);
    // The energy target in units of R T, refreshed whenever T moves.
    P.h0 = H / (kGasConstant * T);
  }

  double sum = 0.0;
  for (std::size_t j = 0; j < P.N; ++j) {
    // A zero amount restarts at 1e-6 so that its logarithm stays finite.
    if (amounts[j] == 0.0) {
      amounts[j] = kStart;
      w.ln_n[j] = kLnStart;
    } else {
      w.ln_n[j] = SAFLN(amounts[j]);
    }
    sum += amounts[j];
  }
  // Amounts are scaled to sum to 1, carbon included; the gas part starts as both NG and N_t.
  for (std::size_t j = 0; j < P.N; ++j) amounts[j] /= sum;
  kept.NG = kept.Nt = 1.0 - amounts[c];
  double ln_Nt = 0.0;
  double n_prime = 1.0;
  total = 1.0;
  potentials(P, p, T);

  std::array<double, kNewtonRows> x{};
  NewtonMatrix A, assembled;
  converged = false;
  for (int k = 1; k <= kIterations && !converged; ++k) {
    // A singular system is retried after reseeding the species that had dropped to 0; the
    // potentials are left unchanged.
    for (std::int32_t retries = 0;;) {
      EQNEWT(P, A);
      // EQSOLV overwrites A, so this copy keeps the system as assembled for report 3.94.
      assembled = A;
      auto NR = static_cast<std::int32_t>(P.NR);
      EQSOLV(A, x, NR);
      if (NR == static_cast<std::int32_t>(P.NR)) break;
      ++retries;
      for (std::size_t j = 0; j < c; ++j) {
        if (amounts[j] != 0.0) continue;
        amounts[j] = kStart;
        w.ln_n[j] = kLnStart;
      }
      // After a failed solve NR is P.NR - 1, so the call gives up on the (P.NR - 1)th singular
      // system, e.g. the fourth when P.NR is 5, and converged stays false.
      if (retries == NR) {
        EQRSNG(P, assembled, k, apparatus, elements);
        restart = false;
        return;
      }
    }

    // x holds the element potentials in its first m places, then the corrections to ln N_t, ln T
    // and the carbon amount at their rows.
    const double dN = x[P.rN - 1];
    const double dT = find_T ? x[P.rT - 1] : 0.0;
    if (solid) w.d[c] = x[P.rC - 1];
    double largest = std::max(std::fabs(dN), std::fabs(dT));
    double L2 = kNoLimit;
    for (std::size_t j = 0; j < c; ++j) {
      double pi = 0.0;
      for (std::size_t e = 0; e < P.m; ++e) pi += P.atoms(e, j) * x[e];
      const double d = pi + dN - w.mu[j] + w.h[j] * dT;
      w.d[j] = d;
      // Species at or below the start amount do not shrink the step.
      if (amounts[j] > kStart) largest = std::max(largest, std::fabs(d));
      // A rising dropped species may climb only to kLnReentry below ln N_t. The condition lambda
      // (d - dN) <= ln N_t - kLnReentry - ln n gives this bound on lambda.
      if (amounts[j] == 0.0 && d > 0.0)
        L2 = std::min(L2, std::fabs((ln_Nt - kLnReentry - w.ln_n[j]) / (d - dN)));
    }
    // Keeps every log correction within 2; e.g. a largest of 5 gives lambda 0.4, and a largest of
    // 0 gives lambda 1.
    const double lambda = std::min({1.0, 2.0 / largest, L2});

    double NG = 0.0;
    for (std::size_t j = 0; j < c; ++j) {
      w.ln_n[j] += lambda * w.d[j];
      // Species below 1e-7 N_t are set to 0 and left out of NG. The test uses the previous step's
      // ln N_t, which is updated only below, and ln n keeps moving so the species can return.
      if (w.ln_n[j] - ln_Nt + kLnTraceShare > 0.0) {
        amounts[j] = std::exp(w.ln_n[j]);
        NG += amounts[j];
      } else {
        amounts[j] = 0.0;
      }
    }
    kept.NG = NG;
    ln_Nt += lambda * dN;
    kept.Nt = std::exp(ln_Nt);
    if (solid) {
      // Carbon is corrected in its amount, not its logarithm.
      amounts[c] += lambda * w.d[c];
      total = NG + amounts[c];
      // n' is the Newton total plus carbon, and total is the amounts' own sum; their gap is one
      // convergence criterion.
      n_prime = kept.Nt + amounts[c];
    } else {
      total = NG;
      n_prime = kept.Nt;
    }
    if (find_T) {
      kept.lnT += lambda * dT;
      T = std::exp(kept.lnT);
      P.h0 = H / (kGasConstant * T);
    }
    // The energy row balances sum n H against H in the amounts' own basis,
    // so the potentials stay those of the species data: scaling them by the
    // total would shift the equilibrium whenever the products' amount is
    // not 1, and it throws the temperature search off even where it is.
    potentials(P, p, T);

    bool unsatisfied = lambda < 1.0 || std::fabs(n_prime - total) / n_prime > kTolerance;
    for (std::size_t j = 0; j < c && !unsatisfied; ++j)
      unsatisfied = amounts[j] * std::fabs(w.d[j]) / total > kTolerance;
    if (solid && std::fabs(w.d[c]) / total > kTolerance) unsatisfied = true;
    converged = !unsatisfied;
  }

  restart = false;
  if (converged) {
    if (first_call && !solid) {
      // After a first-call convergence without carbon, a negative mu_c - sum a_ec pi_e turns solid
      // carbon on and asks for a restart.
      double bound = w.mu[c];
      for (std::size_t e = 0; e < P.m; ++e) bound -= P.atoms(e, c) * x[e];
      if (bound < 0.0) solid = restart = true;
    }
  } else if (first_call) {
    restart = true;
    solid = !solid;
  } else {
    EQRNCV(P, n_prime, total, apparatus);
  }
}

}  // namespace vorcalc
