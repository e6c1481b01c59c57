#include "frontend/generaldata/user_defined_input.h"

#include <vector>

namespace corvane::generaldata {

void TUserDefinedInput::Streamer::Write(pstream::opstream& os) const {
  const std::string& text = GetObject().Text;
  os.writeWord32(static_cast<std::uint32_t>(text.size()));
  os.writeBytes(text.data(), text.size());
}

void TUserDefinedInput::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TUserDefinedInput& u = GetObject();
  u.Capacity = 40000;
  std::vector<char> stored(is.readCount(1));
  is.readBytes(stored.data(), stored.size());
  const std::size_t fits = static_cast<std::size_t>(u.Capacity - 1);
  u.Text.clear();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\n' && (i == 0 || stored[i - 1] != '\r')) u.Text += '\r';
    u.Text += stored[i];
  }
  // What does not fit is cut; the stream was still read to its stored length.
  if (u.Text.size() > fits) u.Text.resize(fits);
}

}  // namespace corvane::generaldata
