#include "engine/shell/physical_ranges.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

constexpr double kAbsoluteZero = -273.15;  // C
constexpr double kHighestTemperature = 1.0e4;
constexpr double kHighestPressure = 1.0e4;
constexpr double kLargestDifference = 1.0e4;
constexpr double kLargestFlow = 1.0e6;
constexpr double kLargestPower = 1.0e8;
constexpr double kLargestEnergy = 1.0e6;
constexpr double kLargestOther = 1.0e10;
// The fuel cell's POWER that stands for "not given" (an off-design run).
constexpr double kCellPowerNotGiven = 1.111e14;

struct KeyQuantity {
  std::string_view key;
  Quantity quantity;
};

// The real keys of &APDATA whose quantity is physical; every other key
// (codes, ratios, geometry, estimates of no fixed unit, ETHAID, which may
// be given in percent) is Other.
constexpr KeyQuantity kItemQuantities[] = {
    // temperatures
    {"TIN", Quantity::Temperature}, {"TIN1", Quantity::Temperature}, {"TING", Quantity::Temperature},
    {"TIN2", Quantity::Temperature}, {"TINW", Quantity::Temperature}, {"TINCA", Quantity::Temperature},
    {"TINAN", Quantity::Temperature}, {"TOUT", Quantity::Temperature}, {"TOUT1", Quantity::Temperature},
    {"TOUTG", Quantity::Temperature}, {"TOUT2", Quantity::Temperature}, {"TOUT3", Quantity::Temperature},
    {"TOUT5", Quantity::Temperature}, {"TOUT6", Quantity::Temperature}, {"TOUTW", Quantity::Temperature},
    {"TOUTPS", Quantity::Temperature}, {"TREACT", Quantity::Temperature}, {"TWGS", Quantity::Temperature},
    {"TASH", Quantity::Temperature}, {"TCH4R", Quantity::Temperature}, {"TRUSER", Quantity::Temperature},
    {"TFCELL", Quantity::Temperature}, {"TH2OOS", Quantity::Temperature}, {"ESTTEM", Quantity::Temperature},
    {"ESTTGS", Quantity::Temperature}, {"ESTTIN", Quantity::Temperature}, {"ESTTOU", Quantity::Temperature},
    // differences of temperature or pressure
    {"DELT", Quantity::Difference}, {"DELT1", Quantity::Difference}, {"DELT2", Quantity::Difference},
    {"DELT3", Quantity::Difference}, {"DELT5", Quantity::Difference}, {"DELT6", Quantity::Difference},
    {"DELTG", Quantity::Difference}, {"DELTW", Quantity::Difference}, {"DELTCA", Quantity::Difference},
    {"DELTAN", Quantity::Difference}, {"DELTH", Quantity::Difference}, {"DELTL", Quantity::Difference},
    {"DTREAC", Quantity::Difference}, {"DTASH", Quantity::Difference}, {"DTSUBC", Quantity::Difference},
    {"DTSUPH", Quantity::Difference}, {"TEMDIF", Quantity::Difference}, {"DELP", Quantity::Difference},
    {"DELP1", Quantity::Difference}, {"DELP2", Quantity::Difference}, {"DELP3", Quantity::Difference},
    {"DELP5", Quantity::Difference}, {"DELP6", Quantity::Difference}, {"DELPG", Quantity::Difference},
    {"DELPW", Quantity::Difference}, {"DELPCA", Quantity::Difference}, {"DELPAN", Quantity::Difference},
    {"DPREAC", Quantity::Difference}, {"DPASH", Quantity::Difference},
    // pressures
    {"PIN", Quantity::Pressure}, {"PIN1", Quantity::Pressure}, {"PIN2", Quantity::Pressure},
    {"PING", Quantity::Pressure}, {"PINW", Quantity::Pressure}, {"PINCA", Quantity::Pressure},
    {"PINAN", Quantity::Pressure}, {"PINCND", Quantity::Pressure}, {"POUT", Quantity::Pressure},
    {"POUT1", Quantity::Pressure}, {"POUT2", Quantity::Pressure}, {"POUT3", Quantity::Pressure},
    {"POUT5", Quantity::Pressure}, {"POUT6", Quantity::Pressure}, {"POUTG", Quantity::Pressure},
    {"POUTW", Quantity::Pressure}, {"POUTCA", Quantity::Pressure}, {"POUTAN", Quantity::Pressure},
    {"POUTDS", Quantity::Pressure}, {"POUTRT", Quantity::Pressure}, {"PREACT", Quantity::Pressure},
    {"PASH", Quantity::Pressure}, {"PFCELL", Quantity::Pressure}, {"ESTPOU", Quantity::Pressure},
    {"ESTPGS", Quantity::Pressure},
    // flows
    {"DELM", Quantity::Flow}, {"DELMW", Quantity::Flow}, {"DELV", Quantity::Flow}, {"DELVN", Quantity::Flow},
    {"ESTMAS", Quantity::Flow}, {"DESMAS", Quantity::Flow}, {"ESTMFL", Quantity::Flow}, {"ESTMOX", Quantity::Flow},
    // powers
    {"DELE", Quantity::Power}, {"DELEP", Quantity::Power}, {"POWER", Quantity::Power},
    // efficiencies
    {"ETHAI", Quantity::Efficiency}, {"ETHAM", Quantity::Efficiency}, {"ETHAB", Quantity::Efficiency},
    {"ETHAE", Quantity::Efficiency},
    // mass fractions
    {"WIN2", Quantity::Fraction}, {"WOUT2", Quantity::Fraction}, {"WVAPOR", Quantity::Fraction},
    // enthalpies and heating values
    {"HIN", Quantity::Energy}, {"HOUT", Quantity::Energy}, {"DELH", Quantity::Energy}, {"HU", Quantity::Energy},
    {"HUFUEL", Quantity::Energy}, {"LHV", Quantity::Energy}, {"EXFUEL", Quantity::Energy},
};

