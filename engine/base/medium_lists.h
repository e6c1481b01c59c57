// The named fluids a medium code can stand for, in the order their numbers
// count: the &MEDIUM reader turns a name into a code by its place here,
// and the display names turn the code back.
#pragma once

#include <array>
#include <string_view>

namespace vorcalc {

// Refrigerant k of the refrigerant block, code -3 - k/10.
inline constexpr std::array<std::string_view, 8> kDupontFluids = {"R502", "R22", "R114", "R113",
                                                           "R13",  "R12", "R11",  "R23"};

// REFPROP fluids: the 38 pure fluids take numbers 1 to 38, the mixtures
// after them 101 to 140.
inline constexpr int kRefpropPure = 38;
inline constexpr int kRefpropMixtureBase = 62;  // number - position of a mixture
inline constexpr std::array<std::string_view, 78> kRefpropFluids = {
    "R11",      "R12",      "R13",     "R13B1",   "R14",      "R21",      "R22",     "R23",
    "R32",      "R113",     "R114",    "R115",    "R123",     "R123a",    "R124",    "R125",
    "R134",     "R134a",    "R141b",   "R142b",   "R143",     "R143a",    "R152a",   "R218",
    "R290",     "RC270",    "RC318",   "R227ea",  "R236ea",   "R245cb",   "R600",    "R600a",
    "n-C5",     "i-C5",     "CO2",     "E134",    "E245",     "NH3",      "R401A",   "R401B",
    "R401C",    "R402A",    "R402B",   "R403A",   "R403B",    "R404A",    "R405A",   "R406A",
    "R407A",    "R407B",    "R407C",   "R407D",   "R408A",    "R409A",    "R409B",   "R410A",
    "R410B",    "R412A",    "R413A",   "AM DI36", "AM DI44",  "Daikin",   "EA FX40", "EA FX220",
    "Hoec HX4", "HOTSHOT",  "NARM 22", "NARM 502", "OZ 12",   "Isceon59", "Isceon89", "R500",
    "R501",     "R502",     "R503",    "R504",    "R507",     "R509A"};

// Secondary liquid k, code -7 - k/100; from the third on they are
// solutions whose concentration C gives the working-pair fraction.
inline constexpr int kFirstSolution = 3;
inline constexpr std::array<std::string_view, 15> kLiquids = {
    "Water",    "Ammonia",  "Pekasol",  "Freezium", "E G/H2O",  "P G/H2O",  "E A/H2O",  "M A/H2O",
    "Glyc/H2O", "NH3/H2O",  "K2CO3H2O", "CaCl2H2O", "MgCl2H2O", "NaCl/H2O", "KAc/H2O"};

// Absorption pair n, code -8 - n/10.
inline constexpr std::array<std::string_view, 18> kAbsorptionPairs = {
    "NH3-H2O",  "NH3NaSCN", "NH3LiNO3", "MIXNO 4",  "MIXNO 5",  "DTRG-R22", "DTG-R22",  "DEGMER22", "MIXNO 9",
    "MIXNO 10", "MIXNO 11", "R123ADTG", "Me-LiBr",  "MeLiZnBr", "TFE-NMP",  "H2OH2SO4", "H2O-LiBr", "H2O-NaOH"};

// Packages of the fluid-property server, package k with code -12 - k/10
// (the codes as the reader sets them).
inline constexpr std::array<std::string_view, 8> kServerPackages = {"Zerla",    "freeBlendaro", "IF97",     "GasMix",
                                                             "RefProp",  "Blendaro",     "PCP-SAFT", "Kolvex"};
inline constexpr std::array<double, 8> kServerCodes = {-12.1, -12.2, -12.3, -12.4, -12.5, -12.6, -12.7, -12.8};

}  // namespace vorcalc
