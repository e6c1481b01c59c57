#include "frontend/document/sankey_flows.h"

#include <algorithm>
#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"

namespace corvane::document {

namespace {

namespace code = nerida::code;
namespace lookup = nerida::lookup;
using apparatus::kinds::Integer;
using apparatus::kinds::Value;

// Result codes of an apparatus.
constexpr int kExergyLoss = 321, kEnergyBalance = 322, kHeatInput = 408, kFuelExergy = 427;
// The export's flows carry eight digits; their sums round in the last.
constexpr float kRounding = 1e-5f;

}  // namespace

const TSankeyNode* TSankeyFlows::Node(int apparatus) const {
  const auto at = std::ranges::find(Nodes, apparatus, &TSankeyNode::Number);
  return at == Nodes.end() ? nullptr : &*at;
}

TSankeyFlows ReadSankeyFlows(nerida::TCalculationResults* results, TSankeyQuantity quantity) {
  TSankeyFlows flows;
  if (!results || !results->IsValid()) return flows;
  const int flowCode = static_cast<int>(quantity);
  // A compound's internal pipes are its own affair; a pipe of the plant that
  // joins one of its parts joins the compound.
  const auto shown = [results](int apparatus) {
    const nerida::TAResult* own = results->Get(lookup::kApparatus, apparatus);
    return own && !own->ShownToUser() ? own->OwnerCompound() : apparatus;
  };
  for (int i = 0;; ++i) {
    const nerida::TAResult* pipe = results->Get(lookup::kPipeAt, i);
    if (!pipe) break;
    if (!pipe->ShownToUser()) continue;
    flows.Bands.push_back({Integer(pipe, code::kNumber, 0), shown(Integer(pipe, code::kFromApparatus, 0)),
                           shown(Integer(pipe, code::kToApparatus, 0)), Value(pipe, flowCode, 0),
                           Value(pipe, flowCode, 1)});
  }
  // The apparatus the pipes join, by the numbers the plant gave them.
  std::vector<int> numbers;
  for (const TSankeyBand& band : flows.Bands)
    for (const int number : {band.From, band.To})
      if (number > 0 && std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
  for (const int number : numbers) {
    const nerida::TAResult* own = results->Get(lookup::kApparatus, number);
    TSankeyNode node{.Number = number};
    for (const TSankeyBand& band : flows.Bands) {
      if (band.To == number) node.In += band.End;
      if (band.From == number) node.Out += band.Start;
    }
    const int type = Integer(own, code::kApparatusType, 0);
    if (type == formats::kBoiler || type == formats::kReheater) {
      // Fired: what the fuel brings that the pipes do not take up.
      const float fuel = Value(own, quantity == TSankeyQuantity::Exergy ? kFuelExergy : kHeatInput, 0);
      node.Loss = std::max(0.0f, fuel - (node.Out - node.In));
    } else if (quantity == TSankeyQuantity::Exergy && type != formats::kSinkSource) {
      // The export's exergy loss is what the pipes carry in less what they
      // carry out: it still holds the work that crosses the border (the
      // energy balance), which is exergy all of it. Through a sink or
      // source streams enter and leave the plant: nothing is lost there.
      node.Loss = std::max(0.0f, Value(own, kExergyLoss, 0) - Value(own, kEnergyBalance, 0));
    }
    // What is left of the balance crosses the border without a pipe; a
    // rest within the rounding of the flows is none.
    const float rest = node.In - node.Out - node.Loss;
    if (std::fabs(rest) > kRounding * std::max(node.In, node.Out)) {
      if (rest > 0) {
        node.Delivered = rest;
      } else {
        node.Supplied = -rest;
      }
    }
    flows.Nodes.push_back(node);
  }
  return flows;
}

}  // namespace corvane::document
