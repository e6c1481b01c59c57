// The region and state pair of any of the 18 accepted pairs of given
// variables: code1 and code2 name them (p, t, v, h, s, u, x, either case,
// either order), value1 and value2 are in MPa, K, m3/kg, kJ/kg, kJ/(kg K).
// The pair goes to its solver with the values in the solver's order. A pair
// outside the 18 writes nothing; the input check lets none through.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/water_if97/pairs.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {

void IF97STAT(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
              std::int32_t& region, double& a, double& b);

// The solver of one pair, the values in the order the codes gave them.
void solve_pair(const if97::PairOf& pair, double value1, double value2, double tol, std::int32_t& region, double& a,
                double& b);
// The same with the top of the isobar's range that the range test found.
void solve_pair(const if97::PairOf& pair, double value1, double value2, double tol, const IsobarTop& top,
                std::int32_t& region, double& a, double& b);

}  // namespace vorcalc
