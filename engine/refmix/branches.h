// The model branch of the property routines, and what the own-equation
// branch shares between them.
#pragma once

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

enum class Branch { Ammonia, OwnEquation, Csd };

// The ammonia flag first, then a pure fluid of model kind 2, else CSD.
Branch property_branch();

// Slot 1's shape factors at T and the mixture terms of X, ready for the
// MBWR routines.
void map_own_fluid(double T, const Composition& X);

// The own-equation branch of SVTMIX.
double own_entropy(double T, double V, const Composition& X);

}  // namespace vorcalc::refmix
