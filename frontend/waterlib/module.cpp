// The library's module object: its name and the address the library was
// loaded at, found once the first time it is asked for.
#include <dlfcn.h>

#include "frontend/waterlib/vapo.h"

extern "C" const struct VapoModule* GetVapoModule(void) {
  static const VapoModule module = [] {
    Dl_info info{};
    void* base = dladdr(reinterpret_cast<void*>(&GetVapoModule), &info) != 0 ? info.dli_fbase : nullptr;
    return VapoModule{"VAPO.DLL", base};
  }();
  return &module;
}
