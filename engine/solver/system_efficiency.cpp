/*
 * Computes the net system efficiency of the calculated state. NODCLS first reclassifies the
 * apparatus types, then HEATIN, EQLOOK and ABSPWR give the heat input, the gross power and the
 * absorbed power, and NODUNC gives the types back. The second overload gathers the same inputs
 * from CYCCOM and the work area.
 */
#include "engine/solver/system_efficiency.h"

#include "engine/results/plant_totals.h"
#include "engine/base/cyccom.h"
#include "engine/base/node_class.h"
#include "engine/base/workar.h"
#include "engine/passkit/pass_data.h"
#include "engine/solver/output_power.h"

namespace vorcalc {

void SYSEFF(Pipes pipes, const ApparatusData& data, const TurbineDriveTables& drives, const RunCounts& counts,
            double EPS, const EfficiencyTables& t, double& result) {
  const Topology& p = pipes.topology();
  const std::span<const double> flows = pipes.states().PIPMFL, lhv = pipes.compositions().PIPLHV;
  const std::int32_t NLIN = pipes.count(), NAPP = pipes.apparatus_count();
  // NODCLS changes APTYPE for the calls below, so NODUNC must run at the end, and no return may
  // come between them.
  NODCLS(NLIN, NAPP, p.APNUM, t.QTOTAL, p.PIPCON, p.APTYPE, t.APNAMS, data.APDAT, lhv);
  double qin = 0.0, genpow = 0.0, pout = 0.0, pabs = 0.0;
  HEATIN(NAPP, NLIN, t.QTOTAL, p.PIPCON, data.APDAT, p.APTYPE, p.APSID1, flows, lhv, qin);
  EQLOOK(NAPP, counts.NTURB, counts.NTDP, t.ndim10, t.NUMGEN, t.QTOTAL, p.APNUM, data.APDAT, p.APTYPE, drives.TDPTUR,
         drives.TDPPMP, t.GENREA, t.GENAPP, genpow, pout);
  ABSPWR(NAPP, counts.NTDP, t.ndim10, t.QTOTAL, data.APDAT, p.APTYPE, drives.TDPPMP, pabs, NLIN, p.PIPNUM, flows);
  // With no heat input or gross power above EPS, result keeps its earlier value, e.g. qin 0 leaves
  // 0.4321 unchanged.
  if (qin > EPS && pout > EPS) result = (pout - pabs) / qin;
  NODUNC(NAPP, p.APTYPE);
}

void SYSEFF(double& value) {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  PassData d = work_area_pass_data();
  SYSEFF(d, d, d, d, d.EPS,
         {c.NDIM10, c.NUMGEN, w.reals(cQTOTAL), w.reals(cGENREA), w.integers(cGENAPP), w.chars(cAPNAMS)}, value);
}

}  // namespace vorcalc
