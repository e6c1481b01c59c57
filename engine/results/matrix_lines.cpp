#include "engine/results/matrix_lines.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/units.h"
#include "engine/base/marker.h"

namespace vorcalc {

CoefficientField::CoefficientField(int width, int decimals, std::string_view unset_text)
    : width_(width), decimals_(decimals), unset_(unset_text) {
  corvane::runtime::edit_fixed(zero_, 0.0, width, decimals, 0, false);
}

void CoefficientField::append(std::string& out, double x) const {
  // A negative zero is edited with its sign.
  if (x == 0.0 && !std::signbit(x))
    out += zero_;
  else if (!unset_.empty() && !ISDEF(x))
    out += unset_;
  else
    corvane::runtime::edit_fixed(out, x, width_, decimals_, 0, false);
}

RowText::RowText(const CoefficientField& field) : field_(field) { field.append(zero_, 0.0); }

void RowText::append_fields(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    fields_.push_back(text_.size());
    text_ += zero_;
  }
}

void RowText::append_lines(std::string_view lead, std::string_view indent, std::size_t count, std::size_t per_line) {
  text_ += lead;
  for (std::size_t i = 0; i < count || i == 0; i += per_line) {
    if (i > 0) text_.append("\r\n").append(indent);
    append_fields(std::min(per_line, count - i));
  }
  text_ += "\r\n";
}

void RowText::put_coefficient(std::int32_t column, double x) {
  edited_.clear();
  field_.append(edited_, x);
  if (edited_ == zero_) return;
  put(fields_[static_cast<std::size_t>(column - 1)], edited_);
  put_.push_back(column);
}

void RowText::write(int unit) {
  corvane::runtime::units().write_records(unit, text_);
  for (const std::int32_t column : put_) put(fields_[static_cast<std::size_t>(column - 1)], zero_);
  put_.clear();
}

}  // namespace vorcalc
