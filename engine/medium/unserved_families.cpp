// Families whose packages are not built yet: every request is one that no
// package answers.
#include "medium/families.h"

namespace vorcalc {

double lithium_bromide_property(const Request& r) { return report_unserved(r); }

bool lithium_bromide_phases(const PhaseRequest&) { return false; }

}  // namespace vorcalc
