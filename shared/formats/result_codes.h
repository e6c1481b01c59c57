// The result codes under which the front end files the values of the export
// file: both programs name a field by its code, the writer to put a value in
// its place, the reader to file it. docs/result-codes.md says where each
// value comes from; the front end's code table (platform/outside/nerida)
// gives each its description, symbol and unit.
#pragma once

#include <cstdint>

namespace corvane::formats::code {

inline constexpr int kNumber = 16;
inline constexpr int kName = 100, kFraction = 101;

// A composition's and a fluid record's.
inline constexpr int kSpeciesCount = 200, kSpecies = 201, kMolarMass = 202, kLowerHeatingValue = 203;
inline constexpr int kHigherHeatingValue = 204, kLowerHeatingValueDry = 205, kHigherHeatingValueDry = 206;
inline constexpr int kComponentCount = 250, kModel = 251, kComponent = 252;

// A pipe's.
inline constexpr int kMassFlow = 300, kMolarFlow = 301, kVolumeFlow = 302, kPressure = 303, kTemperature = 304;
inline constexpr int kEnthalpy = 305, kEntropy = 306, kSpecificExergy = 307, kExergyFlow = 308, kQuality = 309;
inline constexpr int kEnergyFlow = 310, kHeightDifference = 311, kHeightPressure = 312, kFlowPressureLoss = 313;
inline constexpr int kFirstPipeValue = 300, kLastPipeValue = 313;
inline constexpr int kMedium = 325, kFluidNumber = 326, kFromApparatus = 327, kToApparatus = 328;
inline constexpr int kFromCode = 329, kToCode = 330, kConcentration = 331, kChemicalExergyFlow = 333;
inline constexpr int kHeatingValueFlow = 334;
// The energy a pipe loses along its length, filed under the code of the
// apparatus balance on the higher heating value, whose sign it has.
inline constexpr int kEnergyLost = 402;

// An apparatus's: what every record has.
inline constexpr int kExergyLoss = 321, kEnergyBalance = 322;
inline constexpr int kApparatusName = 400, kApparatusType = 401;
inline constexpr int kBalanceHigherHeatingValue = 402, kBalanceLowerHeatingValue = 403;
inline constexpr int kExergyEfficiency1 = 404, kExergyEfficiency2 = 405;

// The values of the types.
inline constexpr int kFuelLowerHeatingValue = 406, kMachinePower = 407, kHeatSupplied = 408;
inline constexpr int kIsentropicEfficiency = 413, kMechanicalEfficiency = 414;
inline constexpr int kReactionPressure = 423, kReactionTemperature = 424, kBoilerEfficiency = 425;
inline constexpr int kFuelSpecificExergy = 426, kFuelExergyFlow = 427, kElectricalEfficiency = 428;
inline constexpr int kAirRatio = 429, kOutletFlowRatio = 430, kSteamFuelRatio = 431;
inline constexpr int kCellPressure = 432, kCellTemperature = 433, kDcAcEfficiency = 434;
inline constexpr int kFuelUtilisation = 435, kOxidantUtilisation = 436, kOxidantFuelRatio = 437;
inline constexpr int kReferenceEnthalpyFlow = 438, kCarbonUtilisation = 439, kCellResistance = 440;
inline constexpr int kCellVoltage = 441, kCurrentDensity = 442, kCellArea = 443, kPowerDensity = 444;
inline constexpr int kCellPower = 450, kTotalEfficiency = 465, kExhaustLoss = 470, kTurbinePower = 471;
inline constexpr int kGeneratorPower = 484, kGeneratorRatingEfficiency = 486, kGeneratorLoadEfficiency = 487;
inline constexpr int kSecondValue = 488;
// The fuel cell's sides, the reactor's reactions, the separator's outlets,
// the saturator's and scrubber's water and gas, the gasifier's primary
// side, the compressor's ratios and the gas turbine's own.
inline constexpr int kPressureDropAnode = 445, kPressureDropCathode = 446, kTemperatureRiseAnode = 447;
inline constexpr int kTemperatureRiseCathode = 448, kCellCurrent = 449;
inline constexpr int kMethaneReformingTemperature = 451, kShiftTemperature = 452, kUserReactionTemperature = 453;
inline constexpr int kPressureDropOutlet5 = 454, kTemperatureChangeOutlet5 = 455, kPressureDropOutlet6 = 456;
inline constexpr int kTemperatureChangeOutlet6 = 457, kOutletTemperatureDifference = 458;
inline constexpr int kPressureDropWater = 459, kPressureDropGas = 460, kTemperatureChangeWater = 461;
inline constexpr int kTemperatureChangeGas = 462, kLeavingRelativeHumidity = 463, kLeavingWaterContent = 464;
inline constexpr int kPolytropicEfficiency = 468, kPressureRatio = 469;
inline constexpr int kPressureDropPrimary = 476, kTemperatureChangePrimary = 477;
inline constexpr int kHeatRate = 491, kAirMedium = 492, kFuelMedium = 493, kFlueGasMedium = 494;
// What the front end's kinds compute after a calculation.
inline constexpr int kPressureDifference = 466, kTemperatureDifference = 467;
inline constexpr int kPressureDrop1 = 472, kPressureDrop2 = 473, kTemperatureChange1 = 474;
inline constexpr int kTemperatureChange2 = 475, kEnthalpyRise = 490;

// The heat-exchange part and its profile.
inline constexpr int kPrimaryPipes = 415, kHeat = 416, kHighTerminalDifference = 417, kLowTerminalDifference = 418;
inline constexpr int kPointCounts = 419, kPointsSide1 = 420, kPointsSide2 = 421, kCounterCurrent = 489;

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
// How the exergy table books the plant: the sinks that take its product
// out (delivered, not lost), the exergy brought in and the total loss.
inline constexpr int kExergyProduct = 523, kExergyBroughtIn = 524, kExergyLost = 525;
// The exergy table's rows as the listing prints them, row r (from 0) a
// sub-result of the system with its section (integer), kNumber, kName,
// kApparatusType, TOTAL, POWER/HEAT and LOSSES (kW), the loss's share (%),
// kExergyEfficiency1 and 2 (%), the TOTAL of its "1)" row (kW) and how the
// table books a stream at the plant's border (integer, `BorderBooking`).
inline constexpr int kExergyRow = 526, kExergySection = 527, kExergyTotal = 528, kExergyPowerHeat = 529;
inline constexpr int kExergyRowLoss = 530, kExergyShare = 531, kExergyBalanceTotal = 532;
inline constexpr int kExergyBooking = 533;
// The sections of the exergy table's rows (kExergySection): the apparatus
// and compounds, the pipes, the media to and from the environment, and the
// TOTAL line, the last row, as the listing sums the rows unrounded.
inline constexpr int kApparatusRows = 1, kPipeRows = 2, kEnvironmentRows = 3, kTotalRow = 4;

}  // namespace corvane::formats::code

namespace corvane::formats {

// How the exergy table books a sink or source of one pipe at the plant's
// border (code::kExergyBooking): the exergy its stream carries brought in,
// lost, or delivered as the plant's product; `Inner` a sink or source
// within a compound apparatus, whose exergy is the compound's affair;
// `None` every other row (an apparatus, a pipe, a fuel, the TOTAL line).
// The numbers are the export's.
enum class BorderBooking : std::uint8_t { None = 0, BroughtIn = 1, Lost = 2, Delivered = 3, Inner = 4 };

}  // namespace corvane::formats
