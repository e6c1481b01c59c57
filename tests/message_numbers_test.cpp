// Each message number names one message: a user who looks a number up, or
// a test that finds a message by it, meets one text. Read from the engine's
// sources: every string that starts a message with its number ("' 4.11
// ERROR --->", " 1.66  WARNING") and the head the number stands in, the
// text of its first record (its literal pieces joined where a format only
// splits them, "' MORE THAN ONE',' NOT ALLOWED'"), compared by its letters.
// A number may name one finding in the wording of each apparatus that
// reports it (4.11, a wrong number of outlet pipes); such a family and the
// words its heads share are listed below. Messages written by one helper
// with the number as an argument ("21.02", "4.11" of the pumps) are not
// found here: their helper holds the one text. So are the seven numbers
// that the program's list of messages gives two findings each (1.121,
// 4.76, 4.77, 4.110, 4.111, 4.135, 4.136; docs/result-codes.md). The same sources tell whether each message worded ERROR
// is counted (below).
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

struct Source {
  std::string where, text;  // the path below engine/, the file's text
};

// The engine's own sources, its tests left out.
std::vector<Source> engine_sources() {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(ENGINE_SOURCE_DIR)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    if (name.find("test") != std::string::npos) continue;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sources.push_back({fs::relative(path, ENGINE_SOURCE_DIR).string(), text.str()});
  }
  return sources;
}

std::size_t line_of(const std::string& s, std::size_t at) {
  return static_cast<std::size_t>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

struct Use {
  std::string head, where;
};

std::map<std::string, std::vector<Use>> message_numbers() {
  std::map<std::string, std::vector<Use>> found;
  for (const Source& source : engine_sources()) {
    const std::string& s = source.text;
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
      found[number].push_back({head_letters(s, word, s[q]), source.where + ":" + std::to_string(line_of(s, q))});
    }
  }
  return found;
}

// Numbers that name one finding in the wording of each apparatus that
// reports it, with the heads of those wordings: no other message may take
// such a number.
struct Family {
  const char* number;
  std::vector<std::string> heads;
};
const Family kFamilies[] = {
    // a wrong number of outlet pipes
    {"4.11",
     {"ERRORNUMBEROFOUTLETPIPESMORETHANONENOTALLOWEDFOR", "ERRORNUMBEROFOUTLETPIPESMORETHANTWONOTALLOWEDFOR",
      "ERRORINCORRECTNUMBEROFOUTLETPIPESFOR", "ERRORBOILERREHEATERAPPARATUSNO", "ERRORCONTACTHEATERAPPARATUSNO"}},
    // a wrong number of inlet pipes
    {"4.12", {"ERRORNUMBEROFINLETPIPESMORETHANTWONOTALLOWEDFOR", "ERRORNUMBEROFINLETPIPESOFTURBINEISNOTCORRECT"}},
    // either saturator without two inlets and two outlets
    {"3.101", {"ERRORASATURATORAPPARATUSNUMBER", "ERRORAPARALLELFLOWSATURATORAPPARATUSNO"}},
    // either saturator's first-iteration water fraction far off
    {"3.115", {"WARNINGFORASATURATORAPPARATUSNUMBER", "WARNINGFORAPARALLELFLOWSATURATORAPPARATUSNUMBER"}},
    // a user routine's placeholder called
    {"1.97", {"WARNINGILLEGALUSEOFUSREAC", "WARNINGNAMELISTUSUBRILLEGALUSEOFPIPSUB"}},
};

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
    const auto family = std::ranges::find_if(kFamilies, [&](const Family& f) { return number == f.number; });
    if (family == std::end(kFamilies)) {
      EXPECT_EQ(heads.size(), 1u) << number << " names " << heads.size() << " messages:" << where;
      continue;
    }
    EXPECT_EQ(heads, std::set<std::string>(family->heads.begin(), family->heads.end()))
        << number << " names another finding, or a wording of its own has gone:" << where;
  }
  for (const Family& f : kFamilies) EXPECT_TRUE(found.contains(f.number)) << f.number;
}


