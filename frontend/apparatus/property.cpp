#include "frontend/apparatus/property.h"

#include <cstring>
#include <string_view>

#include "shared/formats/apparatus_catalogue.h"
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

namespace {

namespace items = formats::items;

// The bound of a keyword: the catalogue's for an item key of the engine
// type; a keyword of the front end's own (geometry, off-design, generator, pipe conditions) goes
// by its unit and, for pressures and temperatures, its first letters, as
// an absolute value or a difference.
items::Bound BoundOf(const TProperty& slot, int engineType) {
  const std::string_view name = slot.GetName();
  if (items::find_key(name)) return items::bound_of(engineType, name);
  const auto starts = [&name](std::string_view lead) { return name.substr(0, lead.size()) == lead; };
  switch (slot.GetQuantity()) {
    case items::kPressure:
      return starts("P") || starts("ESTP") ? items::Bound::Pressure : items::Bound::Difference;
    case items::kTemperature:
      return starts("T") || starts("ESTT") ? items::Bound::Temperature : items::Bound::Difference;
    case items::kMassFlow:
    case items::kVolumeFlow:
    case items::kNormalVolumeFlow:
      return items::Bound::Flow;
    case items::kSpecificEnthalpy:
    case items::kSpecificEnergy:
      return items::Bound::Energy;
    case items::kPower:
    case items::kPowerMW:
      return items::Bound::Power;
    default:
      // A generator's efficiency is no item of an apparatus.
      return name == "ETAGEN" ? items::Bound::Efficiency : items::Bound::Other;
  }
}

}  // namespace

std::string ImpossibleValue(const TProperty& slot, double value, int engineType) {
  TProperty given(slot);
  given = value;
  if (given.IsInitValue()) return {};
  switch (BoundOf(slot, engineType)) {
    case items::Bound::Pressure:
      if (value <= 0) return "an absolute pressure must be greater than 0 bar";
      break;
    case items::Bound::Temperature:
      if (value < items::kAbsoluteZero) return "a temperature cannot lie below absolute zero (-273.15 \xB0" "C)";
      break;
    case items::Bound::Efficiency:
      if (value < 0 || value > 1) return "an efficiency must lie between 0 and 1";
      break;
    case items::Bound::EfficiencyOrPercentage:
      if (!items::within_bound(items::Bound::EfficiencyOrPercentage, value, 0.0))
        return "an efficiency must lie between 0 and 1, or above 10 and up to 100 as a percentage";
      break;
    default:
      break;
  }
  if (slot.GetQuantity() == items::kMassFlow && value < 0) return "a mass flow cannot be negative";
  return {};
}

bool WithinInputRange(const TProperty& slot, int engineType) {
  if (slot.IsInitValue()) return true;
  const double value = slot.GetValue();
  return ImpossibleValue(slot, value, engineType).empty() &&
         items::within_bound(BoundOf(slot, engineType), value, 0.0);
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
