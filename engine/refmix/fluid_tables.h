// The library's fluid tables: 38 fluids with their names, basic constants,
// CSD records, corresponding-states (ECS) records and the table of fluids
// with an MBWR equation of their own. Index 0 of every per-fluid table
// holds no fluid.
//
// Not every fluid has every record: a value the tables do not hold is the
// not-given marker, and `has_data` tells per fluid and record part whether
// a request can be served. A request that lacks data is refused by name
// (refusal.h); nothing is computed from a value the tables do not have.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/refmix/constants.h"
#include "platform/runtime/text.h"

namespace vorcalc::refmix {

using ShortName = corvane::runtime::Text<6>;
using ChemicalName = corvane::runtime::Text<30>;

struct FluidName {
  ShortName short_name;
  ChemicalName chemical;
};

// One row of the basic table.
struct BasicFluid {
  double M;   // molar mass, kg/kmol
  double Tb;  // normal boiling temperature, K
  double Tc;  // critical temperature, K
  double Pc;  // critical pressure, kPa
  double Vc;  // critical molar volume, m3/kmol
  // D1 the dipole moment (debye); D2 and D3 describe a second conformer or
  // a temperature dependence (used by the interaction estimates only).
  double D1, D2, D3;
  corvane::runtime::Text<9> cas;
  corvane::runtime::Text<48> formula;  // formula and name; identifies the row
};

// CSD record: a(T) = a0 exp(a1 T + a2 T^2) (kJ m3/kmol2), b(T) = b0 + b1 T
// + b2 T^2 (m3/kmol), ideal-gas cp0 = c0 + c1 T + c2 T^2 + c3 T^3 (kJ/(kmol K)).
struct CsdRecord {
  double a0, a1, a2;
  double b0, b1, b2;
  double c0, c1, c2, c3;
};

// ECS record, fields 0..56 as single-precision values widened to double.
inline constexpr int kEcsFields = 57;
using EcsRecord = std::array<double, kEcsFields>;

// Field positions of the ECS record.
namespace ecs {
inline constexpr int kPc = 0;           // critical pressure, bar
inline constexpr int kVc = 1;           // critical molar volume, cm3/mol
inline constexpr int kTc = 2;           // critical temperature, K
inline constexpr int kOmega = 3;        // acentric factor
inline constexpr int kM = 4;            // molar mass, kg/kmol
inline constexpr int kTb = 5;           // normal boiling temperature, K
inline constexpr int kTriple = 8;       // lowest temperature of the data, K
inline constexpr int kCp0 = 11;         // 7 ideal-gas cp0 coefficients, cal/(mol K)
inline constexpr int kHf0 = 18;         // ideal-gas enthalpy at 298.15 K, cal/mol
inline constexpr int kSf0 = 19;         // ideal-gas entropy at 298.15 K and 1 atm, cal/(mol K)
inline constexpr int kShape = 20;       // 15 shape-factor coefficients
inline constexpr int kViscosity = 35;   // 5 coefficients and the range Tmin, Tmax
inline constexpr int kConductivity = 42;  // 5 coefficients and the range Tmin, Tmax
inline constexpr int kClass = 49;       // class number for the pair-factor tables
inline constexpr int kSigma = 51;       // Lennard-Jones diameter, angstrom
inline constexpr int kEpsilon = 52;     // Lennard-Jones energy eps/k, K
inline constexpr int kTransport = 53;   // 4 coefficients of the transport model
}  // namespace ecs

// A row of the own-equation table: the fluid's 32-term MBWR equation in
// bar, mol/L and K.
struct OwnEquationRow {
  double Pc;     // bar
  double rhoc;   // mol/L
  double Tc;     // K
  double omega;  // row 1 only; 0 in the others
  double pt;     // triple-point pressure, bar
  double rhot;   // triple-point liquid density, mol/L (the highest density of the equation)
  double Tt;     // triple-point temperature, K
  double M;      // kg/kmol
  std::array<double, 32> b;
};
inline constexpr int kOwnEquationRows = 11;  // of room for 15
// The per-fluid row index: 0 no equation of its own, -1 ammonia (its own
// 44-term equation), else the row 1..11.
inline constexpr std::int32_t kAmmoniaEquation = -1;
inline constexpr std::int32_t kReferenceFluid = 18;  // R134A, row 1

// The parts of a fluid's data that a request may need.
enum class RecordPart : std::uint8_t {
  Csd,                  // the CSD record's a(T) and b(T)
  CsdIdealGas,          // the CSD record's ideal-gas cp0 polynomial
  CorrespondingStates,  // ECS fields 0..5 and the shape-factor coefficients
  IdealGas,             // ECS fields 11..19
  Transport,            // ECS viscosity, conductivity, Lennard-Jones and transport fields
  OwnMbwr,              // the coefficients of the fluid's own-equation row
};

// The part's name in a refusal line ("CSD", "ECS", ...).
std::string_view part_label(RecordPart part);

extern const std::array<FluidName, NFLUID + 1> kFluidNames;
extern const std::array<BasicFluid, NFLUID + 1> kBasicTable;

// Entries for fluids 1..NFLUID (callers check the number first).
const CsdRecord* csd_record(std::int32_t fluid);  // nullptr: no CSD record
const EcsRecord& ecs_record(std::int32_t fluid);
std::int32_t own_equation_row(std::int32_t fluid);
// A pure fluid of model kind 2 is computed on its own MBWR equation when
// it has a row (2 or more).
bool has_own_equation(std::int32_t fluid);
const OwnEquationRow& own_equation(std::int32_t row);  // row 1..kOwnEquationRows
bool has_data(std::int32_t fluid, RecordPart part);

}  // namespace vorcalc::refmix
