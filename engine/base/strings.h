// Tests and conversions of single characters and of the engine's
// fixed-length, blank-padded strings, and the date text of the run
// header. Routines that can fail report a 16-character status.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

using StringStatus = corvane::runtime::Text<16>;
inline constexpr std::string_view kStringOk = "STRING-GOED";
inline constexpr std::string_view kStringBadIndex = "STRING-INDEXFOUT";
inline constexpr std::string_view kStringNotInteger = "STRING-NOINT";

constexpr bool CISBLK(char c) { return c == ' '; }
constexpr bool CISLOW(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool CISUPP(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool CISLET(char c) { return CISLOW(c) || CISUPP(c); }
constexpr bool CISDIG(char c) { return c >= '0' && c <= '9'; }
constexpr bool CISALN(char c) { return CISLET(c) || CISDIG(c); }
constexpr char CTOLOW(char c) { return CISUPP(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char CTOUPP(char c) { return CISLOW(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::int32_t LENTRM(std::string_view s);
bool STRBLK(std::string_view s);
bool CHRINS(char c, std::string_view s);
bool SUBINS(std::string_view t, std::string_view s);
bool STRLET(std::string_view s);
bool STRDIG(std::string_view s);

// Converts s to n; s is consumed in place (sign and leading zeros removed).
void STRINT(std::span<char> s, std::int32_t& n, StringStatus& status);
// Writes n left-justified into s (n = 0: "0" and blanks; otherwise the
// characters behind the number stay). A number longer than s fills s with
// asterisks.
void INTSTR(std::int32_t n, std::span<char> s);
void STRCHR(std::string_view s, std::int32_t i, char& c, StringStatus& status);
void STRSUB(std::string_view s, std::int32_t i, std::int32_t j, std::span<char> t, StringStatus& status);
void STRTAI(std::string_view s, std::int32_t i, std::span<char> t, StringStatus& status);

// Today's date as DD/MM/YYYY in 10 characters.
void DATSTR(std::span<char> d);

}  // namespace vorcalc
