// The result codes of a calculation: what each one means, the symbol a
// result box writes for it (in the diagram texts' mark-up: "_" and "^"
// open a subscript and a superscript, "|" closes it, "@" takes the next
// character from the symbol font) and its unit. One table serves the result
// objects, which carry the description and unit, and the symbol tables of
// the legends. docs/result-codes.md says where each value comes from.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace corvane::nerida {

struct ResultCode {
  int code;
  std::string_view description;
  std::string_view symbol;
  std::string_view unit;
};

// The code's row; none for a code that no result carries.
std::optional<ResultCode> FindResultCode(int code);

// Every row, in ascending code order.
std::span<const ResultCode> ResultCodes();

// Codes of the lookups on the calculation results (`Get` with these codes).
namespace lookup {
inline constexpr int kComposition = 0;  // index: the composition number, from 1
inline constexpr int kPipe = 1;         // index: the pipe number
inline constexpr int kApparatus = 2;    // index: the apparatus number
inline constexpr int kGenerator = 4;    // index: the generator number made positive
inline constexpr int kSystem = 5;       // index 0: the plant as a whole
inline constexpr int kPipeAt = 13;      // index: the position among the pipes, from 0
inline constexpr int kFluid = 17;       // index: the position among the fluid records, from 1
}  // namespace lookup

// Codes with a fixed role in the readers and the kinds that compute values.
namespace code {
inline constexpr int kNumber = 16;
inline constexpr int kName = 100, kFraction = 101;
inline constexpr int kSpeciesCount = 200, kSpecies = 201, kMolarMass = 202, kLowerHeatingValue = 203;
inline constexpr int kHigherHeatingValue = 204, kLowerHeatingValueDry = 205, kHigherHeatingValueDry = 206;
inline constexpr int kComponentCount = 250, kModel = 251, kComponent = 252;
inline constexpr int kMassFlow = 300, kPressure = 303, kTemperature = 304, kEnthalpy = 305;
inline constexpr int kFirstPipeValue = 300, kLastPipeValue = 313;
inline constexpr int kEnergyFlow = 310;
inline constexpr int kMedium = 325, kFluidNumber = 326, kFromApparatus = 327, kToApparatus = 328;
inline constexpr int kFromCode = 329, kToCode = 330;
inline constexpr int kApparatusName = 400, kApparatusType = 401;
// The system's: its environment, the apparatus that bring heat or fuel in,
// the other sources and the sinks, the drive trains, the heat consumers and
// the auxiliary consumers, and the totals and efficiencies of the plant.
inline constexpr int kEnvironmentCount = 500, kEnvironmentComponent = 501, kEnvironmentPressure = 502;
inline constexpr int kEnvironmentTemperature = 503;
inline constexpr int kSupplier = 504, kHeatInput = 505, kExergyInput = 506, kOtherSource = 507, kSink = 508;
inline constexpr int kDriveTrain = 509, kMember = 510, kTrainGenerator = 511, kTrainPower = 512, kGrossPower = 513;
inline constexpr int kHeatConsumer = 514, kHeatDelivered = 515, kHeatExergy = 516, kAuxiliaryDrive = 517;
inline constexpr int kAuxiliaryConsumer = 518, kAuxiliaryConsumerPower = 519, kAuxiliaryPower = 520;
inline constexpr int kEnergyEfficiency = 521, kExergyEfficiency = 522;
inline constexpr int kPrimaryPipes = 415, kHeat = 416, kPointCounts = 419, kPointsSide1 = 420, kPointsSide2 = 421;
}  // namespace code

// The value a result holds where it has no meaning.
inline constexpr float kNotGiven = -8888.8f;
// A result counts as given outside the band -8889 to -8888, which holds the
// marker in single and double precision and the integer marker -8888.
inline bool IsGiven(double value) { return value < -8889.0 || value > -8888.0; }
// The text shown in place of a value that is not given.
inline constexpr const char* kNotGivenText = "-";

}  // namespace corvane::nerida
