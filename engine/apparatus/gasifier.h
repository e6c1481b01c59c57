// The gasifier (TYPE 23): a fuel, an optional oxidant and optional steam
// react to a product gas at chemical equilibrium, with an optional ash
// (slag) outlet and an optional cooling side. Its entry points, and its
// data items and the tell-apart of its pipes, which its stage and pass
// both use.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a gasifier record.
void DEFGASF(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no);
// The composition stage: the product gas (and slag) at equilibrium
// (gasifier_composition.cpp).
void CMGASF(std::int32_t position, StageLists& s, PassData& d);
// The pass: pressures, the cooling side and the outlets' states from the
// stage.
void CALGASF(std::int32_t position, std::int32_t& status, PassData& d);

enum GasifierItem : std::int32_t {
  kGasfPin1 = item_slot(corvane::formats::kGasifier, "PIN1"),
  kGasfPout1 = item_slot(corvane::formats::kGasifier, "POUT1"),
  kGasfDelp1 = item_slot(corvane::formats::kGasifier, "DELP1"),
  kGasfTin1 = item_slot(corvane::formats::kGasifier, "TIN1"),
  kGasfTout1 = item_slot(corvane::formats::kGasifier, "TOUT1"),
  kGasfDelt1 = item_slot(corvane::formats::kGasifier, "DELT1"),
  kGasfDele = item_slot(corvane::formats::kGasifier, "DELE"),
  // The first-iteration estimate of the product-gas pressure: &APDATA's
  // ESTPOU, which the gasifier's dictionary does not name.
  kGasfEstpou = corvane::formats::items::find_key("ESTPOU")->apdata_slot,
  kGasfPin2 = item_slot(corvane::formats::kGasifier, "PIN2"),
  kGasfPout2 = item_slot(corvane::formats::kGasifier, "POUT2"),
  kGasfDpreac = item_slot(corvane::formats::kGasifier, "DPREAC"),
  kGasfTin2 = item_slot(corvane::formats::kGasifier, "TIN2"),
  kGasfTout2 = item_slot(corvane::formats::kGasifier, "TOUT2"),
  kGasfDtreac = item_slot(corvane::formats::kGasifier, "DTREAC"),
  kGasfImeq = item_slot(corvane::formats::kGasifier, "IMEQ"),
  kGasfSfrati = item_slot(corvane::formats::kGasifier, "SFRATI"),
  kGasfPreact = item_slot(corvane::formats::kGasifier, "PREACT"),
  kGasfTreact = item_slot(corvane::formats::kGasifier, "TREACT"),
  kGasfEstofr = item_slot(corvane::formats::kGasifier, "ESTOFR"),
  // OFRATI as given; while it is calculated, the slope dOFRATI/dT.
  kGasfOfrati = item_slot(corvane::formats::kGasifier, "OFRATI"),
  kGasfPash = item_slot(corvane::formats::kGasifier, "PASH"),
  kGasfDpash = item_slot(corvane::formats::kGasifier, "DPASH"),
  kGasfTash = item_slot(corvane::formats::kGasifier, "TASH"),
  kGasfDtash = item_slot(corvane::formats::kGasifier, "DTASH"),
};

// The gasifier's pipes by their connection codes (0 where there is none):
// cooling side in and out at code 1; fuel, steam and oxidant in at 2, 3
// and 4; product gas out at 5, ash at 6. Inlets of any other code are
// counted in `stray`, the first of them kept.
struct GasifierPipes {
  std::int32_t side1_in = 0, side1_out = 0, fuel = 0, steam = 0, oxidant = 0, gas = 0, ash = 0;
  std::int32_t stray = 0, strays = 0;
};
GasifierPipes gasifier_pipes(std::int32_t position, Pipes pipes);

}  // namespace vorcalc
