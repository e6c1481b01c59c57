// The engine's messages in the user's numbers. The engine names apparatus
// and pipes by the numbers the data set gave them, which are not always
// the scheme's (see TEngineNumbers); and the parts of a compound apparatus,
// a gas turbine's compressor or flue gas, have numbers the user never sees.
// A message names such a part by its compound and what it is there.
#pragma once

#include <QString>

namespace corvane::document {

class TEnergySystem;

// The text with every "pipe" and "apparatus" number (also "pipe = 18",
// "PIPE NUMBER 4", "apparatus   10") in the plant's numbers; a compound's
// part as "gas turbine 1 (flue gas)". Numbers the plant does not have
// stay as they are.
QString InUserNumbers(const QString& text, const TEnergySystem& plant);

}  // namespace corvane::document
