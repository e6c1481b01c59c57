// The rows of the engine's exergy table ("TRANSMITTED EXERGY, EXERGY LOSSES
// AND EXERGY EFFICIENCIES") as the export carries them: the table "Exergy
// values in the system" shows them and the exergy Sankey diagram draws
// them, so that neither books an apparatus, pipe or stream anew.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/formats/result_codes.h"

namespace corvane::nerida {

class TCalculationResults;

// The part of the table a row stands in.
enum class TExergySection : int {
  Apparatus = formats::code::kApparatusRows,  // an apparatus, or a compound (TYPE 30) after them
  Pipe = formats::code::kPipeRows,            // a pipe whose pressure or temperature changes
  // "MEDIUM TO/FROM ENVIRONMENT": a stream or fuel at the plant's border.
  Environment = formats::code::kEnvironmentRows,
  Total = formats::code::kTotalRow,  // the TOTAL line, the last row
};

struct TExergyRow {
  TExergySection Section = TExergySection::Apparatus;
  int Number = 0;  // the apparatus's, the compound's or the pipe's
  std::string Name;
  int Type = 0;  // 0 for a pipe
  double Total = 0, PowerHeat = 0, Loss = 0;  // kW
  // "-" in the listing: not given.
  std::optional<double> Share, Efficiency1, Efficiency2;  // %
  // The total of the row "1)" that follows where the balance from the
  // states deviates; none where the listing prints none.
  std::optional<double> BalanceTotal;
  // How the table books a stream at the plant's border (brought in, lost,
  // delivered); none in a file written before the export carried it.
  std::optional<formats::BorderBooking> Booking;
};

// The rows in the listing's order; none in a run without exergy values or
// in a file written before the export gave them.
std::vector<TExergyRow> ExergyRows(const TCalculationResults& results);

}  // namespace corvane::nerida
