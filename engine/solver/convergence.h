// The convergence record of the main iteration and its table on the
// listing. CONVRC holds one row of eight reals per iteration (rows by
// columns, leading dimension `rows`): compositions not converged, largest
// composition deviation and its pipe, mass flows not converged, largest
// absolute mass-flow deviation and its pipe, largest relative mass-flow
// deviation and its pipe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>


namespace vorcalc {

// One iteration's row of the record.
struct ConvergenceRow {
  std::int32_t cmp_open = 0;
  double cmp_dev = 0.0;
  std::int32_t cmp_pipe = 1;
  std::int32_t mfl_open = 0;
  double mfl_abs = 0.0;
  std::int32_t abs_pipe = 1;
  double mfl_rel = 0.0;
  std::int32_t rel_pipe = 1;
};

// Stores row `it`; an iteration beyond the record's rows is not stored.
void CONVREC(std::int32_t it, const ConvergenceRow& row, std::span<double> CONVRC, std::int32_t rows);

// "Main iteration convergence data" for rows 1..n (at most the rows the
// record holds); the composition columns only when NCOMP > 0.
void CONVTAB(std::int32_t n, std::int32_t NCOMP, std::span<const double> CONVRC, std::int32_t rows);

// The edit descriptor of an iteration number on the listing: three
// columns, five for the numbers beyond 999 that MAXITM allows.
constexpr std::string_view iteration_edit(std::int32_t it) { return it < 1000 ? "I3" : "I5"; }

// The same on the run's own control block and work array.
void CONVREC(std::int32_t it, const ConvergenceRow& row);
void CONVTAB(std::int32_t n);

}  // namespace vorcalc
