// The layout the verification printers share: every table framed by rules
// of 69 hyphens, its title, the reference to the published table (label in
// 50 columns, 12 blanks, page) and empty records, as free-form records on
// the unit they print to.
#pragma once

#include <string_view>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace vorcalc::if97 {

inline constexpr std::string_view kRule = "---------------------------------------------------------------------";

inline void empty_record(int unit) { corvane::runtime::write_list(unit, ""); }

// The label of a published table in its 50 columns, then its page.
inline void reference(int unit, std::string_view label, std::string_view page) {
  corvane::runtime::write_list(unit, corvane::runtime::Text<50>(label), "            ", page);
}

// The frame around the body that `body` writes.
template <class Body>
void framed(int unit, std::string_view title, std::string_view label, std::string_view page, const Body& body) {
  corvane::runtime::write_list(unit, kRule);
  corvane::runtime::write_list(unit, "                                    ", title);
  corvane::runtime::write_list(unit, kRule);
  reference(unit, label, page);
  empty_record(unit);
  body();
  empty_record(unit);
  empty_record(unit);
}

// A row of three values: a 16-column label, each value in D18.9.
inline void row3(int unit, std::string_view label, const double (&values)[3]) {
  corvane::runtime::write_fmt(unit, "(A,3D18.9)", corvane::runtime::Text<16>(label), values[0], values[1], values[2]);
}

}  // namespace vorcalc::if97
