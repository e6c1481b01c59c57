// A state point: one thermodynamic state of a fluid of the property server.
// The caller chooses two independent properties out of eight, gives their
// values and reads the others, which the state point computes once on
// demand through its own server client and keeps until an independent
// changes.
//
// Property indexes: 0 pressure (bar), 1 temperature (degrees Celsius),
// 2 enthalpy (kJ/kg), 3 entropy (kJ/kg K), 4 vapour quality, 5 specific
// volume (m^3/kg), 6 internal energy (kJ/kg), 7 the saturation line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/media/medalis.h"
#include "frontend/media/medium_property.h"

namespace corvane::media {

class TPhysicalMedium {
 public:
  // The eight properties with the state point's ranges, a connected client
  // (the caller sets its fluid), no independents.
  TPhysicalMedium();
  // Room for properties up to the larger of highestIndex and 7.
  explicit TPhysicalMedium(int highestIndex);
  virtual ~TPhysicalMedium() = default;

  // Computes a dependent property through the server; a server error or a
  // value outside the range marks it out of range.
  virtual bool Calculate(int index);
  virtual int GetMaxIndex() const { return 7; }
  // The range of the property, or what the fluid allows for an independent
  // given the other one; -999 for an index outside the array.
  virtual double GetLowestValue(int index);
  virtual double GetHighestValue(int index);
  // The allowed pairs of independents, each allowed in either order.
  virtual std::vector<std::array<int, 2>> GetPossibleIndependents() const;

  bool HasProperty(int index) const;
  // False, the state incomplete and the earlier indexes kept, for a pair
  // that is not allowed. Either way every dependent is forgotten.
  bool SetIndependents(int first, int second);
  // False for an index outside the array; setting an independent forgets
  // the dependents.
  bool Set(int index, double value);
  // Computes a dependent of a complete state point first; null for an
  // index outside the array.
  TMediumProperty* Get(int index);
  // Forgets every dependent and decides whether the state is complete.
  void ClearDependents();

  bool IsComplete() const { return (StateFlags & kComplete) != 0; }

  TMedalis Fluid;

 private:
  static constexpr std::uint32_t kPairChosen = 1u << 1;
  static constexpr std::uint32_t kComplete = 1u << 2;

  bool IsIndependent(int index) const { return index == First || index == Second; }
  int Other(int index) const { return index == First ? Second : First; }
  double ScratchValue(int wanted, int first, double firstValue, int second, bool secondHigh);

  int First = -1;
  int Second = -1;
  std::vector<std::unique_ptr<TMediumProperty>> Properties;
  std::uint32_t StateFlags = 0;
};

}  // namespace corvane::media
