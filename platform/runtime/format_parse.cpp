// Parsing FORMAT texts, and the cache of parsed formats.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/format_program.h"
#include "platform/runtime/kept_answers.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"

namespace corvane::runtime {

namespace {

constexpr int kMaxNumber = 1'000'000;
constexpr int kMaxDepth = 32;

// A program as the parser builds it, in room kept from one format to the
// next.
struct Draft {
  std::vector<EditOp> ops;
  std::string literals;
  int reversion = 0;
  bool has_data = false;
};

class Parser {
 public:
  Parser(std::string_view format, Draft& program) : s_(format), p_(program) {}

  void parse() {
    // Room at once, as the program grows a few times otherwise: an operation
    // takes three characters or more ("I4," or "/,"), and the literals are
    // shorter than the text. A guess: growing past it stays correct, and
    // counting the separators first cost more than the growth it spared.
    p_.ops.reserve(2 + s_.size() / 3);
    p_.literals.reserve(s_.size());
    if (!accept('(')) fail("missing opening parenthesis");
    parse_list(1);
    // Whatever follows the closing parenthesis is padding and ignored.
  }

 private:
  // Blanks are not significant in a format outside quoted literals. Most
  // characters are no blank, so that case is answered first.
  char peek() {
    if (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '\t') return upper(s_[i_]);
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    return i_ < s_.size() ? upper(s_[i_]) : '\0';
  }

  static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

  bool accept(char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  // A number, or -1 when none follows.
  int number() {
    if (!is_digit(peek())) return -1;
    int n = 0;
    while (is_digit(peek())) {
      n = n * 10 + (s_[i_++] - '0');
      if (n > kMaxNumber) fail("number too large");
    }
    return n;
  }

  int required_number(const char* what) {
    const int n = number();
    if (n < 0) fail(what);
    return n;
  }

  [[noreturn]] void fail(const char* what) {
    stop_run_time_fault("Error in format " + std::string(trimmed(s_)) + ": " + what + " at position " +
             std::to_string(i_ + 1));
  }

  void add(EditOp op) {
    p_.has_data = p_.has_data || op.is_data();
    p_.ops.push_back(op);
  }

  void parse_list(int depth) {
    if (depth > kMaxDepth) fail("groups nested too deeply");
    for (;;) {
      const char c = peek();
      if (c == ')') {
        ++i_;
        return;
      }
      if (c == '\0') fail("missing closing parenthesis");
      if (c == ',') {
        ++i_;
        continue;
      }
      parse_item(depth);
    }
  }

  void parse_item(int depth) {
    bool negative = false;
    int n = -1;
    if (peek() == '+' || peek() == '-') {
      negative = s_[i_++] == '-';
      n = required_number("sign without a scale factor");
      if (peek() != 'P') fail("sign without a scale factor");
    } else {
      n = number();
    }
    const int count = n > 0 ? n : 1;
    const char c = peek();
    if (c == '\'' || c == '"') return literal(c);
    ++i_;
    switch (c) {
      case '(': return group(count, depth);
      case 'P':
        if (n < 0) fail("scale factor without a number");
        return add({.code = EditCode::Scale, .d = negative ? -n : n});
      case 'X': return add({.code = EditCode::Skip, .w = count});
      case '/': return add({.code = EditCode::NewRecord, .repeat = count});
      case ':': return add({.code = EditCode::Colon});
      case 'T':
        if (accept('L')) return add({.code = EditCode::TabLeft, .w = required_number("TL without a count")});
        if (accept('R')) return add({.code = EditCode::Skip, .w = required_number("TR without a count")});
        return add({.code = EditCode::Tab, .w = required_number("T without a column")});
      case 'S':
        if (accept('P')) return add({.code = EditCode::SignPlus});
        accept('S');
        return add({.code = EditCode::SignDefault});
      case 'B':
        // Blank interpretation concerns input only.
        if (!accept('N') && !accept('Z')) fail("unknown descriptor");
        return;
      case 'I': {
        const int w = required_number("I without a width");
        const int m = accept('.') ? required_number("I without digits after the point") : -1;
        return add({.code = EditCode::Integer, .repeat = count, .w = w, .d = m});
      }
      case 'F': return real(EditCode::Fixed, count, false);
      case 'E': return real(EditCode::Exponent, count, true);
      case 'D': return real(EditCode::Double, count, false);
      case 'G': return real(EditCode::General, count, true);
      case 'A': return add({.code = EditCode::Alpha, .repeat = count, .w = number()});
      case 'L': {
        const int w = required_number("L without a width");
        if (w == 0) fail("L with a zero width");
        return add({.code = EditCode::Logical, .repeat = count, .w = w});
      }
      default:
        --i_;
        fail("unexpected character");
    }
  }

  void real(EditCode code, int count, bool exponent_width) {
    EditOp op{.code = code, .repeat = count};
    op.w = required_number("real descriptor without a width");
    if (!accept('.')) fail("real descriptor without a point");
    op.d = required_number("real descriptor without digits after the point");
    if (exponent_width && accept('E')) op.e = required_number("exponent without digits");
    if (op.w == 0 && code != EditCode::Fixed) fail("real descriptor with a zero width");
    add(op);
  }

  // The text up to the closing quote, a doubled quote standing for one.
  void literal(char quote) {
    const std::size_t start = p_.literals.size();
    for (++i_;;) {
      const std::size_t end = s_.find(quote, i_);
      if (end == std::string_view::npos) {
        i_ = s_.size();
        fail("unterminated literal");
      }
      p_.literals.append(s_.substr(i_, end - i_));
      i_ = end + 1;
      if (i_ >= s_.size() || s_[i_] != quote) break;
      p_.literals.push_back(quote);
      ++i_;
    }
    add({.code = EditCode::Literal,
         .w = static_cast<int>(p_.literals.size() - start),
         .text = static_cast<std::uint32_t>(start)});
  }

  void group(int count, int depth) {
    const int begin = static_cast<int>(p_.ops.size());
    add({.code = EditCode::GroupBegin, .repeat = count});
    parse_list(depth + 1);
    const int end = static_cast<int>(p_.ops.size());
    add({.code = EditCode::GroupEnd, .match = begin});
    p_.ops[static_cast<std::size_t>(begin)].match = end;
    // Reversion goes to the group whose ")" is the last before the final one.
    if (depth == 1) p_.reversion = begin;
  }

  std::string_view s_;
  Draft& p_;
  std::size_t i_ = 0;
};

struct TextHash {
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Formats built at run time could be many; the cache starts over when full.
constexpr std::size_t kCacheLimit = 1024;

// The parsed programs with their operations, literals and texts, all in one
// room that grows by chunks and is given back whole when the cache starts
// over: a run parses a hundred formats and more, and each program kept in
// containers of its own was four or five allocations, made one by one and
// freed one by one at the end of the run.
struct Kept {
  std::pmr::monotonic_buffer_resource room{std::size_t{16} * 1024};
  std::pmr::unordered_map<std::string_view, FormatProgram, TextHash> programs{&room};

