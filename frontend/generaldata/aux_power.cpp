#include "frontend/generaldata/aux_power.h"

#include "frontend/generaldata/texts.h"
#include "platform/outside/misc/stream_forms.h"

namespace corvane::generaldata {

std::string TAuxPow::PowerStr() const { return Printf("%.7g", Power); }

void TAuxPowSet::Streamer::Write(pstream::opstream& os) const {
  using misc::operator<<;
  const TAuxPowSet& set = GetObject();
  os.writeWord32(static_cast<std::uint32_t>(set.Consumers.size()));
  for (const auto& consumer : set.Consumers) {
    os << consumer->GetName().c_str();
    os.writeDouble(consumer->GetPower());
  }
}

void TAuxPowSet::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  using misc::operator>>;
  TAuxPowSet& set = GetObject();
  set.Flush();
  // Each consumer takes at least its name's length and its power.
  const std::uint32_t count = is.readCount(12);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    std::unique_ptr<char[]> name;
    is >> name;
    const double power = is.readDouble();
    if (is.good()) set.Add(std::make_unique<TAuxPow>(name ? name.get() : "", power));
  }
}

}  // namespace corvane::generaldata
