// Tests of apparatus that change compositions: the species database of
// examples/VANEGAS loaded for each test, and a plant whose pipes carry gas
// mixtures of a few named components.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "apparatus/test_fixture.h"
#include "gasmix/gasdata.h"
#include "gasmix/species.h"
#include "runtime/units.h"

namespace vorcalc::testing {

struct SpeciesTest : ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    GASDATA = {};
    ASSERT_EQ(corvane::runtime::units().open(kUnitSpecies,
                                             (std::filesystem::path(EXAMPLES_DIR) / "VANEGAS").string(),
                                             corvane::runtime::OpenStatus::Old),
              0);
    GASRD();
  }
  void TearDown() override {
    GASDATA = {};
    ApparatusTest::TearDown();
  }
};

// Every pipe of `plant` a gas mixture of `names`; pipe 1 holds the mole
// fractions `y`, with its molar mass.
inline void gas_components(testing_support::Plant& plant, std::initializer_list<std::string_view> names,
                           std::initializer_list<double> y) {
  plant.maxcom = static_cast<std::int32_t>(names.size());
  plant.PIPCMP.assign(static_cast<std::size_t>(plant.nlin + 7) * names.size(), 0.0);
  plant.COMPNM.clear();
  plant.CMPIDX.clear();
  for (std::string_view name : names) {
    plant.COMPNM.emplace_back(name);
    plant.CMPIDX.push_back(species_position(name));
  }
  plant.MEDCOD.assign(static_cast<std::size_t>(plant.nlin), 1.0);
  std::int32_t c = 1;
  for (double v : y) plant.frac(1, c++) = v;
  MIXMM(1, plant.PIPCMP, plant.CMPIDX, plant.nlin, plant.maxcom, plant.PIPMM);
}

}  // namespace vorcalc::testing
