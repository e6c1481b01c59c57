// The refrigerant block (medium codes strictly between -4 and -3): the
// members hand their given pair to FREON under the property code of their
// row, with the refrigerant number -NINT(10 code + 30). The (T, x) members
// reach the (p, x) codes through the saturation pressure, and s(p, T) goes
// through the enthalpy; a link that gives the not-given marker ends the
// chain. A number outside the block's eight refrigerants, and a member
// without a code, is message 4.75.
#include "engine/medium/families.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"
#include "engine/workpairs/freon.h"

namespace vorcalc {

namespace {

// The second link of a chain, FREON(code, x1, x2), where the first link
// `link` gave a value.
double then(double link, std::int32_t code, const double& x1, const double& x2, std::int32_t n) {
  return ISDEF(link) ? FREON(code, x1, x2, n) : link;
}

}  // namespace

double refrigerant_property(const Request& r) {
  const std::int32_t n = -corvane::runtime::NINT(10.0 * r.MEDCOD + 30.0);
  if (n < 1 || n > 8) return report_unserved(r);
  switch (r.member) {
    case Member::HPT: return FREON(1, r.V1, r.V2, n);
    case Member::HPS: return FREON(2, r.V1, r.V2, n);
    case Member::HPX: return FREON(3, r.V1, r.V2, n);
    case Member::VPT: return FREON(4, r.V1, r.V2, n);
    case Member::VPH: return FREON(5, r.V1, r.V2, n);
    case Member::VPX: return FREON(6, r.V1, r.V2, n);
    case Member::TPH: return FREON(7, r.V1, r.V2, n);
    case Member::XPH: return FREON(8, r.V1, r.V2, n);
    case Member::SPH: return FREON(9, r.V1, r.V2, n);
    case Member::PTX: return FREON(10, r.V1, r.V2, n);
    case Member::TPX: return FREON(11, r.V1, r.V2, n);
    case Member::CPPT: return FREON(13, r.V1, r.V2, n);
    case Member::SPT: {
      const double h = FREON(1, r.V1, r.V2, n);
      return then(h, 9, r.V1, h, n);
    }
    case Member::HTX: {
      const double p = FREON(10, r.V1, r.V2, n);
      return then(p, 3, p, r.V2, n);
    }
    case Member::VTX: {
      const double p = FREON(10, r.V1, r.V2, n);
      return then(p, 6, p, r.V2, n);
    }
    default: return report_unserved(r);
  }
}

}  // namespace vorcalc
