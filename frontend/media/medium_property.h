// One property of a state point: a value with its unit from the library's
// registry, an allowed range and state flags.
//
// A property is valid when it has a type and a unit; its value is usable
// when it is valid, known (set or computed) and not out of range, which is
// what callers test before they take a value.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "frontend/media/physical_world.h"

namespace corvane::media {

class TMediumProperty {
 public:
  // The type's default unit, or the unit given. A property whose type or
  // unit the registry lacks is invalid and keeps the widest range. An empty
  // name takes the type's name (else "?"), an empty short name "?".
  TMediumProperty(std::int32_t type, const QString& name, const QString& shortName);
  TMediumProperty(std::int32_t type, std::int32_t unit, const QString& name, const QString& shortName);

  // Stores the value, now known; with a unit, out of range when it lies
  // outside the range (a limit itself is in range).
  TMediumProperty& operator=(double value);
  // False when the type has no such unit; else the unit and its range.
  bool SetUnit(std::int32_t unit);
  // False without a unit or with a limit outside the unit's range; low and
  // high are not compared with each other.
  bool SetRange(double low, double high);

  // "Invalid", "Out of range", "Unknown" or the value ("%.4g"), then for
  // form 0 a blank, 1 a blank and the symbol, 2 " [symbol]", else nothing.
  QString AsString(int form) const;

  bool IsValid() const { return Type != nullptr && (Flags & kInvalid) == 0; }
  bool IsKnown() const { return (Flags & kKnown) != 0; }
  bool IsOutOfRange() const { return (Flags & kOutOfRange) != 0; }
  bool IsUsable() const { return IsValid() && IsKnown() && !IsOutOfRange(); }

  // Forgets the value (a state point's dependent after its state changed).
  void Forget() { Flags &= ~kKnown; }
  // Marks the value unusable (the server reported an error for it).
  void SetOutOfRange() { Flags |= kOutOfRange; }

  const QString& GetName() const { return Name; }
  const QString& GetShortName() const { return ShortName; }
  const TPropertyUnit* GetUnit() const { return Unit; }
  double GetValue() const { return Value; }
  double GetRangeLow() const { return RangeLow; }
  double GetRangeHigh() const { return RangeHigh; }

 private:
  static constexpr std::uint32_t kKnown = 1u << 0;
  static constexpr std::uint32_t kOutOfRange = 1u << 1;
  static constexpr std::uint32_t kInvalid = 1u << 2;

  void DecideRange();

  QString Name;
  QString ShortName;
  std::shared_ptr<const TPropertyType> Type;
  const TPropertyUnit* Unit = nullptr;  // one of Type's units
  double Value = 0;
  double RangeLow = -1e24;
  double RangeHigh = 1e24;
  std::uint32_t Flags = kInvalid;
};

}  // namespace corvane::media
