/*
 * Trims, checks and shortens texts and file paths by scanning string views and returning new
 * strings. Backslash and slash both count as separators, so the path helpers accept either style.
 */
#include "platform/outside/misc/strings.h"

#include <algorithm>

namespace corvane::misc {

namespace {

constexpr std::string_view kSeparators = "\\/";
constexpr std::string_view kEllipsis = "...";

}  // namespace

std::string StringTrim(std::string_view text) {
  // Only the space character is trimmed; an empty or all-space text gives an empty string.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool IsVisibleString(std::string_view text) {
  // Bytes of 128 and more are letters of the code page, so they count.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u != 0x7F;
  });
}

std::string NameNoExt(std::string_view path) {
  const auto name_start = path.find_last_of(kSeparators);
  const auto dot = path.rfind('.');
  // A dot before the last separator belongs to a folder, so the path comes back whole.
  if (dot == std::string_view::npos || (name_start != std::string_view::npos && dot < name_start)) {
    return std::string(path);
  }
  return std::string(path.substr(0, dot));
}

std::string CuttedPath(std::string_view path, std::size_t max_length) {
  if (path.size() <= max_length) return std::string(path);
  // Too short for an ellipsis, so only the last max_length characters are kept.
  if (max_length <= kEllipsis.size()) return std::string(path.substr(path.size() - max_length));

  std::string_view head;
  if (const auto first = path.find_first_of(kSeparators); first != std::string_view::npos) {
    head = path.substr(0, first + 1);
  }
  // The start is dropped when it and the ellipsis would leave no room for any of the end.
  if (head.size() + kEllipsis.size() >= max_length) head = {};

  std::string_view tail = path.substr(path.size() - (max_length - head.size() - kEllipsis.size()));
  // Cutting at a separator hides a partly shown folder name.
  if (const auto cut = tail.find_first_of(kSeparators); cut != std::string_view::npos) {
    tail = tail.substr(cut);
  }
  std::string shortened(head);
  shortened += kEllipsis;
  shortened += tail;
  return shortened;
}

}  // namespace corvane::misc
