#include "engine/base/workar.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorcalc {
namespace {

// The needed storage in closed form, as the configuration table states it.
std::int64_t formula(const WorkDims& d) {
  return 29 + 144 * d.NAPP + 290 * d.NLIN + 6 * d.NLIN * d.NLIN + 10 * d.MAXCOM * d.NLIN +
         83 * d.MAXCOM + 2 * d.MAXCOM * d.NUMCEC + 7 * d.NUMCEC + 12 * d.E + d.T + 76 * d.NTURB +
         20 * d.NTDP + d.NCYCLE + 27 * d.NUMGEN + 26 * d.NUMGEO + 30 * d.NUMCNT + 8 * d.NMTERL +
         16 * d.MAXITM;
}

TEST(WorkArea, NeededStorageFollowsTheLayout) {
  WorkArea w;
  WorkDims twelve_apparatus;
  twelve_apparatus.NAPP = 12;
  twelve_apparatus.NLIN = 20;
  EXPECT_EQ(w.partition(twelve_apparatus), 18113);

  const WorkDims cases[] = {
      {},
      {7, 9, 3, 2, 1, 4, 5, 6, 11, 13, 17, 19, 23, 1030},
      {300, 600, 100, 20, 5, 3, 2, 2, 25, 10, 5, 5, 10, 25},
  };
  for (const WorkDims& d : cases) EXPECT_EQ(w.partition(d), formula(d)) << d.NAPP;
}

TEST(WorkArea, SlicesStartWhereTheOrderPutsThem) {
  WorkArea w;
  WorkDims d;
  d.NAPP = 3;
  d.NLIN = 5;
  w.partition(d);
  EXPECT_EQ(PARTIX[cAPDAT], 1);
  EXPECT_EQ(PARTIX[cPIPP], 301);
  EXPECT_EQ(PARTIX[cPIPH], 331);
  EXPECT_EQ(PARTIX[cODFLAG] + d.NAPP, formula(d));
  EXPECT_EQ(CPARTIX[cAPNAMS], 1);
  EXPECT_EQ(CPARTIX[cCOMPNM], 37);
  EXPECT_EQ(CPARTIX[cENVELM], 37 + 16 * 25);
  // Room for 25 element names of 8 characters, more than 2*MAXCOM.
  EXPECT_EQ(CPARTIX[cCNTNAM] - CPARTIX[cENVELM], 200);
}

TEST(WorkArea, TypedViewsAreAlignedSeparateAndZeroed) {
  WorkArea w;
  WorkDims d;
  d.NAPP = 3;  // odd integer slices before real ones
  d.NLIN = 5;
  d.NUMCNT = 2;
  EXPECT_TRUE(w.reals(cAPDAT).empty());
  w.partition(d);
  ASSERT_TRUE(w.allocate());
  EXPECT_EQ(w.reals(cAPDAT).size(), 150u);
  EXPECT_EQ(w.integers(cAPTYPE).size(), 3u);
  EXPECT_EQ(w.reals(cQTOTAL).size(), 3u);
  EXPECT_EQ(w.reals(cEQMAT).size(), 5u * 105u);
  EXPECT_EQ(w.chars(cAPNAMS).size(), 36u);
  EXPECT_EQ(w.chars(cCNTNAM).size(), 64u);
  for (int cell = 1; cell <= kSlices; ++cell) {
    const auto r = w.reals(cell);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r.data()) % alignof(double), 0u) << cell;
  }
  // Writing one whole slice leaves its neighbours alone.
  for (double& x : w.reals(cQTOTAL)) x = 1.5;
  for (std::int32_t i : w.integers(cAPSID1)) EXPECT_EQ(i, 0);
  for (std::int32_t i : w.integers(cPIPCON)) EXPECT_EQ(i, 0);
}

// A second run's storage is zero again, wherever the first run's wrote,
// even where it takes the very memory the first run let go.
TEST(WorkArea, StorageOfTheNextRunIsZeroedAgain) {
  WorkArea w;
  WorkDims d;
  d.NAPP = 7;
  d.NLIN = 11;
  for (int run = 0; run < 3; ++run) {
    w.partition(d);
    ASSERT_TRUE(w.allocate());
    for (int cell = 1; cell <= kSlices; ++cell)
      for (std::int32_t& i : w.integers(cell)) {
        EXPECT_EQ(i, 0) << run << ' ' << cell;
        i = -1;
      }
  }
}

TEST(WorkArea, NegativeCountsGiveEmptySlices) {
  WorkArea w;
  WorkDims d;
  d.NLIN = -4;
  w.partition(d);
  ASSERT_TRUE(w.allocate());
  EXPECT_TRUE(w.reals(cPIPP).empty());
  EXPECT_TRUE(w.reals(cEQMAT).empty());
}

}  // namespace
}  // namespace vorcalc
