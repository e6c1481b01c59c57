// The post-processing driver: after a converged calculation it completes
// the apparatus results, writes the listing tables the print flags select
// in their fixed order, and tests pipes and nodes for infeasible results.
#pragma once

namespace vorcalc {

struct CycleControl;
struct ExergyBalance;
struct ExergyTableRows;
class WorkArea;

// Runs every stage on the run's work array, whatever the error count;
// APTYPE holds type codes while the stages run and plain types after.
void POSTPR(WorkArea& w, const CycleControl& c);

// Stages and tables of other parts of the engine that post-processing
// calls, each on the work array and control block it is handed.
void ENVCMP(WorkArea& w, const CycleControl& c, ExergyBalance& balance);     // exergy: totals, products
void HWATCD(WorkArea& w, const CycleControl& c);                              // reference enthalpies of the pipes
void ENBTAB(WorkArea& w, const CycleControl& c);                              // energy balance
void HVTAB(WorkArea& w, const CycleControl& c);                               // heating values
void LOSTAB(WorkArea& w, const CycleControl& c);                              // losses in the pipes
void EXFTAB(WorkArea& w, const CycleControl& c);                              // exergy flows
ExergyTableRows exergy_table_rows(WorkArea& w, const CycleControl& c, const ExergyBalance& balance);
void EXGTAB(WorkArea& w, const CycleControl& c, const ExergyTableRows& table);  // exergy of the apparatus
void OUTROT(WorkArea& w, const CycleControl& c);                              // rotating equipment
void MOTTAB(WorkArea& w, const CycleControl& c);                              // motors and generators
void HXTAB(WorkArea& w, const CycleControl& c);                               // heat exchangers
void DSGDAT(WorkArea& w, const CycleControl& c);                              // off-design records and summaries

// Post-processing of the run's own control block and work array.
void POSTPR();

}  // namespace vorcalc
