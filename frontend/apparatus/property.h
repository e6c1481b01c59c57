// One named input value of an apparatus: the keyword under which the engine
// knows the data item in its &APDATA record, the value the user gave (or
// the not-given marker) and the physical quantity that selects its unit.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/streamable.h"

namespace corvane::apparatus {

// The physical-quantity code of a property, 0 to 29 (quantity table in
// property.cpp).
using TQuantity = std::int32_t;

inline constexpr int kQuantityCount = 30;
// The unit text of a quantity code in the ANSI code page ("\xB0" is the
// degree sign); empty for a code outside 0 to 29.
const char* UnitText(TQuantity quantity);

// The value of an input the user did not give.
inline constexpr double kNotGiven = -8888.8;

class TProperty : public pstream::TStreamableBase {
 public:
  // Keywords hold at most this many characters.
  static constexpr int kMaxNameLength = 9;

  // Empty name, quantity 0, value not given.
  TProperty() { InitValue(); }
  explicit TProperty(pstream::StreamableInit) {}
  TProperty(const TProperty& other) = default;
  ~TProperty() override = default;

  // Takes the keyword (cut to nine characters) and the quantity; the value
  // becomes not given.
  virtual void Set(const char* name, TQuantity quantity);
  virtual void InitValue() { Value = kNotGiven; }
  // Not given: the value lies in the closed band -8888.9 to -8888.7.
  virtual bool IsInitValue() const { return Value >= -8888.9 && Value <= -8888.7; }
  // A new keyword (cut to nine characters); the value stays.
  virtual void AddName(const char* name);
  virtual void AddQuantity(TQuantity quantity) { Quantity = quantity; }
  // The name, "\t= ", the value, "\t" and, for a quantity other than 0, the
  // unit in the OEM code page.
  virtual void printOn(std::ostream& os) const;

  // Value and quantity of the other property; the name stays.
  TProperty& operator=(const TProperty& other);
  TProperty& operator=(double value) {
    Value = value;
    return *this;
  }

  const char* GetName() const { return Name; }
  double GetValue() const { return Value; }
  TQuantity GetQuantity() const { return Quantity; }
  const char* Unit() const { return UnitText(Quantity); }

  // Class version 1: the keyword (the stream's character string), the value
  // (8 bytes) and the quantity (32-bit word). A keyword beyond nine
  // characters or a quantity outside 0 to 29 fails the read.
  class Streamer : public pstream::Streamer<TProperty> {
   public:
    using pstream::Streamer<TProperty>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  char Name[kMaxNameLength + 1] = {};
  double Value = kNotGiven;
  TQuantity Quantity = 0;
};

// Why a value cannot stand in the slot, as the end of a sentence ("an
// absolute pressure must be greater than 0 bar"); empty when it can. The
// bound of the item catalogue (shared/formats/apparatus_catalogue.h) for the apparatus's
// engine TYPE (0: none) says what a key of an item holds: an absolute pressure must be above 0, a temperature not
// below absolute zero, an efficiency within 0 to 1, a design efficiency
// within 0 to 1 or a percentage above 10 up to 100; a keyword of the front
// end's own goes by its unit and first letters (P or ESTP, T or ESTT). A
// mass flow (kg/s) must not be negative. Differences (DELP, DELT, DTSUBC,
// ...), every other quantity and the not-given marker may take any number.
// The text is in the ANSI code page, as the unit texts.
std::string ImpossibleValue(const TProperty& slot, double value, int engineType = 0);

// Whether the slot's value is one the engine takes in: not given, or
// possible (ImpossibleValue) and within the bound of its key (pressures and
// temperatures up to 1E4, mass and volume flows up to 1E6, energies up to
// 1E6 kJ/kg, powers up to 1E8, any other value up to 1E10 in magnitude).
bool WithinInputRange(const TProperty& slot, int engineType = 0);

void writeRef(pstream::opstream& os, const TProperty& property);
void readRef(pstream::ipstream& is, TProperty& property);
void writePtr(pstream::opstream& os, const TProperty* property);
void readPtr(pstream::ipstream& is, TProperty*& property);

}  // namespace corvane::apparatus
