#include "engine/solver/mflow.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/results/prints.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/columns.h"
#include "engine/solver/equation_messages.h"
#include "engine/solver/linalg.h"
#include "engine/solver/sparse_solve.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// Elements at most this large count as zero in the dependency analysis.
constexpr double kDependent = 1e-7;

void write_singular_system() {
  write_fmt(kUnitMessages,
            "(/' 6.11 ERROR ---> THE SYSTEM OF EQUATIONS TO CALCULATE THE MASS FLOWS IS'/"
            "17X,'DEPENDENT. THIS IS PROBABLY CAUSED BY TWO OR EVEN MORE'/"
            "17X,'EQUATIONS FOR CALCULATING ONE AND THE SAME MASS FLOW.'/"
            "17X,'PLEASE CHECK THE EQUATIONS WITH WHICH THE MASS FLOWS ARE'/"
            "17X,'CALCULATED.'//"
            "17X,'SPECIFYING ONE OF THE FOLLOWING WILL SUPPLY ONE EQUATION TO'/"
            "17X,'CALCULATE A MASS FLOW IN ONE OF THE PIPES CONNECTED TO THE'/"
            "17X,'APPARATUS OR GROUP OF APPARATUSES:')");
  write_indented(kEquationRemedies);
  write_fmt(kUnitMessages,
            "(/17X,'PLEASE REFER TO THE MANUAL TO SEE THE EQUATIONS'/"
            "17X,'THAT A CERTAIN APPARATUS TYPE WILL SUPPLY TO THE SYSTEM'/"
            "17X,'MATRIX FOR CALCULATING THE MASS FLOWS IN THE SYSTEM.')");
  CNTERR();
}

// The rows of the system outside the fixed ones fit into it and into the
// equation store; false (with error 6.13) when they do not.
bool rows_fit(std::int32_t nlin, std::int32_t ncycle, std::int32_t nmaseq, std::int32_t nmrow,
              std::int32_t nfixeq, std::int32_t nabsor, std::int32_t eqmat_columns, std::size_t eqrhs_size) {
  const std::int32_t energy = nlin - nmrow - nabsor;
  if (!equation_fits(nmrow + std::max(nabsor, 0), nlin, nlin)) return false;
  if (energy > 0) {
    if (!equation_fits(nmaseq + nfixeq + energy, eqmat_columns, nlin)) return false;
    if (!equation_fits(nfixeq + energy, static_cast<std::int32_t>(eqrhs_size), nlin)) return false;
  }
  if (nabsor > 0 && !equation_fits(nlin + ncycle, eqmat_columns, nlin)) return false;
  return true;
}

}  // namespace

void MFLOWEQ(const MassFlowSystem& s, Pipes pipes, EquationStore& equations, const IterationControl& run) {
  const std::int32_t NLIN = pipes.count(), NCYCLE = s.NCYCLE, NMASEQ = s.NMASEQ, NMROW = s.NMROW, NFIXEQ = s.NFIXEQ,
                     it = run.ITER, MAXUR = s.MAXUR, NABSOR = s.NABSOR, NPRINT = s.NPRINT;
  const double EPS = run.EPS;
  const std::span<double> EQWORK = s.EQWORK, MFLNEW = s.MFLNEW, EQBRHS = equations.EQBRHS;
  SparseRows& EQBASE = *equations.EQBASE;
  const EquationColumns& EQMAT = *s.EQMAT;
  const std::span<const double> EQRHS = equations.EQRHS;
  const std::int32_t n = NLIN;
  if (!rows_fit(n, NCYCLE, NMASEQ, NMROW, NFIXEQ, NABSOR, EQMAT.equations(), EQRHS.size())) return;

  // Energy rows: an entering pipe counts with its end enthalpy, a leaving
  // one with its start enthalpy; the rows read in MW.
  const std::int32_t energy = n - NMROW - NABSOR;
  // Only this routine writes these rows, and only where their equation has
  // a coefficient: the pipes without one keep the zero of the storage, and
  // a large plant's rows cost their few coefficients, not a pass across
  // the matrix each.
  const double t = energy >= 1 ? EPS : 0.0;
  for (std::int32_t k = 1; k <= energy; ++k) {
    EQMAT.for_each_coefficient(NMASEQ + NFIXEQ + k, [&](std::int32_t j, double c) {
      EQBASE.at(NMROW + k, j) =
          c > t ? 0.001 * pipes.finish(j).h() * c : c < -t ? 0.001 * pipes.start(j).h() * c : 0.0;
    });
    at(EQBRHS, NMROW + k) = 0.001 * at(EQRHS, NFIXEQ + k);
  }
  // Absorption rows: the solute balances of the absorption cycles.
  for (std::int32_t k = 1; k <= NABSOR; ++k) {
    EQMAT.for_each_coefficient(n + NCYCLE - NABSOR + k, [&](std::int32_t j, double c) {
      EQBASE.at(n - NABSOR + k, j) = std::fabs(c) > EPS ? pipes.mass_fraction(j) * c : 0.0;
    });
    at(EQBRHS, n - NABSOR + k) = 0.0;
  }

  const auto nn = static_cast<std::size_t>(n);
  std::copy_n(EQBRHS.begin(), nn, MFLNEW.begin());
  if (!RUNST.system_equations_printed && NPRINT <= 1) {
    PRTEQS(EQBASE, EQBRHS, pipes.topology().PIPNUM);
    RUNST.system_equations_printed = true;
  }
  std::int32_t ier = 0;
  // A large system that the sparse factorisation cannot solve goes the
  // dense way too, for the analysis of its dependent equations.
  if (n <= kDenseSystemLimit || !solve_sparse(EQBASE, MFLNEW)) {
    EQBASE.copy_to_columns(EQWORK);
    GAUSEL(MFLNEW, EQWORK, n, 1, EPS, ier);
  }
  if (ier < 0) {
    write_singular_system();
    // The print shows the right-hand sides as the last column.
    std::vector<double> augmented(nn * (nn + 1));
    EQBASE.copy_to_columns(augmented);
    std::copy_n(EQBRHS.begin(), nn, augmented.begin() + static_cast<std::ptrdiff_t>(nn * nn));
    PRTMAT(augmented, n, n + 1);
    // The analysis works on a copy, so that the fixed rows stay as built.
    EQBASE.copy_to_columns(EQWORK);
    LINAFH(EQWORK, MFLNEW, n, EPS, ier);
    return;
  }
  const bool relaxed = it > 2 && it < MAXUR;
  for (std::int32_t j = 1; j <= n; ++j) {
    double& flow = pipes.flow(j);
    const double old = flow, now = at(MFLNEW, j);
    pipes.set_mark(j, 1);
    if (!relaxed)
      flow = now;
    else if (std::fabs(old) > 1e5)
      flow = 1e5;
    else if (std::fabs(old) > 2000.0)
      flow = 0.25 * old + 0.75 * now;
    else
      flow = (old + now) / 2.0;
  }
}

