// The component list of a run grows by the species that an
// electrochemical apparatus reacts with, in its first main iteration.
#pragma once

#include <span>
#include <string_view>

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// Appends the species of `wanted` that the component list lacks, in that
// order, with their database positions; false (1.019, counted) when MAXCOM
// leaves no room for the next one.
bool add_components(std::span<const std::string_view> wanted, const CompositionTables& tables, RunCounts& counts);

}  // namespace vorcalc