// ---- every message worded ERROR counts ----
//
// Each string of a function that says ERROR (as a word, in capitals) and
// belongs to no WARNING needs a count among the statements of its own
// block: CNTERR, an immediate stop, or a call of a routine that counts on
// every path (found from the sources, helper by helper). A block that is a
// branch of an if may leave the count to the block around it ("if (..)
// { write A } else { write B } CNTERR();"). Texts kept at file scope (a
// table of heads, a constant) are checked where they are written, by the
// tests of their routines.

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with its comments and the insides of its literals blanked (line
// ends kept), so that braces, names and calls are read from the code alone.
std::string code_only(const std::string& s) {
  std::string c = s;
  const auto blank = [&](std::size_t k) {
    if (c[k] != '\n') c[k] = ' ';
  };
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') blank(i++);
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
      while (i < end) blank(i++);
    } else if (s[i] == '"' || s[i] == '\'') {
      const char quote = s[i++];
      while (i < s.size() && s[i] != quote) {
        if (s[i] == '\\') blank(i++);
        if (i < s.size()) blank(i++);
      }
      ++i;
    } else {
      ++i;
    }
  }
  return c;
}

enum class BlockKind { Function, Branch, Statement, Other };

struct Block {
  std::size_t open, close;
  int parent;
  BlockKind kind;
  std::string name;  // a function's or a named lambda's
};

std::string trimmed(std::string_view v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
  return std::string(v);
}

bool starts_with_word(const std::string& h, std::string_view w) {
  return h.starts_with(w) && (h.size() == w.size() || !name_char(h[w.size()]));
}

// What the code before a brace, back to the last ; { or }, opens.
void classify(std::string header, Block& b) {
  // Preprocessor lines and attributes say nothing of what the brace opens.
  for (std::size_t hash; (hash = header.find('#')) != std::string::npos;)
    header.erase(hash, header.find('\n', hash) - hash);
  for (std::size_t at; (at = header.find("[[")) != std::string::npos;) {
    const std::size_t end = header.find("]]", at);
    header.erase(at, end == std::string::npos ? end : end + 2 - at);
  }
  header = trimmed(header);
  for (std::size_t colon; (starts_with_word(header, "case") || starts_with_word(header, "default")) &&
                          (colon = header.find(':')) != std::string::npos;)
    header = trimmed(std::string_view(header).substr(colon + 1));
  if (starts_with_word(header, "if") || starts_with_word(header, "else")) {
    b.kind = BlockKind::Branch;
    return;
  }
  for (const char* w : {"for", "while", "switch", "do", "try", "catch"})
    if (starts_with_word(header, w)) {
      b.kind = BlockKind::Statement;
      return;
    }
  if (header.empty()) {
    b.kind = BlockKind::Statement;
    return;
  }
  std::string h = header;
  for (bool cut = true; cut;) {
    cut = false;
    for (const char* w : {"const", "noexcept", "override", "mutable", "final"}) {
      const std::string word(w);
      if (h.size() > word.size() && h.ends_with(word) && !name_char(h[h.size() - word.size() - 1])) {
        h = trimmed(std::string_view(h).substr(0, h.size() - word.size()));
        cut = true;
      }
    }
  }
  if (const std::size_t arrow = h.rfind("->"); arrow != std::string::npos && h.find(')', arrow) == std::string::npos)
    h = trimmed(std::string_view(h).substr(0, arrow));
  if (h.ends_with(']') || (h.ends_with(')') && h.find('[') != std::string::npos && h.find('=') < h.find('['))) {
    b.kind = BlockKind::Function;  // a lambda, named by what it is assigned to
    const std::size_t eq = h.find('=');
    if (eq != std::string::npos) {
      std::size_t e = eq;
      while (e > 0 && !name_char(h[e - 1])) --e;
      std::size_t a = e;
      while (a > 0 && name_char(h[a - 1])) --a;
      b.name = h.substr(a, e - a);
    }
    return;
  }
  if (!h.ends_with(')')) {
    b.kind = BlockKind::Other;
    return;
  }
  int depth = 0;
  std::size_t open = h.size();
  while (open > 0) {
    const char ch = h[--open];
    if (ch == ')') ++depth;
    if (ch == '(' && --depth == 0) break;
  }
  std::size_t e = open;
  while (e > 0 && std::isspace(static_cast<unsigned char>(h[e - 1]))) --e;
  std::size_t a = e;
  while (a > 0 && name_char(h[a - 1])) --a;
  const std::string name = h.substr(a, e - a);
  for (const char* w : {"if", "for", "while", "switch", "catch", "return", "sizeof"})
    if (name == w) {
      b.kind = BlockKind::Statement;
      return;
    }
  b.kind = BlockKind::Function;
  b.name = name;
}

