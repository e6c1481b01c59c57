// The engine-unit front of the property-code interface: given values in bar
// and degrees Celsius (the other quantities in the interface's units), the
// single result of a one-code list back in bar, degrees Celsius or
// kW/(m K). A refused request writes one warning record to the message file
// and counts one warning. Engine callers pass capital codes ("P", "T", "H",
// "S", "X") and one dependent code ("H.", "T.", "TC.", ...).
#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

// Only the first characters of code1 and code2 count. A refused request
// leaves the not-given marker in every result; a not-given result stays
// the marker.
void IF97BC(std::string_view code1, double value1, std::string_view code2, double value2,
            std::string_view dependents, std::span<double> results);

// IF97BC's answer to ("T", T, "X", x, "P."), the saturation pressure (bar)
// at T (degrees Celsius). A temperature of the two-phase range, asked at
// every step of a gas mixture's temperature search, takes the pressure
// of region 4 at once, as the front's solver would give it, without a
// request's reading and checks; any other goes to IF97BC.
double if97_saturation_pressure(double T, double x);

// The message of the front's last request.
const corvane::runtime::Text<80>& if97bc_message();

}  // namespace vorcalc
