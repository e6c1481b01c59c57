// Apparatus entry points whose models are not built yet: each does
// nothing, so its apparatus keeps its status and its pipes stay as they
// are. Remove an entry here when its model provides it.
#include "solver/pass_entries.h"

namespace vorcalc {

void CALREFO(std::int32_t, std::int32_t&, PassData&) {}
void CALFCEL(std::int32_t, std::int32_t&, PassData&) {}
void CALFCEL2(std::int32_t, std::int32_t&, PassData&) {}
void CALGASF(std::int32_t, std::int32_t&, PassData&) {}
void CALPFSAT(std::int32_t, std::int32_t&, PassData&) {}
void CALREAC(std::int32_t, std::int32_t&, PassData&) {}
void CALSATU(std::int32_t, std::int32_t&, PassData&) {}

void CMREFO(std::int32_t, StageLists&, PassData&) {}
void CMFCEL(std::int32_t, StageLists&, PassData&) {}
void CMFCEL2(std::int32_t, StageLists&, PassData&) {}
void CMGASF(std::int32_t, StageLists&, PassData&) {}
void CMPFSAT(std::int32_t, StageLists&, PassData&) {}
void CMREAC(std::int32_t, StageLists&, PassData&) {}
void CMSATU(std::int32_t, StageLists&, PassData&) {}

}  // namespace vorcalc
