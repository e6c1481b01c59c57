// Test support of the gas-mixture package: the shipped species file loaded
// with fresh water offsets, and a composition matrix for GASPRP.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/base/wsform.h"

namespace vorcalc::testing {

class ShippedMixtureTest : public SpeciesFileTest {
 protected:
  void SetUp() override {
    SpeciesFileTest::SetUp();
    connect_file(SHIPPED_SPECIES_FILE);
    GASRD();
    reset_water_offsets();
  }
  void TearDown() override {
    SETF67();
    reset_water_offsets();
    SpeciesFileTest::TearDown();
  }
};

// A composition matrix of NLIN = 2 (9 rows), column by column, with the
// fractions in row `pipe` and 0.3 in the other rows.
struct CompositionMatrix {
  static constexpr std::int32_t kNlin = 2;
  std::vector<SpeciesName> names;
  std::vector<double> cells;

  CompositionMatrix(std::vector<SpeciesName> n, const std::vector<double>& x, std::int32_t pipe)
      : names(std::move(n)) {
    cells.assign(names.size() * (kNlin + 7), 0.3);
    for (std::size_t k = 0; k < names.size(); ++k)
      cells[k * (kNlin + 7) + static_cast<std::size_t>(pipe - 1)] = x[k];
  }
  double operator()(std::int32_t selector, double x1, double x2, std::int32_t pipe) const {
    const std::vector<double> pipmm(kNlin + 7, 0.0);
    const std::vector<std::int32_t> index(names.size(), 0);
    return GASPRP(selector, x1, x2, pipe, names, cells, pipmm, index, static_cast<std::int32_t>(names.size()),
                  kNlin);
  }
};

}  // namespace vorcalc::testing
