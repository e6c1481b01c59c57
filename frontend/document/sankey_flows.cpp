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
#include "platform/outside/nerida/exergy_rows.h"
#include "platform/outside/nerida/numbers.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"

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

// What crosses an apparatus's border without a pipe in the energy
// diagram, as the listing states it: the power or heat it gives off
// (negative: takes up), its fuel's heat, and what a driven machine's drive,
// a turbine's bearings and a gas turbine lose.
struct TWithoutPipe {
  float Power = 0;
  float Fuel = 0;
  float Loss = 0;
};

float Given(const nerida::TAResult* own, int code) {
  const float value = Value(own, code, 0);
  return value == nerida::kNotGiven ? 0.0f : value;
}

TWithoutPipe EnergyWithoutPipe(const nerida::TAResult* own) {
  const int type = Integer(own, code::kApparatusType, 0);
  TWithoutPipe flows{.Power = Given(own, code::kEnergyBalance)};
  // A gas turbine gives off its generator's output, its generator's loss
  // part of its own.
  if (Carries(type, code::kTurbinePower)) flows.Power = Given(own, code::kTurbinePower);
  if (IsGasTurbine(type)) flows.Power = Given(own, code::kGeneratorPower);
  // What a turbine's bearings lose of what the steam gives up, by the
  // listing's mechanical efficiency.
  if (Carries(type, code::kMechanicalEfficiency) && Carries(type, code::kTurbinePower)) {
    const float efficiency = Given(own, code::kMechanicalEfficiency);
    if (efficiency > 0 && efficiency <= 100) flows.Loss = std::fabs(flows.Power) * (100 / efficiency - 1);
  }
  if (Carries(type, code::kCellPower)) flows.Power = Given(own, code::kCellPower);
  if (Carries(type, code::kMachinePower)) {
    flows.Power = -std::fabs(Given(own, code::kMachinePower));
    // What its drive (motor and bearings) loses of that power, by the
    // listing's total efficiency.
    const float efficiency = Given(own, code::kTotalEfficiency);
    if (efficiency > 0 && efficiency <= 100) flows.Loss = std::fabs(flows.Power) * (1 - efficiency / 100);
  }
  if (Fired(type)) {
    // The export gives the heat input negative, as energy leaving the
    // water side; a boiler's energy balance is that heat, not a power.
    flows.Fuel = std::fabs(Given(own, code::kHeatSupplied));
    if (!IsGasTurbine(type)) flows.Power = 0;
  }
  // A gas turbine's parts balance on the lower heating value to what its
  // exhaust carries out (negative, as a source's balance is); what the
  // fuel's heat brings beyond that and the power is lost inside it: in its
  // generator, its bearings and the cold air and fuel it heats.
  if (IsGasTurbine(type))
    flows.Loss = std::max(0.0f, flows.Fuel - flows.Power + Given(own, code::kBalanceLowerHeatingValue));
  return flows;
}

// How the exergy table books a row at the plant's border: as the engine
// booked it, or, in a file written before the export carried that, as its
// figures show (the engine puts a lost stream's exergy under LOSSES, one
// brought in under POWER/HEAT below 0, one delivered above 0).
formats::BorderBooking BookingOf(const nerida::TExergyRow& row) {
  if (row.Booking) return *row.Booking;
  if (row.Loss > 0) return formats::BorderBooking::Lost;
  return row.PowerHeat < 0 ? formats::BorderBooking::BroughtIn : formats::BorderBooking::Delivered;
}

// What a border stream's band is named by: its sink's or source's number,
// or, for a compound's part (a gas turbine's air and fuel), which the user
// knows by no number of its own, the name the compound gave it.
std::string BorderName(nerida::TCalculationResults& results, int number) {
  const auto* own = dynamic_cast<const nerida::TAResultCombination*>(results.Get(lookup::kApparatus, number));
  const std::string* name = own && !own->ShownToUser() ? own->TextOf(code::kApparatusName, 0) : nullptr;
  return name ? std::string(nerida::Trimmed(*name)) : std::to_string(number);
}

