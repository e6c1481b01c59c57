#include "engine/results/equipment_tables.h"

#include <cmath>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/results/postpr.h"
#include "platform/runtime/format.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::int32_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kRPSM = item_slot(ty::kCondenser, "RPSM");
constexpr std::int32_t kETHAE = item_slot(ty::kPump, "ETHAE");
constexpr std::int32_t kETHATT = item_slot(ty::kPump, "ETHATT");

constexpr std::string_view kCalculated = "  calc.  ", kInput = "  input  ", kDefault = "  default";

std::string_view name(std::span<const char> names, std::int32_t i) {
  return {names.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength, ty::kApparatusNameLength};
}

bool turbine_driven(std::int32_t pos, std::int32_t NTDP, std::int32_t ndim10, std::span<const std::int32_t> TDPPMP) {
  for (std::int32_t r = 1; r <= NTDP; ++r)
    for (std::int32_t k = 1; k <= ndim10; ++k)
      if (at(TDPPMP, NTDP, r, k) == pos) return true;
  return false;
}

}  // namespace

void MOTTAB(std::int32_t NAPP, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
            std::span<const char> APNAMS, std::span<const double> APDAT, std::int32_t NTDP, std::int32_t ndim10,
            std::span<const std::int32_t> TDPPMP, std::span<const double> GENREA, std::int32_t NUMGEN,
            std::span<const std::int32_t> GENNO) {
  bool header = false;
  const auto row = [&] {
    if (header) return;
    header = true;
    write_fmt(kUnitListing,
              "(//' MOTORS AND GENERATORS '/' ===================== '//'   NO    APPARATUS    TYPE     MECHANICAL',"
              "'        ELECTRICAL        BOTH'/'                               EFF. [%]  ',"
              "'        EFF. [%]           [%]'/)");
  };
  for (std::int32_t g = 1; g <= NUMGEN; ++g) {
    row();
    write_fmt(kUnitListing, "(I5,4X,A12,42X,F8.2,A9)", at(GENNO, g), "GENERATOR   ",
              100.0 * at(GENREA, NUMGEN, g, 1), ISDEF(at(GENREA, NUMGEN, g, 2)) ? kCalculated : kInput);
  }
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const std::int32_t type = at(APTYPE, i) / 10;
    if (shaft_of(type) != Shaft::Takes || turbine_driven(i, NTDP, ndim10, TDPPMP)) continue;
    row();
    const double etham = at(APDAT, NAPP, i, kETHAM), ethae = at(APDAT, NAPP, i, kETHAE);
    const double ethatt = 100.0 * at(APDAT, NAPP, i, kETHATT);
    if (ISDEF(etham) || ISDEF(ethae)) {
      const auto label = [](double v) { return v == 1.0 ? kDefault : kInput; };
      write_fmt(kUnitListing, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9,F7.2,A9)", at(APNUM, i), name(APNAMS, i), type,
                100.0 * etham, label(etham), 100.0 * ethae, label(ethae), ethatt, kInput);
    } else {
      write_fmt(kUnitListing, "(I5,4X,A12,I4,38X,F8.2,A9)", at(APNUM, i), name(APNAMS, i), type, ethatt,
                kCalculated);
    }
  }
}

void HXTAB(std::int32_t NAPP, std::span<const std::int32_t> APTYPE, std::span<const double> APDAT,
           std::int32_t NTURB, std::span<const std::int32_t> APNUM, std::span<const char> APNAMS,
           std::span<const double> QAPP, std::span<const double> DTPAIR) {
  bool header = false;
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const std::int32_t type = at(APTYPE, i) / 10;
    if (!is_heat_exchanging(type)) continue;
    if (!header) {
      header = true;
      write_fmt(kUnitListing,
                "(//' HEAT EXCHANGING EQUIPMENT'/' ========================='//'                                HEAT "
                "TRANSMITTED','    HIGH TERMINAL     LOW TERMINAL        FLOW-'/'   NO    APPARATUS    TYPE        "
                "IN APPARATUS  ','   TEMP DIFFERENCE   TEMP DIFFERENCE    DIRECTION'/'                              "
                "       [kJ/s]     ','        [\xB0" "C]              [\xB0" "C]'/)");
    }
    const double rpsm = at(APDAT, NAPP, i, kRPSM);
    const std::string_view direction = !ISDEF(rpsm) || rpsm > 0.0 ? "Counter " : "Parallel";
    // With NTURB off the real number of turbines the row may lie outside
    // the table; it is not read then.
    const std::int32_t r = i - NTURB;
    const bool inside = r >= 1 && static_cast<std::size_t>(2 * r) <= DTPAIR.size();
    const double high = inside ? DTPAIR[static_cast<std::size_t>(2 * r - 2)] : kNotGiven;
    const double low = inside ? DTPAIR[static_cast<std::size_t>(2 * r - 1)] : kNotGiven;
    write_fmt(kUnitListing, "(I5,4X,A12,I4,3F18.2,10X,A8)", at(APNUM, i), name(APNAMS, i), type,
              std::fabs(at(QAPP, i)), high, low, direction);
  }
}

void MOTTAB(WorkArea& w, const CycleControl& c) {
  MOTTAB(c.NAPP, w.integers(cAPNUM), w.integers(cAPTYPE), w.chars(cAPNAMS), w.reals(cAPDAT), c.NTDP, c.NDIM10,
         w.integers(cTDPPMP), w.reals(cGENREA), c.NUMGEN, w.integers(cGENNO));
}

void HXTAB(WorkArea& w, const CycleControl& c) {
  HXTAB(c.NAPP, w.integers(cAPTYPE), w.reals(cAPDAT), c.NTURB, w.integers(cAPNUM), w.chars(cAPNAMS),
        w.reals(cQSIDE1), w.reals(cTTD));
}

}  // namespace vorcalc
