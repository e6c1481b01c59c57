#include "engine/results/isentropic.h"

#include <cmath>

#include "shared/formats/apparatus.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

constexpr std::int32_t kETHAI = item_slot(ty::kTurbine, "ETHAI");
// ETHAID of a turbine, ETHAIC of a pump or compressor: one slot.
constexpr std::int32_t kEfficiency = item_slot(ty::kTurbine, "ETHAID");
static_assert(kEfficiency == item_slot(ty::kPump, "ETHAIC") && kEfficiency == item_slot(ty::kCompressor, "ETHAIC"));
constexpr double kPressureLimit = 1000.0;             // bar; an outlet at or above it is no outlet

}  // namespace

void ISNEFF(Pipes pipes, ApparatusTable apps, double EPS) {
  const std::int32_t n = pipes.count();
  const Composition comp = pipes.composition();
  for (std::int32_t i = 1; i <= apps.count(); ++i) {
    const std::int32_t type = apps.type(i);
    const Shaft shaft = shaft_of(type);
    if (shaft == Shaft::None) continue;
    if (item(apps, i, kETHAI) > EPS) continue;
    std::int32_t m = 0, l = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t from = pipes.from(k), to = pipes.to(k);
      const double p = pipes.start(k).p();
      if (to == i)
        m = k;
      else if (from == i && p < kPressureLimit && (l == 0 || p < pipes.start(l).p()))
        l = k;
    }
    if (m == 0 || l == 0) continue;

    const double hin = pipes.finish(m).h(), pin = pipes.finish(m).p();
    const double hout = pipes.start(l).h(), pout = pipes.start(l).p();
    std::int32_t scratch = -m;
    const double s_in = SPHMED(pin, hin, pipes.mass_fraction(m), pipes.medium(m), scratch, comp);
    scratch = -l;
    const double hs = HPSMED(pout, s_in, pipes.mass_fraction(l), pipes.medium(l), scratch, comp);
    const double F = (hin - hout) / (hin - hs);
    const double eta = shaft == Shaft::Gives ? F : 1.0 / F;
    // No change of state across the machine leaves the efficiency undefined.
    if (!std::isfinite(eta)) continue;
    item(apps, i, kEfficiency) = eta;
    if (eta < 1.0) continue;
    corvane::runtime::write_fmt(
        kUnitMessages,
        "(/' 4.20 ERROR ---> IN EFFICIENCY CALCULATION OF',' APPARATUS NUMBER ',I3,' :'/'                 - "
        "INGOING   PIPE = ',I3,', H = ',G12.4,', P = ',G14.5/'                 - OUTGOING  PIPE = ',I3,', H = ',"
        "G12.4,', P = ',G14.5/'                 CHECK THE INLET AND THE OUTLET FOR',' THERMODYNAMIC PROPERTIES'/"
        "'                 OF STATE !'/)",
        apps.number(i), m, hin, pin, l, hout, pout);
    CNTERR();
  }
}

void ISNEFF() {
  const PassData d = work_area_pass_data();
  ISNEFF(d, d, d.EPS);
}

}  // namespace vorcalc
