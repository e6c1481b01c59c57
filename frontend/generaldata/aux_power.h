// Auxiliary power consumers: named loads of the plant with a power in kW
// (one &AUXPOW record per consumer); the set holds them in the order they
// were added.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::generaldata {

class TAuxPow {
 public:
  static constexpr std::size_t NameLength = 16;

  TAuxPow() = default;
  // Keeps the first 16 characters of the name, as many as the engine reads.
  TAuxPow(std::string_view name, double power) : Name(name.substr(0, NameLength)), Power(power) {}
  virtual ~TAuxPow() = default;

  const std::string& GetName() const { return Name; }
  double GetPower() const { return Power; }  // kW
  // The power as "%.7g".
  std::string PowerStr() const;
  bool operator==(const TAuxPow& other) const { return this == &other; }

 private:
  std::string Name;
  double Power = 0;
};

class TAuxPowSet : public pstream::TStreamableBase {
 public:
  TAuxPowSet() = default;
  explicit TAuxPowSet(pstream::StreamableInit) {}

  int GetItemsInContainer() const { return static_cast<int>(Consumers.size()); }
  const TAuxPow& operator[](int index) const { return *Consumers.at(static_cast<std::size_t>(index)); }
  void Add(std::unique_ptr<TAuxPow> consumer) { Consumers.push_back(std::move(consumer)); }
  void Flush() { Consumers.clear(); }

  static void writePtr(pstream::opstream& os, const TAuxPowSet* s) { pstream::writePtr(os, s); }
  static void readPtr(pstream::ipstream& is, TAuxPowSet*& s) { pstream::readPtr(is, s); }
  static void writeRef(pstream::opstream& os, const TAuxPowSet& s) { pstream::writeRef(os, s); }
  static void readRef(pstream::ipstream& is, TAuxPowSet& s) { pstream::readRef(is, s); }

  // The count, then per consumer its name as a text and its power.
  class Streamer : public pstream::Streamer<TAuxPowSet> {
   public:
    using pstream::Streamer<TAuxPowSet>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::vector<std::unique_ptr<TAuxPow>> Consumers;
};

}  // namespace corvane::generaldata
