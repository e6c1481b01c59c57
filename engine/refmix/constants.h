// Constants and array shapes of the refrigerant-mixture library.
//
// Units at the library's interface: T in K, p in kPa, molar volume in
// m3/kmol, energies in kJ/kmol, compositions as mole fractions of at most
// five components. Component slots and fluid numbers count from 1, as the
// routines' arguments do; arrays are indexed from 0.
#pragma once

#include <array>
#include <cstdint>

namespace vorcalc::refmix {

inline constexpr double RGAS = 8.31447;  // kJ/(kmol K), CSD, ammonia and caloric routines
// Relative tolerance of the saturation, volume and state iterations.
inline constexpr double TOL = 2.0e-5;
inline constexpr std::int32_t ITMAX = 50;  // iteration limit of those iterations
inline constexpr std::int32_t NFLUID = 38;

inline constexpr int kMaxComponents = 5;
// Fluid-pair tables have room for 40 fluids; rows and columns 1..38 are used.
inline constexpr int kPairTableSize = 40;

// Mole (or mass) fractions of the components, slot k at index k - 1.
using Composition = std::array<double, kMaxComponents>;
// Fluid numbers of the components, slot k at index k - 1.
using FluidList = std::array<std::int32_t, kMaxComponents>;

// A square table addressed as the system addresses it, (i, j) from 1,
// first index fastest.
template <int N>
struct SquareTable {
  std::array<double, N * N> v{};
  double& operator()(int i, int j) { return v[(i - 1) + N * (j - 1)]; }
  double operator()(int i, int j) const { return v[(i - 1) + N * (j - 1)]; }
};

// Interaction parameters of the component pairs (FIN0, FIJ0, ...).
using PairTable = SquareTable<kMaxComponents>;
// Interaction parameters of all fluid pairs (F0TAB, KIJTAB's tables).
using FluidPairTable = SquareTable<kPairTableSize>;

// True for a fluid number of the table, 1..NFLUID.
constexpr bool is_fluid_number(std::int32_t n) { return n >= 1 && n <= NFLUID; }

}  // namespace vorcalc::refmix
