// Apparatus TYPE numbers of the engine and their default 12-character
// names. Types 16 to 19 and 24 have no name: the engine refuses them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane::formats {

enum ApparatusType : int {
  kBoiler = 1,
  kReheater = 2,
  kTurbine = 3,
  kCondenser = 4,
  kFlashedHeater = 5,
  kHeatExchanger = 6,
  kDeaerator = 7,
  kPump = 8,
  kNode = 9,
  kSinkSource = 10,
  kNodeWithEnergy = 11,
  kHeatExchangerWithEnergy = 12,
  kCombustor = 13,
  kValve = 14,
  kDrum = 15,
  kReformer = 20,
  kFuelCell = 21,
  kMoistureSeparator = 22,
  kGasifier = 23,
  kParallelFlowSaturator = 25,
  kSeparator = 26,
  kReactor = 27,
  kSaturator = 28,
  kCompressor = 29,
};

inline constexpr int kLastApparatusType = 29;
// The type under which a compound apparatus (a catalogue gas turbine, one
// symbol of the scheme over several apparatus of the data set) stands in
// the exergy table and in the front end's results: no TYPE of a record.
inline constexpr int kCompoundApparatusType = 30;
inline constexpr std::size_t kApparatusNameLength = 12;

// Default names by TYPE (index 1..29); an empty name marks a refused type.
// The old fuel-cell model names its TYPE 21 "FUELCELL".
inline constexpr std::array<std::string_view, kLastApparatusType + 1> kDefaultApparatusNames = {
    "",          "BOILER",       "REHEATER",   "TURBINE",    "CONDENSER",
    "FL. HEATER", "HEAT EXCHR",  "DEAERATOR",  "PUMP",       "NODE",
    "SINK/SOURCE", "NODE+E",     "HEAT EXCHR+E", "COMBUSTOR", "VALVE",
    "DRUM",       "",            "",           "",           "",
    "REFORMER",   "FUEL CELL",   "MOIST. SEP.", "GASIFIER",  "",
    "PF SATURATOR", "SEPARATOR", "REACTOR",    "SATURATOR",  "COMPRESSOR"};
inline constexpr std::string_view kOldFuelCellName = "FUELCELL";

// The default name of a type; empty for a refused or unknown type.
constexpr std::string_view default_apparatus_name(int type) {
  return type >= 1 && type <= kLastApparatusType ? kDefaultApparatusNames[static_cast<std::size_t>(type)]
                                                 : std::string_view{};
}

}  // namespace corvane::formats
