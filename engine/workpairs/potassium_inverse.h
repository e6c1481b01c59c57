// Potassium: the inverse functions (T and a property from p and one of
// h, s or v), the vapour quality, and the mixtures of saturated liquid and
// vapour by quality.
//
// At a pressure p six reference values of a base routine F bound the
// phases: Y1 = F(0.1, solid), Y2 = F(63.2, solid), Y3 = F(63.2, liquid),
// Y4 = F(T_sat, liquid), Y5 = F(T_sat, vapour), Y6 = F(1299.9, vapour).
// A given value between Y2 and Y3 melts, one between Y4 and Y5 boils (both
// ends included); in those bands a property is linear in the given value.
// Elsewhere a regula falsi finds the temperature of the phase.
#pragma once

#include <array>
#include <cstdint>

#include "engine/workpairs/potassium_base.h"

namespace vorcalc {

// The reference temperatures 0.1, 63.2, T_sat(p), 1299.9 and Y1 to Y6.
void REFKAL(const double& p, std::array<double, 4>& T, std::array<double, 6>& Y, KalBaseRoutine F);

// The phase band of y: its temperature and value interval and its flag
// (-1 solid, 0 liquid, 1 vapour, -2 two-phase or out of range; out of
// range spans 0.1 to 1299.9 and Y1 to Y6).
void INTKAL(const double& p, const double& y, double& Tlo, double& Thi, double& Ylo, double& Yhi, std::int32_t& band,
            KalBaseRoutine F);

// The temperature in [Tlo, Thi] at which F(p, T, band) = y within the
// tolerance; 40 steps without convergence end the run.
double RFKALT(const double& p, const double& y, const double& Tlo, const double& Thi, const double& Ylo,
              const double& Yhi, const std::int32_t& band, const double& tolerance, KalBaseRoutine F);

// The vapour quality of y from the reference values: 0 for solid, melting
// and liquid states, 1 for vapour, -2 out of range.
void XRFKAL(const double& y, const std::array<double, 6>& Y, double& x);

// The members. A value out of range writes the member's message and ends
// the run, as does a quality outside 0 to 1 in the mixtures.
double VPHKAL(const double& p, const double& h);
double TPHKAL(const double& p, const double& h);
double SPHKAL(const double& p, const double& h);
double XPHKAL(const double& p, const double& h);
double HPSKAL(const double& p, const double& s);
double TPSKAL(const double& p, const double& s);
double XPSKAL(const double& p, const double& s);
double TPVKAL(const double& p, const double& v);
double XPVKAL(const double& p, const double& v);
double HPXKAL(const double& p, const double& x);
double VPXKAL(const double& p, const double& x);
double SPXKAL(const double& p, const double& x);

}  // namespace vorcalc
