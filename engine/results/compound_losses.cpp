#include "engine/results/compound_losses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/format.h"
#include "engine/passkit/compound_refusal.h"

namespace vorcalc {

void check_compound_losses(std::span<const CompoundApparatus> compounds, std::span<const CompoundExergy> booked) {
  // Rounding: the figures of its parts' rows, 1 kW or 1E-4 of the larger
  // of what it transmits and its power.
  constexpr double kLeast = 1.0, kShare = 1e-4;
  for (std::size_t c = 0; c < compounds.size() && c < booked.size(); ++c) {
    const CompoundExergy& x = booked[c];
    if (x.basis == LossBasis::None) continue;
    const bool states = x.basis == LossBasis::States;
    const double transmitted = states ? x.balance : x.total, loss = transmitted - x.power;
    if (loss >= -std::max(kLeast, kShare * std::max(std::fabs(transmitted), std::fabs(x.power)))) continue;
    std::string amount(12, ' ');
    corvane::runtime::write_internal(amount, "(F12.2)", loss);
    amount.erase(0, amount.find_first_not_of(' '));
    refuse_compound(static_cast<std::int32_t>(c + 1), compounds[c].number,
                    (states ? "ITS PIPES' STATES GIVE A LOSS OF " : "ITS ROW BOOKS A LOSS OF ") + amount +
                        " KW, AN EXERGY GAIN NO APPARATUS MAKES",
                    "NAME THE APPARATUS WHOSE HEAT OR FUEL ITS POWER AND ITS OWN SOURCES STAND FOR AMONG ITS PARTS");
  }
}

}  // namespace vorcalc
