// The set-up of the current mixture: one to five fluids of the tables with
// a model kind and a reference state of enthalpy and entropy. Everything
// it writes goes to the set-up area (REFMIX.SETUP) and the component area.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Reference-state choices: the saturated liquid at the normal boiling
// point, at 233.15 K, or at 273.15 K with h = 200 kJ/kg and s = 1 kJ/(kg K).
// Any other value is taken as kReferenceBoiling, but refines no boiling point.
inline constexpr std::int32_t kReferenceBoiling = 1;
inline constexpr std::int32_t kReference233 = 2;
inline constexpr std::int32_t kReference273 = 3;

// Values of SETMIX's IERR.
inline constexpr std::int32_t kSetupDone = 0;
// Refused (a line on the message file): NC outside 1..5, a fluid number
// outside 1..38, a fluid lacking the data its model kind needs, or the
// ammonia equation for anything but pure NH3. No mixture is current
// afterwards: the entries with a status return it and compute nothing.
inline constexpr std::int32_t kSetupRefused = 1;
// Set up, but a component's reference state was not fixed (a line names
// fluid and temperature): no saturated liquid at its reference
// temperature (its offsets stay 0), or the normal boiling point of a pure
// fluid of model kind 2 not found in ITMAX passes (offsets at the last).
inline constexpr std::int32_t kSetupReferenceFailed = -1;

// Makes fluids LIST(1..NC) the current mixture with the model kind,
// reference-state choice, FIN0, FIN1 and XMIX that the caller placed in
// REFMIX.SETUP before the call.
void SETMIX(const std::int32_t& NC, const FluidList& LIST, std::int32_t& IERR);

// The caller's part of the set-up in one call: places the model kind
// MODEL, the reference-state choice REFST, the pair tables FIN0 and FIN1
// (their upper triangles are read) and the mole fractions XMIX, then runs
// SETMIX.
void set_up_mixture(const std::int32_t& MODEL, const std::int32_t& REFST, const PairTable& FIN0,
                    const PairTable& FIN1, const Composition& XMIX, const std::int32_t& NC,
                    const FluidList& LIST, std::int32_t& IERR);

// The set-up's reference state of component R (1..NC) from its saturated
// liquid at TREF(R): VREF, HOFF and SOFF. False, with its line and the
// three values untouched, when there is no saturated liquid at TREF(R).
bool fix_reference_state(const std::int32_t& R);

// The same on the own equation for a pure fluid of model kind 2, for
// choice kReferenceBoiling itself at the refined normal boiling point
// (where the conformal saturation pressure is 101.325 kPa, TREF(1) kept).
// False when that refinement failed (its line written).
bool fix_own_reference_state();

}  // namespace vorcalc::refmix
