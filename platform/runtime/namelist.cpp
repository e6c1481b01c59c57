#include "platform/runtime/namelist.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>

#include "platform/runtime/kept_answers.h"
#include "platform/runtime/list_scan.h"
#include "platform/runtime/numeric_text.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = upper(c);
  return u;
}

bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_name_char(int c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool is_quote(int c) { return c == '\'' || c == '"'; }

// `text` begins with `word` (upper case), ignoring case.
bool starts_with_word(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (upper(text[i]) != word[i]) return false;
  }
  return true;
}

// "&END" or "$END" at the start of `rest`.
bool is_end_mark(std::string_view rest) {
  return rest.size() >= 4 && starts_with_word(rest.substr(1), "END") &&
         (rest.size() == 4 || !is_name_char(static_cast<unsigned char>(rest[4])));
}

// The first '&', '$' or '!' of `text` from `from` on; its size when none.
std::size_t next_group_mark(std::string_view text, std::size_t from) {
  const auto mark = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                 [](char k) { return k == '&' || k == '$' || k == '!'; });
  return static_cast<std::size_t>(mark - text.begin());
}

// What ends a group's name after its "&" or "$", besides the record's end.
constexpr std::string_view kNameEnds = " \t\r,/";

// `text`, what follows an "&" or "$", names the group `name` (upper case):
// the name, then the record's end, a blank, a comma or a slash.
bool names_group(std::string_view text, std::string_view name) {
  if (!starts_with_word(text, name)) return false;
  return name.size() == text.size() || kNameEnds.find(text[name.size()]) != std::string_view::npos;
}

// Calls `mark(at)` for every "&" or "$" of `record` that may start a group:
// those before the record's first "!".
template <class Mark>
void for_each_mark(std::string_view record, Mark mark) {
  for (std::size_t at = next_group_mark(record, 0); at < record.size() && record[at] != '!';
       at = next_group_mark(record, at + 1)) {
    mark(at);
  }
}

// Where the record holding the byte `at` of `content` starts.
std::size_t record_start(std::string_view content, std::size_t at) {
  return at == 0 ? 0 : content.rfind('\n', at - 1) + 1;
}

// The "&" and "$" of a unit's records, found in one pass and kept while the
// unit holds the same bytes. Every group read of a data set rewinds it and
// looks for its group from the first record on; walked record by record,
// the groups at the end cost a pass over all before them and a group that
// is not there a pass over all.
class GroupMarks {
 public:
  // The marks of `records`, unless they are the ones indexed already.
  void index(const UnitTable::Records& records) {
    if (records.edition == edition_) return;
    edition_ = records.edition;
    marks_.clear();
    std::string word;
    for (std::size_t start = 0, next = 0; start < records.content.size(); start = next) {
      const std::string_view record = record_at(records.content, start, next);
      for_each_mark(record, [&](std::size_t at) {
        const std::string_view after = record.substr(at + 1);
        word = upper(after.substr(0, after.find_first_of(kNameEnds)));
        marks_[word].push_back(start + at);
      });
    }
  }

  // The first "&" or "$" of `content` that starts the group `name` in a
  // record from `position` on, as a walk through those records finds it;
  // npos when there is none.
  std::size_t find(std::string_view content, std::size_t position, std::string_view name) const {
    if (position >= content.size()) return std::string_view::npos;
    std::size_t from = position;
    if (record_start(content, position) != position) {
      // A position inside a record (a record written after a last one that
      // had no line end, then stepped back over) reads the rest as a record.
      const std::string_view rest = record_at(content, position, from);
      std::size_t found = std::string_view::npos;
      for_each_mark(rest, [&](std::size_t at) {
        if (found == std::string_view::npos && names_group(rest.substr(at + 1), name)) found = position + at;
      });
      if (found != std::string_view::npos) return found;
    }
    // Every mark that starts `name` is followed by the name's first word.
    const auto word = marks_.find(name.substr(0, name.find_first_of(kNameEnds)));
    if (word == marks_.end()) return std::string_view::npos;
    const std::vector<std::size_t>& marks = word->second;
    for (auto at = std::lower_bound(marks.begin(), marks.end(), from); at != marks.end(); ++at) {
      std::size_t next = 0;
      const std::size_t start = record_start(content, *at);
      if (names_group(record_at(content, start, next).substr(*at - start + 1), name)) return *at;
    }
    return std::string_view::npos;
  }

 private:
  std::uint64_t edition_ = 0;
  std::map<std::string, std::vector<std::size_t>, std::less<>> marks_;
};

// The marks of the units that namelist groups are read from (the data set,
// a species or records file), each kept while its unit holds the same
// bytes; a unit whose marks were given up is indexed again.
KeptAnswers<int, GroupMarks, 0, void, 4> unit_marks;

std::size_t element_size(NamelistKind kind) {
  switch (kind) {
    case NamelistKind::Real8: return 8;
    case NamelistKind::Text: return 1;
    default: return 4;
  }
}

}  // namespace

