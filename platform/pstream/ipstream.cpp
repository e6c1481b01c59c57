/*
 * Reads the little-endian layout that opstream writes, checking every length and count against the
 * bytes left so that damaged input puts the stream in its error state instead of reading or
 * allocating past the end. readVersion sets that byte budget and checks the mark, and readBytes is
 * the one gate that each fixed-size read passes through, zero-filling its output once the stream
 * has failed. Objects come through readObject or readObjectRecord: they read a record head, find
 * the class, and hand over to readRecordBody. readRecordBody gives the object its index before its
 * fields are read, so later '#' references resolve to it. imemstream and ifilestream only supply
 * take.
 */
#include "platform/pstream/ipstream.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/pstream/registry.h"

namespace corvane::pstream {

namespace {

// A class name as the reason shows it: a damaged name may hold any bytes,
// so only printable ones are shown, and not too many.
std::string Shown(std::string_view name) {
  // A 50-byte name shows as its first 40 bytes plus "...", with each byte outside space to tilde
  // shown as '?'.
  constexpr std::size_t kMostShown = 40;
  std::string shown;
  for (const char c : name.substr(0, kMostShown)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (name.size() > kMostShown) shown += "...";
  return shown;
}

// What is wrong with a number that is not finite.
std::string NotFinite(std::string_view what, double value) {
  return std::string(what) + (std::isnan(value) ? " is not a number" : " is infinite");
}

}  // namespace

// The budget is set before the mark is read, so the three mark bytes and the format byte count
// against it. Formats 0 and 1 are accepted and anything higher is refused.
void ipstream::readVersion(std::uint64_t size) {
  remaining_ = size;
  std::array<std::uint8_t, kMarkBytes.size()> mark{};
  readBytes(mark.data(), mark.size());
  const std::uint8_t format = readByte();
  if (mark != kMarkBytes || format > kFormatVersion) {
    fail(StreamError::bad_mark);
    return;
  }
  setFormatVersion(format);
}

void ipstream::readBytes(void* to, std::size_t n) {
  if (n == 0) return;
  auto* out = static_cast<std::uint8_t*>(to);
  // Checked before take, so the source is never asked for more than the declared size. For
  // imemstream this keeps memcpy inside the vector.
  if (good() && n > remaining_) fail(StreamError::truncated);
  if (good() && !take(out, n)) fail(StreamError::truncated);
  // Once in error, the caller gets zeros, and neither the source nor remaining_ moves.
  if (!good()) {
    std::memset(out, 0, n);
    return;
  }
  remaining_ -= n;
}

std::uint8_t ipstream::readByte() {
  std::uint8_t b = 0;
  readBytes(&b, 1);
  return b;
}

std::uint16_t ipstream::readWord16() {
  std::array<std::uint8_t, 2> b{};
  readBytes(b.data(), b.size());
  // Low byte first: the bytes 34 12 give 0x1234.
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t ipstream::readWord32() {
  std::array<std::uint8_t, 4> b{};
  readBytes(b.data(), b.size());
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
         std::uint32_t{b[3]} << 24;
}

std::uint32_t ipstream::readWord() {
  return formatVersion() == kOldestFormat ? readWord16() : readWord32();
}

// Keeps any bit pattern, NaN included.
float ipstream::readFloat() { return std::bit_cast<float>(readWord32()); }

float ipstream::readFiniteFloat(std::string_view what) {
  const float value = readFloat();
  // The four bytes are consumed either way; a non-finite value fails the stream and reads as 0.
  if (!std::isfinite(value)) fail(StreamError::bad_value, NotFinite(what, value));
  return good() ? value : 0.0f;
}

double ipstream::readFiniteDouble(std::string_view what) {
  const double value = readDouble();
  if (!std::isfinite(value)) fail(StreamError::bad_value, NotFinite(what, value));
  return good() ? value : 0.0;
}

// Low word first, as writeDouble puts it. The golden bytes 00000000 0000e03f give high 0x3FE00000,
// low 0, which is 0.5.
double ipstream::readDouble() {
  const std::uint64_t low = readWord32();
  const std::uint64_t high = readWord32();
  return std::bit_cast<double>(high << 32 | low);
}

std::optional<std::uint32_t> ipstream::readLength() {
  const std::uint32_t n = readWord32();
  // A null string ends here without putting the stream in error.
  if (!good() || n == kNullString) return std::nullopt;
  // A claimed length of 1000 with 10 bytes left fails here, before any buffer of 1000 is made.
  if (n > remaining_) {
    fail(StreamError::too_long, "a text of " + std::to_string(n) + " bytes, which the rest of the file cannot hold");
    return std::nullopt;
  }
  return n;
}

std::string ipstream::readString() {
  const auto n = readLength();
  if (!n) return {};
  std::string s(*n, '\0');
  readBytes(s.data(), s.size());
  return good() ? s : std::string();
}

std::unique_ptr<char[]> ipstream::readChars() {
  const auto n = readLength();
  if (!n) return nullptr;
  // The extra byte is the terminator; make_unique value-initialises the array, so it is already
  // zero.
  auto s = std::make_unique<char[]>(std::size_t{*n} + 1);
  readBytes(s.get(), *n);
  return good() ? std::move(s) : nullptr;
}

TPoint ipstream::readPoint() {
  TPoint p;
  p.x = readInt32();
  p.y = readInt32();
  return p;
}

TRect ipstream::readRect() {
  TRect r;
  r.left = readInt32();
  r.top = readInt32();
  r.right = readInt32();
  r.bottom = readInt32();
  return r;
}

std::uint32_t ipstream::readCount(std::size_t bytes_each) {
  return checkCount(readWord32(), bytes_each);
}

// Divides remaining_ rather than multiplying count, so no product can overflow. With 100 bytes
// left and 8 bytes each, a count of 12 passes and 13 fails.
std::uint32_t ipstream::checkCount(std::uint64_t count, std::size_t bytes_each) {
  if (!good()) return 0;
  // Items of no bytes still take no more than the rest of the stream.
  const std::uint64_t each = bytes_each == 0 ? 1 : bytes_each;
  if (count > remaining_ / each) {
    fail(StreamError::too_long, "a count of " + std::to_string(count) + ", which the rest of the file cannot hold");
    return 0;
  }
  return static_cast<std::uint32_t>(count);
}

std::uint32_t ipstream::readBaseVersion() {
  // A format-0 stream has no version word, so nothing is consumed.
  return formatVersion() == kOldestFormat ? 0 : readWord32();
}

ipstream::Record ipstream::readRecordHead() {
  Record head;
  head.class_name = readString();
  head.version = readBaseVersion();
  return head;
}

void ipstream::readRecordBody(const Record& head, TStreamableBase& object,
                              void (*read)(ipstream&, TStreamableBase&, std::uint32_t)) {
  // Registered before its fields, so that its parts and children can refer
  // back to it.
  const std::size_t index = objects_.size();
  objects_.push_back(&object);
  inRecord(static_cast<std::uint32_t>(index), [&] {
    read(*this, object, head.version);
    // A reader that consumed too few or too many bytes lands on some other byte here, so any
    // misalignment is caught at the record's end.
    if (readByte() != kRecordEnd) {
      fail(StreamError::bad_marker,
           "an object of class " + Shown(head.class_name) + " that does not end where its fields end");
    }
  });
  // The slot is nulled before the caller deletes the object, so a later reference to this index is
  // reported as dangling rather than reaching a freed address. objectDone is reached only for a
  // record that read completely.
  if (!good()) {
    objects_[index] = nullptr;
    return;
  }
  objectDone();
}

TStreamableBase* ipstream::readObject(Fits fits, bool owned) {
  if (!good()) return nullptr;
  const std::uint8_t tag = readByte();
  // Because a failed readByte yields zero, a read past the end also lands here as null.
  if (tag == kNullTag) return nullptr;  // also what a failed read gives
  if (tag == kReferenceTag) {
    const std::uint32_t index = readWord32();
    if (!good()) return nullptr;
    if (index >= objects_.size() || objects_[index] == nullptr) {
      fail(StreamError::dangling_reference,
           "a reference to object " + std::to_string(index) + ", which was never read");
    } else if (owned) {
      fail(StreamError::second_owner, "a reference to object " + std::to_string(index) + " where a new object belongs");
    } else if (!fits(*objects_[index])) {
      const TStreamableBase& referred = *objects_[index];
      // The referred object's class name is looked up only for the message, with "?" when it is
      // unregistered.
      const ClassEntry* entry = findClass(typeid(referred));
      fail(StreamError::wrong_class,
           "a reference to an object of class " + (entry ? entry->name : "?") + " where another class belongs");
    }
    return good() ? objects_[index] : nullptr;
  }
  if (tag != kRecordTag) {
    fail(StreamError::bad_marker, "an unknown object tag " + std::to_string(tag));
    return nullptr;
  }
  const Record head = readRecordHead();
  if (!good()) return nullptr;
  const ClassEntry* entry = findClass(head.class_name);
  if (entry == nullptr) {
    fail(StreamError::unknown_class, "unknown object class " + Shown(head.class_name));
    return nullptr;
  }
  std::unique_ptr<TStreamableBase> object = entry->build();
  // The class is checked before any field is read, so a wrong class fails without running its
  // reader.
  if (!fits(*object)) {
    fail(StreamError::wrong_class, "an object of class " + entry->name + " where another class belongs");
    return nullptr;
  }
  readRecordBody(head, *object, entry->read);
  // On failure the unique_ptr deletes the new object, and with it whatever it took while reading.
  return good() ? object.release() : nullptr;
}

void ipstream::readObjectRecord(TStreamableBase& object) {
  if (!good()) return;
  if (const std::uint8_t tag = readByte(); tag != kRecordTag) {
    fail(StreamError::bad_marker, "an unknown object tag " + std::to_string(tag));
    return;
  }
  const Record head = readRecordHead();
  if (!good()) return;
  // The class comes from the object's dynamic type and must match the name in the record; the
  // record cannot choose it.
  const ClassEntry* entry = findClass(typeid(object));
  if (entry == nullptr) {
    fail(StreamError::unregistered_class);
  } else if (entry->name != head.class_name) {
    fail(StreamError::wrong_class,
         "an object of class " + Shown(head.class_name) + " where " + entry->name + " belongs");
  } else {
    readRecordBody(head, object, entry->read);
  }
}

bool ipstream::beginVirtualBase(const void* part, std::type_index type, std::uint32_t& version) {
  // Reset first, so every false return leaves the version at 0.
  version = 0;
  if (!good()) return false;
  const std::uint8_t marker = readByte();
  if (!good()) return false;
  const bool first = firstVirtualBase(part, type);
  // Marker 1 for a part already read means the fields were read before: nothing follows and
  // nothing is wrong.
  if (marker == kBaseAlreadyWritten && !first) return false;
  // A part announced as written that was never read, a part read twice and
  // any other byte leave the fields after it unaligned: refused.
  if (marker != kBaseFollows || !first) {
    fail(StreamError::bad_marker, "a damaged base part of an object");
    return false;
  }
  version = readBaseVersion();
  return good();
}

imemstream::imemstream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  // The budget is the vector's size.
  readVersion(bytes_.size());
}

bool imemstream::take(std::uint8_t* to, std::size_t n) {
  // No bounds check of its own: readBytes has already checked n against remaining_, which started
  // at bytes_.size().
  std::memcpy(to, bytes_.data() + position_, n);
  position_ += n;
  return true;
}

ifilestream::ifilestream(const std::filesystem::path& file) : file_(file, std::ios::binary) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // On failure readVersion is not called, so remaining_ stays 0 and the stream stays in error.
  if (!file_ || ec) {
    fail(StreamError::open_failed);
    return;
  }
  readVersion(size);
}

bool ifilestream::take(std::uint8_t* to, std::size_t n) {
  file_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
  // False when the file yields fewer bytes than its size promised.
  return file_.gcount() == static_cast<std::streamsize>(n);
}

}  // namespace corvane::pstream
