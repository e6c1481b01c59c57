/*
 * Keeps each main iteration's convergence figures as a row of eight reals and prints them as a
 * table on the listing. Counts and pipe numbers are stored as reals beside the deviations, and
 * they are rounded back when printed. The composition columns appear only when there are
 * components. The overloads without a record use the work array's cCONVRC area and take its row
 * count from its size, so that storing and printing agree on the layout.
 */
#include "engine/solver/convergence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/format.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The first cell of a row: the iteration number in the five columns
// between the bars.
std::string iteration_cell(std::int32_t i) { return i < 1000 ? "(' | ',I3,' |'" : "(' |',I5,'|'"; }

// The eight columns, in the order of ConvergenceRow and of the table headings.
constexpr std::int32_t kColumns = 8;

// Only whole rows count: 83 reals give 10 rows, and the rest stays unused.
std::int32_t record_rows(std::span<const double> CONVRC) {
  return static_cast<std::int32_t>(CONVRC.size() / kColumns);
}

// Counts and pipe numbers are kept as reals and printed as the nearest
// whole number.
std::int32_t whole(double v) { return static_cast<std::int32_t>(std::lround(v)); }

// The rule widths 105 and 68 match the widths of the two table layouts.
void rule(std::size_t hyphens) { write_fmt(kUnitListing, "(A)", " " + std::string(hyphens, '-')); }

}  // namespace

void CONVREC(std::int32_t it, const ConvergenceRow& row, std::span<double> CONVRC, std::int32_t rows) {
  // An iteration outside 1..rows, or a record too short for that many rows, stores nothing and
  // reports nothing.
  if (it < 1 || it > rows || CONVRC.size() < static_cast<std::size_t>(rows) * kColumns) return;
  const double values[kColumns] = {static_cast<double>(row.cmp_open), row.cmp_dev,
                                   static_cast<double>(row.cmp_pipe), static_cast<double>(row.mfl_open),
                                   row.mfl_abs, static_cast<double>(row.abs_pipe),
                                   row.mfl_rel, static_cast<double>(row.rel_pipe)};
  // Columns are laid out one after another with leading dimension rows, so the row of iteration it
  // is spread across the eight column blocks.
  for (std::int32_t c = 1; c <= kColumns; ++c) at(CONVRC, rows, it, c) = values[c - 1];
}

void CONVTAB(std::int32_t n, std::int32_t NCOMP, std::span<const double> CONVRC, std::int32_t rows) {
  // If the span cannot hold the rows asked for, the row count falls back to the whole rows it does
  // hold. A negative count is checked as 0, and with n of 0 or less only the headings and rules
  // are printed.
  if (CONVRC.size() < static_cast<std::size_t>(std::max(rows, 0)) * kColumns) rows = record_rows(CONVRC);
  n = std::min(n, rows);
  write_fmt(kUnitListing, "(/' Main iteration convergence data '/' =============================== '/)");
  const auto c = [&](std::int32_t i, std::int32_t col) { return at(CONVRC, rows, i, col); };
  if (NCOMP > 0) {
    rule(105);
    write_fmt(kUnitListing,
              "(' |     |           Compositions             |',"
              "'                         Massflows                          |'/"
              "' |Iter.|------------------------------------|',"
              "'------------------------------------------------------------|'/"
              "' | no. | num. pipes   maximum     pipe max. |',"
              "' num. pipes   maximum     pipe max.   maximum     pipe max. |'/"
              "' |     | no conver.   abs. dev.   abs. dev. |',"
              "' no conver.   abs. dev.   abs. dev.   rel. dev.   rel. dev. |'/"
              "' |-----|------------------------------------|',"
              "'------------------------------------------------------------|')");
    // Prints all eight columns, with counts and pipe numbers passed through whole.
    for (std::int32_t i = 1; i <= n; ++i) {
      write_fmt(kUnitListing,
                iteration_cell(i) + ",4X,I3,5X,G10.3,7X,I3,4X,'|',4X,I3,5X,G10.3,7X,I3,4X,G10.3,7X,I3,4X,'|')", i,
                whole(c(i, 1)), c(i, 2), whole(c(i, 3)), whole(c(i, 4)), c(i, 5), whole(c(i, 6)), c(i, 7),
                whole(c(i, 8)));
    }
    rule(105);
  } else {
    rule(68);
    write_fmt(kUnitListing,
              "(' |     |','                         Massflows                          |'/"
              "' |Iter.|','------------------------------------------------------------|'/"
              "' | no. |',' num. pipes   maximum     pipe max.   maximum     pipe max. |'/"
              "' |     |',' no conver.   abs. dev.   abs. dev.   rel. dev.   rel. dev. |'/"
              "' |-----|','------------------------------------------------------------|')");
    // Without components only columns 4 to 8, the mass-flow figures, are printed.
    for (std::int32_t i = 1; i <= n; ++i) {
      write_fmt(kUnitListing, iteration_cell(i) + ",4X,I3,5X,G10.3,7X,I3,4X,G10.3,7X,I3,4X,'|')", i, whole(c(i, 4)),
                c(i, 5), whole(c(i, 6)), c(i, 7), whole(c(i, 8)));
    }
    rule(68);
  }
}

void CONVREC(std::int32_t it, const ConvergenceRow& row) {
  const auto record = WORKAR.reals(cCONVRC);
  CONVREC(it, row, record, record_rows(record));
}

void CONVTAB(std::int32_t n) {
  const auto record = WORKAR.reals(cCONVRC);
  CONVTAB(n, CYCCOM.NCOMP, record, record_rows(record));
}

}  // namespace vorcalc