std::vector<Block> blocks_of(const std::string& code) {
  std::vector<Block> blocks;
  std::vector<int> open;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '{') {
      Block b{i, code.size(), open.empty() ? -1 : open.back(), BlockKind::Other, {}};
      const std::size_t from = i == 0 ? std::string::npos : code.find_last_of(";{}", i - 1);
      const std::size_t start = from == std::string::npos ? 0 : from + 1;
      classify(code.substr(start, i - start), b);
      open.push_back(static_cast<int>(blocks.size()));
      blocks.push_back(b);
    } else if (code[i] == '}' && !open.empty()) {
      blocks[static_cast<std::size_t>(open.back())].close = i;
      open.pop_back();
    }
  }
  return blocks;
}

// The words of a block's own statements, its nested blocks left out, each
// marked when it names a routine called (not a member); and whether a
// nested block returns.
struct Statements {
  std::vector<std::pair<std::string, bool>> words;
  bool nested_return = false;
};

Statements statements(const std::string& code, const std::vector<Block>& blocks, int inside) {
  const Block& b = blocks[static_cast<std::size_t>(inside)];
  Statements out;
  std::string flat;
  int depth = 0;
  for (std::size_t i = b.open + 1; i < b.close; ++i) {
    if (code[i] == '{') ++depth;
    if (depth == 0) flat += code[i];
    if (depth > 0 && code.compare(i, 6, "return") == 0 && !name_char(code[i - 1]) && !name_char(code[i + 6]))
      out.nested_return = true;
    if (code[i] == '}') --depth;
  }
  for (std::size_t i = 0; i < flat.size(); ++i) {
    if (!name_char(flat[i]) || (i > 0 && name_char(flat[i - 1]))) continue;
    std::size_t e = i;
    while (e < flat.size() && name_char(flat[e])) ++e;
    std::size_t k = e, before = i;
    while (k < flat.size() && flat[k] == ' ') ++k;
    while (before > 0 && std::isspace(static_cast<unsigned char>(flat[before - 1]))) --before;
    const bool member = before > 0 && (flat[before - 1] == '.' || flat[before - 1] == '>');
    out.words.push_back({flat.substr(i, e - i), k < flat.size() && flat[k] == '(' && !member});
    i = e - 1;
  }
  return out;
}

struct Parsed {
  const Source* source;
  std::string code;
  std::vector<Block> blocks;
};

// The routines that count on every path, whatever they are handed: the
// counter and the stops, and each routine whose own statements call one
// of them with no return before it, none in a nested block. A name
// defined in several files counts everywhere when each of its definitions
// counts, else only in the files where its own does.
class CountingRoutines {
 public:
  explicit CountingRoutines(const std::vector<Parsed>& parsed) : parsed_(parsed) {
    for (std::size_t f = 0; f < parsed.size(); ++f)
      for (std::size_t i = 0; i < parsed[f].blocks.size(); ++i)
        if (parsed[f].blocks[i].kind == BlockKind::Function && !parsed[f].blocks[i].name.empty())
          definitions_[parsed[f].blocks[i].name].push_back({f, i});
    for (std::size_t before = 1; before != counting_.size();) {
      before = counting_.size();
      for (const auto& [name, places] : definitions_)
        for (const Place& place : places)
          if (!counting_.contains(place) && always(place)) counting_.insert(place);
    }
  }

