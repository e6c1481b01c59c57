// What a server library needs to implement its objects: reference
// counting, the dispatch slots (names resolve to slots) and a class factory.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/string.h"
#include "platform/com/unknown.h"

namespace corvane::com {

// The dispatch id of a method name: its slot, counting `names` from
// `first_slot`; -1 for a name the interface does not have.
std::int32_t slot_of(std::span<const std::string_view> names, std::int32_t first_slot, std::string_view name);

// Implements slots 0 to 6 of a dispatch interface `I` with identifier `iid`
// whose own methods, from slot 7, are named by `names`.
template <class I, const Guid& iid, const auto& names>
class DispatchObject : public I {
 public:
  virtual ~DispatchObject() = default;

  HResult QueryInterface(const Guid& wanted, void** out) override {
    if (out == nullptr) return kPointer;
    if (wanted == iid || wanted == kIidDispatch || wanted == kIidUnknown) {
      *out = static_cast<I*>(this);
      this->AddRef();
      return kOk;
    }
    *out = nullptr;
    return kNoInterface;
  }
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HResult GetTypeInfoCount(std::uint32_t* count) override {
    if (count == nullptr) return kPointer;
    *count = 0;
    return kOk;
  }
  HResult GetTypeInfo(std::uint32_t, std::uint32_t, void** info) override {
    if (info != nullptr) *info = nullptr;
    return kNotImplemented;
  }
  HResult GetIDsOfNames(const Guid&, Bstr* in, std::uint32_t count, std::uint32_t, std::int32_t* ids) override {
    if (in == nullptr || ids == nullptr) return kPointer;
    HResult hr = kOk;
    for (std::uint32_t i = 0; i < count; ++i) {
      ids[i] = slot_of(names, 7, from_bstr(in[i]));
      if (ids[i] < 0) hr = kUnknownName;
    }
    return hr;
  }
  HResult Invoke(std::int32_t, void*, void*) override { return kNotImplemented; }

 private:
  std::atomic<std::uint32_t> refs_{1};
};

// The class factory of `T`, a DispatchObject: one static instance per class.
template <class T, const Guid& iid>
class Factory final : public IClassFactory {
 public:
  HResult QueryInterface(const Guid& wanted, void** out) override {
    if (out == nullptr) return kPointer;
    if (wanted == kIidClassFactory || wanted == kIidUnknown) {
      *out = static_cast<IClassFactory*>(this);
      return kOk;
    }
    *out = nullptr;
    return kNoInterface;
  }
  std::uint32_t AddRef() override { return 2; }
  std::uint32_t Release() override { return 1; }
  HResult CreateInstance(IUnknown* outer, const Guid& wanted, void** out) override {
    if (out == nullptr) return kPointer;
    *out = nullptr;
    if (outer != nullptr) return kNoAggregation;
    T* object = new T();
    const HResult hr = object->QueryInterface(wanted, out);
    object->Release();
    return hr;
  }
  HResult LockServer(bool) override { return kOk; }
};

// The body of a library's entry point for a library that serves one class.
inline HResult serve_class(const Guid& served, IClassFactory& factory, const Guid* clsid, const Guid* iid,
                           void** out) {
  if (clsid == nullptr || iid == nullptr || out == nullptr) return kPointer;
  *out = nullptr;
  if (*clsid != served) return kClassNotAvailable;
  return factory.QueryInterface(*iid, out);
}

}  // namespace corvane::com

// Declares the library's entry point (kServerEntryName), the one symbol a
// server library exports.
#define CORVANE_COM_SERVER_ENTRY                                                                     \
  extern "C" __attribute__((visibility("default"))) corvane::com::HResult corvane_com_class_object( \
      const corvane::com::Guid* clsid, const corvane::com::Guid* iid, void** out)
