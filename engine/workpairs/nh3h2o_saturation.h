// Ammonia-water: saturation of pure water (i = 1) and pure ammonia (i = 2)
// from the equality of their liquid and vapour Gibbs energies.
#pragma once

namespace vorcalc {

// Saturation pressure p (bar) at T (K), and saturation temperature T (K)
// at p (bar). n receives the step count: the number of the converged
// step, or 51 when 50 steps did not converge (then the routine writes its
// message, counts a warning and keeps its last value).
void PSATI(const double& T, const int& i, double& p, int& n);
void TSATI(const double& p, const int& i, double& T, int& n);

}  // namespace vorcalc
