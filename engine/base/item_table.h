// The data-item dictionary's table: the item catalogue both programs share
// (shared/formats/apparatus_catalogue.h), from which the cells of the listing
// (base/apitem.cpp) are built, and the slot of an item by name with
// `item_slot`, checked when the code that takes it compiles.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shared/formats/apparatus_catalogue.h"

namespace vorcalc {

namespace item_table = corvane::formats::items;

// The slot (1-based) of item `name` of apparatus type `type`, as the
// dictionary names it ("PIN", "ETHAIC", "RMASS(1)"); an item the type does
// not have does not compile.
consteval int item_slot(int type, std::string_view name) {
  const int slot = item_table::slot_in(type, name);
  if (slot == 0) throw "the apparatus type has no such item";
  return slot;
}

// The slot of item `name` that every type of `types` holds in the same
// slot, for code that reads it alike whichever of them it meets; a type
// without the item, or with it elsewhere, does not compile.
consteval int item_slot(std::initializer_list<int> types, std::string_view name) {
  int slot = 0;
  for (int type : types) {
    const int own = item_slot(type, name);
    if (slot != 0 && own != slot) throw "the apparatus types hold the item in different slots";
    slot = own;
  }
  if (slot == 0) throw "no apparatus type given";
  return slot;
}

}  // namespace vorcalc
