// Listing prints of the engine's working data rather than its results:
// the mass-flow equation system, a matrix, the incidence of apparatus and
// pipes, and the trace block of one apparatus during the pressure and
// temperature pass. All write to the listing (unit 7) only and change
// none of their inputs.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"
#include "engine/base/sparse_rows.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The system of N equations in N unknowns: A N x N (row i the equation,
// column j the coefficient of the mass flow of pipe position j), the
// right-hand sides b in kg/s or kJ/s, the pipe numbers as headings. Pages
// of the listing are broken by a line count of its own.
void PRTEQS(const SparseRows& A, std::span<const double> b, std::span<const std::int32_t> pipnum);

// A matrix of NROW x NCOL by columns (at least NROW x NCOL elements), a
// page per block of 50 rows by 10 columns.
void PRTMAT(std::span<const double> matrix, std::int32_t NROW, std::int32_t NCOL);

// The incidence matrix: a row per apparatus, a cell per pipe, "O" for a
// pipe leaving it, "I" for one entering it, "+" for the others. APTYPE
// holds type codes (type x 10 + class digit); PIPCON NLIN x 4 by columns;
// APNAMS NAPP names of 12 characters; `row` receives NLIN cells.
void PRTINC(std::int32_t NLIN, std::int32_t NAPP, std::span<const std::int32_t> pipnum,
            std::span<const std::int32_t> NO, std::span<const std::int32_t> APTYPE, std::span<const char> APNAMS,
            std::span<const std::int32_t> PIPCON, std::span<corvane::runtime::Text<2>> row);

// The trace block of the apparatus at `position`: its data echo, then the
// states at both ends of every pipe entering and leaving it, values not
// yet determined left blank and given ones marked "*". The apparatus's
// medium numbers and name come from the work array (APMEDN, APNAMS).
void PRTAPD(std::int32_t position, Pipes pipes, const ApparatusData& data);

}  // namespace vorcalc
