// The names under which a prescribed mass flow of &EXCOND may vary an
// input of an apparatus: the engine looks VAR up here, the front end's
// pipe dialog offers only inputs of these names.
#pragma once

#include <string_view>

namespace corvane::formats {

// Each name varies the apparatus's data item in the slot beside it.
namespace excond {
struct Variation {
  std::string_view name;
  int slot;
};
inline constexpr Variation kVariations[] = {
    {"PIN", 1},    {"PIN1", 1},   {"POUT", 2},   {"POUT1", 2},  {"DELP", 3},   {"DELP1", 3},
    {"TIN", 4},    {"TIN1", 4},   {"TOUT", 5},   {"TOUT1", 5},  {"DELT", 6},   {"DELT1", 6},
    {"DELE", 7},   {"ETHAI", 7},  {"DELM", 8},   {"PIN2", 9},   {"TINCW", 9},  {"HIN", 9},
    {"HOUT", 10},  {"POUT2", 10}, {"FACCW", 10}, {"DELP2", 11}, {"DELH", 11},  {"DELTCW", 11},
    {"TIN2", 12},  {"CWMASS", 12}, {"TOUT2", 13}, {"DELT2", 14}, {"DELTH", 15}, {"DELTL", 16}};

inline constexpr bool IsVariation(std::string_view name) {
  for (const Variation& v : kVariations)
    if (v.name == name) return true;
  return false;
}
}  // namespace excond

}  // namespace corvane::formats
