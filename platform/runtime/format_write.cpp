// The formatted WRITE: interprets a parsed format over the output list and
// hands each finished record on.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/format.h"
#include "platform/runtime/format_program.h"
#include "platform/runtime/item_cursor.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {

namespace {

// The record being built, with the position of the next character; tabbing
// moves the position, and a field written over earlier text replaces it.
class Record {
 public:
  Record() { text_.clear(); }

  std::string_view text() const { return text_; }
  std::size_t position() const { return position_; }
  void move_to(std::size_t position) { position_ = position; }

  void clear() {
    text_.clear();
    position_ = 0;
  }

  // Writes the field that `edit` appends to a string at the position.
  template <class Edit>
  void field(Edit&& edit) {
    if (position_ >= text_.size()) {
      text_.resize(position_, ' ');
      edit(text_);
      position_ = text_.size();
      return;
    }
    std::string& overlay = overlay_buffer();
    overlay.clear();
    edit(overlay);
    text_.replace(position_, std::min(overlay.size(), text_.size() - position_), overlay);
    position_ += overlay.size();
  }

 private:
  static std::string& record_buffer() {
    thread_local std::string buffer;
    return buffer;
  }
  static std::string& overlay_buffer() {
    thread_local std::string buffer;
    return buffer;
  }

  std::string& text_ = record_buffer();
  std::size_t position_ = 0;
};

// A field group's record appended to a string: with no tabbing in it,
// every field goes at the end.
struct AppendedRecord {
  std::string& text;

  template <class Edit>
  void field(Edit&& edit) {
    edit(text);
  }
};

[[noreturn]] void fail(std::string_view format, std::string_view what) {
  stop_run_time_fault("Error in format " + std::string(trimmed(format)) + ": " + std::string(what));
}

constexpr char letter(EditCode code) {
  constexpr std::string_view letters = "IFEDGAL";
  return letters[static_cast<std::size_t>(code)];
}

// Writes one item with the data descriptor `op`.
template <class Target>
void edit_item(Target& record, const EditOp& op, const Item& item, int scale, bool plus, ExponentForm form,
               std::string_view format) {
  using Kind = Item::Kind;
  const Kind kind = item.kind();
  const bool real = kind == Kind::Real || kind == Kind::Real4;
  switch (op.code) {
    case EditCode::Integer:
      if (kind == Kind::Integer) {
        return record.field([&](std::string& s) { edit_integer(s, item.integer(), op.w, op.d, plus); });
      }
      break;
    case EditCode::Fixed:
      if (real) return record.field([&](std::string& s) { edit_fixed(s, item.real(), op.w, op.d, scale, plus); });
      break;
    case EditCode::Exponent:
    case EditCode::Double:
      if (real) {
        const char exp_letter = op.code == EditCode::Double ? 'D' : 'E';
        return record.field(
            [&](std::string& s) { edit_exponent(s, item.real(), op.w, op.d, op.e, scale, exp_letter, plus, form); });
      }
      break;
    case EditCode::General:
      // G writes an integer as Iw, a logical as Lw and a text as Aw.
      if (real) {
        return record.field([&](std::string& s) { edit_general(s, item.real(), op.w, op.d, op.e, scale, plus, form); });
      }
      if (kind == Kind::Integer) {
        return record.field([&](std::string& s) { edit_integer(s, item.integer(), op.w, -1, plus); });
      }
      if (kind == Kind::Logical) return record.field([&](std::string& s) { edit_logical(s, item.logical(), op.w); });
      if (kind == Kind::Text) return record.field([&](std::string& s) { edit_alpha(s, item.text(), op.w); });
      break;
    case EditCode::Alpha:
      if (kind == Kind::Text) return record.field([&](std::string& s) { edit_alpha(s, item.text(), op.w); });
      break;
    case EditCode::Logical:
      // The engine keeps logicals as integers too (true -1, false 0): the lowest bit counts.
      if (kind == Kind::Logical || kind == Kind::Integer) {
        const bool value = (item.integer() & 1) != 0;
        return record.field([&](std::string& s) { edit_logical(s, value, op.w); });
      }
      break;
    default:
      break;
  }
  fail(format, std::string("an item of the wrong kind for ") + letter(op.code) + " editing");
}

// Runs `format` over `items`, calling emit(record) for every record.
template <class Emit>
void run_format(std::string_view format, std::span<const Item> items, ExponentForm form, Emit&& emit) {
  const FormatProgram& program = format_program(format);
  const std::span<const EditOp> ops = program.ops;
  ItemCursor cursor(items);
  Record record;
  int scale = 0;      // kP stays in force to the end of the statement
  bool plus = false;  // SP likewise
  struct Level {
    std::size_t begin;
    int left;
  };
  // Left unset: a level is written when its group begins, before it is
  // read, and clearing 40 of them cost more than many a short format's run.
  std::array<Level, 40> groups;
  std::size_t depth = 0;
  bool consumed = false;  // an item was written since the format (re)started
  std::size_t pc = 0;
  for (;;) {
    if (pc == ops.size()) {
      if (cursor.done()) break;
      // Items remain: a new record, from the last outermost group on.
      if (!consumed) fail(format, "no data descriptor for the remaining items");
      emit(record.text());
      record.clear();
      consumed = false;
      pc = static_cast<std::size_t>(program.reversion);
      continue;
    }
    const EditOp& op = ops[pc];
    switch (op.code) {
      case EditCode::GroupBegin:
        groups[depth++] = {pc, op.repeat};
        break;
      case EditCode::GroupEnd:
        if (--groups[depth - 1].left > 0) {
          pc = groups[depth - 1].begin;
        } else {
          --depth;
        }
        break;
      case EditCode::Literal:
        record.field([&](std::string& s) { s.append(program.literals, op.text, static_cast<std::size_t>(op.w)); });
        break;
      case EditCode::Skip:
        record.move_to(record.position() + static_cast<std::size_t>(op.w));
        break;
      case EditCode::Tab:
        record.move_to(op.w > 0 ? static_cast<std::size_t>(op.w - 1) : 0);
        break;
      case EditCode::TabLeft:
        record.move_to(record.position() - std::min(record.position(), static_cast<std::size_t>(op.w)));
        break;
      case EditCode::NewRecord:
        for (int i = 0; i < op.repeat; ++i) {
          emit(record.text());
          record.clear();
        }
        break;
      case EditCode::Colon:
        if (cursor.done()) goto finished;
        break;
      case EditCode::Scale:
        scale = op.d;
        break;
      case EditCode::SignPlus:
      case EditCode::SignDefault:
        plus = op.code == EditCode::SignPlus;
        break;
      default:
        for (int i = 0; i < op.repeat; ++i) {
          // Output ends at the first data descriptor without an item.
          if (cursor.done()) goto finished;
          edit_item(record, op, cursor.next(), scale, plus, form, format);
          consumed = true;
        }
        break;
    }
    ++pc;
  }
finished:
  emit(record.text());
}

}  // namespace

