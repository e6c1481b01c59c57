// The scripted fluid-property server of the tests: it answers as the test
// tells it and logs every call, so a test sees what the client sent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/medalis/interface.h"

namespace medalis::scripted {

inline constexpr Guid kClsid = Guid::of("{0C7E5A31-96D2-4E8B-A1F4-3B2D6C8E9F01}");
// The script, reached as the class object of kClsid with this identifier.
inline constexpr Guid kIidScript = Guid::of("{0C7E5A31-96D2-4E8B-A1F4-3B2D6C8E9F02}");

class Script {
 public:
  // Forgets replies, results and the log; object numbers start again at 1.
  virtual void reset() = 0;
  // The reply (default "No errors") and result (default 0) of a method by
  // name from now on.
  virtual void reply(std::string_view method, std::string_view text) = 0;
  virtual void result(std::string_view method, double value) = 0;
  // Lines "#<object> <method> <arguments>", objects numbered in order of
  // creation; "#n created", "#n destroyed" for the objects' lives.
  virtual std::vector<std::string> take_log() = 0;
  virtual int live() const = 0;

 protected:
  ~Script() = default;
};

}  // namespace medalis::scripted
