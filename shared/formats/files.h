// The files through which the front end and the engine meet, by their
// fixed names in the document's directory.
#pragma once

#include <string_view>

namespace corvane::formats {

inline constexpr std::string_view kInputDataSet = "INFILE1";    // namelist data set
inline constexpr std::string_view kSpeciesFile = "INFILE2";     // species database
inline constexpr std::string_view kProblemName = "INFILE3";     // problem name, one line
inline constexpr std::string_view kUserNames = "INFILE4";       // the plant's names (user_names.h); may be missing
inline constexpr std::string_view kListing = "OUTFIL1";         // listing
inline constexpr std::string_view kOffDesignFile = "OUTFIL2";   // off-design records
inline constexpr std::string_view kMessageFile = "OUTFIL3";     // numbered messages
inline constexpr std::string_view kExportFile = "OUTFIL4";      // export file

}  // namespace corvane::formats
