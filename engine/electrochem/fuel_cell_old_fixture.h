// Tests of the old fuel-cell model: its row with a stand-in pass, so that
// the real dispatchers (the defaults of the records, the composition
// pass) reach its routines while the pass itself is still to come; the
// table's own row is not complete, and a run refuses the type.
#pragma once

#include "electrochem/fuel_cell_old.h"
#include "shell/cyccom.h"
#include "solver/apparatus_types.h"

namespace vorcalc::testing {

inline constexpr ApparatusTypeRow kOldCellRow{
    .type = 21,
    .eeqcod = 2,
    .defaults = [](const ApdataDefaults& r) { DEFFCEL(r.items, r.kind, r.eeqcod, r.name); },
    .pass = [](std::int32_t, std::int32_t& status, PassData&) { status = 0; },
    .composition = CMFCEL,
    .energy = AutomaticEnergy::WhenCodeOne,
    .fixed = FixedEquations::FuelCell,
    .media = Media::TwoWhenSixPipes,
    .reacting = true,
    .model = ApparatusTypeRow::Model::OldFuelCell};

// The old model in force, with its row, for the life of the object.
struct OldCellModel {
  ScopedApparatusTypes rows{std::span(&kOldCellRow, 1)};
  bool was = NEWFCM;
  OldCellModel() { NEWFCM = false; }
  ~OldCellModel() { NEWFCM = was; }
  OldCellModel(const OldCellModel&) = delete;
  OldCellModel& operator=(const OldCellModel&) = delete;
};

}  // namespace vorcalc::testing
