#include "engine/shell/rdapda.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/apparatus/defaults.h"
#include "shared/formats/marker.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/apecho.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

namespace fmt = corvane::formats;
using corvane::runtime::Text;
using corvane::runtime::write_fmt;

constexpr std::size_t kNameLength = 12;

// One &APDATA group as read, before it is copied onto the arrays.
struct ApdataRecord {
  std::array<double, kItemSlots> items;
  Text<8> kind;  // FCTYPE or COTYPE
  std::array<std::int32_t, 2> mednr;
  Text<kNameLength> name;
  std::int32_t no, type, eeqcod;
  double delu;  // accepted and ignored

  void preset() {
    items.fill(kNotGivenPreset);
    kind.assign("XXXXXXXX");
    mednr = {1, -1};
    name = fmt::kNameNotGiven;
    no = 0;
    type = 0;
    eeqcod = kNotGivenInt;
  }
};

corvane::runtime::NamelistGroup apdata_group(ApdataRecord& r) {
  corvane::runtime::NamelistGroup g(fmt::group::kApparatusData);
  g.bind("NO", r.no).bind("TYPE", r.type).bind("EEQCOD", r.eeqcod);
  g.bind("MEDNR", std::span(r.mednr)).bind("MEDNR1", r.mednr[0]).bind("MEDNR2", r.mednr[1]);
  g.bind("APNAME", r.name).bind("FCTYPE", r.kind).bind("COTYPE", r.kind).bind("DELU", r.delu);
  for (const ApdataKey& k : kApdataRealKeys)
    g.bind(k.name, std::span(r.items).subspan(static_cast<std::size_t>(k.slot - 1),
                                              static_cast<std::size_t>(k.count)));
  return g;
}

// The apparatus arrays, one entry (row) per position.
struct ApparatusArrays {
  std::int32_t napp;
  std::span<std::int32_t> num, type, eeqcod, medn;
  std::span<double> dat;
  std::span<char> names;

  static ApparatusArrays from_work_area(std::int32_t napp) {
    WorkArea& w = WORKAR;
    return {napp, w.integers(cAPNUM), w.integers(cAPTYPE), w.integers(cAPEQCD),
            w.integers(cAPMEDN), w.reals(cAPDAT), w.chars(cAPNAMS)};
  }
  std::span<char> name(std::int32_t n) {
    return names.subspan(static_cast<std::size_t>(n - 1) * kNameLength, kNameLength);
  }
  // Element (n, column) of an NAPP x m matrix.
  static std::size_t at(std::int32_t napp, std::int32_t n, int column) {
    return static_cast<std::size_t>((column - 1) * napp + (n - 1));
  }

  void store(std::int32_t n, const ApdataRecord& r) {
    const auto i = static_cast<std::size_t>(n - 1);
    type[i] = r.type;
    num[i] = r.no;
    eeqcod[i] = r.eeqcod;
    medn[at(napp, n, 1)] = r.mednr[0];
    medn[at(napp, n, 2)] = r.mednr[1];
    corvane::runtime::assign_text(name(n), r.name.view());
    for (int k = 1; k <= kItemSlots; ++k) dat[at(napp, n, k)] = r.items[static_cast<std::size_t>(k - 1)];
  }

  void exchange(std::int32_t a, std::int32_t b) {
    std::swap(type[static_cast<std::size_t>(a - 1)], type[static_cast<std::size_t>(b - 1)]);
    std::swap(num[static_cast<std::size_t>(a - 1)], num[static_cast<std::size_t>(b - 1)]);
    std::swap(eeqcod[static_cast<std::size_t>(a - 1)], eeqcod[static_cast<std::size_t>(b - 1)]);
    std::swap_ranges(name(a).begin(), name(a).end(), name(b).begin());
    for (int c = 1; c <= 2; ++c) std::swap(medn[at(napp, a, c)], medn[at(napp, b, c)]);
    for (int k = 1; k <= kItemSlots; ++k) std::swap(dat[at(napp, a, k)], dat[at(napp, b, k)]);
  }
};

