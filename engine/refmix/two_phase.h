// What the states from pressure with enthalpy (PHFLSH) and with entropy
// (SPSTAT) share: the enthalpy at T and V, the single-phase searches
// beside and beyond the two-phase region, and the search of the
// temperature inside the two-phase region of a mixture.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Molar enthalpy (kJ/kmol) at T and V, by HCVCPW.
double enthalpy_tv(const double& T, const double& V, const Composition& X);

// A property of one phase at T and V: enthalpy_tv or SVTMIX.
using PhaseProperty = double (*)(const double& T, const double& V, const Composition& X);

// HPIN or SPIN.
using PhaseSearch = void (*)(const double& given, const double& P, const Composition& X,
                             const double& T0, double& start, const double& V0, double& T,
                             double& V, const bool& LIQ, std::int32_t& STATUS);

// Beyond the two-phase region: vapour-like when `given` exceeds the value
// fc at the pseudo-critical point (Tc, Vc), else liquid-like; the search
// starts there, from 2 Vc or 0.5 Vc. Returns Q's marker, 999 or -999.
double beyond_two_phase(PhaseSearch search, double given, double P, const Composition& Z,
                        double Tc, double fc, double Vc, double& T, double& V,
                        std::int32_t& status);

// One phase beside the two-phase region: the search from the boundary
// state (T0, f0, V0) on the given side; its outcome noted in status.
// Returns Q = (given - fl)/(fv - fl) of the boundary values.
double beside_two_phase(PhaseSearch search, double given, double P, const Composition& Z,
                        double T0, double f0, double V0, bool liquid, double fl, double fv,
                        double& T, double& V, std::int32_t& status);

// The bracket of the two-phase search: the temperatures of its ends (first
// the bubble and dew points) and the property of the liquid at the lower
// end and of the vapour at the upper end.
struct TwoPhaseBracket {
  double T_lo, T_hi;
  double f_lo, f_hi;
};

// T at which the flash of feed Z at P gives the mixture property `given`
// within `match`: at most 50 flashes, each at T interpolated between the
// ends by the property, each replacing the end on the side the flash's
// mixture property lies. The flash starts from X, Y, VL, VV and leaves its
// results there; Q is the vapour fraction of the last flash, or the last
// interpolation weight when the passes run out. Returns kStateFound (also
// when the passes ran out with T settled to 1e-6 K), kStateNotConverged or
// kStateVolumeFailed (of the last flash).
std::int32_t two_phase_search(double given, double match, PhaseProperty property, double P,
                              const Composition& Z, int nc, TwoPhaseBracket& ends, double& T,
                              double& Q, Composition& X, Composition& Y, double& VL, double& VV);

// Inside the two-phase region, between the bubble point (Tb, liquid value
// fl) and the dew point (Td, vapour value fv): a pure fluid lies at Tb with
// Q by the boundary values and VV of the bubble point (VVb); a mixture is
// searched by two_phase_search, fl and fv then the last ends of its
// bracket. Its outcome is noted in status.
void inside_two_phase(double given, double match, PhaseProperty property, double P,
                      const Composition& Z, int nc, double Tb, double Td, double VVb, double& fl,
                      double& fv, double& T, double& Q, Composition& X, Composition& Y,
                      double& VL, double& VV, std::int32_t& status);

}  // namespace vorcalc::refmix
