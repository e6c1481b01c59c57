// Tests of the old fuel-cell model: the model in force for the life of an
// object, so that the real dispatchers (the defaults of the records, the
// composition pass, the pressure-temperature pass) reach its routines, and
// a cell in a small plant of its own.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "apparatus/species_test_fixture.h"
#include "shell/cyccom.h"
#include "shell/item_table.h"
#include "shell/marker.h"
#include "solver/compos.h"
#include "solver/pass_entries.h"
#include "solver/protocol.h"

namespace vorcalc::testing {

struct OldCellModel {
  bool was = NEWFCM;
  OldCellModel() { NEWFCM = false; }
  ~OldCellModel() { NEWFCM = was; }
  OldCellModel(const OldCellModel&) = delete;
  OldCellModel& operator=(const OldCellModel&) = delete;
};

// Fuel cell number 10 at position 1 with the anode inlet pipe 1 (code 2
// at the cell), the cathode inlet 2 (code 3), the anode outlet 3 (code
// 2), the cathode outlet 4 (code 3), and pipe 5 elsewhere in the plant
// (the virtual anode pipe of the per-pass cases); &GEODAT gives the kind.
struct Cell : ReactingPlant {
  std::vector<std::int32_t> geono{10}, geoint{1, 0, kNotGivenInt, kNotGivenInt, kNotGivenInt};
  std::vector<double> georea = std::vector<double>(10, kNotGiven);
  std::vector<double> cmpold;
  bool last = false;

  explicit Cell(std::int32_t kind, std::int32_t inlets = 2, std::vector<std::int32_t> codes = {2, 3})
      : ReactingPlant(inlets, 3, 21, 16, {"H2", "CH4", "H2O", "N2", "O2", "CO2"}) {
    geoint[0] = kind;
    for (std::int32_t k = 1; k <= inlets; ++k) pipe(k, 2, 1, 1, codes[static_cast<std::size_t>(k - 1)]);
    pipe(inlets + 1, 1, 3, 2, 1);
    pipe(inlets + 2, 1, 3, 3, 1);
    pipe(inlets + 3, 2, 3, 1, 1);  // the virtual pipe: not at the cell
    cmpold.assign(static_cast<std::size_t>(nlin * maxcom), 0.0);
    for (std::int32_t k = 1; k <= nlin; ++k) CMPSTA[static_cast<std::size_t>(k - 1)] = kSettleGiven;
    CMPSTA[static_cast<std::size_t>(inlets)] = kSettleUnknown;
    CMPSTA[static_cast<std::size_t>(inlets + 1)] = kSettleUnknown;
    item(item_slot(21, "UFL")) = 0.8;
    item(item_slot(21, "UOX")) = 0.5;
    item(item_slot(21, "TFCELL")) = 800.0;
    gas(1, {{"H2", 0.97}, {"H2O", 0.03}});
    gas(2, {{"O2", 0.21}, {"N2", 0.79}});
  }
  std::int32_t column(std::string_view name) const {
    for (std::int32_t c = 1; c <= ncomp; ++c)
      if (COMPNM[static_cast<std::size_t>(c - 1)] == name) return c;
    return 0;
  }
  void gas(std::int32_t k, std::vector<std::pair<std::string_view, double>> x) {
    for (std::int32_t c = 1; c <= maxcom; ++c) frac(k, c) = 0.0;
    for (const auto& [name, v] : x) frac(k, column(name)) = v;
    MIXMM(k, PIPCMP, CMPIDX, nlin, ncomp, PIPMM);
  }
  double fraction(std::int32_t k, std::string_view name) {
    const std::int32_t c = column(name);
    return c > 0 ? frac(k, c) : 0.0;
  }

  // The composition pass over the plant, as the main iteration runs it.
  void compos() {
    const OldCellModel model;
    PassData d = cell_data();
    COMPOS(d, cmpold, last);
    ncomp = d.NCOMP;
  }
  // One visit of the pressure-temperature pass through its dispatcher;
  // the status it leaves.
  std::int32_t calculate(std::int32_t status = kNotVisited) {
    const OldCellModel model;
    PassData d = cell_data();
    PASSAPP(1, status, d);
    return status;
  }
  PassData cell_data() {
    PassData d = pass();
    d.NUMGEO = 1;
    d.GEONO = geono;
    d.GEOINT = geoint;
    d.GEOREA = georea;
    d.LAST = last;
    return d;
  }
  double& geo(std::int32_t k) { return georea[static_cast<std::size_t>(k - 1)]; }
};

}  // namespace vorcalc::testing
