#include "engine/results/export_record.h"

#include <array>
#include <string>
#include <string_view>

#include "shared/formats/export.h"
#include "platform/runtime/stop.h"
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

ExportRecord& ExportRecord::add(const corvane::runtime::FieldGroup& group, const corvane::runtime::Item& item) {
  text_.resize(corvane::runtime::len_trim(text_));
  group.append(text_, item, corvane::runtime::ExponentForm::Lettered);
  return *this;
}

void ExportRecord::write(int unit) {
  corvane::runtime::units().write_record(unit, corvane::runtime::trimmed(text_));
  text_.clear();
}

namespace {

// The field groups of the pipe records, the commonest first.
constexpr std::array<corvane::runtime::FieldGroup, 7> kPipeGroups = {
    xf::pipe::kReal,         xf::pipe::kInteger, xf::pipe::kNotApplicable, xf::pipe::kNumber,
    xf::pipe::kFirstReal,    xf::pipe::kMedium,  xf::pipe::kFluidNumber};

const corvane::runtime::FieldGroup& pipe_group(std::string_view edit) {
  for (const corvane::runtime::FieldGroup& group : kPipeGroups)
    if (group.format() == edit) return group;
  corvane::runtime::stop_run_time_fault("a pipe record's field is written by no known group: " + std::string(edit));
}

}  // namespace

void add_pipe_fields(ExportRecord& r, std::span<const xf::pipe::Field> record,
                     std::initializer_list<PipeFieldValue> values) {
  if (values.size() != record.size()) corvane::runtime::stop_run_time_fault("a pipe record's values do not match its fields");
  const auto fills = [](const PipeFieldValue& value, const xf::pipe::Field& field) {
    return value.code == field.code && value.at == field.at;
  };
  for (std::size_t i = 0; i < record.size(); ++i) {
    const xf::pipe::Field& field = record[i];
    // The writers name the values in the order of the fields, so the value
    // in the field's place is most often its own. A record names each field
    // once, so when every field has a value no other value is this one's.
    const PipeFieldValue* v = nullptr;
    if (fills(values.begin()[i], field)) {
      v = &values.begin()[i];
    } else {
      for (const PipeFieldValue& value : values)
        if (fills(value, field)) v = &value;
    }
    if (v == nullptr) corvane::runtime::stop_run_time_fault("no value for field " + std::to_string(field.code) + " of a pipe record");
    r.add(pipe_group(v->applies ? field.edit : xf::pipe::kNotApplicable), v->value);
  }
}

void write_count_line(int unit, std::int32_t n) { corvane::runtime::write_fmt(unit, xf::kCountLine, n); }

void write_text_line(int unit, std::string_view text) { corvane::runtime::write_fmt(unit, xf::kTextLine, text); }

}  // namespace vorcalc
