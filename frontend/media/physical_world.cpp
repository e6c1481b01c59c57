/*
 * Builds the registry of property types and units from a whitespace-separated token table, read
 * either from the compiled-in text or from a file. ReadTable parses one type at a time and hands
 * each to RegisterPropType, which keeps the first type of an identifier. LoadWorld falls back to
 * the compiled-in table when a file cannot be fully read. Lookups search the types, then the
 * type's units, in a straight line. Types are held by shared pointers so that ShareType can hand
 * them out to holders.
 */
#include "frontend/media/physical_world.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/gui/codepage.h"

namespace corvane::media {
namespace {

// The units of pressure, temperature, enthalpy, entropy, fraction, volume,
// internal energy and the saturation line, ranges in each unit's own scale.
// The degree sign is the byte 0xB0 (octal 260).
constexpr std::string_view kCompiledTable =
    "1 pressure 1\n"
    "  1 Bar bar 1e-3 1e3\n"
    "  2 Atmosphere atm 1e-3 1e3\n"
    "  3 Pascal Pa 1e-1 1e8\n"
    "  0\n"
    "2 temperature 2\n"
    "  1 Fahrenheit \260F -100 5e3\n"
    "  2 Celcius \260C -273.15 5e3\n"
    "  3 Kelvin K 0 5e3\n"
    "  0\n"
    "3 enthaply 1\n"
    "  1 ISO kJ/kg -5e3 1e4\n"
    "  0\n"
    "4 entropy 1\n"
    "  1 ISO kJ/kg.K -2e1 2e1\n"
    "  0\n"
    "5 fraction 1\n"
    "  1 quotient - 0 1\n"
    "  2 nothing <none> 0 1\n"
    "  3 percentage % 0 100\n"
    "  0\n"
    "6 volume 1\n"
    "  1 cubic_meter m^3|/kg 0 1e5\n"
    "  0\n"
    "7 internalenergy 1\n"
    "  1 ISO kJ/kg -5e3 1e4\n"
    "  0\n"
    "8 saturationline 1\n"
    "  1 quotient - 0 1\n"
    "  2 nothing <none> 0 1\n"
    "  3 percentage % 0 100\n"
    "  0\n"
    "0\n";

// Converts from the Windows code page, so the degree byte in the table becomes U+00B0 in the
// symbol.
QString Ansi(const std::string& token) { return gui::FromWindows(token); }

}  // namespace

const TPropertyUnit* TPropertyType::GetUnit(std::int32_t unit) const {
  // Unit 0 stands for the default: for temperature, whose default is 2, GetUnit(0) finds
  // "Celcius".
  const std::int32_t wanted = unit == 0 ? DefaultUnit : unit;
  const auto it = std::find_if(Units.begin(), Units.end(), [&](const TPropertyUnit& u) { return u.Id == wanted; });
  return it == Units.end() ? nullptr : &*it;
}

TPhysicalWorld::TPhysicalWorld() { init(); }

TPhysicalWorld::TPhysicalWorld(const std::filesystem::path& file) { LoadWorld(file); }

// Types are cleared first, so calling init again reloads the table instead of failing on duplicate
// identifiers.
void TPhysicalWorld::init() {
  Types.clear();
  std::istringstream table{std::string(kCompiledTable)};
  ReadTable(table);
}

bool TPhysicalWorld::LoadWorld(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Returns before Name or Types are touched, so a file that cannot be opened leaves the registry
  // as it was.
  if (!in) return false;
  Name = QString::fromStdString(file.string());
  Types.clear();
  if (ReadTable(in)) return true;
  // Types read before the failure are thrown away by init's clear, and the compiled-in table
  // replaces them.
  Name.clear();
  init();
  return false;
}

bool TPhysicalWorld::ReadTable(std::istream& in) {
  std::int32_t id = 0;
  // The loop ends on the type identifier 0 or on a failed read; input that runs out before the
  // final 0 sets the fail bit.
  while (in >> id && id != 0) {
    auto type = std::make_unique<TPropertyType>(id);
    std::string name;
    in >> name >> type->DefaultUnit;
    type->Name = Ansi(name);
    // A default unit of 0 in the table is taken as unit 1.
    if (type->DefaultUnit == 0) type->DefaultUnit = 1;
    TPropertyUnit unit;
    std::string symbol;
    // Each unit takes an identifier and four more tokens. The same unit object is reused, so every
    // field is overwritten on each pass.
    while (in >> unit.Id && unit.Id != 0 && in >> name >> symbol >> unit.RangeLow >> unit.RangeHigh) {
      // The skipped unit's tokens have already been read, so the stream stays aligned with the
      // next unit.
      if (type->GetUnit(unit.Id) != nullptr) continue;  // a repeated identifier keeps the first
      unit.Name = Ansi(name);
      unit.Symbol = symbol == "<none>" ? QString() : Ansi(symbol);
      type->Units.push_back(unit);
    }
    // A type whose identifier is already registered is refused and dropped here, so the first one
    // in the table wins.
    RegisterPropType(std::move(type));
  }
  // Checks fail rather than eof: "7 energy 1 1 ISO kJ/kg -1 1 0 0" without a trailing newline hits
  // the end on its last 0, yet it still loads.
  return !in.fail();
}

const TPropertyType* TPhysicalWorld::GetPropType(std::int32_t type) const { return ShareType(type).get(); }

std::shared_ptr<const TPropertyType> TPhysicalWorld::ShareType(std::int32_t type) const {
  const auto it = std::find_if(Types.begin(), Types.end(), [&](const auto& t) { return t->Id == type; });
  // Copying the shared pointer is what lets a holder keep the type alive after Types is cleared.
  return it == Types.end() ? nullptr : *it;
}

const TPropertyUnit* TPhysicalWorld::GetUnit(std::int32_t type, std::int32_t unit) const {
  const TPropertyType* t = GetPropType(type);
  return t == nullptr ? nullptr : t->GetUnit(unit);
}

bool TPhysicalWorld::RegisterPropType(std::unique_ptr<TPropertyType> type) {
  // The refused type is destroyed when the unique pointer goes out of scope.
  if (type == nullptr || GetPropType(type->Id) != nullptr) return false;
  Types.push_back(std::move(type));
  return true;
}

}  // namespace corvane::media
