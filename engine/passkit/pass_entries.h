// What the solver's passes hand the apparatus models: the pass data, the
// form of a pass routine and of a composition stage's lists, and PASSAPP,
// which visits an apparatus with the routine of its type. Each model
// declares its own routines in its header; the type table
// (apparatus/registry.cpp) names them per type.
//
// Every pass routine receives its apparatus position (1-based), its status
// cell of APSTAT and the pass data: the views of the work array that the
// routines of the apparatus models read and complete. Matrices are stored
// by columns (see base/lists.h): PIPP(l, j) is PIPP[(j-1)*NLIN + l-1].
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/runtime/text.h"
#include "engine/base/pipe_marks.h"
#include "engine/base/sparse_rows.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

// The views of the plant by topic. Each is a set of spans into the work
// array (or into a test's own vectors); PassData joins them, and the one
// builder (pass_data.h) fills them for the current partition. A routine
// reads a pipe end through PassData::end and the connection table through
// its named columns rather than by indexing the tables itself.

// The dimensions of the run's tables: pipes, apparatus, turbines, drive
// trains, deload curves, geometry records, components and material
// tables. Set once per run; the iteration control below does not repeat
// them.
struct RunCounts {
  std::int32_t NLIN = 0, NAPP = 0, NTURB = 0, NTDP = 0, NDLOAD = 0, NUMGEO = 0, NUMCEC = 0, NMTERL = 0,
               MAXCOM = 0, NCOMP = 0;
};

// What changes from one main iteration to the next, and the switches that
// steer the passes of a run.
struct IterationControl {
  std::int32_t ITER = 0;  // the main-iteration number, from 0
  double EPS = 1e-4, DFACTR = 1.0;
  bool LAST = false;     // the last calculation after the main iteration
  bool ODPFLG = false;   // off-design pipe data given: pressure drops scale with the flow
  std::int32_t NXXX = 0, NTRACE = 0;
  // A heat exchanger takes from its kA only the ends that no neighbour
  // gives, and a combustor its inlet pressure only from all its inlets:
  // each waits (and says so) until a sweep has made no progress.
  bool waiting = false, stalled = false;
  // Pass status per apparatus (see protocol.h).
  std::span<std::int32_t> APSTAT;
};

// What is connected to what. Apparatus, by position: numbers, types,
// energy-equation codes, side-1 outlet and inlet pipe (NAPP x 2), the
// media as read (NAPP x 2, for the data echo), the traced apparatus.
// Pipes, by position: the connection table PIPCON (NLIN x 4, columns in
// protocol.h), the pipe numbers and each pipe's cycle.
struct Topology {
  std::span<std::int32_t> APNUM, APTYPE, APEQCD, APSID1, APMEDN, TRCAPP;
  std::span<std::int32_t> PIPCON, PIPNUM, PIPCYC;
};

// The data items of the apparatus (NAPP x 50) and their off-design records
// (NAPP x 3).
struct ApparatusData {
  std::span<double> APDAT, HXODAT;
};

// The state of every pipe: pressures and enthalpies at both ends and the
// end of the pressure drop (PIPP, PIPH NLIN x 3), temperatures and
// qualities (PIPT, PIPX NLIN x 2) with their knowledge levels (KNW*
// NLIN x 2), working-pair fraction and its status, mass flows, marks,
// medium codes; the pressure-difference data (NLIN x 3) and off-design
// pipe data.
struct PipeStateTables {
  std::span<double> PIPP, PIPH, PIPT, PIPX, PIPXI, PIPMFL, MEDCOD;
  std::span<std::int32_t> KNWP, KNWH, KNWT, KNWX, XISTA;
  PipeMarks PIPMRK;
  std::span<double> PDFDAT, PIPODD;
};

// CompositionTables: component names, mole fractions ((NLIN + 7) x MAXCOM),
// molar masses, species index per component, heating values, settling
// status per pipe; the &NONCEC tables; the component work vectors of the
// composition stages.
struct CompositionTables {
  std::span<const corvane::runtime::Text<8>> COMPNM;
  std::span<double> PIPCMP, PIPMM, PIPLHV, PIPHHV, NCSEP, NCBYP;
  std::span<std::int32_t> CMPIDX, CMPSTA;
  std::span<double> CMPWK1, CMPWK2, CMPWK3, CMPWK4, CMPWK5;
};

// The mass-flow system (NLIN x NLIN and NLIN) and the equation store's
// right-hand sides.
struct EquationStore {
  SparseRows* EQBASE = nullptr;
  std::span<double> EQBRHS, EQRHS;
};

// Turbines and drive trains. TURBLP: pipe positions (NTURB x 10); the
// others reals; TURAUX the pressure after each turbine's governing stage.
struct TurbineDriveTables {
  std::span<std::int32_t> TURBLP;
  std::span<double> TURPBL, TURVBL, TURMBL, TURHRT, TURDVL, TURAUX;
  std::span<std::int32_t> TDPTUR, TDPPMP;
};

// Geometry records, the material tables of the furnace walls, the
// apparatus' auxiliary cells, and the two work cells that the condenser
// keeps over the main iterations.
struct GeometryTables {
  std::span<double> GEOREA, TERTAB, APAUX;
  std::span<std::int32_t> GEOINT, GEONO;
  std::span<double> CNDWRK;
};

// The reacting apparatus: their list and the tables of their reactions.
struct ReactingTables {
  std::span<std::int32_t> REACLS;
  std::span<double> REACMP, REACT1, REACT2, REACT3;
};

// A value as a routine works on it: the value, and whether it counts as
// known (when not, v is 0 unless the routine has set it).
struct KnownValue {
  double v = 0.0;
  bool known = false;
};

