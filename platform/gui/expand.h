// The expanding copy: a file compressed in the "SZDD" form (the old
// compression tool's files, whose names end in "_") is expanded, any
// other file is copied byte for byte. A compressed file is outside input:
// one that is cut short or malformed is an error, and the target is
// written only whole (a failed copy leaves it as it was).

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::gui {

enum class TExpandResult {
  Copied,         // the target holds the expanded or copied source
  SourceMissing,  // the source could not be opened; nothing was written
  Corrupt,        // a compressed source that does not decode; nothing was written
  TargetFailed,   // the target could not be written; it is as it was
};

// Whether the bytes start with the SZDD signature.
bool IsCompressed(std::string_view bytes);
// The expanded bytes of a compressed file, or none when it does not
// decode to the length its header gives.
std::optional<std::string> ExpandSzdd(std::string_view compressed);

TExpandResult ExpandCopy(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace corvane::gui
