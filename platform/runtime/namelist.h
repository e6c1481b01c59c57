// Namelist input: a group such as
//
//    &MEDIUM	PIPE=5, TYPE='GASMIX', ESTCM=.TRUE.,
//   		DEFAUL = 'STANDAIR'  &END
//
// read by name from a unit's current position. A reader binds each key of
// the group to its storage, presets the storage, and reads; keys that the
// group leaves out keep their presets.
//
// The reading follows the run-time library the data sets were written
// for:
// - The group starts at "&NAME" or "$NAME" (any case) followed by a blank,
//   a comma, "/" or the record end, wherever it stands in a record;
//   everything before it is skipped (title lines, pipe lines, other
//   groups, free text). "!" starts a comment that runs to the record end.
// - The group ends at "/", "&END" or "$END"; the rest of that record is
//   dropped, so the next read starts with the following record.
// - Items are KEY=values or KEY(i)=values, separated by blanks, tabs,
//   record ends or one comma. Values fill the key's elements from the
//   first (or from element i) on; "r*v" stands for r values v, "r*" for r
//   null values; a null value (an empty place between commas, a key with
//   nothing after its "=") leaves the element as it is.
// - Integers within 32 bits; reals in F, E or D form (an integer too);
//   logicals .TRUE., .FALSE., T, F, .T. (the first letter after an
//   optional point decides); texts in single or double quotes, a doubled
//   quote standing for one, blank-padded or cut to the key's length.
//   Unquoted texts are not accepted.
// - A key that is not bound, a value of the wrong form, an element outside
//   the key or more values than it holds make the read fail; the unit is
//   then left after the end of that group, so the next read goes on from
//   there. A group that another "&" start interrupts ends before it.
// - A quote where a number or logical is due is an error at once, and so is
//   a file that ends inside a quoted text: either would else take in the
//   groups after it unseen. A file that ends inside a group otherwise
//   reads as end of file.
//
// Storage: each key is bound to `count` consecutive elements of one kind.
// Several keys may be bound to the same storage, or to overlapping parts
// of it; the values land in the order the group gives them, so a later
// assignment to the same place wins. Values are copied byte-wise
// (memcpy), so raw storage needs no particular alignment: a key can lay an
// 8-byte real over two 4-byte integer words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"

namespace corvane::runtime {

enum class NamelistStatus { Found, EndOfFile, Error };

// What a key's elements hold.
enum class NamelistKind : std::uint8_t {
  Integer,  // 32-bit integer
  Real8,    // 8-byte real
  Real4,    // 4-byte real
  Logical,  // 32-bit integer, true -1 and false 0
  Text,     // blank-padded characters of a fixed length per element
};

class NamelistGroup {
 public:
  explicit NamelistGroup(std::string_view name);

  NamelistGroup& bind(std::string_view key, std::int32_t& value) { return bind(key, std::span(&value, 1)); }
  NamelistGroup& bind(std::string_view key, std::span<std::int32_t> values);
  NamelistGroup& bind(std::string_view key, double& value) { return bind(key, std::span(&value, 1)); }
  NamelistGroup& bind(std::string_view key, std::span<double> values);
  NamelistGroup& bind(std::string_view key, float& value) { return bind(key, std::span(&value, 1)); }
  NamelistGroup& bind(std::string_view key, std::span<float> values);
  NamelistGroup& bind_logical(std::string_view key, std::int32_t& value) {
    return bind_logical(key, std::span(&value, 1));
  }
  NamelistGroup& bind_logical(std::string_view key, std::span<std::int32_t> values);
  // Texts of `length` characters each, one after the other in `chars`.
  NamelistGroup& bind_texts(std::string_view key, std::span<char> chars, std::size_t length);
  NamelistGroup& bind(std::string_view key, std::span<char> text) {
    return bind_texts(key, text, text.size());
  }
  template <std::size_t N>
  NamelistGroup& bind(std::string_view key, Text<N>& text) {
    return bind_texts(key, text.span(), N);
  }
  template <std::size_t N, std::size_t Extent>
  NamelistGroup& bind(std::string_view key, std::span<Text<N>, Extent> texts) {
    static_assert(sizeof(Text<N>) == N, "texts must lie back to back");
    return bind_texts(key, {texts.data()->chars.data(), texts.size() * N}, N);
  }
  // Any kind at any address: `count` elements (of `length` characters for
  // texts) starting at `storage`.
  NamelistGroup& bind_raw(std::string_view key, NamelistKind kind, void* storage,
                          std::size_t count, std::size_t length = 0);

  // Reads the next group of this name from the unit's current position.
  NamelistStatus read(int unit);
  // Writes the group with the current values of its keys, in the order
  // they were bound, as the run-time library writes a namelist: "&NAME",
  // one record " KEY=value," per key (an array lists every element, each
  // followed by a comma; texts in double quotes), and " /".
  void write(int unit) const;

  // What made the last read fail (empty after a good read), without the
  // group's name: the caller's message names the group once.
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }
  // The keys (upper case) that received a value in the last read, in the
  // order they first did; a key given only null values is not among them.
  const std::vector<std::string>& given() const { return given_; }

 private:
  struct Binding {
    std::string key;  // upper case
    NamelistKind kind;
    std::byte* storage;
    std::size_t count;
    std::size_t size;  // bytes (characters) per element
  };
  class Reader;

  const Binding* find(std::string_view key) const;

  std::string name_;  // upper case
  std::vector<Binding> bindings_;
  std::string error_;
  std::vector<std::string> given_;
};

}  // namespace corvane::runtime