// The exergy diagram draws what the engine's exergy table books, row for
// row: at an apparatus's or compound's box its row's POWER/HEAT (delivered,
// or supplied where taken in: a drive, heat from outside) and its loss;
// under "MEDIUM TO/FROM ENVIRONMENT" the fuel of a fired apparatus,
// supplied, and each stream at the plant's border, a flow of its own at
// the box its pipe reaches, as the table booked it: brought in, it enters
// (what its POWER/HEAT takes in); lost, it leaves lost (its LOSSES), a
// source's stream of negative exergy as well as a sink's stream; delivered,
// it leaves as the product (its POWER/HEAT). A gas turbine's air and fuel
// sources, its own parts, bring theirs into its box. A border sink or
// source of several pipes, which the table books as an apparatus, lets each
// of its streams enter or leave lost at its box. Nothing is netted: two
// streams at one box stay two flows.
void BookExergyRows(nerida::TCalculationResults& results, const std::vector<nerida::TExergyRow>& rows,
                    const std::vector<TSankeyBand>& bands, const std::vector<int>& border,
                    std::vector<TSankeyNode>& nodes) {
  const auto node = [&](int number) {
    const auto at = std::ranges::find(nodes, number, &TSankeyNode::Number);
    return at == nodes.end() ? nullptr : &*at;
  };
  const auto power = [](TSankeyNode& box, double value) {
    (value > 0 ? box.Delivered : box.Supplied) += static_cast<float>(std::fabs(value));
  };
  const std::vector<nerida::TAResult*> pipes = apparatus::kinds::Pipes(results);
  std::vector<int> booked;
  for (const nerida::TExergyRow& row : rows) {
    if (row.Section == nerida::TExergySection::Pipe || row.Section == nerida::TExergySection::Total) continue;
    if (TSankeyNode* own = node(row.Number)) {
      // An apparatus's or compound's row, or what its own border brings: a
      // fired apparatus's fuel, a heat-exchanging sink's or source's stream.
      power(*own, row.PowerHeat);
      own->Loss += static_cast<float>(std::max(0.0, row.Loss));
      continue;
    }
    if (row.Section != nerida::TExergySection::Environment) continue;
    booked.push_back(row.Number);
    TBorderFlow flow{.Name = BorderName(results, row.Number)};
    switch (BookingOf(row)) {
      case formats::BorderBooking::BroughtIn:
        flow.Kind = TBorderKind::Entering, flow.Value = static_cast<float>(-row.PowerHeat);
        break;
      case formats::BorderBooking::Lost:
        flow.Kind = TBorderKind::LostLeaving, flow.Value = static_cast<float>(row.Loss);
        break;
      case formats::BorderBooking::Delivered:
        flow.Kind = TBorderKind::Produced, flow.Value = static_cast<float>(row.PowerHeat);
        break;
      case formats::BorderBooking::None:
      case formats::BorderBooking::Inner:
        continue;
    }
    for (const nerida::TAResult* pipe : pipes) {
      const int from = Integer(pipe, code::kFromApparatus, 0), to = Integer(pipe, code::kToApparatus, 0);
      if (from != row.Number && to != row.Number) continue;
      if (TSankeyNode* box = node(results.ShownApparatus(from == row.Number ? to : from))) box->Add(flow);
    }
  }
  for (const TSankeyBand& band : bands) {
    const auto unbooked = [&](int number) {
      return std::ranges::find(border, number) != border.end() && std::ranges::find(booked, number) == booked.end();
    };
    if (TSankeyNode* box = unbooked(band.From) ? node(band.To) : nullptr)
      box->Add({TBorderKind::Entering, band.End, std::to_string(band.From)});
    if (TSankeyNode* box = unbooked(band.To) ? node(band.From) : nullptr)
      box->Add({TBorderKind::LostLeaving, band.Start, std::to_string(band.To)});
  }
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

void TSankeyNode::Add(TBorderFlow flow) {
  if (flow.Name.empty()) {
    const auto netted = std::ranges::find_if(
        Border, [&](const TBorderFlow& f) { return f.Kind == flow.Kind && f.Name.empty(); });
    if (netted != Border.end()) {
      netted->Value += flow.Value;
      return;
    }
  }
  Border.push_back(std::move(flow));
}

float TSankeyNode::Crossing(TBorderKind kind) const {
  float sum = 0;
  for (const TBorderFlow& flow : Border)
    if (flow.Kind == kind) sum += flow.Value;
  return sum;
}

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

bool HasExergyRows(nerida::TCalculationResults* results) {
  return HasExergyResults(results) && !nerida::ExergyRows(*results).empty();
}

TSankeyFlows ReadSankeyFlows(nerida::TCalculationResults* results, TSankeyQuantity quantity,
                             const std::vector<int>& producers) {
  TSankeyFlows flows;
  if (!results || !results->IsValid()) return flows;
  const bool exergy = quantity == TSankeyQuantity::Exergy;
  // The exergy diagram draws the engine's exergy table, which a file
  // written before the export carried it does not hold.
  const std::vector<nerida::TExergyRow> rows = exergy ? nerida::ExergyRows(*results) : std::vector<nerida::TExergyRow>{};
  if (exergy && rows.empty()) return flows;
  // A compound's internal pipes are its own affair; a pipe of the plant that
  // joins one of its parts joins the compound.
  const auto shown = [results](int apparatus) { return results->ShownApparatus(apparatus); };
  std::vector<nerida::TAResult*> pipes = apparatus::kinds::Pipes(*results);
  std::erase_if(pipes, [](const nerida::TAResult* pipe) { return !pipe->ShownToUser(); });
  std::vector<TSignedFlow> values;
  if (!exergy) {
    values = SignedEnergyFlows(*results, pipes);
  } else {
    const int flow = static_cast<int>(TSankeyQuantity::Exergy);
    for (const nerida::TAResult* pipe : pipes) values.push_back({Value(pipe, flow, 0), Value(pipe, flow, 1)});
  }
  for (std::size_t i = 0; i < pipes.size(); ++i)
    flows.Bands.push_back({Integer(pipes[i], code::kNumber, 0), shown(Integer(pipes[i], code::kFromApparatus, 0)),
                           shown(Integer(pipes[i], code::kToApparatus, 0)), values[i].Start, values[i].End});
  const std::vector<int> border = BorderApparatus(*results, flows.Bands);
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
    TSankeyNode node{.Number = number};
    // What the streams of one medium bring across the border here, in and
    // out.
    std::map<std::pair<std::string, int>, std::pair<float, float>> crossing;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      const TSankeyBand& band = flows.Bands[i];
      if (band.To == number && !band.Border) node.In += band.End;
      if (band.From == number && !band.Border) node.Out += band.Start;
      if (band.To == number && band.Border) crossing[PipeMedium(pipes[i])].first += band.End;
      if (band.From == number && band.Border) crossing[PipeMedium(pipes[i])].second += band.Start;
    }
    if (exergy) {
      flows.Nodes.push_back(node);
      continue;
    }
    // In the energy diagram the streams of one medium are netted (the
    // cooling water in and out); a stream taken through a producing
    // apparatus is its product.
    const bool producer = std::ranges::find(producers, number) != producers.end();
    for (const auto& [medium, flow] : crossing) {
      const auto& [in, out] = flow;
      const float net = in - out;
      if (net > 0)
        node.Add({TBorderKind::Entering, net, {}});
      else
        node.Add({producer && in != 0 ? TBorderKind::Produced : TBorderKind::Leaving, -net, {}});
    }
    const TWithoutPipe without = EnergyWithoutPipe(ApparatusRow(*results, number));
    const float scale = std::max({node.In, node.Out, without.Fuel, std::fabs(without.Power)});
    if (std::fabs(without.Power) > kRounding * scale)
      (without.Power > 0 ? node.Delivered : node.Supplied) += std::fabs(without.Power);
    node.Supplied += without.Fuel;
    if (without.Loss > kRounding * scale) node.Loss = without.Loss;
    flows.Nodes.push_back(node);
  }
  if (exergy) BookExergyRows(*results, rows, flows.Bands, border, flows.Nodes);
  return flows;
}

}  // namespace corvane::document
