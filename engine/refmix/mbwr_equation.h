// One MBWR equation with the kept values its routines use: the reference
// fluid (MBWR0 with MBWRPD and SAT0) or the fluid's own equation (MBWRF
// with MBWROW and SATF). The pressure function, the saturation and the
// density search are written once and run on either.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/refmix/state.h"

namespace vorcalc::refmix {

struct MbwrEquation {
  const MbwrBlock& block;
  MbwrPressureTerms& terms;
  SaturationStart& start;
  // T/Tc from which the saturation's vapour start is taken near the
  // critical point.
  double near_critical;
  std::string_view saturation_name;  // "SAT0", "SATF"
};

MbwrEquation reference_equation();  // MBWR0
MbwrEquation own_equation();        // MBWRF

void mbwr_pressure(const MbwrEquation& eq, double rho, double T, double& P, double& dpdrho,
                   double& G);
void mbwr_saturation(const MbwrEquation& eq, double T, double& PS, double& RHOL, double& RHOV);

// The density search of RHOF (P in bar, T in K, mol/L); kept is the
// search's own last density, read as the start above Tc and overwritten
// with the result.
double mbwr_density(const MbwrEquation& eq, double& kept, double P, double RHO0, double T,
                    std::int32_t KPH);

}  // namespace vorcalc::refmix
