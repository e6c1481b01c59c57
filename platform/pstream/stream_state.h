// What the input and the output stream share: the format version, the
// error state, the per-object hook, the nesting of object records and the
// virtual base parts met so far.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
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
  // Why the stream failed, in words for the user ("the file ends too
  // early"); empty while it is good.
  const std::string& reason() const { return reason_; }
  // Puts the object whose reading failed in front of the reason
  // ("pipe 16: ..."). The innermost object that names itself is the one
  // named; nothing happens while the stream is good.
  void nameFailedObject(const std::string& object) {
    if (good() || named_) return;
    reason_ = object + ": " + reason_;
    named_ = true;
  }
  std::uint8_t formatVersion() const { return format_; }

  // Runs once for every object record written or read completely (a
  // progress step); references and null pointers are no objects.
  void setObjectHook(std::function<void()> hook) { hook_ = std::move(hook); }

 protected:
  StreamState() = default;
  ~StreamState() = default;
  // Puts the stream in its error state unless it is there already: the
  // first failure is the one kept, with its reason.
  void fail(StreamError why) { fail(why, DefaultReason(why)); }
  void fail(StreamError why, std::string reason) {
    if (!good()) return;
    error_ = why;
    reason_ = std::move(reason);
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
  std::string reason_;
  bool named_ = false;
  std::uint8_t format_ = 0;
  std::function<void()> hook_;
  int depth_ = 0;
  std::uint32_t record_ = 0xFFFFFFFF;  // none yet
  std::set<std::tuple<std::uint32_t, const void*, std::type_index>> virtual_bases_;
};

}  // namespace corvane::pstream
