// Families whose packages are not built yet: every request is one that no
// package answers.
#include "medium/families.h"

namespace vorcalc {

double refrigerant_property(const Request& r) { return report_unserved(r); }
double methanol_salt_property(const Request& r) { return report_unserved(r); }
double liquid_property(const Request& r) { return report_unserved(r); }
double absorption_pair_property(const Request& r) { return report_unserved(r); }
double lithium_bromide_property(const Request& r) { return report_unserved(r); }

bool methanol_salt_phases(const PhaseRequest&) { return false; }
bool absorption_pair_phases(const PhaseRequest&) { return false; }
bool lithium_bromide_phases(const PhaseRequest&) { return false; }

}  // namespace vorcalc
