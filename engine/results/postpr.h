// The post-processing driver: after a converged calculation it completes
// the apparatus results, writes the listing tables the print flags select
// in their fixed order, and tests pipes and nodes for infeasible results.
#pragma once

namespace vorcalc {

struct CycleControl;
class WorkArea;

// Runs every stage on the run's work array, whatever the error count;
// APTYPE holds type codes while the stages run and plain types after.
void POSTPR(WorkArea& w, const CycleControl& c);

// Stages and tables of other parts of the engine that post-processing
// calls.
void ENVCMP(double& xin, double& xloss);  // exergy stage: total input and loss
void HWATCD();                            // reference enthalpies of the pipes
void ENBTAB();                            // energy balance
void HVTAB();                             // heating values
void LOSTAB();                            // losses in the pipes
void EXFTAB();                            // exergy flows
void EXGTAB(double xin, double xloss);    // exergy of the apparatus
void OUTROT();                            // rotating equipment
void MOTTAB();                            // motors and generators
void HXTAB();                             // heat exchangers
void DSGDAT();                            // off-design records and summaries

// Post-processing of the run's own control block and work array.
void POSTPR();

}  // namespace vorcalc
