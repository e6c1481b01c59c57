// The mass-flow equation system, a matrix and the incidence matrix on the
// listing.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/results/prints.h"
#include "engine/results/matrix_lines.h"
#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/units.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"

namespace vorcalc {

namespace {

using corvane::runtime::Item;
using corvane::runtime::Text;
using corvane::runtime::write_fmt;

constexpr std::size_t kNameLength = 12;

// The headings that every page of the system repeats, edited once, as one
// block of records.
std::string equation_headings(std::span<const std::int32_t> pipnum) {
  std::vector<std::string> records =
      corvane::runtime::format_records("(/' SYSTEM-EQUATIONS'/1X,16('='),92X,'MASS/POWER'/108X,'[kg/s]/[kJ/s]')");
  for (std::string& r :
       corvane::runtime::format_records("(' EQUATION     PIPE NO''S  --->'/'    NO   ',10(I7,3X),10(/9X,10(I7,3X)))",
                                        pipnum))
    records.push_back(std::move(r));
  std::string block;
  for (const std::string& r : records) block.append(r).append("\r\n");
  return block;
}

// One equation as (/I6,102X,1PE12.3,T9,0P10F10.3,10(/8X,10F10.3)) lays it
// out for n pipes: an empty line; the number, the first ten coefficients
// and, from column 109, the right-hand side; then ten coefficients a line
// after 8 blanks, and, where the format starts over after a hundred of
// them, the empty line of its leading slash.
class EquationText {
 public:
  EquationText(std::size_t n, const CoefficientField& field) : text_(field) {
    constexpr std::size_t kPerLine = 10, kPerRound = 100, kRhsColumn = 108;
    constexpr std::string_view kEnd = "\r\n";
    text_.append(kEnd);
    const std::size_t start = text_.size();
    number_at_ = start;
    text_.append(std::string(kNumberWidth, ' '));
    text_.append("  ");
    const std::size_t first = std::min(n, kPerLine);
    text_.append_fields(first);
    text_.pad_to(start + kRhsColumn);
    rhs_at_ = text_.size();
    text_.append(std::string(kRhsWidth, ' '));
    text_.append(kEnd);
    const std::string indent(8, ' ');
    for (std::size_t rest = n - first; rest > 0;) {
      const std::size_t round = std::min(rest, kPerRound);
      text_.append_lines(indent, indent, round, kPerLine);
      rest -= round;
      if (rest > 0) text_.append(kEnd);
    }
    // A last line filled to its tenth field meets the slash of the next
    // round before any field: one more, empty line (not at the end of the
    // format, after a whole hundred).
    const std::size_t continued = n - first;
    if (first == kPerLine && continued % kPerLine == 0 && (continued == 0 || continued % kPerRound != 0))
      text_.append(kEnd);
  }

  // Equation `number` with the right-hand side `rhs` and the written cells
  // of row `number` of `A`, as one block of records.
  void write(const SparseRows& A, std::int32_t number, double rhs) {
    edited_.clear();
    corvane::runtime::edit_integer(edited_, number, static_cast<int>(kNumberWidth), -1, false);
    text_.put(number_at_, edited_);
    edited_.clear();
    corvane::runtime::edit_exponent(edited_, rhs, static_cast<int>(kRhsWidth), 3, 0, 1, 'E', false);
    text_.put(rhs_at_, edited_);
    A.for_each_in_row(number, [&](std::int32_t j, double v) { text_.put_coefficient(j, v); });
    text_.write(kUnitListing);
  }

