#include "engine/results/drive_efficiency.h"

#include <cmath>

#include "engine/apparatus/generator.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
constexpr std::int32_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kETHAE = item_slot(ty::kPump, "ETHAE");
}  // namespace

double drive_efficiency(std::span<const double> APDAT, std::int32_t NAPP, std::int32_t pos, double e,
                        bool turbine_driven) {
  const double etham = at(APDAT, NAPP, pos, kETHAM), ethae = at(APDAT, NAPP, pos, kETHAE);
  if (turbine_driven) return ISDEF(etham) ? etham : 1.0;
  if (ISDEF(etham) || ISDEF(ethae)) return (ISDEF(etham) ? etham : 1.0) * (ISDEF(ethae) ? ethae : 1.0);
  return static_cast<double>(ETADRV(std::fabs(e)));
}

bool is_turbine_driven(std::span<const std::int32_t> TDPPMP, std::int32_t NTDP, std::int32_t ndim10,
                       std::int32_t pos) {
  for (std::int32_t r = 1; r <= NTDP; ++r)
    for (std::int32_t c = 1; c <= ndim10; ++c)
      if (at(TDPPMP, NTDP, r, c) == pos) return true;
  return false;
}

}  // namespace vorcalc
