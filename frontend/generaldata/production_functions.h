// Production functions: each gives a group of apparatus a power in MW
// (one &PROFUN record per function); the set holds a plant's functions in
// the order they were added.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/generaldata/row_no.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/streamable.h"

namespace corvane::generaldata {

class TProFun {
 public:
  TProFun(std::unique_ptr<TRowNo> apparatus, float power) : Apparatus(std::move(apparatus)), Power(power) {}
  virtual ~TProFun() = default;

  const TRowNo& GetApparatus() const { return *Apparatus; }
  float GetPower() const { return Power; }  // MW
  // The power as "%.7g": 12.5, 100, 0.25.
  std::string PowerpStr() const;
  // Two functions are the same only as one object.
  bool operator==(const TProFun& other) const { return this == &other; }

 private:
  std::unique_ptr<TRowNo> Apparatus;
  float Power;
};

class TProFunSet : public pstream::TStreamableBase {
 public:
  TProFunSet() = default;
  explicit TProFunSet(pstream::StreamableInit) {}

  int GetItemsInContainer() const { return static_cast<int>(Functions.size()); }
  const TProFun& operator[](int index) const { return *Functions.at(static_cast<std::size_t>(index)); }
  void Add(std::unique_ptr<TProFun> function) { Functions.push_back(std::move(function)); }
  void Flush() { Functions.clear(); }

  static void writePtr(pstream::opstream& os, const TProFunSet* s) { pstream::writePtr(os, s); }
  static void readPtr(pstream::ipstream& is, TProFunSet*& s) { pstream::readPtr(is, s); }
  static void writeRef(pstream::opstream& os, const TProFunSet& s) { pstream::writeRef(os, s); }
  static void readRef(pstream::ipstream& is, TProFunSet& s) { pstream::readRef(is, s); }

  // The count, then per function its apparatus numbers (count, the last
  // typed first) and its power as a 4-byte float.
  class Streamer : public pstream::Streamer<TProFunSet> {
   public:
    using pstream::Streamer<TProFunSet>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::vector<std::unique_ptr<TProFun>> Functions;
};

}  // namespace corvane::generaldata
