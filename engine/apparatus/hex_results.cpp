#include "engine/apparatus/hex_results.h"

#include <algorithm>

#include "engine/apparatus/heat_exchanger.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/medium/properties.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {
constexpr std::int32_t kSteamLine = 2;
}  // namespace

void HEXRES(ApparatusTable apps, Pipes pipes, std::int32_t NTURB, std::span<double> dt) {
  for (std::int32_t i = 1; i <= apps.count(); ++i) {
    const ApparatusTypeRow* row = apparatus_type(apps.type(i));
    if (row == nullptr || !row->exchanges_heat) continue;
    const SidePipes s1 = side_pipes(i, 1, pipes), s2 = side_pipes(i, kSide2, pipes);
    if (s1.nin != 1 || s1.nout != 1) continue;
    const double T1in = pipes.finish(s1.in[0]).T(), T1out = pipes.start(s1.out[0]).T();
    apps.off_design(i, 2) = pipes.flow(s1.out[0]);

    const bool drains = row->drains_side_2;
    if (!(s2.nout == 1 || (drains && s2.nout >= 1))) continue;
    double T2out = pipes.start(s2.out[0]).T();
    if (drains && s2.nout >= 2 && pipes.start_code(s2.out[1]) == 2) T2out = pipes.start(s2.out[1]).T();

    double T2in = 0.0;
    if (row->condenses_steam) {
      // The steam inlet, at most at its saturation temperature.
      std::int32_t steam = 0;
      for (std::int32_t k = 0; k < s2.nin; ++k) {
        const std::int32_t l = s2.in[static_cast<std::size_t>(k)];
        if (pipes.end_code(l) == kSteamLine) steam = l;
      }
      if (steam == 0) continue;
      const PipeEnd e = pipes.finish(steam);
      const double Tsat = TPXMED(e.p(), 1.0, pipes.mass_fraction(steam), pipes.medium(steam), -steam);
      T2in = std::min(e.T(), Tsat);
      // A drain that flashes to a lower pressure (wet at its pipe's start)
      // has flashed after it left the shell: it counts at the shell's
      // pressure, with its enthalpy.
      const std::int32_t drain = s2.out[0];
      if (const PipeEnd o = pipes.start(drain); o.p() < e.p() && o.x() > 0.0) {
        std::int32_t pipe = -drain;
        T2out = TPHMED(e.p(), o.h(), pipes.mass_fraction(drain), pipes.medium(drain), pipe, pipes.composition());
      }
    } else if (s2.nin == 1) {
      T2in = pipes.finish(s2.in[0]).T();
    } else {
      continue;
    }

    const double rpsm = item(apps, i, kRpsm);
    const bool parallel = row->parallel_by_rpsm && ISDEF(rpsm) && rpsm < 0.0;
    const auto k = static_cast<std::size_t>(2 * (i - NTURB - 1));
    dt[k] = parallel ? T2in - T1in : T2in - T1out;
    dt[k + 1] = parallel ? T2out - T1out : T2out - T1in;
  }
}

void HEXRES() {
  PassData d = work_area_pass_data();
  HEXRES(d, d, d.NTURB, WORKAR.reals(cTTD));
}

}  // namespace vorcalc
