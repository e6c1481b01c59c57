/*
 * Writes values little-endian and objects as tagged records, in the layout ipstream reads. Every
 * write goes through writeBytes, which does nothing once the stream is in error. A failed stream
 * therefore stops growing. writeObject maps each object's complete address to an index counted up
 * from 0 as records start. A second pointer to the same object thus becomes a '#' reference,
 * matching the order the reader rebuilds. omemstream appends to a vector, and ofilestream writes a
 * file and reports a failed close.
 */
#include "platform/pstream/opstream.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/pstream/registry.h"

namespace corvane::pstream {

// The format is set here so that the derived constructors' writeVersion writes it.
opstream::opstream(std::uint8_t format) { setFormatVersion(format); }

void opstream::writeVersion() {
  // A format above kFormatVersion fails the stream, so the mark that follows is not written.
  if (formatVersion() > kFormatVersion) fail(StreamError::bad_mark);
  writeBytes(kMarkBytes.data(), kMarkBytes.size());
  writeByte(formatVersion());
}

void opstream::writeBytes(const void* from, std::size_t n) {
  if (!good() || n == 0) return;
  if (!put(static_cast<const std::uint8_t*>(from), n)) fail(StreamError::write_failed);
}

void opstream::writeByte(std::uint8_t v) { writeBytes(&v, 1); }

void opstream::writeWord16(std::uint16_t v) {
  const std::array<std::uint8_t, 2> b = {static_cast<std::uint8_t>(v),
                                         static_cast<std::uint8_t>(v >> 8)};
  writeBytes(b.data(), b.size());
}

void opstream::writeWord32(std::uint32_t v) {
  const std::array<std::uint8_t, 4> b = {
      static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
      static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  writeBytes(b.data(), b.size());
}

void opstream::writeWord(std::uint32_t v) {
  if (formatVersion() == kOldestFormat) {
    // Only the low 16 bits survive in format 0.
    writeWord16(static_cast<std::uint16_t>(v));
  } else {
    writeWord32(v);
  }
}

void opstream::writeFloat(float v) { writeWord32(std::bit_cast<std::uint32_t>(v)); }

// Low word first: 2.0 becomes the bytes 00000000 00000040, as in the golden stream.
void opstream::writeDouble(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  writeWord32(static_cast<std::uint32_t>(bits));
  writeWord32(static_cast<std::uint32_t>(bits >> 32));
}

void opstream::writeString(std::string_view s) {
  // A string the length word cannot hold (or that would read as null) is
  // refused rather than cut.
  if (s.size() >= kNullString) {
    fail(StreamError::too_long);
    return;
  }
  writeWord32(static_cast<std::uint32_t>(s.size()));
  writeBytes(s.data(), s.size());
}

void opstream::writeChars(const char* s) {
  if (s == nullptr) {
    // The null length word reads back as null through readChars and as empty through readString.
    writeWord32(kNullString);
  } else {
    writeString(std::string_view(s, std::strlen(s)));
  }
}

void opstream::writePoint(TPoint p) {
  writeInt32(p.x);
  writeInt32(p.y);
}

void opstream::writeRect(const TRect& r) {
  writeInt32(r.left);
  writeInt32(r.top);
  writeInt32(r.right);
  writeInt32(r.bottom);
}

void opstream::writeBaseVersion(std::uint32_t version) {
  // Nothing is written in format 0; the reader then takes the version as 0.
  if (formatVersion() != kOldestFormat) writeWord32(version);
}

void opstream::writeObject(const TStreamableBase* object) {
  if (!good()) return;
  if (object == nullptr) {
    writeByte(kNullTag);
    return;
  }
  // An object is known by its full address, whichever base it is handed as.
  const auto known = index_of_.find(dynamic_cast<const void*>(object));
  if (known != index_of_.end()) {
    writeByte(kReferenceTag);
    writeWord32(known->second);
    return;
  }
  writeObjectRecord(*object);
}

void opstream::writeObjectRecord(const TStreamableBase& object) {
  if (!good()) return;
  const ClassEntry* entry = findClass(typeid(object));
  if (entry == nullptr) {
    fail(StreamError::unregistered_class);
    return;
  }
  // Registered before its fields, so that its parts can refer back to it.
  const std::uint32_t index = next_index_++;
  index_of_[dynamic_cast<const void*>(&object)] = index;
  // A record is its tag, its class name, its version word (absent in format 0), the class's
  // fields, then the end byte.
  inRecord(index, [&] {
    writeByte(kRecordTag);
    writeString(entry->name);
    writeBaseVersion(entry->version);
    entry->write(*this, object);
    writeByte(kRecordEnd);
  });
  // The hook counts only records that were written completely.
  if (good()) objectDone();
}

bool opstream::beginVirtualBase(const void* part, std::type_index type, std::uint32_t version) {
  if (!good()) return false;
  // The first time this part of the object comes, marker 2 and the version are written and the
  // fields follow. Every later time, only marker 1 is written.
  if (!firstVirtualBase(part, type)) {
    writeByte(kBaseAlreadyWritten);
    return false;
  }
  writeByte(kBaseFollows);
  writeBaseVersion(version);
  return good();
}

omemstream::omemstream(std::uint8_t format) : opstream(format) { writeVersion(); }

bool omemstream::put(const std::uint8_t* bytes, std::size_t n) {
  bytes_.insert(bytes_.end(), bytes, bytes + n);
  // Appending to the vector cannot fail here.
  return true;
}

ofilestream::ofilestream(const std::filesystem::path& file, std::uint8_t format)
    : opstream(format), file_(file, std::ios::binary | std::ios::trunc) {
  if (!file_) {
    fail(StreamError::open_failed);
    return;
  }
  writeVersion();
}

void ofilestream::close() {
  // Calling close again does nothing once the file is closed.
  if (!file_.is_open()) return;
  file_.close();
  // Data still buffered is written on close, so a failed close is a failed write.
  if (!file_) fail(StreamError::write_failed);
}

bool ofilestream::put(const std::uint8_t* bytes, std::size_t n) {
  file_.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));
  // Any failure of the file stream fails the write.
  return static_cast<bool>(file_);
}

}  // namespace corvane::pstream
