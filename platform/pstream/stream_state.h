// What the input and the output stream share: the format version, the
// error state, the per-object hook, the nesting of object records and the
// virtual base parts met so far.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <typeindex>
#include <utility>

#include "platform/pstream/error.h"
#include "platform/pstream/layout.h"

namespace corvane::pstream {

class StreamState {
 public:
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;

  bool good() const { return error_ == StreamError::none; }
  StreamError error() const { return error_; }
  std::uint8_t formatVersion() const { return format_; }

  // Runs once for every object record written or read completely (a
  // progress step); references and null pointers are no objects.
  void setObjectHook(std::function<void()> hook) { hook_ = std::move(hook); }

 protected:
  StreamState() = default;
  ~StreamState() = default;
  // Puts the stream in its error state unless it is there already: the
  // first failure is the one kept.
  void fail(StreamError why) {
    if (good()) error_ = why;
  }
  void setFormatVersion(std::uint8_t format) { format_ = format; }
  void objectDone() const {
    if (hook_) hook_();
  }

  // Runs `body` as the record of object number `index`, one level deeper;
  // past kMaxDepth the stream fails instead.
  template <class Body>
  void inRecord(std::uint32_t index, Body body) {
    if (depth_ >= kMaxDepth) {
      fail(StreamError::too_deep);
      return;
    }
    const std::uint32_t outer = record_;
    record_ = index;
    ++depth_;
    body();
    --depth_;
    record_ = outer;
  }

  // True the first time this virtual base part comes: the part of the
  // record under way, at this address, of this class. The record keeps an
  // object deleted by a reader from lending its address to a later one.
  bool firstVirtualBase(const void* part, std::type_index type) {
    return virtual_bases_.emplace(record_, part, type).second;
  }

 private:
  StreamError error_ = StreamError::none;
  std::uint8_t format_ = 0;
  std::function<void()> hook_;
  int depth_ = 0;
  std::uint32_t record_ = 0xFFFFFFFF;  // none yet
  std::set<std::tuple<std::uint32_t, const void*, std::type_index>> virtual_bases_;
};

}  // namespace corvane::pstream
