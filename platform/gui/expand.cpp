#include "platform/gui/expand.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace corvane::gui {

namespace {

// The header: the signature, the method ('A'), the last character of the
// original name, the expanded length (32 bits, little-endian).
constexpr std::string_view Signature{"SZDD\x88\xF0\x27\x33", 8};
constexpr char MethodA = 'A';
constexpr std::size_t HeaderSize = 14;

// The method's sliding window: 4096 bytes, filled with blanks, written
// from 16 bytes before its end.
constexpr std::size_t WindowSize = 4096;
constexpr std::size_t WindowStart = WindowSize - 16;
constexpr std::size_t MinMatch = 3;

std::uint8_t Byte(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

bool IsCompressed(std::string_view bytes) { return bytes.starts_with(Signature); }

std::optional<std::string> ExpandSzdd(std::string_view compressed) {
  if (!IsCompressed(compressed) || compressed.size() < HeaderSize) return std::nullopt;
  if (compressed[8] != MethodA) return std::nullopt;
  const std::uint32_t length = Byte(compressed, 10) | (Byte(compressed, 11) << 8) |
                               (Byte(compressed, 12) << 16) | (static_cast<std::uint32_t>(Byte(compressed, 13)) << 24);

  std::array<char, WindowSize> window;
  window.fill(' ');
  std::size_t position = WindowStart;
  std::string out;
  // Never reserve more than the input can give: a forged length must not
  // make the reader allocate (each input bit expands to at most 18 bytes).
  out.reserve(std::min<std::size_t>(length, compressed.size() * 18));
  const auto put = [&](char c) {
    out.push_back(c);
    window[position] = c;
    position = (position + 1) % WindowSize;
  };

  std::size_t in = HeaderSize;
  // Whatever follows the declared length (the compression tool may write a
  // stray byte) is left unread.
  while (out.size() < length) {
    if (in >= compressed.size()) return std::nullopt;  // cut short
    const std::uint8_t control = Byte(compressed, in++);
    for (int bit = 0; bit < 8 && out.size() < length; ++bit) {
      if (control & (1u << bit)) {
        if (in >= compressed.size()) return std::nullopt;
        put(compressed[in++]);
        continue;
      }
      if (in + 1 >= compressed.size()) return std::nullopt;
      const std::uint8_t low = Byte(compressed, in++);
      const std::uint8_t high = Byte(compressed, in++);
      std::size_t from = low | ((high & 0xF0u) << 4);
      const std::size_t count = (high & 0x0Fu) + MinMatch;
      for (std::size_t i = 0; i < count && out.size() < length; ++i) {
        put(window[from]);
        from = (from + 1) % WindowSize;
      }
    }
  }
  return out;
}

TExpandResult ExpandCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::optional<std::string> bytes = ReadFile(source);
  if (!bytes) return TExpandResult::SourceMissing;
  if (IsCompressed(*bytes)) {
    bytes = ExpandSzdd(*bytes);
    if (!bytes) return TExpandResult::Corrupt;
  }
  // Written beside the target and renamed over it only when complete.
  std::filesystem::path partial = target;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return TExpandResult::TargetFailed;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return TExpandResult::TargetFailed;
  }
  return TExpandResult::Copied;
}

}  // namespace corvane::gui
