// The engine program against damaged input: every bundled example is
// mutated a few hundred times (cut short, bytes changed, numbers made
// extreme, absurd or not finite, keys of other apparatus types added,
// absurd values and references put into the other groups (&ENVIRN, &OPTI,
// &TDP, &EXCOND, &CNTRL, &PROFUN, &MEDIUM, &NONCEC, the generators), mole
// fractions that do not make one whole, quotes put into texts (doubled or
// alone), lines lost or doubled, line ends made CR alone, pipe fields and
// types changed, the species file damaged),
// each variant is run through the real program, and every run must end as
// a run of the engine ends: no signal, a verdict in the message file, the
// exit status that matches it, and after success a whole export file whose
// numbers read back whole (an exponent keeps its letter) and a listing
// without a number field that overflowed or is not finite.
//
// Besides, plants made impossible on purpose (a machine or valve turned
// round, a negative flow, a gas beyond the range of its properties, a pipe
// whose enthalpy changes along it) must
// never end normally; an &ODPIPE record of a pipe's design loss must leave
// no negative flow in a run that ends normally; and every example run off
// design from its own design records must end soundly.
//
// The mutations are drawn from fixed seeds, so a failure names a variant
// that fails again; its data set is kept in the scratch directory.
// CORVANE_FUZZ_VARIANTS sets the number of variants per example (a slow
// sanitizer build may want fewer), CORVANE_FUZZ_ENGINE the engine program
// the variants run through (the sanitized one, beside which its species
// file lies) in place of this build's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The engine program under test: this build's, or the one named by
// CORVANE_FUZZ_ENGINE.
const char* engine_program() {
  static const char* const program = [] {
    const char* named = std::getenv("CORVANE_FUZZ_ENGINE");
    return named != nullptr && *named != '\0' ? named : VORCALC_PROGRAM;
  }();
  return program;
}

// The species file the build puts beside the engine program.
fs::path species_path() { return fs::path(engine_program()).parent_path() / "VANEGAS"; }

