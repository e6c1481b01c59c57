// The refrigerants that the refrigerant library knows only by their row
// of its basic table: their records are estimated from the critical
// constants, normal boiling point and molar mass there (and the groups of
// the molecule for the ideal-gas heat capacity) by one generalised method,
// tools/refmix-estimate, and fitted by tools/refmix-fit. The engine names
// the approximation where a pipe's server fluid is one of them; the table
// lies on the floor that the engine and the library share.
#pragma once

#include <array>
#include <string_view>

namespace vorcalc {

inline constexpr std::array<std::string_view, 7> kEstimatedFluids = {"R13B1", "R123A", "R134", "R143",
                                                                     "R245CB", "E134", "E245"};

constexpr bool estimated_fluid(std::string_view name) {
  for (std::string_view f : kEstimatedFluids)
    if (f == name) return true;
  return false;
}

// The largest deviations (%) of what a run computes for such a fluid from
// the reference equations of state of eight fluids treated in the same way
// (R12, R22, R123, R124, R134A, R141B, R143A, R152A, engine/medalis/equations):
// each estimated from its row of the basic table, records fitted to the
// estimate, and the saturated states the library serves from those records
// on the CSD equation and by corresponding states, from 0.5 to 0.9 Tc,
// rounded up to a tenth: vapour pressure, saturated liquid and vapour
// density, enthalpy of vaporisation and the ideal-gas heat capacity. The
// estimate itself keeps within 15.0, 9.4, 16.5, 4.0 and 12.5 %; the records
// add to that (the enthalpy of vaporisation by corresponding states most,
// R141B 5.5 % at 0.9 Tc). The pressure and vapour density follow the
// table's normal boiling point (R124's lies 1.2 K below its equation's), the
// heat capacity is Joback's, made for 280 K and up.
// engine/medalis/estimated_fluids_test.cpp repeats the comparison.
struct EstimateAccuracy {
  double lowest, highest;  // the range, T/Tc
  double vapour_pressure, liquid_density, vapour_density, vaporisation_enthalpy, heat_capacity;
};
inline constexpr EstimateAccuracy kEstimateAccuracy = {0.5, 0.9, 16.0, 9.6, 16.1, 5.6, 12.5};

}  // namespace vorcalc