// One read of the group from one unit.
class NamelistGroup::Reader {
 public:
  Reader(NamelistGroup& group, int unit) : group_(group), unit_(unit), cursor_(unit) {}

  NamelistStatus run() {
    group_.error_.clear();
    group_.given_.clear();
    if (!find_start()) return NamelistStatus::EndOfFile;
    start_record_ = cursor_.records();
    const NamelistStatus status = body();
    if (status == NamelistStatus::Error) skip_to_end();
    return status;
  }

 private:
  enum class Step { Next, Stop };

  // Finds the group's start from the marks of the unit's records, not by
  // reading every record before it.
  bool find_start() {
    const std::string& name = group_.name_;
    const UnitTable::Records records = units().records(unit_);
    GroupMarks& marks = unit_marks.entry(unit_);
    marks.index(records);
    const std::size_t mark = marks.find(records.content, records.position, name);
    const bool found = mark != std::string_view::npos;
    if (!found && records.position >= records.content.size()) return false;
    const std::size_t at = found ? mark : records.content.size() - 1;
    const std::size_t start = std::max(records.position, record_start(records.content, at));
    // The group's record, or the last, is read from the unit: a walk
    // through the records would leave the unit so.
    units().seek(unit_, start);
    cursor_.peek();
    if (!found) return false;
    cursor_.skip(mark + 1 + name.size() - start);
    return true;
  }

  NamelistStatus body() {
    for (;;) {
      const int c = cursor_.peek();
      if (c == RecordCursor::kEndOfFile) return NamelistStatus::EndOfFile;
      if (is_blank(c) || c == ',') {
        cursor_.advance();
      } else if (c == '/') {
        cursor_.advance();
        return NamelistStatus::Found;
      } else if (c == '!') {
        cursor_.drop_record();
      } else if (c == '&' || c == '$') {
        if (!is_end_mark(cursor_.rest())) return fail("the group is not ended");
        cursor_.skip(4);
        return NamelistStatus::Found;
      } else if (!is_letter(c)) {
        return fail(std::string("unexpected character '") + static_cast<char>(c) + "'");
      } else if (item() == Step::Stop) {
        return status_;
      }
    }
  }

  // KEY=values or KEY(i)=values.
  Step item() {
    std::string key;
    for (int c = cursor_.peek(); is_name_char(c); c = cursor_.peek()) {
      key += upper(static_cast<char>(c));
      cursor_.advance();
    }
    const Binding* binding = group_.find(key);
    if (binding == nullptr) return stop(fail("unknown key " + key));
    std::size_t first = 0;
    if (cursor_.peek() == '(') {
      cursor_.advance();
      std::string index;
      for (int c = cursor_.peek(); c != ')' && c != RecordCursor::kEndOfRecord &&
                                   c != RecordCursor::kEndOfFile;
           c = cursor_.peek()) {
        if (c != ' ' && c != '\t') index += static_cast<char>(c);
        cursor_.advance();
      }
      std::int32_t i = 0;
      if (cursor_.peek() != ')' || !parse_int32(index, i) || i < 1 ||
          static_cast<std::size_t>(i) > binding->count) {
        return stop(fail("bad element " + key + "(" + index + ")"));
      }
      cursor_.advance();
      first = static_cast<std::size_t>(i) - 1;
    }
    while (is_blank(cursor_.peek())) cursor_.advance();
    if (cursor_.peek() != '=') return stop(fail("'=' expected after " + key));
    cursor_.advance();
    return values(*binding, first);
  }

  // The values after "=", up to the next key or the group's end.
  Step values(const Binding& binding, std::size_t first) {
    ListPosition at(first);
    ListValue value;
    for (;;) {
      if (at.pass_separator(cursor_)) continue;
      const int c = cursor_.peek();
      if (c == '!') {
        // A comment runs to its record's end, and the values go on after
        // it. One behind other text of its record also separates as a comma
        // does (after a comma, a null value), as gfortran reads it; a record
        // that is only a comment separates nothing.
        if (!cursor_.at_record_start()) at.comma();
        cursor_.drop_record();
        continue;
      }
      if (c == RecordCursor::kEndOfFile || c == '/' || c == '&' || c == '$' ||
          (is_letter(c) && key_follows())) {
        return Step::Next;
      }
      const Due due = binding.kind == NamelistKind::Text ? Due::Text : Due::Number;
      if (read_list_value(cursor_, true, due, value) == ScanStatus::Error) {
        const bool named = value.kind == ListValue::Kind::Quoted && !value.text.empty();
        return stop(fail("bad value for " + binding.key + (named ? ": " + value.text : "")));
      }
      const auto repeat = static_cast<std::size_t>(value.repeat);
      if (at.next() + repeat > binding.count) return stop(fail("too many values for " + binding.key));
      if (value.kind != ListValue::Kind::Null) {
        if (std::find(group_.given_.begin(), group_.given_.end(), binding.key) == group_.given_.end())
          group_.given_.push_back(binding.key);
        for (std::size_t k = 0; k < repeat; ++k) {
          if (!store(binding, at.next() + k, value)) {
            return stop(fail("bad value for " + binding.key + ": " + value.text));
          }
        }
      }
      at.took(repeat);
    }
  }

