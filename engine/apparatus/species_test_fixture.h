// Tests of apparatus that change compositions: the species database of
// examples/VANEGAS loaded for each test, and a plant whose pipes carry gas
// mixtures of a few named components.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/apparatus/test_fixture.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/medium/properties.h"
#include "platform/runtime/units.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc::testing {

struct SpeciesTest : ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    load_species_file((std::filesystem::path(EXAMPLES_DIR) / "VANEGAS").string());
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

// The pass data of `plant` with its components, in main iteration `iter`.
inline PassData gas_data(testing_support::Plant& plant, std::int32_t iter = 0) {
  PassData d = plant.data();
  d.NCOMP = plant.maxcom;
  d.ITER = iter;
  return d;
}

// The enthalpy at end j of pipe k from its pressure and temperature.
inline double gas_enthalpy(testing_support::Plant& plant, std::int32_t k, std::int32_t j) {
  const PassData d = gas_data(plant);
  std::int32_t pipe = k;
  return HPTMED(plant.p(k, j), plant.T(k, j), 1.0, plant.MEDCOD[static_cast<std::size_t>(k - 1)], pipe,
                composition_of(d));
}

}  // namespace vorcalc::testing
