// String and file-name helpers of the front end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::misc {

// The text without the blanks at either end; blanks inside stay.
std::string StringTrim(std::string_view text);

// True when the text holds a character that prints something: anything but
// blanks, tabs, line ends and other control characters.
bool IsVisibleString(std::string_view text);

// The file name without its extension; the folders stay. A dot in a folder
// name is no extension, and a name without one comes back unchanged.
std::string NameNoExt(std::string_view path);

// The path shortened to at most `max_length` characters for a message or a
// caption. A path that fits stays as it is. Otherwise the start up to the
// first separator (the drive, say) stays, then "...", then as much of the
// end as fits, from a separator on when one lies in that end, so the reader
// sees whole folder names next to the file name. With no room for the start
// the text is "..." and the end; below four characters only the end.
std::string CuttedPath(std::string_view path, std::size_t max_length);

}  // namespace corvane::misc
