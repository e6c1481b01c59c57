#include "engine/results/rotating_equipment.h"

#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/results/postpr.h"
#include "platform/runtime/format.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kETHAI = item_slot(ty::kTurbine, "ETHAI");
constexpr std::int32_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kETHAIC = item_slot(ty::kPump, "ETHAIC");

// The exhaust loss of turbine i: of its outlets with a loss, the one at the
// lowest start pressure, the first on equal pressures; 0 when none has one.
double exhaust_loss(std::int32_t i, Pipes pipes) {
  double lowest = 1e10, loss = 0.0;
  for (const std::int32_t k : pipes_of_apparatus(i, pipes.count(), pipes.apparatus_count(), pipes.topology().PIPCON)) {
    const double l = pipes.enthalpy_drop(k);
    if (pipes.from(k) != i || l == 0.0) continue;
    if (const double p = pipes.start(k).p(); p < lowest) lowest = p, loss = l;
  }
  return loss;
}

}  // namespace

void OUTROT(Pipes pipes, ApparatusTable apps, std::span<const char> APNAMS) {
  WRBLNK();
  bool header = false;
  for (std::int32_t i = 1; i <= apps.count(); ++i) {
    const std::int32_t type = apps.type(i) / 10;
    const Shaft shaft = shaft_of(type);
    if (shaft == Shaft::None) continue;
    if (!header) {
      header = true;
      write_fmt(kUnitListing,
                "(' ROTATING EQUIPMENT '/' ================== '//'   NO    APPARATUS    TYPE     ISENTROPIC',"
                "'        MECHANICAL          EXHAUST'/'                               EFF. [%]  ',"
                "'        EFF. [%]            LOSSES [kJ/kg]'/)");
    }
    const double ethai = item(apps, i, kETHAI);
    const bool given = ISDEF(ethai);
    const double isentropic = 100.0 * (given ? ethai : item(apps, i, kETHAIC));
    const std::string_view isentropic_note = given ? "  input  " : "  calc.  ";
    double mechanical = 100.0;
    std::string_view mechanical_note = "  fixed  ";
    if (shaft == Shaft::Gives) {
      const double etham = item(apps, i, kETHAM);
      mechanical = 100.0 * etham;
      mechanical_note = etham == 1.0 ? "  default" : "  input  ";
    }
    const std::string_view name(APNAMS.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength,
                                ty::kApparatusNameLength);
    const double loss = shaft == Shaft::Gives ? exhaust_loss(i, pipes) : 0.0;
    if (loss != 0.0)
      write_fmt(kUnitListing, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9,5X,F10.2)", apps.number(i), name, type, isentropic,
                isentropic_note, mechanical, mechanical_note, loss);
    else
      write_fmt(kUnitListing, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9)", apps.number(i), name, type, isentropic,
                isentropic_note, mechanical, mechanical_note);
  }
}

void OUTROT(WorkArea& w, const CycleControl& c) {
  const PassData d = work_area_pass_data(c, w);
  OUTROT(d, d, w.chars(cAPNAMS));
}

}  // namespace vorcalc
