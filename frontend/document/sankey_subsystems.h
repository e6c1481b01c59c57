// The boxes of a Sankey diagram and the connections between them. The
// user groups apparatus into subsystems by drawing closed polylines around
// them on the scheme: every polyline becomes one box, and the pipes that
// run from one subsystem into another are gathered, pair by ordered pair,
// into one connection whose value is the sum of their flows. A scheme
// without such polylines shows each apparatus as a group of its own, so
// one grouping serves both diagrams.
//
// A box balances what crosses its border: the connections, the pipes to
// apparatus outside every group (counted, not drawn) and what its members
// lose, deliver and are supplied with. What a pipe loses between two
// members of one group is lost inside the group.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/document/sankey_flows.h"
#include "platform/pstream/geometry.h"

namespace corvane::document {

// Which box each apparatus belongs to, by number; the boxes in the order
// they are made.
struct TSankeyGroups {
  std::vector<int> Boxes;
  std::map<int, int> BoxOf;
  // The apparatus's box; 0 for none.
  int Of(int apparatus) const;
};

// A polyline of the scheme as the grouping sees it.
struct TSankeyOutline {
  int Number = 0;
  std::vector<pstream::TPoint> Points;
};

// Every apparatus its own box.
TSankeyGroups EachApparatusAlone(const std::vector<int>& apparatus);
// One box per polyline, in list order. An apparatus (its number and its
// rectangle) belongs to the first polyline whose polygon, filled by the
// winding rule, touches its rectangle; to none when no polyline does.
TSankeyGroups Subsystems(const std::vector<TSankeyOutline>& polylines,
                         const std::vector<std::pair<int, pstream::TRect>>& apparatus);

// The pipes from one box into another.
struct TSankeyConnection {
  int Pipe = 0;  // the first pipe found for the pair
  int From = 0;  // box numbers
  int To = 0;
  float Value = 0;  // the flows at the pipes' entrances, summed
  float End = 0;    // and at their exits
  std::string Label;  // "+%d" for every further pipe
};

struct TSankeyDiagram {
  std::vector<TSankeyConnection> Connections;
  std::vector<TSankeyNode> Boxes;  // Number is the box's
  const TSankeyNode* Box(int number) const;
  // The largest flow drawn: a total into or out of a box, or a band (a
  // band below the plant's reference carries a negative flow that can
  // outweigh the totals); 0 for none.
  float LargestTotal() const;
};

TSankeyDiagram GroupFlows(const TSankeyFlows& flows, const TSankeyGroups& groups);

}  // namespace corvane::document
