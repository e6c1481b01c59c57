#include "frontend/resultview/process.h"

#include <algorithm>

namespace corvane::resultview {

namespace {
// The lists are small and rebuilt after every calculation.
constexpr std::size_t kNodeRoom = 5, kTrajectoryRoom = 4, kNodeListRoom = 4;
}  // namespace

TProcessNode::TProcessNode(const int number, const float pressure, const float enthalpy)
    : Number(number), Pressure(pressure), Enthalpy(enthalpy) {
  InletTrajectories.reserve(kNodeListRoom);
  OutletTrajectories.reserve(kNodeListRoom);
}

int TProcessNode::ConnectInlet(TProcessTrajectory* trajectory) {
  if (OutletTrajectories.size() > 1 && !InletTrajectories.empty()) return 0;
  InletTrajectories.push_back(trajectory);
  trajectory->To = this;
  return 1;
}

int TProcessNode::ConnectOutlet(TProcessTrajectory* trajectory) {
  if (InletTrajectories.size() > 1 && !OutletTrajectories.empty()) return 0;
  OutletTrajectories.push_back(trajectory);
  trajectory->From = this;
  return 1;
}

void TProcessNode::Disconnect(const TProcessTrajectory* trajectory) {
  std::erase(InletTrajectories, trajectory);
  std::erase(OutletTrajectories, trajectory);
}

TProcessTrajectory::TProcessTrajectory(TProcessNode* from, TProcessNode* to, const float flow) : Flow(flow) {
  if (from) from->ConnectOutlet(this);
  if (to) to->ConnectInlet(this);
}

bool TProcessTrajectory::HasChanges() const {
  return Flow != 0.0f && From && To && (From->Pressure != To->Pressure || From->Enthalpy != To->Enthalpy);
}

TProcessDescriptor::TProcessDescriptor(int apparatusNumber, int side) : ApparatusNumber(apparatusNumber), Side(side) {
  Nodes.reserve(kNodeRoom);
  Trajectories.reserve(kTrajectoryRoom);
}

TProcessNode* TProcessDescriptor::AddNode(const float pressure, const float enthalpy) {
  Nodes.push_back(std::make_unique<TProcessNode>(-1, pressure, enthalpy));
  TProcessNode* node = Nodes.back().get();
  node->Number = static_cast<int>(Nodes.size() - 1);
  return node;
}

TProcessTrajectory* TProcessDescriptor::AddTrajectory(TProcessNode* from, TProcessNode* to, const float flow) {
  if (!from) from = AddNode(0.0f, 0.0f);
  if (!to) to = AddNode(0.0f, 0.0f);
  auto trajectory = std::make_unique<TProcessTrajectory>(from, to, flow);
  if (trajectory->From && trajectory->To) {
    Trajectories.push_back(std::move(trajectory));
    return Trajectories.back().get();
  }
  // The node that took it first must not keep a pointer to it.
  if (trajectory->From) trajectory->From->Disconnect(trajectory.get());
  if (trajectory->To) trajectory->To->Disconnect(trajectory.get());
  return nullptr;
}

}  // namespace corvane::resultview