void check_number_and_type(const ApdataRecord& r) {
  if (r.no < 1) {
    write_fmt(kUnitMessages,
              "(/' 1.21 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,') IS NOT',"
              "' CORRECT.'/17X,'APPARATUS NUMBER SHOULD BE GREATER',' THAN 0 !')",
              r.no);
    CNTERR();
  }
  // The data echo shows the number in three columns.
  if (r.no > 999) {
    write_fmt(kUnitMessages,
              "(/' 1.27 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER',I12,' IS TOO LARGE.'/"
              "17X,'APPARATUS NUMBERS GO UP TO 999 !')",
              r.no);
    CNTERR();
  }
  if (!ISTYPE(r.type)) {
    write_fmt(kUnitMessages,
              "(/' 1.22 ERROR ---> NAMELIST &APDATA'/17X,'TYPE (',I2,') IS NOT CORRECT.'/"
              "17X,'TYPE SHOULD BE GREATER THAN 0 AND',' LESS OR EQUAL THAN 29 !')",
              r.type);
    CNTERR();
  }
}

// The record's given keys that are real keys, in the order given, each
// found once for the checks below.
void given_real_keys(const std::vector<std::string>& names, std::vector<const ApdataKey*>& keys) {
  keys.clear();
  for (const std::string& name : names)
    if (const ApdataKey* k = find_apdata_real_key(name)) keys.push_back(k);
}

// A real key that is no data item of the apparatus's type would land in
// whatever item of the type shares its slot (RMASS on a boiler in its
// efficiency): an error, never a silent value.
void check_keys_of_type(const ApdataRecord& r, std::span<const ApdataKey* const> given) {
  if (!ISTYPE(r.type)) return;
  for (const ApdataKey* key : given) {
    if (is_item_key(r.type, *key)) continue;
    write_fmt(kUnitMessages,
              "(/' 1.25 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,' (',A,')',"
              "' HAS NO DATA ITEM ',A,'.'/17X,'REMOVE THE KEY OR CORRECT THE TYPE !')",
              r.no, r.type, corvane::formats::default_apparatus_name(r.type), key->name);
    CNTERR();
  }
}

// A given item that the type's model does not read (its row's `unread`) is
// named and dropped before the defaults: the run goes on as if it had not
// been given, and no result is judged by a value the model never took.
void drop_unread_items(ApdataRecord& r, std::span<const ApdataKey* const> given) {
  if (!ISTYPE(r.type)) return;
  // The code the defaults will give it when none is given.
  const std::int32_t eeqcod = ISDEFI(r.eeqcod) ? r.eeqcod : trait_of(r.type, &ApparatusTypeRow::eeqcod);
  const auto is_given = [&](std::string_view name) {
    return std::ranges::any_of(given, [&](const ApdataKey* k) { return k->name == name; });
  };
  for (const ApdataKey* key : given) {
    if (!is_item_key(r.type, *key) || model_reads(r.type, eeqcod, key->name, is_given)) continue;
    write_fmt(kUnitMessages,
              "(/' 1.29 WARNING ---> NAMELIST &APDATA'/19X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,' (',A,')',"
              "' WITH EEQCOD =',I2,' DOES NOT READ ',A,'.'/19X,'ITS MODEL HAS NO PLACE FOR IT: ',A,' IS IGNORED !'/)",
              r.no, r.type, corvane::formats::default_apparatus_name(r.type), eeqcod, key->name, key->name);
    r.items[static_cast<std::size_t>(key->slot - 1)] = kNotGivenPreset;
  }
}

// Every given real of the record within its physical range.
void check_ranges(const ApdataRecord& r, std::span<const ApdataKey* const> given, double eps) {
  if (!ISTYPE(r.type)) return;
  // The given real keys in the order of the catalogue, each once.
  std::vector<const ApdataKey*> keys(given.begin(), given.end());
  std::ranges::sort(keys);
  keys.erase(std::ranges::unique(keys).begin(), keys.end());
  for (const ApdataKey* key : keys) {
    const ApdataKey& k = *key;
    if (!is_item_key(r.type, k)) continue;
    for (int i = 0; i < k.count; ++i)
      check_physical_range("APDATA", "APPARATUS NUMBER " + std::to_string(r.no), k.name, k.quantity,
                           r.items[static_cast<std::size_t>(k.slot - 1 + i)], eps);
  }
}

