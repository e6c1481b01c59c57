#include "engine/refmix/interaction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/refusal.h"
#include "engine/refmix/state.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {

namespace {

struct FittedPair {
  std::int32_t m, n;  // fluid numbers, m earlier in the table
  double f0;          // f_ij at 273.15 K
  double f1;          // slope, 1/K
};

constexpr std::array<FittedPair, 65> kFittedPairs = {{
    {1, 2, 0.009, -0.000044},  // R11/R12
    {1, 3, 0, 0},  // R11/R13
    {1, 8, 0.116, 0.00021},  // R11/R23
    {1, 13, 0.013, 0},  // R11/R123
    {1, 20, 0.019, 0},  // R11/R142B
    {1, 23, 0.077, 0},  // R11/R152A
    {1, 34, 0.005, 0},  // R11/I-C5
    {2, 3, 0.0319, 0.0001},  // R12/R13
    {2, 7, 0.045, 0},  // R12/R22
    {2, 8, 0, 0},  // R12/R23
    {2, 15, 0.004, 0},  // R12/R124
    {2, 17, 0.099, 0},  // R12/R134
    {2, 23, 0.071, 0},  // R12/R152A
    {2, 27, 0.024, 0},  // R12/RC318
    {3, 5, 0.031, 0},  // R13/R14
    {3, 7, 0.014, 0},  // R13/R22
    {3, 8, 0.093, 0},  // R13/R23
    {3, 10, 0.014, 0},  // R13/R113
    {3, 31, 0.0736, 0.00017},  // R13/R600
    {3, 32, 0.0566, 0.00009},  // R13/R600A
    {4, 7, -0.019, 0},  // R13B1/R22
    {4, 9, 0.08, 0},  // R13B1/R32
    {4, 11, 0.004, 0},  // R13B1/R114
    {4, 23, 0.076, 0},  // R13B1/R152A
    {6, 7, 0.006, 0},  // R21/R22
    {6, 11, 0.003, 0},  // R21/R114
    {6, 27, 0.073, 0},  // R21/RC318
    {7, 8, 0, 0},  // R22/R23
    {7, 10, 0.019, 0},  // R22/R113
    {7, 11, 0.025, 0},  // R22/R114
    {7, 12, 0.046, 0},  // R22/R115
    {7, 18, 0.009, 0},  // R22/R134A
    {7, 20, 0.02, -0.00037},  // R22/R142B
    {7, 23, -0.048, 0},  // R22/R152A
    {7, 24, 0.07, 0},  // R22/R218
    {7, 25, 0.041, 0},  // R22/R290
    {7, 27, 0.041, 0},  // R22/RC318
    {8, 10, 0.066, 0.000366},  // R23/R113
    {9, 12, 0.063, 0},  // R32/R115
    {9, 16, -0.016, 0.0002},  // R32/R125
    {9, 18, -0.01, 0},  // R32/R134A
    {9, 23, -0.00555, 0.000022},  // R32/R152A
    {9, 24, 0.038, 0},  // R32/R218
    {10, 11, 0.003, 0},  // R113/R114
    {10, 23, 0.04507, 0.000207},  // R113/R152A
    {11, 12, 0.018, 0},  // R114/R115
    {11, 31, 0.037, 0},  // R114/R600
    {12, 23, 0.087, 0},  // R115/R152A
    {12, 25, 0.068, 0},  // R115/R290
    {13, 18, 0.032, 0},  // R123/R134A
    {13, 19, -0.006, 0},  // R123/R141B
    {13, 34, 0.0366, 0},  // R123/I-C5
    {16, 18, 0.005, 0},  // R125/R134A
    {16, 22, -0.0106, 0},  // R125/R143A
    {17, 23, -0.018, 0},  // R134/R152A
    {18, 19, 0.048, 0},  // R134A/R141B
    {18, 23, 0.0192, 0.00021},  // R134A/R152A
    {18, 25, 0.154, 0},  // R134A/R290
    {18, 26, 0.12, 0},  // R134A/RC270
    {18, 32, 0.154, 0},  // R134A/R600A
    {23, 25, 0.132, 0},  // R152A/R290
    {23, 26, 0.086, 0},  // R152A/RC270
    {23, 31, 0.11, 0},  // R152A/R600
    {23, 32, 0.106, 0},  // R152A/R600A
    {27, 32, -0.015, 0},  // RC318/R600A
}};

constexpr std::int32_t kR236EA = 29;  // its dipole moment is linear in T
constexpr double kEstimateOffset = 10.0;  // the tables keep an estimate 10 below its value

// The effective dipole moment of a fluid with dipole data mu0, mu1, dE at T.
double effective_dipole(const PairSlot& p, double T) {
  if (p.fluid == kR236EA) return p.mu0 + p.mu1 * T;
  if (p.mu1 > 0) {
    const double e = std::exp(-p.dE / (0.083144 * T));
    return std::sqrt((p.mu0 * p.mu0 + 2.0 * p.mu1 * p.mu1 * e) / (1.0 + 2.0 * e));
  }
  return p.mu0;
}

void put_pair_slot(int k, std::int32_t fluid) {
  const BasicFluid& f = kBasicTable[fluid];
  REFMIX.SETUP.pair_slot[k - 1] = {fluid, f.D1, f.D2, f.D3};
}

// mu/b of the fluid in pair slot k at 0.75 Tc.
double polarity(int k) {
  const PairSlot& p = REFMIX.SETUP.pair_slot[k - 1];
  const double t = 0.75 * kBasicTable[p.fluid].Tc;
  const CsdRecord& c = *csd_record(p.fluid);
  return effective_dipole(p, t) / (c.b0 + c.b1 * t + c.b2 * t * t);
}

// The estimate minus 10 for fluids m and n (pair slots 1 and 2 take their
// data), or the marker when either lacks its CSD record.
double estimate(std::int32_t m, std::int32_t n) {
  put_pair_slot(1, m);
  put_pair_slot(2, n);
  if (!has_data(m, RecordPart::Csd) || !has_data(n, RecordPart::Csd)) return kNotGiven;
  const double r1 = polarity(1);
  const double r2 = polarity(2);
  const double x = std::max(r1, r2) + 6.0 - 1.6 * std::min(r1, r2);
  const double x3 = x * x * x;
  if (x >= 0) return 2.2e-4 * x - kEstimateOffset + 1.0e-6 * x3 * x / (1.0 + 2.75e-4 * x3);
  return 2.2e-4 * x - kEstimateOffset + 6.83e-7 * x3 * x / (2.75e-4 * x3 - 1.0);
}

// The table of all pairs, shared by KIJTAB and KIJEST. Rows and columns
// 39 and 40 hold no fluid and stay 0.
void build_tables(FluidPairTable& F0, FluidPairTable& F1) {
  F0 = {};
  F1 = {};
  for (std::int32_t i = 1; i <= NFLUID; ++i) {
    for (std::int32_t j = 1; j < i; ++j) F0(i, j) = estimate(i, j);
    estimate(i, i);  // the diagonal is 0; its visit still fills the pair slots
  }
  for (const FittedPair& p : kFittedPairs) {
    F0(p.n, p.m) = p.f0;
    F1(p.n, p.m) = p.f1;
  }
  for (int i = 1; i <= kPairTableSize; ++i) {
    for (int j = 1; j < i; ++j) {
      F0(j, i) = F0(i, j);
      F1(j, i) = F1(i, j);
    }
  }
}

}  // namespace

