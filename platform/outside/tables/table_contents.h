// What a pipe table shows: its columns, read from the results of one pipe
// (at one of its ends, where the table lists the ends), and the grid of
// texts that a window shows and the clipboard takes.
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace corvane::nerida {
class TAResultCombination;
}

namespace corvane::tables {

// What a cell holds: the pipe's number, its medium, which end the row
// shows, the value of a result code at that end, or how much a value falls
// or rises from the pipe's entrance to its exit.
enum class TCell { Number, Medium, End, Value, Decrease, Increase };

struct TColumn {
  const char* Title;
  const char* Unit;  // empty for a column without one
  TCell Cell;
  int Code = 0;
  const char* Format = nullptr;  // printf, of a float
  // An exergy: a value only when the run had an environment to measure it
  // against; without one the results hold zeros, not exergies.
  bool Exergy = false;
};

// The contents of a table: also the types of the standard tables.
namespace Contents {
inline constexpr int PipeData = 1;
inline constexpr int EnergyExergy = 2;
inline constexpr int Losses = 3;
// Tables of the apparatus (apparatus_tables.h).
inline constexpr int EnergyBalance = 4;
inline constexpr int RotatingEquipment = 5;
inline constexpr int MotorsAndGenerators = 6;
inline constexpr int HeatExchangers = 7;
// Tables of the plant as a whole (system_tables.h).
inline constexpr int SystemEfficiencies = 8;
inline constexpr int Compositions = 9;
inline constexpr int HeatingValues = 10;
inline constexpr int AppliedFluids = 11;
inline constexpr int ExergyValues = 12;
}  // namespace Contents

struct TTableContents {
  int Id;
  const char* StandardTitle;  // the title of the standard table of all pipes
  const char* Name;           // what the new-table dialog offers
  bool ByEnd;                 // a row for each end of a pipe, else one a pipe
  std::span<const TColumn> Columns;
};

// Every contents, in the order of their ids; the one with the id, or none.
std::span<const TTableContents> AllContents();
const TTableContents* FindContents(int id);

// A pipe changes its state along its way: its pressure or temperature at
// the exit is not the one at the entrance.
bool HasLosses(const nerida::TAResultCombination& pipe);

// The texts of a table: a header and a unit text per column, and the rows.
struct TTableGrid {
  QStringList Headers;
  QStringList Units;
  std::vector<QStringList> Rows;
  // Lines of text under the rows: what a figure is of, what a mark means.
  QStringList Notes;

  // The header and the unit texts of the columns, no rows yet.
  template <class Column>
  static TTableGrid Headed(std::span<const Column> columns) {
    TTableGrid grid;
    for (const Column& column : columns) {
      grid.Headers << QString::fromUtf8(column.Title);
      grid.Units << (*column.Unit ? QStringLiteral("[%1]").arg(QString::fromUtf8(column.Unit)) : QString());
    }
    return grid;
  }
  // The rows of the pipes, each at both ends or once, as the contents say;
  // the exergy columns hold values only when the run calculated exergies.
  static TTableGrid Of(const TTableContents& contents, const std::vector<const nerida::TAResultCombination*>& pipes,
                       bool exergies);

  // The header line ("Mass flow [kg/s]"), then a line per row, the cells
  // separated by tabs and every line ended by CR LF: a spreadsheet takes it
  // cell by cell; the notes after an empty line.
  QString TabSeparated() const;
  // The lines a window shows: the headers and the units above the rows,
  // each column as wide as its widest text, numbers to the right; the
  // notes under them after an empty line.
  QStringList Lines() const;
};

}  // namespace corvane::tables
