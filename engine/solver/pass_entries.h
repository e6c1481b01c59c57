// The entry points of the apparatus models that the solver's passes call:
// one pass routine per apparatus type for the pressure-temperature pass and
// the composition stages of the reacting apparatus (the heat-transfer step
// of the two-sided exchangers is declared in apparatus/exchanger_ends.h).
// The apparatus subsystems define them; the type table (apparatus_types.h)
// tells which type uses which.
//
// Every pass routine receives its apparatus position (1-based), its status
// cell of APSTAT and the pass data: the views of the work array that the
// routines of the apparatus models read and complete. Matrices are stored
// by columns (see shell/lists.h): PIPP(l, j) is PIPP[(j-1)*NLIN + l-1].
#pragma once

#include <cstdint>
#include <span>

#include "runtime/text.h"

namespace vorcalc {

struct PassData {
  // Counts and switches of the run and of this main iteration.
  std::int32_t NLIN = 0, NAPP = 0, NTURB = 0, NTDP = 0, NDLOAD = 0, NUMGEO = 0, NUMCEC = 0,
               NMTERL = 0, MAXCOM = 0, NCOMP = 0, NXXX = 0, NTRACE = 0;
  std::int32_t ITER = 0;  // the main-iteration number, from 0
  double EPS = 1e-4, DFACTR = 1.0;
  bool LAST = false;  // the last calculation after the main iteration

  // Apparatus, by position: numbers, types, the 50 data items (NAPP x 50),
  // energy-equation codes, side-1 outlet and inlet pipe (NAPP x 2), the
  // off-design records (NAPP x 3), pass status.
  std::span<std::int32_t> APNUM, APTYPE, APEQCD, APSID1, APSTAT;
  std::span<double> APDAT, HXODAT;
  std::span<std::int32_t> TRCAPP;

  // Pipes, by position: connection table (NLIN x 4), numbers, states
  // (PIPP, PIPH NLIN x 3; PIPT, PIPX NLIN x 2), their knowledge levels
  // (NLIN x 2), working-pair fraction and status, mass flows, marks,
  // medium codes, composition status.
  std::span<std::int32_t> PIPCON, PIPNUM;
  std::span<double> PIPP, PIPH, PIPT, PIPX, PIPXI, PIPMFL, MEDCOD;
  std::span<std::int32_t> KNWP, KNWH, KNWT, KNWX, XISTA, PIPMRK, CMPSTA;
  // Pressure-difference data (NLIN x 3) and off-design pipe data.
  std::span<double> PDFDAT, PIPODD;

  // The mass-flow system (NLIN x NLIN and NLIN) and the equation store's
  // right-hand sides.
  std::span<double> EQBASE, EQBRHS, EQRHS;

  // Compositions: component names, mole fractions
  // ((NLIN + 7) x MAXCOM), molar masses, species index per component,
  // heating values; the &NONCEC tables.
  std::span<const corvane::runtime::Text<8>> COMPNM;
  std::span<double> PIPCMP, PIPMM, PIPLHV, PIPHHV, NCSEP, NCBYP;
  std::span<std::int32_t> CMPIDX;

  // Turbines, drive trains, geometry, furnace walls, reacting apparatus.
  // TURBLP: pipe positions (NTURB x 10); the others reals; TURAUX the
  // pressure after each turbine's governing stage.
  std::span<std::int32_t> TURBLP;
  std::span<double> TURPBL, TURVBL, TURMBL, TURHRT, TURDVL, TURAUX;
  std::span<std::int32_t> TDPTUR, TDPPMP;
  std::span<double> GEOREA, TERTAB, APAUX;
  std::span<std::int32_t> GEOINT, GEONO, REACLS;
  std::span<double> REACMP, REACT1, REACT2, REACT3;
  // Two work cells that the condenser keeps over the main iterations.
  std::span<double> CNDWRK;
  // Component work vectors of the composition stages.
  std::span<double> CMPWK1, CMPWK2, CMPWK3, CMPWK4, CMPWK5;
};

// A pass routine: completes what it can of the pipes of the apparatus at
// `position` and lowers `status` (0 when it has contributed all it can).
using PassRoutine = void (*)(std::int32_t position, std::int32_t& status, PassData& d);

// The pass routine of each apparatus type (the pressure-temperature pass
// picks them by APTYPE).
void CALBOIL(std::int32_t position, std::int32_t& status, PassData& d);   // 1, 2
void CALTURB(std::int32_t position, std::int32_t& status, PassData& d);   // 3
void CALCOND(std::int32_t position, std::int32_t& status, PassData& d);   // 4
void CALFLHT(std::int32_t position, std::int32_t& status, PassData& d);   // 5
void CALHEX(std::int32_t position, std::int32_t& status, PassData& d);    // 6
void CALDEAE(std::int32_t position, std::int32_t& status, PassData& d);   // 7
void CALPUMP(std::int32_t position, std::int32_t& status, PassData& d);   // 8
void CALNODE(std::int32_t position, std::int32_t& status, PassData& d);   // 9
void CALSINK(std::int32_t position, std::int32_t& status, PassData& d);   // 10
void CALNODEE(std::int32_t position, std::int32_t& status, PassData& d);  // 11
void CALHEXE(std::int32_t position, std::int32_t& status, PassData& d);   // 12
void CALCOMB(std::int32_t position, std::int32_t& status, PassData& d);   // 13
void CALVALV(std::int32_t position, std::int32_t& status, PassData& d);   // 14
void CALDRUM(std::int32_t position, std::int32_t& status, PassData& d);   // 15
void CALMSEP(std::int32_t position, std::int32_t& status, PassData& d);   // 22
void CALSEPA(std::int32_t position, std::int32_t& status, PassData& d);   // 26
void CALCOMP(std::int32_t position, std::int32_t& status, PassData& d);   // 29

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
void CMCOMB(std::int32_t position, StageLists& s, PassData& d);   // 13
void CMMSEP(std::int32_t position, StageLists& s, PassData& d);   // 22
void CMSEPA(std::int32_t position, StageLists& s, PassData& d);   // 26

// The four ends of a two-sided heat exchanger (order: side-1 outlet,
// side-1 inlet, side-2 outlet, side-2 inlet; see exchanger_ends.h): each
// end's pipe, enthalpy, pressure, temperature, medium code, mass fraction
// and quality.
struct ExchangerEnds {
  std::int32_t pipe[4] = {};
  double h[4] = {}, p[4] = {}, T[4] = {}, medium[4] = {}, xi[4] = {}, x[4] = {};
};

}  // namespace vorcalc
