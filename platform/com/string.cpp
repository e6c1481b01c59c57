#include "platform/com/string.h"

#include <cstdlib>
#include <cstring>

namespace corvane::com {

// Layout: a 32-bit byte count, then the code units, then a terminating 0.
Bstr alloc_string(std::u16string_view s) {
  const std::size_t bytes = s.size() * sizeof(char16_t);
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(char16_t)));
  if (block == nullptr) return nullptr;
  const auto count = static_cast<std::uint32_t>(bytes);
  std::memcpy(block, &count, sizeof count);
  auto* text = reinterpret_cast<char16_t*>(block + sizeof(std::uint32_t));
  if (!s.empty()) std::memcpy(text, s.data(), bytes);
  text[s.size()] = u'\0';
  return text;
}

void free_string(Bstr s) {
  if (s != nullptr) std::free(reinterpret_cast<unsigned char*>(s) - sizeof(std::uint32_t));
}

std::uint32_t string_length(const char16_t* s) {
  if (s == nullptr) return 0;
  std::uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(s) - sizeof(std::uint32_t), sizeof bytes);
  return bytes / sizeof(char16_t);
}

Bstr to_bstr(std::string_view ansi) {
  std::u16string wide(ansi.size(), u'\0');
  for (std::size_t i = 0; i < ansi.size(); ++i) wide[i] = static_cast<unsigned char>(ansi[i]);
  return alloc_string(wide);
}

std::string from_bstr(const char16_t* s) {
  const std::uint32_t n = string_length(s);
  std::string out(n, '\0');
  for (std::uint32_t i = 0; i < n; ++i) out[i] = s[i] <= 0xFF ? static_cast<char>(s[i]) : '?';
  return out;
}

String& String::operator=(String&& o) noexcept {
  if (this != &o) {
    free_string(s_);
    s_ = o.s_;
    o.s_ = nullptr;
  }
  return *this;
}

Bstr* String::out() {
  free_string(s_);
  s_ = nullptr;
  return &s_;
}

}  // namespace corvane::com
