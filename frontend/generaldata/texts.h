// Small text helpers the general data share: blanks, and numbers read and
// written the way the engine's data set spells them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::generaldata {

// Without leading and trailing white space.
std::string_view Trimmed(std::string_view text);
// The number at the start of the text after white space, as the C
// library's string-to-double conversion reads it (its longest valid
// prefix); 0 when there is none.
double LeadingReal(std::string_view text);
// Likewise for a whole number (string-to-long); none when the digits do
// not fit 32 bits.
std::optional<long> LeadingInteger(std::string_view text);
// The whole text, blanks around it aside, as a finite number; none for an
// empty text or one with anything more than a number.
std::optional<double> WholeNumber(std::string_view text);
// printf of one value into a string of whatever length it needs.
std::string Printf(const char* format, double value);
std::string Printf(const char* format, int value);

}  // namespace corvane::generaldata
