// Formatted and list-directed output, as the engine's WRITE statements
// produce it.
//
// A format is a FORMAT text with its parentheses, "(1X,'PIPE',I4,F10.3)",
// interpreted at run time and cached by its text; whatever follows the
// closing parenthesis (the blank padding of a format built in a fixed-length
// buffer) is ignored. The descriptors are Iw, Iw.m, Fw.d, Ew.d, Ew.dEe,
// Dw.d, Gw.d[Ee], Aw, A, Lw, nX, Tn, TLn, TRn, "/", ":", kP, S, SP, SS, BN,
// BZ, quoted literals and repeated groups. Output follows the run-time
// library the engine was written against, digit for digit: correct
// rounding of the binary value with ties to even, asterisks in a field a
// value does not fit, reversion to the last outermost group when items
// remain, and the end of output at the first data descriptor without an
// item.
//
// A faulty format (or an item of a kind its descriptor cannot write, such
// as a real under I) is a fault of the program: it ends the run through
// `stop_run`, as the run-time library ends the program.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/format_program.h"
#include "platform/runtime/text.h"

namespace corvane::runtime {

// One item of an output list. It refers to the caller's texts and arrays,
// so it lives only as long as the statement that writes it.
//
// A float is a REAL*4 value: formatted editing writes its exact value
// (widening to double is exact, so the digits are those of the float), and
// list-directed output writes it with the 9 significant digits of REAL*4.
// An array is written element by element, as an array in an I/O list.
class Item {
 public:
  enum class Kind : std::uint8_t { Integer, Real, Real4, Logical, Text, RealArray, IntegerArray };

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  Item(T v)  // NOLINT: items convert implicitly, as in an I/O list
      : kind_(Kind::Integer), wide_(sizeof(T) > 4 || (sizeof(T) == 4 && std::is_unsigned_v<T>)) {
    value_.integer = static_cast<std::int64_t>(v);
  }
  Item(double v) : kind_(Kind::Real) { value_.real = v; }      // NOLINT
  Item(float v) : kind_(Kind::Real4) { value_.real = v; }      // NOLINT
  Item(bool v) : kind_(Kind::Logical) { value_.integer = v; }  // NOLINT
  Item(std::string_view v) : kind_(Kind::Text), data_(v.data()), size_(v.size()) {}  // NOLINT
  Item(const char* v) : Item(std::string_view(v)) {}                                  // NOLINT
  Item(const std::string& v) : Item(std::string_view(v)) {}                           // NOLINT
  template <std::size_t N>
  Item(const Text<N>& v) : Item(v.view()) {}  // NOLINT
  template <std::ranges::contiguous_range R>
    requires std::same_as<std::ranges::range_value_t<R>, double>
  Item(const R& v)  // NOLINT
      : kind_(Kind::RealArray), data_(std::ranges::data(v)), size_(std::ranges::size(v)) {}
  template <std::ranges::contiguous_range R>
    requires std::same_as<std::ranges::range_value_t<R>, std::int32_t>
  Item(const R& v)  // NOLINT
      : kind_(Kind::IntegerArray), data_(std::ranges::data(v)), size_(std::ranges::size(v)) {}

  Kind kind() const { return kind_; }
  // An integer of more than 32 bits (list-directed output gives it a wider field).
  bool wide() const { return wide_; }
  std::int64_t integer() const { return value_.integer; }
  double real() const { return value_.real; }
  bool logical() const { return value_.integer != 0; }
  std::string_view text() const { return {static_cast<const char*>(data_), size_}; }
  std::span<const double> reals() const { return {static_cast<const double*>(data_), size_}; }
  std::span<const std::int32_t> integers() const {
    return {static_cast<const std::int32_t*>(data_), size_};
  }

 private:
  Kind kind_;
  bool wide_ = false;
  union {
    std::int64_t integer;
    double real;
  } value_{};
  const void* data_ = nullptr;
  std::size_t size_ = 0;
};

// Values for the variadic forms: anything but a single ready-made list of items.
template <class... T>
concept ItemValues =
    !(sizeof...(T) == 1 && (std::convertible_to<const T&, std::span<const Item>> && ...));

// The records a formatted WRITE with `format` produces for `items`.
std::vector<std::string> format_records(std::string_view format, std::span<const Item> items,
                                        ExponentForm form = ExponentForm::Standard);

template <class... T>
  requires ItemValues<T...>
std::vector<std::string> format_records(std::string_view format, const T&... items) {
  const std::array<Item, sizeof...(T)> list{Item(items)...};
  return format_records(format, std::span<const Item>(list));
}

// The records of a formatted WRITE appended one after another to `out`, as
// a caller assembles one line from several field groups; no record is
// kept apart.
void append_records(std::string& out, std::string_view format, std::span<const Item> items,
                    ExponentForm form = ExponentForm::Standard);

// A field group of one data descriptor after a literal or none, "(',',E16.8)"
// or "(I16)", taken apart when the program is built. A record assembled
// from many such groups (the export's) has each field edited directly, by
// the editors of the formatted WRITE and to the same text, rather than
// the group's format found and interpreted for every field. A format of
// another form does not compile.
class FieldGroup {
 public:
  consteval FieldGroup(std::string_view format);  // NOLINT: a format names its group

