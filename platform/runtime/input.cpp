#include "platform/runtime/input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/format_program.h"
#include "platform/runtime/list_scan.h"
#include "platform/runtime/numeric_text.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {

namespace {

bool parse_number(std::string_view text, int, std::int32_t& value) { return parse_int32(text, value); }
bool parse_number(std::string_view text, int decimals, double& value) {
  return parse_real(text, decimals, value);
}
bool parse_number(std::string_view text, int decimals, float& value) {
  return parse_real(text, decimals, value);
}

template <class T>
InputStatus read_list_values(RecordCursor& cursor, std::span<T> values) {
  ListPosition at(0);
  ListValue value;
  while (at.next() < values.size()) {
    if (at.pass_separator(cursor)) continue;
    const int c = cursor.peek();
    if (c == RecordCursor::kEndOfFile) return InputStatus::EndOfFile;
    if (c == '/') break;
    if (read_list_value(cursor, false, Due::Number, value) == ScanStatus::Error) return InputStatus::Error;
    const std::size_t end = std::min(values.size(), at.next() + static_cast<std::size_t>(value.repeat));
    if (value.kind != ListValue::Kind::Null) {
      for (std::size_t i = at.next(); i < end; ++i) {
        if (!parse_number(value.text, 0, values[i])) return InputStatus::Error;
      }
    }
    at.took(end - at.next());
  }
  return InputStatus::Ok;
}

// The field without its blanks: a view of it when they only lead or
// trail, as in most fields, else its other characters copied to `room`.
std::string_view packed(std::string_view field, std::string& room) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view core = field.substr(first, field.find_last_not_of(' ') + 1 - first);
  if (core.find(' ') == std::string_view::npos) return core;
  for (char c : core)
    if (c != ' ') room += c;
  return room;
}

template <class T>
bool read_field(std::string_view field, int decimals, T& value) {
  std::string room;
  const std::string_view s = packed(field, room);
  if (s.empty()) {
    value = 0;
    return true;
  }
  return parse_number(s, decimals, value);
}

// Walks the fields of one record as a format's descriptors lay them out.
class FieldReader {
 public:
  FieldReader(std::string_view record, std::span<const InputItem> items)
      : record_(record), items_(items) {}

  InputStatus run(const FormatProgram& program) {
    struct Open {
      std::size_t begin;
      int left;  // repetitions still to come
    };
    std::vector<Open> groups;
    const auto& ops = program.ops;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      const EditOp& op = ops[i];
      switch (op.code) {
        case EditCode::GroupBegin:
          groups.push_back({i, op.repeat - 1});
          break;
        case EditCode::GroupEnd:
          if (groups.back().left > 0) {
            --groups.back().left;
            i = groups.back().begin;
          } else {
            groups.pop_back();
          }
          break;
        case EditCode::Skip: column_ += static_cast<std::size_t>(op.w); break;
        case EditCode::Tab: column_ = op.w > 0 ? static_cast<std::size_t>(op.w - 1) : 0; break;
        case EditCode::TabLeft: column_ -= std::min(column_, static_cast<std::size_t>(op.w)); break;
        case EditCode::Colon:
          if (next_ == items_.size()) return InputStatus::Ok;
          break;
        case EditCode::SignPlus:
        case EditCode::SignDefault:
          break;  // signs concern output only
        case EditCode::Scale:
          if (op.d != 0) return InputStatus::Error;  // scaled input is not offered
          break;
        case EditCode::NewRecord:
        case EditCode::Literal:
        case EditCode::Logical:
          return InputStatus::Error;
        case EditCode::Integer:
        case EditCode::Fixed:
        case EditCode::Exponent:
        case EditCode::Double:
        case EditCode::General:
        case EditCode::Alpha:
          for (int r = 0; r < op.repeat; ++r) {
            if (next_ == items_.size()) return InputStatus::Ok;
            if (!read_item(op, items_[next_++])) return InputStatus::Error;
          }
          break;
      }
    }
    // Items left would need the next record.
    return next_ == items_.size() ? InputStatus::Ok : InputStatus::Error;
  }

 private:
  // The next w columns, blanks past the record's end.
  std::string field(std::size_t w) {
    std::string f(w, ' ');
    if (column_ < record_.size()) record_.copy(f.data(), w, column_);
    column_ += w;
    return f;
  }

  bool read_item(const EditOp& op, const InputItem& item) {
    if (op.code == EditCode::Alpha) {
      if (item.kind() != InputItem::Kind::Text) return false;
      const std::span<char> text = item.text();
      const std::string f = field(op.w < 0 ? text.size() : static_cast<std::size_t>(op.w));
      const std::string_view v(f);
      assign_text(text, v.size() > text.size() ? v.substr(v.size() - text.size()) : v);
      return true;
    }
    const std::string f = field(static_cast<std::size_t>(op.w));
    switch (item.kind()) {
      case InputItem::Kind::Integer:
        return (op.code == EditCode::Integer || op.code == EditCode::General) &&
               read_int_field(f, item.integer());
      case InputItem::Kind::Real8:
        return op.code != EditCode::Integer && read_real_field(f, op.d, item.real8());
      case InputItem::Kind::Real4:
        return op.code != EditCode::Integer && read_real_field(f, op.d, item.real4());
      case InputItem::Kind::Text:
        return false;
    }
    return false;
  }

  std::string_view record_;
  std::span<const InputItem> items_;
  std::size_t column_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

InputStatus read_text(int unit, std::span<char> text) {
  std::string record;
  if (units().read_record(unit, record) == ReadStatus::EndOfFile) return InputStatus::EndOfFile;
  assign_text(text, record);
  return InputStatus::Ok;
}

InputStatus read_list(int unit, std::span<std::int32_t> values) {
  RecordCursor cursor(unit);
  return read_list_values(cursor, values);
}

InputStatus read_list(int unit, std::span<double> values) {
  RecordCursor cursor(unit);
  return read_list_values(cursor, values);
}

InputStatus read_list(std::string_view record, std::span<std::int32_t> values) {
  RecordCursor cursor(record);
  return read_list_values(cursor, values);
}

InputStatus read_list(std::string_view record, std::span<double> values) {
  RecordCursor cursor(record);
  return read_list_values(cursor, values);
}

bool read_int_field(std::string_view field, std::int32_t& value) { return read_field(field, 0, value); }

bool read_real_field(std::string_view field, int decimals, double& value) {
  return read_field(field, decimals, value);
}

bool read_real_field(std::string_view field, int decimals, float& value) {
  return read_field(field, decimals, value);
}

InputStatus read_formatted(std::string_view record, std::string_view format,
                           std::span<const InputItem> items) {
  return FieldReader(record, items).run(format_program(format));
}

InputStatus read_formatted(int unit, std::string_view format, std::span<const InputItem> items) {
  std::string record;
  if (units().read_record(unit, record) == ReadStatus::EndOfFile) return InputStatus::EndOfFile;
  return read_formatted(record, format, items);
}

}  // namespace corvane::runtime
