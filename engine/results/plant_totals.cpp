#include "engine/results/plant_totals.h"

#include <algorithm>
#include <array>

#include "shared/formats/apparatus.h"
#include "engine/results/drive_efficiency.h"
#include "engine/base/auxpow.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/node_class.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
constexpr std::int32_t kETHAB = item_slot(ty::kBoiler, "ETHAB");
constexpr std::int32_t kETHATT = item_slot(ty::kPump, "ETHATT");
constexpr std::int32_t kLHV = item_slot(ty::kSinkSource, "LHV");
}  // namespace

double absorbed_heat(std::int32_t pos, std::int32_t NAPP, std::int32_t NLIN, std::span<const double> e,
                     std::span<const std::int32_t> PIPCON, std::span<const double> APDAT,
                     std::span<const std::int32_t> APTYPE, std::span<const std::int32_t> APSID1,
                     std::span<const double> PIPMFL, std::span<const double> PIPLHV) {
  const std::int32_t code = at(APTYPE, pos), type = code / 10;
  if (code == kFuelInputCode) {
    const SidePipes side2 = side_pipes(pos, 2, NAPP, NLIN, PIPCON, APSID1);
    if (side2.outlets().empty()) return 0.0;
    const std::int32_t p = side2.outlets().front();
    const double lhv = at(APDAT, NAPP, pos, kLHV);
    if (ISDEF(lhv)) return lhv * at(PIPMFL, p);
    if (at(PIPLHV, p) > 1e-4) return at(PIPLHV, p) * at(PIPMFL, p);
    return 0.0;
  }
  if (is_fired(type)) {
    const double ethab = at(APDAT, NAPP, pos, kETHAB);
    return ISDEF(ethab) ? -at(e, pos) / ethab : -at(e, pos);
  }
  return 0.0;
}

void HEATIN(std::int32_t NAPP, std::int32_t NLIN, std::span<const double> e, std::span<const std::int32_t> PIPCON,
            std::span<const double> APDAT, std::span<const std::int32_t> APTYPE,
            std::span<const std::int32_t> APSID1, std::span<const double> PIPMFL, std::span<const double> PIPLHV,
            double& Qsys) {
  Qsys = 0.0;
  for (std::int32_t i = 1; i <= NAPP; ++i)
    Qsys += absorbed_heat(i, NAPP, NLIN, e, PIPCON, APDAT, APTYPE, APSID1, PIPMFL, PIPLHV);
}

void ABSPWR(std::int32_t NAPP, std::int32_t NTDP, std::int32_t ndim10, std::span<const double> e,
            std::span<double> APDAT, std::span<const std::int32_t> APTYPE, std::span<const std::int32_t> TDPPMP,
            double& Pabs, std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> PIPMFL) {
  Pabs = 0.0;
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const std::int32_t type = at(APTYPE, i) / 10;
    if (shaft_of(type) != Shaft::Takes) continue;
    const bool driven = is_turbine_driven(TDPPMP, NTDP, ndim10, i);
    const double eta = drive_efficiency(APDAT, NAPP, i, at(e, i), driven);
    at(APDAT, NAPP, i, kETHATT) = eta;
    if (!driven) Pabs -= at(e, i) / eta;
  }
  std::array<double, kAuxSlots> power{};
  std::array<AuxName, kAuxSlots> name{};
  RDAUXP(NLIN, PIPNUM, PIPMFL, kAuxSlots, power, name);
  for (double p : power)
    if (ISDEF(p)) Pabs += p;
}

}  // namespace vorcalc
