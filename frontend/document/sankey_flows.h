// What a Sankey diagram draws, read from the results of a calculation: one
// band per pipe between the apparatus it joins, its width the pipe's energy
// flow or exergy flow at each end, and at every apparatus the flows that
// cross its border without a band, each named as the results name it and
// nothing else:
// - its power or heat as the listing states it: the heat input of a fired
//   apparatus (its fuel's exergy in the exergy diagram), the power of a
//   turbine, fuel cell or gas turbine, the driving power of a pump or
//   compressor, and of any other apparatus the power or heat transmitted
//   from it (its energy balance), supplied when negative, delivered when
//   positive; heat taken in from outside brings into the exergy diagram
//   the exergy the listing counts for it (shared/formats/heat_exergy.h),
//   and heat lost to the surroundings none: there it is part of the loss;
// - in the exergy diagram its exergy loss, as the listing's table of
//   exergy losses gives it; in the energy diagram what the drive of a pump
//   or compressor loses (its power less the listing's total efficiency),
//   what a turbine's bearings lose (by its mechanical efficiency) and what
//   a gas turbine's fuel brings beyond its power and exhaust;
// - the streams that cross the plant's border there.
// What none of these explains is left unexplained: the diagram makes up no
// flow of its own to close a balance.
//
// Energy flows are signed and relative to the plant's reference state
// (sankey_energy.h), gas mixtures on the lower heating value as the listing
// counts fuel: water entering colder than the reference brings negative
// energy, and what a stream takes up is the difference of its two ends
// whatever their signs.
//
// The plant's border: a sink or source with pipes on one side only is
// where streams enter or leave the plant, so it is no box and its pipes no
// bands. At the apparatus they reach, the streams of one medium are netted
// (the cooling water in and out, the flue gas out) into a flow entering or
// leaving the plant. What the plant produces: in the exergy diagram the
// streams into the sinks that the engine's exergy table books as
// delivered (the export names them), each with the exergy it carries out,
// while the feed it was raised from enters on its own; in the energy
// diagram, leaving an apparatus that a production function names (the
// data set's &PROFUN), a stream that also enters there across the border
// (the water raised to steam), netted against it.
//
// A gas turbine is one box: in the exergy diagram its air and fuel, whose
// sources are its own parts, enter it across the plant's border, it gives
// off its power at the shaft (as the listing books a turbine's) and its
// exhaust, and loses the rest.
#pragma once

#include <vector>

#include "shared/formats/result_codes.h"

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::document {

// The quantity a diagram shows, by the pipe result code of its flow.
enum class TSankeyQuantity : int { Energy = formats::code::kEnergyFlow, Exergy = formats::code::kExergyFlow };

struct TSankeyBand {
  int Pipe = 0;
  int From = 0;  // apparatus numbers; 0 for an open end
  int To = 0;
  float Start = 0;  // the flow at the entrance and at the exit, kW
  float End = 0;
  bool Border = false;  // enters or leaves the plant: no band of its own
};

struct TSankeyNode {
  int Number = 0;  // the apparatus's; once grouped, the box's
  float In = 0;         // by the pipes that end here
  float Out = 0;        // by the pipes that start here
  float Loss = 0;       // lost, never below 0
  float Delivered = 0;  // power or heat given off
  float Supplied = 0;   // power or heat taken up
  float Entering = 0;   // across the plant's border, by streams
  float Leaving = 0;
  float Produced = 0;   // leaving, named by a production function
  float TotalIn() const { return In + Supplied + Entering; }
  float TotalOut() const { return Out + Loss + Delivered + Leaving + Produced; }
};

struct TSankeyFlows {
  std::vector<TSankeyBand> Bands;
  std::vector<TSankeyNode> Nodes;  // in the order of the pipes that join them
  const TSankeyNode* Node(int apparatus) const;
};

// The flows of the quantity; empty without results. `producers` are the
// apparatus the plant's production functions name (the energy diagram's
// products).
TSankeyFlows ReadSankeyFlows(nerida::TCalculationResults* results, TSankeyQuantity quantity,
                             const std::vector<int>& producers = {});

// Whether the run calculated exergy (the plant defined its environment);
// without it every exergy flow of the export is 0.
bool HasExergyResults(nerida::TCalculationResults* results);

}  // namespace corvane::document
