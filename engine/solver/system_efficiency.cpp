#include "engine/solver/system_efficiency.h"

#include "engine/results/plant_totals.h"
#include "engine/base/cyccom.h"
#include "engine/base/node_class.h"
#include "engine/base/workar.h"
#include "engine/passkit/pass_data.h"
#include "engine/solver/output_power.h"

namespace vorcalc {

void SYSEFF(PassData& d, const EfficiencyTables& t, double& result) {
  NODCLS(d.NLIN, d.NAPP, d.APNUM, t.QTOTAL, d.PIPCON, d.APTYPE, t.APNAMS, d.APDAT, d.PIPLHV);
  double qin = 0.0, genpow = 0.0, pout = 0.0, pabs = 0.0;
  HEATIN(d.NAPP, d.NLIN, t.QTOTAL, d.PIPCON, d.APDAT, d.APTYPE, d.APSID1, d.PIPMFL, d.PIPLHV, qin);
  EQLOOK(d.NAPP, d.NTURB, d.NTDP, t.ndim10, t.NUMGEN, t.QTOTAL, d.APNUM, d.APDAT, d.APTYPE, d.TDPTUR, d.TDPPMP,
         t.GENREA, t.GENAPP, genpow, pout);
  ABSPWR(d.NAPP, d.NTDP, t.ndim10, t.QTOTAL, d.APDAT, d.APTYPE, d.TDPPMP, pabs, d.NLIN, d.PIPNUM, d.PIPMFL);
  if (qin > d.EPS && pout > d.EPS) result = (pout - pabs) / qin;
  NODUNC(d.NAPP, d.APTYPE);
}

void SYSEFF(double& value) {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  PassData d = work_area_pass_data();
  SYSEFF(d, {c.NDIM10, c.NUMGEN, w.reals(cQTOTAL), w.reals(cGENREA), w.integers(cGENAPP), w.chars(cAPNAMS)}, value);
}

}  // namespace vorcalc