void KIJTAB(FluidPairTable& F0, FluidPairTable& F1) { build_tables(F0, F1); }

void KIJPAR(const std::int32_t& NA, const std::int32_t& NB, double& F) {
  if (!check_data("KIJPAR", RecordPart::Csd, NA) || !check_data("KIJPAR", RecordPart::Csd, NB)) {
    return;
  }
  F = estimate(NA, NB);
}

void KIJEST(const FluidList& NF, PairTable& F0, PairTable& F1) {
  const int nc = component_count();
  for (int k = 0; k < nc; ++k) {
    if (!check_fluid_number("KIJEST", NF[k])) return;
  }
  build_tables(REFMIX.F0TAB, REFMIX.F1TAB);
  SetupArea& s = REFMIX.SETUP;
  for (int j = 1; j <= nc; ++j) {
    for (int k = 1; k <= nc; ++k) {
      const std::int32_t a = NF[j - 1];
      const std::int32_t b = NF[k - 1];
      double v = REFMIX.F0TAB(a, b);
      if (!ISDEF(v)) {
        // One line per pair: the fluid that lacks its record is named.
        const std::int32_t lacking = has_data(a, RecordPart::Csd) ? b : a;
        if (j < k) refuse_missing_data("KIJEST", RecordPart::Csd, lacking);
      } else if (v < -1) {
        v += kEstimateOffset;
      }
      F0(k, j) = s.FIJ0(k, j) = v;
      F1(k, j) = s.FIJ1(k, j) = REFMIX.F1TAB(a, b);
    }
  }
}

void POLPAR(const std::int32_t& K, const double& T, double& MU) {
  if (K < 1 || K > kMaxComponents) {
    refuse_slot("POLPAR", K);
    return;
  }
  MU = effective_dipole(REFMIX.SETUP.pair_slot[K - 1], T);
}

}  // namespace vorcalc::refmix
