/*
 * Builds the pass data from the cycle control's counts and tolerances and from spans over the work
 * area's columns, so the pass routines read and write the work area through those spans. ITER,
 * LAST and CNDWRK are not set here and keep their defaults of 0, false and an empty view.
 */
#include "solver/pass_data.h"

#include "shell/cyccom.h"
#include "shell/workar.h"
#include "solver/columns.h"

namespace vorcalc {

PassData work_area_pass_data() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  PassData d;
  d.NLIN = c.NLIN;
  d.NAPP = c.NAPP;
  d.NTURB = c.NTURB;
  d.NTDP = c.NTDP;
  d.NDLOAD = c.NDLOAD;
  d.NUMGEO = c.NUMGEO;
  d.NUMCEC = c.NUMCEC;
  d.NMTERL = c.NMTERL;
  d.MAXCOM = c.MAXCOM;
  d.NCOMP = c.NCOMP;
  d.NXXX = c.NXXX;
  d.NTRACE = c.NTRACE;
  d.EPS = c.EPS;
  d.DFACTR = c.DFACTR;
  d.APNUM = w.integers(cAPNUM);
  d.APTYPE = w.integers(cAPTYPE);
  d.APEQCD = w.integers(cAPEQCD);
  d.APSID1 = w.integers(cAPSID1);
  d.APSTAT = w.integers(cAPSTAT);
  d.APDAT = w.reals(cAPDAT);
  d.HXODAT = w.reals(cHXODAT);
  d.TRCAPP = w.integers(cTRCAPP);
  d.PIPCON = w.integers(cPIPCON);
  d.PIPNUM = w.integers(cPIPNUM);
  d.PIPP = w.reals(cPIPP);
  d.PIPH = w.reals(cPIPH);
  d.PIPT = w.reals(cPIPT);
  d.PIPX = w.reals(cPIPX);
  d.PIPXI = w.reals(cPIPXI);
  d.PIPMFL = w.reals(cPIPMFL);
  d.MEDCOD = w.reals(cMEDCOD);
  d.KNWP = w.integers(cKNWP);
  d.KNWH = w.integers(cKNWH);
  d.KNWT = w.integers(cKNWT);
  d.KNWX = w.integers(cKNWX);
  d.XISTA = w.integers(cXISTA);
  d.PIPMRK = w.integers(cPIPMRK);
  d.CMPSTA = w.integers(cCMPSTA);
  d.PDFDAT = w.reals(cPDFDAT);
  d.PIPODD = w.reals(cPIPODD);
  d.EQBASE = w.reals(cEQBASE);
  d.EQBRHS = w.reals(cEQBRHS);
  d.EQRHS = w.reals(cEQRHS);
  const std::span<char> names = w.chars(cCOMPNM);
  // The name column is read as a run of 8-character fields; its size divided by 8 gives the count,
  // which drops any partial tail.
  d.COMPNM = {reinterpret_cast<const corvane::runtime::Text<8>*>(names.data()), names.size() / 8};
  d.PIPCMP = w.reals(cPIPCMP);
  d.PIPMM = w.reals(cPIPMM);
  d.PIPLHV = w.reals(cPIPLHV);
  d.PIPHHV = w.reals(cPIPHHV);
  d.NCSEP = w.reals(cNCSEP);
  d.NCBYP = w.reals(cNCBYP);
  d.CMPIDX = w.integers(cCMPIDX);
  d.TURBLP = w.integers(cTURBLP);
  d.TURPBL = w.reals(cTURPBL);
  d.TURVBL = w.reals(cTURVBL);
  d.TURMBL = w.reals(cTURMBL);
  d.TURHRT = w.reals(cTURHRT);
  d.TURDVL = w.reals(cTURDVL);
  d.TURAUX = w.reals(cTURAUX);
  d.TDPTUR = w.integers(cTDPTUR);
  d.TDPPMP = w.integers(cTDPPMP);
  d.GEOREA = w.reals(cGEOREA);
  d.TERTAB = w.reals(cTERTAB);
  d.APAUX = w.reals(cAPAUX);
  d.GEOINT = w.integers(cGEOINT);
  d.GEONO = w.integers(cGEONO);
  d.REACLS = w.integers(cREACLS);
  d.REACMP = w.reals(cREACMP);
  d.REACT1 = w.reals(cREACT1);
  d.REACT2 = w.reals(cREACT2);
  d.REACT3 = w.reals(cREACT3);
  d.CMPWK1 = w.reals(cCMPWK1);
  d.CMPWK2 = w.reals(cCMPWK2);
  d.CMPWK3 = w.reals(cCMPWK3);
  d.CMPWK4 = w.reals(cCMPWK4);
  d.CMPWK5 = w.reals(cCMPWK5);
  return d;
}

}  // namespace vorcalc
