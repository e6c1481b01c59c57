// Process descriptors: the changes of state of the working fluid inside one
// apparatus, as a small directed graph of state points (nodes) joined by
// changes of state (trajectories). The apparatus fill them from the pipe
// results after each calculation; the property diagrams draw one line per
// trajectory that changes the state. Nothing here is saved.
#pragma once

#include <memory>
#include <vector>

#include "frontend/media/medalis.h"

namespace corvane::resultview {

class TProcessTrajectory;

// A state point: pressure and specific enthalpy in the units of the pipe
// results. A node joins several inlets to one outlet or one inlet to several
// outlets, never several to several.
class TProcessNode {
 public:
  TProcessNode(const int number, const float pressure, const float enthalpy);

  // 1 when the node takes the trajectory (its To becomes this node), 0 when
  // it already has two or more outlets and an inlet.
  int ConnectInlet(TProcessTrajectory* trajectory);
  // The mirror rule: 0 when it already has two or more inlets and an outlet.
  int ConnectOutlet(TProcessTrajectory* trajectory);
  // Forgets a trajectory it had taken (one its other end refused).
  void Disconnect(const TProcessTrajectory* trajectory);

  int Number;
  float Pressure;
  float Enthalpy;
  std::vector<TProcessTrajectory*> InletTrajectories;   // not owned
  std::vector<TProcessTrajectory*> OutletTrajectories;  // not owned
};

class TProcessTrajectory {
 public:
  // Offers itself to `from` as an outlet and to `to` as an inlet; what the
  // nodes answered shows in From and To.
  TProcessTrajectory(TProcessNode* from, TProcessNode* to, const float flow);

  // True when there is a flow, both ends are set and they differ in
  // pressure or enthalpy: only then is the change worth a line.
  bool HasChanges() const;

  TProcessNode* From = nullptr;
  TProcessNode* To = nullptr;
  float Flow;
  // 1: drawn through states interpolated in pressure and enthalpy; 0: a
  // straight join of its ends.
  int Interpolate = 1;
};

class TProcessDescriptor {
 public:
  // Side: 0 the only process, 1 the primary side, 2 the secondary side.
  TProcessDescriptor(int apparatusNumber, int side);
  TProcessDescriptor(const TProcessDescriptor&) = delete;
  TProcessDescriptor& operator=(const TProcessDescriptor&) = delete;

  TProcessNode* AddNode(const float pressure, const float enthalpy);
  // A null end becomes a new node at pressure and enthalpy 0. Null, and
  // nothing listed, when a node refuses the trajectory; nodes made for it
  // stay.
  TProcessTrajectory* AddTrajectory(TProcessNode* from, TProcessNode* to, const float flow);

  int ApparatusNumber;
  int OwnerKind = 2;
  int Side;
  media::TMedalis Fluid;
  std::vector<std::unique_ptr<TProcessNode>> Nodes;
  std::vector<std::unique_ptr<TProcessTrajectory>> Trajectories;
};

}  // namespace corvane::resultview
