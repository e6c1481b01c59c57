// The standard result tables of a plant, made after every calculation: one
// table of each contents over all its pipes, titled as the View menu names
// them. A table that is there already is kept (its windows stay open) and
// shows the new results.
#pragma once

#include <vector>

#include "platform/outside/tables/table.h"

namespace corvane::tables {

class TStandardTableGenerator {
 public:
  TStandardTableGenerator(ovista::TCirraDoc& plant, nerida::TCalculationResults& results);

  // The contents in the order they are made: the data of the pipes, their
  // energy and exergy flows, and their losses when a pipe has any; then
  // the energy balance and the tables of the rotating equipment, the
  // motors and generators and the heat exchangers, each when the plant
  // has an apparatus it lists; last the system efficiencies, the
  // compositions and heating values of the gases, the applied fluids and
  // the exergy values, each when the results hold what it shows.
  std::vector<int> GetTableTypes() const;
  // The standard table of the contents under the plant: found, or made.
  TTable& Generate(int type);

 private:
  ovista::TCirraDoc& Plant;
  nerida::TCalculationResults& Results;
};

// The plant's table (user's or standard) with the title, or none.
TTable* FindTable(const ovista::TCirraDoc& plant, const QString& title);

// The tables of a file of an older release: a pipe table that is none of
// the standard ones (by any of their titles, "Losses in the pipes" too)
// becomes a table of the user's with the pipes it shows; every other table
// goes, since the standard ones are made anew.
void ConvertOldTables(ovista::TCirraDoc& plant);

}  // namespace corvane::tables
