#include "frontend/media/medium_property.h"

#include "frontend/media/module.h"

namespace corvane::media {

TMediumProperty::TMediumProperty(std::int32_t type, const QString& name, const QString& shortName)
    : TMediumProperty(type, 0, name, shortName) {}

TMediumProperty::TMediumProperty(std::int32_t type, std::int32_t unit, const QString& name, const QString& shortName)
    : Type(PhysicalWorld().ShareType(type)) {
  const QString unnamed = QStringLiteral("?");
  Name = !name.isEmpty() ? name : Type != nullptr && !Type->Name.isEmpty() ? Type->Name : unnamed;
  ShortName = !shortName.isEmpty() ? shortName : unnamed;
  SetUnit(unit);
}

TMediumProperty& TMediumProperty::operator=(double value) {
  Value = value;
  Flags |= kKnown;
  if (Unit != nullptr) DecideRange();
  return *this;
}

void TMediumProperty::DecideRange() {
  if (Value < RangeLow || Value > RangeHigh) {
    Flags |= kOutOfRange;
  } else {
    Flags &= ~kOutOfRange;
  }
}

bool TMediumProperty::SetUnit(std::int32_t unit) {
  const TPropertyUnit* found = Type != nullptr ? Type->GetUnit(unit) : nullptr;
  if (found == nullptr) return false;
  Unit = found;
  RangeLow = found->RangeLow;
  RangeHigh = found->RangeHigh;
  Flags &= ~kInvalid;
  if (IsKnown()) DecideRange();
  return true;
}

bool TMediumProperty::SetRange(double low, double high) {
  if (Unit == nullptr) return false;
  const auto inUnit = [&](double v) { return v >= Unit->RangeLow && v <= Unit->RangeHigh; };
  if (!inUnit(low) || !inUnit(high)) return false;
  RangeLow = low;
  RangeHigh = high;
  if (IsKnown()) DecideRange();
  return true;
}

QString TMediumProperty::AsString(int form) const {
  if (!IsValid()) return QStringLiteral("Invalid");
  if (IsOutOfRange()) return QStringLiteral("Out of range");
  if (!IsKnown()) return QStringLiteral("Unknown");
  const QString number = QString::asprintf("%.4g", Value);
  switch (form) {
    case 0:
      return number + QLatin1Char(' ');
    case 1:
      return number + QLatin1Char(' ') + Unit->Symbol;
    case 2:
      return number + QStringLiteral(" [") + Unit->Symbol + QLatin1Char(']');
    default:
      return number;
  }
}

}  // namespace corvane::media
