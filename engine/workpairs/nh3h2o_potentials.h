// Ammonia-water: the reduced chemical potentials of water and ammonia in
// the liquid and the vapour, and their derivatives, from which the phase
// equilibrium is found. Mole fractions are those of ammonia: yL of the
// liquid, yG of the vapour.
#pragma once

namespace vorcalc {

// The four potentials of the last evaluation, filled by CHEMPT.
struct NH3H2OPotentials {
  double mu1G, mu1L, mu2G, mu2L;
};
extern NH3H2OPotentials NH3MU;

// The potentials at (yL, yG, Tr) from the reduced pure Gibbs energies of
// both components and the excess functions F1, F2, F3, into NH3MU. Both
// fractions are first held inside [1e-7, 0.99999988] and written back.
void CHEMPT(double& yL, double& yG, const double& Tr, const double& GL1, const double& GG1, const double& GL2,
            const double& GG2, const double& F1, const double& F2, const double& F3);

// Derivatives of the residuals r1 = mu1G - mu1L (water) and
// r2 = mu2G - mu2L (ammonia), each pair as (dr1, dr2).
// With respect to yL, with the excess functions F1, F2, F3 at (Tr, pr).
void DMUDXL(const double& yL, const double& Tr, const double& F1, const double& F2, const double& F3,
            double& dr1, double& dr2);
// With respect to yG.
void DMUDXG(const double& yG, const double& Tr, double& dr1, double& dr2);
// With respect to Tr.
void DMUDT(const double& yL, const double& yG, const double& Tr, const double& pr, double& dr1, double& dr2);
// With respect to pr.
void DMUDP(const double& yL, const double& Tr, const double& pr, double& dr1, double& dr2);

// For pure component i at (Tr, pr): sL - sG, the temperature derivative of
// GG - GL, and vG - vL, its pressure derivative (reduced).
double DGDTI(const double& Tr, const double& pr, const int& i);
double DGDPI(const double& Tr, const double& pr, const int& i);

}  // namespace vorcalc
