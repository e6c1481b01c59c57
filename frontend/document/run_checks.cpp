#include "frontend/document/run_checks.h"

#include <algorithm>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/document/energy_system.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe_array.h"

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
  namespace D = apparatus::DiagramType;
  return app.GetType() == D::SinkSource || app.GetType() == D::HeatSink || app.GetType() == D::CycleStack;
}

std::string Named(const apparatus::TApparatus& app) {
  return "Apparatus " + std::to_string(app.GetNumber()) + " (" + app.GetName() + ")";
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
  return faults;
}

}  // namespace corvane::document
