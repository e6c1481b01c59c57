// The display name of a medium code, and the test for the media whose
// states have a vapour quality. Both are pure.
#pragma once

#include "platform/runtime/text.h"

namespace vorcalc {

// 8 characters, blank-padded: "WATERSTM", "GASMIX", the refrigerant,
// liquid, pair or server package by the number in the code, "-- ? -- " for
// a code not given and "prgerror" for a code that stands for nothing.
corvane::runtime::Text<8> MEDNAM(const double& code);

// Water, potassium, refrigerants, working pairs and the server fluids
// other than "GasMix": negative codes outside the liquids (-8, -7].
bool ISGMIX(const double& code);

}  // namespace vorcalc
