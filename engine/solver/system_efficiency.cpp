#include "solver/system_efficiency.h"

#include "results/plant_totals.h"
#include "shell/cyccom.h"
#include "shell/node_class.h"
#include "shell/workar.h"
#include "solver/output_power.h"

namespace vorcalc {

void SYSEFF(std::int32_t NAPP, std::int32_t NLIN, std::int32_t NTURB, std::int32_t NTDP, std::int32_t ndim10,
            std::int32_t NUMGEN, double EPS, std::span<const double> QTOTAL, std::span<const std::int32_t> PIPCON,
            std::span<char> APNAMS, std::span<const std::int32_t> APNUM, std::span<double> APDAT,
            std::span<std::int32_t> APTYPE, std::span<const std::int32_t> TDPTUR,
            std::span<const std::int32_t> APSID1, std::span<const double> PIPMFL,
            std::span<const std::int32_t> TDPPMP, std::span<const double> GENREA,
            std::span<const std::int32_t> GENAPP, std::span<const double> PIPLHV, double& result,
            std::span<const std::int32_t> PIPNUM) {
  NODCLS(NLIN, NAPP, APNUM, QTOTAL, PIPCON, APTYPE, APNAMS, APDAT, PIPLHV);
  double qin = 0.0, genpow = 0.0, pout = 0.0, pabs = 0.0;
  HEATIN(NAPP, NLIN, QTOTAL, PIPCON, APDAT, APTYPE, APSID1, PIPMFL, PIPLHV, qin);
  EQLOOK(NAPP, NTURB, NTDP, ndim10, NUMGEN, QTOTAL, APNUM, APDAT, APTYPE, TDPTUR, TDPPMP, GENREA, GENAPP, genpow,
         pout);
  ABSPWR(NAPP, NTDP, ndim10, QTOTAL, APDAT, APTYPE, TDPPMP, pabs, NLIN, PIPNUM, PIPMFL);
  if (qin > EPS && pout > EPS) result = (pout - pabs) / qin;
  NODUNC(NAPP, APTYPE);
}

void SYSEFF(double& value) {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  SYSEFF(c.NAPP, c.NLIN, c.NTURB, c.NTDP, c.NDIM10, c.NUMGEN, c.EPS, w.reals(cQTOTAL), w.integers(cPIPCON),
         w.chars(cAPNAMS), w.integers(cAPNUM), w.reals(cAPDAT), w.integers(cAPTYPE), w.integers(cTDPTUR),
         w.integers(cAPSID1), w.reals(cPIPMFL), w.integers(cTDPPMP), w.reals(cGENREA), w.integers(cGENAPP),
         w.reals(cPIPLHV), value, w.integers(cPIPNUM));
}

}  // namespace vorcalc
