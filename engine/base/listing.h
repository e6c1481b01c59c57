// Helpers of the listing OUTFIL1 and the message file OUTFIL3 that every
// subsystem shares.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/format.h"

namespace vorcalc {

// A record holding only the carriage control "1": what follows starts on
// a new page of the listing.
void WRBLNK();

// The fields of an equation's coefficients on the listing, 30 to a line in
// F4.0, each further line begun by `indent` (edit descriptors such as
// "11X"), appended to `format` and `items`. A coefficient that the main
// iteration sets anew holds the not-given marker until then: it shows as
// " var", where F4.0 could only fill its field with asterisks.
void add_coefficient_fields(std::span<const double> values, std::string_view indent, std::string& format,
                            std::vector<corvane::runtime::Item>& items);

// The engine's immediate stop: writes an empty record and `line` to the
// message file, counts an error and ends the run through its normal end.
[[noreturn]] void stop_with_error(std::string_view line);

}  // namespace vorcalc
