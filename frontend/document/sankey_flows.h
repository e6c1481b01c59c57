// What a Sankey diagram draws, read from the results of a calculation: one
// band per pipe between the apparatus it joins, its width the pipe's energy
// flow or exergy flow at each end, and at every apparatus the flows that
// cross its border without a band, each named as the results name it and
// nothing else.
//
// The energy diagram draws, as the listing states them:
// - the power or heat of an apparatus: the heat input of a fired
//   apparatus, the power of a turbine, fuel cell or gas turbine, the
//   driving power of a pump or compressor, and of any other apparatus the
//   power or heat transmitted from it (its energy balance), supplied when
//   negative, delivered when positive;
// - what the drive of a pump or compressor loses (its power less the
//   listing's total efficiency), what a turbine's bearings lose (by its
//   mechanical efficiency) and what a gas turbine's fuel brings beyond its
//   power and exhaust;
// - the streams that cross the plant's border there.
// The exergy diagram draws the engine's exergy table, row for row
// (platform/outside/nerida/exergy_rows.h): a box's POWER/HEAT and loss are
// its row's, and at the plant's border each stream is drawn as the table
// books it (entering, produced, or lost leaving the plant), the fuel of a
// fired apparatus supplied. A file whose results carry no such rows has no
// exergy diagram.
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
// bands. In the energy diagram the streams of one medium are netted at the
// apparatus they reach (the cooling water in and out, the flue gas out)
// into a flow entering or leaving the plant, and a stream leaving an
// apparatus that a production function names (the data set's &PROFUN)
// that also enters there across the border (the water raised to steam) is
// produced, netted against it. In the exergy diagram nothing is netted:
// every stream is a flow of its own, named by its sink or source, and
// goes as the engine booked its row (brought in: entering; lost: lost
// leaving, whether its sink or source takes it out or brings it in;
// delivered: produced).
//
// A gas turbine is one box: in the exergy diagram its air and fuel, whose
// sources are its own parts, enter it across the plant's border, it gives
// off its power at the shaft (as the listing books a turbine's) and its
// exhaust, and loses the rest.
#pragma once

#include <string>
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

// How a stream crosses the plant's border at a box: entering, leaving,
// leaving as the plant's product, or leaving lost (exergy diagram).
enum class TBorderKind { Entering, Leaving, Produced, LostLeaving };

// A flow across the plant's border at a box, by streams without a band of
// their own: in the exergy diagram one stream, named by its sink or
// source; in the energy diagram the streams of one kind netted, unnamed.
struct TBorderFlow {
  TBorderKind Kind = TBorderKind::Entering;
  float Value = 0;  // kW
  // Its sink's or source's number, or the name a compound gave its part
  // (a gas turbine's air and fuel), which the user knows by no number;
  // empty where streams are netted.
  std::string Name;
};

struct TSankeyNode {
  int Number = 0;  // the apparatus's; once grouped, the box's
  float In = 0;         // by the pipes that end here
  float Out = 0;        // by the pipes that start here
  float Loss = 0;       // lost, never below 0
  float Delivered = 0;  // power or heat given off
  float Supplied = 0;   // power or heat taken up
  std::vector<TBorderFlow> Border = {};  // across the plant's border, by streams
  // A flow across the border: a named one of its own, an unnamed one
  // netted with the unnamed of its kind.
  void Add(TBorderFlow flow);
  // What crosses the border so, all flows of the kind summed.
  float Crossing(TBorderKind kind) const;
  float Entering() const { return Crossing(TBorderKind::Entering); }
  float Leaving() const { return Crossing(TBorderKind::Leaving); }
  float Produced() const { return Crossing(TBorderKind::Produced); }
  float LostLeaving() const { return Crossing(TBorderKind::LostLeaving); }
  float TotalIn() const { return In + Supplied + Entering(); }
  float TotalOut() const { return Out + Loss + Delivered + Leaving() + Produced() + LostLeaving(); }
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
// Whether the results also carry the engine's exergy table, which the
// exergy diagram draws: an export written before it was added does not.
bool HasExergyRows(nerida::TCalculationResults* results);

}  // namespace corvane::document
