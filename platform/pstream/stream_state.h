// What the input and the output stream share: the format version, the
// error state and the per-object hook.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "pstream/error.h"

namespace corvane::pstream {

class StreamState {
 public:
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;

  bool good() const { return error_ == StreamError::none; }
  StreamError error() const { return error_; }
  // Puts the stream in its error state unless it is there already (the
  // first failure is the one kept). A class's reader may refuse a field
  // this way too (StreamError::bad_value).
  void fail(StreamError why) {
    if (good()) error_ = why;
  }

  std::uint8_t formatVersion() const { return format_; }

  // Runs once for every object record written or read completely (a
  // progress step); references and null pointers are no objects.
  void setObjectHook(std::function<void()> hook) { hook_ = std::move(hook); }

 protected:
  StreamState() = default;
  ~StreamState() = default;
  void setFormatVersion(std::uint8_t format) { format_ = format; }
  void objectDone() const {
    if (hook_) hook_();
  }
  // Nesting of object records, bounded by kMaxDepth.
  int depth_ = 0;

 private:
  StreamError error_ = StreamError::none;
  std::uint8_t format_ = 0;
  std::function<void()> hook_;
};

}  // namespace corvane::pstream