// One end of a pipe (kPipeStart or kPipeEnd): its state and how well each
// value of it is known (computed or fixed counts as known, protocol.h). A
// handle into the pipe states, cheap to copy. `PipeEnd` hands out the
// tables' own cells, to write; `PipeEndValues`, what a read-only view
// gives, their values. A writable end reads as a read-only one.
template <bool Writable>
class BasicPipeEnd {
  template <class T>
  using Cell = std::conditional_t<Writable, T&, T>;

 public:
  BasicPipeEnd(const PipeStateTables& s, std::int32_t nlin, std::int32_t pipe, std::int32_t end)
      : BasicPipeEnd(s, static_cast<std::size_t>(end - 1) * static_cast<std::size_t>(nlin) +
                            static_cast<std::size_t>(pipe - 1),
                     pipe) {}
  operator BasicPipeEnd<false>() const  // NOLINT(google-explicit-constructor): reading needs no leave
    requires Writable
  {
    return BasicPipeEnd<false>(*s_, i_, pipe_);
  }

  std::int32_t pipe() const { return pipe_; }

  Cell<double> p() const { return s_->PIPP[i_]; }
  Cell<double> h() const { return s_->PIPH[i_]; }
  Cell<double> T() const { return s_->PIPT[i_]; }
  Cell<double> x() const { return s_->PIPX[i_]; }
  Cell<std::int32_t> level_p() const { return s_->KNWP[i_]; }
  Cell<std::int32_t> level_h() const { return s_->KNWH[i_]; }
  Cell<std::int32_t> level_T() const { return s_->KNWT[i_]; }
  Cell<std::int32_t> level_x() const { return s_->KNWX[i_]; }
  bool known_p() const { return known_level(level_p()); }
  bool known_h() const { return known_level(level_h()); }
  bool known_T() const { return known_level(level_T()); }
  bool known_x() const { return known_level(level_x()); }
  // The value when it is known, else `otherwise`.
  double p_or(double otherwise) const { return known_p() ? p() : otherwise; }
  double T_or(double otherwise) const { return known_T() ? T() : otherwise; }
  double x_or(double otherwise) const { return known_x() ? x() : otherwise; }
  // The values with their knowledge, to work on.
  KnownValue pressure() const { return known_p() ? KnownValue{p(), true} : KnownValue{}; }
  KnownValue enthalpy() const { return known_h() ? KnownValue{h(), true} : KnownValue{}; }
  KnownValue temperature() const { return known_T() ? KnownValue{T(), true} : KnownValue{}; }

 private:
  template <bool>
  friend class BasicPipeEnd;
  BasicPipeEnd(const PipeStateTables& s, std::size_t i, std::int32_t pipe) : s_(&s), i_(i), pipe_(pipe) {}

  const PipeStateTables* s_;
  std::size_t i_;
  std::int32_t pipe_;
};
using PipeEnd = BasicPipeEnd<true>;
using PipeEndValues = BasicPipeEnd<false>;

struct PassData : RunCounts,
                  IterationControl,
                  Topology,
                  ApparatusData,
                  PipeStateTables,
                  CompositionTables,
                  EquationStore,
                  TurbineDriveTables,
                  GeometryTables,
                  ReactingTables {
  // End j (kPipeStart, kPipeEnd) of pipe k (1-based).
  PipeEnd end(std::int32_t k, std::int32_t j) const { return PipeEnd(*this, NLIN, k, j); }
  // The connection table's columns for pipe k: the apparatus positions the
  // pipe leaves and enters, the link codes at its start and its end.
  std::int32_t& from(std::int32_t k) const { return connection(k, kFromApparatus); }
  std::int32_t& to(std::int32_t k) const { return connection(k, kToApparatus); }
  std::int32_t& start_code(std::int32_t k) const { return connection(k, kStartCode); }
  std::int32_t& end_code(std::int32_t k) const { return connection(k, kEndCode); }

 private:
  std::int32_t& connection(std::int32_t k, std::int32_t column) const {
    return PIPCON[static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(NLIN) +
                  static_cast<std::size_t>(k - 1)];
  }
};

// A pass routine: completes what it can of the pipes of the apparatus at
// `position` and lowers `status` (0 when it has contributed all it can).
using PassRoutine = void (*)(std::int32_t position, std::int32_t& status, PassData& d);

// Visits the apparatus at `position` with the pass routine of its type's
// row (apparatus_types.h); an apparatus of a type without one is reported
// (1.24) and counted, and contributes nothing more.
void PASSAPP(std::int32_t position, std::int32_t& status, PassData& d);

// A composition stage: writes the compositions and molar masses of the
// outlets of the apparatus at `position` from its inlets (lists of pipe
// positions of the side concerned, with their counts). `pipe` is the pipe
// being settled. The saturators also mark their outlets in CMPSTA and add
// them to `settled`.
struct StageLists {
  std::int32_t pipe = 0;
  std::span<const std::int32_t> inlets, outlets;
  std::int32_t nin = 0, nout = 0;
  std::int32_t& settled;
};

// The four ends of a two-sided heat exchanger (order: side-1 outlet,
// side-1 inlet, side-2 outlet, side-2 inlet; see exchanger_ends.h): each
// end's pipe, enthalpy, pressure, temperature, medium code, mass fraction
// and quality.
struct ExchangerEnds {
  std::int32_t pipe[4] = {};
  double h[4] = {}, p[4] = {}, T[4] = {}, medium[4] = {}, xi[4] = {}, x[4] = {};
};

}  // namespace vorcalc