std::vector<std::string> bundled_examples() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR))
    if (fs::exists(entry.path() / "INFILE1")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---------------------------------------------------------------------------
// Mutations

// Values that sit at or past the edge of what a key can mean: for
// integers (counts, numbers, types, codes) up to and past 32 bits; for
// physical data the edges a plant can reach and no-number texts.
constexpr std::string_view kExtremes[] = {
    "0", "-1", "-0.0", "1", "2147483647", "-2147483648", "2147483648", "4294967296", "99999999999999999999",
    "-8888.8", "-8888", "0.5", "1E6", "100000", "-100000", ""};
constexpr std::string_view kRealExtremes[] = {"0",     "-1",      "-0.0",   "1",  "1E308", "-1E308", "1E-308",
                                              "1E-30", "-8888.8", "0.5", "-273.15", "1E3",   ""};
// Texts that are no finite number.
constexpr std::string_view kNotFinite[] = {"NaN", "Inf", "-Inf", "Infinity", "1E309", "-1E309", "nan", "1E",
                                           "+", "-", ".", "1.2.3", "0x10", "1D999", "E5", "--1"};
constexpr std::string_view kNotPositive[] = {"0", "-0.0", "-1.0"};
// Finite values beyond any plant, and temperatures below absolute zero: the
// input must refuse them, or the results must still be numbers.
constexpr std::string_view kAbsurd[] = {"1E9",     "-1E9", "1E39",  "3.5E38", "1E300", "-1E300",
                                        "1E-300", "-300.0", "-1E-300", "1E20",  "0.0",   "-0.5"};
// Keys of the groups other than &APDATA and &CYCLE, by group, with the
// texts a slip of the pen could give them (a variation name, a species).
struct GroupKey {
  std::string_view group, key;
  bool text;
};
constexpr GroupKey kGroupKeys[] = {
    {"&ENVIRN", "TEMP", false},   {"&ENVIRN", "PRESS", false},  {"&ENVIRN", "HEAVAL", false},
    {"&ENVIRN", "MOLFR", false},  {"&OPTI", "STVAL", false},    {"&OPTI", "UPPBND", false},
    {"&OPTI", "LOWBND", false},   {"&OPTI", "APNO", false},     {"&OPTI", "NROUND", false},
    {"&TDP", "SURPMW", false},    {"&TDP", "ITURBP", false},    {"&TDP", "IPUMP", false},
    {"&EXCOND", "MASFLO", false}, {"&EXCOND", "TINL", false},   {"&EXCOND", "PINL", false},
    {"&EXCOND", "APNO", false},   {"&EXCOND", "PIPE", false},   {"&EXCOND", "VAR", true},
    {"&CNTRL", "XSET", false},    {"&CNTRL", "AMP", false},     {"&CNTRL", "IAPPC", false},
    {"&CNTRL", "IPIPM", false},   {"&CNTRL", "NAMEX", true},    {"&CNTRL", "NAMEY", true},
    {"&PROFUN", "POWER", false},  {"&PROFUN", "IPAPP", false},  {"&MEDIUM", "XI", false},
    {"&MEDIUM", "PIPE", false},   {"&NONCEC", "SPECIE", true},  {"&NONCEC", "MLFR6", false},
    {"&PAVOLI", "ETAGEN", false}, {"&PAVOLI", "IGAPP", false},  {"&GEODAT", "CDENS", false},
};
constexpr std::string_view kGroupTexts[] = {"'DELM'", "'ETHAI'", "'TOUT'", "' '", "'MASS'", "'POUT'",
                                            "'H2S'",  "''",      "'XXXXXXXX'", "'RMASS(1)'", "'O2'"};
// Item keys of the apparatus types the examples use, so that each lands on
// a type it does not belong to.
constexpr std::string_view kApparatusKeys[] = {
    "RMASS", "ETHAM", "ETHAI", "POUT", "TOUT", "PIN", "DELP", "DELM", "PRATI", "DELTH", "SATCOD", "XOUT",
    "TOUT1", "TOUT2", "PIN2", "DELP1", "DELP2", "TIN", "XIN", "QFLOW", "HOUT", "ETAGEN", "NOPE", "TYPE", "NO"};
constexpr std::string_view kCycleKeys[] = {"NAPP",   "NLIN",   "NCYCLE", "MAXCOM", "MAXITM", "MINITM", "MORITM",
                                           "NTURB",  "NTDP",   "NABSOR", "NUMGEN", "NUMGEO", "NUMCNT", "NPRODF",
                                           "NDLOAD", "NSINKW", "NUMCEC", "NMTERL", "EPS",    "FREQ",   "DFACTR",
                                           "NPRINT", "IF",     "NTRACE", "MAXUR",  "NXXX"};
// Mole fractions of a medium that make one whole, fall short of it or pass
// it (the fluid-property server scales them, with a warning).
constexpr std::string_view kFractionLists[] = {"0.5,0.5", "0.5,0.4", "2,6", "1E-30,1", "0.7,0.2,0.1", "0.3"};
constexpr std::int64_t kPipeFields[] = {-2147483648LL, -1, 0, 1, 2, 3, 5, 11, 12, 21, 22, 31, 99, 100, 65536, 2147483647};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  std::size_t below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }
  template <class T, std::size_t N>
  const T& pick(const T (&list)[N]) { return list[below(N)]; }

  // One change of the data set; `what` says which.
  void data_set(std::string& s, std::string& what) {
    switch (below(17)) {
      case 0: cut(s, what); break;
      case 1: flip(s, what); break;
      case 2: number(s, "", what); break;
      case 3: number(s, not_finite(), what); break;
      case 4: add_key(s, "&APDATA", std::string(pick(kApparatusKeys)), real_value(), what); break;
      case 5: add_key(s, "&CYCLE", std::string(pick(kCycleKeys)), value(), what); break;
      case 6: line(s, false, what); break;
      case 7: line(s, true, what); break;
      case 8: pipe_field(s, what); break;
      case 9: type(s, what); break;
      case 10: number(s, std::string(pick(kAbsurd)), what); break;
      case 11: add_key(s, "&APDATA", std::string(pick(kApparatusKeys)), std::string(pick(kAbsurd)), what); break;
      case 12: group_key(s, what); break;
      case 13: carriage_returns(s, what); break;
      case 14: add_key(s, "&MEDIUM", "MOLFR", std::string(pick(kFractionLists)), what); break;
      case 15: quote(s, what); break;
      default: number(s, std::to_string(static_cast<int>(below(41)) - 10), what); break;
    }
  }

  // One change of the species file, keeping its fixed columns: a field
  // cut, changed, no number, blank, or zero or negative (a molar mass).
  void species(std::string& s, std::string& what) {
    switch (below(5)) {
      case 0: cut(s, what); break;
      case 1: flip(s, what); break;
      case 2: field(s, not_finite(), what); break;
      case 3: field(s, "", what); break;
      default: field(s, std::string(pick(kNotPositive)), what); break;
    }
  }

 private:
  std::string not_finite() {
    if (below(8) == 0) return std::string(1000, '9');
    return std::string(pick(kNotFinite));
  }
  std::string value() { return below(3) == 0 ? not_finite() : std::string(pick(kExtremes)); }
  std::string real_value() { return below(3) == 0 ? not_finite() : std::string(pick(kRealExtremes)); }

  void cut(std::string& s, std::string& what) {
    const std::size_t at = below(s.size());
    what += "cut at " + std::to_string(at) + "; ";
    s.resize(at);
  }
  void flip(std::string& s, std::string& what) {
    if (s.empty()) return;
    const std::size_t at = below(s.size());
    const char byte = static_cast<char>(below(256));
    what += "byte " + std::to_string(at) + " := " + std::to_string(static_cast<unsigned char>(byte)) + "; ";
    s[at] = byte;
  }
  // The spans of the numbers in a text: digits with their sign, point and
  // exponent, standing after a blank, '=' or ','.
  static std::vector<std::pair<std::size_t, std::size_t>> numbers(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < s.size();) {
      const bool starts = (i == 0 || s[i - 1] == ' ' || s[i - 1] == '=' || s[i - 1] == ',' || s[i - 1] == '\n') &&
                          (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' || s[i] == '.');
      if (!starts) {
        ++i;
        continue;
      }
      std::size_t j = i;
      bool digit = false;
      while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || std::string_view("+-.Ee").find(s[j]) !=
                                                                                    std::string_view::npos)) {
        digit = digit || std::isdigit(static_cast<unsigned char>(s[j]));
        ++j;
      }
      if (digit) out.emplace_back(i, j - i);
      i = j + 1;
    }
    return out;
  }
  // A number replaced by `text`, or without one by an extreme of its kind.
  void number(std::string& s, std::string text, std::string& what) {
    const auto spans = numbers(s);
    if (spans.empty()) return;
    const auto [at, length] = spans[below(spans.size())];
    if (text.empty()) {
      const bool integer = s.substr(at, length).find_first_of(".Ee") == std::string::npos;
      text = integer ? pick(kExtremes) : pick(kRealExtremes);
    }
    what += "'" + s.substr(at, length) + "' at " + std::to_string(at) + " := '" + text.substr(0, 20) + "'; ";
    s.replace(at, length, text);
  }
  // A number of the species file overwritten in place, right-aligned in
  // its own width.
  void field(std::string& s, std::string text, std::string& what) {
    const auto spans = numbers(s);
    if (spans.empty()) return;
    const auto [at, length] = spans[below(spans.size())];
    if (text.size() > length) text.resize(length);
    text.insert(0, length - text.size(), ' ');
    what += "species field at " + std::to_string(at) + " := '" + text + "'; ";
    s.replace(at, length, text);
  }
  // A key of another group with an absurd, extreme or wrong value (a
  // text where a name belongs), in a group the data set has.
  void group_key(std::string& s, std::string& what) {
    const GroupKey& k = pick(kGroupKeys);
    std::string text;
    if (k.text)
      text = std::string(pick(kGroupTexts));
    else
      text = below(2) == 0 ? std::string(pick(kAbsurd)) : value();
    add_key(s, k.group, std::string(k.key), text, what);
  }
  // Every line end made CR alone (or, now and then, only one of them).
  void carriage_returns(std::string& s, std::string& what) {
    const auto starts = line_starts(s);
    if (below(4) == 0) {
      const std::size_t n = starts[below(starts.size())];
      const std::size_t lf = s.find('\n', n);
      if (lf == std::string::npos) return;
      what += "line end at " + std::to_string(lf) + " := CR; ";
      s[lf] = '\r';
      if (lf > 0 && s[lf - 1] == '\r') s.erase(lf - 1, 1);
      return;
    }
    what += "every line end := CR; ";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
      out += s[i] == '\n' ? '\r' : s[i];
    }
    s = out;
  }
  void add_key(std::string& s, std::string_view group, const std::string& key, const std::string& text,
               std::string& what) {
    std::vector<std::size_t> ends;
    for (std::size_t at = s.find(group); at != std::string::npos; at = s.find(group, at + 1)) {
      const std::size_t end = s.find("&END", at);
      if (end != std::string::npos) ends.push_back(end);
    }
    if (ends.empty()) return;
    const std::size_t end = ends[below(ends.size())];
    const std::string item = ", " + key + "=" + text + " ";
    what += "'" + item.substr(0, 30) + "' into " + std::string(group) + " at " + std::to_string(end) + "; ";
    s.insert(end, item);
  }
  static std::vector<std::size_t> line_starts(const std::string& s) {
    std::vector<std::size_t> out{0};
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
      if (s[i] == '\n') out.push_back(i + 1);
    return out;
  }
  void line(std::string& s, bool twice, std::string& what) {
    const auto starts = line_starts(s);
    const std::size_t n = below(starts.size());
    const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : s.size();
    const std::string text = s.substr(starts[n], end - starts[n]);
    what += std::string(twice ? "doubled" : "removed") + " line " + std::to_string(n + 1) + "; ";
    if (twice)
      s.insert(starts[n], text);
    else
      s.erase(starts[n], end - starts[n]);
  }
  // A field of a pipe line (a line of integers only).
  void pipe_field(std::string& s, std::string& what) {
    std::vector<std::size_t> pipes;
    for (std::size_t start : line_starts(s)) {
      const std::size_t end = s.find('\n', start);
      const std::string_view l(s.data() + start, (end == std::string::npos ? s.size() : end) - start);
      if (!l.empty() && l.find_first_not_of(" 0123456789\r") == std::string_view::npos &&
          l.find_first_of("0123456789") != std::string_view::npos)
        pipes.push_back(start);
    }
    if (pipes.empty()) return;
    const std::size_t start = pipes[below(pipes.size())];
    const std::size_t end = s.find('\n', start);
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    for (const auto& span : numbers(s))
      if (span.first >= start && span.first < end) fields.push_back(span);
    if (fields.empty()) return;
    const auto [at, length] = fields[below(fields.size())];
    const std::string text = std::to_string(pick(kPipeFields));
    what += "pipe field '" + s.substr(at, length) + "' at " + std::to_string(at) + " := " + text + "; ";
    s.replace(at, length, text);
  }
  // A quote put into a quoted text: doubled, as a writer guards it (the
  // text keeps it), or alone (the text ends there and its rest stands in
  // the record).
  void quote(std::string& s, std::string& what) {
    std::vector<std::size_t> texts;
    for (std::size_t at = s.find("='"); at != std::string::npos; at = s.find("='", at + 1)) texts.push_back(at + 2);
    if (texts.empty()) return;
    const std::size_t at = texts[below(texts.size())];
    const std::size_t close = s.find('\'', at);
    if (close == std::string::npos) return;
    const std::size_t into = at + below(close - at + 1);
    const std::string mark = below(2) == 0 ? "''" : "'";
    what += "quote " + mark + " into the text at " + std::to_string(at) + "; ";
    s.insert(into, mark);
  }
  void type(std::string& s, std::string& what) {
    std::vector<std::size_t> types;
    for (std::size_t at = s.find("TYPE="); at != std::string::npos; at = s.find("TYPE=", at + 1))
      if (at + 5 < s.size() && std::isdigit(static_cast<unsigned char>(s[at + 5]))) types.push_back(at + 5);
    if (types.empty()) return;
    const std::size_t at = types[below(types.size())];
    std::size_t length = 0;
    while (at + length < s.size() && std::isdigit(static_cast<unsigned char>(s[at + length]))) ++length;
    const std::string text = std::to_string(below(6) == 0 ? 999 : static_cast<int>(below(42)) - 1);
    what += "TYPE=" + s.substr(at, length) + " := " + text + "; ";
    s.replace(at, length, text);
  }

  std::mt19937 rng_;
};

