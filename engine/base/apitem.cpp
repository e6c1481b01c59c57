#include "engine/base/apitem.h"

#include <algorithm>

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
  const Recipe& r = kRecipes[type];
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
std::string_view cell_keyword(const ItemCell& cell) {
  return trimmed(cell.view().substr(1, 7)).substr(0, 6);
}

}  // namespace

const std::array<ApdataKey, 149> kApdataRealKeys = {{
    {"PIN", 1},     {"PIN1", 1},    {"PING", 1},
    {"POUT", 2},    {"PINCND", 2},  {"POUT1", 2},   {"POUTG", 2},   {"POUT5", 2},
    {"DELP", 3},    {"DELP1", 3},   {"DELPG", 3},   {"DELP5", 3},
    {"TIN", 4},     {"TIN1", 4},    {"TING", 4},
    {"TOUT", 5},    {"TOUT1", 5},   {"TOUTG", 5},   {"TOUT5", 5},
    {"DELT", 6},    {"DELT1", 6},   {"DELTG", 6},   {"DELT5", 6},
    {"ETHAI", 7},   {"DELE", 7},
    {"RPSM", 8},    {"CRATIO", 8},  {"ETHAM", 8},   {"DELM", 8},    {"MAXIT", 8},
    {"DELMW", 8},   {"ESTPOU", 8},
    {"HIN", 9},     {"PIN2", 9},    {"TUCODE", 9},  {"PINW", 9},    {"PRATI", 9},   {"PINCA", 9},
    {"HOUT", 10},   {"POUT2", 10},  {"RMASS", 10, 6}, {"DIAIN", 10}, {"ETHAB", 10},
    {"ETHAE", 10},  {"POUT6", 10},  {"POUTW", 10},  {"POUTCA", 10},
    {"DELP2", 11},  {"DIAOUT", 11}, {"DELH", 11},   {"DPREAC", 11}, {"DELP6", 11},
    {"DELPW", 11},  {"DELPCA", 11},
    {"TIN2", 12},   {"XIN", 12},    {"POUTDS", 12}, {"TINW", 12},   {"TINCA", 12},
    {"TOUT2", 13},  {"XOUT", 13},   {"SLENG", 13},  {"DESMAS", 13}, {"TOUTW", 13},
    {"TOUT6", 13},  {"TOUTPS", 13},
    {"DELT2", 14},  {"PIPE", 14},   {"POUTRT", 14}, {"DTREAC", 14}, {"DELT6", 14},
    {"DELTCA", 14},
    {"DELTH", 15},  {"ETHAID", 15}, {"EXFUEL", 15},
    {"SATCOD", 16}, {"GDCODE", 16}, {"DELTL", 16},  {"ESTMAS", 16}, {"SFRATI", 16},
    {"TEMDIF", 16}, {"RVOL", 16, 5},
    {"HU", 17},     {"PREACT", 17}, {"HUFUEL", 17}, {"RELHUM", 17}, {"PRISEC", 17},
    {"LHV", 17},
    {"WIN2", 18},   {"TREACT", 18}, {"SUBTYP", 18}, {"ESTTGS", 18}, {"ESTTEM", 18},
    {"DTSUBC", 19}, {"WOUT2", 19},  {"CGRATI", 19}, {"UFL", 19},    {"ESTOFR", 19},
    {"ESTMLF", 19},
    {"DTSUPH", 20}, {"WVAPOR", 20}, {"SFMOL", 20},  {"OFRATI", 20}, {"LAMBDA", 20},
    {"UOX", 20},    {"RVOLN", 20, 5},
    {"POUT3", 21},  {"WFOTEB", 21}, {"PASH", 21},   {"IPUFL", 21},  {"ESTPGS", 21},
    {"WFOT", 21},
    {"DELP3", 22},  {"DPASH", 22},  {"IPUOX", 22},  {"ESTTIN", 22},
    {"DELEP", 23},  {"TOUT3", 23},  {"TASH", 23},   {"TWGS", 23},   {"DSPLIT", 23},
    {"ESTTOU", 23},
    {"DCAC", 24},   {"DELT3", 24},  {"DELTW", 24},  {"TCH4R", 24},  {"DTASH", 24},
    {"DELV", 24},
    {"AFRATI", 25}, {"TRUSER", 25}, {"MLFH2O", 25}, {"POWER", 25},  {"DELVN", 25},
    {"PFCELL", 26}, {"TFCELL", 27}, {"ICCUFL", 28},
    {"TH2OOS", 30}, {"V_OVER", 31}, {"R_OHM", 32},
    {"PINAN", 39},  {"POUTAN", 40}, {"DELPAN", 41}, {"TINAN", 42},
    {"ESTMFL", 45}, {"ESTMOX", 46}, {"ESTUFL", 47}, {"ESTUOX", 48}, {"DELTAN", 49},
    {"XSHIFT", 50},
}};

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
  const TypeCells& cells = cells_of(t);
  for (int i = 0; i < kItemSlots; ++i)
    if (corvane::runtime::same_text(cell_keyword(cells[static_cast<std::size_t>(i)]), keyword))
      return i + 1;
  return 0;
}

bool ISKEY(std::int32_t t, std::string_view keyword) { return ITMPOS(t, keyword) != 0; }

bool is_vacant_cell(const ItemCell& cell) { return cell.view().substr(0, 4) == " XXX"; }

bool is_item_key(std::int32_t t, std::string_view key) {
  if (!ISTYPE(t)) return false;
  for (const OtherName& o : kOtherNames)
    if (o.key == key) key = o.item;
  return std::ranges::any_of(cells_of(t),
                             [&](const ItemCell& cell) { return key_of(cell.view().substr(0, 8)) == key; });
}

}  // namespace vorcalc
