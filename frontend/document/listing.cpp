#include "frontend/document/listing.h"

namespace corvane::document {

namespace {

constexpr std::string_view LineEnd = "\r\n";

}  // namespace

std::string ConvertListing(std::string_view listing) {
  std::string text;
  char previousControl = ' ';
  std::size_t previousLength = 0;
  bool first = true;
  // The piece after the last line end is a line too (empty when the
  // listing ends with one), as the reading that meets the end of the file
  // still converts what it read.
  for (;;) {
    const std::size_t end = listing.find('\n');
    std::string_view line = listing.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const char control = line.empty() ? '\0' : line.front();
    if (control != '+' && !first) text += LineEnd;
    if (previousControl == '+' && control != '+') text += "  ";
    if (control == '1' && !first) text += '\t';
    if (control == '0') {
      text += ' ';
      text += LineEnd;
    }
    if (control == '+') {
      if (line.size() > previousLength) text += line.substr(previousLength);
    } else if (!line.empty()) {
      text += line.substr(1);
    }
    previousLength = line.size();
    previousControl = control;
    first = false;
    if (end == std::string_view::npos) break;
    listing.remove_prefix(end + 1);
  }
  return text;
}

}  // namespace corvane::document
