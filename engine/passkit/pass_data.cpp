/*
 * Builds a PassData whose views point into the partitions of a work array, with the counts and
 * switches copied from a cycle control block. Each fill overload serves one base of PassData and
 * touches only that base's fields.
 */
#include "engine/passkit/pass_data.h"

#include "engine/base/cyccom.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

// These are plain copies, so later changes to the control block are not seen through this
// PassData.
void fill(RunCounts& v, const CycleControl& c) {
  v.NLIN = c.NLIN;
  v.NAPP = c.NAPP;
  v.NTURB = c.NTURB;
  v.NTDP = c.NTDP;
  v.NDLOAD = c.NDLOAD;
  v.NUMGEO = c.NUMGEO;
  v.NUMCEC = c.NUMCEC;
  v.NMTERL = c.NMTERL;
  v.MAXCOM = c.MAXCOM;
  v.NCOMP = c.NCOMP;
}

// The tolerances and switches are copied, but APSTAT is a span, so status writes by the passes
// land in the work array. ITER, LAST, waiting and stalled are not set here and keep their defaults
// of 0 and false.
void fill(IterationControl& v, const CycleControl& c, WorkArea& w) {
  v.EPS = c.EPS;
  v.DFACTR = c.DFACTR;
  v.ODPFLG = c.ODPFLG;
  v.NXXX = c.NXXX;
  v.NTRACE = c.NTRACE;
  v.APSTAT = w.integers(cAPSTAT);
}

// From here on, every field is a view into w, so writes through the PassData change the work array
// itself.
void fill(Topology& v, WorkArea& w) {
  v.APNUM = w.integers(cAPNUM);
  v.APTYPE = w.integers(cAPTYPE);
  v.APEQCD = w.integers(cAPEQCD);
  v.APSID1 = w.integers(cAPSID1);
  v.APMEDN = w.integers(cAPMEDN);
  v.TRCAPP = w.integers(cTRCAPP);
  v.PIPCON = w.integers(cPIPCON);
  v.PIPNUM = w.integers(cPIPNUM);
  v.PIPCYC = w.integers(cPIPCYC);
}

void fill(ApparatusData& v, WorkArea& w) {
  v.APDAT = w.reals(cAPDAT);
  v.HXODAT = w.reals(cHXODAT);
}

void fill(PipeStateTables& v, WorkArea& w) {
  v.PIPP = w.reals(cPIPP);
  v.PIPH = w.reals(cPIPH);
  v.PIPT = w.reals(cPIPT);
  v.PIPX = w.reals(cPIPX);
  v.PIPXI = w.reals(cPIPXI);
  v.PIPMFL = w.reals(cPIPMFL);
  v.MEDCOD = w.reals(cMEDCOD);
  v.KNWP = w.integers(cKNWP);
  v.KNWH = w.integers(cKNWH);
  v.KNWT = w.integers(cKNWT);
  v.KNWX = w.integers(cKNWX);
  v.XISTA = w.integers(cXISTA);
  // The marks come from the work area's own pipe-mark object rather than from a numbered
  // partition.
  v.PIPMRK = w.pipe_marks();
  v.PDFDAT = w.reals(cPDFDAT);
  v.PIPODD = w.reals(cPIPODD);
}

void fill(CompositionTables& v, WorkArea& w) {
  // The names are held as raw characters and read as 8-character Text records. For example, a
  // 20-character partition gives 2 names, and the remaining 4 characters are dropped by the
  // integer division.
  const std::span<char> names = w.chars(cCOMPNM);
  v.COMPNM = {reinterpret_cast<const corvane::runtime::Text<8>*>(names.data()), names.size() / 8};
  v.PIPCMP = w.reals(cPIPCMP);
  v.PIPMM = w.reals(cPIPMM);
  v.PIPLHV = w.reals(cPIPLHV);
  v.PIPHHV = w.reals(cPIPHHV);
  v.NCSEP = w.reals(cNCSEP);
  v.NCBYP = w.reals(cNCBYP);
  v.CMPIDX = w.integers(cCMPIDX);
  v.CMPSTA = w.integers(cCMPSTA);
  v.CMPWK1 = w.reals(cCMPWK1);
  v.CMPWK2 = w.reals(cCMPWK2);
  v.CMPWK3 = w.reals(cCMPWK3);
  v.CMPWK4 = w.reals(cCMPWK4);
  v.CMPWK5 = w.reals(cCMPWK5);
}

void fill(EquationStore& v, WorkArea& w) {
  // This pointer is to w's sparse matrix, so the PassData must not outlive w.
  v.EQBASE = &w.system_matrix();
  v.EQBRHS = w.reals(cEQBRHS);
  v.EQRHS = w.reals(cEQRHS);
}

void fill(TurbineDriveTables& v, WorkArea& w) {
  v.TURBLP = w.integers(cTURBLP);
  v.TURPBL = w.reals(cTURPBL);
  v.TURVBL = w.reals(cTURVBL);
  v.TURMBL = w.reals(cTURMBL);
  v.TURHRT = w.reals(cTURHRT);
  v.TURDVL = w.reals(cTURDVL);
  v.TURAUX = w.reals(cTURAUX);
  v.TDPTUR = w.integers(cTDPTUR);
  v.TDPPMP = w.integers(cTDPPMP);
}

void fill(GeometryTables& v, WorkArea& w) {
  v.GEOREA = w.reals(cGEOREA);
  v.TERTAB = w.reals(cTERTAB);
  v.APAUX = w.reals(cAPAUX);
  v.GEOINT = w.integers(cGEOINT);
  v.GEONO = w.integers(cGEONO);
}

void fill(ReactingTables& v, WorkArea& w) {
  v.REACLS = w.integers(cREACLS);
  v.REACMP = w.reals(cREACMP);
  v.REACT1 = w.reals(cREACT1);
  v.REACT2 = w.reals(cREACT2);
  v.REACT3 = w.reals(cREACT3);
}

}  // namespace

// Builds from the global control block and the global work array.
PassData work_area_pass_data() { return work_area_pass_data(CYCCOM, WORKAR); }

// The casts select each base subobject's overload. Since no two fills share a field, their order
// does not matter.
PassData work_area_pass_data(const CycleControl& c, WorkArea& w) {
  PassData d;
  fill(static_cast<RunCounts&>(d), c);
  fill(static_cast<IterationControl&>(d), c, w);
  fill(static_cast<Topology&>(d), w);
  fill(static_cast<ApparatusData&>(d), w);
  fill(static_cast<PipeStateTables&>(d), w);
  fill(static_cast<CompositionTables&>(d), w);
  fill(static_cast<EquationStore&>(d), w);
  fill(static_cast<TurbineDriveTables&>(d), w);
  fill(static_cast<GeometryTables&>(d), w);
  fill(static_cast<ReactingTables&>(d), w);
  return d;
}

}  // namespace vorcalc
