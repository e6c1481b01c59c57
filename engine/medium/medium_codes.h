// Medium codes carried through the cycles of the pipe network, and the
// grouping of the pipes that carry the same water or server fluid.
//
// PIPCON is NLIN x 4 (start apparatus, end apparatus, the two digits of the
// connection code) and APSID1 NAPP x 2 (side-1 outlet and inlet pipe),
// both by columns; positions count from 1.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// What an apparatus does to the medium of the streams through it.
enum class MediumChange : std::uint8_t {
  None,           // its outlets carry its inflows' medium, which must be one
  Burns,          // every outlet a gas, whatever burns in it; its inflows may differ
  GasifiesSide2,  // side 2's outlets a gas; its inflows may differ
  SeparatesGas,   // its separated outlet (first connection digit 6) a gas
};

// Gives every pipe of each cycle a medium code from the pipes upstream
// (status 2) and copies server fluids along, with what each apparatus
// (`change`, by position) does to it; errors 1.160 (a cycle left
// incomplete) and 1.161 (an apparatus mixing media) are counted.
void SETMED(std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> PIPCYC, std::int32_t nlin,
            std::span<const std::int32_t> APSID1, std::int32_t napp, std::span<const MediumChange> change,
            std::int32_t ncycle, std::span<const std::int32_t> PIPNUM, std::span<const std::int32_t> APNUM,
            std::span<std::int32_t> CMPSTA, std::span<double> MEDCOD);

// group(i): pipes of water share one group, pipes whose server objects
// hold the same fluid share one; -1 for every other pipe.
void FLDGRP(std::int32_t nlin, std::span<const double> MEDCOD, std::span<std::int32_t> group);

// number(i): the running number of the pipe's server fluid within its
// server package; -1 for water and every other pipe.
void FLDNUM(std::int32_t nlin, std::span<const double> MEDCOD, std::span<std::int32_t> number);

// The media of the pipes of cycle n on the message file.
void CYCMED(std::span<const std::int32_t> PIPCYC, std::span<const std::int32_t> PIPNUM, std::int32_t nlin,
            std::int32_t n, std::span<const double> MEDCOD);

}  // namespace vorcalc
