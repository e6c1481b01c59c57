/*
 * Turns a unit's records, or one record given as text, into one stream of characters and reads
 * list values from it. RecordCursor loads a record only when peek or rest needs one, so passing a
 * record end unloads it and the next peek loads the next record or reports the end of the file.
 * read_list_value collects a repeat count, then a quoted or plain value, and stops at whatever
 * ends a value.
 */
#include "platform/runtime/list_scan.h"

#include "platform/runtime/numeric_text.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {

// records_ starts at 1 for the given record and unit_ stays negative, so load fails and the end of
// the file follows that record.
RecordCursor::RecordCursor(std::string_view record) : record_(record), records_(1), loaded_(true) {}

bool RecordCursor::load() {
  if (unit_ < 0 || units().read_record(unit_, record_) == ReadStatus::EndOfFile) return false;
  pos_ = 0;
  loaded_ = true;
  ++records_;
  return true;
}

int RecordCursor::peek() {
  if (!loaded_ && !load()) return kEndOfFile;
  if (pos_ < record_.size()) return static_cast<unsigned char>(record_[pos_]);
  return kEndOfRecord;
}

// Advancing past a record's end unloads the record rather than loading the next one, so the record
// end is seen once and no read happens until the next peek.
void RecordCursor::advance() {
  if (!loaded_) return;
  if (pos_ < record_.size()) ++pos_;
  else loaded_ = false;
}

std::string_view RecordCursor::rest() {
  if (!loaded_ && !load()) return {};
  return std::string_view(record_).substr(pos_);
}

void RecordCursor::unread_record() {
  if (!loaded_ || unit_ < 0) return;
  units().backspace(unit_);
  loaded_ = false;
}

bool RecordCursor::at_record_start() const {
  return std::string_view(record_).substr(0, pos_).find_first_not_of(" \t") == std::string_view::npos;
}

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == RecordCursor::kEndOfRecord;
}

bool ListPosition::pass_separator(RecordCursor& cursor) {
  const int c = cursor.peek();
  if (c == ',') {
    comma();
  } else if (!is_blank(c)) {
    return false;
  }
  cursor.advance();
  return true;
}

namespace {

bool ends_value(int c, bool namelist) {
  if (c == RecordCursor::kEndOfFile || is_blank(c) || c == ',' || c == '/') return true;
  return namelist && (c == '&' || c == '$' || c == '!');
}

bool is_quote(int c) { return c == '\'' || c == '"'; }

// The record's rest from the opening quote at its start on, as the data
// set shows it.
std::string as_given(std::string_view rest) {
  return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

// A quoted text where a number is due, named as far as its record shows
// it; the cursor stays on the quote.
ScanStatus text_for_number(RecordCursor& cursor, std::string& text) {
  const std::string_view rest = cursor.rest();
  // The cursor stands on the quote, so rest() starts with it. '2' 3 names 2, while '2 3 has no
  // closing quote and names the whole rest.
  const std::size_t close = rest.find(rest.front(), 1);
  text = close == std::string_view::npos ? as_given(rest) : std::string(rest.substr(1, close - 1));
  return ScanStatus::Error;
}

// A quoted text may run over record ends, which add nothing to it; a
// doubled quote stands for one.
ScanStatus read_quoted(RecordCursor& cursor, bool namelist, std::string& text) {
  const std::string opened = as_given(cursor.rest());
  const int quote = cursor.peek();
  cursor.advance();
  for (;;) {
    const int c = cursor.peek();
    if (c == RecordCursor::kEndOfFile) {
      text = opened;
      return ScanStatus::Error;
    }
    cursor.advance();
    if (c == RecordCursor::kEndOfRecord) continue;
    // In 'it''s' the doubled quote adds one quote and the scan goes on, while a single quote
    // closes the text.
    if (c == quote) {
      if (cursor.peek() != quote) break;
      cursor.advance();
    }
    text += static_cast<char>(c);
  }
  if (ends_value(cursor.peek(), namelist)) return ScanStatus::Ok;
  text.clear();  // the text is whole; what follows it is wrong
  return ScanStatus::Error;
}

}  // namespace

ScanStatus read_list_value(RecordCursor& cursor, bool namelist, Due due, ListValue& value) {
  value = ListValue{};
  std::string& text = value.text;
  int c = cursor.peek();
  while (c >= '0' && c <= '9') {
    text += static_cast<char>(c);
    cursor.advance();
    c = cursor.peek();
  }
  // Digits before a star are a repeat count: 2*3 gives repeat 2 and the value 3. A count of 0, or
  // one past 32 bits, is an error. Digits without a star stay as the start of the plain value.
  if (!text.empty() && c == '*') {
    if (!parse_int32(text, value.repeat) || value.repeat < 1) return ScanStatus::Error;
    text.clear();
    cursor.advance();
    c = cursor.peek();
    if (ends_value(c, namelist)) return ScanStatus::Ok;  // r null values
  }
  if (text.empty() && is_quote(c)) {
    value.kind = ListValue::Kind::Quoted;
    return due == Due::Number ? text_for_number(cursor, text) : read_quoted(cursor, namelist, text);
  }
  value.kind = ListValue::Kind::Plain;
  while (!ends_value(c, namelist)) {
    if (is_quote(c)) return ScanStatus::Error;
    text += static_cast<char>(c);
    cursor.advance();
    c = cursor.peek();
  }
  return ScanStatus::Ok;
}

}  // namespace corvane::runtime
