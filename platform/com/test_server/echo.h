// A tiny interface served by the layer's own test server library.
#pragma once

#include "platform/com/safearray.h"
#include "platform/com/unknown.h"

namespace corvane::com::test {

inline constexpr Guid kClsidEcho = Guid::of("{6B1D2C3E-0F4A-4B5C-9D6E-7F8091A2B3C4}");
inline constexpr Guid kIidEcho = Guid::of("{6B1D2C3E-0F4A-4B5C-9D6E-7F8091A2B3C5}");

class IEcho : public IDispatch {
 public:
  // Slot 7: the text back, with "echo: " in front.
  virtual HResult Echo(Bstr text, Bstr* reply) = 0;
  // Slot 8: the sum of an array of doubles, which it replaces by an array
  // of the same values doubled (lower bound 1).
  virtual HResult SumAndDouble(SafeArray** values, double* sum) = 0;

 protected:
  ~IEcho() = default;
};

inline constexpr std::string_view kEchoMethods[] = {"Echo", "SumAndDouble"};

}  // namespace corvane::com::test
