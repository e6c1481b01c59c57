#include "engine/water_if97/dispatch.h"

#include <array>

#include "engine/water_if97/compound.h"
#include "engine/water_if97/pairs.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {
namespace {

using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);

void px(double p, double x, double, double& a, double& b, std::int32_t& region) { ST97PX(p, x, a, b, region); }
void tx(double T, double x, double, double& a, double& b, std::int32_t& region) { ST97TX(T, x, a, b, region); }

// In the order of if97::kPairs.
constexpr std::array<Solver, 18> kSolvers{ST97PT, ST97PV, ST97PH, ST97PS, ST97PU, px,     ST97TV, ST97TH, ST97TS,
                                          ST97TU, tx,     ST97VH, ST97VS, ST97VU, ST97VX, ST97HS, ST97SU, ST97SX};

}  // namespace

void IF97STAT(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
              std::int32_t& region, double& a, double& b) {
  const auto pair = if97::find_pair(code1, code2);
  if (pair) solve_pair(*pair, value1, value2, tol, region, a, b);
}

void solve_pair(const if97::PairOf& pair, double value1, double value2, double tol, std::int32_t& region, double& a,
                double& b) {
  const Solver solve = kSolvers[pair.index];
  if (pair.swapped) {
    solve(value2, value1, tol, a, b, region);
  } else {
    solve(value1, value2, tol, a, b, region);
  }
}

void solve_pair(const if97::PairOf& pair, double value1, double value2, double tol, const IsobarTop& top,
                std::int32_t& region, double& a, double& b) {
  if (!top.known) return solve_pair(pair, value1, value2, tol, region, a, b);
  const char property = if97::kPairs[pair.index][1];
  if (pair.swapped) {
    st97p_known_top(property, value2, value1, tol, top, a, b, region);
  } else {
    st97p_known_top(property, value1, value2, tol, top, a, b, region);
  }
}

}  // namespace vorcalc
