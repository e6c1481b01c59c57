/*
 * Checks given reals against the physical range of their quantity, or against a key's own range,
 * and writes error 1.011 naming the group, place, key and value when one falls outside. Both
 * checkers let a value that is not given (ISDEF false) pass unchecked. Both send refusals through
 * report_outside, which formats the message and counts it with CNTERR. The range words for each
 * quantity are held here, while the bound test itself is delegated to the item catalogue's
 * within_bound.
 */
#include "engine/shell/physical_ranges.h"

#include <cmath>
#include <string>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

// The words that name a quantity's range in error 1.011; Other, and any value the switch does not
// list, falls through to the widest text.
std::string_view quantity_text(Quantity q) {
  switch (q) {
    case Quantity::Temperature: return "A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C";
    case Quantity::Difference: return "A DIFFERENCE OF AT MOST 1.0E+04 (K OR BAR)";
    case Quantity::Pressure: return "A PRESSURE ABOVE 0 AND UP TO 1.0E+04 BAR";
    case Quantity::Flow: return "A FLOW OF AT MOST 1.0E+06 (KG/S OR M3/S)";
    case Quantity::Power: return "A POWER OF AT MOST 1.0E+08 (KW OR MW)";
    case Quantity::Efficiency: return "AN EFFICIENCY ABOVE EPS AND UP TO 1";
    case Quantity::EfficiencyOrPercentage:
      return "AN EFFICIENCY ABOVE EPS AND UP TO 1 OR A PERCENTAGE ABOVE 10 AND UP TO 100";
    case Quantity::Fraction: return "A FRACTION FROM 0 TO 1";
    case Quantity::Energy: return "AN ENERGY OF AT MOST 1.0E+06 (KJ/KG OR KJ/MOL)";
    case Quantity::Other: break;
  }
  return "A VALUE OF AT MOST 1.0E+10";
}

void report_outside(std::string_view group, std::string_view place, std::string_view key, double v,
                    std::string_view range) {
  // An empty place drops the "place: " prefix, so the message reads "NAMELIST &PROFUN: POWER ="
  // directly; "APPARATUS NUMBER   1" gives "APPARATUS NUMBER   1: TOUT =".
  const std::string where = place.empty() ? std::string() : std::string(place) + ": ";
  // The value is printed as 1PE13.5 (5500 gives 5.50000E+03), and the two following lines are
  // indented 19 columns.
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.011 ERROR ---> NAMELIST &',A,': ',A,A,' =',1PE13.5/"
                              "19X,'LIES OUTSIDE ',A,'.'/19X,'CORRECT THE VALUE !')",
                              group, where, key, v, range);
  CNTERR();
}

}  // namespace

bool in_physical_range(Quantity q, double v, double eps) { return corvane::formats::items::within_bound(q, v, eps); }

bool check_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                          double v, double eps) {
  // A value carrying the marker (ISDEF false) means the key was not given, so it passes before any
  // bound is tested.
  if (!ISDEF(v) || in_physical_range(q, v, eps)) return true;
  report_physical_range(group, place, key, q, v);
  return false;
}

void report_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                           double v) {
  report_outside(group, place, key, v, quantity_text(q));
}

bool check_key_range(std::string_view group, std::string_view place, std::string_view key, const KeyRange& range,
                     double v) {
  // With low_excluded the low end itself is refused: for low 0, v = 0 gives above_low false and is
  // reported.
  const bool above_low = range.low_excluded ? v > range.low : v >= range.low;
  // isfinite refuses infinities even when high is infinite, and NaN fails every comparison anyway,
  // so both are reported unless the value is the marker.
  if (!ISDEF(v) || (std::isfinite(v) && above_low && v <= range.high)) return true;
  report_outside(group, place, key, v, range.text);
  return false;
}

}  // namespace vorcalc