std::string_view quantity_text(Quantity q) {
  switch (q) {
    case Quantity::Temperature: return "A TEMPERATURE ABOVE -273.15 C AND UP TO 1.0E+04 C";
    case Quantity::Difference: return "A DIFFERENCE OF AT MOST 1.0E+04 (K OR BAR)";
    case Quantity::Pressure: return "A PRESSURE ABOVE 0 AND UP TO 1.0E+04 BAR";
    case Quantity::Flow: return "A FLOW OF AT MOST 1.0E+06 (KG/S OR M3/S)";
    case Quantity::Power: return "A POWER OF AT MOST 1.0E+08 (KW OR MW)";
    case Quantity::Efficiency: return "AN EFFICIENCY ABOVE EPS AND UP TO 1";
    case Quantity::Fraction: return "A FRACTION FROM 0 TO 1";
    case Quantity::Energy: return "AN ENERGY OF AT MOST 1.0E+06 (KJ/KG OR KJ/MOL)";
    case Quantity::Other: break;
  }
  return "A VALUE OF AT MOST 1.0E+10";
}

}  // namespace

Quantity item_quantity(std::string_view key) {
  const auto* it = std::ranges::find(kItemQuantities, key, &KeyQuantity::key);
  return it == std::end(kItemQuantities) ? Quantity::Other : it->quantity;
}

bool in_physical_range(Quantity q, double v, double eps) {
  if (!std::isfinite(v)) return false;
  const double a = std::fabs(v);
  switch (q) {
    case Quantity::Temperature: return v > kAbsoluteZero && v <= kHighestTemperature;
    case Quantity::Difference: return a <= kLargestDifference;
    case Quantity::Pressure: return a <= eps || (v > 0.0 && v <= kHighestPressure);
    case Quantity::Flow: return a <= kLargestFlow;
    case Quantity::Power: return a <= kLargestPower || v == kCellPowerNotGiven;
    case Quantity::Efficiency: return a <= eps || (v > 0.0 && v <= 1.0);
    case Quantity::Fraction: return v >= 0.0 && v <= 1.0;
    case Quantity::Energy: return a <= kLargestEnergy;
    case Quantity::Other: break;
  }
  return a <= kLargestOther;
}

bool check_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                          double v, double eps) {
  if (!ISDEF(v) || in_physical_range(q, v, eps)) return true;
  report_physical_range(group, place, key, q, v);
  return false;
}

void report_physical_range(std::string_view group, std::string_view place, std::string_view key, Quantity q,
                           double v) {
  const std::string where = place.empty() ? std::string() : std::string(place) + ": ";
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/' 1.011 ERROR ---> NAMELIST &',A,': ',A,A,' =',1PE13.5/"
                              "19X,'LIES OUTSIDE ',A,'.'/19X,'CORRECT THE VALUE !')",
                              group, where, key, v, quantity_text(q));
  CNTERR();
}

}  // namespace vorcalc
