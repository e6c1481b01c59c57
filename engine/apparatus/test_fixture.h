// Test fixture of the apparatus models: each test writes its listing and
// message file in a fresh folder of its own and reads them back as records;
// the apparatus under test sits in a small plant of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/test_folder.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::testing {

struct ApparatusTest : ::testing::Test {
  std::filesystem::path dir;

  void SetUp() override {
    dir = fresh_test_folder("apparatus");
    corvane::runtime::units().close_all();
    CYCCOM = CycleControl{};
    NEWFCM = false;
    RSTCNT();
    SETF97();
    open_files();
  }
  void TearDown() override {
    corvane::runtime::units().close_all();
    RSTCNT();
  }

  void open_files() {
    auto& u = corvane::runtime::units();
    using corvane::runtime::OpenStatus;
    u.open(kUnitListing, (dir / "OUTFIL1").string(), OpenStatus::Unknown);
    u.open(kUnitMessages, (dir / "OUTFIL3").string(), OpenStatus::Unknown);
  }

  // Starts both files afresh, for the next case of a table.
  void fresh_files() {
    corvane::runtime::units().close_all();
    std::filesystem::remove(dir / "OUTFIL1");
    std::filesystem::remove(dir / "OUTFIL3");
    open_files();
  }

  // The records of a file written so far (the units are closed first).
  std::vector<std::string> lines(const char* name) {
    corvane::runtime::units().close_all();
    return read_records(dir / name);
  }
  std::vector<std::string> messages() { return lines("OUTFIL3"); }
  std::vector<std::string> listing() { return lines("OUTFIL1"); }
};

using testing_support::Plant;

// The apparatus under test at position 1 (number 10) with `nin` inlet
// pipes (1..nin, from position 2) and `nout` outlet pipes (to position 3).
struct TestPlant : Plant {
  TestPlant(std::int32_t nin, std::int32_t nout, std::int32_t type) : Plant(3, nin + nout) {
    APTYPE[0] = type;
    for (std::int32_t k = 1; k <= nin + nout; ++k) {
      if (k <= nin)
        pipe(k, 2, 1);
      else
        pipe(k, 1, 3);
      PIPP[2 * static_cast<std::size_t>(nlin) + static_cast<std::size_t>(k - 1)] = 1000.0;
    }
  }
  double& item(std::int32_t slot) { return APDAT[static_cast<std::size_t>(slot - 1) * static_cast<std::size_t>(napp)]; }
  void known_p(std::int32_t k, std::int32_t j, double v) {
    p(k, j) = v;
    kp(k, j) = 2;
  }
  void known_h(std::int32_t k, std::int32_t j, double v) {
    h(k, j) = v;
    kh(k, j) = 2;
  }
  double h_pt(double pb, double T) {
    PassData d = data();
    std::int32_t pipe = -1;
    return HPTMED(pb, T, 1.0, -1.0, pipe, composition_of(d));
  }
  std::int32_t run(void (*routine)(std::int32_t, std::int32_t&, PassData&), std::int32_t iter = 0,
                   std::int32_t status = 99) {
    PassData d = data();
    d.ITER = iter;
    d.EPS = 1e-4;
    routine(1, status, d);
    return status;
  }
};

// A reacting apparatus (entry 1 of the reacting list, apparatus number 10)
// with its component table: the first `names` components, room for
// `maxcom`, and the tables a composition stage reads.
struct ReactingPlant : TestPlant {
  ReactingPlant(std::int32_t nin, std::int32_t nout, std::int32_t type, std::int32_t room,
                std::initializer_list<const char*> names)
      : TestPlant(nin, nout, type), ncomp(static_cast<std::int32_t>(names.size())) {
    maxcom = room;
    const auto l = static_cast<std::size_t>(nlin), c = static_cast<std::size_t>(room);
    COMPNM.assign(c, corvane::runtime::Text<8>());
    std::size_t k = 0;
    for (const char* name : names) COMPNM[k++] = corvane::runtime::Text<8>(name);
    CMPIDX.assign(c, 0);
    for (std::int32_t j = 1; j <= ncomp; ++j) SPINDX(j, COMPNM, CMPIDX);
    PIPCMP.assign((l + 7) * c, 0.0);
    PIPMM.assign(l + 7, 0.0);
    PIPLHV.assign(l + 7, 0.0);
    MEDCOD.assign(l, 1.0);
    reacmp.assign(c, 0.0);
    work.assign(c, 0.0);
    ncsep.assign(l * (c + 1), 0.0);
    ncbyp.assign(l * (c + 1), 0.0);
  }
  PassData pass() {
    PassData d = data();
    d.ITER = iteration;
    d.NCOMP = ncomp;
    d.NUMCEC = numcec;
    d.REACLS = reacls;
    d.REACMP = reacmp;
    d.REACT1 = react1;
    d.REACT2 = react2;
    d.REACT3 = react3;
    d.CMPWK1 = work;
    d.NCSEP = ncsep;
    d.NCBYP = ncbyp;
    return d;
  }
  std::vector<std::int32_t> reacls{10};
  std::vector<double> reacmp, react1{0.0}, react2{0.0}, react3{0.0};
  std::vector<double> work, ncsep, ncbyp;
  std::int32_t ncomp, iteration = 0, numcec = 1;
};

}  // namespace vorcalc::testing
