// What a Sankey diagram draws, read from the results of a calculation: one
// band per pipe between the apparatus it joins, its width the pipe's energy
// flow or exergy flow at each end, and at every apparatus the flows that
// cross its border without a band: its loss, what it delivers (shaft power,
// heat to a consumer) and what it is supplied with (fuel, driving power).
// The three close each apparatus's balance, so the flows drawn into a box
// always add up to the flows drawn out of it.
//
// Energy flows are signed and relative to the plant's reference state
// (sankey_energy.h): water entering colder than the reference brings
// negative energy, and what a stream takes up is the difference of its two
// ends whatever their signs.
//
// The plant's border: a sink or source with pipes on one side only is
// where streams enter or leave the plant, so it is no box and its pipes no
// bands. At the apparatus they reach, the streams of one medium are netted
// (the cooling water in and out, the flue gas out): what they bring in is
// supplied, what they carry out is lost (stack, cooling water).
//
// Losses besides: of a fired apparatus (boiler, reheater), the part of its
// heat input (of its fuel's exergy) that its pipes do not take up; in the
// exergy diagram the exergy every other apparatus destroys. What then
// remains of a balance leaves as delivered work or heat where the
// apparatus hands some on by design (turbine, fuel cell, heat consumer,
// apparatus with an energy flow of their own), else it is lost to the
// surroundings; a shortfall is supplied (driving power).
#pragma once

#include <vector>

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::document {

// The quantity a diagram shows, by the pipe result code of its flow.
enum class TSankeyQuantity : int { Energy = 310, Exergy = 308 };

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
  float Loss = 0;       // destroyed or lost, never below 0
  float Delivered = 0;  // leaves without a pipe
  float Supplied = 0;   // enters without a pipe
  float TotalIn() const { return In + Supplied; }
  float TotalOut() const { return Out + Loss + Delivered; }
};

struct TSankeyFlows {
  std::vector<TSankeyBand> Bands;
  std::vector<TSankeyNode> Nodes;  // in the order of the pipes that join them
  const TSankeyNode* Node(int apparatus) const;
};

// The flows of the quantity; empty without results.
TSankeyFlows ReadSankeyFlows(nerida::TCalculationResults* results, TSankeyQuantity quantity);

// Whether the run calculated exergy (the plant defined its environment);
// without it every exergy flow of the export is 0.
bool HasExergyResults(nerida::TCalculationResults* results);

}  // namespace corvane::document
