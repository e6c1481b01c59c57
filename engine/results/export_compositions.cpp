#include <cmath>
#include <string>

#include "shared/formats/export.h"
#include "engine/results/export.h"
#include "engine/results/export_record.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace xf = corvane::formats::exportfile;

constexpr double kMatch = 1e-6;             // per mole fraction
constexpr double kWaterMolarMass = 0.0180152;  // kg/mol

}  // namespace

void EXPCMP(int unit, std::int32_t /*target*/, ExportData& x) {
  const Pipes pipes(x.d);
  const std::int32_t nlin = pipes.count(), nspec = x.NSPEC;
  for (std::int32_t k = 1; k <= nlin; ++k)
    for (std::int32_t c = 1; c <= nspec; ++c) at(x.CMPTAB, nlin, k, c) = 0.0;
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= nlin; ++i) {
    at(x.CMPNUM, i) = 0;
    const double code = pipes.medium(i);
    if (code != 1.0 && code != 2.0) continue;
    for (std::int32_t k = 1; k <= count && at(x.CMPNUM, i) == 0; ++k) {
      bool same = true;
      for (std::int32_t c = 1; c <= nspec && same; ++c)
        same = std::fabs(at(x.CMPTAB, nlin, k, c) - pipes.mole_fraction(i, c)) <= kMatch;
      if (same) at(x.CMPNUM, i) = k;
    }
    if (at(x.CMPNUM, i) != 0) continue;
    ++count;
    for (std::int32_t c = 1; c <= nspec; ++c) at(x.CMPTAB, nlin, count, c) = pipes.mole_fraction(i, c);
    at(x.CMPMM, count) = pipes.molar_mass(i);
    at(x.CMPNUM, i) = count;
  }

  std::int32_t water = 0;  // the last species named H2O
  for (std::int32_t c = 1; c <= nspec; ++c)
    if (pipes.component(c) == "H2O") water = c;

  write_count_line(unit, count);
  ExportRecord r;
  for (std::int32_t k = 1; k <= count; ++k) {
    std::int32_t pipe = 0;
    for (std::int32_t i = 1; i <= nlin; ++i)
      if (at(x.CMPNUM, i) == k) pipe = i;
    r.add(xf::composition::kHead, k, nspec);
    for (std::int32_t c = 1; c <= nspec; ++c)
      r.add(xf::composition::kSpecies, xf::export_name(pipes.component(c).view()), at(x.CMPTAB, nlin, k, c));
    const double M = at(x.CMPMM, k);
    double f = 1.0;
    if (water > 0) {
      const double xw = at(x.CMPTAB, nlin, k, water);
      if (std::fabs(1.0f - static_cast<float>(xw)) > 1e-5f && M >= 1e-6) f = 1.0 - xw * kWaterMolarMass / M;
    }
    const double lhv = pipes.lhv(pipe), hhv = pipes.hhv(pipe);
    r.add(xf::composition::kTail, M * 1000.0, lhv, hhv, lhv / f, hhv / f);
    r.write(unit);
  }
}

}  // namespace vorcalc
