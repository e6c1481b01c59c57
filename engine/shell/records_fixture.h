// Test fixture: the readers of the plant records run on a data set in a
// fresh folder of their own, as the input driver runs them, with the
// listing and the message file read back as records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/shell/stages.h"
#include "engine/base/test_folder.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/solver/eqsetup.h"

namespace vorcalc::testing {

struct PlantRecords : ::testing::Test {
  std::filesystem::path dir;

  void SetUp() override {
    dir = test_folder("records");
    fresh_folder();
    CYCCOM = CycleControl{};
    PRTFLG.fill(true);
    PRTFLG[kSYSEQU] = false;
  }
  void TearDown() override {
    corvane::runtime::units().close_all();
    RSTCNT();
  }

  void fresh_folder() {
    corvane::runtime::units().close_all();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RSTCNT();
  }

  // Connects the data set (the records after the title line), the listing
  // and the message file, and lays the work array out for CYCCOM.
  void open(const std::string& data) {
    std::ofstream(dir / "INFILE1", std::ios::binary) << "Plant records\r\n" << data << " @ EOF DS\r\n";
    auto& u = corvane::runtime::units();
    using corvane::runtime::OpenStatus;
    u.open(kUnitInput, (dir / "INFILE1").string(), OpenStatus::Old);
    u.open(kUnitListing, (dir / "OUTFIL1").string(), OpenStatus::Unknown);
    u.open(kUnitMessages, (dir / "OUTFIL3").string(), OpenStatus::Unknown);
    const CycleControl& c = CYCCOM;
    WorkDims dims;
    dims.NAPP = c.NAPP;
    dims.NLIN = c.NLIN;
    dims.NCYCLE = c.NCYCLE;
    dims.NTURB = c.NTURB;
    dims.NTDP = c.NTDP;
    dims.E = std::max(c.NEXCO, 1);
    dims.NUMGEO = c.NUMGEO;
    dims.NUMGEN = c.NUMGEN;
    dims.NMTERL = c.NMTERL;
    dims.NUMCNT = c.NUMCNT;
    WORKAR.partition(dims);
    ASSERT_TRUE(WORKAR.allocate());
  }

  // Puts apparatus `number` of `type` at `position` (from 1), as the
  // apparatus records and the renumbering would.
  static void place(std::int32_t position, std::int32_t number, std::int32_t type) {
    WORKAR.integers(cAPNUM)[static_cast<std::size_t>(position - 1)] = number;
    WORKAR.integers(cAPTYPE)[static_cast<std::size_t>(position - 1)] = type;
  }

  // Runs the readers on `data` (the records after the title line) with
  // the &CYCLE counts already in CYCCOM: the apparatus records, the
  // renumbering, the pipe table, the extra conditions and the equations.
  // The files stay connected when `keep_open` is set, for a later reader.
  void run(const std::string& data, bool keep_open = false) {
    open(data);
    RDAPDA();
    std::int32_t start = 1;
    for (const std::int32_t type : types_stored_first()) {
      std::int32_t count = 0;
      APSORT(type, start, count);
      start += count;
    }
    CYCCHK();
    RDEXCO();
    EQSETUP();
    if (!keep_open) corvane::runtime::units().close_all();
  }

  std::vector<std::string> lines(const char* name) const { return read_records(dir / name); }
  std::vector<std::string> listing() const { return lines("OUTFIL1"); }
  std::vector<std::string> messages() const { return lines("OUTFIL3"); }
};

}  // namespace vorcalc::testing
