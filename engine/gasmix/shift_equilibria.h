// The equilibria of three gas-phase reactions that the reactor and the
// fuel cells apply to a gas: water-gas shift CO + H2O = CO2 + H2, methane
// reforming CH4 + H2O = CO + 3 H2 and the Boudouard reaction
// C(S) + CO2 = 2 CO, and the joint equilibrium of shift and reforming.
//
// Amounts are in any consistent unit (moles, molar flows, partial
// pressures) and are moved in place by the extent of the reaction that
// meets the equilibrium constant K as given: any pressure factor must
// already be in K. The elements balance exactly; the amounts are not
// normalised. None of these routines stops the run on a failure: it sets
// `failed` (cleared on entry) and the caller decides.
#pragma once

namespace vorcalc {

// K = CO2 H2 / (CO H2O).
void WGSR(double K, double& CO2, double& H2, double& CO, double& H2O, bool& failed);
// K = CO H2^3 / (CH4 H2O).
void REFEQ(double K, double& CH4, double& H2O, double& CO, double& H2, bool& failed);
// K = CO^2 / CO2; solid carbon only limits the extent: carbon is gasified
// as far as it is there, never formed.
void BOUDEQ(double K, double& C, double& CO2, double& CO, bool& failed);

// Reforming (constant Kref) then shift (Kshift), repeated until no amount
// moves by 1e-4 in a pass; stops the run after 35 passes without that.
// `failed` is set when either equilibrium failed in the last pass.
void WGSREF(double Kref, double Kshift, double& CH4, double& H2, double& CO, double& H2O, double& CO2,
            bool& failed);

}  // namespace vorcalc
