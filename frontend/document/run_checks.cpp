#include "frontend/document/run_checks.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/connection_roles.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/document/energy_system.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"

namespace corvane::document {

namespace {

// A compound apparatus lays its parts' pipes itself; the pipes the user
// draws to it end on its parts.
bool LaidByProgram(const apparatus::TApparatus& app) {
  return dynamic_cast<const gasturbine::TCompoundedApparatus*>(&app) ||
         dynamic_cast<const gasturbine::TCompoundedApparatus*>(app.Parent());
}

// Sinks and sources end a cycle: one pipe, in or out, is all they need.
bool EndsACycle(const apparatus::TApparatus& app) {
  const apparatus::TKindRow* kind = apparatus::FindKind(app.GetType());
  return kind && kind->CycleRole == apparatus::TCycleRole::PlantEdge;
}

std::string Named(const apparatus::TApparatus& app) {
  return "Apparatus " + std::to_string(app.GetNumber()) + " (" + app.GetName() + ")";
}

// The side of a connection point: the tens of its drawn code.
int SideOf(int code) { return code / 10; }

// A side that the apparatus may leave without pipes: the gasifier's and
// the fuel cell's heat-exchange side.
bool SideOptional(const apparatus::TApparatus& app, int side) {
  const apparatus::TKindRow* kind = apparatus::FindKind(app.GetType());
  return kind && side != 0 && side == kind->OptionalSide;
}

// "the inlet of side 1 (cooling water)" where all the side's points of
// that end have one role, else "the inlets of side 2".
std::string EndOfSide(const apparatus::TApparatus& app, apparatus::TPointEnd end, int side) {
  const auto& points = end == apparatus::TPointEnd::Inlet ? app.GetInlets() : app.GetOutlets();
  std::set<int> codes;
  for (const apparatus::TInOutlet& point : points)
    if (SideOf(point.Code) == side) codes.insert(point.Code);
  if (codes.size() == 1) return "its " + apparatus::ConnectionRole(app, end, *codes.begin()).toStdString();
  return (end == apparatus::TPointEnd::Inlet ? "its inlets of side " : "its outlets of side ") + std::to_string(side);
}

// An apparatus of two sides needs a pipe in and a pipe out on each side
// it has (a condenser without cooling water has none at its side 1).
std::string SideFaults(const apparatus::TApparatus& app, const pipe::TPipeArray& pipes) {
  std::set<int> sides, in, out;
  for (const apparatus::TInOutlet& point : app.GetInlets()) sides.insert(SideOf(point.Code));
  for (const pipe::TPipe* p : pipes) {
    if (p->IsShaft()) continue;
    if (p->GetAppAtExit() == &app) in.insert(SideOf(p->GetExitCode()));
    if (p->GetAppAtEntrance() == &app) out.insert(SideOf(p->GetEntranceCode()));
  }
  if (sides.size() < 2) return {};
  std::string faults;
  for (const int side : sides) {
    const bool fed = in.contains(side), drained = out.contains(side);
    if (!fed && !drained && SideOptional(app, side)) continue;
    if (!fed) faults += Named(app) + " has no pipe at " + EndOfSide(app, apparatus::TPointEnd::Inlet, side) + ".\n";
    if (!drained)
      faults += Named(app) + " has no pipe at " + EndOfSide(app, apparatus::TPointEnd::Outlet, side) + ".\n";
  }
  return faults;
}

// A closed cycle has its mass flow set by a pump or a compressor in it
// (or by a sink or source there); without any of them the engine finds
// no mass equation to drop for the cycle and refuses the plant.
std::string CycleFaults(const TEnergySystem& plant) {
  pipe::TPipeCollection pipes;
  pipes.GetPipeCollection(&plant.Pipes());
  pipe::TAutoCyclePipe().AutoCyclePipe(pipes);
  const std::vector<bool> open = pipes.OpenCycles();
  const auto sets_the_flow = [](int type) { return apparatus::CycleRoleOf(type) != apparatus::TCycleRole::None; };
  std::string faults;
  for (int cycle = 1; cycle <= pipes.GetNumCycles(); ++cycle) {
    if (open[static_cast<std::size_t>(cycle)]) continue;
    std::string numbers;
    bool set = false;
    for (const pipe::TCollectedPipe& p : pipes.Pipes) {
      if (p.Cycle != cycle) continue;
      numbers += (numbers.empty() ? "" : ", ") + std::to_string(p.Number);
      set = set || sets_the_flow(p.EntranceEngineType) || sets_the_flow(p.ExitEngineType);
    }
    if (!set)
      faults += "Pipes " + numbers +
                " make a closed cycle without a pump, a compressor or a sink/source: nothing sets its mass "
                "flow.\n";
  }
  return faults;
}

}  // namespace

std::string DrawingFaults(const TEnergySystem& plant) {
  const apparatus::TApparatusArray& all = plant.Apparatus();
  if (std::none_of(all.begin(), all.end(), [](const apparatus::TApparatus* a) { return a->EngineType() > 0; }))
    return "The plant has no apparatus yet: draw it with the palettes' tools first.\n";

  std::string faults;
  for (const apparatus::TApparatus* app : all) {
    // Generators and electromotors sit on shafts only.
    if (app->EngineType() <= 0 || app->GetNumber() < 1 || LaidByProgram(*app)) continue;
    bool fed = false, drained = false;
    for (const pipe::TPipe* p : plant.Pipes()) {
      if (p->IsShaft()) continue;
      fed = fed || p->GetAppAtExit() == app;
      drained = drained || p->GetAppAtEntrance() == app;
    }
    const bool inlets = !app->GetInlets().empty(), outlets = !app->GetOutlets().empty();
    if (EndsACycle(*app)) {
      if (!fed && !drained) faults += Named(*app) + " has no pipe: connect it as a source or a sink.\n";
      continue;
    }
    if (inlets && !fed && outlets && !drained)
      faults += Named(*app) + " has no pipe at its inlets nor at its outlets.\n";
    else if (inlets && !fed)
      faults += Named(*app) + " has no pipe at its inlets.\n";
    else if (outlets && !drained)
      faults += Named(*app) + " has no pipe at its outlets.\n";
    else
      faults += SideFaults(*app, plant.Pipes());
  }
  for (const pipe::TPipe* p : plant.Pipes()) {
    const bool start = p->GetAppAtEntrance() == nullptr, end = p->GetAppAtExit() == nullptr;
    if (!start && !end) continue;
    const std::string what =
        p->IsShaft() ? "Shaft " + std::to_string(-p->GetNumber()) : "Pipe " + std::to_string(p->GetNumber());
    const char* ends = start && end ? " is connected at neither end"
                       : start      ? " has an open start"
                                    : " has an open end";
    faults += what + ends + ": connect it to an apparatus.\n";
  }
  // Cycles are told apart only in a plant whose pipes all end on apparatus.
  return faults.empty() ? CycleFaults(plant) : faults;
}

}  // namespace corvane::document
