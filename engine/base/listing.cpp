#include "engine/base/listing.h"

#include "platform/runtime/stop.h"
#include "engine/base/marker.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

void WRBLNK() { corvane::runtime::units().write_record(kUnitListing, "1"); }

void add_coefficient_fields(std::span<const double> values, std::string_view indent, std::string& format,
                            std::vector<corvane::runtime::Item>& items) {
  constexpr std::size_t kPerLine = 30;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && i % kPerLine == 0) (format += ",/") += indent;
    if (ISDEF(values[i])) {
      format += ",F4.0";
      items.emplace_back(values[i]);
    } else {
      format += ",A4";
      items.emplace_back(" var");
    }
  }
}

void stop_with_error(std::string_view line) {
  auto& u = corvane::runtime::units();
  if (u.is_open(kUnitMessages)) {
    u.write_record(kUnitMessages, "");
    u.write_record(kUnitMessages, line);
  }
  CNTERR();
  corvane::runtime::stop_run(line);
}

}  // namespace vorcalc
