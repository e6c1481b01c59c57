// What a persistent class brings.
//
// A persistent class derives from TStreamableBase (virtually where the base
// can arrive along two routes), has a constructor taking StreamableInit that
// builds an empty object for the reader to fill, and a nested class
// `Streamer` that writes and reads its own fields:
//
//   class TComponent : public pstream::TStreamableBase {
//    public:
//     explicit TComponent(pstream::StreamableInit);
//     class Streamer : public pstream::Streamer<TComponent> {
//      public:
//       using pstream::Streamer<TComponent>::Streamer;
//       static std::uint32_t ClassVersion() { return 1; }
//       void Write(pstream::opstream& os) const;
//       void Read(pstream::ipstream& is, std::uint32_t version);
//     };
//   };
//
// `Read` gets the version the record was written with and reads what that
// version holds. A class joins the registry under its name (registry.h)
// before its objects are written or read.
#pragma once

#include <concepts>
#include <cstdint>

namespace corvane::pstream {

class ipstream;
class opstream;

class TStreamableBase {
 public:
  virtual ~TStreamableBase() = default;
};

// Selects the constructor that builds an empty object for the reader.
struct StreamableInit {};
inline constexpr StreamableInit streamableInit{};

// Base of a class's streamer: the object whose fields it writes or reads.
template <class T>
class Streamer {
 public:
  explicit Streamer(T& object) : object_(object) {}
  T& GetObject() const { return object_; }

 private:
  T& object_;
};

// A class that can be written as a base part or a whole object.
template <class T>
concept HasStreamer =
    requires(T& object, opstream& os, ipstream& is, std::uint32_t version) {
      { T::Streamer::ClassVersion() } -> std::convertible_to<std::uint32_t>;
      { typename T::Streamer(object).Write(os) };
      { typename T::Streamer(object).Read(is, version) };
    };

// A class whose objects the reader can build by name.
template <class T>
concept Persistent = HasStreamer<T> && std::derived_from<T, TStreamableBase> &&
                     std::constructible_from<T, StreamableInit>;

}  // namespace corvane::pstream
