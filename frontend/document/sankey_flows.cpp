#include "frontend/document/sankey_flows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/document/sankey_energy.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "shared/formats/heat_exergy.h"

namespace corvane::document {

namespace {

namespace code = nerida::code;
namespace lookup = nerida::lookup;
namespace xa = formats::exportfile::apparatus;
using apparatus::kinds::Integer;
using apparatus::kinds::Value;

// The export's flows carry eight digits; a balance within their rounding
// is none.
constexpr float kRounding = 1e-5f;

// A gas turbine's box stands for the whole machine: its fuel and air
// sources are inside it, so its fuel enters the box without a pipe.
bool IsGasTurbine(int type) { return type == gasturbine::TGasTurbine::kResultType; }

// Whether the type's export record carries the field. What crosses its
// border without a pipe goes by the fields: the power it gives (471), a
// cell's power (450), the power a driven machine takes (407), and the
// fuel exergy of an apparatus that burns fuel (427).
bool Carries(int type, int field) {
  const xa::TypeExport* part = xa::type_export(type);
  return part != nullptr && std::ranges::any_of(part->fields, [&](const xa::Field& f) { return f.code == field; });
}
bool Fired(int type) { return Carries(type, code::kFuelExergyFlow) || IsGasTurbine(type); }

// A sink or source whose pipes all run one way: the plant's border.
std::vector<int> BorderApparatus(nerida::TCalculationResults& results, const std::vector<TSankeyBand>& bands) {
  std::vector<int> border;
  for (const TSankeyBand& band : bands) {
    for (const int number : {band.From, band.To}) {
      if (number <= 0 || std::ranges::find(border, number) != border.end()) continue;
      const int type = Integer(results.Get(lookup::kApparatus, number), code::kApparatusType, 0);
      if (apparatus::CycleRoleOf(type) != apparatus::TCycleRole::PlantEdge) continue;
      const bool in = std::ranges::any_of(bands, [&](const TSankeyBand& b) { return b.To == number; });
      const bool out = std::ranges::any_of(bands, [&](const TSankeyBand& b) { return b.From == number; });
      if (in != out) border.push_back(number);
    }
  }
  return border;
}

// What crosses an apparatus's border without a pipe, as the listing
// states it: the power or heat it gives off (negative: takes up), its
// fuel's heat (exergy), and its loss: in the exergy diagram the listing's
// exergy loss, what the pipes and the fuel bring less what they carry out,
// less that power; in the energy diagram what a driven machine's drive, a
// turbine's bearings and a gas turbine lose.
struct TWithoutPipe {
  float Power = 0;
  float Fuel = 0;
  float Loss = 0;
};

float Given(const nerida::TAResult* own, int code) {
  const float value = Value(own, code, 0);
  return value == nerida::kNotGiven ? 0.0f : value;
}

// The exergy of the heat apparatus `number` takes in from outside, `heat`
// kW: at the hottest of its pipes' ends, in the surroundings of the run.
float HeatExergyTakenIn(nerida::TCalculationResults& results, int number, float heat) {
  const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results.Get(lookup::kSystem, 0));
  const float* t0 = system ? system->FloatOf(code::kEnvironmentTemperature, 0) : nullptr;
  if (t0 == nullptr) return 0.0f;
  std::vector<double> ends;
  for (const nerida::TAResult* pipe : apparatus::kinds::Pipes(results)) {
    if (Integer(pipe, code::kFromApparatus, 0) == number) ends.push_back(Value(pipe, code::kTemperature, 0));
    if (Integer(pipe, code::kToApparatus, 0) == number) ends.push_back(Value(pipe, code::kTemperature, 1));
  }
  return static_cast<float>(formats::heat_exergy_taken_in(heat, ends, *t0));
}

TWithoutPipe WithoutPipe(nerida::TCalculationResults& results, int number, const nerida::TAResult* own,
                         TSankeyQuantity quantity) {
  const int type = Integer(own, code::kApparatusType, 0);
  TWithoutPipe flows{.Power = Given(own, code::kEnergyBalance)};
  // The heat an apparatus with a heat loss DELE exchanges with the
  // surroundings (its energy balance) carries less exergy than energy.
  // Taken in (below 0), the listing counts only its exergy as transmitted
  // to the apparatus; lost (above 0), it reaches the surroundings with no
  // exergy left: nothing is delivered, and the apparatus's whole exergy
  // difference is its loss, as the listing counts it. A machine's power and
  // a fired apparatus's heat input, below, are no such heat.
  if (quantity == TSankeyQuantity::Exergy && formats::items::slot_in(type, "DELE") != 0 &&
      apparatus::CycleRoleOf(type) != apparatus::TCycleRole::PlantEdge)
    flows.Power = flows.Power < 0 ? -HeatExergyTakenIn(results, number, -flows.Power) : 0.0f;
  if (Carries(type, code::kTurbinePower) || IsGasTurbine(type)) flows.Power = Given(own, code::kTurbinePower);
  // The energy diagram's gas turbine gives off its generator's output, its
  // generator's loss part of its own; the exergy diagram's its shaft power,
  // as the listing's exergy table books a turbine.
  if (quantity == TSankeyQuantity::Energy && IsGasTurbine(type)) flows.Power = Given(own, code::kGeneratorPower);
  // What a turbine's bearings lose of what the steam gives up, by the
  // listing's mechanical efficiency.
  if (quantity == TSankeyQuantity::Energy && Carries(type, code::kMechanicalEfficiency) && Carries(type, code::kTurbinePower)) {
    const float efficiency = Given(own, code::kMechanicalEfficiency);
    if (efficiency > 0 && efficiency <= 100) flows.Loss = std::fabs(flows.Power) * (100 / efficiency - 1);
  }
  if (Carries(type, code::kCellPower)) flows.Power = Given(own, code::kCellPower);
  if (Carries(type, code::kMachinePower)) {
    flows.Power = -std::fabs(Given(own, code::kMachinePower));
    // What its drive (motor and bearings) loses of that power, by the
    // listing's total efficiency; the exergy loss below holds it already.
    const float efficiency = Given(own, code::kTotalEfficiency);
    if (quantity == TSankeyQuantity::Energy && efficiency > 0 && efficiency <= 100)
      flows.Loss = std::fabs(flows.Power) * (1 - efficiency / 100);
  }
  // A gas turbine's exergy comes in with the streams of its own sources
  // (CompoundIntake), its loss is what they bring less what it gives off.
  if (quantity == TSankeyQuantity::Exergy && IsGasTurbine(type)) return flows;
  if (Fired(type)) {
    // The export gives the heat input negative, as energy leaving the
    // water side; a boiler's energy balance is that heat, not a power.
    flows.Fuel =
        std::fabs(Given(own, quantity == TSankeyQuantity::Exergy ? code::kFuelExergyFlow : code::kHeatSupplied));
    if (!IsGasTurbine(type)) flows.Power = 0;
  }
  // A gas turbine's parts balance on the lower heating value to what its
  // exhaust carries out (negative, as a source's balance is); what the
  // fuel's heat brings beyond that and the power is lost inside it: in its
  // generator, its bearings and the cold air and fuel it heats.
  if (quantity == TSankeyQuantity::Energy && IsGasTurbine(type))
    flows.Loss = std::max(0.0f, flows.Fuel - flows.Power + Given(own, code::kBalanceLowerHeatingValue));
  if (quantity == TSankeyQuantity::Exergy)
    flows.Loss = std::max(0.0f, Given(own, code::kExergyLoss) + flows.Fuel - flows.Power);
  return flows;
}

// The exergy that the streams of a compound's own sources (a gas turbine's
// air and fuel) carry into its parts: they cross the plant's border inside
// the compound's box. A stream that drives a part standing for the whole
// machine is the compound's inner working, not its intake.
float CompoundIntake(nerida::TCalculationResults& results, int compound) {
  const std::vector<nerida::TAResult*> pipes = apparatus::kinds::Pipes(results);
  const auto fed = [&](int number) {
    return std::ranges::any_of(pipes, [&](const nerida::TAResult* p) { return Integer(p, code::kToApparatus, 0) == number; });
  };
  float intake = 0;
  for (const nerida::TAResult* pipe : pipes) {
    if (pipe->OwnerCompound() != compound) continue;
    const int from = Integer(pipe, code::kFromApparatus, 0);
    const nerida::TAResult* to = results.Get(lookup::kApparatus, Integer(pipe, code::kToApparatus, 0));
    if (!fed(from) && to && to->OwnerCompound() == compound)
      intake += Value(pipe, static_cast<int>(TSankeyQuantity::Exergy), 0);
  }
  return intake;
}

// The sinks that take the plant's product out, as the export books them.
std::vector<int> ProductSinks(nerida::TCalculationResults& results) {
  const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results.Get(lookup::kSystem, 0));
  return system ? system->IntsOf(code::kExergyProduct) : std::vector<int>{};
}