  std::string_view copy(std::string_view text) {
    char* to = static_cast<char*>(room.allocate(text.size(), 1));
    std::ranges::copy(text, to);
    return {to, text.size()};
  }

  // The program of `draft`, kept under `key`.
  std::pair<const std::string_view, FormatProgram>& keep(std::string_view key, const Draft& draft) {
    auto* ops = static_cast<EditOp*>(room.allocate(draft.ops.size() * sizeof(EditOp), alignof(EditOp)));
    std::ranges::uninitialized_copy(draft.ops, std::span(ops, draft.ops.size()));
    const FormatProgram program{{ops, draft.ops.size()}, copy(draft.literals), draft.reversion, draft.has_data};
    return *programs.emplace(copy(key), program).first;
  }
};

// The draft of `format`, parsed in room kept from one format to the next:
// the parser reserves room for the longest list a text could hold, and the
// program is kept at its own size.
const Draft& parsed(std::string_view format) {
  thread_local Draft room;
  room.ops.clear();
  room.literals.clear();
  room.reversion = 0;
  room.has_data = false;
  Parser(format, room).parse();
  return room;
}

// The formats parsed so far, kept in one room.
thread_local std::optional<Kept> kept;

// Most formats are texts of the program itself: the same characters at the
// same address, statement after statement. A table by address answers them
// by comparing the text with the kept one, without trimming and hashing it;
// a buffer that now holds another format misses and goes to the room. A
// format that needs trimming (a padded buffer's) always goes to the room.
struct FormatAt {
  const char* data = nullptr;
  std::string_view text;
  bool operator==(const FormatAt& o) const { return data == o.data && text == o.text; }
};
// The set by a multiplicative hash of the address: short texts lie a few
// bytes apart ("(A8)" beside "(F6.4)"), and a set by the address's low bits
// would give them one place to take from each other in turn.
struct AddressHash {
  std::size_t operator()(const FormatAt& f) const {
    return reinterpret_cast<std::uintptr_t>(f.data) * 0x9E3779B97F4A7C15ull;
  }
};
thread_local KeptAnswers<FormatAt, const FormatProgram*, 7, AddressHash, 1> by_address;

}  // namespace

const FormatProgram& format_program(std::string_view format) {
  const FormatAt at{format.data(), format};
  if (const FormatProgram* const* program = by_address.find(at)) return **program;
  if (!kept) kept.emplace();
  const std::string_view key = trimmed(format);
  const auto found = kept->programs.find(key);
  auto* entry = found == kept->programs.end() ? nullptr : &*found;
  if (entry == nullptr) {
    const Draft& draft = parsed(key);
    if (kept->programs.size() >= kCacheLimit) {
      by_address.forget();
      kept.emplace();
    }
    entry = &kept->keep(key, draft);
  }
  // The kept text is the room's copy: the caller's buffer may hold another
  // format at the next call.
  if (key.size() == format.size()) by_address.keep({format.data(), entry->first}, &entry->second);
  return entry->second;
}

}  // namespace corvane::runtime
