#include "engine/solver/given_equations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

// Named, so that nothing here meets the solver's other file-local names.
namespace given_values {

namespace ty = corvane::formats;

constexpr int kDELM = item_slot(ty::kSinkSource, "DELM");
constexpr int kLAMBDA = item_slot(ty::kCombustor, "LAMBDA");
constexpr int kUOX = item_slot(ty::kFuelCell, "UOX");
constexpr int kPOWER = item_slot(ty::kFuelCell, "POWER");
constexpr int kSFRATI = item_slot(ty::kGasifier, "SFRATI");
constexpr int kOFRATI = item_slot(ty::kGasifier, "OFRATI");
constexpr int kESTOFR = item_slot(ty::kGasifier, "ESTOFR");
// The valve's flow: a ratio of one of its first four pipes, the first of
// volume at normal conditions, volume and mass that is given counting.
constexpr int kValveRatios = 4;
struct ValveKey {
  std::string_view name;
  int first;
};
constexpr std::array<ValveKey, 3> kValveKeys = {{{"RVOLN", item_slot(ty::kValve, "RVOLN(1)")},
                                                 {"RVOL", item_slot(ty::kValve, "RVOL(1)")},
                                                 {"RMASS", item_slot(ty::kValve, "RMASS(1)")}}};

bool given(ApparatusTable apps, std::int32_t a, int slot) { return ISDEF(item(apps, a, slot)); }

// "* <what> <verb> APPARATUS NUMBER  nn (<TYPE NAME>)"
std::string line(std::string_view what, std::string_view verb, ApparatusTable apps, std::int32_t a) {
  return corvane::runtime::format_records("('* ',A,1X,A,' APPARATUS NUMBER',I4,' (',A,')')", what, verb,
                                          apps.number(a), ty::default_apparatus_name(apps.type(a)))[0];
}

// The pipes of the apparatus's mass equation: a sink or source with DELM
// at the end of one pipe has its equation because of DELM alone.
std::int32_t pipes_in_balance(const EquationSources& s, std::int32_t a) {
  const std::int32_t column = s.APENEQ[static_cast<std::size_t>(a - 1)];
  if (column == 0) return 0;
  std::int32_t pipes = 0;
  s.EQMAT->for_each_coefficient(column, [&](std::int32_t, double) { ++pipes; });
  return pipes;
}

// The first ratio key of the valve that is given, as "RMASS(2)".
std::string valve_flow(ApparatusTable apps, std::int32_t a) {
  for (int r = 0; r < kValveRatios; ++r)
    for (const ValveKey& key : kValveKeys)
      if (given(apps, a, key.first + r)) return std::string(key.name) + "(" + std::to_string(r + 1) + ")";
  return {};
}

// The row's say on the apparatus at `a`: its fixed equations, whether it
// brings an energy equation with EEQCOD 1, and whether its DELM gives it
// its mass equation (the plant's edge).
struct EquationRoles {
  FixedEquations fixed = FixedEquations::None;
  bool energy_on_code_one = false, delm = false;
};
EquationRoles roles_of(std::int32_t type) {
  const ApparatusTypeRow* row = apparatus_type(type);
  if (row == nullptr) return {};
  return {row->fixed, row->energy == AutomaticEnergy::WhenCodeOne, row->exchange == Exchange::PlantEdge};
}

std::vector<std::string> removable(ApparatusTable apps, const EquationSources& s) {
  std::vector<std::string> lines;
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    const std::int32_t eeqcod = apps.equation_code(a);
    const EquationRoles roles = roles_of(apps.type(a));
    const auto add = [&](std::string_view what) { lines.push_back(line(what, "OF", apps, a)); };
    if (roles.energy_on_code_one && eeqcod == 1) add("EEQCOD 1");
    if (roles.delm && given(apps, a, kDELM) && pipes_in_balance(s, a) == 1) add("DELM");
    switch (roles.fixed) {
      case FixedEquations::Valve:
        if (const std::string key = valve_flow(apps, a); !key.empty()) add(key);
        break;
      case FixedEquations::Combustor:
        if (eeqcod == 1) add("EEQCOD 1");
        if (eeqcod == 2 && given(apps, a, kLAMBDA)) add("LAMBDA");
        break;
      case FixedEquations::FuelCell:
        if (given(apps, a, kUOX)) add("UOX");
        if (given(apps, a, kPOWER)) add("POWER");
        break;
      case FixedEquations::Reformer:
      case FixedEquations::Gasifier:
        if (given(apps, a, kSFRATI)) add("SFRATI");
        if (roles.fixed == FixedEquations::Gasifier) {
          if (given(apps, a, kOFRATI)) add("OFRATI");
          if (given(apps, a, kESTOFR)) add("ESTOFR");
        }
        break;
      // Fixed by the type's own data, never by a value the person gives.
      case FixedEquations::None:
      case FixedEquations::One:
      case FixedEquations::OneUnlessCgrati: break;
    }
  }
  for (std::int32_t f = 1; f <= s.production_functions; ++f)
    lines.push_back(corvane::runtime::format_records("('* PRODUCTION FUNCTION',I3,' (&PROFUN)')", f)[0]);
  for (std::int32_t t = s.production_functions + 1; t <= s.explicit_energy; ++t)
    lines.push_back("* A SURPLUS POWER OF A DRIVE TRAIN (&TDP)");
  return lines;
}

std::vector<std::string> to_give(ApparatusTable apps, const EquationSources& s) {
  std::vector<std::string> lines;
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    const std::int32_t eeqcod = apps.equation_code(a);
    const EquationRoles roles = roles_of(apps.type(a));
    const auto add = [&](std::string_view what) { lines.push_back(line(what, "FOR", apps, a)); };
    if (roles.energy_on_code_one && eeqcod == 2) add("EEQCOD 1 IN STEAD OF 2");
    if (roles.delm && s.APENEQ[static_cast<std::size_t>(a - 1)] == 0) add("DELM");
    switch (roles.fixed) {
      case FixedEquations::Combustor:
        if (eeqcod == 2 && !given(apps, a, kLAMBDA)) add("EEQCOD 1 IN STEAD OF 2 OR LAMBDA");
        break;
      case FixedEquations::FuelCell:
        if (!given(apps, a, kUOX)) add("UOX");
        if (!given(apps, a, kPOWER)) add("POWER");
        break;
      case FixedEquations::Reformer:
      case FixedEquations::Gasifier:
        if (!given(apps, a, kSFRATI)) add("SFRATI");
        if (roles.fixed == FixedEquations::Gasifier && !given(apps, a, kOFRATI) && !given(apps, a, kESTOFR))
          add("OFRATI");
        break;
      // A valve always has its flow given: 2.04 refuses one without.
      case FixedEquations::Valve:
      case FixedEquations::None:
      case FixedEquations::One:
      case FixedEquations::OneUnlessCgrati: break;
    }
  }
  return lines;
}

}  // namespace given_values

std::vector<std::string> removable_values(ApparatusTable apps, const EquationSources& s) {
  return given_values::removable(apps, s);
}

std::vector<std::string> values_to_give(ApparatusTable apps, const EquationSources& s) {
  return given_values::to_give(apps, s);
}

}  // namespace vorcalc
