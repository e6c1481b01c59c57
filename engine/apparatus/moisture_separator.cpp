// The moisture separator and gas cooler (TYPE 22): a gas mixture (side 2)
// cooled against a coolant (side 1) gives up the water that condenses.
// Either the condensate flow per unit gas flow is given (CGRATI) and the
// gas leaves at its dew point, or the gas outlet temperature is given and
// the gas leaves with at most the water that saturates it there.
#include <cmath>

#include "apparatus/defaults.h"
#include "apparatus/flow_equation.h"
#include "apparatus/pass_support.h"
#include "apparatus/separator.h"
#include "apparatus/types.h"
#include "gasmix/species.h"
#include "medium/properties.h"
#include "runtime/format.h"
#include "shell/counters.h"
#include "shell/files.h"
#include "shell/marker.h"
#include "shell/pipehelp.h"
#include "solver/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr std::int32_t kDele = 7, kRpsm = 8, kPout2 = 10, kTout2 = 13, kImeq = 15, kEsttgs = 18, kCgrati = 19,
                       kDelth = 20, kEstpgs = 21;
constexpr std::int32_t kGasCode = 2, kCondensateCode = 3;
constexpr double kWaterCode = -1.0, kGasMixtureCode = 1.0;
// The condensate leaves just colder than the gas, and the gas is taken at
// its saturation state from just the other side.
constexpr double kDewOffset = 1e-6;

// The component position of the first "H2O", 0 when there is none.
std::int32_t water_component(const PassData& d) {
  for (std::int32_t c = 1; c <= d.NCOMP; ++c)
    if (at(d.COMPNM, c) == "H2O") return c;
  return 0;
}

double& fraction(PassData& d, std::int32_t pipe, std::int32_t c) { return at(d.PIPCMP, d.NLIN + 7, pipe, c); }

void report_3_45(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' 3.45 ERROR   ---> MOISTURE SEPARATOR',' (APPARATUS NUMBER',I4,')'/"
            "'                   ALWAYS SPECIFY POUT2 OR ESTPGS.'/"
            "'                   TO DETERMINE MASS FLOW OF',' CONDENSATE, SPECIFY CGRATI'/"
            "'                   DO =NOT= SPECIFY TOUT2 OR ESTTGS'/"
            "'                   TO DETERMINE EXIT GAS TEMPERATURE',' SPECIFY TOUT2 OR ESTTGS'/"
            "'                   DO =NOT= SPECIFY CGRATI'/)",
            no);
  CNTERR();
}

}  // namespace

void DEFMSEP(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(22, eeqcod, apname);
  // DELTH arrives in the slot the equation set-up later fills with the
  // separator's mass equation.
  data[kDelth - 1] = data[kImeq - 1];
  data[kImeq - 1] = kNotGivenPreset;
  if (!ISDEF(data[kRpsm - 1])) data[kRpsm - 1] = 1.0;
  if (!ISDEF(data[kDele - 1])) data[kDele - 1] = 0.0;
}