  // A name followed by "=" or "(" is the next key, not a value (so that
  // "MBLEED=" with nothing after it, or a logical T or F, reads right).
  bool key_follows() {
    const std::string_view rest = cursor_.rest();
    std::size_t i = 0;
    while (i < rest.size() && is_name_char(static_cast<unsigned char>(rest[i]))) ++i;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    return i < rest.size() && (rest[i] == '=' || rest[i] == '(');
  }

  // A quoted value reaches texts only (the scan refuses it for the others).
  static bool store(const Binding& binding, std::size_t index, const ListValue& value) {
    std::byte* at = binding.storage + index * binding.size;
    switch (binding.kind) {
      case NamelistKind::Integer: {
        std::int32_t v = 0;
        if (!parse_int32(value.text, v)) return false;
        std::memcpy(at, &v, sizeof v);
        return true;
      }
      case NamelistKind::Real8: {
        double v = 0;
        if (!parse_real(value.text, 0, v)) return false;
        std::memcpy(at, &v, sizeof v);
        return true;
      }
      case NamelistKind::Real4: {
        float v = 0;
        if (!parse_real(value.text, 0, v)) return false;
        std::memcpy(at, &v, sizeof v);
        return true;
      }
      case NamelistKind::Logical: {
        std::int32_t v = 0;
        if (!parse_logical(value.text, v)) return false;
        std::memcpy(at, &v, sizeof v);
        return true;
      }
      case NamelistKind::Text:
        if (value.kind != ListValue::Kind::Quoted) return false;
        assign_text({reinterpret_cast<char*>(at), binding.size}, value.text);
        return true;
    }
    return false;
  }

  // After a failure: on to the group's end mark. A group start on a later
  // record ends the broken group too; the next read begins with it.
  void skip_to_end() {
    for (;;) {
      const int c = cursor_.peek();
      if (c == RecordCursor::kEndOfFile) return;
      if (c == '/') {
        cursor_.advance();
        return;
      }
      if (c == '&' || c == '$') {
        if (is_end_mark(cursor_.rest())) return;
        if (cursor_.at_record_start() && cursor_.records() != start_record_) {
          cursor_.unread_record();
          return;
        }
      } else if (c == '!') {
        cursor_.drop_record();
        continue;
      } else if (is_quote(c)) {
        // A text closed in the same record is passed over whole.
        const std::size_t close = cursor_.rest().find(static_cast<char>(c), 1);
        if (close != std::string_view::npos) {
          cursor_.skip(close + 1);
          continue;
        }
      }
      cursor_.advance();
    }
  }

  NamelistStatus fail(const std::string& what) {
    group_.error_ = what;
    return NamelistStatus::Error;
  }
  Step stop(NamelistStatus status) {
    status_ = status;
    return Step::Stop;
  }

  NamelistGroup& group_;
  int unit_;
  RecordCursor cursor_;
  std::size_t start_record_ = 0;
  NamelistStatus status_ = NamelistStatus::Error;
};

NamelistGroup::NamelistGroup(std::string_view name) : name_(upper(name)) {}

NamelistGroup& NamelistGroup::bind(std::string_view key, std::span<std::int32_t> values) {
  return bind_raw(key, NamelistKind::Integer, values.data(), values.size());
}

NamelistGroup& NamelistGroup::bind(std::string_view key, std::span<double> values) {
  return bind_raw(key, NamelistKind::Real8, values.data(), values.size());
}

NamelistGroup& NamelistGroup::bind(std::string_view key, std::span<float> values) {
  return bind_raw(key, NamelistKind::Real4, values.data(), values.size());
}

NamelistGroup& NamelistGroup::bind_logical(std::string_view key, std::span<std::int32_t> values) {
  return bind_raw(key, NamelistKind::Logical, values.data(), values.size());
}

NamelistGroup& NamelistGroup::bind_texts(std::string_view key, std::span<char> chars, std::size_t length) {
  return bind_raw(key, NamelistKind::Text, chars.data(), length == 0 ? 0 : chars.size() / length, length);
}

NamelistGroup& NamelistGroup::bind_raw(std::string_view key, NamelistKind kind, void* storage,
                                       std::size_t count, std::size_t length) {
  const std::size_t size = kind == NamelistKind::Text ? length : element_size(kind);
  bindings_.push_back({upper(key), kind, static_cast<std::byte*>(storage), count, size});
  return *this;
}

const NamelistGroup::Binding* NamelistGroup::find(std::string_view key) const {
  for (const Binding& b : bindings_) {
    if (b.key == key) return &b;
  }
  return nullptr;
}

NamelistStatus NamelistGroup::read(int unit) { return Reader(*this, unit).run(); }

}  // namespace corvane::runtime
