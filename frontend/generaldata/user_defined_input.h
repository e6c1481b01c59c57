// Free text the user adds unchanged to the engine's data set, for records
// the front end does not write itself. Its lines end in carriage return
// and line feed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::generaldata {

class TUserDefinedInput : public pstream::TStreamableBase {
 public:
  TUserDefinedInput() = default;
  explicit TUserDefinedInput(pstream::StreamableInit) {}

  // The text holds at most Capacity - 1 characters.
  std::int32_t Capacity = 40000;
  std::string Text;

  static void writePtr(pstream::opstream& os, const TUserDefinedInput* u) { pstream::writePtr(os, u); }
  static void readPtr(pstream::ipstream& is, TUserDefinedInput*& u) { pstream::readPtr(is, u); }
  static void writeRef(pstream::opstream& os, const TUserDefinedInput& u) { pstream::writeRef(os, u); }
  static void readRef(pstream::ipstream& is, TUserDefinedInput& u) { pstream::readRef(is, u); }

  // The length, then the text's bytes. Reading ends every line in carriage
  // return and line feed and keeps what fits the capacity.
  class Streamer : public pstream::Streamer<TUserDefinedInput> {
   public:
    using pstream::Streamer<TUserDefinedInput>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

}  // namespace corvane::generaldata
