#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/results/prints.h"
#include "engine/base/workar.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

std::string expected(const char* name) {
  std::ifstream in(std::filesystem::path(RESULTS_TESTDATA_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Apparatus 10, 20 and 30 (the last without outlets); the traced one, a
// node named MIXER at position 2 with one medium number, has pipes 11 and
// 12 entering, 13 leaving and 14 both (see testdata/prints.f90).
class Trace : public testing_support::SolverFiles {
 protected:
  Plant pl{3, 4};

  void SetUp() override {
    SolverFiles::SetUp();
    WorkDims dims;
    dims.NAPP = pl.napp, dims.NLIN = pl.nlin;
    WORKAR.partition(dims);
    ASSERT_TRUE(WORKAR.allocate());
    const std::string names = "SOURCE      MIXER       SINK        ";
    std::ranges::copy(names, WORKAR.chars(cAPNAMS).begin());
    std::ranges::copy(std::vector<std::int32_t>{1, 1, 1, -1, -1, -1}, WORKAR.integers(cAPMEDN).begin());
    pl.pipe(1, 1, 2, 1, 2);
    pl.pipe(2, 1, 2, 3, 4);
    pl.pipe(3, 2, 3, 2, 1);
    pl.pipe(4, 2, 2, 1, 1);
    pl.PIPNUM = {11, 12, 13, 14};
    pl.PIPXI = {1.0, 0.0, 0.3, 0.3};
    pl.XISTA = {3, 0, 2, 4};
    end(1, 1, 100.05, 25.0, 250.0, 0.0, {2, 2, 3, 0});
    end(1, 2, 100.05, 2.5, 127.44, 0.95, {2, 2, 2, 2});
    end(2, 1, 0.0, 0.0123, 0.0, 0.0, {0, 3, 0, 0});
    end(3, 1, 420.3, 9.99, 100.0, 0.0, {2, 2, 2, 0});
    end(3, 2, 420.3, 9.5, 99.5, 0.0, {2, 2, 2, 0});
    end(4, 1, 3500.0, 160.0, 540.0, 1.0, {2, 3, 2, 2});
    end(4, 2, 3400.0, 12345.0, -12.5, 1.0, {2, 2, 2, 2});
  }
  // The state of end j of pipe k and its statuses for h, p, T and x.
  void end(std::int32_t k, std::int32_t j, double h, double p, double T, double x, std::array<std::int32_t, 4> st) {
    pl.h(k, j) = h, pl.p(k, j) = p, pl.T(k, j) = T, pl.x(k, j) = x;
    pl.kh(k, j) = st[0], pl.kp(k, j) = st[1], pl.kt(k, j) = st[2], pl.kx(k, j) = st[3];
  }
};

// Pressures below 10 bar with three decimals, others with one; values the
// single precision rounds up (100.05 to 100.1); empty fields for values
// not determined, "*" after given ones.
TEST_F(Trace, BlockOfAnApparatusWithItsPipes) {
  PRTAPD(2, pl.data(), pl.data());
  EXPECT_EQ(listing(), expected("trace.txt"));
}

TEST_F(Trace, ApparatusWithoutOutlets) {
  PRTAPD(3, pl.data(), pl.data());
  const std::string text = listing();
  const std::string want =
      " INLET\r\n"
      "   13    2    1    420.3   9.990  100.00  0.3000             420.3   9.500   99.50  0.3000 \r\n"
      " OUTLET\r\n"
      "0DATA MARKED WITH AN ASTERISK IS EXPLICITLY DEFINED BY MEANS OF \"&EXCOND\"\r\n";
  EXPECT_NE(text.find(want), std::string::npos) << text;
  EXPECT_EQ(text.find("\r\n APNO= 30  SINK         TYPE =  9, MEDNR1 =  1\r\n"), 0u);
}

}  // namespace
}  // namespace vorcalc
