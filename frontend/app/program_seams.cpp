/*
 * Installs the program's own services in the root's seams: file and print services bound to the
 * application, and OpenCalculator for the water and steam calculator.
 */
#include "frontend/app/program_seams.h"

#include <memory>

#include "frontend/app/application.h"
#include "frontend/app/document_files.h"
#include "frontend/app/printing.h"
#include "frontend/app/vapo_dialog.h"

namespace corvane::app {

void SetProgramSeams(TCirra& application) {
  TProgramSeams& seams = application.GetRoot().Seams();
  seams.Files = std::make_unique<TDocumentFiles>(application);
  seams.Printing = std::make_unique<TCirraPrintService>(application);
  seams.Calculator = OpenCalculator;
}

}  // namespace corvane::app
