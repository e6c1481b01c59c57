// The combustor (TYPE 13): a fuel and an oxidant react to a flue gas at
// chemical equilibrium; an optional second outlet takes the ash. Its entry
// points, and the routines the gasifier and the export share with it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/gasmix/gasdata.h"
#include "platform/runtime/text.h"
#include "engine/base/item_table.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a combustor record.
void DEFCOMB(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the flue gas (and ash) at equilibrium
// (combustor_composition.cpp).
void CMCOMB(std::int32_t position, StageLists& s, PassData& d);
// The pass: pressures, and the outlets' states from the stage.
void CALCOMB(std::int32_t position, std::int32_t& status, PassData& d);

// The stoichiometric oxidant-to-fuel ratio of the compositions of pipes
// `fuel` and `oxidant`: the oxidant that supplies exactly the oxygen the
// fuel needs to burn completely. By mass; by moles when the fuel's molar
// mass is not positive. An oxidant without net oxygen has no ratio (the
// division is the caller's risk).
void STOICH(std::int32_t NLIN, std::int32_t NCOMP, std::span<const corvane::runtime::Text<8>> names,
            std::span<const double> compositions, std::int32_t fuel, std::int32_t oxidant,
            std::span<const double> molar_masses, double& ratio);

// The combustor's pipes told apart by their connection codes (0 where
// there is none): the fuel enters at inlet code 2, the oxidant at any
// other; the flue gas leaves at outlet code 5, the ash at any other. Where
// several qualify the last one wins.
struct CombustorPipes {
  std::int32_t fuel = 0, oxidant = 0, flue_gas = 0, ash = 0;
};
CombustorPipes combustor_pipes(std::span<const std::int32_t> inlets, std::span<const std::int32_t> outlets,
                               Pipes pipes);

// The combustor's data items, from the data-item dictionary.
enum CombustorItem : std::int32_t {
  kCombPin = item_slot(corvane::formats::kCombustor, "PIN"),
  kCombPout = item_slot(corvane::formats::kCombustor, "POUT"),
  kCombDelp = item_slot(corvane::formats::kCombustor, "DELP"),
  kCombTin = item_slot(corvane::formats::kCombustor, "TIN"),
  kCombTout = item_slot(corvane::formats::kCombustor, "TOUT"),
  kCombDele = item_slot(corvane::formats::kCombustor, "DELE"),
  kCombEstpou = item_slot(corvane::formats::kCombustor, "ESTPOU"),
  kCombDpreac = item_slot(corvane::formats::kCombustor, "DPREAC"),
  kCombDtreac = item_slot(corvane::formats::kCombustor, "DTREAC"),
  kCombImeq1 = item_slot(corvane::formats::kCombustor, "IMEQ1"),
  kCombImeq2 = item_slot(corvane::formats::kCombustor, "IMEQ2"),
  kCombPreact = item_slot(corvane::formats::kCombustor, "PREACT"),
  kCombTreact = item_slot(corvane::formats::kCombustor, "TREACT"),
  kCombEstofr = item_slot(corvane::formats::kCombustor, "ESTOFR"),
  kCombLambda = item_slot(corvane::formats::kCombustor, "LAMBDA"),
  kCombPash = item_slot(corvane::formats::kCombustor, "PASH"),
  kCombDpash = item_slot(corvane::formats::kCombustor, "DPASH"),
  kCombTash = item_slot(corvane::formats::kCombustor, "TASH"),
  kCombDtash = item_slot(corvane::formats::kCombustor, "DTASH"),
};

// Cell (row, pipe) of the extra mass equations for the equation row kept
// in item `slot`; nullptr while the item names no row.
double* mass_equation_cell(ApparatusTable apps, EquationStore& eq, std::int32_t NLIN, std::int32_t position,
                           std::int32_t slot, std::int32_t pipe);

// The outlet compositions of a reacting apparatus from the equilibrium
// fractions `y` of its R moles of reacting matter (N moles of products per
// mole): with an ash outlet, solid carbon above 5e-5 of the products
// leaves the gas for the ash (A, the ash amount, grows by it; y is taken
// without it); the gas joins the B moles of bypassed matter (work row
// NLIN + 2) to the products, the ash takes work row NLIN + 3. Both get
// their molar masses.
void settle_products(Pipes pipes, std::int32_t gas, std::int32_t ash, double B, double R, double N, double& A,
                     std::span<double> y);

// The pipes a reacting apparatus feeds its reactant enthalpy from (0 where
// there is none) and the ratios per unit fuel mass.
struct ReactantPipes {
  std::int32_t fuel = 0, steam = 0, oxidant = 0, product = 0, ash = 0;
  std::int32_t side1_out = 0, side1_in = 0;
  double steam_ratio = 0.0, oxidant_ratio = 0.0;
};

// One equilibrium of the reacting apparatus at `position` with the inlet
// flows `ratios` per unit fuel (in the order of the stage's inlets): the
// feed split into reacting matter (CMPWK1), bypass and ash (ASHNRC), the
// reaction at PREACT less the bypassed solids' share, the reactant
// enthalpy HR when TREACT is sought, the equilibrium (N, TREACT and the
// fractions in `kept`) and the products (settle_products). N is 1 in the
// first main iteration. The equilibrium may add its products to the
// component list: `counts` (NCOMP) grows with it, and `pipes`, made
// before, serves only up to the equilibrium. Returns the ash amount.
double react(std::int32_t position, const StageLists& s, const ReactantPipes& r, std::span<const double> ratios,
             double PREACT, double& TREACT, bool find_T, double& N, double& HR, std::span<double> kept,
             std::span<SpeciesName> species, std::int32_t& nspec, ApparatusTable apps, Pipes pipes,
             RunCounts& counts, const IterationControl& run);

// The molar enthalpy (J/mol of reacting matter) that the equilibrium
// products must have for the energy balance of the apparatus at
// `position`: feed enthalpies less heat loss, side-1 heat, ash and bypass,
// per unit mass of the reacting matter, at PREACT (bar) and TREACT (C),
// times the molar mass of the reacting matter (CMPWK1, as ASHNRC left it).
// A and B are the ash and bypass amounts of ASHNRC. A fuel flow below
// 1e-5 kg/s is taken, and set, as 1.
double HREACT(std::int32_t position, const ReactantPipes& p, double PREACT, double TREACT, double A, double B,
              ApparatusTable apps, Pipes pipes, const IterationControl& run);

}  // namespace vorcalc