void LINAFH(std::span<double> A, std::span<double> W, std::int32_t N, double EPS, std::int32_t& IER) {
  IER = 0;
  if (N < 1) return;
  const auto n = static_cast<std::size_t>(N);
  auto a = [&](std::size_t i, std::size_t j) -> double& { return A[i + j * n]; };
  // The equations become columns.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) std::swap(a(i, j), a(j, i));

  // Elimination with complete pivoting; perm[j] is the equation that
  // stands in column j.
  std::vector<std::size_t> perm(n);
  std::iota(perm.begin(), perm.end(), std::size_t{0});
  double first = 0.0;
  std::size_t rank = n;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pr = k, pc = k;
    double big = -1.0;
    for (std::size_t i = k; i < n; ++i)
      for (std::size_t j = k; j < n; ++j)
        if (std::fabs(a(i, j)) > big) big = std::fabs(a(i, j)), pr = i, pc = j;
    if (big <= kDependent) {
      rank = k;
      break;
    }
    if (k == 0) first = big;
    if (IER == 0 && big <= EPS * first) IER = static_cast<std::int32_t>(k);
    for (std::size_t j = 0; j < n; ++j) std::swap(a(k, j), a(pr, j));
    for (std::size_t i = 0; i < n; ++i) std::swap(a(i, k), a(i, pc));
    std::swap(perm[k], perm[pc]);
    const double p = a(k, k);
    for (std::size_t j = k; j < n; ++j) a(k, j) /= p;
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = a(i, k);
      if (f == 0.0) continue;
      for (std::size_t j = k; j < n; ++j) a(i, j) -= f * a(k, j);
    }
  }
  if (rank == n) return;

  IER = -1;
  write_fmt(kUnitMessages,
            "(/' 6.12 ERROR ---> SINGULAR MATRIX CONSISTING OF',I2,' SETS OF INTERDEPENDENT'/"
            "17X,'ROWS IN SUBROUTINE =LINAFH= .')",
            static_cast<std::int32_t>(n - rank));
  CNTERR();
  std::vector<double> y(n);
  for (std::size_t p = rank; p < n; ++p) {
    std::fill(y.begin(), y.end(), 0.0);
    y[p] = 1.0;
    for (std::size_t k = rank; k-- > 0;) {
      double s = 0.0;
      for (std::size_t j = k + 1; j < n; ++j)
        if (std::fabs(a(k, j)) > kDependent) s -= a(k, j) * y[j];
      y[k] = s;
    }
    for (std::size_t j = 0; j < n; ++j) W[perm[j]] = y[j];
    corvane::runtime::write_list(kUnitMessages);
    for (std::size_t r = 0; r < n; ++r)
      if (std::fabs(W[r]) > EPS)
        write_fmt(kUnitMessages, "(F20.6,' * ROW ',I3)", W[r], static_cast<std::int32_t>(r + 1));
  }
}

}  // namespace vorcalc
