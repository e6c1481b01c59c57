// The net system efficiency of a calculated state, the optimiser's
// objective when no user function is chosen.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// What SYSEFF reads beside the plant's tables: the transmitted heat of every
// apparatus, the apparatus names, and the generators (GENREA NUMGEN x 6,
// GENAPP NUMGEN x 10) with the drive-train dimension.
struct EfficiencyTables {
  std::int32_t ndim10 = 10, NUMGEN = 0;
  std::span<const double> QTOTAL, GENREA;
  std::span<const std::int32_t> GENAPP;
  std::span<char> APNAMS;
};

// result = (gross power - absorbed power) / heat input when the heat input
// and the gross power both exceed EPS; otherwise result is left as it
// was. The counts give the turbines and drive trains. APTYPE is lent to
// the node classification and comes back with the plain types it brought.
void SYSEFF(Pipes pipes, const ApparatusData& data, const TurbineDriveTables& drives, const RunCounts& counts,
            double EPS, const EfficiencyTables& t, double& result);

// The same on the run's own control block and work array.
void SYSEFF(double& value);

}  // namespace vorcalc
