#include "engine/base/auxpow.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

class AuxiliaryPower : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / "auxpow" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitInput);
    corvane::runtime::units().close(kUnitMessages);
    std::filesystem::remove_all(dir_);
    RSTCNT();
  }
  // Reads the consumers of a data set of `groups` with pipes 7 (120 kg/s)
  // and 8 (2 kg/s); returns the message file.
  std::string read(const std::string& groups) {
    std::ofstream(dir_ / "INFILE1", std::ios::binary) << "Title\r\n" << groups << " @ EOF DS\r\n";
    auto& u = corvane::runtime::units();
    EXPECT_EQ(u.open(kUnitInput, (dir_ / "INFILE1").string(), corvane::runtime::OpenStatus::Old), 0);
    EXPECT_EQ(u.open(kUnitMessages, (dir_ / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
    const std::vector<std::int32_t> pipnum = {7, 8};
    const std::vector<double> m = {120.0, 2.0};
    RDAUXP(2, pipnum, m, kAuxSlots, power, name);
    u.close(kUnitMessages);
    std::ifstream in(dir_ / "OUTFIL3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::array<double, kAuxSlots> power{};
  std::array<AuxName, kAuxSlots> name{};
  std::filesystem::path dir_;
};

TEST_F(AuxiliaryPower, NoRecordsLeaveThePresets) {
  EXPECT_EQ(read(""), "");
  for (std::size_t k = 0; k < kAuxSlots; ++k) {
    EXPECT_EQ(power[k], kNotGivenPreset);
    EXPECT_EQ(name[k].view(), "??? ??? ??? ??? ");
  }
}

TEST_F(AuxiliaryPower, PerMassFlowOfANamedPipeAndAbsolute) {
  EXPECT_EQ(read(" &AUXPOW NAME='FANS', POWER=2.5, PIPE=7 &END\r\n"
                 " &AUXPOW NAME='LIGHTING AND HEATING', POWER=40.0 &END\r\n"),
            "");
  EXPECT_DOUBLE_EQ(power[0], 300.0);
  EXPECT_EQ(name[0].view(), "FANS            ");
  EXPECT_DOUBLE_EQ(power[1], 40.0);
  EXPECT_EQ(name[1].view(), "LIGHTING AND HEA");
  EXPECT_EQ(power[2], kNotGivenPreset);
}

TEST_F(AuxiliaryPower, AnUnknownPipeIsACountedError) {
  EXPECT_EQ(read(" &AUXPOW NAME='FANS', POWER=2.5, PIPE=9 &END\r\n"),
            "\r\n 21.05 ERROR ---> NAMELIST &AUPOW\r\n"
            "                  PIPE (PIPE NUMBER   9) DOES NOT EXIST !\r\n\r\n");
  EXPECT_DOUBLE_EQ(power[0], 2.5);
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(AuxiliaryPower, RecordsBeyondTheTableAreNotRead) {
  std::string groups;
  for (int k = 1; k <= 12; ++k) groups += " &AUXPOW NAME='C', POWER=" + std::to_string(k) + ".0 &END\r\n";
  read(groups);
  EXPECT_EQ(power[9], 10.0);
}

}  // namespace
}  // namespace vorcalc
