// The line of a list or combo box whose text is exactly the given one; the
// controls' own search also takes a line that only begins with it, and
// descriptions can begin with one another.
#pragma once

#include <QString>

namespace corvane::resultview {

template <class Control>
int ExactIndex(const Control& control, const QString& text) {
  for (int i = 0; i < control.GetCount(); ++i)
    if (control.GetString(i) == text) return i;
  return -1;
}

}  // namespace corvane::resultview
