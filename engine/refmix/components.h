// Component loading: one fluid of the tables into one component slot of
// the current mixture, with the two MBWR blocks.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"
#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

// Loads fluid NF(I) into slot I (1..5); the model kind and NC come from the
// set-up area. Values the fluid's record does not hold are loaded as the
// not-given marker; a caller whose request needs them refuses it first. Refuses, loading nothing, a slot or fluid number outside the
// tables and a pure fluid of model kind 2 whose own-equation row has no
// coefficients. Returns whether the slot was loaded.
bool LODCMP(const std::int32_t& I, const FluidList& NF);

// The values of ECS record r into slot I (1..5) as LODCMP loads a fluid's
// own record (a record fitted elsewhere: the accuracy test of the records
// estimated from the basic table fits them to fluids that have their own).
void load_record(int I, const EcsRecord& r);

}  // namespace vorcalc::refmix