  std::string_view format() const { return format_; }
  // Appends the group's record for `item`, as append_records does.
  void append(std::string& out, const Item& item, ExponentForm form = ExponentForm::Standard) const;

 private:
  static consteval int number(std::string_view s, std::size_t& i);

  std::string_view format_;
  std::string_view literal_;
  EditOp op_{};
};

consteval int FieldGroup::number(std::string_view s, std::size_t& i) {
  int n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

consteval FieldGroup::FieldGroup(std::string_view format) : format_(format) {
  if (format.size() < 3 || format.front() != '(' || format.back() != ')') throw "a field group is one parenthesised list";
  std::size_t i = 1;
  if (format[i] == '\'') {
    const std::size_t end = format.find('\'', i + 1);
    if (end == std::string_view::npos || format[end + 1] != ',') throw "a literal ends in a quote and a comma";
    literal_ = format.substr(i + 1, end - i - 1);
    i = end + 2;
  }
  constexpr std::string_view letters = "IFEDGAL";
  const std::size_t code = letters.find(format[i++]);
  if (code == std::string_view::npos) throw "a field group ends in one data descriptor";
  op_.code = static_cast<EditCode>(code);
  const bool sized = i < format.size() && format[i] >= '0' && format[i] <= '9';
  op_.w = sized ? number(format, i) : -1;
  if (!sized && op_.code != EditCode::Alpha) throw "a width is required";
  const bool decimals = format[i] == '.';
  if (decimals) op_.d = number(format, ++i);
  else if (op_.code == EditCode::Integer) op_.d = -1;  // Iw: no minimum digit count
  // F, E, D and G need their decimals, A and L take none, I may have them.
  const bool real = op_.code >= EditCode::Fixed && op_.code <= EditCode::General;
  if (op_.code != EditCode::Integer && decimals != real) throw "decimals with F, E, D and G, and with them only";
  if (i != format.size() - 1) throw "nothing follows the data descriptor";
}

// A formatted WRITE on a numbered unit, in the unit's exponent form.
void write_formatted(int unit, std::string_view format, std::span<const Item> items);
// The exponent form of the formatted writes on `unit` (Standard until set).
void set_exponent_form(int unit, ExponentForm form);

// A caller whose results must be numbers asks units().number_faults(unit)
// how many of the number fields written there show no value.

template <class... T>
void write_fmt(int unit, std::string_view format, const T&... items) {
  const std::array<Item, sizeof...(T)> list{Item(items)...};
  write_formatted(unit, format, std::span<const Item>(list));
}

// Statuses of an internal write, the values the run-time library reports.
inline constexpr int kInternalEndOfFile = -1;    // the output needs a second record
inline constexpr int kInternalEndOfRecord = -2;  // the record is longer than the variable

// A formatted WRITE on the character variable `target`: the record, cut to
// the variable's length or padded with blanks. Returns 0, or one of the
// statuses above; the variable then holds what fitted of the first record.
int write_internal(std::span<char> target, std::string_view format, std::span<const Item> items);

template <class... T>
  requires ItemValues<T...>
int write_internal(std::span<char> target, std::string_view format, const T&... items) {
  const std::array<Item, sizeof...(T)> list{Item(items)...};
  return write_internal(target, format, std::span<const Item>(list));
}

// The record of a list-directed WRITE: one blank, then the items, numbers
// in the run-time library's list-directed form, a blank between items but
// none between two texts. No items make an empty record.
std::vector<std::string> list_records(std::span<const Item> items);

template <class... T>
  requires ItemValues<T...>
std::vector<std::string> list_records(const T&... items) {
  const std::array<Item, sizeof...(T)> list{Item(items)...};
  return list_records(std::span<const Item>(list));
}

// A list-directed WRITE on a numbered unit.
void write_list(int unit, std::span<const Item> items);

template <class... T>
  requires ItemValues<T...>
void write_list(int unit, const T&... items) {
  const std::array<Item, sizeof...(T)> list{Item(items)...};
  write_list(unit, std::span<const Item>(list));
}

}  // namespace corvane::runtime
