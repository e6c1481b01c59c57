#include <cmath>
#include <vector>

#include "shared/formats/export.h"
#include "engine/medium/medium_codes.h"
#include "engine/medium/properties.h"
#include "engine/results/export.h"
#include "engine/results/export_record.h"
#include "engine/results/pipe_pressure.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace xf = corvane::formats::exportfile;
namespace rc = corvane::formats::code;

constexpr double kNoFlow = 1e-6;                        // kg/s
constexpr double kLiquidsEnd = -7.0289998054504395;     // -7.029 in single precision

std::int32_t apparatus_number(ApparatusTable apps, std::int32_t pos) {
  return pos >= 1 && pos <= apps.count() ? apps.number(pos) : 0;
}

}  // namespace

void EXPPIP(int unit, std::int32_t /*target*/, const ExportData& x) {
  const Pipes pipes(x.d);
  const ApparatusTable apps(x.d);
  const std::int32_t n = pipes.count();
  const Composition comp = pipes.composition();
  std::vector<std::int32_t> fluid(static_cast<std::size_t>(std::max(n, 1)), -1);
  FLDNUM(n, pipes.states().MEDCOD, fluid);

  write_count_line(unit, n);
  ExportRecord r;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double m = pipes.flow(k), code = pipes.medium(k), c = pipes.mass_fraction(k);
    const PipeEndValues start = pipes.start(k), finish = pipes.finish(k);
    const double p1 = start.p(), p2 = finish.p();
    const double h1 = start.h(), h2 = finish.h();
    const std::int32_t scratch = -k;  // the property functions print with the negated position
    const auto volume_flow = [&](double p, double h) {
      if (!ISDEF(p) || !ISDEF(h)) return kNotGivenPreset;
      if (std::fabs(m) <= kNoFlow) return 0.0;
      return m * VPHMED(p, h, c, code, scratch, comp);
    };
    double molar_flow = 0.0;
    const double M = pipes.molar_mass(k);
    if (std::fabs(m) > kNoFlow) molar_flow = M <= 1e-6 ? kNotGiven : m / (M * 1000.0);
    const double vmean = VMEAN(p1, p2, h1, h2, c, k, k, code, comp);
    const PressureTerms t = pressure_terms(pipes, k, p1 - p2, vmean);

    using enum xf::pipe::At;
    add_pipe_fields(r, xf::pipe::kRecordA,
                    {{rc::kNumber, Both, pipes.number(k)},
                     {rc::kFromApparatus, Both, apparatus_number(apps, pipes.from(k))},
                     {rc::kToApparatus, Both, apparatus_number(apps, pipes.to(k))},
                     {rc::kFromCode, Both, pipes.start_code(k)},
                     {rc::kToCode, Both, pipes.end_code(k)},
                     {rc::kMassFlow, Both, m},
                     {rc::kMolarFlow, Both, molar_flow},
                     {rc::kVolumeFlow, Start, volume_flow(p1, h1)},
                     {rc::kVolumeFlow, End, volume_flow(p2, h2)},
                     {rc::kPressure, Start, p1},
                     {rc::kPressure, End, p2},
                     {rc::kHeightDifference, Both, t.dz},
                     {rc::kHeightPressure, Both, t.dps},
                     {rc::kFlowPressureLoss, Both, t.dpf},
                     {rc::kTemperature, Start, start.T()},
                     {rc::kTemperature, End, finish.T()},
                     {rc::kEnthalpy, Start, h1},
                     {rc::kEnthalpy, End, h2}});
    r.add("(A)", xf::pipe::kRecordAEnd);
    r.write(unit);

    std::int32_t ipipe = -k;
    const double s1 = SPHMED(p1, h1, c, code, ipipe, comp);
    ipipe = -k;
    const double s2 = SPHMED(p2, h2, c, code, ipipe, comp);
    const double h0 = at(x.H0, n, k, 1), f0 = pipes.hhv(k) * m;
    const double e1 = std::fabs(h1 - h0) * m + f0, e2 = std::fabs(h2 - h0) * m + f0;
    const double ex1 = at(x.PIPEX, n, k, 1), ex2 = at(x.PIPEX, n, k, 2);
    const bool gas = ISGMIX(code);
    const bool solution = code > -12.0 && code <= -5.0 && !(code > kLiquidsEnd && code < -7.0);
    add_pipe_fields(r, xf::pipe::kRecordB,
                    {{rc::kEntropy, Start, s1},
                     {rc::kEntropy, End, s2},
                     {rc::kHeatingValueFlow, Both, f0},
                     {rc::kEnergyFlow, Start, e1},
                     {rc::kEnergyFlow, End, e2},
                     {rc::kEnergyLost, Both, e2 - e1},
                     {rc::kSpecificExergy, Start, ex1},
                     {rc::kSpecificExergy, End, ex2},
                     {rc::kChemicalExergyFlow, Both, at(x.PIPEXC, k) * m},
                     {rc::kExergyFlow, Start, ex1 * m},
                     {rc::kExergyFlow, End, ex2 * m},
                     {rc::kExergyLoss, Both, at(x.PIPEXL, n, k, 1)},
                     {rc::kMedium, Both, MEDNAM(code)},
                     {rc::kFluidNumber, Both, code <= 0.0 ? fluid[static_cast<std::size_t>(k - 1)] : at(x.CMPNUM, k)},
                     {rc::kQuality, Start, gas ? start.x() * 100.0 : kNotGivenPreset, gas},
                     {rc::kQuality, End, gas ? finish.x() * 100.0 : kNotGivenPreset, gas},
                     {rc::kConcentration, Both, solution ? c : kNotGivenPreset, solution}});
    r.write(unit);
  }
}

}  // namespace vorcalc
