// The output stream: primitives in little-endian order, object records.
// Once the stream is in its error state nothing more is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pstream/geometry.h"
#include "platform/pstream/layout.h"
#include "platform/pstream/stream_state.h"
#include "platform/pstream/streamable.h"

namespace corvane::pstream {

class opstream : public StreamState {
 public:
  virtual ~opstream() = default;

  void writeByte(std::uint8_t v);
  void writeWord16(std::uint16_t v);
  void writeWord32(std::uint32_t v);
  void writeInt32(std::int32_t v) { writeWord32(static_cast<std::uint32_t>(v)); }
  // 16 bits in a format-0 stream, 32 bits otherwise.
  void writeWord(std::uint32_t v);
  void writeBool(bool v) { writeWord32(v ? 1 : 0); }  // always a 32-bit word
  void writeFloat(float v);                           // its 4 bytes as they are
  void writeDouble(double v);
  void writeBytes(const void* from, std::size_t n);
  // The string form: a 32-bit byte count, then the bytes. A null character
  // string has the count kNullString and no bytes.
  void writeString(std::string_view s);
  void writeChars(const char* s);
  void writePoint(TPoint p);
  void writeRect(const TRect& r);
  void writeColor(COLORREF c) { writeWord32(c); }

  // The building blocks of objects.h.
  // An object record, or a reference when the object was written before.
  void writeObject(const TStreamableBase* object);
  // An object record even when the object was written before.
  void writeObjectRecord(const TStreamableBase& object);
  // A base part's version word (none in a format-0 stream).
  void writeBaseVersion(std::uint32_t version);
  // Writes the marker of a virtual base part (and its version word) and
  // tells whether the part's fields are to follow: only the first time for
  // this object's part, and never in the error state.
  bool beginVirtualBase(const void* part, std::type_index type, std::uint32_t version);

 protected:
  explicit opstream(std::uint8_t format);
  // Writes the stream mark; the derived stream calls it once it can write.
  void writeVersion();
  // Hands bytes to the destination; false when it refused them.
  virtual bool put(const std::uint8_t* bytes, std::size_t n) = 0;

 private:
  std::unordered_map<const void*, std::uint32_t> index_of_;  // by the object's full address
  std::uint32_t next_index_ = 0;
};

// Collects the bytes in memory (the clipboard, tests).
class omemstream : public opstream {
 public:
  explicit omemstream(std::uint8_t format = kFormatVersion);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 protected:
  bool put(const std::uint8_t* bytes, std::size_t n) override;

 private:
  std::vector<std::uint8_t> bytes_;
};

// Writes a binary file; an existing file is truncated. The stream is in
// error (open_failed) when the file cannot be opened.
class ofilestream : public opstream {
 public:
  explicit ofilestream(const std::filesystem::path& file, std::uint8_t format = kFormatVersion);
  // Flushes and closes; a failure shows as write_failed. The destructor
  // closes too, but only close() tells.
  void close();

 protected:
  bool put(const std::uint8_t* bytes, std::size_t n) override;

 private:
  std::ofstream file_;
};

}  // namespace corvane::pstream
