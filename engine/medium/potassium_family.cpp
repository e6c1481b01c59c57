// Potassium (medium code -2): the members hand their given pair to KALPRP
// under the property code of their row; the (T, x) members reach the
// (p, x) codes through the saturation pressure, and s(p, T) goes through
// the enthalpy. The package has no heat capacity, transport property or
// density among its codes: those members report message 4.75.
#include "engine/medium/families.h"
#include "engine/workpairs/potassium.h"

namespace vorcalc {

double potassium_property(const Request& r) {
  switch (r.member) {
    case Member::HPT: return KALPRP(1, r.V1, r.V2);
    case Member::HPS: return KALPRP(2, r.V1, r.V2);
    case Member::HPX: return KALPRP(3, r.V1, r.V2);
    case Member::VPT: return KALPRP(4, r.V1, r.V2);
    case Member::VPH: return KALPRP(5, r.V1, r.V2);
    case Member::VPX: return KALPRP(6, r.V1, r.V2);
    case Member::TPH: return KALPRP(7, r.V1, r.V2);
    case Member::XPH: return KALPRP(8, r.V1, r.V2);
    case Member::SPH: return KALPRP(9, r.V1, r.V2);
    case Member::PTX: return KALPRP(10, r.V1, r.V2);
    case Member::TPX: return KALPRP(11, r.V1, r.V2);
    case Member::SPT: return KALPRP(9, r.V1, KALPRP(1, r.V1, r.V2));
    case Member::HTX: return KALPRP(3, KALPRP(10, r.V1, r.V2), r.V2);
    case Member::VTX: return KALPRP(6, KALPRP(10, r.V1, r.V2), r.V2);
    default: return report_unserved(r);
  }
}

}  // namespace vorcalc
