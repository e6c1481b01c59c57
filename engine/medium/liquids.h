// The secondary-fluid liquids package: compressed water and ammonia, two
// commercial brines and the aqueous solutions, in bar, kelvin, kJ/kg,
// m3/kg, W/(m K) and Pa s. LIQPRP answers one property code
// ICODE = 6 (group - 1) + pair; the routines below it evaluate the
// correlations of one coefficient record.
#pragma once

#include <cstdint>

#include "engine/medium/liquid_fluids.h"

namespace vorcalc {

// Fluid number of a medium code -7.01 to -7.15.
std::int32_t liquid_number(double MEDCOD);

void LIQPRP(double& P, double& T, double& H, double& S, double& V, double& CP, const double& C,
            const double& MEDCOD, const std::int32_t& ICODE, double& RES);

// Newton iteration for p (codes 1 to 3) or T (codes 7 to 9) meeting the
// target h, s or v; returns the last iterate.
double LIQUID(const double& target, const double& P, const double& T, const LiquidRecord& r,
              const std::int32_t& icode);
double LIQDER(const double& P, const double& T, const LiquidRecord& r, const std::int32_t& icode);
double LIQH(const double& P, const double& T, const LiquidRecord& r);
double LIQS(const double& P, const double& T, const LiquidRecord& r);
double LIQCP(const double& P, const double& T, const LiquidRecord& r);
// Range messages for the concentration and, unless ICODE is 61, the
// temperature; each message counts one warning.
void LIQCHK(const double& T, const double& C, const LiquidRecord& r, const std::int32_t& n,
            const std::int32_t& ICODE);

double LIQMM(const std::int32_t& n, const double& C);
double LIQVIS(const double& T, const LiquidCubic& VISCOF, const std::int32_t& n);
double LIQCUB(const double& T, const LiquidCubic& k);
double LIQCUB2(const double& T, const LiquidCubic& k);
double LIQVOL(const double& P, const double& T, const LiquidCubic& VCOF, const std::int32_t& IVFORM);
// Name of fluid n into `name` (8 characters); left as it was for another n.
void LIQNAM(const std::int32_t& n, char (&name)[8]);

}  // namespace vorcalc
