#include "engine/apparatus/hex_results.h"

#include <algorithm>

#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus_kit/pass_support.h"
#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {
namespace f = corvane::formats;
constexpr std::int32_t kSteamLine = 2;
}  // namespace

void HEXRES(PassData& d, std::span<double> dt) {
  const std::int32_t n = d.NLIN;
  for (std::int32_t i = 1; i <= d.NAPP; ++i) {
    const std::int32_t type = at(d.APTYPE, i);
    if (!is_heat_exchanging(type)) continue;
    const SidePipes s1 = side_pipes(i, 1, d), s2 = side_pipes(i, kSide2, d);
    if (s1.nin != 1 || s1.nout != 1) continue;
    const double T1in = at(d.PIPT, n, s1.in[0], kPipeEnd), T1out = at(d.PIPT, n, s1.out[0], kPipeStart);
    at(d.HXODAT, d.NAPP, i, 2) = at(d.PIPMFL, s1.out[0]);

    const bool separator = type == f::kMoistureSeparator;
    if (!(s2.nout == 1 || (separator && s2.nout >= 1))) continue;
    double T2out = at(d.PIPT, n, s2.out[0], kPipeStart);
    if (separator && s2.nout >= 2 && at(d.PIPCON, n, s2.out[1], kStartCode) == 2)
      T2out = at(d.PIPT, n, s2.out[1], kPipeStart);

    double T2in = 0.0;
    if (type == f::kCondenser || type == f::kFlashedHeater) {
      // The steam inlet, at most at its saturation temperature.
      std::int32_t steam = 0;
      for (std::int32_t k = 0; k < s2.nin; ++k) {
        const std::int32_t l = s2.in[static_cast<std::size_t>(k)];
        if (d.end_code(l) == kSteamLine) steam = l;
      }
      if (steam == 0) continue;
      const double Tsat =
          TPXMED(at(d.PIPP, n, steam, kPipeEnd), 1.0, at(d.PIPXI, steam), at(d.MEDCOD, steam), -steam);
      T2in = std::min(at(d.PIPT, n, steam, kPipeEnd), Tsat);
    } else if (s2.nin == 1) {
      T2in = at(d.PIPT, n, s2.in[0], kPipeEnd);
    } else {
      continue;
    }

    const double rpsm = item(d, i, kRpsm);
    const bool parallel = (type == f::kHeatExchanger || type == f::kHeatExchangerWithEnergy) && ISDEF(rpsm) && rpsm < 0.0;
    const auto k = static_cast<std::size_t>(2 * (i - d.NTURB - 1));
    dt[k] = parallel ? T2in - T1in : T2in - T1out;
    dt[k + 1] = parallel ? T2out - T1out : T2out - T1in;
  }
}

void HEXRES() {
  PassData d = work_area_pass_data();
  HEXRES(d, WORKAR.reals(cTTD));
}

}  // namespace vorcalc
