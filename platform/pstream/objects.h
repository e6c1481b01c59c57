// Objects in the stream: by pointer, in place, and the parts of a class's
// bases. The layout is in docs/object-streams.md.
//
// By pointer an object is written once, as a record with its class name,
// class version and fields; later pointers to it are references, and a null
// pointer is a single byte. In place (by reference) the record is written
// even when the object was written before, and the reader fills an existing
// object of the same class.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/streamable.h"

namespace corvane::pstream {

inline void writePtr(opstream& os, const TStreamableBase* object) { os.writeObject(object); }
inline void writeRef(opstream& os, const TStreamableBase& object) { os.writeObjectRecord(object); }
inline void readRef(ipstream& is, TStreamableBase& object) { is.readObjectRecord(object); }

// Whether an object read is of the class the caller asked for.
template <class T>
bool isA(const TStreamableBase& object) {
  if constexpr (std::is_base_of_v<T, TStreamableBase>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&object) != nullptr;
  }
}

// Reads an object pointer as a T: none for a null pointer, and none with the
// stream in error (wrong_class) for an object of another class. A new object
// belongs to the caller (ownership rule in ipstream.h); a reference gives an
// object read before, which belongs to whoever took it first.
template <class T>
void readPtr(ipstream& is, T*& out) {
  out = dynamic_cast<T*>(is.readObject(isA<T>, false));
}

// readPtr for a pointer the caller owns (its destructor deletes the object):
// only a new object or null is accepted. A reference would give one object
// two owners, or an object its own owner, so it puts the stream in error
// (second_owner). The owner is therefore the first to write the object.
template <class T>
void readOwnedPtr(ipstream& is, T*& out) {
  out = dynamic_cast<T*>(is.readObject(isA<T>, true));
}

// A plain base part: its class version as a 32-bit word (none in a format-0
// stream, where it reads as 0), then the base's fields.
template <HasStreamer Base>
void writeBase(opstream& os, const Base& object) {
  os.writeBaseVersion(Base::Streamer::ClassVersion());
  if (os.good()) typename Base::Streamer(const_cast<Base&>(object)).Write(os);
}

template <HasStreamer Base>
void readBase(ipstream& is, Base& object) {
  const std::uint32_t version = is.readBaseVersion();
  if (is.good()) typename Base::Streamer(object).Read(is, version);
}

// A virtual base part: written once per object, as the marker 2, the
// version word and the fields; wherever the same object's part comes again,
// the single byte 1.
template <HasStreamer Base>
void writeVirtualBase(opstream& os, const Base& object) {
  if (os.beginVirtualBase(&object, typeid(Base), Base::Streamer::ClassVersion())) {
    typename Base::Streamer(const_cast<Base&>(object)).Write(os);
  }
}

template <HasStreamer Base>
void readVirtualBase(ipstream& is, Base& object) {
  std::uint32_t version = 0;
  if (is.beginVirtualBase(&object, typeid(Base), version)) {
    typename Base::Streamer(object).Read(is, version);
  }
}

}  // namespace corvane::pstream
