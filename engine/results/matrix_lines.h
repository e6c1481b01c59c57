// Lines of the listing's matrix tables (the mass-flow equations, the
// equation set-up's rows): one fixed-width field per coefficient, a given
// number of fields a line, as a repeated edit descriptor lays them out.
// Every row of a table has the same layout and most of a plant's
// coefficients are zero, so the text of a row of zeros is laid out once,
// with where each field starts; a row is that text with its non-zeros
// edited over their fields. Writing a row costs its non-zeros and the copy
// of its bytes to the unit, however many pipes the plant has.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorcalc {

// One kind of field: Fw.d, or, with `unset_text`, that text for a value
// that is not given (the not-given marker).
class CoefficientField {
 public:
  CoefficientField(int width, int decimals, std::string_view unset_text = {});
  void append(std::string& out, double x) const;

 private:
  int width_, decimals_;
  std::string zero_, unset_;
};

// The text of one row of a matrix table, laid out once with every
// coefficient zero, then written row by row.
class RowText {
 public:
  explicit RowText(const CoefficientField& field);

  // --- the layout, appended in order ---------------------------------
  void append(std::string_view text) { text_ += text; }
  // Blanks up to `size` characters of text.
  void pad_to(std::size_t size) { text_.resize(std::max(size, text_.size()), ' '); }
  // The next `count` coefficients' fields.
  void append_fields(std::size_t count);
  // The next `count` coefficients as records of `per_line` fields, each
  // ended by CR LF: the first after `lead`, every further one after
  // `indent`; a record of `lead` alone when there are none.
  void append_lines(std::string_view lead, std::string_view indent, std::size_t count, std::size_t per_line);
  std::size_t size() const { return text_.size(); }

  // --- a row ------------------------------------------------------------
  // `text` over the layout from `offset` on: the row's own number, lead or
  // right-hand side, of the same width in every row.
  void put(std::size_t offset, std::string_view text) { text_.replace(offset, text.size(), text); }
  // Coefficient `column` (from 1) of the row; a true zero is already there.
  void put_coefficient(std::int32_t column, double x);
  // Writes the row to `unit` as one block of records and makes the
  // coefficients zero again for the next.
  void write(int unit);

 private:
  const CoefficientField& field_;
  std::string zero_;                // the text of a zero field
  std::string text_, edited_;       // the row; a field being edited
  std::vector<std::size_t> fields_; // where each coefficient's field starts
  std::vector<std::int32_t> put_;   // the coefficients put since the last write
};

}  // namespace vorcalc
