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
#include "engine/passkit/pass_data.h"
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

void ENBTAB(Pipes pipes, ApparatusTable apps, std::span<const double> e, std::span<const char> APNAMS,
            std::span<const double> H0, double EPS) {
  const std::int32_t NLIN = pipes.count();
  ENBHDR();
  double sum_e = 0.0, sum_1 = 0.0, sum_2 = 0.0;
  for (std::int32_t type = 1; type <= kLastType; ++type) {
    for (std::int32_t i = 1; i <= apps.count(); ++i) {
      if (apps.type(i) / 10 != type) continue;
      double d1 = 0.0, d2 = 0.0;
      for (const std::int32_t k : pipes_of(i, pipes)) {
        // A pipe from i back to i counts only as leaving.
        const std::int32_t end = pipes.from(k) == i ? 1 : pipes.to(k) == i ? 2 : 0;
        const double h = pipes.end(k, end).h();
        const double total_1 = (pipes.hhv(k) + h - at(H0, NLIN, k, 1)) * pipes.flow(k);
        const double total_2 = (h + pipes.lhv(k) - at(H0, NLIN, k, 2)) * pipes.flow(k);
        if (end == 1) {
          d1 -= total_1, d2 -= total_2;
        } else {
          d1 += total_1, d2 += total_2;
        }
      }
      const double a = at(e, i) * kToMW, b = d1 * kToMW, c = d2 * kToMW;
      write_fmt(kUnitListing, "(1X,I5,4X,A12,I4,5X,F13.3,9X,F13.3,9X,F13.3)", apps.number(i),
                std::string_view(APNAMS.data() + static_cast<std::size_t>(i - 1) * ty::kApparatusNameLength,
                                 ty::kApparatusNameLength),
                type, a, b, c);
      sum_e += a, sum_1 += b, sum_2 += c;
    }
  }
  bool first_pipe = true;
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const PipeEnd start = pipes.start(k), finish = pipes.finish(k);
    if (!(std::fabs(start.p() - finish.p()) >= EPS || std::fabs(start.T() - finish.T()) >= EPS)) continue;
    if (first_pipe) write_fmt(kUnitListing, "()");
    first_pipe = false;
    const double l = pipes.flow(k) * kToMW * (start.h() - finish.h());
    write_fmt(kUnitListing, "(1X,I5,4X,'PIPE',17X,F13.3,9X,F13.3,9X,F13.3)", pipes.number(k), l, l, l);
    sum_e += l, sum_1 += l, sum_2 += l;
  }
  write_fmt(kUnitListing,
            "(32X,'-------------- +',6X,'-------------- +',6X,'-------------- +'/'       TOTAL TRANSMITTED :     ',"
            "F13.3,9X,F13.3,9X,F13.3)",
            sum_e, sum_1, sum_2);
}

void ENBTAB(WorkArea& w, const CycleControl& c) {
  const PassData d = work_area_pass_data(c, w);
  ENBTAB(d, d, w.reals(cQTOTAL), w.chars(cAPNAMS), w.reals(cH0), c.EPS);
}

}  // namespace vorcalc
