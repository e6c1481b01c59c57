/*
 * Formats a function's power and streams a set of production functions as a 32-bit count, then
 * each function's apparatus numbers and its power as a float. Reading empties the set first and
 * adds a function only when its numbers and power were read without a stream error.
 */
#include "frontend/generaldata/production_functions.h"

#include "frontend/generaldata/texts.h"

namespace corvane::generaldata {

std::string TProFun::PowerpStr() const { return Printf("%.7g", static_cast<double>(Power)); }

void TProFunSet::Streamer::Write(pstream::opstream& os) const {
  const TProFunSet& set = GetObject();
  os.writeWord32(static_cast<std::uint32_t>(set.Functions.size()));
  for (const auto& function : set.Functions) {
    WriteRowNumbers(os, function->GetApparatus());
    os.writeFloat(function->GetPower());
  }
}

void TProFunSet::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TProFunSet& set = GetObject();
  set.Flush();
  // Each function takes at least its count and its power.
  const std::uint32_t count = is.readCount(8);
  // Stops at the first stream error, so a truncated stream leaves only the functions that were
  // read whole.
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    auto apparatus = std::make_unique<TRowNo>();
    ReadRowNumbers(is, *apparatus);
    const float power = is.readFloat();
    if (is.good()) set.Add(std::make_unique<TProFun>(std::move(apparatus), power));
  }
}

}  // namespace corvane::generaldata
