// Walks an output list item by item, arrays element by element, as the
// run-time library transfers an I/O list.
#pragma once

#include <cstddef>
#include <span>

#include "platform/runtime/format.h"

namespace corvane::runtime {

class ItemCursor {
 public:
  explicit ItemCursor(std::span<const Item> items) : items_(items) { skip_empty(); }

  bool done() const { return index_ >= items_.size(); }

  // The next scalar item; only when not done().
  Item next() {
    const Item& item = items_[index_];
    if (item.kind() == Item::Kind::RealArray) return element(item.reals());
    if (item.kind() == Item::Kind::IntegerArray) return element(item.integers());
    ++index_;
    skip_empty();
    return item;
  }

 private:
  template <class T>
  Item element(std::span<const T> values) {
    const Item value(values[element_]);
    if (++element_ == values.size()) {
      element_ = 0;
      ++index_;
      skip_empty();
    }
    return value;
  }

  // An empty array transfers nothing.
  void skip_empty() {
    while (!done() && empty_array(items_[index_])) ++index_;
  }

  static bool empty_array(const Item& item) {
    switch (item.kind()) {
      case Item::Kind::RealArray: return item.reals().empty();
      case Item::Kind::IntegerArray: return item.integers().empty();
      default: return false;
    }
  }

  std::span<const Item> items_;
  std::size_t index_ = 0;
  std::size_t element_ = 0;
};

}  // namespace corvane::runtime
