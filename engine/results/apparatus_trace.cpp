// The trace block of one apparatus during the pressure and temperature
// pass: its data echo and the states of its pipes so far.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/results/prints.h"
#include "platform/runtime/format.h"
#include "engine/base/apecho.h"
#include "engine/base/files.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

using corvane::runtime::Item;
using corvane::runtime::write_fmt;

constexpr std::size_t kNameLength = 12;

// One pipe line: number and connection-table columns 3 and 4, then per end
// h, p, T, the working-pair fraction and x, each value with its marker;
// an empty field for a value not determined yet.
void pipe_line(Pipes pipes, std::int32_t k) {
  std::string format = "(3I5,2X,";
  std::vector<Item> items = {pipes.number(k), pipes.start_code(k), pipes.end_code(k)};
  for (std::int32_t c = 1; c <= 2; ++c) {
    if (c == 2) format += "2X,";
    const PipeEnd e = pipes.end(k, c);
    const double p = e.p();
    struct Value {
      double value;
      std::int32_t status;
      std::string_view descriptor;
    };
    const std::array<Value, 5> values = {{
        {e.h(), e.level_h(), "F7.1"},
        {p, e.level_p(), p < 10.0 ? "F7.3" : "F7.1"},
        {e.T(), e.level_T(), "F7.2"},
        {pipes.mass_fraction(k), pipes.mass_fraction_status(k), "F7.4"},
        {e.x(), e.level_x(), "F7.4"},
    }};
    for (const Value& v : values) {
      if (v.status < kLevelComputed) {
        format += "8X,";
        continue;
      }
      format += v.descriptor;
      format += ",A1,";
      items.emplace_back(static_cast<float>(v.value));
      items.emplace_back(v.status == kLevelFixed ? "*" : " ");
    }
  }
  format.back() = ')';
  corvane::runtime::write_formatted(kUnitListing, format, items);
}

}  // namespace

void PRTAPD(std::int32_t position, Pipes pipes, const ApparatusData& data) {
  const std::span<char> names = WORKAR.chars(cAPNAMS);
  const std::string_view name(names.data() + static_cast<std::size_t>(position - 1) * kNameLength, kNameLength);
  std::int32_t lines = 0;
  const Topology& t = pipes.topology();
  TYPVAR(at(t.APNUM, position), at(t.APTYPE, position), name, pipes.apparatus_count(), position,
         WORKAR.integers(cAPMEDN), data.APDAT, lines);
  write_fmt(kUnitListing,
            "('0  P I P E        ',9('-'),' INLET CONDITIONS ',10('-'),10X,9('-'),' OUTLET CONDITIONS ',9('-')/"
            "'   NR. TYPE     ',2('  H-KJK   P-BAR   T-CEL   W-MAS   X-FAC   ')/)");
  const std::int32_t n = pipes.count();
  write_fmt(kUnitListing, "(A)", " INLET");
  for (std::int32_t k = 1; k <= n; ++k)
    if (pipes.to(k) == position) pipe_line(pipes, k);
  write_fmt(kUnitListing, "(A)", " OUTLET");
  for (std::int32_t k = 1; k <= n; ++k)
    if (pipes.from(k) == position) pipe_line(pipes, k);
  write_fmt(kUnitListing,
            "('0DATA MARKED WITH AN ASTERISK IS EXPLICITLY DEFINED',' BY MEANS OF \"&EXCOND\"'//1X,78('=')/)");
}

}  // namespace vorcalc
