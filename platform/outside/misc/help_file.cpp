/*
 * Returns the fixed name of the compiled HTML help file that dialogs pass with their help
 * requests.
 */
#include "platform/outside/misc/help_file.h"

namespace corvane::misc {

QString GetHelpFileName() { return QStringLiteral("Corvane.chm"); }

}  // namespace corvane::misc
