// The names under which a prescribed mass flow of &EXCOND may vary an
// input of an apparatus: the engine looks VAR up here, the front end's
// pipe dialog offers only inputs of these names.
#pragma once

#include <string_view>

#include "shared/formats/apparatus_catalogue.h"

namespace corvane::formats {

// Each name varies the apparatus's data item in the slot beside it: an
// item's key the slot &APDATA reads it into, the cooling-water inputs
// their own.
namespace excond {
struct Variation {
  std::string_view name;
  int slot;
};
constexpr Variation item(std::string_view key) { return {key, items::find_key(key)->apdata_slot}; }
inline constexpr Variation kVariations[] = {
    item("PIN"),    item("PIN1"),   item("POUT"),   item("POUT1"),  item("DELP"),   item("DELP1"),
    item("TIN"),    item("TIN1"),   item("TOUT"),   item("TOUT1"),  item("DELT"),   item("DELT1"),
    item("DELE"),   item("ETHAI"),  item("DELM"),   item("PIN2"),   {"TINCW", 9},  item("HIN"),
    item("HOUT"),  item("POUT2"), {"FACCW", 10}, item("DELP2"), item("DELH"),  {"DELTCW", 11},
    item("TIN2"),  {"CWMASS", 12}, item("TOUT2"), item("DELT2"), item("DELTH"), item("DELTL")};

inline constexpr bool IsVariation(std::string_view name) {
  for (const Variation& v : kVariations)
    if (v.name == name) return true;
  return false;
}
}  // namespace excond

}  // namespace corvane::formats
