// What the end of a run holds each apparatus type to, row by row, against
// the types' items in the shared catalogue.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/base/cyccom.h"
#include "engine/base/item_table.h"
#include "engine/passkit/apparatus_types.h"
#include "shared/formats/apparatus.h"

namespace vorcalc::registry_test {
namespace {

namespace ty = corvane::formats;

using Registry = testing::ApparatusTest;

// The built rows: every type of the table, the fuel cell once per model.
std::vector<const ApparatusTypeRow*> built_rows() {
  std::vector<const ApparatusTypeRow*> rows;
  const bool model = NEWFCM;
  for (const bool new_cells : {false, true}) {
    NEWFCM = new_cells;
    for (int type = 1; type <= ty::kLastApparatusType; ++type)
      if (const ApparatusTypeRow* row = apparatus_type(type); row != nullptr && (!new_cells || type == ty::kFuelCell))
        rows.push_back(row);
  }
  NEWFCM = model;
  return rows;
}

bool has_item(int type, std::string_view name) { return item_table::slot_in(type, name) != 0; }

// The pressure-loss keys (DELP, DELP1, DELPG, ...) a type takes.
std::vector<std::string_view> pressure_losses(int type) {
  std::vector<std::string_view> keys;
  for (const item_table::Key& key : item_table::kKeys)
    if (key.unit == item_table::kPressure && key.bound == item_table::Bound::Difference &&
        key.name.starts_with("DELP") && has_item(type, key.name))
      keys.push_back(key.name);
  return keys;
}

TEST_F(Registry, EveryRowSaysWhatTheEndOfARunHoldsItsTypeTo) {
  const auto rows = built_rows();
  ASSERT_EQ(rows.size(), 25u);  // 24 built types, the fuel cell twice
  for (const ApparatusTypeRow* row : rows) {
    const int type = row->type;
    SCOPED_TRACE(std::string(ty::default_apparatus_name(type)));
    // A shaft is the type's one way to exchange energy, and it sets the
    // way of the pressure: a turbine expands, a pump or compressor
    // compresses. Its power is an item the engine fills.
    EXPECT_EQ(row->exchange == Exchange::Shaft, row->shaft != Shaft::None);
    EXPECT_EQ(row->pressure == PressureWay::Expands, row->shaft == Shaft::Gives);
    EXPECT_EQ(row->pressure == PressureWay::Compresses, row->shaft == Shaft::Takes);
    if (row->shaft != Shaft::None) {
      EXPECT_TRUE(has_item(type, "POWER"));
    }
    // A type that takes heat from outside can be given it: DELE.
    if (row->exchange == Exchange::Heat) {
      EXPECT_TRUE(has_item(type, "DELE"));
    }
    // Two sides across a wall exchange their heat with each other alone.
    if (row->exchanges_heat) {
      EXPECT_EQ(row->exchange, Exchange::Closed);
    }
    // Pressure losses are refused below 0 wherever the pressure only
    // falls; only a machine that compresses and the plant's edge, whose
    // sources set pressures of their own, take their DELP either way.
    if (!pressure_losses(type).empty() && row->pressure != PressureWay::Compresses && type != ty::kSinkSource) {
      EXPECT_TRUE(row->pressure == PressureWay::Losses || row->pressure == PressureWay::Throttles);
    }
    EXPECT_EQ(row->exchange == Exchange::PlantEdge, type == ty::kSinkSource);
    // Every type's entropy is judged but the ideal separator's, which
    // parts a mixture into pure streams without the work that takes.
    EXPECT_EQ(row->entropy_judged, type != ty::kSeparator);
  }
}

}  // namespace
}  // namespace vorcalc::registry_test
