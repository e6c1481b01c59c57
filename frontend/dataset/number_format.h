// The one number format of the engine's data set (and of the input
// summary, which shows the same values): a real in a field of ten with as
// many decimals as its size leaves, trailing zeros dropped.
#pragma once

#include <string>

namespace corvane::dataset {

// The value rounded to single precision, then "%10.1f" from a magnitude of
// 1,000,000, "%10.2f" from 10,000, "%10.3f" from 1,000, "%10.4f" from 100,
// "%10.5f" from 10, "%10.6f" from 1, each without its trailing zeros (and
// without a point left at the end); below 1 "%g". The leading blanks of the
// field stay.
std::string FloatToString(double value);

// printf into a text of whatever length the result needs.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace corvane::dataset
