// The engine's numbered units and the fixed files they are connected to.
#pragma once

namespace vorcalc {

inline constexpr int kUnitInput = 9;         // INFILE1, the data set
inline constexpr int kUnitSpecies = 4;       // INFILE2, the species database
inline constexpr int kUnitProblemName = 10;  // INFILE3, the problem name
inline constexpr int kUnitListing = 7;       // OUTFIL1
inline constexpr int kUnitOffDesign = 12;    // OUTFIL2
inline constexpr int kUnitMessages = 13;     // OUTFIL3
inline constexpr int kUnitExport = 1;        // OUTFIL4

}  // namespace vorcalc
