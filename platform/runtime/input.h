// Record input other than namelist groups: whole records as text,
// list-directed values, and formatted reads of fixed-column fields.
//
// Every read takes whole records: what a read leaves of its last record is
// dropped, and the next read starts with the following record. Statuses
// are what the run-time library's IOSTAT would tell: end of file, or an
// error on a value that is not of its item's form; the items read before
// an error keep their new values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace corvane::runtime {

enum class InputStatus { Ok, EndOfFile, Error };

// The next record into `text` (a read with (A255), (A80), ...), cut or
// padded with blanks to the text's length.
InputStatus read_text(int unit, std::span<char> text);
template <std::size_t N>
InputStatus read_text(int unit, Text<N>& text) {
  return read_text(unit, text.span());
}

// List-directed reads: values separated by blanks, tabs, record ends or
// one comma, "r*v" for r values v, "r*" or an empty place between commas
// for null values that leave their item as it is, and "/" ending the list
// early. Reading goes on over as many records as the items need. A value
// that is not a number of the item's kind (an integer item takes no point)
// is an error; so is a quoted text.
InputStatus read_list(int unit, std::span<std::int32_t> values);
InputStatus read_list(int unit, std::span<double> values);
// The same on one record (an internal read): running out of the record
// before the items are filled is an end of file.
InputStatus read_list(std::string_view record, std::span<std::int32_t> values);
InputStatus read_list(std::string_view record, std::span<double> values);

// Fixed-column numeric fields as formatted input reads them: blanks are
// ignored wherever they stand, an all-blank field reads 0, and a real
// written without a point takes its last `decimals` digits as decimals
// (F10.5 reads "   314159" as 3.14159). False on anything else.
bool read_int_field(std::string_view field, std::int32_t& value);
bool read_real_field(std::string_view field, int decimals, double& value);
bool read_real_field(std::string_view field, int decimals, float& value);

// One item of a formatted read: where the value goes.
class InputItem {
 public:
  enum class Kind : std::uint8_t { Integer, Real8, Real4, Text };

  InputItem(std::int32_t& v) : kind_(Kind::Integer), at_(&v) {}       // NOLINT: as in an I/O list
  InputItem(double& v) : kind_(Kind::Real8), at_(&v) {}              // NOLINT
  InputItem(float& v) : kind_(Kind::Real4), at_(&v) {}               // NOLINT
  InputItem(std::span<char> text) : kind_(Kind::Text), at_(text.data()), length_(text.size()) {}  // NOLINT
  template <std::size_t N>
  InputItem(Text<N>& text) : InputItem(text.span()) {}  // NOLINT

  Kind kind() const { return kind_; }
  std::int32_t& integer() const { return *static_cast<std::int32_t*>(at_); }
  double& real8() const { return *static_cast<double*>(at_); }
  float& real4() const { return *static_cast<float*>(at_); }
  std::span<char> text() const { return {static_cast<char*>(at_), length_}; }

 private:
  Kind kind_;
  void* at_;
  std::size_t length_ = 0;
};

// A formatted read of one record: `format` is a FORMAT text such as
// "(A8,16X,4(A2,I2,1X),21X,F12.8)" with the descriptors Iw, Fw.d, Ew.d,
// Dw.d, Gw.d (fields read as above), Aw and A (a field wider than the
// text gives its rightmost characters, a narrower one is padded), nX, Tn,
// TLn, TRn and repeated groups. A record shorter than the fields reads as
// if padded with blanks. Reading stops at the first data descriptor
// without an item; a format that needs a second record ("/", or reversion
// with items left) and a descriptor whose kind does not suit its item are
// errors. Formats are parsed once and cached with those of formatted
// output; a faulty format ends the run as it does there.
InputStatus read_formatted(std::string_view record, std::string_view format,
                           std::span<const InputItem> items);
InputStatus read_formatted(int unit, std::string_view format, std::span<const InputItem> items);

inline InputStatus read_formatted(std::string_view record, std::string_view format,
                                  std::initializer_list<InputItem> items) {
  return read_formatted(record, format, std::span<const InputItem>(items.begin(), items.size()));
}
inline InputStatus read_formatted(int unit, std::string_view format,
                                  std::initializer_list<InputItem> items) {
  return read_formatted(unit, format, std::span<const InputItem>(items.begin(), items.size()));
}

}  // namespace corvane::runtime
