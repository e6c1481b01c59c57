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
#include <string>
#include <string_view>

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

// Pipe records. A: pipe number (I16), from- and to-apparatus number and
// the two connection codes (I12 each), then 13 reals (E16.8): mass flow,
// molar flow, volume flow at start and end, pressure at start and end,
// height difference, pressure difference by height and by flow
// resistance, temperature and enthalpy at start and end; the record ends
// in " ,". B: 12 reals (entropies, energy flows, exergies), the medium
// name (A16), the fluid or composition number (I16), the qualities in
// percent and the concentration (E16.8, or F16.1 for -8888.8 where they do
// not apply).
namespace pipe {
inline constexpr std::string_view kNumber = "(I16)";
inline constexpr std::string_view kInteger = "(',',I12)";
inline constexpr std::string_view kReal = "(',',E16.8)";
inline constexpr std::string_view kFirstReal = "(E16.8)";
inline constexpr std::string_view kMedium = "(',',A16)";
inline constexpr std::string_view kFluidNumber = "(',',I16)";
inline constexpr std::string_view kNotApplicable = "(',',F16.1)";
inline constexpr int kRealsA = 13;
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
inline constexpr std::string_view kThreeReals = "(3(',',E15.8))";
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
// power; the energy and the exergy efficiencies (gross, net, heat, total).
namespace system_section {
inline constexpr std::string_view kEnvCount = "(I3)";
inline constexpr std::string_view kEnvComponent = "(',',A8,',',E12.6)";
inline constexpr std::string_view kEnvState = "(',',F10.5,',',F7.2)";
inline constexpr std::string_view kSupplierCount = "(I5)";
inline constexpr std::string_view kCount = "(I3)";
inline constexpr std::string_view kMember = "(',',I5)";
inline constexpr std::string_view kTwoTotals = "(2(',',E16.10))";
inline constexpr std::string_view kGroupCount = "(I3,',',I3)";
inline constexpr std::string_view kGenerator = "(',',I5,',',E12.6,',',E12.6,',',E12.6)";
inline constexpr std::string_view kNoGenerator = ", 0";
inline constexpr std::string_view kPower = "(',',E16.10)";
inline constexpr std::string_view kTotal = "(E16.10)";
inline constexpr std::string_view kConsumer = "(A16,',',E13.7)";
inline constexpr std::string_view kEfficiencies = "(E16.10,3(',',E16.10))";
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
