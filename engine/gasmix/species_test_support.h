// Scratch species files for the tests: each test writes its own files
// (named after the test, so tests may run side by side) and connects unit 4
// to the species file and unit 13 to a message file it can read back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc::testing {

// The four lines of one species in the file's columns. `high` and `low`
// are the seven coefficients of range 1 (above 1000 K) and range 2.
struct SpeciesLines {
  std::string name;
  std::string slots = "N  2 0  0 0  0 0  0 ";  // columns 25-44
  double molar_mass = 0.0280134;
  std::array<double, 7> high{};
  std::array<double, 7> low{};
  double sigma = 3.798;
  double epsilon = 71.4;

  std::string text() const {
    char buf[128];
    std::string s = name;
    s.resize(24, ' ');
    s += slots;
    s.resize(65, ' ');
    std::snprintf(buf, sizeof buf, "%12.8f\n", molar_mass);
    s += buf;
    const double a[14] = {high[0], high[1], high[2], high[3], high[4], high[5], high[6],
                          low[0],  low[1],  low[2],  low[3],  low[4],  low[5],  low[6]};
    for (int n = 0; n < 14; ++n) {
      std::snprintf(buf, sizeof buf, "%15.8E", a[n]);
      s += buf;
      if (n == 4 || n == 9) s += '\n';
    }
    std::snprintf(buf, sizeof buf, "%10.5f%10.5f\n", sigma, epsilon);
    return s + buf;
  }
};

// A species whose cp/R is `high_a1` above 1000 K and `low_a1` up to 1000 K.
inline SpeciesLines constant_cp(std::string name, double high_a1, double low_a1) {
  SpeciesLines s;
  s.name = std::move(name);
  s.high[0] = high_a1;
  s.low[0] = low_a1;
  return s;
}

class SpeciesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GASDATA = {};
    RSTCNT();
    base_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    corvane::runtime::units().open(13, base_ + ".msg", corvane::runtime::OpenStatus::Unknown);
  }
  void TearDown() override {
    corvane::runtime::units().close(4);
    corvane::runtime::units().close(13);
    std::remove((base_ + ".msg").c_str());
    std::remove((base_ + ".spc").c_str());
    GASDATA = {};
    RSTCNT();
  }

  // Writes the species file and connects unit 4 to it, as the shell does.
  void connect(const std::string& text) {
    const std::string name = base_ + ".spc";
    std::ofstream(name, std::ios::binary) << text;
    ASSERT_EQ(corvane::runtime::units().open(4, name, corvane::runtime::OpenStatus::Old), 0);
  }
  void connect_species(std::initializer_list<SpeciesLines> species) {
    std::string text = " " + std::to_string(species.size()) + "\n";
    for (const auto& s : species) text += s.text();
    connect(text);
  }
  void connect_file(const std::string& path) {
    ASSERT_EQ(corvane::runtime::units().open(4, path, corvane::runtime::OpenStatus::Old), 0);
  }

  std::string messages() const {
    std::ifstream in(base_ + ".msg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string base_;
};

// A species file the engine ships (by its path) as the loaded database.
inline void load_species_file(const std::string& path) {
  GASDATA = {};
  ASSERT_EQ(corvane::runtime::units().open(kUnitSpecies, path, corvane::runtime::OpenStatus::Old), 0);
  GASRD();
}

}  // namespace vorcalc::testing