  // Whether the statements of block `block` of file `file` call a routine
  // that counts.
  bool meets(std::size_t file, std::size_t block) const {
    const Statements s = statements(parsed_[file].code, parsed_[file].blocks, static_cast<int>(block));
    return std::ranges::any_of(s.words, [&](const auto& w) { return w.second && counts(file, w.first); });
  }

  std::size_t size() const { return counting_.size(); }

 private:
  using Place = std::pair<std::size_t, std::size_t>;  // file, block

  bool counts(std::size_t file, const std::string& name) const {
    if (name == "CNTERR" || name == "stop_run" || name == "stop_with_error") return true;
    const auto d = definitions_.find(name);
    if (d == definitions_.end()) return false;
    return std::ranges::all_of(d->second, [&](const Place& q) { return counting_.contains(q); }) ||
           std::ranges::any_of(d->second, [&](const Place& q) { return q.first == file && counting_.contains(q); });
  }

  bool always(const Place& place) const {
    const Statements s = statements(parsed_[place.first].code, parsed_[place.first].blocks,
                                    static_cast<int>(place.second));
    if (s.nested_return) return false;
    for (const auto& [word, call] : s.words) {
      if (word == "return") return false;
      if (call && counts(place.first, word)) return true;
    }
    return false;
  }

  const std::vector<Parsed>& parsed_;
  std::map<std::string, std::vector<Place>> definitions_;
  std::set<Place> counting_;
};

// Messages whose count is the caller's: each is followed there by a stop
// that counts.
constexpr std::string_view kCountedByTheCaller[] = {" 3.94 ERROR", " 3.95 ERROR"};

TEST(ErrorMessages, EveryMessageWordedErrorIsCounted) {
  std::vector<Source> sources = engine_sources();
  std::vector<Parsed> parsed;
  for (const Source& s : sources) {
    std::string code = code_only(s.text);
    std::vector<Block> blocks = blocks_of(code);
    parsed.push_back({&s, std::move(code), std::move(blocks)});
  }
  const CountingRoutines counting(parsed);
  ASSERT_GT(counting.size(), 100u);  // the helpers are found

  std::size_t messages = 0;
  for (std::size_t file = 0; file < parsed.size(); ++file) {
    const Parsed& p = parsed[file];
    const std::string& s = p.source->text;
    for (std::size_t at = s.find("ERROR"); at != std::string::npos; at = s.find("ERROR", at + 1)) {
      if (p.code[at] != ' ') continue;  // code, not a literal's text
      if ((at > 0 && name_char(s[at - 1])) || name_char(s[at + 5])) continue;
      const std::size_t from = p.code.find_last_of(";{}", at), to = p.code.find(';', at);
      const std::string_view statement = std::string_view(s).substr(from + 1, to - from - 1);
      if (statement.find("WARNING") != std::string_view::npos) continue;
      const auto names = [&](std::string_view m) { return statement.find(m) != std::string_view::npos; };
      if (std::ranges::any_of(kCountedByTheCaller, names)) continue;
      int inner = -1;
      for (std::size_t j = 0; j < p.blocks.size(); ++j)
        if (p.blocks[j].open < at && at < p.blocks[j].close) inner = static_cast<int>(j);
      bool in_function = false;
      for (int j = inner; j >= 0 && !in_function; j = p.blocks[static_cast<std::size_t>(j)].parent)
        in_function = p.blocks[static_cast<std::size_t>(j)].kind == BlockKind::Function;
      if (!in_function) continue;
      while (p.blocks[static_cast<std::size_t>(inner)].kind == BlockKind::Other)
        inner = p.blocks[static_cast<std::size_t>(inner)].parent;
      ++messages;
      bool counted = false;
      for (int j = inner; j >= 0 && !counted;) {
        counted = counting.meets(file, static_cast<std::size_t>(j));
        const Block& b = p.blocks[static_cast<std::size_t>(j)];
        j = b.kind == BlockKind::Branch ? b.parent : -1;
      }
      EXPECT_TRUE(counted) << p.source->where << ":" << line_of(s, at) << ": " << trimmed(statement.substr(0, 120));
    }
  }
  EXPECT_GT(messages, 250u);  // the scan reads the messages it is meant to
}

}  // namespace
}  // namespace message_numbers_test
