// Creating objects of in-process servers.
//
// A server is a shared library registered under a class id and a ProgID.
// The registration is a small table: it starts from the registry file next
// to the running program (kRegistryFile, read once, when first needed) and
// tests add or replace entries with `register_server`. Creating an object
// loads the registered library by its full path (never through a search
// path), so a missing library really fails. Names that come from data are
// never registrations: only the table decides what is loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/com/types.h"
#include "platform/com/unknown.h"

namespace corvane::com {

// One line per server: "<ProgID> <{class id}> <library file>"; the file is
// taken relative to the registry file's folder unless it is absolute.
// Blank lines and lines starting with '#' are ignored.
inline constexpr std::string_view kRegistryFile = "com-servers.reg";

struct Registration {
  std::string progid;
  Guid clsid;
  std::filesystem::path library;  // absolute
};

// Adds an entry, replacing any with the same ProgID or class id.
void register_server(const Registration& r);
// Empties the table for good: the registry file beside the program is not
// read afterwards either, so that "no server registered" can be reached;
// only load_registry and register_server fill the table again.
void unregister_all();
// Reads a registry file into the table; false (and nothing added) when it
// cannot be read or a line is malformed.
bool load_registry(const std::filesystem::path& file);

// Initialisation is counted per process; creating objects needs it.
HResult initialize();
void uninitialize();
bool initialized();

// The ProgID is taken without trailing blanks.
HResult clsid_from_progid(std::string_view progid, Guid& clsid);
HResult get_class_object(const Guid& clsid, const Guid& iid, void** out);
HResult create_instance(const Guid& clsid, IUnknown* outer, const Guid& iid, void** out);

// For tests: the n-th creation from now (1 = the next one) fails as if the
// server refused it; 0 switches this off. Counts calls of get_class_object,
// through which create_instance goes.
void fail_creation_at(int n);

}  // namespace corvane::com