// An apparatus's row. The row that stands for a compound machine keeps
// the index of the part it was and carries the compound's number.
const nerida::TAResult* ApparatusRow(nerida::TCalculationResults& results, int number) {
  if (const nerida::TAResult* row = results.Get(lookup::kApparatus, number)) return row;
  for (std::size_t i = 0; i < results.Count(); ++i) {
    const nerida::TAResult& row = results.At(i);
    if (row.Code() == lookup::kApparatus && Integer(&row, code::kNumber, 0) == number) return &row;
  }
  return nullptr;
}

}  // namespace

const TSankeyNode* TSankeyFlows::Node(int apparatus) const {
  const auto at = std::ranges::find(Nodes, apparatus, &TSankeyNode::Number);
  return at == Nodes.end() ? nullptr : &*at;
}

bool HasExergyResults(nerida::TCalculationResults* results) {
  if (!results || !results->IsValid()) return false;
  const auto* system = dynamic_cast<const nerida::TAResultCombination*>(results->Get(lookup::kSystem, 0));
  const std::int32_t* components = system ? system->IntOf(code::kEnvironmentCount, 0) : nullptr;
  return components && *components > 0;
}

TSankeyFlows ReadSankeyFlows(nerida::TCalculationResults* results, TSankeyQuantity quantity,
                             const std::vector<int>& producers) {
  TSankeyFlows flows;
  if (!results || !results->IsValid()) return flows;
  // A compound's internal pipes are its own affair; a pipe of the plant that
  // joins one of its parts joins the compound.
  const auto shown = [results](int apparatus) {
    const nerida::TAResult* own = results->Get(lookup::kApparatus, apparatus);
    return own && !own->ShownToUser() ? own->OwnerCompound() : apparatus;
  };
  std::vector<nerida::TAResult*> pipes = apparatus::kinds::Pipes(*results);
  std::erase_if(pipes, [](const nerida::TAResult* pipe) { return !pipe->ShownToUser(); });
  std::vector<TSignedFlow> values;
  if (quantity == TSankeyQuantity::Energy) {
    values = SignedEnergyFlows(*results, pipes);
  } else {
    const int exergy = static_cast<int>(TSankeyQuantity::Exergy);
    for (const nerida::TAResult* pipe : pipes) values.push_back({Value(pipe, exergy, 0), Value(pipe, exergy, 1)});
  }
  for (std::size_t i = 0; i < pipes.size(); ++i)
    flows.Bands.push_back({Integer(pipes[i], code::kNumber, 0), shown(Integer(pipes[i], code::kFromApparatus, 0)),
                           shown(Integer(pipes[i], code::kToApparatus, 0)), values[i].Start, values[i].End});
  const std::vector<int> border = BorderApparatus(*results, flows.Bands);
  // The exergy diagram's products are the streams the engine's exergy table
  // delivers, each with the exergy it carries out, as the listing books it;
  // the feed they were raised from enters on its own band.
  const std::vector<int> products = quantity == TSankeyQuantity::Exergy ? ProductSinks(*results) : std::vector<int>{};
  for (TSankeyBand& band : flows.Bands)
    band.Border = std::ranges::find(border, band.From) != border.end() ||
                  std::ranges::find(border, band.To) != border.end() || band.From <= 0 || band.To <= 0;

  // The apparatus inside the border, by the numbers the plant gave them.
  std::vector<int> numbers;
  for (const TSankeyBand& band : flows.Bands)
    for (const int number : {band.From, band.To})
      if (number > 0 && std::ranges::find(border, number) == border.end() &&
          std::ranges::find(numbers, number) == numbers.end())
        numbers.push_back(number);
  for (const int number : numbers) {
    const nerida::TAResult* own = ApparatusRow(*results, number);
    TSankeyNode node{.Number = number};
    // What the streams of one medium bring across the border here, in and
    // out.
    std::map<std::pair<std::string, int>, std::pair<float, float>> crossing;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      const TSankeyBand& band = flows.Bands[i];
      if (band.To == number) (band.Border ? crossing[PipeMedium(pipes[i])].first : node.In) += band.End;
      if (band.From == number && std::ranges::find(products, band.To) != products.end())
        node.Produced += band.Start;
      else if (band.From == number)
        (band.Border ? crossing[PipeMedium(pipes[i])].second : node.Out) += band.Start;
    }
    const bool producer =
        quantity == TSankeyQuantity::Energy && std::ranges::find(producers, number) != producers.end();
    for (const auto& [medium, flow] : crossing) {
      const auto& [in, out] = flow;
      const float net = in - out;
      if (net > 0) {
        node.Entering += net;
      } else {
        // A stream taken through a producing apparatus is its product.
        (producer && in != 0 ? node.Produced : node.Leaving) -= net;
      }
    }
    const TWithoutPipe without = WithoutPipe(*results, number, own, quantity);
    const float scale = std::max({node.In, node.Out, without.Fuel, std::fabs(without.Power)});
    if (std::fabs(without.Power) > kRounding * scale)
      (without.Power > 0 ? node.Delivered : node.Supplied) += std::fabs(without.Power);
    node.Supplied += without.Fuel;
    if (without.Loss > kRounding * scale) node.Loss = without.Loss;
    if (quantity == TSankeyQuantity::Exergy && IsGasTurbine(Integer(own, code::kApparatusType, 0))) {
      node.Entering += CompoundIntake(*results, number);
      node.Loss = std::max(0.0f, node.TotalIn() - node.TotalOut());
    }
    flows.Nodes.push_back(node);
  }
  return flows;
}

}  // namespace corvane::document
