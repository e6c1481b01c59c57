// The form of the message file (OUTFIL3) that both programs read back:
// every message is a paragraph of lines between empty lines, headed by its
// number and its kind (" 2.13 ERROR ---> ..."), and a run that stops at
// once writes an "Error:" line of its own. What a person needs after a
// failed run is the first error, not the step the run had reached.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace corvane::formats {

// The number of the engine's warning that names an element the
// environment lacks: the components holding it count with no chemical
// exergy. The exergy table's remark on its balance rows refers to it.
inline constexpr std::string_view kUndefinedElementWarning = "1.162";

namespace message_file {

inline std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

inline bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// " 1.63 ERROR ---> ...", " 1.011 ERROR ---> ...", " Error: ..." or a
// heading without a number (" ERROR ---> ...", " ERROR 4 IN ---"), as the
// result stages write theirs.
inline bool is_error_heading(std::string_view line) {
  line = trimmed(line);
  if (line.starts_with("Error:")) return true;
  std::size_t at = 0;
  while (at < line.size() && is_digit(line[at])) ++at;
  if (at > 0) {
    if (at >= line.size() || line[at] != '.') return false;
    const std::size_t decimals = ++at;
    while (at < line.size() && is_digit(line[at])) ++at;
    if (at == decimals) return false;
    while (at < line.size() && line[at] == ' ') ++at;
    return line.substr(at).starts_with("ERROR");
  }
  // Unnumbered, the word heads a message only with its text after it.
  return line.starts_with("ERROR ");
}

// Whether a record of the message file is a warning, as the engine counts
// them: every record that says WARNING in any case ("WARNING --->",
// "Warning:") is one, whichever routine wrote it.
inline bool says_warning(std::string_view record) {
  constexpr std::string_view word = "WARNING";
  // Clearing bit 5 folds a lower-case ASCII letter onto its capital and
  // no other byte onto one: the case-blind test without a library call
  // for every byte of every message.
  return !std::ranges::search(record, word, [](char a, char b) {
            return static_cast<char>(static_cast<unsigned char>(a) & 0xDFU) == b;
          }).empty();
}

}  // namespace message_file

// The first error message of the text as one line: its heading and the
// lines up to the next empty one, joined by single blanks; empty when the
// text holds no error heading.
inline std::string first_error(std::string_view messages) {
  std::string error;
  bool inside = false;
  while (!messages.empty()) {
    const std::size_t end = messages.find('\n');
    const std::string_view line =
        message_file::trimmed(messages.substr(0, end == std::string_view::npos ? messages.size() : end));
    messages.remove_prefix(end == std::string_view::npos ? messages.size() : end + 1);
    if (!inside) {
      inside = message_file::is_error_heading(line);
      if (!inside) continue;
    } else if (line.empty()) {
      break;
    }
    for (char c : line) {
      const bool blank = c == ' ' || c == '\t';
      if (!blank || (!error.empty() && error.back() != ' ')) error += blank ? ' ' : c;
    }
    error += ' ';
  }
  while (!error.empty() && error.back() == ' ') error.pop_back();
  return error;
}

}  // namespace corvane::formats
