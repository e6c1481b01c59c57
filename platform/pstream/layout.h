// The constants of the byte layout (docs/object-streams.md), shared by the
// writer and the reader so that the two cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane::pstream {

// Format versions. 0 is the oldest form: no class or base version words
// (they read as 0) and 16-bit `readWord`. Only tests write it.
inline constexpr std::uint8_t kOldestFormat = 0;
inline constexpr std::uint8_t kFormatVersion = 1;

// The stream mark: these three bytes, then the format version as a byte.
inline constexpr std::array<std::uint8_t, 3> kMarkBytes = {'C', 'P', 'S'};

// The first byte of an object pointer.
inline constexpr std::uint8_t kNullTag = 0x00;
inline constexpr std::uint8_t kRecordTag = '[';     // an object record follows
inline constexpr std::uint8_t kReferenceTag = '#';  // a 32-bit object index follows
inline constexpr std::uint8_t kRecordEnd = ']';     // closes an object record

// The first byte of a virtual base part.
inline constexpr std::uint8_t kBaseAlreadyWritten = 1;
inline constexpr std::uint8_t kBaseFollows = 2;

// The length word of a null character string.
inline constexpr std::uint32_t kNullString = 0xFFFFFFFF;

// Object records nest at most this deep. A document nests a dozen levels;
// the bound keeps a hostile stream from exhausting the call stack, and the
// writer keeps it too, so that it never writes what cannot be read back.
inline constexpr int kMaxDepth = 256;

}  // namespace corvane::pstream
