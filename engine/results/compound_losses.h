// The verdict on the compound apparatus once the exergy stage has booked
// them: a compound's row is what its border pipes carry in less what they
// carry out, less its power; for apparatus that make entropy and never
// destroy it, what its parts lose, and never below 0.
#pragma once

#include <span>

#include "engine/passkit/run_state.h"
#include "engine/results/exergy_stage.h"

namespace vorcalc {

// A compound whose loss lies below 0 by more than rounding books exergy
// that nothing within its border gives up: its own sinks and sources
// bring it (a dummy cycle without the apparatus whose heat its power
// stands for), or its parts take in exergy that crosses no pipe (the fuel
// of a boiler, heat from outside). Error 1.031 refuses its record, after
// the tables that show it; `booked` by compound, as `compounds`. The loss
// is judged by what shows the entropy its flows make (LossBasis): where
// the environment leaves a component's exergy undefined, its row's loss
// is short of that component's exergy, and the pipes' states judge it; a
// compound that neither can judge is taken.
void check_compound_losses(std::span<const CompoundApparatus> compounds, std::span<const CompoundExergy> booked);

}  // namespace vorcalc
