#include "platform/com/safearray.h"

#include <cstdlib>

#include "platform/com/string.h"

namespace corvane::com {

namespace {

std::size_t element_size(VarType t) {
  switch (t) {
    case VarType::Int32: return sizeof(std::int32_t);
    case VarType::Double: return sizeof(double);
    case VarType::String: return sizeof(Bstr);
  }
  return 0;
}

// The element's slot, or the failure that prevents reaching it.
template <class T>
HResult slot(const SafeArray* a, VarType type, std::int32_t index, T*& out) {
  if (a == nullptr) return kPointer;
  if (a->type != type) return kBadVarType;
  const std::int64_t offset = static_cast<std::int64_t>(index) - a->lower;
  if (offset < 0 || offset >= static_cast<std::int64_t>(a->count)) return kBadIndex;
  out = static_cast<T*>(a->data) + offset;
  return kOk;
}

}  // namespace

SafeArray* create_vector(VarType type, std::int32_t lower, std::uint32_t count) {
  const std::size_t size = element_size(type);
  if (size == 0) return nullptr;
  auto* a = static_cast<SafeArray*>(std::malloc(sizeof(SafeArray)));
  if (a == nullptr) return nullptr;
  a->data = std::calloc(count == 0 ? 1 : count, size);
  if (a->data == nullptr) {
    std::free(a);
    return nullptr;
  }
  a->type = type;
  a->lower = lower;
  a->count = count;
  return a;
}

void destroy(SafeArray* a) {
  if (a == nullptr) return;
  if (a->type == VarType::String) {
    auto* strings = static_cast<Bstr*>(a->data);
    for (std::uint32_t i = 0; i < a->count; ++i) free_string(strings[i]);
  }
  std::free(a->data);
  std::free(a);
}

std::int32_t lower_bound(const SafeArray& a) { return a.lower; }
std::int32_t upper_bound(const SafeArray& a) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(a.lower) + a.count - 1);
}

HResult put_text(SafeArray* a, std::int32_t index, std::string_view ansi) {
  Bstr* p = nullptr;
  if (const HResult hr = slot(a, VarType::String, index, p); failed(hr)) return hr;
  Bstr copy = to_bstr(ansi);
  if (copy == nullptr) return kOutOfMemory;
  free_string(*p);
  *p = copy;
  return kOk;
}

HResult put_double(SafeArray* a, std::int32_t index, double value) {
  double* p = nullptr;
  if (const HResult hr = slot(a, VarType::Double, index, p); failed(hr)) return hr;
  *p = value;
  return kOk;
}

HResult put_int(SafeArray* a, std::int32_t index, std::int32_t value) {
  std::int32_t* p = nullptr;
  if (const HResult hr = slot(a, VarType::Int32, index, p); failed(hr)) return hr;
  *p = value;
  return kOk;
}

HResult get_text(const SafeArray* a, std::int32_t index, std::string& ansi) {
  Bstr* p = nullptr;
  if (const HResult hr = slot(a, VarType::String, index, p); failed(hr)) return hr;
  ansi = from_bstr(*p);
  return kOk;
}

HResult get_double(const SafeArray* a, std::int32_t index, double& value) {
  double* p = nullptr;
  if (const HResult hr = slot(a, VarType::Double, index, p); failed(hr)) return hr;
  value = *p;
  return kOk;
}

HResult get_int(const SafeArray* a, std::int32_t index, std::int32_t& value) {
  std::int32_t* p = nullptr;
  if (const HResult hr = slot(a, VarType::Int32, index, p); failed(hr)) return hr;
  value = *p;
  return kOk;
}

}  // namespace corvane::com
