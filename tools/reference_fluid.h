// The fluid a refmix tool is asked for on its command line: its reference
// equation of state (engine/medalis/equations) and its number in the
// refrigerant library's tables.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/medalis/equations/equations.h"
#include "engine/refmix/fluid_tables.h"

namespace refmix_tools {

struct ReferenceFluid {
  const medalis::helmholtz::Equation* equation = nullptr;  // nullptr: none
  std::int32_t fluid = 0;                                   // 0: not in the tables
};

inline ReferenceFluid reference_fluid(std::string_view name) {
  namespace rm = vorcalc::refmix;
  ReferenceFluid r;
  for (const medalis::helmholtz::Equation* e : medalis::helmholtz::equations())
    if (e->fluid == name) r.equation = e;
  for (std::int32_t n = 1; n <= rm::NFLUID; ++n)
    if (rm::kFluidNames[static_cast<std::size_t>(n)].short_name.trim() == name) r.fluid = n;
  return r;
}

}  // namespace refmix_tools
