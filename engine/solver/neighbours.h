// Stages and printers of other parts of the engine that the main
// calculation and its passes call. Those not built yet are defined in
// neighbours_pending.cpp, where they do nothing; each moves to its
// subsystem (with the argument list of its own description) when that
// lands. They read CYCCOM and the work array themselves.
#pragma once

#include <cstdint>
#include <span>

#include "results/prints.h"
#include "solver/pass_entries.h"

namespace vorcalc {

// The optimiser's state that the main calculation reads and keeps.
struct OptimiserState {
  std::int32_t NOPTCY = 0;  // optimisation cycles; 0: no &OPTI
  std::int32_t NFUNCT = 0;  // 0: the system efficiency is the objective
  std::int32_t CYCLE = 1;   // the current cycle, from 1
  std::int32_t NEVAL = 0;   // objective evaluations so far
  static constexpr int kVariables = 20, kCycles = 10;
  std::int32_t APNO[kVariables] = {}, DATCOD[kVariables] = {};
  double SCALE[kVariables] = {};
  std::int32_t NROUND[kCycles] = {};
};
extern OptimiserState OPTSTA;
extern bool OPTACT;  // an optimisation is evaluating the objective
extern bool ABORTF;  // the calculation was aborted

// Optimisation (driver and objective): OPTDRV runs the optimiser over its
// N variables X; OBJFUN evaluates the objective F, one main calculation.
void OPTDRV(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype, std::int32_t& n,
            std::span<double> x);
void OBJFUN(std::int32_t& n, std::span<double> x, double& f);
// Reports one evaluation; `first` prints the header.
void OPTREP(bool first);

// Printers: the pipe table; the data of one apparatus, the mass-flow
// system and a matrix are in results/prints.h.
void PIPTAB(bool reduced, bool exergy);

// In the main iteration: prescribed mass flows by variation, the user
// routines, the control loops, the furnace wall estimate, the convergence
// record and table.
void VARMFL(std::int32_t it);
void RDUSUB();
void LOOPCONV(bool& converged);
void WALLEST();
struct ConvergenceRow {
  std::int32_t cmp_open = 0;
  double cmp_dev = 0.0;
  std::int32_t cmp_pipe = 1;
  std::int32_t mfl_open = 0;
  double mfl_abs = 0.0;
  std::int32_t abs_pipe = 1;
  double mfl_rel = 0.0;
  std::int32_t rel_pipe = 1;
};
void CONVREC(std::int32_t it, const ConvergenceRow& row);
void CONVTAB(std::int32_t n);

// After the iteration: heat-exchanger results, isentropic
// efficiencies, transmitted heat, radiation factors, the objective value.
void HEXRES();
void ISNEFF();
void LOOPRST();
void RADFAC();
void SYSEFF(double& value);
void FUNCOP(double& value);

}  // namespace vorcalc