 private:
  static constexpr std::size_t kNumberWidth = 6, kRhsWidth = 12;
  RowText text_;
  std::size_t number_at_ = 0, rhs_at_ = 0;
  std::string edited_;
};

}  // namespace

void PRTEQS(const SparseRows& A, std::span<const double> b, std::span<const std::int32_t> pipnum) {
  const std::int32_t N = A.size();
  const auto n = static_cast<std::size_t>(N);
  const std::string headings = equation_headings(pipnum.first(n));
  auto& units = corvane::runtime::units();
  units.write_records(kUnitListing, headings);
  // Lines per equation: the coefficient lines and the empty line before.
  const std::int32_t block = N / 10 + (N % 10 != 0 ? 1 : 0) + 1;
  constexpr std::int32_t kHeadingLines = 13, kPageLines = 47;
  std::int32_t count = kHeadingLines;
  const CoefficientField field(10, 3);
  EquationText equation(n, field);
  for (std::int32_t i = 1; i <= N; ++i) {
    count += block;
    if (count > kPageLines) {
      WRBLNK();
      units.write_records(kUnitListing, headings);
      count = kHeadingLines + block;
    }
    equation.write(A, i, b[static_cast<std::size_t>(i - 1)]);
  }
}

void PRTMAT(std::span<const double> matrix, std::int32_t NROW, std::int32_t NCOL) {
  constexpr std::int32_t kRows = 50, kColumns = 10;
  const auto element = [&](std::int32_t i, std::int32_t j) {
    return matrix[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(NROW) + static_cast<std::size_t>(i - 1)];
  };
  std::vector<std::int32_t> columns;
  std::vector<Item> items;
  for (std::int32_t r0 = 1; r0 <= NROW; r0 += kRows) {
    const std::int32_t r1 = std::min(NROW, r0 + kRows - 1);
    for (std::int32_t c0 = 1; c0 <= NCOL; c0 += kColumns) {
      const std::int32_t c1 = std::min(NCOL, c0 + kColumns - 1);
      columns.clear();
      for (std::int32_t j = c0; j <= c1; ++j) columns.push_back(j);
      write_fmt(kUnitListing, "('1 M A T R I X  =A='/10I12)", columns);
      corvane::runtime::write_list(kUnitListing);
      for (std::int32_t i = r0; i <= r1; ++i) {
        // An exact zero shows as "0." without the exponent of G editing.
        std::string format = "(I5,1P, ";
        items.assign({Item(i)});
        for (std::int32_t j = c0; j <= c1; ++j) {
          format += element(i, j) == 0.0 ? "F4.0,8X," : "G12.5,  ";
          items.emplace_back(element(i, j));
        }
        format += ')';
        corvane::runtime::write_formatted(kUnitListing, format, items);
      }
    }
  }
}

void PRTINC(std::int32_t NLIN, std::int32_t NAPP, std::span<const std::int32_t> pipnum,
            std::span<const std::int32_t> NO, std::span<const std::int32_t> APTYPE, std::span<const char> APNAMS,
            std::span<const std::int32_t> PIPCON, std::span<Text<2>> row) {
  const std::size_t nlin = NLIN > 0 ? static_cast<std::size_t>(NLIN) : 0;
  // The pipe numbers over three lines, each ending above its pipe's cell.
  // Past 35 numbers (105 cells) a line goes on below, in the same columns.
  std::vector<std::int32_t> numbers[3];
  for (std::size_t j = 0; j < nlin; ++j) numbers[j % 3].push_back(pipnum[j]);
  WRBLNK();
  write_fmt(kUnitListing,
            "(' INCIDENCE MATRIX'/' ================'///1X,22('*'),'   PIPES  -->'/22X,'*'/22X,'*',35I3:"
            "/(23X,35I3))",
            numbers[0]);
  write_fmt(kUnitListing, "('  NO APPARATUS   TYPE * ',35I3:/(24X,35I3))", numbers[1]);
  write_fmt(kUnitListing, "(22X,'*  ',35I3:/(25X,35I3))", numbers[2]);

  constexpr std::string_view kCells = "+ I O ";
  std::vector<Item> items;
  for (std::int32_t c = 1; c <= NAPP; ++c) {
    const auto a = static_cast<std::size_t>(c - 1);
    for (std::size_t j = 0; j < nlin; ++j) {
      const std::size_t cell = PIPCON[j] == c ? 2 : PIPCON[nlin + j] == c ? 1 : 0;
      row[j] = kCells.substr(2 * cell, 2);
    }
    const std::string_view name(APNAMS.data() + a * kNameLength, kNameLength);
    items.assign({Item(NO[a]), Item(name), Item(APTYPE[a] / 10)});
    for (std::size_t j = 0; j < nlin; ++j) items.emplace_back(row[j]);
    corvane::runtime::write_formatted(kUnitListing, "(1X,I3,1X,A12,I3,'  *  ',105A1:/(25X,105A1))", items);
  }
}

}  // namespace vorcalc