std::vector<std::string> format_records(std::string_view format, std::span<const Item> items, ExponentForm form) {
  std::vector<std::string> records;
  run_format(format, items, form, [&](std::string_view record) { records.emplace_back(record); });
  return records;
}

void append_records(std::string& out, std::string_view format, std::span<const Item> items, ExponentForm form) {
  run_format(format, items, form, [&](std::string_view record) { out.append(record); });
}

void FieldGroup::append(std::string& out, const Item& item, ExponentForm form) const {
  out.append(literal_);
  AppendedRecord record{out};
  edit_item(record, op_, item, 0, false, form, format_);
}

namespace {
std::map<int, ExponentForm> form_by_unit;
}  // namespace

void write_formatted(int unit, std::string_view format, std::span<const Item> items) {
  const auto form = form_by_unit.find(unit);
  run_format(format, items, form == form_by_unit.end() ? ExponentForm::Standard : form->second,
             [&](std::string_view record) { units().write_record(unit, record); });
}

void set_exponent_form(int unit, ExponentForm form) { form_by_unit[unit] = form; }

int write_internal(std::span<char> target, std::string_view format, std::span<const Item> items) {
  int status = 0;
  bool first = true;
  run_format(format, items, ExponentForm::Standard, [&](std::string_view record) {
    if (!first) {
      if (status == 0) status = kInternalEndOfFile;
      return;
    }
    first = false;
    if (record.size() > target.size()) status = kInternalEndOfRecord;
    assign_text(target, record);
  });
  return status;
}

}  // namespace corvane::runtime
