// Families whose packages are not built yet: every request is one that no
// package answers.
#include "medium/families.h"

namespace vorcalc {

double refrigerant_property(const Request& r) { return report_unserved(r); }

}  // namespace vorcalc
