// The medium property routines: one per wanted property and pair of given
// values, named result first and given pair last. Each dispatches on the
// pipe's medium code to the package of the medium's family. Values are in
// engine units (bar, degrees Celsius, m3/kg, kJ/kg, kJ/(kg K), fraction).
// A code no package answers is message 4.75 with one counted error; the
// result is then the not-given marker.
//
// IPIPE, the pipe's position in the pipe list, may come negated; its
// absolute value selects the composition row and the server object.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

// The composition group the gas and fuel routines read, passed through
// unchanged: component names, mole fractions ((NLIN+7) x MAXCOM, column
// by column, row = pipe), molar mass per row, species index per component,
// and the fuel routine's per-row value (FUELAR; -8888 or less: not given).
struct Composition {
  std::span<const corvane::runtime::Text<8>> CMPNAM;
  std::span<const double> CMPFRC;
  std::span<const double> PIPMM;
  std::span<const std::int32_t> CMPIDX;
  std::int32_t MAXCOM = 0;
  std::int32_t NLIN = 0;
  std::span<const double> FUELAR;
};

// Argument lists. A: (V1, V2, WMASFR, MEDCOD, IPIPE). B: A and the
// composition group. C: as B, and a fuel branch writes |IPIPE| into IPIPE.
double CPPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD,
               const std::int32_t& IPIPE, const Composition& comp);
double DVPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD,
               const std::int32_t& IPIPE, const Composition& comp);
double DVTXMED(const double& T, const double& x, const double& WMASFR, const double& MEDCOD,
               const std::int32_t& IPIPE);
double HPSMED(const double& p, const double& s, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE, const Composition& comp);
double HPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD, std::int32_t& IPIPE,
              const Composition& comp);
double HPXMED(const double& p, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double HTXMED(const double& T, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double PTXMED(const double& T, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double RHOPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD,
                const std::int32_t& IPIPE);
double SPHMED(const double& p, const double& h, const double& WMASFR, const double& MEDCOD, std::int32_t& IPIPE,
              const Composition& comp);
double TPHMED(const double& p, const double& h, const double& WMASFR, const double& MEDCOD, std::int32_t& IPIPE,
              const Composition& comp);
double SPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD, std::int32_t& IPIPE,
              const Composition& comp);
double TCPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD,
               const std::int32_t& IPIPE, const Composition& comp);
double TCTXMED(const double& T, const double& x, const double& WMASFR, const double& MEDCOD,
               const std::int32_t& IPIPE);
double TPXMED(const double& p, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double VPHMED(const double& p, const double& h, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE, const Composition& comp);
double VPTMED(const double& p, const double& T, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE, const Composition& comp);
double VPXMED(const double& p, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double VTXMED(const double& T, const double& x, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);
double XPHMED(const double& p, const double& h, const double& WMASFR, const double& MEDCOD,
              const std::int32_t& IPIPE);

// Mean specific volume (m3/kg) of a pipe between (p1, h1) and (p2, h2).
double VMEAN(double p1, double p2, double h1, double h2, double c, std::int32_t k1, std::int32_t k2,
             double medcod, const Composition& comp);

// The property names of message 4.75, indexed from 1.
// Each is 11 characters, blank-padded, as the message prints it (A11).
using PropertyName = corvane::runtime::Text<11>;
inline constexpr PropertyName PROPNM[13] = {
    PropertyName("TEMPERATURE"), PropertyName("PRESSURE"),    PropertyName("VOLUME"),   PropertyName("ENTROPY"),
    PropertyName("QUALITY"),     PropertyName("ENTHALPY"),    PropertyName("CP-VALUE"), PropertyName("TC-VALUE"),
    PropertyName("DV-VALUE"),    PropertyName("THERM.COND."), PropertyName("VISCOSITY"), PropertyName("LiquidCmp"),
    PropertyName("VaporCmp")};

// Message 4.75 from indices into PROPNM: K0 the wanted property, K1 and K2
// the given ones; K2 = 0 the form with one given value, K2 < 0 no message.
// Counts one error in every case.
void MEDERR(const std::int32_t& IPIPE, const std::int32_t& K0, const std::int32_t& K1, const double& V1,
            const std::int32_t& K2, const double& V2, const double& MEDCOD);

// The refrigerants of the REFPROP numbering have no package: one counted
// error and its message; the result is left as it was.
void NOREFP(const double& V1, const double& V2, const double& MEDCOD, const std::int32_t& one,
            const std::int32_t& code, double& result);

}  // namespace vorcalc
