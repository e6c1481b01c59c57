// The CSD equation of state: the mixture's parameters a(T) and b(T) with
// their temperature derivatives, and the equation's pressure.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// a and b of the mixture X at T (kPa m6/kmol2, m3/kmol) from the set-up's
// component coefficients and pair tables. IQ: 0 a and b with AI, BI; 1 also
// DADT, DBDT, H0I, S0I; 2 or 3 also D2ADT2, D2BDT2, CP0I; 4 and above the
// derivatives and CP0I without H0I and S0I. Results beside AMIX and BMIX go
// to REFMIX.CSD.
void CSDMIX(const std::int32_t& IQ, const double& T, const Composition& X, double& AMIX,
            double& BMIX);

// p (kPa) of the CSD equation at T and molar volume V, with y = b/(4V).
inline double csd_pressure(double T, double V, double a, double b) {
  const double y = b / (4.0 * V);
  const double one_y = 1.0 - y;
  return RGAS * T * (1.0 + y + y * y - y * y * y) / (V * one_y * one_y * one_y) -
         a / (V * (V + b));
}

}  // namespace vorcalc::refmix
