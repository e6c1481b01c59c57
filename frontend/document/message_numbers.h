// The engine's messages in the user's numbers. The engine names apparatus
// and pipes by the numbers the data set gave them, which are not always
// the scheme's (see TEngineNumbers); and the parts of a compound apparatus,
// a gas turbine's compressor or flue gas, have numbers the user never sees.
// A message names such a part by its compound and what it is there. The
// engine's own status window reads the same table (shared/formats).
#pragma once

#include <QString>

#include "shared/formats/user_names.h"

namespace corvane::document {

class TEnergySystem;

// The plant's name of every item the engine knows by another number: the
// plant's number, or a compound's part as "gas turbine 1 (flue gas)".
formats::user_names UserNames(const TEnergySystem& plant);

// The text with every "pipe" and "apparatus" number (also "pipe = 18",
// "PIPE NUMBER 4", "apparatus   10") in the plant's names. Numbers the
// plant does not have stay as they are.
QString InUserNumbers(const QString& text, const TEnergySystem& plant);

}  // namespace corvane::document
