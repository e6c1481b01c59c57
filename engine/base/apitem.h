// The data-item dictionary: per apparatus type, what each of the 50 data
// slots of an apparatus holds. A cell is 9 characters, an 8-character
// field and "=": " PIN    =" for an item the user gives, "(POWER) ="
// for one the engine fills, "RMASS(1)=" for an array element, " XXXXX7 ="
// for a slot the type leaves vacant. Also the keys of &APDATA and the
// slot each one fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "platform/runtime/text.h"

namespace vorcalc {

inline constexpr int kItemSlots = 50;
inline constexpr int kItemTypes = corvane::formats::kLastApparatusType;
using ItemCell = corvane::runtime::Text<9>;
using ItemName = corvane::runtime::Text<8>;
using TypeStatus = corvane::runtime::Text<10>;
inline constexpr std::string_view kTypeOk = "TYPE-GOED ";
inline constexpr std::string_view kTypeBad = "TYPE-FOUT ";

bool ISTYPE(std::int32_t t);
bool ISITEM(std::int32_t n);
// Copies the 50 cells of type t into table; the status tells whether t is a type.
void TYPCPY(std::int32_t t, std::span<ItemCell, kItemSlots> table, TypeStatus& status);
// The 8-character field of cell n of type t; "?" when either is out of range.
ItemName ITMNAM(std::int32_t t, std::int32_t n);
// The first slot of type t whose field names `keyword` (see the matching
// rule in apitem.cpp); 0 when none does or t is no type.
std::int32_t ITMPOS(std::int32_t t, std::string_view keyword);
bool ISKEY(std::int32_t t, std::string_view keyword);
// Whether a cell marks a vacant slot.
bool is_vacant_cell(const ItemCell& cell);
// Whether the &APDATA real key `key` (upper case) names a data item of
// type t: a cell of the type carries the name (an array key its elements),
// or the key is the other name of the item in its slot (SATCOD for DELTL,
// SLENG for DESMAS), or one the type reads into a vacant slot (the
// gasifier's ESTPOU).
bool is_item_key(std::int32_t t, std::string_view key);

// A real key of &APDATA: its first slot and how many consecutive slots it
// fills (RMASS, RVOL and RVOLN are arrays), and the quantity its values
// are (the range they must lie in).
struct ApdataKey {
  std::string_view name;
  int slot;
  int count = 1;
  corvane::formats::items::Bound quantity = corvane::formats::items::Bound::Other;
};
// The keys of the item catalogue that &APDATA reads, in its order.
inline constexpr std::size_t kApdataRealKeyCount = [] {
  std::size_t n = 0;
  for (const corvane::formats::items::Key& k : corvane::formats::items::kKeys) n += k.apdata_slot != 0 ? 1 : 0;
  return n;
}();
extern const std::array<ApdataKey, kApdataRealKeyCount> kApdataRealKeys;
// The real key named `name` (each name is one key); null when none is.
const ApdataKey* find_apdata_real_key(std::string_view name);
// is_item_key for `key`, one of kApdataRealKeys, from a table of every
// type's keys.
bool is_item_key(std::int32_t t, const ApdataKey& key);
// is_item_key for a real key of kApdataRealKeys, answered from a table of
// every type's keys made once: the reader and its checks ask it for every
// given key of every apparatus.
bool is_item_key(std::int32_t t, const ApdataKey& key);

}  // namespace vorcalc
