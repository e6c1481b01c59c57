// The character level shared by list-directed and namelist input: a
// cursor that walks a unit's records as one stream of characters, and the
// reader of one value of a value list (null, repeated, quoted or plain).
// Used by input.cpp and namelist.cpp only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::runtime {

// Walks records as one character stream; a record end reads as '\n'.
// The unit moves on a record at a time, so whatever a read leaves of its
// last record is dropped, as sequential input does.
class RecordCursor {
 public:
  static constexpr int kEndOfFile = -1;
  static constexpr int kEndOfRecord = '\n';

  explicit RecordCursor(int unit) : unit_(unit) {}
  // One record (an internal read): end of file follows its end.
  explicit RecordCursor(std::string_view record);

  int peek();
  void advance();
  // The rest of the current record from the cursor on (empty at its end).
  std::string_view rest();
  void skip(std::size_t n) { pos_ += n; }
  void drop_record() { loaded_ = false; }
  // Hands the current record back to the unit, so that the next read
  // starts with it again.
  void unread_record();
  // True when only blanks precede the cursor in its record.
  bool at_record_start() const;
  // Counts the records taken from the unit so far.
  std::size_t records() const { return records_; }

 private:
  bool load();

  int unit_ = -1;
  std::string record_;
  std::size_t pos_ = 0;
  std::size_t records_ = 0;
  bool loaded_ = false;
};

bool is_blank(int c);  // blank, tab, carriage return or record end

struct ListValue {
  enum class Kind { Null, Plain, Quoted };
  Kind kind = Kind::Null;
  std::int32_t repeat = 1;  // r of "r*value" and "r*"
  std::string text;         // the value's characters, quotes removed
};

// Where a list of values stands: the element the next value goes to, and
// whether a value came last (a comma after a value only separates it; a
// further comma is a null value, which passes over one element).
class ListPosition {
 public:
  explicit ListPosition(std::size_t first) : next_(first) {}
  // Passes over a blank, a record end or a comma at the cursor; false
  // when the cursor stands on anything else.
  bool pass_separator(RecordCursor& cursor);
  // A comma: it ends the value before it, or, with none, is a null value.
  void comma() {
    if (!after_value_) ++next_;
    after_value_ = false;
  }
  // `count` elements were given values (or null values) by one item.
  void took(std::size_t count) {
    next_ += count;
    after_value_ = true;
  }
  std::size_t next() const { return next_; }

 private:
  std::size_t next_;
  bool after_value_ = false;
};

enum class ScanStatus { Ok, Error };

// What the item the value goes to takes: a number (an integer, a real or a
// logical) or a text.
enum class Due { Number, Text };

// Reads one value starting at the cursor (on a character that is not a
// separator). In namelist input "&", "$" and "!" end a plain value too.
//
// A quote where a number is due is an error at once, the cursor left on
// it: a text read on to its closing quote would take in the records up to
// the next quote of the file, and the groups among them with it. So is the
// end of the file inside a quoted text: a quote left open, not the end of
// the data. Either way the quoted value's text is what the error can name:
// the text closed within its record, else the record's rest from the
// opening quote on (empty where the fault is what follows a whole text).
ScanStatus read_list_value(RecordCursor& cursor, bool namelist, Due due, ListValue& value);

}  // namespace corvane::runtime
