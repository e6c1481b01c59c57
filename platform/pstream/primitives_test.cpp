/*
 * Round-trips every primitive through memory and through a file, and pins the exact bytes. A table
 * pairs each write with the check that reads it back. writeAll runs every write into one stream,
 * and checkAll runs every check in the same order on the reader, so each check must consume
 * exactly what its write produced. Further tests match hand-built bytes, the 16-bit word of the
 * oldest format, and the error states of files that cannot be opened or written.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "platform/pstream/test_support.h"

namespace corvane::pstream {
namespace {

using test::Bytes;

// Each of the 256 byte values once, in order, so the string carries an embedded zero and the high
// bytes; its count word is 256.
std::string allByteValues() {
  std::string s;
  for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
  return s;
}

// One case. `name` labels failures through SCOPED_TRACE, and `check` has to read back just what
// `write` wrote, since the cases sit back to back in one stream.
struct Primitive {
  const char* name;
  std::function<void(opstream&)> write;
  std::function<void(ipstream&)> check;
};

// Signed zeros and NaN payloads are compared as bits, because -0.0 equals 0.0 and a NaN equals
// nothing, so comparing values could not show them kept.
std::uint32_t floatBits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t doubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

const std::vector<Primitive>& primitives() {
  using L = std::numeric_limits<std::int32_t>;
  // Built once and shared, so writeAll and checkAll walk the same cases in the same order.
  static const std::vector<Primitive> cases = {
      {"byte 0", [](opstream& os) { os.writeByte(0); },
       [](ipstream& is) { EXPECT_EQ(is.readByte(), 0); }},
      {"byte 255", [](opstream& os) { os.writeByte(255); },
       [](ipstream& is) { EXPECT_EQ(is.readByte(), 255); }},
      {"raw bytes",
       [](opstream& os) {
         // Includes '[' and ']', the bytes that open and close object records in the Bytes layout,
         // to show that raw bytes pass untouched.
         const std::uint8_t raw[] = {0, 0x80, 0xFF, '[', ']'};
         os.writeBytes(raw, sizeof raw);
       },
       [](ipstream& is) {
         std::uint8_t raw[5] = {};
         is.readBytes(raw, sizeof raw);
         EXPECT_EQ(std::vector<std::uint8_t>(raw, raw + 5),
                   (std::vector<std::uint8_t>{0, 0x80, 0xFF, '[', ']'}));
       }},
      {"word16 max", [](opstream& os) { os.writeWord16(0xFFFF); },
       [](ipstream& is) { EXPECT_EQ(is.readWord16(), 0xFFFF); }},
      {"word32 max", [](opstream& os) { os.writeWord32(0xFFFFFFFF); },
       [](ipstream& is) { EXPECT_EQ(is.readWord32(), 0xFFFFFFFFu); }},
      {"int32 min", [](opstream& os) { os.writeInt32(L::min()); },
       [](ipstream& is) { EXPECT_EQ(is.readInt32(), L::min()); }},
      {"int32 max", [](opstream& os) { os.writeInt32(L::max()); },
       [](ipstream& is) { EXPECT_EQ(is.readInt32(), L::max()); }},
      {"word is 32 bits", [](opstream& os) { os.writeWord(0x12345678); },
       [](ipstream& is) { EXPECT_EQ(is.readWord(), 0x12345678u); }},
      {"bool", [](opstream& os) { os.writeBool(true), os.writeBool(false); },
       [](ipstream& is) {
         EXPECT_TRUE(is.readBool());
         EXPECT_FALSE(is.readBool());
       }},
      {"any non-zero word is true", [](opstream& os) { os.writeWord32(0x80000000); },
       [](ipstream& is) { EXPECT_TRUE(is.readBool()); }},
      {"float -0", [](opstream& os) { os.writeFloat(-0.0f); },
       [](ipstream& is) { EXPECT_EQ(floatBits(is.readFloat()), 0x80000000u); }},
      {"float quiet NaN with payload",
       [](opstream& os) { os.writeFloat(std::bit_cast<float>(0x7FC00001u)); },
       [](ipstream& is) { EXPECT_EQ(floatBits(is.readFloat()), 0x7FC00001u); }},
      {"float signalling NaN, sign set",
       [](opstream& os) { os.writeFloat(std::bit_cast<float>(0xFF800001u)); },
       [](ipstream& is) { EXPECT_EQ(floatBits(is.readFloat()), 0xFF800001u); }},
      {"float extremes",
       [](opstream& os) {
         os.writeFloat(std::numeric_limits<float>::denorm_min());
         os.writeFloat(std::numeric_limits<float>::max());
         os.writeFloat(-std::numeric_limits<float>::infinity());
       },
       [](ipstream& is) {
         // For these non-zero, non-NaN values equality means equal bits, and the denormal shows it
         // came back without being flushed to zero.
         EXPECT_EQ(is.readFloat(), std::numeric_limits<float>::denorm_min());
         EXPECT_EQ(is.readFloat(), std::numeric_limits<float>::max());
         EXPECT_EQ(is.readFloat(), -std::numeric_limits<float>::infinity());
       }},
      {"double -0", [](opstream& os) { os.writeDouble(-0.0); },
       [](ipstream& is) { EXPECT_EQ(doubleBits(is.readDouble()), 0x8000000000000000u); }},
      {"double NaN with payload",
       [](opstream& os) { os.writeDouble(std::bit_cast<double>(0x7FF0000000000001u)); },
       [](ipstream& is) { EXPECT_EQ(doubleBits(is.readDouble()), 0x7FF0000000000001u); }},
      {"double extremes",
       [](opstream& os) {
         os.writeDouble(std::numeric_limits<double>::denorm_min());
         os.writeDouble(std::numeric_limits<double>::lowest());
         os.writeDouble(-8888.8);
       },
       [](ipstream& is) {
         EXPECT_EQ(is.readDouble(), std::numeric_limits<double>::denorm_min());
         EXPECT_EQ(is.readDouble(), std::numeric_limits<double>::lowest());
         EXPECT_EQ(is.readDouble(), -8888.8);
       }},
      {"string of every byte value", [](opstream& os) { os.writeString(allByteValues()); },
       [](ipstream& is) { EXPECT_EQ(is.readString(), allByteValues()); }},
      {"empty string", [](opstream& os) { os.writeString(""); },
       [](ipstream& is) { EXPECT_EQ(is.readString(), ""); }},
      {"null characters stay null", [](opstream& os) { os.writeChars(nullptr); },
       [](ipstream& is) { EXPECT_EQ(is.readChars(), nullptr); }},
      {"empty characters stay empty", [](opstream& os) { os.writeChars(""); },
       [](ipstream& is) {
         // An empty text must come back non-null, unlike the null case above; the ASSERT stops the
         // check before get() is called on a null result.
         const auto s = is.readChars();
         ASSERT_NE(s, nullptr);
         EXPECT_STREQ(s.get(), "");
       }},
      {"characters, high bytes", [](opstream& os) { os.writeChars("T \xB0" "C"); },
       [](ipstream& is) { EXPECT_STREQ(is.readChars().get(), "T \xB0" "C"); }},
      {"one layout for both string forms",
       [](opstream& os) { os.writeChars(nullptr), os.writeChars("SiO2(s)"), os.writeString("N2"); },
       [](ipstream& is) {
         // The null characters read back through readString as an empty string, and a writeString
         // value reads back as characters, because both forms share the count-then-bytes layout.
         EXPECT_EQ(is.readString(), "");
         EXPECT_EQ(is.readString(), "SiO2(s)");
         EXPECT_STREQ(is.readChars().get(), "N2");
       }},
      {"points", [](opstream& os) { os.writePoint({L::min(), L::max()}), os.writePoint({-5, 7}); },
       [](ipstream& is) {
         EXPECT_EQ(is.readPoint(), (TPoint{L::min(), L::max()}));
         EXPECT_EQ(is.readPoint(), (TPoint{-5, 7}));
       }},
      {"rectangle", [](opstream& os) { os.writeRect({L::min(), -1, 0, L::max()}); },
       [](ipstream& is) { EXPECT_EQ(is.readRect(), (TRect{L::min(), -1, 0, L::max()})); }},
      {"colours", [](opstream& os) { os.writeColor(0x00FF8000), os.writeColor(0xFFFFFFFF); },
       [](ipstream& is) {
         EXPECT_EQ(is.readColor(), 0x00FF8000u);
         EXPECT_EQ(is.readColor(), 0xFFFFFFFFu);
       }},
  };
  return cases;
}

void writeAll(opstream& os) {
  for (const auto& p : primitives()) p.write(os);
  EXPECT_TRUE(os.good());
}

void checkAll(ipstream& is) {
  ASSERT_TRUE(is.good());
  for (const auto& p : primitives()) {
    SCOPED_TRACE(p.name);
    p.check(is);
  }
  EXPECT_TRUE(is.good());
  // Zero bytes left shows that the checks consumed exactly what the writes produced.
  EXPECT_EQ(is.remaining(), 0u);
}

TEST(Primitives, RoundTripInMemory) {
  omemstream os;
  writeAll(os);
  imemstream is(os.bytes());
  EXPECT_EQ(is.formatVersion(), kFormatVersion);
  checkAll(is);
}

TEST(Primitives, RoundTripThroughAFileWithTheSameBytes) {
  const std::filesystem::path file = "primitives.bin";
  {
    ofilestream os(file);
    writeAll(os);
    os.close();
    EXPECT_TRUE(os.good());
  }
  ifilestream is(file);
  checkAll(is);

  omemstream same;
  writeAll(same);
  // A second, in-memory run gives the size the file must have, mark included.
  EXPECT_EQ(std::filesystem::file_size(file), same.bytes().size());
}

// The bytes themselves: the mark, then every value little-endian.
TEST(Primitives, LittleEndianBytesAfterTheMark) {
  omemstream os;
  os.writeWord16(0x1122);
  os.writeWord32(0x33445566);
  os.writeFloat(1.5f);
  os.writeDouble(-2.0);
  os.writeChars(nullptr);
  os.writeString("ab");
  os.writeRect({1, -2, 3, -4});
  Bytes expected;
  // Expected bytes: the mark, then 22 11, then 66 55 44 33, then 1.5f as 0x3FC00000 and -2.0 as
  // 0xC000000000000000, each with its low byte first.
  expected.mark().word16(0x1122).word32(0x33445566).word32(0x3FC00000);
  // The null characters write only their count word, 0xFFFFFFFF, with no bytes, while "ab" writes
  // the count 2 and then its two bytes.
  expected.word64(0xC000000000000000).word32(0xFFFFFFFF).text("ab");
  // Negative coordinates appear in two's complement: -2 as 0xFFFFFFFE and -4 as 0xFFFFFFFC.
  expected.word32(1).word32(0xFFFFFFFE).word32(3).word32(0xFFFFFFFC);
  EXPECT_EQ(os.bytes(), expected.v);
}

TEST(Primitives, WordIsSixteenBitsInTheOldestFormat) {
  omemstream os(kOldestFormat);
  // In the oldest format writeWord takes two bytes, EF BE, while writeWord32 keeps four; the mark
  // carries format 0.
  os.writeWord(0xBEEF);
  os.writeWord32(7);
  EXPECT_EQ(os.bytes(), Bytes().mark(0).word16(0xBEEF).word32(7).v);
  imemstream is(os.bytes());
  EXPECT_EQ(is.formatVersion(), kOldestFormat);
  EXPECT_EQ(is.readWord(), 0xBEEFu);
  EXPECT_EQ(is.readWord32(), 7u);
  EXPECT_TRUE(is.good());
}

TEST(Primitives, FilesThatCannotBeOpenedOrWritten) {
  ifilestream missing("no such file.bin");
  EXPECT_EQ(missing.error(), StreamError::open_failed);
  // A stream that failed to open reads zeros.
  EXPECT_EQ(missing.readWord32(), 0u);

  std::filesystem::create_directory("a folder");
  // A directory exists but cannot be opened as a file, so this stream starts in open_failed.
  ofilestream folder("a folder");
  EXPECT_EQ(folder.error(), StreamError::open_failed);
  folder.writeWord32(1);  // refused quietly, the error stays the first one
  EXPECT_EQ(folder.error(), StreamError::open_failed);

  // A full disk shows when the bytes reach it, at the latest on closing.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device";
  ofilestream full("/dev/full");
  ASSERT_TRUE(full.good());
  // Every write to this device fails, but buffering may hide the failure until the bytes are
  // flushed. The 100000 words are 400000 bytes, and close() catches whatever is still buffered.
  for (int i = 0; i < 100000; ++i) full.writeWord32(i);
  full.close();
  EXPECT_EQ(full.error(), StreamError::write_failed);
}

}  // namespace
}  // namespace corvane::pstream
