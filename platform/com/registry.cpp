#include "platform/com/registry.h"

#include <dlfcn.h>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>


namespace corvane::com {

namespace {

struct State {
  std::vector<Registration> table;
  bool program_file_read = false;
  std::map<std::filesystem::path, void*> libraries;  // loaded once, kept until the process ends
  int init_count = 0;
  int fail_at = 0;
};

State& state() {
  static State s;
  return s;
}

void add(std::vector<Registration>& table, const Registration& r) {
  std::erase_if(table, [&](const Registration& e) { return e.progid == r.progid || e.clsid == r.clsid; });
  table.push_back(r);
}

// The registry file beside the running program.
void read_program_file() {
  State& s = state();
  if (s.program_file_read) return;
  s.program_file_read = true;
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) load_registry(program.parent_path() / kRegistryFile);
}

const Registration* find(const Guid& clsid) {
  read_program_file();
  for (const Registration& r : state().table)
    if (r.clsid == clsid) return &r;
  return nullptr;
}

void* load(const std::filesystem::path& library) {
  auto& libs = state().libraries;
  if (auto it = libs.find(library); it != libs.end()) return it->second;
  // A path with a slash: the loader opens exactly this file.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle != nullptr) libs.emplace(library, handle);
  return handle;
}

}  // namespace

void register_server(const Registration& r) {
  read_program_file();
  add(state().table, r);
}

void unregister_all() {
  state().table.clear();
  state().program_file_read = true;
}

bool load_registry(const std::filesystem::path& file) {
  read_program_file();  // what is loaded now comes after it and replaces its entries
  std::ifstream in(file);
  if (!in) return false;
  std::vector<Registration> found;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string progid, id, library;
    if (!(fields >> progid) || progid.front() == '#') continue;
    const auto clsid = (fields >> id) ? Guid::parse(id) : std::nullopt;
    if (!clsid || !(fields >> library)) return false;
    std::filesystem::path path(library);
    if (path.is_relative()) path = file.parent_path() / path;
    found.push_back({progid, *clsid, std::filesystem::absolute(path)});
  }
  for (const Registration& r : found) add(state().table, r);
  return true;
}

HResult initialize() {
  ++state().init_count;
  return state().init_count == 1 ? kOk : kFalse;
}

void uninitialize() {
  if (state().init_count > 0) --state().init_count;
}

bool initialized() { return state().init_count > 0; }

HResult clsid_from_progid(std::string_view progid, Guid& clsid) {
  read_program_file();
  std::string_view name = progid;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  for (const Registration& r : state().table) {
    if (r.progid == name) {
      clsid = r.clsid;
      return kOk;
    }
  }
  return kInvalidProgId;
}

HResult get_class_object(const Guid& clsid, const Guid& iid, void** out) {
  if (out == nullptr) return kPointer;
  *out = nullptr;
  State& s = state();
  if (s.init_count == 0) return kNotInitialized;
  if (s.fail_at > 0 && --s.fail_at == 0) return kFail;
  const Registration* r = find(clsid);
  if (r == nullptr) return kClassNotRegistered;
  void* handle = load(r->library);
  if (handle == nullptr) return kServerLoadFailed;
  auto entry = reinterpret_cast<ServerEntry>(dlsym(handle, std::string(kServerEntryName).c_str()));
  if (entry == nullptr) return kServerLoadFailed;
  return entry(&clsid, &iid, out);
}

HResult create_instance(const Guid& clsid, IUnknown* outer, const Guid& iid, void** out) {
  if (out == nullptr) return kPointer;
  *out = nullptr;
  IClassFactory* factory = nullptr;
  const HResult hr = get_class_object(clsid, kIidClassFactory, reinterpret_cast<void**>(&factory));
  if (failed(hr)) return hr;
  const HResult created = factory->CreateInstance(outer, iid, out);
  factory->Release();
  return created;
}

void fail_creation_at(int n) { state().fail_at = n > 0 ? n : 0; }

}  // namespace corvane::com