void CMMSEP(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  if (s.nin != 1 || s.nout != 2) {
    write_fmt(kUnitMessages,
              "(/' 3.41 ERROR ---> A MOISTURE SEPARATOR (APPARATUS NR. ',I3,') MUST HAVE ONE'/"
              "'                 SECONDAIRY INLET PIPE AND TWO',' SECONDAIRY OUTLET PIPES.'/)",
              no);
    CNTERR();
    return;
  }
  const std::int32_t in = s.inlets[0];
  std::int32_t gas = 0, cond = 0;
  if (!outlets_by_code(s.outlets.first(2), kGasCode, kCondensateCode, gas, cond, d)) {
    write_fmt(kUnitMessages,
              "(/' 3.42 ERROR ---> INCORRECT PIPECODES FOR MOISTURE SEPA','RATOR (APPARATUS NR ',I3,').'/"
              "'                 USE THE FOLLOWING CODES:'/"
              "'                 - GAS PIPE        :  CODE = 2'/"
              "'                 - CONDENSATE PIPE :  CODE = 3'/)",
              no);
    CNTERR();
    return;
  }

  const std::int32_t water = water_component(d);
  double yw = water != 0 ? fraction(d, in, water) : 0.0;
  if (!(yw > 0.0)) {
    write_fmt(kUnitMessages,
              "(/' 3.43 WARNING ---> NO \"H2O\" IN INLET PIPE OF COOLER'/"
              "'                   (APPARATUS NUMBER ',I3,', PIPE',' NUMBER ',I3,').'/"
              "'                   CHANGE COMPOSTION FOR THIS PIPE !'/)",
              no, at(d.PIPNUM, in));
    CNTWRN();
    yw = 0.0;
  }
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) fraction(d, cond, c) = c == water ? 1.0 : 0.0;
  MIXMM(cond, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);

  const double cgrati = item(d, position, kCgrati);
  const bool condensate_mode = ISDEF(cgrati);
  double P = 0.0, T = 0.0;
  if (d.ITER == 0) {
    P = ISDEF(item(d, position, kEstpgs)) ? item(d, position, kEstpgs) : item(d, position, kPout2);
    T = ISDEF(item(d, position, kEsttgs)) ? item(d, position, kEsttgs) : item(d, position, kTout2);
    if (!ISDEF(P) || condensate_mode == ISDEF(T)) {
      report_3_45(no);
      return;
    }
  } else {
    P = at(d.PIPP, n, gas, kPipeStart);
    T = at(d.PIPT, n, gas, kPipeStart);
  }

  const double m_cond = at(d.PIPMM, cond), m_in = at(d.PIPMM, in);
  double yout = yw;
  if (!condensate_mode) {
    const double psat = PTXMED(T - kDewOffset, 1.0, at(d.PIPXI, gas), kWaterCode, gas);
    if (psat < yw * P) yout = psat / P;
  } else {
    const double wanted = d.ITER == 0 ? cgrati : at(d.PIPMFL, cond);
    const double inflow = d.ITER == 0 ? 1.0 : at(d.PIPMFL, in);
    // Without a water component no condensate can form: any wish for one
    // is short of water, none is no change.
    const double nc = m_cond > 0.0 ? wanted / m_cond : (wanted > 0.0 ? HUGE_VAL : 0.0);
    const double nin = inflow / m_in;
    if (yw * nin < nc) {
      write_fmt(kUnitMessages,
                "(/' 3.44 WARNING ---> IN A MOISTURE SEPARATOR (APPARAT','US NR. ',I3,') NOT ENOUGH '/"
                "'                   WATER IS COMING IN, TO REACH THE ','REQUIRED  MASSFLOW '/"
                "'                   RATE OF CONDENSATE!!'/)",
                no);
      CNTWRN();
      yout = 0.0;
    } else {
      yout = (yw * nin - nc) / (nin - nc);
    }
  }

  // An inlet of water alone leaves nothing else to scale.
  const double scale = yw < 1.0 ? (1.0 - yout) / (1.0 - yw) : 0.0;
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) fraction(d, gas, c) = c == water ? yout : fraction(d, in, c) * scale;
  MIXMM(gas, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);
  const double r = (yw - yout) * (m_cond / m_in) / (1.0 - yout);

  if (!condensate_mode) {
    FlowEquation eq;
    if (!flow_equation_rows(no, in, static_cast<std::int32_t>(std::lround(item(d, position, kImeq))), d, eq)) return;
    at(d.EQBASE, n, eq.row, in) = r;
    at(d.EQBASE, n, eq.row, cond) = -1.0;
    return;
  }
  if (d.ITER == 0) at(d.PIPMFL, cond) = r;
  // A dry gas has no dew point: its outlet state is left to the pass.
  if (yout > 0.0) {
    const double t_gas = TPXMED(yout * P, 1.0, at(d.PIPXI, gas), kWaterCode, gas) + kDewOffset;
    std::int32_t pipe = gas;
    const double h_gas = HPTMED(P, t_gas, at(d.PIPXI, gas), kGasMixtureCode, pipe, composition_of(d));
    SETKNOWN(n, gas, kPipeStart, t_gas, kLevelComputed, d.KNWT, d.PIPT);
    SETKNOWN(n, gas, kPipeStart, h_gas, kLevelComputed, d.KNWH, d.PIPH);
  }
}

}  // namespace vorcalc
