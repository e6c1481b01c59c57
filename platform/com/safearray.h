// One-dimensional arrays passed through interfaces: strings, doubles or
// 32-bit integers, each with its own lower bound (1 for every array the
// programs exchange). Put and get address elements by that bound; strings
// are copied in and out, so the array owns its strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace corvane::com {

enum class VarType : std::uint16_t { Int32 = 3, Double = 5, String = 8 };

struct SafeArray {
  VarType type;
  std::int32_t lower;
  std::uint32_t count;
  void* data;
};

// Elements start as 0 or null strings; null when out of memory.
SafeArray* create_vector(VarType type, std::int32_t lower, std::uint32_t count);
void destroy(SafeArray* a);  // null is allowed

std::int32_t lower_bound(const SafeArray& a);
std::int32_t upper_bound(const SafeArray& a);  // lower - 1 for an empty array

// kBadIndex outside the bounds, kBadVarType for the wrong element type,
// kPointer for a null array.
HResult put_text(SafeArray* a, std::int32_t index, std::string_view ansi);
HResult put_double(SafeArray* a, std::int32_t index, double value);
HResult put_int(SafeArray* a, std::int32_t index, std::int32_t value);
HResult get_text(const SafeArray* a, std::int32_t index, std::string& ansi);
HResult get_double(const SafeArray* a, std::int32_t index, double& value);
HResult get_int(const SafeArray* a, std::int32_t index, std::int32_t& value);

// Owns one array; `out()` gives the address of the variable that an
// interface call may fill or replace.
class Array {
 public:
  Array() = default;
  Array(VarType type, std::uint32_t count, std::int32_t lower = 1) : a_(create_vector(type, lower, count)) {}
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;
  ~Array() { destroy(a_); }

  SafeArray* get() const { return a_; }
  SafeArray** out() { return &a_; }
  // A new array in place of the one it owned.
  void reset(VarType type, std::uint32_t count, std::int32_t lower = 1) {
    destroy(a_);
    a_ = create_vector(type, lower, count);
  }

 private:
  SafeArray* a_ = nullptr;
};

}  // namespace corvane::com
