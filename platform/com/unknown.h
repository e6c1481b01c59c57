// The base interfaces. An interface is a class of pure virtual functions:
// its table of functions has the slots in declaration order, so slot 0 to
// 2 are QueryInterface, AddRef and Release, and a dispatch interface adds
// slots 3 to 6 before its own methods (slot 7 on).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/string.h"
#include "platform/com/types.h"

namespace corvane::com {

inline constexpr Guid kIidUnknown = Guid::of("{00000000-0000-0000-C000-000000000046}");
inline constexpr Guid kIidClassFactory = Guid::of("{00000001-0000-0000-C000-000000000046}");
inline constexpr Guid kIidDispatch = Guid::of("{00020400-0000-0000-C000-000000000046}");

class IUnknown {
 public:
  virtual HResult QueryInterface(const Guid& iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Names resolve to dispatch ids, which are the methods' slots. Late-bound
// calls (Invoke) are not offered: every caller calls through the slots.
class IDispatch : public IUnknown {
 public:
  virtual HResult GetTypeInfoCount(std::uint32_t* count) = 0;
  virtual HResult GetTypeInfo(std::uint32_t index, std::uint32_t locale, void** info) = 0;
  virtual HResult GetIDsOfNames(const Guid& reserved, Bstr* names, std::uint32_t count, std::uint32_t locale,
                                std::int32_t* ids) = 0;
  virtual HResult Invoke(std::int32_t id, void* arguments, void* result) = 0;

 protected:
  ~IDispatch() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HResult CreateInstance(IUnknown* outer, const Guid& iid, void** out) = 0;
  virtual HResult LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// The entry point every server library exports, by this name with C linkage:
// the class object (an IClassFactory, or another interface it answers) of
// a class the library serves, kClassNotAvailable for any other class.
using ServerEntry = HResult (*)(const Guid* clsid, const Guid* iid, void** out);
inline constexpr std::string_view kServerEntryName = "corvane_com_class_object";

}  // namespace corvane::com
