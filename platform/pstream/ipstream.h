// The input stream: reads what an opstream wrote.
//
// Documents are outside input. Every read checks what remains: when the
// bytes run out, or a count, length, marker, class or reference makes no
// sense, the stream goes into its error state, and from then on every read
// gives zero, an empty string or no object and consumes nothing. A class's
// reader may therefore read its fields straight through and leave the
// verdict to the stream; it takes counts through readCount, so that no
// count makes it allocate more than the stream could fill.
//
// Ownership of objects read by pointer (objects.h): an object the stream
// hands out belongs to the caller at once, also if the stream fails later;
// an object whose own record fails is deleted by the stream before it hands
// out none, and with it (through its destructor) whatever it had taken.
// The stream knows the objects it read by address until it is destroyed, so
// a reader deletes objects it read only after the whole read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/pstream/geometry.h"
#include "platform/pstream/layout.h"
#include "platform/pstream/stream_state.h"
#include "platform/pstream/streamable.h"

namespace corvane::pstream {

class ipstream : public StreamState {
 public:
  virtual ~ipstream() = default;

  std::uint8_t readByte();
  std::uint16_t readWord16();
  std::uint32_t readWord32();
  std::int32_t readInt32() { return static_cast<std::int32_t>(readWord32()); }
  // 16 bits in a format-0 stream, 32 bits otherwise.
  std::uint32_t readWord();
  bool readBool() { return readWord32() != 0; }  // any non-zero word is true
  float readFloat();
  double readDouble();
  // A number that stands for a quantity (a property's value, a fraction, a
  // coordinate): NaN or an infinity refuses the read, naming `what` ("the
  // value of PIN is not a number"). readFloat and readDouble keep any bits.
  float readFiniteFloat(std::string_view what);
  double readFiniteDouble(std::string_view what);
  void readBytes(void* to, std::size_t n);
  // A null string reads as empty here and as null through readChars.
  std::string readString();
  std::unique_ptr<char[]> readChars();
  TPoint readPoint();
  TRect readRect();
  COLORREF readColor() { return readWord32(); }

  // A 32-bit count of items of at least `bytes_each` bytes each; a count
  // the rest of the stream cannot hold puts the stream in error (too_long)
  // and reads as 0. checkCount applies the same test to a count read
  // otherwise (a `readWord`).
  std::uint32_t readCount(std::size_t bytes_each);
  std::uint32_t checkCount(std::uint64_t count, std::size_t bytes_each);
  std::uint64_t remaining() const { return remaining_; }
  // A class's reader refuses what it read (bad_value): the read fails as
  // on damaged input, with the reason given (which says what was wrong
  // with which value) or a general one.
  void refuse() { fail(StreamError::bad_value); }
  void refuse(std::string reason) { fail(StreamError::bad_value, std::move(reason)); }

  // The building blocks of objects.h.
  // Reads an object pointer: null, a reference or an object record. `fits`
  // tells whether the object is of the class the caller wants; `owned` asks
  // for a new object only (the caller will own it, so a reference to an
  // object read before is refused).
  using Fits = bool (*)(const TStreamableBase&);
  TStreamableBase* readObject(Fits fits, bool owned);
  // Reads an object record into an existing object of the same class.
  void readObjectRecord(TStreamableBase& object);
  // A base part's version word (0 in a format-0 stream, which has none).
  std::uint32_t readBaseVersion();
  // Reads the marker of a virtual base part (and its version) and tells
  // whether the part's fields follow.
  bool beginVirtualBase(const void* part, std::type_index type, std::uint32_t& version);

 protected:
  ipstream() = default;
  // Reads the stream mark; the derived stream calls it once it can read.
  void readVersion(std::uint64_t size);
  // Takes exactly n bytes from the source (the caller has checked that
  // they remain); false when the source failed.
  virtual bool take(std::uint8_t* to, std::size_t n) = 0;

 private:
  struct Record {
    std::string class_name;
    std::uint32_t version = 0;
  };
  std::optional<std::uint32_t> readLength();  // none for a null string or in error
  Record readRecordHead();
  void readRecordBody(const Record& head, TStreamableBase& object, void (*read)(ipstream&, TStreamableBase&, std::uint32_t));

  std::uint64_t remaining_ = 0;
  std::vector<TStreamableBase*> objects_;  // by index; null once a failed object is deleted
};

class imemstream : public ipstream {
 public:
  explicit imemstream(std::vector<std::uint8_t> bytes);

 protected:
  bool take(std::uint8_t* to, std::size_t n) override;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Reads a binary file; the stream is in error (open_failed) when the file
// cannot be opened.
class ifilestream : public ipstream {
 public:
  explicit ifilestream(const std::filesystem::path& file);

 protected:
  bool take(std::uint8_t* to, std::size_t n) override;

 private:
  std::ifstream file_;
};

}  // namespace corvane::pstream
