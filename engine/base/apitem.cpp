#include "engine/base/apitem.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/item_table.h"

namespace vorcalc {

namespace {

using corvane::runtime::trimmed;
using namespace item_table;

// Vacant slots written " XXXX" with one digit and two blanks instead of
// the usual form.
struct ShortVacant {
  int type, first, last;
};
constexpr ShortVacant kShortVacant[] = {{13, 6, 6}, {13, 9, 9}, {24, 1, 9}, {25, 5, 6},
                                        {27, 6, 6}, {27, 9, 9}};

using TypeCells = std::array<ItemCell, kItemSlots>;

constexpr ItemCell vacant_cell(int type, int slot) {
  bool short_form = false;
  for (const ShortVacant& s : kShortVacant)
    short_form = short_form || (s.type == type && slot >= s.first && slot <= s.last);
  ItemCell c(" XXXX");
  int at = 5;
  if (slot < 10 && !short_form) c.chars[at++] = 'X';
  if (slot >= 10) c.chars[at++] = static_cast<char>('0' + slot / 10);
  c.chars[at] = static_cast<char>('0' + slot % 10);
  c.chars[8] = '=';
  return c;
}

constexpr ItemCell named_cell(const Item& n) {
  ItemCell c;
  std::size_t at = 0;
  switch (n.form) {
    case Form::Plain:
      at = 1;
      break;
    case Form::Filled:
      at = n.name.size() + 2 >= 7 ? 0 : 1;
      c.chars[at++] = '(';
      break;
    case Form::Raw:
      break;
  }
  for (char ch : n.name) c.chars[at++] = ch;
  if (n.form == Form::Filled) c.chars[at] = ')';
  c.chars[8] = '=';
  return c;
}

constexpr TypeCells type_cells(int type) {
  TypeCells cells{};
  const Recipe& r = corvane::formats::catalogue::kTypes[type].items;
  if (r.base != 0) {
    cells = type_cells(r.base);
  } else {
    for (int s = 1; s <= kItemSlots; ++s) cells[static_cast<std::size_t>(s - 1)] = vacant_cell(type, s);
  }
  for (int s : r.removed) cells[static_cast<std::size_t>(s - 1)] = vacant_cell(type, s);
  for (const Item& n : r.named) cells[static_cast<std::size_t>(n.slot - 1)] = named_cell(n);
  return cells;
}

constexpr std::array<TypeCells, kItemTypes> build_dictionary() {
  std::array<TypeCells, kItemTypes> d{};
  for (int t = 1; t <= kItemTypes; ++t) d[static_cast<std::size_t>(t - 1)] = type_cells(t);
  return d;
}

constexpr std::array<TypeCells, kItemTypes> APITEM = build_dictionary();

const TypeCells& cells_of(std::int32_t t) { return APITEM[static_cast<std::size_t>(t - 1)]; }

// The keyword a cell answers to: its field without the first character
// and without trailing blanks, cut to 6 characters. Plain items give
// their key, parenthesised names of 8 characters lose only the closing
// parenthesis, shorter parenthesised names and array elements keep
// characters no keyword has.
constexpr std::string_view cell_keyword(const ItemCell& cell) {
  return trimmed(cell.view().substr(1, 7)).substr(0, 6);
}

// A text of up to 8 characters as one number: its bytes in order, zeros
// after them. Two such texts are equal when their numbers are, so a
// look-up compares one number a slot rather than two texts.
constexpr std::size_t kPackedLength = 8;
constexpr std::uint64_t packed(std::string_view s) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < s.size(); ++i) v |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
  return v;
}

// Every cell's keyword (6 characters at most), without trailing blanks,
// packed once: the readers look slots up by keyword for every apparatus
// of a plant.
using PackedKeywords = std::array<std::uint64_t, kItemSlots>;
constexpr std::array<PackedKeywords, kItemTypes> build_packed_keywords() {
  std::array<PackedKeywords, kItemTypes> k{};
  for (std::size_t t = 0; t < k.size(); ++t)
    for (std::size_t s = 0; s < k[t].size(); ++s) k[t][s] = packed(trimmed(cell_keyword(APITEM[t][s])));
  return k;
}
constexpr std::array<PackedKeywords, kItemTypes> kPackedKeywords = build_packed_keywords();

// Every cell's &APDATA key (its name, an array's without the element),
// packed once: the readers and the export ask whether a key is a type's
// own for every apparatus of a plant.
constexpr std::array<PackedKeywords, kItemTypes> build_packed_item_keys() {
  std::array<PackedKeywords, kItemTypes> k{};
  for (std::size_t t = 0; t < k.size(); ++t)
    for (std::size_t s = 0; s < k[t].size(); ++s) k[t][s] = packed(key_of(APITEM[t][s].view().substr(0, 8)));
  return k;
}
constexpr std::array<PackedKeywords, kItemTypes> kPackedItemKeys = build_packed_item_keys();

}  // namespace

namespace {

constexpr std::array<ApdataKey, kApdataRealKeyCount> apdata_real_keys() {
  std::array<ApdataKey, kApdataRealKeyCount> keys{};
  std::size_t i = 0;
  for (const Key& k : kKeys)
    if (k.apdata_slot != 0) keys[i++] = {k.name, k.apdata_slot, k.apdata_count, k.bound};
  return keys;
}

// The real keys' positions in the order of their names: a record's given
// keys are found by a binary search, not each against every key.
using KeyPositions = std::array<std::size_t, kApdataRealKeyCount>;
constexpr KeyPositions apdata_keys_by_name() {
  const auto keys = apdata_real_keys();
  KeyPositions order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, {}, [&](std::size_t i) { return keys[i].name; });
  return order;
}
constexpr KeyPositions kApdataKeysByName = apdata_keys_by_name();

