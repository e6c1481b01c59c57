// Text is QString; files the engine reads and writes are bytes in the OEM
// code page (850), and a few callers want the Windows code page (1252).
// One small table holds the characters outside ASCII that the system's
// texts carry (units, the degree sign, German letters), both ways; every
// other character becomes "?" and every other byte above 0x7F reads as "?".

#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane::gui {

struct TCodePageEntry {
  char16_t Unicode;
  std::uint8_t Oem;
  std::uint8_t Windows;
};

// The characters both conversions know besides ASCII.
std::span<const TCodePageEntry> CodePageTable();

std::string ToOem(const QString& text);
QString FromOem(std::string_view bytes);
std::string ToWindows(const QString& text);
QString FromWindows(std::string_view bytes);

}  // namespace corvane::gui
