// What the data pages share: percentages shown and read back, and the
// refusal of a box that holds no number.
#pragma once

#include <string>

#include <QString>

#include "platform/gui/window.h"

namespace corvane::media {

// The fraction as a percentage for its box ("%.3f" without trailing zeros);
// empty when the fraction is not given.
QString PercentText(double fraction);
// The fraction a percentage box holds: its value times 0.01, -8888.8 for an
// empty box (blanks count as empty); `current` for a text that is no number.
double FractionOfPercent(const QString& text, double current);
// True when the box is empty or holds a finite number; otherwise tells the
// user, naming the value by `what`, and answers false.
bool CheckPercentBox(gui::TWindow* page, const QString& text, const QString& what);
// True when `fault` is empty; otherwise tells the user the fault as a
// sentence ("the mole percentages add up to 99.5, not 100" becomes "The
// mole percentages add up to 99.5, not 100.") and answers false.
bool CheckFault(gui::TWindow* page, std::string fault);

}  // namespace corvane::media
