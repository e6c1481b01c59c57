#include "platform/gui/fixed_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace corvane::gui {

namespace {

// A family that fontconfig only matches by substitution is not installed;
// a bitmap family or a scaled bitmap has the pixel look to avoid.
bool Qualifies(const QString& family) {
  return QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family) &&
         QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isBitmapScalable(family);
}

QString ChooseFixedPitchFace() {
  const QString system = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  for (const QString& family : {QStringLiteral("Courier New"), system}) {
    if (Qualifies(family)) return family;
  }
  for (const QString& family : QFontDatabase::families()) {
    if (Qualifies(family)) return family;
  }
  return system;
}

}  // namespace

const QString& FixedPitchFace() {
  static const QString face = ChooseFixedPitchFace();
  return face;
}

TFont FixedPitchFont(int height) { return TFont{FixedPitchFace(), height, 400, 0}; }

}  // namespace corvane::gui
