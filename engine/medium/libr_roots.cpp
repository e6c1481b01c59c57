// The package's two searches: Brent_Root solves a whole state routine for
// one slot of the state vector, LBROOT one correlation for one argument.
#include "engine/medium/libr.h"
#include "engine/medium/libr_brent.h"

namespace vorcalc {

// Runs the state routine, reads the slot numbered target (counting from 1), puts the wanted value
// back, and returns wanted minus found, or 0 on a bad status. With h = T^2 + P, T = 2, P = 1 and a
// wanted 10, it gives 5.
double LBFVAL(LBState objective, LBVector& state, double& xliq, double& xvap, const std::int32_t& target,
              LBText& status) {
  double& slot = state[static_cast<std::size_t>(target - 1)];
  const double wanted = slot;
  objective(state[0], state[1], state[2], state[3], state[4], state[5], state[6], state[7], xliq, xvap, status);
  const double found = slot;
  slot = wanted;
  return status == kLBNoErrorsStatus ? wanted - found : 0.0;
}

double Brent_Root(LBState objective, const double& a, const double& b, LBVector& state, double& xliq,
                  double& xvap, const LBIndex& index, LBText& status) {
  // Each trial is written into this slot, so the state holds the last trial when the search ends.
  // Returning false stops the search.
  double& sought = state[static_cast<std::size_t>(index[0] - 1)];
  const auto f = [&](double z, double& fz) {
    sought = z;
    fz = LBFVAL(objective, state, xliq, xvap, index[1], status);
    return status == kLBNoErrorsStatus;
  };
  return libr::brent_root(f, a, b, status);
}

double LBROOT(LBCorrelation f, const std::int32_t& flag, const double& fixed, const double& target,
              const double& a, const double& b, const double& tolerance, const double& third,
              std::int32_t& code) {
  int c = 0;
  // Flag 1 puts the trial into the first argument, any other flag into the second; only a nonzero
  // code is copied out.
  const double root = libr::bracketed_root(
      [&](double z) { return (flag == 1 ? f(z, fixed, third) : f(fixed, z, third)) - target; }, a, b, tolerance,
      c);
  if (c != 0) code = c;
  return root;
}

}  // namespace vorcalc
