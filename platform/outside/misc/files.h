// Where the program lies and whether a file is there.
#pragma once

#include <QString>

namespace corvane::misc {

// The folder of the running program, without a separator at the end, so
// that callers append "\\" and a file name. Empty before the application
// object exists.
QString GetProgramDirectory();

// True when the name is that of an existing file (a folder is no file).
bool FileExists(const QString& name);

}  // namespace corvane::misc
