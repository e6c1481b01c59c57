// Lines of the listing's matrix tables (the mass-flow equations, the
// incidence of apparatus and pipes): one fixed-width field per coefficient,
// a given number of fields a line, as a repeated edit descriptor lays them
// out. Most coefficients of a plant's matrix are zero, and a zero is the
// same text in every field, so a run of zeros is copied as one block of
// text rather than edited field by field: writing a row costs its
// non-zeros and the bytes of its text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorcalc {

// One kind of field: Fw.d, or, with `unset_text`, that text for a value
// that is not given (the not-given marker).
class CoefficientField {
 public:
  static constexpr std::size_t kZerosAtOnce = 32;
  CoefficientField(int width, int decimals, std::string_view unset_text = {});
  void append(std::string& out, double x) const;
  // The fields of every value in turn.
  void append(std::string& out, std::span<const double> xs) const;
  int width() const { return width_; }

 private:
  int width_, decimals_;
  std::string zero_, unset_;
  std::string zeros_;  // zero_ repeated, the text of a run of zeros
};

// Writes `values` to `unit` as records of `per_line` fields: the first
// after `lead` (already edited text), every further one after `indent`.
void write_coefficient_lines(int unit, std::string_view lead, std::string_view indent, std::span<const double> values,
                             std::size_t per_line, const CoefficientField& field);
// The same records appended to `records`, each ended by CR LF, for a
// table that writes a block of records at once.
void append_coefficient_lines(std::string& records, std::string_view lead, std::string_view indent,
                              std::span<const double> values, std::size_t per_line, const CoefficientField& field);

}  // namespace vorcalc
