/*
 * Keeps the class entries in two maps held in step: by_name owns each entry under its name, and
 * name_of leads from a class to that name. A lookup by class goes through the name.
 */
#include "platform/pstream/registry.h"

#include <map>
#include <unordered_map>

namespace corvane::pstream {
namespace {

struct Registry {
  std::map<std::string, ClassEntry, std::less<>> by_name;
  std::unordered_map<std::type_index, std::string> name_of;
};

// Built on the first call, so registrations made while globals start up find it ready.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

bool registerClass(ClassEntry entry) {
  Registry& r = registry();
  if (r.by_name.contains(entry.name) || r.name_of.contains(entry.type)) return false;
  r.name_of.emplace(entry.type, entry.name);
  std::string name = entry.name;
  r.by_name.emplace(std::move(name), std::move(entry));
  return true;
}

void unregisterClass(std::string_view name) {
  Registry& r = registry();
  const auto it = r.by_name.find(name);
  if (it == r.by_name.end()) return;
  // Uses the entry's type before erasing the entry that holds it.
  r.name_of.erase(it->second.type);
  r.by_name.erase(it);
}

const ClassEntry* findClass(std::string_view name) {
  const Registry& r = registry();
  const auto it = r.by_name.find(name);
  return it == r.by_name.end() ? nullptr : &it->second;
}

const ClassEntry* findClass(const std::type_info& type) {
  const Registry& r = registry();
  const auto it = r.name_of.find(type);
  return it == r.name_of.end() ? nullptr : findClass(it->second);
}

}  // namespace corvane::pstream