// ---------------------------------------------------------------------------
// One run of the program and what it must leave

struct Outcome {
  bool signalled = false;
  int signal = 0;
  int status = -1;
};

// Runs the program in `dir` with "-s", standard output and error into
// files there. The child asks for an alarm before it becomes the program,
// so a run that hangs ends by a signal and is reported as one.
Outcome run_engine(const fs::path& dir) {
  const char* const program = engine_program();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    alarm(120);
    execl(program, program, "-s", static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome o;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return o;
  if (WIFSIGNALED(status)) {
    o.signalled = true;
    o.signal = WTERMSIG(status);
  } else if (WIFEXITED(status)) {
    o.status = WEXITSTATUS(status);
  }
  return o;
}

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    start = end + 1;
  }
  return out;
}

std::vector<std::string> fields_of(const std::string& record, std::string_view separators) {
  std::vector<std::string> out;
  std::string current;
  for (char c : record) {
    if (separators.find(c) != std::string_view::npos) {
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

bool is_number(const std::string& field) {
  if (field.empty()) return false;
  char* end = nullptr;
  std::strtod(field.c_str(), &end);
  return end == field.c_str() + field.size() &&
         field.find_first_of("0123456789") != std::string::npos;
}

// A field that should have held a number: one that overflowed its width
// (all asterisks) or a value that is not finite. A successful run has none:
// its verdict counts them.
std::string bad_number_field(const std::string& text) {
  for (const std::string& record : records(text)) {
    // The older fuel-cell model's banner is framed by asterisks.
    if (record == "  *** Using OLD Fuel cell model ***") continue;
    // The data set's title line is the user's own text, echoed as it is.
    if (record.find("Problem description :") != std::string::npos) continue;
    for (std::string field : fields_of(record, " ,=:()")) {
      if (field.find_first_not_of('*') == std::string::npos) return record;
      if (field.find("**") != std::string::npos) return record;
      if (field[0] == '-' || field[0] == '+') field.erase(0, 1);
      std::transform(field.begin(), field.end(), field.begin(), [](unsigned char c) { return std::toupper(c); });
      if (field == "NAN" || field == "INF" || field == "INFINITY") return record;
    }
  }
  return {};
}

// A number of the export that reads back as another one: an exponent
// beyond 99 without its letter ("-.5644212631+177").
std::string letterless_exponent(const std::string& text) {
  static const std::regex letterless(R"([+-]?[0-9]*\.[0-9]+[+-][0-9]{3})");
  for (const std::string& record : records(text))
    for (const std::string& field : fields_of(record, " ,"))
      if (std::regex_match(field, letterless)) return record;
  return {};
}

// The export file is whole when its counted sections are there with all
// their records and it ends in the two efficiency records of four numbers,
// in a run with exergy values followed by the exergy table's booking and
// rows.
std::string export_fault(const std::string& text) {
  if (text.empty() || text.back() != '\n') return "does not end in a whole record";
  if (const std::string r = letterless_exponent(text); !r.empty()) return "a number without its exponent letter: " + r;
  const auto r = records(text);
  std::size_t i = 0;
  auto count = [&](std::size_t& n) {
    if (i >= r.size() || !is_number(fields_of(r[i], " ").empty() ? "" : fields_of(r[i], " ")[0])) return false;
    n = static_cast<std::size_t>(std::strtol(r[i].c_str(), nullptr, 10));
    ++i;
    return true;
  };
  if (r.size() < 2 || r[0] != " NERIDA version 11") return "no header";
  i = 2;
  std::size_t compositions = 0, fluids = 0, pipes = 0;
  if (!count(compositions)) return "no composition count";
  i += compositions;
  if (!count(fluids)) return "no fluid count";
  i += fluids;
  if (!count(pipes)) return "no pipe count";
  for (std::size_t p = 0; p < pipes; ++p, i += 2) {
    if (i + 1 >= r.size()) return "pipe records cut short";
    if (fields_of(r[i], ",").size() != 18 || fields_of(r[i + 1], ",").size() != 17)
      return "pipe record of the wrong length: " + r[i];
  }
  std::size_t apparatus = 0;
  if (!count(apparatus)) return "no apparatus count";
  if (r.size() < i + 2 + apparatus) return "apparatus records cut short";
  // A run with exergy values closes with the exergy table's booking (the
  // count of the product sinks, an integer, their numbers, the exergy
  // brought in and lost), then the table's rows: their count and a record
  // a row (section 1 to 4, number, name, TYPE, seven numbers and the
  // booking of a border row, 0 to 4; 4 the TOTAL line).
  const auto integer = [](const std::string& field) {
    return is_number(field) && field.find_first_of(".eE") == std::string::npos;
  };
  const auto row = [&](const std::string& record) {
    const auto f = fields_of(record, ",");
    if (f.size() != 12 || !integer(f[0]) || !integer(f[1]) || !integer(f[3]) || !integer(f[11])) return false;
    const long section = std::strtol(f[0].c_str(), nullptr, 10), booked = std::strtol(f[11].c_str(), nullptr, 10);
    return section >= 1 && section <= 4 && booked >= 0 && booked <= 4 && std::all_of(f.begin() + 4, f.end(), is_number);
  };
  const auto booking = [&](const std::string& record) {
    const auto f = fields_of(record, ",");
    return f.size() >= 3 && integer(f[0]) && std::all_of(f.begin(), f.end(), is_number) &&
           f.size() == static_cast<std::size_t>(std::strtol(f[0].c_str(), nullptr, 10)) + 3;
  };
  std::size_t end = r.size(), rows = 0;
  while (end > i && row(r[end - 1])) --end, ++rows;
  if (const auto f = fields_of(r[end - 1], ","); rows > 0 || (f.size() == 1 && integer(f[0]))) {
    if (f.size() != 1 || !integer(f[0]) || static_cast<std::size_t>(std::strtol(f[0].c_str(), nullptr, 10)) != rows)
      return "exergy rows without their count";
    if (end < 2 || !booking(r[end - 2])) return "exergy rows without the booking";
    end -= 2;
  }
  if (end < i + 2 + apparatus) return "apparatus records cut short";
  for (std::size_t last = end - 2; last < end; ++last) {
    const auto f = fields_of(r[last], ",");
    if (f.size() != 4 || !std::all_of(f.begin(), f.end(), is_number)) return "no efficiency record at the end";
  }
  return {};
}

std::uint32_t seed_of(std::string_view name, std::uint32_t variant) {
  std::uint32_t h = 2166136261u;  // FNV-1a, so the seeds do not depend on the library
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h ^ (variant * 2654435761u);
}

int variants_per_example() {
  const char* n = std::getenv("CORVANE_FUZZ_VARIANTS");
  return n != nullptr ? std::max(1, std::atoi(n)) : 200;
}

constexpr std::string_view kSuccess = " Calculation finished normally";
constexpr std::string_view kFailure = " Execution inhibited due to error count .....";

class DamagedInput : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedInput, EveryVariantEndsWithATrueVerdict) {
  const std::string example = GetParam();
  const fs::path source = fs::path(EXAMPLES_DIR) / example;
  const std::string data = file_text(source / "INFILE1");
  const std::string species = file_text(species_path());
  const bool reads_species = data.find("GASMIX") != std::string::npos;
  const fs::path dir = fs::path(::testing::TempDir()) / "fuzz" / example;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(source / "INFILE3", dir / "INFILE3");

  int failures = 0;
  const int n = variants_per_example();
  for (int v = 0; v < n && failures < 10; ++v) {
    Mutator m(seed_of(example, static_cast<std::uint32_t>(v)));
    std::string input = data, species_file = species, what;
    // A quarter of the gas examples' variants damage the species file only.
    if (reads_species && m.below(4) == 0) {
      m.species(species_file, what);
    } else {
      for (std::size_t k = 0, changes = 1 + m.below(3); k < changes; ++k) m.data_set(input, what);
    }
    for (const char* out : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) fs::remove(dir / out);
    write_file(dir / "INFILE1", input);
    write_file(dir / "INFILE2", species_file);

    const Outcome o = run_engine(dir);
    const auto messages = records(file_text(dir / "OUTFIL3"));
    const bool success = std::find(messages.begin(), messages.end(), kSuccess) != messages.end();
    const bool failure = std::find(messages.begin(), messages.end(), kFailure) != messages.end();
    std::string fault;
    if (o.signalled)
      fault = "ended by signal " + std::to_string(o.signal);
    else if (success == failure)
      fault = "no single verdict in OUTFIL3";
    else if (o.status != (success ? 0 : 1))
      fault = "exit status " + std::to_string(o.status) + " after " + std::string(success ? kSuccess : kFailure);
    else if (!file_text(dir / "stdout.txt").empty())
      fault = "wrote on standard output: " + file_text(dir / "stdout.txt").substr(0, 200);
    else if (file_text(dir / "stderr.txt").find("Sanitizer") != std::string::npos ||
             file_text(dir / "stderr.txt").find("runtime error") != std::string::npos)
      fault = "sanitizer report: " + file_text(dir / "stderr.txt").substr(0, 2000);
    else if (!success && fs::exists(dir / "OUTFIL4"))
      fault = "an export file after a failed run";
    else if (success && !fs::exists(dir / "OUTFIL4"))
      fault = "no export file after success";
    else if (success && !export_fault(file_text(dir / "OUTFIL4")).empty())
      fault = "export file: " + export_fault(file_text(dir / "OUTFIL4"));
    else if (success && !bad_number_field(file_text(dir / "OUTFIL4")).empty())
      fault = "export record with a bad number: " + bad_number_field(file_text(dir / "OUTFIL4"));
    else if (success && !bad_number_field(file_text(dir / "OUTFIL1")).empty())
      fault = "listing record with a bad number: " + bad_number_field(file_text(dir / "OUTFIL1"));
    if (fault.empty()) continue;

    ++failures;
    const fs::path kept = dir / ("variant-" + std::to_string(v));
    fs::create_directories(kept);
    write_file(kept / "INFILE1", input);
    write_file(kept / "INFILE2", species_file);
    ADD_FAILURE() << example << " variant " << v << ": " << fault << "\n  changes: " << what
                  << "\n  data set kept in " << kept.string();
  }
}

// ---------------------------------------------------------------------------
// Input no plant can have, and runs whose results must be physical

// Runs `input` as the data set in `dir`, which holds the species file and
// the problem name; whether the run ended normally, after a sound ending.
bool ends_normally(const fs::path& dir, const std::string& input, std::string& fault) {
  for (const char* out : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) fs::remove(dir / out);
  write_file(dir / "INFILE1", input);
  const Outcome o = run_engine(dir);
  const auto messages = records(file_text(dir / "OUTFIL3"));
  const bool success = std::find(messages.begin(), messages.end(), kSuccess) != messages.end();
  if (o.signalled)
    fault = "ended by signal " + std::to_string(o.signal);
  else if (o.status != (success ? 0 : 1))
    fault = "exit status " + std::to_string(o.status);
  return success;
}

fs::path scratch_for(const std::string& example, std::string_view kind) {
  const fs::path dir = fs::path(::testing::TempDir()) / kind / example;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(EXAMPLES_DIR) / example / "INFILE3", dir / "INFILE3");
  fs::copy_file(species_path(), dir / "INFILE2");
  return dir;
}

std::string replaced(std::string s, const std::vector<std::pair<std::string, std::string>>& changes) {
  for (const auto& [from, to] : changes) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
  }
  return s;
}

