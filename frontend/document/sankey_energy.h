// The energy flows of the pipes, signed and relative to the plant's
// reference state. The export gives at each pipe end |h - h0| m + HHV m,
// the flow's distance from the reference whichever side it lies on: water
// at 10 degC shows as much energy as water at 40 degC. The reference
// enthalpy h0 of a medium is the same in every pipe that carries it (water,
// one gas mixture, one fuel, one fluid of a package), so it is the one
// value h +- |h - h0| that all ends of its pipes share; with it each end's
// flow is m (h - h0) + HHV m, negative below the reference.
//
// The listing counts a fuel by its lower heating value, so the diagram
// measures every gas mixture from the reference with its water as vapour,
// as the listing's second definition of total energy does: a flow on that
// basis is m (h - h0) + LHV m less the latent heat of the mixture's water,
// which its reference with water as liquid holds. The flue gas then carries
// the fuel's heat less what its apparatus give off, and the water a fuel
// forms on burning stays balanced. Water and steam keep the reference of
// liquid water: their latent heat is their own.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvane::nerida {
class TAResult;
class TCalculationResults;
}

namespace corvane::document {

// The medium whose reference a pipe shares: its name and its fluid or
// composition number.
std::pair<std::string, int> PipeMedium(const nerida::TAResult* pipe);

// One pipe end as the export gives it.
struct TPipeEnd {
  double Enthalpy = 0;  // h, kJ/kg
  double Distance = 0;  // |h - h0|, kJ/kg
  double Tolerance = 0;  // how far the export's digits let h +- |h - h0| wander
};

// The enthalpy all ends share; none when the ends leave it open (every end
// alike, as in a single pipe whose state does not change) or disagree.
bool SharedReference(const std::vector<TPipeEnd>& ends, double& reference);

// The latent heat of water, kJ/kg, at t degC from 0 to 100 (within 0.7
// kJ/kg of the steam tables).
double WaterLatentHeat(double t);

// The signed energy flows of the pipes, in the order of the results, start
// and end, on the basis of the lower heating value; an end of a pipe whose
// medium leaves its reference open (one state in all its pipes) is signed
// by its temperature against the reference temperature.
struct TSignedFlow {
  float Start = 0, End = 0;
};
std::vector<TSignedFlow> SignedEnergyFlows(nerida::TCalculationResults& results,
                                           const std::vector<nerida::TAResult*>& pipes);

}  // namespace corvane::document
