#include "frontend/media/page_input.h"

#include <cctype>
#include <cmath>

#include "platform/gui/interaction.h"
#include "frontend/media/medium.h"

namespace corvane::media {

QString PercentText(double fraction) {
  return IsGiven(fraction) ? QString::fromStdString(PageNumber(fraction * 100)) : QString();
}

double FractionOfPercent(const QString& text, double current) {
  const QString value = text.trimmed();
  if (value.isEmpty()) return -8888.8;
  bool number = false;
  const double v = value.toDouble(&number);
  return number && std::isfinite(v) ? v * 0.01 : current;
}

bool CheckPercentBox(gui::TWindow* page, const QString& text, const QString& what) {
  const QString value = text.trimmed();
  bool number = value.isEmpty();
  if (!number) {
    const double v = value.toDouble(&number);
    number = number && std::isfinite(v);
  }
  if (!number)
    gui::MessageBox(page, QStringLiteral("The %1 \"%2\" is not a number.").arg(what, value),
                    QStringLiteral("Corvane error"), gui::Box::Ok | gui::Box::IconExclamation);
  return number;
}

bool CheckFault(gui::TWindow* page, std::string fault) {
  if (fault.empty()) return true;
  fault[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(fault[0])));
  gui::MessageBox(page, QString::fromStdString(fault + "."), QStringLiteral("Corvane error"),
                  gui::Box::Ok | gui::Box::IconExclamation);
  return false;
}

}  // namespace corvane::media
