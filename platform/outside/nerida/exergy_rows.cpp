/*
 * Turns the exergy rows that reading stored under the system combination (lookup kSystem, index 0)
 * into TExergyRow values, in index order. A missing number, type or name becomes 0 or empty. A
 * figure that is not given becomes 0 for the total, power/heat and loss, and none for the optional
 * fields.
 */
#include "platform/outside/nerida/exergy_rows.h"

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::nerida {

namespace {

// A figure absent from the row, or holding the marker that IsGiven rejects, gives none.
std::optional<double> Given(const TAResultCombination& row, int code) {
  const float* value = row.FloatOf(code, 0);
  if (!value || !IsGiven(*value)) return std::nullopt;
  return *value;
}

}  // namespace

std::vector<TExergyRow> ExergyRows(const TCalculationResults& results) {
  std::vector<TExergyRow> rows;
  const auto* system = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kSystem, 0));
  if (!system) return rows;
  // Indices run from 0, and the first index that yields no combination ends the list, so rows past
  // a gap are never read.
  for (int r = 0; const auto* row = dynamic_cast<const TAResultCombination*>(system->Get(code::kExergyRow, r)); ++r) {
    const std::int32_t* section = row->IntOf(code::kExergySection, 0);
    const std::int32_t* number = row->IntOf(code::kNumber, 0);
    const std::int32_t* type = row->IntOf(code::kApparatusType, 0);
    const std::string* name = row->TextOf(code::kName, 0);
    const std::int32_t* booking = row->IntOf(code::kExergyBooking, 0);
    // A missing booking stays none, which is the case for a file whose rows lack that field.
    rows.push_back({.Section = static_cast<TExergySection>(section ? *section : 0),
                    .Number = number ? *number : 0,
                    .Name = name ? *name : std::string(),
                    .Type = type ? *type : 0,
                    .Total = Given(*row, code::kExergyTotal).value_or(0),
                    .PowerHeat = Given(*row, code::kExergyPowerHeat).value_or(0),
                    .Loss = Given(*row, code::kExergyRowLoss).value_or(0),
                    .Share = Given(*row, code::kExergyShare),
                    .Efficiency1 = Given(*row, code::kExergyEfficiency1),
                    .Efficiency2 = Given(*row, code::kExergyEfficiency2),
                    .BalanceTotal = Given(*row, code::kExergyBalanceTotal),
                    .Booking = booking ? std::optional(static_cast<formats::BorderBooking>(*booking)) : std::nullopt});
  }
  return rows;
}

}  // namespace corvane::nerida