// Efficiencies the models and results divide by: the heat of a boiler's
// fuel, the drive power of a pump or compressor.
struct Divisor {
  std::int32_t type;
  std::string_view key;
  int slot;
};
namespace ty = corvane::formats;
constexpr Divisor kDivisors[] = {
    {ty::kBoiler, "ETHAB", item_slot(ty::kBoiler, "ETHAB")},
    {ty::kReheater, "ETHAB", item_slot(ty::kReheater, "ETHAB")},
    {ty::kPump, "ETHAM", item_slot(ty::kPump, "ETHAM")},
    {ty::kPump, "ETHAE", item_slot(ty::kPump, "ETHAE")},
    {ty::kCompressor, "ETHAM", item_slot(ty::kCompressor, "ETHAM")},
    {ty::kCompressor, "ETHAE", item_slot(ty::kCompressor, "ETHAE")},
};

// A given divisor within EPS of zero would divide by zero or make a power
// no table can show.
void check_divisors(const ApdataRecord& r, double eps) {
  for (const Divisor& d : kDivisors) {
    const double v = r.items[static_cast<std::size_t>(d.slot - 1)];
    if (d.type != r.type || !ISDEF(v) || std::fabs(v) > eps) continue;
    write_fmt(kUnitMessages,
              "(/' 1.28 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,' (',A,')',"
              "': ',A,' =',E13.5/17X,'AN EFFICIENCY MUST LIE ABOVE \"EPS\" OF NAMELIST &CYCLE !')",
              r.no, r.type, ty::default_apparatus_name(r.type), d.key, v);
    CNTERR();
  }
}

// The pressure losses of apparatus whose pressure only falls, in the order
// of the catalogue's keys: the keys of pressure differences named DELP...,
// and the losses that a stream's given inlet and outlet pressures make
// (PIN1 and POUT1, PING and POUTG, ...; an inlet without an outlet key
// makes none). Found once, as every apparatus of a plant is checked.
struct PressureLoss {
  std::string_view inlet;  // empty for a difference
  std::string_view key;    // the difference, or the outlet pressure
};

template <class Take>
constexpr void for_each_pressure_loss(Take take) {
  for (const item_table::Key& key : item_table::kKeys) {
    if (key.unit != item_table::kPressure) continue;
    if (key.bound == item_table::Bound::Difference && key.name.starts_with("DELP")) {
      take(PressureLoss{{}, key.name});
    } else if (key.bound == item_table::Bound::Pressure && key.name.starts_with("PIN")) {
      for (const item_table::Key& out : item_table::kKeys)
        if (out.name.starts_with("POUT") && out.name.substr(4) == key.name.substr(3)) {
          take(PressureLoss{key.name, out.name});
          break;
        }
    }
  }
}

constexpr std::size_t kPressureLossCount = [] {
  std::size_t n = 0;
  for_each_pressure_loss([&](const PressureLoss&) { ++n; });
  return n;
}();
constexpr std::array<PressureLoss, kPressureLossCount> kPressureLosses = [] {
  std::array<PressureLoss, kPressureLossCount> losses{};
  std::size_t n = 0;
  for_each_pressure_loss([&](const PressureLoss& p) { losses[n++] = p; });
  return losses;
}();

// A pump or compressor raises the pressure; through every other apparatus
// whose pressure only falls, its losses are not negative. Given data that
// turn this round would make the apparatus run backwards (a pump that
// delivers power, a compressor that expands, a valve or a boiler that
// compresses).
void check_pressure_direction(const ApdataRecord& r, double eps) {
  const PressureWay way = pressure_way_of(r.type);
  const auto given = [&](std::string_view key) {
    const int slot = ITMPOS(r.type, key);
    return slot > 0 ? r.items[static_cast<std::size_t>(slot - 1)] : kNotGiven;
  };
  const auto refuse = [&](std::string_view key, double value, std::string_view must) {
    write_fmt(kUnitMessages,
              "(/' 1.028 ERROR ---> NAMELIST &APDATA'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,' (',A,')',"
              "': ',A,' =',1PE13.5/17X,'MUST BE ',A,': THE PRESSURE WOULD GO THE WRONG WAY !')",
              r.no, r.type, ty::default_apparatus_name(r.type), key, value, must);
    CNTERR();
  };
  if (way == PressureWay::Compresses) {
    const double pin = given("PIN"), pout = given("POUT"), prati = given("PRATI");
    // A pressure within EPS of zero is one the models take as not given.
    if (ISDEF(pin) && ISDEF(pout) && std::min(pin, pout) > eps && !(pout > pin)) refuse("POUT", pout, "ABOVE PIN");
    if (ISDEF(prati) && !(prati > 1.0)) refuse("PRATI", prati, "ABOVE 1");
  }
  if (way != PressureWay::Losses && way != PressureWay::Throttles) return;
  for (const PressureLoss& p : kPressureLosses) {
    if (p.inlet.empty()) {
      if (const double loss = given(p.key); ISDEF(loss) && loss < 0.0) refuse(p.key, loss, "AT LEAST 0");
    } else {
      const double pin = given(p.inlet), pout = given(p.key);
      if (ISDEF(pin) && ISDEF(pout) && std::min(pin, pout) > eps && pout > pin)
        refuse(p.key, pout, "AT MOST " + std::string(p.inlet));
    }
  }
}

