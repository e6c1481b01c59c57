// Namelist output, for the message that shows a group that could not be
// read with the values its keys hold.
#include <algorithm>
#include <cstring>

#include "platform/runtime/edit_numbers.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"

namespace corvane::runtime {

namespace {

template <class T>
T element(const std::byte* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// Integers stand left-justified in 11 columns, as in a list-directed
// record; logicals test their lowest bit.
void append_value(std::string& line, NamelistKind kind, const std::byte* at, std::size_t size) {
  switch (kind) {
    case NamelistKind::Integer: {
      const std::size_t start = line.size();
      line += std::to_string(element<std::int32_t>(at));
      line.resize(std::max(line.size(), start + 11), ' ');
      break;
    }
    case NamelistKind::Real8: edit_list_real(line, element<double>(at), false); break;
    case NamelistKind::Real4: edit_list_real(line, element<float>(at), true); break;
    case NamelistKind::Logical: line += (element<std::int32_t>(at) & 1) != 0 ? 'T' : 'F'; break;
    case NamelistKind::Text:
      line += '"';
      for (const char c : std::string_view(reinterpret_cast<const char*>(at), size)) {
        line += c;
        if (c == '"') line += c;
      }
      line += '"';
      break;
  }
}

}  // namespace

void NamelistGroup::write(int unit) const {
  units().write_record(unit, "&" + name_);
  std::string line;
  for (const Binding& b : bindings_) {
    line = " " + b.key + "=";
    for (std::size_t i = 0; i < b.count; ++i) {
      append_value(line, b.kind, b.storage + i * b.size, b.size);
      line += ',';
    }
    units().write_record(unit, line);
  }
  units().write_record(unit, " /");
}

}  // namespace corvane::runtime
