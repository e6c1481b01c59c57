#include "engine/results/energy_balance.h"

#include <cmath>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "engine/results/postpr.h"
#include "engine/results/reference_enthalpy.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr double kToMW = corvane::runtime::f32(0.001);

}  // namespace

void ENBHDR() {
  WRBLNK();
  if (!RUNST.energy_balance_headed) {
    RUNST.energy_balance_headed = true;
    write_fmt(kUnitListing, "(' ENERGY BALANCE OF THE SYSTEM'/' ============================'//)");
    write_fmt(kUnitListing,
              "(' DEFINITION OF TOTAL ENERGY'/' Def. 1: Enthalpy minus enthalpy by environmental'/T10,"
              "'conditions (water as LIQUID) plus HIGHER heating value'/' Def. 2: Enthalpy minus enthalpy by "
              "environmental'/T10,'conditions (water as VAPOUR) plus LOWER heating value'//)");
  } else {
    write_fmt(kUnitListing,
              "(' ENERGY BALANCE OF THE SYSTEM (CONTINUED)'/' ========================================'//)");
  }
  write_fmt(kUnitListing,
            "(42X,'POWER / HEAT TRANSMITTED FROM APPARATUS'//'    NO    APPARATUS    TYPE',T34,'BASED ON ENTHALPY  "
            "    BASED ON TOTAL ENERGY FLOWS [MW]'/T34,'FLOWS [MW]             DEFINITION 1          DEFINITION "
            "2'/)");
}

void ENBTAB(std::int32_t NAPP, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
            std::span<const double> e, std::span<const char> APNAMS, std::int32_t NLIN,
            std::span<const std::int32_t> PIPCON, std::span<const double> LHV, std::span<const double> HHV,
            std::span<const double> m, std::span<const double> PIPH, std::span<const double> H0,
            std::span<const std::int32_t> PIPNUM, std::span<const double> PIPP, std::span<const double> PIPT,
            double EPS) {
  ENBHDR();
  double sum_e = 0.0, sum_1 = 0.0, sum_2 = 0.0;
  for (std::int32_t type = 1; type <= kLastType; ++type) {
    for (std::int32_t i = 1; i <= NAPP; ++i) {
      if (at(APTYPE, i) / 10 != type) continue;
      double d1 = 0.0, d2 = 0.0;
      for (std::int32_t k = 1; k <= NLIN; ++k) {
        // A pipe from i back to i counts only as leaving.
        const std::int32_t end = at(PIPCON, NLIN, k, kFromApparatus) == i ? 1
                                 : at(PIPCON, NLIN, k, kToApparatus) == i ? 2
                                                                          : 0;
        if (end == 0) continue;
        const double total_1 = (at(HHV, k) + at(PIPH, NLIN, k, end) - at(H0, NLIN, k, 1)) * at(m, k);
        const double total_2 = (at(PIPH, NLIN, k, end) + at(LHV, k) - at(H0, NLIN, k, 2)) * at(m, k);
        if (end == 1) {
          d1 -= total_1, d2 -= total_2;
        } else {
          d1 += total_1, d2 += total_2;
        }
      }
      const double a = at(e, i) * kToMW, b = d1 * kToMW, c = d2 * kToMW;
      write_fmt(kUnitListing, "(1X,I5,4X,A12,I4,5X,F13.3,9X,F13.3,9X,F13.3)", at(APNUM, i),
                std::string_view(APNAMS.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength,
                                 ty::kApparatusNameLength),
                type, a, b, c);
      sum_e += a, sum_1 += b, sum_2 += c;
    }
  }
  bool first_pipe = true;
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    if (!(std::fabs(at(PIPP, NLIN, k, 1) - at(PIPP, NLIN, k, 2)) >= EPS ||
          std::fabs(at(PIPT, NLIN, k, 1) - at(PIPT, NLIN, k, 2)) >= EPS))
      continue;
    if (first_pipe) write_fmt(kUnitListing, "()");
    first_pipe = false;
    const double l = at(m, k) * kToMW * (at(PIPH, NLIN, k, 1) - at(PIPH, NLIN, k, 2));
    write_fmt(kUnitListing, "(1X,I5,4X,'PIPE',17X,F13.3,9X,F13.3,9X,F13.3)", at(PIPNUM, k), l, l, l);
    sum_e += l, sum_1 += l, sum_2 += l;
  }
  write_fmt(kUnitListing,
            "(32X,'-------------- +',6X,'-------------- +',6X,'-------------- +'/'       TOTAL TRANSMITTED :     ',"
            "F13.3,9X,F13.3,9X,F13.3)",
            sum_e, sum_1, sum_2);
}

void ENBTAB() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  ENBTAB(c.NAPP, w.integers(cAPNUM), w.integers(cAPTYPE), w.reals(cQTOTAL), w.chars(cAPNAMS), c.NLIN,
         w.integers(cPIPCON), w.reals(cPIPLHV), w.reals(cPIPHHV), w.reals(cPIPMFL), w.reals(cPIPH),
         w.reals(cH0), w.integers(cPIPNUM), w.reals(cPIPP), w.reals(cPIPT), c.EPS);
}

}  // namespace vorcalc
