// Secondary liquids (medium codes -7.01 to -7.15): each member passes its
// given pair to LIQPRP under the liquids code of its row, the temperature
// in kelvin with the member's constant, and returns the output position of
// its row. Conductivity comes back in kW/(m K) like that of water and the
// gases; viscosity stays in Pa s. A code naming no fluid gets message
// 4.75, never made-up values.
#include "engine/medium/families.h"
#include "engine/medium/liquids.h"

namespace vorcalc {

namespace {

constexpr double kKelvinDouble = 273.15;  // CPPT, DVPT and TCPT

struct LiquidCall {
  double P = 0.0, T = 0.0, H = 0.0, S = 0.0, V = 0.0, CP = 0.0, RES = 0.0;
};

double liquid_call(const Request& r, std::int32_t code, LiquidCall& c) {
  LIQPRP(c.P, c.T, c.H, c.S, c.V, c.CP, r.WMASFR, r.MEDCOD, code, c.RES);
  return c.RES;
}

}  // namespace

double liquid_property(const Request& r) {
  const std::int32_t n = liquid_number(r.MEDCOD);
  if (n < 1 || n > kLiquidFluids) return report_unserved(r);
  LiquidCall c;
  c.P = r.V1;
  switch (r.member) {
    case Member::HPT: c.T = r.V2 + kLiquidKelvin; return liquid_call(r, 13, c);
    case Member::SPT: c.T = r.V2 + kLiquidKelvin; return liquid_call(r, 19, c);
    case Member::VPT: c.T = r.V2 + kLiquidKelvin; return liquid_call(r, 25, c);
    case Member::RHOPT: c.T = r.V2 + kLiquidKelvin; return liquid_call(r, 31, c);
    case Member::CPPT: c.T = r.V2 + kKelvinDouble; return liquid_call(r, 37, c);
    case Member::TCPT: c.T = r.V2 + kKelvinDouble; return liquid_call(r, 43, c) / 1000.0;
    case Member::DVPT: c.T = r.V2 + kKelvinDouble; return liquid_call(r, 49, c);
    case Member::TPH: c.H = r.V2; return liquid_call(r, 7, c) - kLiquidKelvin;
    case Member::SPH: c.H = r.V2; return liquid_call(r, 20, c);
    case Member::VPH: c.H = r.V2; return liquid_call(r, 26, c);
    case Member::HPS: c.S = r.V2; return liquid_call(r, 14, c);
    default: return report_unserved(r);
  }
}

}  // namespace vorcalc
