#include "engine/results/export_record.h"

#include "shared/formats/export.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"

namespace vorcalc {

namespace xf = corvane::formats::exportfile;

void ExportRecord::append(std::string_view format, std::span<const corvane::runtime::Item> items) {
  namespace rt = corvane::runtime;
  text_.resize(rt::len_trim(text_));
  // A field group is one record of its format.
  corvane::runtime::append_records(text_, format, items, rt::ExponentForm::Lettered);
}

void ExportRecord::write(int unit) {
  corvane::runtime::units().write_record(unit, corvane::runtime::trimmed(text_));
  text_.clear();
}

void write_count_line(int unit, std::int32_t n) { corvane::runtime::write_fmt(unit, xf::kCountLine, n); }

void write_text_line(int unit, std::string_view text) { corvane::runtime::write_fmt(unit, xf::kTextLine, text); }

}  // namespace vorcalc
