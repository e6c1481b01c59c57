#include "frontend/apparatus/property.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/gui/codepage.h"
#include "platform/pstream/objects.h"

namespace corvane::apparatus {

namespace {

// The units of the quantity codes, in the ANSI code page. Codes 10 and 12,
// and 13 and 25, print alike but stay separate quantities.
constexpr const char* kUnits[kQuantityCount] = {
    "-",            // 0 number, code or switch
    "m",            // 1 length
    "bar",          // 2 pressure, pressure difference
    "\xB0" "C",     // 3 temperature, temperature difference
    "kJ",           // 4 energy
    "kW",           // 5 power
    "kg/s",         // 6 mass flow
    "mol/s",        // 7 molar flow
    "m3/s",         // 8 volume flow
    "nm3/s",        // 9 volume flow at normal conditions
    "kJ/kg",        // 10 specific enthalpy, heating value
    "kJ/kg.\xB0" "C",  // 11 specific heat capacity
    "kJ/kg",        // 12 specific energy
    "%",            // 13 percentage
    "kg/kg",        // 14 mass ratio
    "MVA",          // 15 apparent power
    "kW/m K",       // 16 thermal conductivity
    "m\xB2K/kW",    // 17 fouling resistance
    "kW/K",         // 18 heat-transfer capacity
    "kW/K^4",       // 19 radiation coefficient
    "V",            // 20 voltage
    "A",            // 21 current
    "m\xB2",        // 22 area
    "A/m\xB2",      // 23 current density
    "ohm m\xB2",    // 24 area-specific resistance
    "%",            // 25 percentage of speed
    "mol/mol",      // 26 mole ratio
    "MW",           // 27 power in megawatts
    "m3/kg",        // 28 specific volume
    "kJ/kWh",       // 29 heat rate
};

// Copies at most nine characters: a longer keyword would not fit the
// buffer the engine's records and the saved form allow.
void CopyName(char (&to)[TProperty::kMaxNameLength + 1], const char* from) {
  std::size_t n = from ? std::strlen(from) : 0;
  if (n > TProperty::kMaxNameLength) n = TProperty::kMaxNameLength;
  if (n) std::memcpy(to, from, n);
  to[n] = '\0';
}

}  // namespace

std::string ImpossibleValue(const TProperty& slot, double value) {
  constexpr TQuantity kPressure = 2, kTemperature = 3, kMassFlow = 6, kNumber = 0;
  constexpr double kAbsoluteZero = -273.15;  // degrees Celsius
  TProperty given(slot);
  given = value;
  if (given.IsInitValue()) return {};
  const std::string_view name = slot.GetName();
  const auto starts = [&name](std::string_view lead) { return name.substr(0, lead.size()) == lead; };
  switch (slot.GetQuantity()) {
    case kPressure:
      if ((starts("P") || starts("ESTP")) && value <= 0) return "an absolute pressure must be greater than 0 bar";
      break;
    case kTemperature:
      if ((starts("T") || starts("ESTT")) && value < kAbsoluteZero)
        return "a temperature cannot lie below absolute zero (-273.15 \xB0" "C)";
      break;
    case kMassFlow:
      if (value < 0) return "a mass flow cannot be negative";
      break;
    case kNumber: {
      // ETHA alone is a heat exchanger's part-load exponent, no efficiency.
      constexpr std::string_view efficiencies[] = {"ETAGEN", "ETHAB", "ETHAE", "ETHAI", "ETHAID", "ETHAM"};
      const bool efficiency = std::find(std::begin(efficiencies), std::end(efficiencies), name) != std::end(efficiencies);
      if (efficiency && (value < 0 || value > 1)) return "an efficiency must lie between 0 and 1";
      break;
    }
    default:
      break;
  }
  return {};
}

bool WithinInputRange(const TProperty& slot) {
  if (slot.IsInitValue()) return true;
  const double value = slot.GetValue();
  if (!ImpossibleValue(slot, value).empty()) return false;
  double largest = 1e10;
  switch (slot.GetQuantity()) {
    case 2:   // pressure
    case 3:   // temperature
      largest = 1e4;
      break;
    case 6:   // mass flow
    case 8:   // volume flow
    case 9:   // volume flow at normal conditions
    case 10:  // specific enthalpy, heating value
    case 12:  // specific energy
      largest = 1e6;
      break;
    case 5:   // power
    case 27:  // power in megawatts
      largest = 1e8;
      break;
    default:
      break;
  }
  return std::fabs(value) <= largest;
}

const char* UnitText(TQuantity quantity) {
  return quantity >= 0 && quantity < kQuantityCount ? kUnits[quantity] : "";
}

void TProperty::Set(const char* name, TQuantity quantity) {
  CopyName(Name, name);
  Quantity = quantity;
  InitValue();
}

void TProperty::AddName(const char* name) { CopyName(Name, name); }

TProperty& TProperty::operator=(const TProperty& other) {
  Value = other.Value;
  Quantity = other.Quantity;
  return *this;
}

void TProperty::printOn(std::ostream& os) const {
  os << Name << "\t= " << Value << "\t";
  if (Quantity != 0) os << gui::ToOem(gui::FromWindows(Unit()));
}

void TProperty::Streamer::Write(pstream::opstream& os) const {
  const TProperty& p = GetObject();
  os.writeChars(p.Name);
  os.writeDouble(p.Value);
  os.writeInt32(p.Quantity);
}

void TProperty::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TProperty& p = GetObject();
  const std::string name = is.readString();
  if (name.size() > kMaxNameLength) {
    is.refuse("a keyword of " + std::to_string(name.size()) + " characters, where " +
              std::to_string(kMaxNameLength) + " fit");
    return;
  }
  if (name.find('\0') != std::string::npos) {
    is.refuse("a keyword with a zero byte");
    return;
  }
  CopyName(p.Name, name.c_str());
  // A value is a number or the not-given marker; a NaN would pass every
  // comparison unnoticed and reach the data set.
  p.Value = is.readFiniteDouble("the value of " + name);
  p.Quantity = is.readInt32();
  if (p.Quantity < 0 || p.Quantity >= kQuantityCount) {
    is.refuse("the value of " + name + " has quantity " + std::to_string(p.Quantity) + ", which does not exist");
  }
}

void writeRef(pstream::opstream& os, const TProperty& property) { pstream::writeRef(os, property); }
void readRef(pstream::ipstream& is, TProperty& property) { pstream::readRef(is, property); }
void writePtr(pstream::opstream& os, const TProperty* property) { pstream::writePtr(os, property); }
void readPtr(pstream::ipstream& is, TProperty*& property) { pstream::readPtr(is, property); }

}  // namespace corvane::apparatus
