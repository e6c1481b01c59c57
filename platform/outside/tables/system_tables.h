// The standard tables of the plant as a whole, laid out as the listing's
// tables of the same subjects: the system efficiencies with the power and
// heat going in and out, the compositions and the heating values of the
// gases and fuels in the pipes, the fluids the pipes apply, and the exergy
// each apparatus and pipe transmits and destroys. Each is read from the
// sections of the results that hold it and has no rows in a run without
// such results.
#pragma once

#include <span>

#include "platform/outside/tables/table_contents.h"

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::tables {

struct TSystemContents {
  int Id;
  const char* StandardTitle;
  TTableGrid (*Grid)(const nerida::TCalculationResults& results);
};

std::span<const TSystemContents> AllSystemContents();
const TSystemContents* FindSystemContents(int id);

// Whether the run calculated exergies: it had an environment to measure
// them against.
bool ExergiesCalculated(const nerida::TCalculationResults& results);

}  // namespace corvane::tables
