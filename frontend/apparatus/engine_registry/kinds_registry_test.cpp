// The table of kinds against the engine's own table of TYPEs: every TYPE
// the front end would write must be one the engine builds, and every kind
// the scheme can hold must write such a TYPE or none at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string_view>

#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "engine/base/apitem.h"
#include "engine/passkit/apparatus_types.h"

namespace corvane::apparatus {
namespace {

bool EngineBuilds(int type) { return vorcalc::apparatus_type(type) != nullptr; }

TEST(KindsAgainstEngineRegistry, EveryRowsEngineTypeHasARowThere) {
  for (const TKindRow& kind : KindTable()) {
    SCOPED_TRACE(kind.ClassName);
    for (const int type : {kind.EngineType, kind.EngineTypeWithEnergy}) {
      if (type == 0) continue;
      EXPECT_TRUE(EngineBuilds(type)) << type;
      EXPECT_FALSE(formats::default_apparatus_name(type).empty()) << type;
    }
    // A kind that writes no record of its own is one the engine never
    // sees: an electric machine, the gas turbine's compound or a kind that
    // is drawn only.
    if (kind.EngineType == 0) {
      EXPECT_TRUE(kind.Electric || kind.Type == DiagramType::GasTurbine || kind.DrawingOnly);
    }
  }
}

// What the scheme places, not what the table says: a kind's own answer
// counts, so a class that overrides its engine TYPE is caught too.
TEST(KindsAgainstEngineRegistry, EveryKindTheSchemeDrawsWritesATypeTheEngineHas) {
  int drawn = 0;
  for (const int diagramType : RegisteredDiagramTypes()) {
    const std::unique_ptr<TApparatus> made(CreateApparatus(diagramType, nullptr, {0, 0}, 1));
    ASSERT_NE(made, nullptr) << diagramType;
    const TKindRow* kind = FindKind(diagramType);
    ASSERT_NE(kind, nullptr) << diagramType;
    SCOPED_TRACE(kind->ClassName);
    ++drawn;
    EXPECT_EQ(made->GetType(), diagramType);
    EXPECT_STREQ(made->ClassName(), kind->ClassName);
    if (made->EngineType() == 0) {
      EXPECT_TRUE(kind->Electric || kind->DrawingOnly);
    } else {
      EXPECT_TRUE(EngineBuilds(made->EngineType())) << made->EngineType();
    }
  }
  EXPECT_GT(drawn, 0);
}

// The engine must read the second medium number the data set writes.
TEST(KindsAgainstEngineRegistry, TwoMediaKindsHaveTwoMediaInTheEngine) {
  for (const TKindRow& kind : KindTable()) {
    if (kind.Media == TMedia::One) continue;
    SCOPED_TRACE(kind.ClassName);
    ASSERT_TRUE(EngineBuilds(kind.EngineType));
    EXPECT_NE(vorcalc::apparatus_type(kind.EngineType)->media, vorcalc::Media::One);
  }
}

// The data set's &CYCLE NUMCEC counts the kinds that keep a chemical
// equilibrium; the engine refuses a plant with more reacting apparatus than
// that, so both must mean the same types.
TEST(KindsAgainstEngineRegistry, ChemicalEquilibriumKindsAreTheEnginesReactingTypes) {
  int reacting = 0;
  for (const TKindRow& kind : KindTable()) {
    SCOPED_TRACE(kind.ClassName);
    if (kind.EngineType == 0) {
      EXPECT_FALSE(kind.ChemicalEquilibrium);
      continue;
    }
    for (const int type : {kind.EngineType, kind.EngineTypeWithEnergy}) {
      if (type == 0) continue;
      ASSERT_TRUE(EngineBuilds(type)) << type;
      EXPECT_EQ(kind.ChemicalEquilibrium, vorcalc::apparatus_type(type)->reacting) << type;
    }
    if (kind.ChemicalEquilibrium) ++reacting;
  }
  EXPECT_GT(reacting, 0);
}

// The scheme checks a closed cycle for an apparatus whose mass equation the
// engine may drop, finds the plant's border and sources, and counts the
// turbines of &CYCLE NTURB by the kinds' rows; the engine decides the same
// by its own rows: a driven machine's shaft takes power, a sink or source
// is the plant's edge, a turbine leaves a turbine's design data.
TEST(KindsAgainstEngineRegistry, CycleRolesAndTurbinesAreTheEnginesRows) {
  int edges = 0, machines = 0, turbines = 0;
  for (const TKindRow& kind : KindTable()) {
    if (kind.EngineType == 0) {
      EXPECT_EQ(kind.CycleRole, TCycleRole::None);
      EXPECT_FALSE(kind.TurbineTables);
      continue;
    }
    SCOPED_TRACE(kind.ClassName);
    for (const int type : {kind.EngineType, kind.EngineTypeWithEnergy}) {
      if (type == 0) continue;
      EXPECT_EQ(kind.CycleRole == TCycleRole::PlantEdge, vorcalc::at_plant_edge(type)) << type;
      EXPECT_EQ(kind.CycleRole == TCycleRole::DrivenMachine, vorcalc::shaft_of(type) == vorcalc::Shaft::Takes) << type;
      EXPECT_EQ(kind.TurbineTables, vorcalc::design_point_of(type) == vorcalc::DesignPoint::Turbine) << type;
      EXPECT_EQ(CycleRoleOf(type), kind.CycleRole) << type;
    }
    edges += kind.CycleRole == TCycleRole::PlantEdge;
    machines += kind.CycleRole == TCycleRole::DrivenMachine;
    turbines += kind.TurbineTables;
  }
  EXPECT_GT(edges, 0);
  EXPECT_GT(machines, 0);
  EXPECT_GT(turbines, 0);
}

// Keywords of the front end's own in the kinds' value lists: the energy
// equation's switch that picks the TYPE, the boiler's unused slot, the
// node's split ratios and the valve's flow, which the data set writes
// under other keys, and the base kind's stream qualities.
struct OwnKey {
  std::string_view name;
  TQuantity quantity;
};
constexpr OwnKey kOwnKeys[] = {{"EEQCOD", 0}, {"NotUsd", 0}, {"RMASS1", 0}, {"RMASS2", 0}, {"RMASS3", 0},
                               {"RMASS4", 0}, {"RMASS5", 0}, {"RMASS6", 0}, {"FLOW", 0},   {"ABSREL", 0},
                               {"PIPREL", 0}, {"FLTYPE", 0}, {"XIN ", 0},   {"XOUT  ", 0}};

// Every value a kind's dialog offers under a key of the item catalogue is
// an item of the kind's engine TYPE (or its TYPE with an energy equation)
// in the engine's dictionary (so the
// data set's key lands in a slot the engine reads) and shows the unit the
// catalogue gives it for that TYPE; any other key is one of the front
// end's own.
TEST(KindsAgainstEngineRegistry, DialogKeysAreItemsOfTheEngineTypeWithTheCataloguesUnit) {
  namespace items = formats::items;
  int checked = 0;
  for (const int diagramType : RegisteredDiagramTypes()) {
    const std::unique_ptr<TApparatus> made(CreateApparatus(diagramType, nullptr, {0, 0}, 1));
    ASSERT_NE(made, nullptr) << diagramType;
    const int type = made->EngineType();
    if (type == 0) continue;
    SCOPED_TRACE(made->ClassName());
    const TKindRow* kind = FindKind(diagramType);
    ASSERT_NE(kind, nullptr);
    // A key of the energy equation's TYPE (the node's DELE) counts too.
    const int withEnergy = kind->EngineTypeWithEnergy;
    for (const TProperty& slot : made->NormalSlots) {
      const std::string_view name = slot.GetName();
      SCOPED_TRACE(name);
      if (items::find_key(name)) {
        EXPECT_TRUE(vorcalc::is_item_key(type, name) || (withEnergy && vorcalc::is_item_key(withEnergy, name)))
            << type;
        EXPECT_EQ(slot.GetQuantity(), items::unit_of(type, name)) << type;
        ++checked;
        continue;
      }
      const auto* own = std::ranges::find(kOwnKeys, name, &OwnKey::name);
      ASSERT_NE(own, std::end(kOwnKeys));
      EXPECT_EQ(slot.GetQuantity(), own->quantity);
    }
  }
  EXPECT_GT(checked, 0);
}

// The catalogue's items against the engine's dictionary: every item of a
// TYPE is known by its key, with a unit and bound, and the dictionary's
// cells name it in the catalogue's slot.
TEST(ItemCatalogue, EveryItemOfEveryTypeHasAKeyAndItsSlotInTheEngine) {
  namespace items = formats::items;
  for (int type = 1; type <= formats::kLastApparatusType; ++type) {
    SCOPED_TRACE(type);
    for (int slot = 1; slot <= vorcalc::kItemSlots; ++slot) {
      const vorcalc::ItemName field = vorcalc::ITMNAM(type, slot);
      if (vorcalc::is_vacant_cell(vorcalc::ItemCell(field.view()))) continue;
      const std::string_view key = items::key_of(field.view());
      SCOPED_TRACE(key);
      EXPECT_NE(items::find_key(key), nullptr);
      EXPECT_TRUE(vorcalc::is_item_key(type, key));
    }
  }
  for (const items::OtherName& other : items::kOtherNames) EXPECT_NE(items::find_key(other.key), nullptr);
}

// Each palette tool has one row, each diagram type one row.
TEST(KindTable, OneRowPerToolAndPerDiagramType) {
  std::set<int> tools, types;
  for (const TKindRow& kind : KindTable()) {
    SCOPED_TRACE(kind.ClassName);
    EXPECT_TRUE(types.insert(kind.Type).second);
    EXPECT_EQ(FindKind(kind.Type), &kind);
    EXPECT_EQ(kind.Built(), kind.StreamClass != nullptr);
    if (kind.Tool == kNoTool) continue;
    EXPECT_TRUE(tools.insert(kind.Tool).second);
    EXPECT_EQ(KindOfTool(kind.Tool), &kind);
  }
  EXPECT_EQ(tools.size(), static_cast<std::size_t>(kToolCount));
  EXPECT_EQ(*tools.rbegin(), kToolCount - 1);
  EXPECT_EQ(KindOfTool(kToolCount), nullptr);
  EXPECT_EQ(FindKind(0), nullptr);
}

}  // namespace
}  // namespace corvane::apparatus