// The mass flows of the export's pipes (record A, field 6), by pipe number.
std::vector<std::pair<std::string, double>> exported_flows(const std::string& text) {
  const auto r = records(text);
  std::vector<std::pair<std::string, double>> flows;
  std::size_t i = 2;
  const auto count = [&] { return i < r.size() ? static_cast<std::size_t>(std::strtol(r[i++].c_str(), nullptr, 10)) : 0; };
  i += count();
  i += count();
  for (std::size_t p = 0, pipes = count(); p < pipes && i < r.size(); ++p, i += 2) {
    const auto f = fields_of(r[i], ",");
    if (f.size() > 5) flows.emplace_back(f[0], std::strtod(f[5].c_str(), nullptr));
  }
  return flows;
}

// Plants made impossible by a change of their data: a machine or valve
// turned round, a splitter's share above the whole, a gas beyond the range
// of its properties, a terminal difference that puts a new temperature on
// an inlet whose pipe brought another. None may end "finished normally".
TEST(ImpossiblePlants, NeverEndNormally) {
  struct Case {
    const char* kind;
    const char* example;
    std::vector<std::pair<std::string, std::string>> changes;
  };
  const Case cases[] = {
      {"pressure direction: turbine outlet above its inlet", "rankine",
       {{"PIN=0.1 &END", "PIN=150.0 &END"}, {"POUT=0.1, XOUT", "POUT=150.0, XOUT"}}},
      {"pressure direction: pump outlet below its inlet", "rankine",
       {{"TYPE=8, POUT=100.0", "TYPE=8, POUT=0.05"}, {"TYPE=1, POUT=100.0", "TYPE=1, POUT=0.05"}}},
      {"pressure direction: pump's POUT below its PIN", "rankine", {{"TYPE=8, POUT=100.0", "TYPE=8, PIN=0.1, POUT=0.05"}}},
      {"pressure direction: compressor ratio 0.5", "air-compressor", {{"PRATI=4.0", "PRATI=0.5"}}},
      {"pressure direction: valve DELP -4", "water-junctions", {{"DELP=4.0, RMASS=0.4", "DELP=-4.0, RMASS=0.4"}}},
      {"negative flow: a splitter's share 1.5", "water-junctions", {{"RMASS=0.4", "RMASS=1.5"}}},
      {"gas temperature range: given at 5500 C", "air-compressor", {{"TOUT=15.0", "TOUT=5500.0"}}},
      {"gas temperature range: reached by compression from 4900 C", "air-compressor", {{"TOUT=15.0", "TOUT=4900.0"}}},
      {"pipe energy: a saturator's DELTH overrides its water inlet's temperature", "humidification",
       {{"ESTTEM=120.0 &END", "ESTTEM=120.0, DELTH=0.0 &END"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const fs::path dir = scratch_for(c.example, "impossible");
    std::string fault;
    const std::string input = replaced(file_text(fs::path(EXAMPLES_DIR) / c.example / "INFILE1"), c.changes);
    EXPECT_FALSE(ends_normally(dir, input, fault)) << "ended normally";
    EXPECT_EQ(fault, "");
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

// Every example with an &ODPIPE record of a pipe's design pressure loss
// (flow, specific volume and loss drawn from fixed seeds, some absurd): a
// run that ends normally has no pipe carrying a negative flow.
TEST_P(DamagedInput, OdpipeRecordsLeaveNoNegativeFlowsInARunThatEndsNormally) {
  const std::string example = GetParam();
  const std::string data = file_text(fs::path(EXAMPLES_DIR) / example / "INFILE1");
  const fs::path dir = scratch_for(example, "odpipe");
  constexpr std::string_view kLosses[] = {"0.5", "5.0", "50.0", "-1.0", "0.0", "1E3"};
  constexpr std::string_view kFlows[] = {"1.0", "10.0", "100.0", "0.001"};
  std::mt19937 rng(seed_of(example, 0x0D'0D'1Eu));
  const std::size_t pipes = std::max<std::size_t>(1, std::count(data.begin(), data.end(), '\n'));
  for (int v = 0; v < std::max(1, variants_per_example() / 20); ++v) {
    const std::string record = " &ODPIPE PIPE=" + std::to_string(1 + rng() % std::min<std::size_t>(pipes, 12)) +
                               ", DESMAS=" + std::string(kFlows[rng() % std::size(kFlows)]) +
                               ", DESSV=0.001, DESDPF=" + std::string(kLosses[rng() % std::size(kLosses)]) + " &END";
    SCOPED_TRACE(record);
    std::string fault;
    const bool success = ends_normally(dir, replaced(data, {{" @ EOF DS", record + "\r\n @ EOF DS"}}), fault);
    EXPECT_EQ(fault, "");
    if (!success) continue;
    for (const auto& [pipe, m] : exported_flows(file_text(dir / "OUTFIL4"))) EXPECT_GT(m, -0.0005) << "pipe " << pipe;
  }
}

// Every example run off design from the records of its own design run
// (all of them, NDLOAD their count, the turbines with GDCODE 1): the
// records hold no not-given marker, the run ends with a sound verdict, and
// the bundled steam plant ends normally.
TEST_P(DamagedInput, OffDesignFromItsOwnDesignRecordsEndsSoundly) {
  const std::string example = GetParam();
  const std::string design = file_text(fs::path(EXAMPLES_DIR) / example / "INFILE1");
  const fs::path dir = scratch_for(example, "own-design");
  std::string fault;
  const bool designed = ends_normally(dir, design, fault);
  if (example == "steam-plant") {
    ASSERT_TRUE(designed) << file_text(dir / "OUTFIL3");
  }
  if (!designed || design.find("NDLOAD") != std::string::npos) return;
  std::string taken;
  int n = 0;
  for (const std::string& r : records(file_text(dir / "OUTFIL2"))) {
    EXPECT_EQ(r.find("-8888"), std::string::npos) << r;
    taken += r + "\r\n";
    n += r.find("&PARTLD") != std::string::npos;
  }
  if (n == 0) return;
  std::string off = replaced(design, {{"&CYCLE ", "&CYCLE NDLOAD=" + std::to_string(n) + ", "},
                                      {" @ EOF DS", taken + " @ EOF DS"}});
  for (std::size_t at = off.find("TYPE=3,"); at != std::string::npos; at = off.find("TYPE=3,", at + 1))
    off.insert(off.find("&END", at), ", GDCODE=1 ");
  const bool success = ends_normally(dir, off, fault);
  EXPECT_EQ(fault, "");
  if (example == "steam-plant") {
    EXPECT_TRUE(success) << file_text(dir / "OUTFIL3");
  }
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(BundledExamples, DamagedInput, ::testing::ValuesIn(bundled_examples()), test_name);

}  // namespace
