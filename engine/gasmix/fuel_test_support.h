// Test support for the fuel package and its callers: each test in a folder
// of its own with the message file on unit 13, the species database loaded
// from a file the test names, and the run's water references fresh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/gasmix/fuel.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/test_folder.h"
#include "engine/base/wsform.h"

namespace vorcalc::testing {

class FuelTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    dir = fresh_test_folder("fuel");
    fresh_run();
    ASSERT_EQ(corvane::runtime::units().open(13, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown),
              0);
  }
  void TearDown() override {
    corvane::runtime::units().close(4);
    corvane::runtime::units().close(13);
    fresh_run();
    std::filesystem::remove_all(dir);
  }

  // Loads the species database from `file`, as the shell does through unit 4.
  void load_species(const std::filesystem::path& file) {
    ASSERT_EQ(corvane::runtime::units().open(4, file.string(), corvane::runtime::OpenStatus::Old), 0);
    GASRD();
  }

  // The message file as written, CR LF and all.
  std::string messages() const {
    std::ifstream in(dir / "OUTFIL3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static void fresh_run() {
    GASDATA = {};
    RSTCNT();
    SETF67();
    reset_water_offsets();
    reset_fuel_water_reference();
  }
};

}  // namespace vorcalc::testing
