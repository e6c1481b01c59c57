#include "frontend/app/vapo_library.h"

#include <QDir>

#include "platform/outside/misc/files.h"

namespace corvane::app {

QString TVapoLibrary::DefaultFile() {
  // Never found through a search path: the library shipped with the
  // program is the one it calls.
  return QDir(misc::GetProgramDirectory()).filePath(QStringLiteral("libcorvane_vapo.so"));
}

TVapoLibrary::TVapoLibrary(const QString& file) : Library(file) {
  if (!Library.load()) LoadProblem = Library.errorString();
}

VapoRoutine TVapoLibrary::State() {
  return Library.isLoaded() ? reinterpret_cast<VapoRoutine>(Library.resolve("vapo")) : nullptr;
}

VapoPairRoutine TVapoLibrary::Pair(const char* name) {
  return Library.isLoaded() ? reinterpret_cast<VapoPairRoutine>(Library.resolve(name)) : nullptr;
}

TVapoLibrary& VapoLibrary() {
  static TVapoLibrary library;
  return library;
}

}  // namespace corvane::app
