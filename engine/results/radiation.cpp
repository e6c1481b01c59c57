#include "engine/results/radiation.h"

#include <cmath>

#include "shared/formats/apparatus.h"
#include "engine/results/plant_totals.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {
constexpr double kZeroCelsius = 273.1499938964844;  // 273.15 in single precision
}  // namespace

void RADFAC(std::int32_t NMTERL, std::int32_t NAPP, std::span<const std::int32_t> APNUM,
            std::span<const std::int32_t> APTYPE, std::span<double> TERTAB, std::span<const double> QSIDE1,
            std::int32_t NLIN, std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1,
            std::span<const double> PIPT) {
  for (std::int32_t a = 1; a <= NAPP; ++a) {
    if (at(APTYPE, a) != corvane::formats::kHeatExchangerWithEnergy) continue;
    std::int32_t r = 0;
    for (std::int32_t i = 1; i <= NMTERL && r == 0; ++i)
      if (std::lround(at(TERTAB, NMTERL, i, 1)) == at(APNUM, a)) r = i;
    if (r == 0) continue;
    double& tw = at(TERTAB, NMTERL, r, 3);
    if (!ISDEF(tw)) {
      const SidePipes s1 = side_pipes(a, 1, NAPP, NLIN, PIPCON, APSID1);
      if (s1.in.empty() || s1.out.empty()) continue;
      tw = (at(PIPT, NLIN, s1.out.front(), 1) + at(PIPT, NLIN, s1.in.front(), 2)) / 2.0;
    }
    // Without a side-2 outlet there is no gas temperature to radiate from.
    const SidePipes s2 = side_pipes(a, 2, NAPP, NLIN, PIPCON, APSID1);
    if (s2.out.empty()) continue;
    const double tg = at(PIPT, NLIN, s2.out.front(), 1);
    at(TERTAB, NMTERL, r, 4) = tg;
    at(TERTAB, NMTERL, r, 2) =
        std::fabs(at(QSIDE1, a)) / (std::pow(tg + kZeroCelsius, 4) - std::pow(tw + kZeroCelsius, 4));
  }
}

void RADFAC() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  RADFAC(c.NMTERL, c.NAPP, w.integers(cAPNUM), w.integers(cAPTYPE), w.reals(cTERTAB), w.reals(cQSIDE1), c.NLIN,
         w.integers(cPIPCON), w.integers(cAPSID1), w.reals(cPIPT));
}

}  // namespace vorcalc
