// Physical ranges of the reals a data set gives. Every real key has a
// quantity, and a given value outside its quantity's range is refused at
// input with error 1.011 naming the group, the apparatus and the key, so a
// slip of the pen (TOUT=-300, DELM=1E9) never reaches the models, whose
// results would only overflow the listing.
//
// The bounds lie beyond the range of every model (temperatures up to
// 10,000 C, pressures up to 10,000 bar, flows up to 10^6 kg/s, powers up
// to 10^8 kW), so no valid plant is refused. A value within EPS of zero
// keeps the meaning the readers give it (often "not given") and passes.
#pragma once

#include <string_view>

#include "shared/formats/apparatus_catalogue.h"

namespace vorcalc {

// The physical bounds of the item catalogue (shared/formats/apparatus_catalogue.h).
using Quantity = corvane::formats::items::Bound;

// Whether `v` is a value of quantity q (given, not the marker). A pressure
// or an efficiency within eps of zero passes: the readers take it as not
// given.
bool in_physical_range(Quantity q, double v, double eps);

// Checks a value of key `key` of group `group` at `place` ("APPARATUS
// NUMBER 5", "PIPE 3", empty for a group of none): a given value outside
// the range of q is reported. Returns whether the value passed.
bool check_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                          double v, double eps);
// Writes error 1.011 for value v of that key and counts it.
void report_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                           double v);

// A range that no quantity above describes, a key's own: from `low` (left
// out when `low_excluded`) up to `high`, and the words that name it in
// error 1.011 ("AN EXPONENT FROM 0 TO 1").
struct KeyRange {
  double low, high;
  bool low_excluded;
  std::string_view text;
};
// As check_physical_range, for a key's own range.
bool check_key_range(std::string_view group, std::string_view place, std::string_view key, const KeyRange& range,
                     double v);

// A gas mixture has no state above the highest temperature of its
// property lookups, far below the input's range: a given temperature of an
// apparatus that a gas mixture passes is refused above it (error 1.021).
// Needs the apparatus data, the pipes and their media.
void check_gas_temperatures();

}  // namespace vorcalc
