// The water and steam library bound by name, as the property calculator
// calls it: the generic state routine and the pair routines, looked up in
// the library that lies beside the program.
#pragma once

#include <QLibrary>
#include <QString>

#include "frontend/waterlib/vapo.h"

namespace corvane::app {

using VapoRoutine = void (*)(VapoPairRoutine pair, const double* in1, const double* in2, const char* codes,
                             double* out);

class TVapoLibrary {
 public:
  // The library file beside the running program.
  static QString DefaultFile();
  explicit TVapoLibrary(const QString& file = DefaultFile());

  // Null when the library could not be loaded or lacks the routine.
  VapoRoutine State();
  VapoPairRoutine Pair(const char* name);
  // Why the library cannot serve: empty when it was loaded.
  QString Problem() const { return LoadProblem; }

 private:
  QLibrary Library;
  QString LoadProblem;
};

// The program's one binding, loaded at its first use. The library keeps its
// working state in static storage, so it is called from the window thread
// only.
TVapoLibrary& VapoLibrary();

}  // namespace corvane::app
