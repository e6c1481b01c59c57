// What the user calls the apparatus and pipes the engine names by number.
// The engine knows them by the numbers of the data set, which are not
// always the scheme's, and the parts of a compound apparatus (a gas
// turbine's compressor or flue gas) by numbers the user never sees. The
// front end hands the engine the table of the plant's names with the data
// set, so that the first error the engine's status window shows reads as
// the front end's messages window shows it: one table, one translation,
// in both programs.
//
// The file: one line per item, "pipe" or "apparatus", the engine's number
// and the user's name, each line ended by CR LF ("pipe 18 gas turbine 1
// (flue gas)", "apparatus 1000 12"). A name of digits alone is the plant's
// number for the engine's; any other name stands for the whole mention.
#pragma once

#include <cctype>
#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace corvane::formats {

struct user_names {
  std::map<int, std::string> pipes, apparatus;
};

namespace user_names_text {

inline constexpr std::string_view kPipe = "pipe", kApparatus = "apparatus";
// The engine's own short form ("points for Q,T-diagram in app.  12",
// "heater (app. nr. 5)").
inline constexpr std::string_view kApparatusShort = "app.";

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
inline bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
inline bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether the text holds the word at `at`, in any case.
inline bool holds(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  return true;
}

inline std::size_t skip_spaces(std::string_view text, std::size_t at) {
  while (at < text.size() && is_space(text[at])) ++at;
  return at;
}

// From `at`: blanks, an optional "=", blanks, then digits; the position of
// the first digit, or npos when no digit follows.
inline std::size_t number_after(std::string_view text, std::size_t at) {
  at = skip_spaces(text, at);
  if (at < text.size() && text[at] == '=') at = skip_spaces(text, at + 1);
  return at < text.size() && is_digit(text[at]) ? at : std::string_view::npos;
}

// From `at`, right after the word: blanks and "number", "no", "no.", "nr"
// or "nr.", where they stand; the position after them, or npos.
inline std::size_t number_word_after(std::string_view text, std::size_t at) {
  const std::size_t word = skip_spaces(text, at);
  if (word == at) return std::string_view::npos;
  if (holds(text, word, "number")) return word + 6;
  if (!holds(text, word, "no") && !holds(text, word, "nr")) return std::string_view::npos;
  return word + 2 < text.size() && text[word + 2] == '.' ? word + 3 : word + 2;
}

inline bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!is_digit(c)) return false;
  return true;
}

}  // namespace user_names_text

// The text with every mention of a pipe or an apparatus by a number the
// table holds ("pipe 18", "pipe = 18", "PIPE NUMBER 4", "apparatus no. 7",
// "APPARATUS  15", "app. nr. 5") in the user's names: the plant's number in the width
// the text gave the engine's, where it fits; words in place of the whole
// mention. Numbers the table does not hold stay as they are.
inline std::string in_user_names(std::string_view text, const user_names& names) {
  namespace t = user_names_text;
  std::string shown;
  std::size_t copied = 0, at = 0;
  while (at < text.size()) {
    const bool starts = at == 0 || !t::is_word(text[at - 1]);
    const bool pipe = starts && t::holds(text, at, t::kPipe);
    const std::string_view apparatus = !starts || pipe                        ? std::string_view{}
                                       : t::holds(text, at, t::kApparatus)      ? t::kApparatus
                                       : t::holds(text, at, t::kApparatusShort) ? t::kApparatusShort
                                                                                : std::string_view{};
    if (!pipe && apparatus.empty()) {
      ++at;
      continue;
    }
    const std::size_t after = at + (pipe ? t::kPipe : apparatus).size();
    const std::size_t word = t::number_word_after(text, after);
    std::size_t digits = word == std::string_view::npos ? word : t::number_after(text, word);
    if (digits == std::string_view::npos) digits = t::number_after(text, after);
    if (digits == std::string_view::npos) {
      at = after;
      continue;
    }
    std::size_t end = digits;
    while (end < text.size() && t::is_digit(text[end])) ++end;
    int engine = 0;
    const auto [stop, error] = std::from_chars(text.data() + digits, text.data() + end, engine);
    const std::map<int, std::string>& table = pipe ? names.pipes : names.apparatus;
    const auto found = error == std::errc() && stop == text.data() + end ? table.find(engine) : table.end();
    if (found != table.end()) {
      shown.append(text.substr(copied, at - copied));
      if (t::all_digits(found->second)) {
        shown.append(text.substr(at, digits - at));
        if (found->second.size() < end - digits) shown.append(end - digits - found->second.size(), ' ');
        shown.append(found->second);
      } else {
        shown.append(found->second);
      }
      copied = end;
    }
    at = end;
  }
  return shown.append(text.substr(copied));
}

// The table as the file holds it.
inline std::string user_names_file(const user_names& names) {
  std::string file;
  for (const auto& [kind, table] : {std::pair{user_names_text::kPipe, &names.pipes},
                                    std::pair{user_names_text::kApparatus, &names.apparatus}})
    for (const auto& [number, name] : *table)
      file.append(kind).append(" ").append(std::to_string(number)).append(" ").append(name).append("\r\n");
  return file;
}

// The table a file holds; a line of another form is passed over.
inline user_names read_user_names(std::string_view file) {
  namespace t = user_names_text;
  user_names names;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool pipe = line.starts_with(t::kPipe) && line.size() > t::kPipe.size() && line[t::kPipe.size()] == ' ';
    const bool apparatus =
        line.starts_with(t::kApparatus) && line.size() > t::kApparatus.size() && line[t::kApparatus.size()] == ' ';
    if (!pipe && !apparatus) continue;
    line.remove_prefix((pipe ? t::kPipe : t::kApparatus).size() + 1);
    int number = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc() || stop == line.data() + line.size() || *stop != ' ') continue;
    (pipe ? names.pipes : names.apparatus).emplace(number, std::string(stop + 1, line.data() + line.size()));
  }
  return names;
}

}  // namespace corvane::formats
