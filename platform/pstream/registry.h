// The class registry: from a class name to what builds, writes and reads
// its objects. A library registers its persistent classes when it starts
// and removes them when it unloads, most simply by holding one
// ClassRegistration per class for as long as it is loaded.
//
// The registry serves the window thread only; it has no lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/pstream/streamable.h"

namespace corvane::pstream {

struct ClassEntry {
  std::string name;      // written before every object of the class
  std::type_index type;  // the class itself (an object's dynamic class finds its entry)
  std::uint32_t version;
  std::unique_ptr<TStreamableBase> (*build)();
  void (*write)(opstream& os, const TStreamableBase& object);
  void (*read)(ipstream& is, TStreamableBase& object, std::uint32_t version);
};

template <Persistent T>
ClassEntry classEntry(std::string name) {
  return ClassEntry{
      std::move(name),
      typeid(T),
      T::Streamer::ClassVersion(),
      [] { return std::unique_ptr<TStreamableBase>(new T(streamableInit)); },
      // The registry found this entry by the object's dynamic class, so
      // the casts cannot fail. Writing only reads the object; the streamer
      // takes it as its class's object either way.
      [](opstream& os, const TStreamableBase& object) {
        typename T::Streamer(const_cast<T&>(dynamic_cast<const T&>(object))).Write(os);
      },
      [](ipstream& is, TStreamableBase& object, std::uint32_t version) {
        typename T::Streamer(dynamic_cast<T&>(object)).Read(is, version);
      }};
}

// False, and nothing changed, when the name or the class is registered
// already: two libraries never share a class name.
bool registerClass(ClassEntry entry);
void unregisterClass(std::string_view name);

const ClassEntry* findClass(std::string_view name);
const ClassEntry* findClass(const std::type_info& type);

// Registers T under `name` while it lives.
template <Persistent T>
class ClassRegistration {
 public:
  explicit ClassRegistration(std::string name)
      : name_(name), registered_(registerClass(classEntry<T>(std::move(name)))) {}
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;
  ~ClassRegistration() {
    if (registered_) unregisterClass(name_);
  }
  bool registered() const { return registered_; }

 private:
  std::string name_;
  bool registered_;
};

}  // namespace corvane::pstream
