// Each message number names one message: a user who looks a number up, or
// a test that finds a message by it, meets one text. Read from the engine's
// sources: every string that starts a message with its number ("' 4.11
// ERROR --->", " 1.66  WARNING") and the head the number stands in, the
// text of its first record (its literal pieces joined where a format only
// splits them, "' MORE THAN ONE',' NOT ALLOWED'"), compared by its letters.
// Families written by one helper with the number as an argument
// ("21.02", "4.11" of the pumps) are not found here: their helper holds
// the one text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace message_numbers_test {
namespace {

namespace fs = std::filesystem;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number (d.dd or dd.ddd) at `at`, empty when none stands there.
std::string number_at(std::string_view s, std::size_t at) {
  std::size_t i = at, before = 0, after = 0;
  while (i < s.size() && digit(s[i]) && before < 3) ++i, ++before;
  if (before == 0 || before > 2 || i >= s.size() || s[i] != '.') return {};
  ++i;
  while (i < s.size() && digit(s[i])) ++i, ++after;
  if (after < 2 || after > 3) return {};
  return std::string(s.substr(at, i - at));
}

// The letters, in capitals, of the first record of a message whose
// severity word starts at `from` inside a literal closed by `quote`.
std::string head_letters(std::string_view s, std::size_t from, char quote) {
  std::string letters;
  for (std::size_t i = from; i < s.size();) {
    const std::size_t close = s.find(quote, i);
    if (close == std::string_view::npos) break;
    for (std::size_t k = i; k < close; ++k)
      if (std::isalpha(static_cast<unsigned char>(s[k]))) letters += static_cast<char>(std::toupper(s[k]));
    // A format's pieces joined by ",'" continue the record.
    std::size_t next = close + 1;
    while (next < s.size() && s[next] == ' ') ++next;
    if (quote != '\'' || next >= s.size() || s[next] != ',') break;
    ++next;
    while (next < s.size() && s[next] == ' ') ++next;
    if (next >= s.size() || s[next] != '\'') break;
    i = next + 1;
  }
  return letters;
}

struct Use {
  std::string head, where;
};

std::map<std::string, std::vector<Use>> message_numbers() {
  std::map<std::string, std::vector<Use>> found;
  for (const auto& entry : fs::recursive_directory_iterator(ENGINE_SOURCE_DIR)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    if (name.find("test") != std::string::npos) continue;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::size_t q = 0; q < s.size(); ++q) {
      if (s[q] != '\'' && s[q] != '"') continue;
      std::size_t at = q + 1;
      while (at < s.size() && s[at] == ' ') ++at;
      const std::string number = number_at(s, at);
      if (number.empty()) continue;
      std::size_t word = at + number.size();
      while (word < s.size() && s[word] == ' ') ++word;
      const std::string_view rest = std::string_view(s).substr(word, 7);
      bool severity = false;
      for (const char* w : {"ERROR", "Error", "WARNING", "Warning"})
        severity = severity || rest.starts_with(w);
      if (!severity || word == at + number.size()) continue;
      const auto line = std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(q), '\n') + 1;
      found[number].push_back({head_letters(s, word, s[q]),
                               fs::relative(path, ENGINE_SOURCE_DIR).string() + ":" + std::to_string(line)});
    }
  }
  return found;
}

TEST(MessageNumbers, EachNumberNamesOneMessage) {
  const auto found = message_numbers();
  ASSERT_GT(found.size(), 300u);  // the scan reads the sources it is meant to
  for (const auto& [number, uses] : found) {
    std::set<std::string> heads;
    std::string where;
    for (const Use& u : uses) {
      heads.insert(u.head);
      where += "\n  " + u.where + ": " + u.head;
    }
    EXPECT_EQ(heads.size(), 1u) << number << " names " << heads.size() << " messages:" << where;
  }
}

}  // namespace
}  // namespace message_numbers_test
