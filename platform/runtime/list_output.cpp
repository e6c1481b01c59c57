// List-directed output: one blank to begin the record, then the items in
// the run-time library's layout. Integers take 11 columns (more than 32 bits:
// 20), reals the G form of edit_list_real, logicals "T" or "F", texts as they
// are. A blank separates two items, except two texts, which follow each other.
#include "runtime/edit_numbers.h"
#include "runtime/format.h"
#include "runtime/item_cursor.h"
#include "runtime/units.h"

namespace corvane::runtime {

namespace {

void list_record(std::string& record, std::span<const Item> items) {
  record.clear();
  ItemCursor cursor(items);
  bool previous_text = false;
  bool first = true;
  while (!cursor.done()) {
    const Item item = cursor.next();
    const bool text = item.kind() == Item::Kind::Text;
    if (first || !(text && previous_text)) record.push_back(' ');
    first = false;
    previous_text = text;
    switch (item.kind()) {
      case Item::Kind::Integer:
        edit_integer(record, item.integer(), item.wide() ? 20 : 11, -1, false);
        break;
      case Item::Kind::Real:
      case Item::Kind::Real4:
        edit_list_real(record, item.real(), item.kind() == Item::Kind::Real4);
        break;
      case Item::Kind::Logical:
        record.push_back(item.logical() ? 'T' : 'F');
        break;
      default:
        record.append(item.text());
        break;
    }
  }
}

}  // namespace

std::vector<std::string> list_records(std::span<const Item> items) {
  std::vector<std::string> records(1);
  list_record(records.front(), items);
  return records;
}

void write_list(int unit, std::span<const Item> items) {
  thread_local std::string record;
  list_record(record, items);
  units().write_record(unit, record);
}

}  // namespace corvane::runtime
