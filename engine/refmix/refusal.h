// Refusals: a request the tables cannot serve writes one line to the
// message file naming the routine and what is missing, and the routine
// computes nothing. Like every message of the library the line is not
// counted.
//
//  " *** KIJPAR: NO CSD DATA FOR FLUID ... (NUMBER ...)"
//  " *** LODCMP: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"
//  " *** LODCMP: NO COMPONENT SLOT 6 (SLOTS 1 TO 5)"
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

void refuse_missing_data(std::string_view routine, RecordPart part, std::int32_t fluid);
void refuse_fluid_number(std::string_view routine, std::int32_t fluid);
void refuse_slot(std::string_view routine, std::int32_t slot);

// The fluid number is in the table; otherwise the refusal is written.
bool check_fluid_number(std::string_view routine, std::int32_t fluid);
// The fluid is in the table and has the part; otherwise the refusal is written.
bool check_data(std::string_view routine, RecordPart part, std::int32_t fluid);

}  // namespace vorcalc::refmix
