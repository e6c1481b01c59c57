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

// The line a windowed engine writes on its standard output once its output
// files are complete and closed, before its window shows how the run ended
// and waits for the user: the front end then shows the run's messages
// beside that outcome instead of the last run's.
inline constexpr std::string_view kOutputsComplete = "VORCALC OUTPUT FILES COMPLETE";

}  // namespace corvane::formats
