/*
 * Reports the running program's folder through Qt, or empty before there is an application object,
 * and whether a name is an existing regular file.
 */
#include "platform/outside/misc/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane::misc {

QString GetProgramDirectory() {
  if (QCoreApplication::instance() == nullptr) return {};
  return QCoreApplication::applicationDirPath();
}

bool FileExists(const QString& name) {
  const QFileInfo info(name);
  return info.exists() && info.isFile();
}

}  // namespace corvane::misc
