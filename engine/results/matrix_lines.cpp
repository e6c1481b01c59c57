#include "engine/results/matrix_lines.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/units.h"
#include "engine/base/marker.h"
#include "engine/base/nonzeros.h"

namespace vorcalc {

CoefficientField::CoefficientField(int width, int decimals, std::string_view unset_text)
    : width_(width), decimals_(decimals), unset_(unset_text) {
  corvane::runtime::edit_fixed(zero_, 0.0, width, decimals, 0, false);
  for (std::size_t i = 0; i < kZerosAtOnce; ++i) zeros_ += zero_;
}

namespace {
// A true zero: a negative zero is edited with its sign.
bool plain_zero(double x) { return x == 0.0 && !std::signbit(x); }
}  // namespace

void CoefficientField::append(std::string& out, std::span<const double> xs) const {
  for (std::size_t i = 0; i < xs.size();) {
    for (std::size_t run = first_nonzero(xs.subspan(i)); run > 0;) {
      const std::size_t k = std::min(run, kZerosAtOnce);
      out.append(zeros_, 0, k * zero_.size());
      run -= k, i += k;
    }
    if (i < xs.size()) append(out, xs[i++]);
  }
}

void CoefficientField::append(std::string& out, double x) const {
  if (plain_zero(x))
    out += zero_;
  else if (!unset_.empty() && !ISDEF(x))
    out += unset_;
  else
    corvane::runtime::edit_fixed(out, x, width_, decimals_, 0, false);
}

void append_coefficient_lines(std::string& records, std::string_view lead, std::string_view indent,
                              std::span<const double> values, std::size_t per_line, const CoefficientField& field) {
  records += lead;
  for (std::size_t i = 0; i < values.size() || i == 0; i += per_line) {
    if (i > 0) records.append("\r\n").append(indent);
    field.append(records, values.subspan(i, std::min(per_line, values.size() - i)));
  }
  records += "\r\n";
}

void write_coefficient_lines(int unit, std::string_view lead, std::string_view indent, std::span<const double> values,
                             std::size_t per_line, const CoefficientField& field) {
  std::string records;
  records.reserve(lead.size() + values.size() * static_cast<std::size_t>(field.width()) +
                  (values.size() / std::max<std::size_t>(per_line, 1) + 1) * (indent.size() + 2));
  append_coefficient_lines(records, lead, indent, values, per_line, field);
  corvane::runtime::units().write_records(unit, records);
}

}  // namespace vorcalc
