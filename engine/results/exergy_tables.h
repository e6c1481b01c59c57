// The exergy tables of the listing: the energy and exergy flows of every
// pipe, and the exergy transmitted, lost and used by every apparatus. Both
// run only when an environment for exergy is defined.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/passkit/run_state.h"
#include "engine/passkit/views.h"
#include "engine/results/exergy_stage.h"

namespace vorcalc {

// Per pipe, at its inlet and outlet: total, thermo-mechanical and chemical
// energy (above the environment enthalpy H0 column 1, with the higher
// heating value) and exergy flows (PIPEX NLIN x 2, specific, and PIPEXC the
// chemical part), kW; then, for every fuel pipe with a heating value, the
// largest error of its chemical exergy estimated from that.
void EXFTAB(Pipes pipes, std::span<const double> PIPEX, std::span<const double> H0, std::span<const double> PIPEXC);

// The environment of the exergy calculation (T0 deg C, p0 bar, NENV
// species of 8 characters in ENVSPC with mole fractions ENVMF), then per
// apparatus by TYPE the exergy transmitted from the system (AX NAPP x 2,
// from exergy flows and from the enthalpy and entropy balance), the power
// or heat, the loss with its share of the total exergy input (or of the
// total loss) and the exergy efficiencies (AEF NAPP x 3, fractions); the
// pipes' losses (PL NLIN x 2); the exchange with the environment of the
// boilers, reheaters and one-pipe sinks and sources; the totals. A second
// row marked "1)" shows the balance's value where the two differ. A sink or
// source of one pipe is booked as `border` (by position from 0) says: lost,
// brought in or delivered. A line under the table says what the shares are
// of.
// A compound apparatus is one row of TYPE 30 after the apparatus (its
// parts and inner pipes have none of their own): what crosses its border,
// its power and its loss.
struct ExergyTableData {
  std::int32_t NAPP = 0, NENV = 0;
  std::span<const std::int32_t> APNUM, APTYPE;
  std::span<const char> APNAMS, ENVSPC;
  std::span<const double> APDAT, AX, AEF, PL, ENVMF;
  double XIN = 0.0, XLOSS = 0.0, T0 = 0.0, p0 = 0.0, EPS = 0.0;
  std::vector<BorderBooking> border;
  std::vector<CompoundApparatus> compounds;
  std::vector<CompoundExergy> compound_exergy;  // by compound, as `compounds`
};

// The table's rows in the listing's order (the apparatus by TYPE and
// input order, then the compounds; the pipes; the media to and from the
// environment), its TOTAL line, and the whole its shares are of: the
// exergy brought in (`of_input`) or else the total loss, none where that
// is not positive (then every share is the not-given marker).
struct ExergyTableRows {
  std::vector<ExergyRow> rows;
  double total = 0.0, power = 0.0, loss = 0.0, share = 0.0;
  double whole = 0.0;
  bool of_input = true;
};
ExergyTableRows exergy_table_rows(const ExergyTableData& d, Pipes pipes);

// The rows as the export carries them: each figure as the listing prints
// it, to two decimals, so that a reader that keeps it in single precision
// shows the listing's digits, and the TOTAL line last (section
// code::kTotalRow), which the listing sums from the unrounded rows.
std::vector<ExergyRow> exported_rows(const ExergyTableRows& table);

// Prints the environment and the table from its rows.
void EXGTAB(const ExergyTableData& d, const ExergyTableRows& table);

}  // namespace vorcalc
