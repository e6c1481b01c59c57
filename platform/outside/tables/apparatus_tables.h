// The standard tables of the apparatus, laid out as the listing's tables
// of the same names: the energy balance, the rotating equipment, the
// motors and generators and the heat exchanging equipment. A row is an
// apparatus (or a generator) of the results, in the order of the file.
#pragma once

#include <span>

#include "platform/outside/tables/table_contents.h"

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::tables {

// What a cell of an apparatus table holds: the apparatus's number, name
// or type, the value of a result code (times a scale), its magnitude, the
// flow sense, the mechanical efficiency of the machine alone (a pump's or
// compressor's motor has its own, in the motors' table), a value only
// when it is not zero, or the overall efficiency of a drive (a
// generator's is its efficiency).
enum class TItemCell { Number, Name, Type, Value, Magnitude, FlowSense, MachineEfficiency, NonZero, Overall, DrivePart };

struct TItemColumn {
  const char* Title;
  const char* Unit;  // empty for a column without one
  TItemCell Cell;
  int Code = 0;
  const char* Format = nullptr;  // printf, of a double
  double Scale = 1.0;
};

struct TApparatusContents {
  int Id;
  const char* StandardTitle;
  // Whether an apparatus of the type has a row; null for every apparatus.
  bool (*Lists)(int type);
  // The generators come first.
  bool Generators;
  std::span<const TItemColumn> Columns;
};

std::span<const TApparatusContents> AllApparatusContents();
const TApparatusContents* FindApparatusContents(int id);

// The rows of the table from the results; none when no item is listed.
TTableGrid ApparatusGrid(const TApparatusContents& contents, const nerida::TCalculationResults& results);

}  // namespace corvane::tables