// The position in `keys` (the real keys) of the one named `name`;
// keys.size() when none is.
constexpr std::size_t apdata_key_position(const std::array<ApdataKey, kApdataRealKeyCount>& keys,
                                          std::string_view name) {
  const auto by_name = [&](std::size_t i) { return keys[i].name; };
  const auto at = std::ranges::lower_bound(kApdataKeysByName, name, {}, by_name);
  return at != kApdataKeysByName.end() && by_name(*at) == name ? *at : keys.size();
}

}  // namespace

const std::array<ApdataKey, kApdataRealKeyCount> kApdataRealKeys = apdata_real_keys();

const ApdataKey* find_apdata_real_key(std::string_view name) {
  const std::size_t k = apdata_key_position(kApdataRealKeys, name);
  return k < kApdataRealKeys.size() ? &kApdataRealKeys[k] : nullptr;
}

bool ISTYPE(std::int32_t t) { return t >= 1 && t <= kItemTypes; }
bool ISITEM(std::int32_t n) { return n >= 1 && n <= kItemSlots; }

void TYPCPY(std::int32_t t, std::span<ItemCell, kItemSlots> table, TypeStatus& status) {
  if (!ISTYPE(t)) {
    status = kTypeBad;
    return;
  }
  std::ranges::copy(cells_of(t), table.begin());
  status = kTypeOk;
}

ItemName ITMNAM(std::int32_t t, std::int32_t n) {
  if (!ISTYPE(t) || !ISITEM(n)) return ItemName("?");
  return ItemName(cells_of(t)[static_cast<std::size_t>(n - 1)].view().substr(0, 8));
}

std::int32_t ITMPOS(std::int32_t t, std::string_view keyword) {
  if (!ISTYPE(t)) return 0;
  const std::string_view key = trimmed(keyword);
  // No keyword is longer than a packed text, so no longer key names a slot.
  if (key.size() > kPackedLength) return 0;
  const std::uint64_t wanted = packed(key);
  const PackedKeywords& keywords = kPackedKeywords[static_cast<std::size_t>(t - 1)];
  for (int i = 0; i < kItemSlots; ++i)
    if (keywords[static_cast<std::size_t>(i)] == wanted) return i + 1;
  return 0;
}

bool ISKEY(std::int32_t t, std::string_view keyword) { return ITMPOS(t, keyword) != 0; }

bool is_vacant_cell(const ItemCell& cell) { return cell.view().substr(0, 4) == " XXX"; }

namespace {

// Keys a type reads into a slot its dictionary leaves vacant (the echo
// shows it so): the gasifier's estimate of the product-gas pressure.
struct VacantSlotKey {
  std::int32_t type;
  std::string_view key;
};
constexpr VacantSlotKey kVacantSlotKeys[] = {{corvane::formats::kGasifier, "ESTPOU"}};

// Whether each real key names an item of each type (the rule of
// is_item_key above, from the cells' side), made at compile time: the
// reader asks it for every given key of every apparatus.
using KeysOfType = std::array<bool, kApdataRealKeyCount>;
constexpr std::array<KeysOfType, kItemTypes> build_keys_of_types() {
  const auto keys = apdata_real_keys();
  std::array<KeysOfType, kItemTypes> table{};
  for (std::int32_t t = 1; t <= kItemTypes; ++t) {
    KeysOfType& row = table[static_cast<std::size_t>(t - 1)];
    const auto mark = [&](std::string_view name) {
      if (const std::size_t k = apdata_key_position(keys, name); k < keys.size()) row[k] = true;
    };
    for (const ItemCell& cell : APITEM[static_cast<std::size_t>(t - 1)]) {
      const std::string_view item = key_of(cell.view().substr(0, 8));
      // A key that is another name of an item stands for that item only.
      if (std::ranges::none_of(kOtherNames, [&](const OtherName& o) { return o.key == item; })) mark(item);
      for (const OtherName& o : kOtherNames)
        if (o.item == item) mark(o.key);
    }
    for (const VacantSlotKey& v : kVacantSlotKeys)
      if (v.type == t) mark(v.key);
  }
  return table;
}
constexpr std::array<KeysOfType, kItemTypes> kKeysOfTypes = build_keys_of_types();

}  // namespace

bool is_item_key(std::int32_t t, std::string_view key) {
  if (!ISTYPE(t)) return false;
  for (const VacantSlotKey& v : kVacantSlotKeys)
    if (v.type == t && v.key == key) return true;
  for (const OtherName& o : kOtherNames)
    if (o.key == key) key = o.item;
  // No cell's key is longer than a packed text, so no longer key is one.
  if (key.size() > kPackedLength) return false;
  const PackedKeywords& keys = kPackedItemKeys[static_cast<std::size_t>(t - 1)];
  return std::ranges::find(keys, packed(key)) != keys.end();
}

bool is_item_key(std::int32_t t, const ApdataKey& key) {
  if (!ISTYPE(t)) return false;
  const auto k = static_cast<std::size_t>(&key - kApdataRealKeys.data());
  return kKeysOfTypes[static_cast<std::size_t>(t - 1)][k];
}

}  // namespace vorcalc
