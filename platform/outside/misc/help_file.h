// The front end's help file, which every dialog names when it asks for help.
#pragma once

#include <QString>

namespace corvane::misc {

// A compiled HTML help file, so that help requests for it are taken by
// context. The help service opens the program's own pages whatever file is
// named; the name only tells the kind of help.
QString GetHelpFileName();

}  // namespace corvane::misc
