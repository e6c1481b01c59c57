// Gas mixtures (medium code 0 or more, fuels excepted): every member with
// the composition group that a gas has a value for goes to GASPRP; the heat
// capacity and the transport properties only for code 1 exactly. The fuel
// entry hands its h(p, s) here too.
#include <cstdlib>

#include "engine/gasmix/mixture.h"
#include "engine/medium/families.h"

namespace vorcalc {

namespace {

// GASPRP on the request's composition; the pipe goes as the member got it.
double gas(const Request& r, std::int32_t selector, double x1, double x2) {
  const Composition& c = *r.composition;
  return GASPRP(selector, x1, x2, r.IPIPE, c.CMPNAM, c.CMPFRC, c.PIPMM, c.CMPIDX, c.MAXCOM, c.NLIN);
}

// Heat capacity and transport properties: gas mixtures of code 1 alone;
// the package's value is divided by `unit`.
double code_one(const Request& r, std::int32_t selector, double unit = 1.0) {
  return r.MEDCOD == 1.0 ? gas(r, selector, r.V1, r.V2) / unit : report_unserved(r);
}

// No temperature of a pipe whose molar mass is still 0.
double temperature(const Request& r) {
  const Composition& c = *r.composition;
  return c.PIPMM[static_cast<std::size_t>(std::abs(r.IPIPE)) - 1] > 1e-6 ? gas(r, kSelectTH, r.V1, r.V2) : 0.0;
}

}  // namespace

double gas_mixture_property(const Request& r) {
  if (r.composition == nullptr) return report_unserved(r);
  switch (r.member) {
    case Member::CPPT: return code_one(r, kSelectCp);
    case Member::DVPT: return code_one(r, kSelectDv);
    case Member::TCPT: return code_one(r, kSelectTc, 1000.0);  // W/(m K) to kW/(m K)
    case Member::HPS: return gas(r, kSelectH, r.V1, gas(r, kSelectTS, r.V1, r.V2));
    case Member::HPT: return gas(r, kSelectH, r.V1, r.V2);
    case Member::SPT: return gas(r, kSelectS, r.V1, r.V2);
    case Member::TPH: return temperature(r);
    case Member::SPH: return gas(r, kSelectS, r.V1, gas(r, kSelectTH, r.V1, r.V2));
    case Member::VPH: return gas(r, kSelectV, r.V1, gas(r, kSelectTH, r.V1, r.V2));
    case Member::VPT: return gas(r, kSelectV, r.V1, r.V2);
    default: return report_unserved(r);
  }
}

}  // namespace vorcalc
