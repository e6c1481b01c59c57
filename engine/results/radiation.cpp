#include "engine/results/radiation.h"

#include <cmath>

#include "engine/results/plant_totals.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"

namespace vorcalc {

namespace {
constexpr double kZeroCelsius = 273.1499938964844;  // 273.15 in single precision
}  // namespace

void RADFAC(std::int32_t NMTERL, std::span<double> TERTAB, std::span<const double> QSIDE1, Pipes pipes,
            ApparatusTable apps) {
  for (std::int32_t a = 1; a <= apps.count(); ++a) {
    if (!is_radiation_furnace(apps.type(a))) continue;
    std::int32_t r = 0;
    for (std::int32_t i = 1; i <= NMTERL && r == 0; ++i)
      if (std::lround(at(TERTAB, NMTERL, i, 1)) == apps.number(a)) r = i;
    if (r == 0) continue;
    double& tw = at(TERTAB, NMTERL, r, 3);
    if (!ISDEF(tw)) {
      const SidePipes s1 = side_pipes(a, 1, pipes);
      if (s1.nin == 0 || s1.nout == 0) continue;
      tw = (pipes.start(s1.out.front()).T() + pipes.finish(s1.in.front()).T()) / 2.0;
    }
    // Without a side-2 outlet there is no gas temperature to radiate from.
    const SidePipes s2 = side_pipes(a, 2, pipes);
    if (s2.nout == 0) continue;
    const double tg = pipes.start(s2.out.front()).T();
    at(TERTAB, NMTERL, r, 4) = tg;
    at(TERTAB, NMTERL, r, 2) =
        std::fabs(at(QSIDE1, a)) / (std::pow(tg + kZeroCelsius, 4) - std::pow(tw + kZeroCelsius, 4));
  }
}

void RADFAC() {
  const PassData d = work_area_pass_data();
  RADFAC(d.NMTERL, d.TERTAB, WORKAR.reals(cQSIDE1), d, d);
}

}  // namespace vorcalc
