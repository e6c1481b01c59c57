#include "engine/base/apecho.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "platform/runtime/units.h"
#include "engine/base/apitem.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::Item;
using corvane::runtime::write_fmt;

constexpr int kItemsPerLine = 5;

// The format of one item of a line, its name and its value: the more
// digits the value has before the point, the fewer after it; from six
// digits on the general form. The items after the first are set off by a
// comma.
std::string_view item_format(double v, bool first) {
  constexpr std::array<std::string_view, 6> kFirst = {"(A9,F8.5)", "(A9,F8.4)", "(A9,F8.3)",
                                                      "(A9,F8.2)", "(A9,F8.1)", "(A9,G8.2)"};
  constexpr std::array<std::string_view, 6> kNext = {"(',',A9,F8.5)", "(',',A9,F8.4)", "(',',A9,F8.3)",
                                                     "(',',A9,F8.2)", "(',',A9,F8.1)", "(',',A9,G8.2)"};
  const double digits = std::floor(std::log10(std::fabs(v) + 1.0)) + 1.0;
  const auto by_digits = static_cast<std::size_t>(std::clamp(digits, 1.0, 6.0) - 1.0);
  return (first ? kFirst : kNext)[by_digits];
}

// The items from column 24 on. Each item is written by one of a dozen
// fixed formats: a format made for the whole line would be a text of its
// own for most lines, to be parsed and kept anew.
void write_items_line(std::span<const ItemCell> cells, std::span<const double> values) {
  std::string line(23, ' ');
  for (std::size_t i = 0; i < cells.size(); ++i)
    corvane::runtime::append_records(line, item_format(values[i], i == 0), std::array<Item, 2>{cells[i], values[i]});
  corvane::runtime::units().write_record(kUnitListing, line);
}

}  // namespace

void TYPVAR(std::int32_t no, std::int32_t type, std::string_view name, std::int32_t napp,
            std::int32_t n, std::span<const std::int32_t> apmedn, std::span<const double> apdat,
            std::int32_t& lines) {
  const auto item = [&](int k) {
    return apdat[static_cast<std::size_t>((k - 1) * napp + (n - 1))];
  };
  std::array<ItemCell, kItemSlots> table;
  TypeStatus status;
  TYPCPY(type, table, status);
  if (status != kTypeOk) {
    // An invalid type has been reported by the reader; its items are
    // echoed without names of any type.
    // Messages go to the message file: standard output is not the run's.
    corvane::runtime::write_list(kUnitMessages, "** Foutsignaal uit TYPVAR **");
    corvane::runtime::write_list(kUnitMessages, "Type ", type, " is niet toegestaan!");
    table.fill(ItemCell(" ?      ="));
  }
  if (type == corvane::formats::kTurbine && item(13) > 0.0 && item(9) >= 50000.0 && item(9) < 60000.0)
    table[12] = ItemCell(" SLENG  =");
  if ((type == corvane::formats::kCondenser || type == corvane::formats::kFlashedHeater) && item(17) == 0.0)
    table[15] = ItemCell(" SATCOD =");

  lines = 3;
  const std::int32_t mednr1 = apmedn[static_cast<std::size_t>(n - 1)];
  const std::int32_t mednr2 = apmedn[static_cast<std::size_t>(napp + n - 1)];
  write_fmt(kUnitListing, "(/' APNO=',I3,2X,A12,' TYPE =',I3,', MEDNR1 =',I3)", no, name, type, mednr1);
  if (mednr2 != -1) write_fmt(kUnitListing, "('+',T45,', MEDNR2 =',I2)", mednr2);

  std::array<ItemCell, kItemsPerLine> cells;
  std::array<double, kItemsPerLine> values{};
  std::size_t collected = 0;
  std::int32_t illegal = 0;
  for (int k = 1; k <= kItemSlots; ++k) {
    if (!ISDEF(item(k))) continue;
    const ItemCell& cell = table[static_cast<std::size_t>(k - 1)];
    if (is_vacant_cell(cell)) ++illegal;
    cells[collected] = cell;
    values[collected] = item(k);
    if (++collected == kItemsPerLine) {
      write_items_line(cells, values);
      ++lines;
      collected = 0;
    }
  }
  if (collected > 0) {
    write_items_line(std::span(cells).first(collected), std::span(values).first(collected));
    ++lines;
  }
  if (illegal > 0) {
    write_fmt(kUnitMessages,
              "(/' 1.23 WARNING ---> THE ABOVE APARATUS DATA CONTAIN ',I3,' FOR THIS TYPE ILLEGAL'/"
              "19X,'DATA ITEMS.')",
              illegal);
    ++lines;
  }
}

}  // namespace vorcalc
