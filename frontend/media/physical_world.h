// The registry of property types and their units. A unit carries a symbol
// and an allowed range, no conversion factor: choosing another unit changes
// what is shown and allowed, never a stored value.
//
// The registry is read from a text table: tokens separated by white space;
// a type is its identifier, name and default unit, then its units (each an
// identifier, name, symbol and range low and high) ended by a unit
// identifier 0; a type identifier 0 ends the table. The symbol "<none>"
// stands for an empty symbol. Names and symbols are in the ANSI code page.
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <vector>

namespace corvane::media {

struct TPropertyUnit {
  std::int32_t Id = 0;
  double RangeLow = -1e24;
  double RangeHigh = 1e24;
  QString Name;
  QString Symbol;
};

class TPropertyType {
 public:
  TPropertyType() = default;
  explicit TPropertyType(std::int32_t id) : Id(id) {}

  // The unit of that identifier, the default unit for 0; null when the
  // type has no such unit.
  const TPropertyUnit* GetUnit(std::int32_t unit) const;

  std::int32_t Id = 0;
  QString Name;
  std::int32_t DefaultUnit = 1;
  std::vector<TPropertyUnit> Units;  // an identifier occurs once
};

class TPhysicalWorld {
 public:
  // The compiled-in table.
  TPhysicalWorld();
  // The table of a file (see LoadWorld).
  explicit TPhysicalWorld(const std::filesystem::path& file);

  // Removes all types and reads the compiled-in table.
  void init();
  // False, and nothing changed, when the file cannot be opened. A file that
  // ends before its final 0 leaves the compiled-in table in force with an
  // empty name, and gives false too.
  bool LoadWorld(const std::filesystem::path& file);

  // Null when there is no such type or unit.
  const TPropertyType* GetPropType(std::int32_t type) const;
  const TPropertyUnit* GetUnit(std::int32_t type, std::int32_t unit) const;
  // The type for its holders: a property keeps its type alive, so a table
  // loaded later never pulls the type from under a property made before.
  std::shared_ptr<const TPropertyType> ShareType(std::int32_t type) const;

  // False, and the type dropped, when a type of that identifier is there.
  bool RegisterPropType(std::unique_ptr<TPropertyType> type);

  // The file the table came from; empty for the compiled-in table.
  const QString& GetName() const { return Name; }

 private:
  // Whether the stream held out to the table's final 0.
  bool ReadTable(std::istream& in);

  QString Name;
  std::vector<std::shared_ptr<TPropertyType>> Types;
};

}  // namespace corvane::media
