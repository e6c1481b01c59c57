// The export stage of the run driver, on the run's work array.
#include "engine/results/export.h"

namespace vorcalc {

void EXPDRV() {
  ExportData x = work_area_export_data();
  EXPDRV(x);
}

}  // namespace vorcalc
