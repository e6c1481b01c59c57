// The valve (TYPE 14): a throttling junction that, besides pressures and
// enthalpies, fixes one extra mass-flow equation of the plant by a
// mass-flow ratio RMASS, a volume-flow ratio RVOL or a volume-flow ratio
// at normal conditions RVOLN (each the flow itself without a reference
// pipe).
#include <cmath>

#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus/node.h"
#include "engine/apparatus/valve.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

constexpr std::int32_t kRmass = 10, kRvol = 16, kRvoln = 20, kRatioSlots = 4;
constexpr std::int32_t kPipe = item_slot(ty::kValve, "PIPE");
constexpr std::int32_t kImeq = item_slot(ty::kValve, "IMEQ");

// The last given slot of the four of one ratio item, and how many are given.
struct Ratio {
  std::int32_t given = 0, k = 0;
  double value = 0.0;
};
Ratio ratio(ApparatusTable apps, std::int32_t position, std::int32_t first) {
  Ratio r;
  for (std::int32_t k = 1; k <= kRatioSlots; ++k) {
    const double v = item(apps, position, first + k - 1);
    if (!ISDEF(v)) continue;
    ++r.given;
    r.k = k;
    r.value = v;
  }
  return r;
}

void flow_equation(std::int32_t position, const SidePipes& s, Pipes pipes, ApparatusTable apps,
                   const EquationStore& store) {
  const Ratio rmass = ratio(apps, position, kRmass), rvol = ratio(apps, position, kRvol),
              rvoln = ratio(apps, position, kRvoln);
  const std::int32_t no = apps.number(position);
  if (rmass.given + rvol.given + rvoln.given > 1) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 4.?? ERROR ---> INCORRECT INPUT DATA FOR VALVE',' (APPARATUS NUMBER ',I3,"
                                "'):'/17X,'SPECIFICATION OF MORE THAN ONE',' OF THE PARAMETERS RMASS, RVOL'/"
                                "17X,'OR RVOLN IS NOT ALLOWED.'/)",
                                no);
    CNTERR();
    return;
  }
  if (rmass.given + rvol.given + rvoln.given == 0) return;
  FlowEquation eq;
  if (!flow_equation_rows(no, -std::lround(item(apps, position, kPipe)), std::lround(item(apps, position, kImeq)),
                          pipes, eq))
    return;
  if (rmass.given > 0) {
    set_flow(eq, rmass.value, store);
    return;
  }
  const Ratio& r = rvol.given > 0 ? rvol : rvoln;
  // The k-th outlet of a splitter (at its start), the k-th inlet of a mixer (at its end).
  const bool outlets = s.nin == 1;
  const std::int32_t count = outlets ? s.nout : s.nin;
  if (r.k > count) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' ERROR ---> VALVE (APPARATUS NUMBER ',I3,'): ',A,'(',I1,') NAMES A PIPE',"
                                "' THE VALVE DOES NOT HAVE.'/)",
                                no, std::string_view(rvol.given > 0 ? "RVOL" : "RVOLN"), r.k);
    CNTERR();
    return;
  }
  const std::int32_t pipe = (outlets ? s.out : s.in)[static_cast<std::size_t>(r.k - 1)];
  set_volume_flow(eq, r.value, pipe, outlets ? kPipeStart : kPipeEnd, rvoln.given > 0, pipes, store);
}

}  // namespace

void CALVALV(std::int32_t position, std::int32_t& status, PassData& d) {
  SidePipes s;
  if (!junction_pressure_step(position, status, "VALVE", false, s, d, d, d)) return;
  junction_enthalpies(position, status, s, false, d, d, d);
  if (status == 0) flow_equation(position, s, d, d, d);
}

}  // namespace vorcalc
