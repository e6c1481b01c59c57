// The text a plant's description starts with, until its user writes one.
#pragma once

namespace corvane::document {

inline constexpr const char* NewDescriptionText = "Description";

}  // namespace corvane::document
