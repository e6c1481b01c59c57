// Steps the transport set-up and the transport routine share.
#pragma once

namespace vorcalc::refmix {

// Lennard-Jones parameters of slot k (0-based) scaled from the reference
// fluid's by the shape factors FK, HK, when its record has none.
void scale_lennard_jones(int k);

// [(eta - eta0) h^(2/3) / (d_eta sqrt(f/M_ref))]^2: the molar mass that
// makes the reference fluid's dense term d_eta, scaled by f and h, meet the
// component's viscosity eta over its dilute part eta0 (all micropoise).
double viscosity_mass(double eta, double eta0, double f, double h, double d_eta);

}  // namespace vorcalc::refmix
