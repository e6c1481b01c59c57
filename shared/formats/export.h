// The export file OUTFIL4: the results the engine writes for the front end,
// one record per line (CR LF), in this order:
//   header      " NERIDA version 11" and the formulation word (67 or 97) as a
//               count line; only for the targets CIRRA and the default
//   compositions count line, one record per distinct gas or fuel composition
//   fluids      count line, one record per water or server fluid
//   pipes       count line (NLIN), records A and B per pipe
//   apparatus   count line, per apparatus one record and its diagram lines
//   system      environment, suppliers, sources and sinks, drives, totals
// Records are comma-separated; each field has the fixed edit descriptor
// given here, right-aligned in its width. A record is built field group by
// field group, each group placed after the last non-blank character of
// the record so far, and written without trailing blanks.
//
// Names that come from the user (species, fluid components, apparatus,
// consumers) keep their fixed width, but a comma in them is written as ';'
// and a quote (' or ") as '`', so that no name can shift the fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/formats/result_codes.h"

namespace corvane::formats::exportfile {

// The first line (one blank, then the text) for the targets that get a header.
inline constexpr std::string_view kHeaderText = "NERIDA version 11";

// &EXPORT TARGET values (12 characters, blank-padded; case matters).
inline constexpr std::string_view kTargetDefault = "XXXXXXXXXXXX";
inline constexpr std::string_view kTargetCirra = "CIRRA";
inline constexpr std::string_view kTargetRud = "RUD";  // no header
// The group that names the target.
inline constexpr std::string_view kTargetGroup = "EXPORT";

// A count line: the number right-aligned in 12 columns.
inline constexpr std::string_view kCountLine = "(I12)";
// A text line: one blank, then the text.
inline constexpr std::string_view kTextLine = "(1X,A)";

// Composition record: number and species count, per species its name and
// mole fraction, then molar mass (kg/kmol), LHV, HHV, LHV and HHV per kg
// of dry gas (kJ/kg).
namespace composition {
inline constexpr std::string_view kHead = "(I4,',',I4)";
inline constexpr std::string_view kSpecies = "(',',A8,',',F10.8)";
inline constexpr std::string_view kTail = "(',',F6.2,4(',',E13.7))";
}  // namespace composition

// Fluid record: number, model (12), component count, per component its
// name (32) and concentration. Water and steam is model "IF97" with the one
// component "Water" of concentration 1.
namespace fluid {
inline constexpr std::string_view kHead = "(I4,',',A12,',',I4)";
inline constexpr std::string_view kComponent = "(',',A32,',',F10.8)";
inline constexpr std::string_view kWaterModel = "IF97";
inline constexpr std::string_view kWaterComponent = "Water";
}  // namespace fluid

// Pipe records A and B, each field under the result code the front end
// files it under, at the pipe's entrance (index 0), its exit (index 1) or
// both. A: the pipe number (I16), the apparatus numbers and connection
// codes at either end (I12), then reals (E16.8); the record ends in " ,".
// B: reals, the first without its comma, the medium name (A16), the fluid
// or composition number (I16), the qualities in percent and the
// concentration (E16.8, or F16.1 for -8888.8 where they do not apply).
namespace pipe {
inline constexpr std::string_view kNumber = "(I16)";
inline constexpr std::string_view kInteger = "(',',I12)";
inline constexpr std::string_view kReal = "(',',E16.8)";
inline constexpr std::string_view kFirstReal = "(E16.8)";
inline constexpr std::string_view kMedium = "(',',A16)";
inline constexpr std::string_view kFluidNumber = "(',',I16)";
inline constexpr std::string_view kNotApplicable = "(',',F16.1)";
inline constexpr std::string_view kRecordAEnd = " ,";

// Where a field's value belongs: at both ends, the entrance or the exit.
enum class At : std::uint8_t { Both, Start, End };
// What a field holds: a number, a text, or the change E2 - E1 of the
// energy flow, whose negative is the energy the pipe loses.
enum class Holds : std::uint8_t { Integer, Real, Text, Change };

struct Field {
  int code;
  At at;
  Holds holds;
  std::string_view edit;
};

inline constexpr Field kRecordA[] = {
    {code::kNumber, At::Both, Holds::Integer, kNumber},
    {code::kFromApparatus, At::Both, Holds::Integer, kInteger},
    {code::kToApparatus, At::Both, Holds::Integer, kInteger},
    {code::kFromCode, At::Both, Holds::Integer, kInteger},
    {code::kToCode, At::Both, Holds::Integer, kInteger},
    {code::kMassFlow, At::Both, Holds::Real, kReal},
    {code::kMolarFlow, At::Both, Holds::Real, kReal},
    {code::kVolumeFlow, At::Start, Holds::Real, kReal},
    {code::kVolumeFlow, At::End, Holds::Real, kReal},
    {code::kPressure, At::Start, Holds::Real, kReal},
    {code::kPressure, At::End, Holds::Real, kReal},
    {code::kHeightDifference, At::Both, Holds::Real, kReal},
    {code::kHeightPressure, At::Both, Holds::Real, kReal},
    {code::kFlowPressureLoss, At::Both, Holds::Real, kReal},
    {code::kTemperature, At::Start, Holds::Real, kReal},
    {code::kTemperature, At::End, Holds::Real, kReal},
    {code::kEnthalpy, At::Start, Holds::Real, kReal},
    {code::kEnthalpy, At::End, Holds::Real, kReal},
};

inline constexpr Field kRecordB[] = {
    {code::kEntropy, At::Start, Holds::Real, kFirstReal},
    {code::kEntropy, At::End, Holds::Real, kReal},
    {code::kHeatingValueFlow, At::Both, Holds::Real, kReal},
    {code::kEnergyFlow, At::Start, Holds::Real, kReal},
    {code::kEnergyFlow, At::End, Holds::Real, kReal},
    {code::kEnergyLost, At::Both, Holds::Change, kReal},
    {code::kSpecificExergy, At::Start, Holds::Real, kReal},
    {code::kSpecificExergy, At::End, Holds::Real, kReal},
    {code::kChemicalExergyFlow, At::Both, Holds::Real, kReal},
    {code::kExergyFlow, At::Start, Holds::Real, kReal},
    {code::kExergyFlow, At::End, Holds::Real, kReal},
    {code::kExergyLoss, At::Both, Holds::Real, kReal},
    {code::kMedium, At::Both, Holds::Text, kMedium},
    {code::kFluidNumber, At::Both, Holds::Integer, kFluidNumber},
    {code::kQuality, At::Start, Holds::Real, kReal},
    {code::kQuality, At::End, Holds::Real, kReal},
    {code::kConcentration, At::Both, Holds::Real, kReal},
};
}  // namespace pipe

// Apparatus record: number, name and type, the energy balance and the
// balances on the higher and lower heating value, the exergy result and
// two exergy efficiencies in percent, then the values of the type (E15.8;
// a drum's ratio F12.2). A heat-exchanging apparatus ends its record with
// two pipe numbers, its heat (MW), two temperature differences and the
// flow sense; then per side the number of its diagram points and the
// points (heat, temperature, pressure, enthalpy), one line per point.
namespace apparatus {
inline constexpr std::string_view kHead = "(I5,',',A12,',',I3)";
inline constexpr std::string_view kReal = "(',',E15.8)";
inline constexpr std::string_view kRatio = "(',',F12.2)";
inline constexpr std::string_view kPipes = "(2(',',I5))";
inline constexpr std::string_view kHeat = "(3(',',E15.8),',',I2)";
inline constexpr std::string_view kPointCount = "(',',I5)";
inline constexpr std::string_view kPoint = "(',',E13.6)";
}  // namespace apparatus

// System section, line by line: the environment (count, names and mole
// fractions, pressure and temperature); the heat and fuel suppliers with
// the heat and exergy they bring; the other sources; the sinks; the number
// of drive trains and of generators, then one record per drive train
// (members, generator values or ", 0", shaft power); the gross power; the
// heat consumers with their heat and exergy; the auxiliary drives; the
// auxiliary consumers (count, then name and power a line); the auxiliary
// power; the energy and the exergy efficiencies (gross, net, heat, total);
// in a run with exergy values, the exergy table's booking: the sinks that
// take the plant's product out, the exergy brought in and the total loss
// (a file written before it was added ends with the efficiencies), then
// the table's rows: their count, then a line per row (a file written
// before they were added ends with the booking).
// Each value has its field below, under the result code the front end
// files it under; the writer puts a value in each field and the reader
// takes it from there.
namespace system_section {
inline constexpr std::string_view kEnvCount = "(I3)";
inline constexpr std::string_view kEnvComponent = "(',',A8,',',E12.6)";
inline constexpr std::string_view kSupplierCount = "(I5)";
inline constexpr std::string_view kCount = "(I3)";
inline constexpr std::string_view kMember = "(',',I5)";
inline constexpr std::string_view kGroupCount = "(I3,',',I3)";
inline constexpr std::string_view kNoGenerator = ", 0";
inline constexpr std::string_view kPower = "(',',E16.10)";
inline constexpr std::string_view kTotal = "(E16.10)";
inline constexpr std::string_view kConsumer = "(A16,',',E13.7)";
inline constexpr std::string_view kEfficiencies = "(E16.10,3(',',E16.10))";

struct Field {
  int code;
  std::string_view edit;
};

// The environment's state after its components, when it has any.
inline constexpr Field kEnvState[] = {{code::kEnvironmentPressure, "(',',F10.5)"},
                                      {code::kEnvironmentTemperature, "(',',F7.2)"}};

// A line that lists apparatus: its count (edit `count`), their numbers
// (kMember each, entries `members` from index 0), then its totals.
struct Listing {
  std::string_view count;
  int members;
  std::span<const Field> totals;
};
inline constexpr Field kInputTotals[] = {{code::kHeatInput, kPower}, {code::kExergyInput, kPower}};
inline constexpr Field kConsumedTotals[] = {{code::kHeatDelivered, kPower}, {code::kHeatExergy, kPower}};
inline constexpr Listing kSuppliers = {kSupplierCount, code::kSupplier, kInputTotals};
inline constexpr Listing kOtherSources = {kCount, code::kOtherSource, {}};
inline constexpr Listing kSinks = {kCount, code::kSink, {}};
inline constexpr Listing kHeatConsumers = {kCount, code::kHeatConsumer, kConsumedTotals};
inline constexpr Listing kAuxiliaryDrives = {kCount, code::kAuxiliaryDrive, {}};
inline constexpr Field kBookingTotals[] = {{code::kExergyBroughtIn, kPower}, {code::kExergyLost, kPower}};
inline constexpr Listing kExergyBooking = {kCount, code::kExergyProduct, kBookingTotals};

// The exergy table's rows as the listing prints them: their count, then a
// line per row: its section (kExergySection), number, name and TYPE
// (kApparatusType) in kExergyRowHead, then its values (kExergyRowValues),
// -8888.8 where the listing prints "-" or no "1)" row, and last how the
// table books it at the plant's border (kExergyBooking, kExergyRowBooking),
// which a file written before it was added does not carry.
inline constexpr std::string_view kExergyRowCount = "(I5)";
inline constexpr std::string_view kExergyRowHead = "(I2,',',I5,',',A12,',',I3)";
inline constexpr Field kExergyRowValues[] = {
    {code::kExergyTotal, kPower},       {code::kExergyPowerHeat, kPower},    {code::kExergyRowLoss, kPower},
    {code::kExergyShare, kPower},       {code::kExergyEfficiency1, kPower}, {code::kExergyEfficiency2, kPower},
    {code::kExergyBalanceTotal, kPower}};
inline constexpr std::string_view kExergyRowBooking = "(',',I2)";

// A drive train's record: its members as a listing, then its generator's
// number (kMember) and values, or kNoGenerator, then its power, which is
// the generator's too.
inline constexpr Field kGeneratorValues[] = {{code::kGeneratorRatingEfficiency, "(',',E12.6)"},
                                             {code::kGeneratorLoadEfficiency, "(',',E12.6)"},
                                             {code::kElectricalEfficiency, "(',',E12.6)"}};
inline constexpr Field kTrainPower = {code::kTrainPower, kPower};

// Lines of one total each.
inline constexpr Field kGrossPower = {code::kGrossPower, kTotal};
inline constexpr Field kAuxiliaryPower = {code::kAuxiliaryPower, kTotal};

// The two lines of efficiencies, four values each (gross, net, heat,
// total) under one code, indexed from 0.
inline constexpr int kEfficiencyValues = 4;
inline constexpr int kEfficiencyLines[] = {code::kEnergyEfficiency, code::kExergyEfficiency};
}  // namespace system_section

// A user's name as the export writes it.
inline std::string export_name(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (c == ',') c = ';';
    if (c == '"' || c == '\'') c = '`';
  }
  return s;
}

}  // namespace corvane::formats::exportfile
