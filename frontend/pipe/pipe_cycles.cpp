// The division of the pipe network into cycles, and the link code of every
// pipe end. The first digit of a drawn connection code names the side of
// the apparatus; the pipes that meet at one side of an apparatus carry one
// medium and belong to one cycle, and only the two sides of a heat
// exchanger, condenser, heater or separator part media. docs/data-set.md
// gives the rules and the table of link codes.
#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "shared/formats/apparatus.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_collection.h"

namespace corvane::pipe {

namespace {

namespace ty = formats;

// The link code the engine reads at an apparatus type for a drawn code, at
// the pipe's inlet end (the pipe enters the apparatus) or its outlet end.
struct TLinkRow {
  int EngineType;
  bool Inlet;
  int Drawn;
  int Link;
};

constexpr TLinkRow kLinkCodes[] = {
    // boiler, reheater: one stream through
    {ty::kBoiler, true, 11, 1}, {ty::kBoiler, false, 11, 1},
    {ty::kReheater, true, 11, 1}, {ty::kReheater, false, 11, 1},
    // turbine: the main outlet is 2, every other outlet a bleed
    {ty::kTurbine, true, 11, 1}, {ty::kTurbine, false, 11, 1}, {ty::kTurbine, false, 12, 2},
    // condenser: cooling water on side 1; steam (2), drains (3) and the
    // condensate (2) on side 2
    {ty::kCondenser, true, 11, 1}, {ty::kCondenser, false, 11, 1}, {ty::kCondenser, true, 22, 2},
    {ty::kCondenser, true, 23, 3}, {ty::kCondenser, false, 21, 2},
    // flashed heater: feed water on side 1; heating steam (2), drains
    // from other heaters (3) and its own drain (2) on side 2
    {ty::kFlashedHeater, true, 11, 1}, {ty::kFlashedHeater, false, 11, 1}, {ty::kFlashedHeater, true, 22, 2},
    {ty::kFlashedHeater, true, 23, 3}, {ty::kFlashedHeater, false, 23, 2},
    // heat exchanger: one code per side
    {ty::kHeatExchanger, true, 11, 1}, {ty::kHeatExchanger, false, 11, 1}, {ty::kHeatExchanger, true, 22, 2},
    {ty::kHeatExchanger, false, 23, 2},
    // deaerator: the main inlet is 2
    {ty::kDeaerator, true, 11, 1}, {ty::kDeaerator, true, 12, 2}, {ty::kDeaerator, false, 11, 1},
    // pump, node, sink/source, valve
    {ty::kPump, true, 11, 1}, {ty::kPump, false, 11, 1},
    {ty::kNode, true, 11, 1}, {ty::kNode, false, 11, 1},
    {ty::kSinkSource, true, 11, 1}, {ty::kSinkSource, false, 11, 1},
    {ty::kValve, true, 11, 1}, {ty::kValve, false, 11, 1},
    // drum: the feed inlet and the steam outlet are 2
    {ty::kDrum, true, 11, 1}, {ty::kDrum, true, 12, 2}, {ty::kDrum, false, 11, 1}, {ty::kDrum, false, 12, 2},
    // combustor: the fuel enters on the outer ring (2), the oxidant on the
    // inner one (1); the flue gas leaves at 5, the ash at any other code
    {ty::kCombustor, true, 14, 2}, {ty::kCombustor, true, 12, 1},
    {ty::kCombustor, false, 15, 5}, {ty::kCombustor, false, 16, 6},
    // moisture separator: coolant on side 1; gas (2) and condensate (3)
    {ty::kMoistureSeparator, true, 11, 1}, {ty::kMoistureSeparator, false, 11, 1},
    {ty::kMoistureSeparator, true, 22, 2}, {ty::kMoistureSeparator, false, 22, 2},
    {ty::kMoistureSeparator, false, 23, 3},
    // gasifier: the fuel enters at 24 (2), the oxidant at 22 (4), the steam
    // at 23 (3); the jacket is side 1, the product gas leaves at 5, the
    // ash at 6
    {ty::kGasifier, true, 24, 2}, {ty::kGasifier, true, 22, 4},
};

int Side(int drawnCode) { return drawnCode / 10; }

// Union-find over the pipes' positions in the collection.
std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

bool HasDefaultMedium(int connectionType) {
  return connectionType == ConnectionType::Water || connectionType == ConnectionType::Steam ||
         connectionType == ConnectionType::Potassium;
}

}  // namespace

int LinkCode(int engineType, bool inlet, int drawnCode) {
  for (const TLinkRow& row : kLinkCodes)
    if (row.EngineType == engineType && row.Inlet == inlet && row.Drawn == drawnCode) return row.Link;
  // A kind this table does not know: the code the point names.
  return drawnCode % 10;
}

void TAutoCyclePipe::AutoCyclePipe(TPipeCollection& collection) const {
  std::vector<TCollectedPipe>& pipes = collection.Pipes;
  std::vector<std::size_t> parent(pipes.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});

  // The first pipe met at each side of each apparatus; every later pipe
  // there joins its cycle.
  std::map<std::pair<int, int>, std::size_t> firstAtSide;
  auto join = [&](int apparatus, int drawnCode, std::size_t i) {
    if (apparatus == 0) return;
    const auto [at, inserted] = firstAtSide.try_emplace({apparatus, Side(drawnCode)}, i);
    if (!inserted) parent[Root(parent, i)] = Root(parent, at->second);
  };
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    join(pipes[i].EntranceApparatus, pipes[i].DrawnEntranceCode, i);
    join(pipes[i].ExitApparatus, pipes[i].DrawnExitCode, i);
  }

  // Cycles numbered in the order their first pipe appears. A cycle's
  // medium pipe is its first pipe, unless that is of a type without a
  // default medium and a later one is water, steam or potassium.
  std::vector<int> cycleOfRoot(pipes.size(), 0);
  std::vector<std::size_t> medium;  // by cycle: the medium pipe's position
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    TCollectedPipe& p = pipes[i];
    int& cycle = cycleOfRoot[Root(parent, i)];
    if (cycle == 0) {
      medium.push_back(i);
      cycle = static_cast<int>(medium.size());
    } else if (std::size_t& m = medium[static_cast<std::size_t>(cycle - 1)];
               !HasDefaultMedium(pipes[m].Type) && HasDefaultMedium(p.Type)) {
      m = i;
    }
    p.Cycle = cycle;
    p.CodeEntrance = LinkCode(p.EntranceEngineType, false, p.DrawnEntranceCode);
    p.CodeExit = LinkCode(p.ExitEngineType, true, p.DrawnExitCode);
  }
  collection.MediumPipes.clear();
  for (const std::size_t m : medium) collection.MediumPipes.push_back(pipes[m].Number);

  // A source is a sink/source that feeds pipes and is fed by none.
  collection.Sources.clear();
  for (const TCollectedPipe& p : pipes) {
    const int a = p.EntranceApparatus;
    if (apparatus::CycleRoleOf(p.EntranceEngineType) != apparatus::TCycleRole::PlantEdge ||
        collection.GetInletPipe(a) != 0)
      continue;
    if (std::find(collection.Sources.begin(), collection.Sources.end(), a) == collection.Sources.end())
      collection.Sources.push_back(a);
  }
}

}  // namespace corvane::pipe