// Pipes and equations find an apparatus by its number: two with one
// number would make one of them unreachable. Every pair of positions with
// one number is an error, reported in the order of the pair's first and
// then its second position.
void check_unique_numbers(std::span<const std::int32_t> numbers) {
  for (const auto& [i, j] : same_number_pairs(numbers)) {
    write_fmt(kUnitMessages,
              "(/' 1.26 ERROR ---> NAMELIST &APDATA'/17X,'MORE THAN ONE APPARATUS NUMBER ',I3,' .'/"
              "17X,'DOUBLE APPARATUS NUMBERS ARE NOT ALLOWED !')",
              numbers[static_cast<std::size_t>(i - 1)]);
    CNTERR();
  }
}

}  // namespace

void write_napp_mismatch(std::int32_t napp, bool closing) {
  write_fmt(kUnitMessages,
            closing ? "(/' 1.16 ERROR ---> NAMELIST &CYCLE'/17X,'NAPP = ',I3,', THIS IS NOT EQUAL WITH',"
                      "' REAL NUMBER OF APPARATUS.'/17X,'SPECIFY THE CORRECT NUMBER OF',' APPARATUS !'/)"
                    : "(/' 1.16 ERROR ---> NAMELIST &CYCLE'/17X,'NAPP = ',I3,', THIS IS NOT EQUAL WITH',"
                      "' REAL NUMBER OF APPARATUS.'/17X,'SPECIFY THE CORRECT NUMBER OF',' APPARATUS !')",
            napp);
  CNTERR();
}

void RDAPDA() {
  const CycleControl& c = CYCCOM;
  ApparatusArrays a = ApparatusArrays::from_work_area(c.NAPP);
  ApdataRecord r;
  auto group = apdata_group(r);
  std::vector<const ApdataKey*> given;
  auto& u = corvane::runtime::units();
  u.rewind(kUnitInput);
  if (c.NPRINT < 3) write_fmt(kUnitListing, "(///' DATA OF APPARATUS'/' ================='/)");

  for (std::int32_t n = 1; n <= c.NAPP; ++n) {
    r.preset();
    if (!read_next_group(group)) {
      write_napp_mismatch(c.NAPP, false);
      return;
    }
    given_real_keys(group.given(), given);
    drop_unread_items(r, given);
    DEFAPP(r.type, r.items, r.eeqcod, r.name, r.no, r.kind);
    check_number_and_type(r);
    check_keys_of_type(r, given);
    check_ranges(r, given, c.EPS);
    check_divisors(r, c.EPS);
    check_pressure_direction(r, c.EPS);
    a.store(n, r);
    if (c.NPRINT < 3) {
      std::int32_t lines = 0;
      TYPVAR(r.no, r.type, r.name.view(), c.NAPP, n, a.medn, a.dat, lines);
    }
  }
  check_unique_numbers(a.num.first(static_cast<std::size_t>(c.NAPP)));
}

void APSORT(std::int32_t type, std::int32_t start, std::int32_t& count) {
  ApparatusArrays a = ApparatusArrays::from_work_area(CYCCOM.NAPP);
  const auto type_at = [&](std::int32_t j) { return a.type[static_cast<std::size_t>(j - 1)]; };
  count = 0;
  std::int32_t found = start;  // the last position a match was taken from
  for (std::int32_t j = start; j <= a.napp; ++j) {
    if (type_at(j) == type) {
      ++count;
      continue;
    }
    std::int32_t i = std::max(found, j) + 1;
    while (i <= a.napp && type_at(i) != type) ++i;
    if (i > a.napp) return;
    a.exchange(j, i);
    found = i;
    ++count;
  }
}

}  // namespace vorcalc
