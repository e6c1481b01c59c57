// The old fuel-cell model's record defaults and the cell entry of its
// &GEODAT record.
#include <array>
#include <string_view>

#include "engine/apparatus_kit/code_and_name.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kToutps = item_slot(ty::kFuelCell, "TOUTPS");

// FCTYPE by kind code (1 to 9), compared as blank-padded texts.
constexpr std::array<std::string_view, 9> kKinds = {"SOFC",     "SOFC-IIR", "SOFC-DIR", "MCFC", "MCFC-IIR",
                                                    "MCFC-DIR", "PAFC",     "SPFC",     "AFC"};

// The &GEODAT slots of the cell entry.
constexpr std::size_t kRcell = 0, kVcell = 1, kCdens = 3, kAcell = 4;
constexpr std::size_t kKind = 0, kFlow = 1;

}  // namespace

void DEFFCEL(std::span<double, 50> data, corvane::runtime::Text<8>&, std::int32_t& eeqcod,
             corvane::runtime::Text<12>& apname) {
  // With the product-side temperature given, the cell's energy balance
  // belongs to the system's equations.
  const std::int32_t code = ISDEF(data[static_cast<std::size_t>(kToutps - 1)]) ? 1 : 2;
  default_code_and_name(code, ty::kOldFuelCellName, eeqcod, apname);
}

void CHKFCT(std::span<double> reals, std::span<std::int32_t> ints, const corvane::runtime::Text<8>& fctype,
            double& power) {
  if (fctype.view() == "XXXXXXXX") {
    write_fmt(kUnitMessages, "(/' 1.220 ERROR ---> NAMELIST &GEODAT'/18X,'FCTYPE MUST BE SPECIFIED FOR FUELCELLS!')");
    CNTERR();
  } else {
    std::size_t k = 0;
    while (k < kKinds.size() && !(fctype == kKinds[k])) ++k;
    if (k < kKinds.size()) {
      ints[kKind] = static_cast<std::int32_t>(k + 1);
    } else {
      write_fmt(kUnitMessages, "(/' 1.221 ERROR ---> NAMELIST &GEODAT'/18X,'FCTYPE SPECIFIED FOR FUELCELL NOT CORRECT')");
      CNTERR();
    }
  }
  if (ints[kFlow] != 1 && ints[kFlow] != 2) ints[kFlow] = 0;
  if (!ISDEF(power) && ISDEF(reals[kRcell]) && ISDEF(reals[kAcell]) && (ISDEF(reals[kVcell]) || ISDEF(reals[kCdens]))) {
    corvane::runtime::write_list(kUnitMessages, "* Power calculation indicator set...");
    power = kCellPowerMarker;
  }
}

}  // namespace vorcalc
