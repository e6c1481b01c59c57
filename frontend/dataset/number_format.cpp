/*
 * Formats values for the engine's data set. Format prints a printf format into a string whose size
 * is found by a first, measuring pass. FloatToString chooses a fixed-point format by the value's
 * magnitude, prints it through Format and then strips the trailing zeros.
 */
#include "frontend/dataset/number_format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace corvane::dataset {

std::string Format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // The first vsnprintf uses up args, so the second, printing pass needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  // A length of zero, or a negative one for a failed format, leaves the text empty.
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(again);
  return text;
}

std::string FloatToString(double value) {
  // The value is rounded to single precision first, so the digits printed are those of a float.
  // For example, -8888.8 becomes -8888.7998, which %10.3f prints as " -8888.800".
  const double single = static_cast<float>(value);
  // The magnitude is compared as a real: a value beyond the range of a
  // 32-bit integer still finds its format.
  const double magnitude = std::fabs(single);
  const char* format = magnitude >= 1.0e6   ? "%10.1f"
                       : magnitude >= 1.0e4 ? "%10.2f"
                       : magnitude >= 1.0e3 ? "%10.3f"
                       : magnitude >= 1.0e2 ? "%10.4f"
                       : magnitude >= 1.0e1 ? "%10.5f"
                       : magnitude >= 1.0   ? "%10.6f"
                                            : nullptr;
  // Below 1, zero included, %g gives its own short form, and nothing is stripped from it.
  if (!format) return Format("%g", single);
  std::string text = Format(format, single);
  // Every fixed format prints a point, so a non-zero character is always found. For example, "
  // 25.00000" is cut to "  25." and then to "  25".
  const std::size_t last = text.find_last_not_of('0');
  text.erase(last + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace corvane::dataset
