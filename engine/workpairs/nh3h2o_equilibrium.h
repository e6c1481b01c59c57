// Ammonia-water: vapour-liquid equilibrium by equal chemical potentials of
// water and of ammonia in both phases, a two-variable Newton iteration from
// the start values of EQSTRT. Compositions are ammonia mass fractions: w'
// (wL) of the liquid, w'' (wG) of the vapour; T in K, p in bar.
//
// n receives the number of the converged step, or 51 when 50 steps did not
// converge; the routine then writes its message (while the composition step
// is still above its threshold), counts a warning and keeps its last values.
// A given composition of a pure component takes its saturation routine's
// count; WLWGPT at a state of one phase only, 0.
// A pressure outside 0.1 to 50 bar, where the start values hold, is
// reported by the routines given a pressure, which compute all the same.
#pragma once

namespace vorcalc {

// Bubble pressure p and vapour w'' of a liquid w' at T.
void PWGTWL(const double& T, const double& wL, double& p, double& wG, int& n);
// Bubble temperature T and vapour w'' of a liquid w' at p.
void TWGPWL(const double& p, const double& wL, double& T, double& wG, int& n);
// Dew pressure p and liquid w' of a vapour w'' at T.
void PWLTWG(const double& T, const double& wG, double& p, double& wL, int& n);
// Dew temperature T and liquid w' of a vapour w'' at p.
void TWLPWG(const double& p, const double& wG, double& T, double& wL, int& n);
// Both phase compositions at T and p.
void WLWGPT(const double& T, const double& p, double& wL, double& wG, int& n);

}  // namespace vorcalc
