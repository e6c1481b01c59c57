// What each data item of an apparatus means, in the words a plant engineer
// reads beside its key in the apparatus dialog and on the kind's help page
// (the unit stands beside it, from the slot's quantity). The meanings are
// those of the engine's data-item dictionary (docs/data-set.md); a key
// whose meaning differs between kinds has its own row for those kinds.
#pragma once

#include <string_view>

namespace corvane::apparatus {

// The meaning of the key at the apparatus's kind; empty for a key the
// table does not know.
std::string_view SlotMeaning(int diagramType, std::string_view keyword);

}  // namespace corvane::apparatus
