// One comma-separated record of the export file, built field group by
// field group: the first group from column 1, each further group placed
// after the last non-blank character so far (blanks that end a group are
// dropped by the next one, blanks inside it stay), written without
// trailing blanks.
//
// The record grows as far as its fields need: a long species list or a
// fluid of many components is written whole rather than cut at a fixed
// buffer length, so no field is ever lost or shifted. Its numbers keep
// their exponent letter beyond 99.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/format.h"
#include "shared/formats/export.h"

namespace vorcalc {

class ExportRecord {
 public:
  template <class... T>
  ExportRecord& add(std::string_view format, const T&... items) {
    const std::array<corvane::runtime::Item, sizeof...(T)> list{corvane::runtime::Item(items)...};
    append(format, list);
    return *this;
  }
  // A field group known when the program is built, edited directly.
  ExportRecord& add(const corvane::runtime::FieldGroup& group, const corvane::runtime::Item& item);
  // Writes the record on `unit` and starts an empty one.
  void write(int unit);
  std::string_view text() const { return text_; }

 private:
  void append(std::string_view format, std::span<const corvane::runtime::Item> items);
  std::string text_;
};

// The value of a pipe record's field, named by its result code and end;
// a field that does not apply is written as not applicable.
struct PipeFieldValue {
  int code;
  corvane::formats::exportfile::pipe::At at;
  corvane::runtime::Item value;
  bool applies = true;
};

// Adds the fields of a pipe record in their order, each from its value.
// A field without a value, or a value without its field, is a fault of
// the writer: the run stops as a fault of the run time rather than shift
// the record.
void add_pipe_fields(ExportRecord& r, std::span<const corvane::formats::exportfile::pipe::Field> record,
                     std::initializer_list<PipeFieldValue> values);

// A count line (the number in 12 columns) and a text line (a blank, then
// the text) on `unit`.
void write_count_line(int unit, std::int32_t n);
void write_text_line(int unit, std::string_view text);

}  // namespace vorcalc
