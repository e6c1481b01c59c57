// Fuels (medium code 2): enthalpy, entropy, temperature and volume from the
// fuel package; h(p, s) as for gas mixtures; heat capacity and transport
// properties are not served.
#include <cstdlib>

#include "engine/gasmix/fuel.h"
#include "engine/gasmix/mixture.h"
#include "engine/medium/families.h"

namespace vorcalc {

namespace {

// The package is called with the pipe made positive in the caller's own
// variable.
double fuel(const Request& r, std::int32_t selector, double p, double y) {
  const Composition& c = *r.composition;
  r.IPIPE = std::abs(r.IPIPE);
  return FUELPR(selector, p, y, r.IPIPE, c.CMPNAM, c.CMPFRC, c.PIPMM, c.CMPIDX, c.MAXCOM, c.NLIN, c.FUELAR);
}

// The volume needs neither p nor T; the pipe goes as a positive copy.
double volume(const Request& r, double p, double T) {
  const Composition& c = *r.composition;
  return FUELV(p, T, std::abs(r.IPIPE), c.CMPNAM, c.CMPFRC, c.PIPMM, c.CMPIDX, c.MAXCOM, c.NLIN);
}

}  // namespace

double fuel_property(const Request& r) {
  switch (r.member) {
    case Member::HPT: return fuel(r, kSelectH, r.V1, r.V2);
    case Member::SPT: return fuel(r, kSelectS, r.V1, r.V2);
    case Member::TPH: return fuel(r, kSelectTH, r.V1, r.V2);
    case Member::SPH: {
      const double T = fuel(r, kSelectTH, r.V1, r.V2);
      return fuel(r, kSelectS, r.V1, T);
    }
    case Member::VPH: return volume(r, r.V1, 0.0);
    case Member::VPT: return volume(r, r.V1, r.V2);
    case Member::HPS: return gas_mixture_property(r);
    default: return report_unserved(r);
  }
}

}  // namespace vorcalc
