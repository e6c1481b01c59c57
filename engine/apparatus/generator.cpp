#include "engine/apparatus/generator.h"

#include <array>
#include <cstddef>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/marker.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The fits are single-precision values, written as the doubles they widen to.
constexpr double kFloorRatio = 0.20000000298023224;
constexpr double kRatingMargin = 1.100000023841858;  // S' = 1.1 S for KGEN 1 and 2

// Full-load loss in percent of the electric power over L = ln S, and its
// scaling with the load ratio lr, by KGEN:
// f1 = (((a L + b) L + c) L + d) / (e L + 1) + offset,
// f2 = ((((n0 lr + n1) lr + n2) lr + n3) lr + n4) / (lr (q0 lr + q1) + 1).
struct LoadLossFit {
  double a, b, c, d, e, offset;
  std::array<double, 5> n;
  double q0, q1;
};
constexpr double kF1Cubic[] = {0.003690868616104126, -0.10877850651741028, 0.8912646770477295};
constexpr double kF1Rational[] = {0.001075971289537847, -0.026652557775378227, 0.056681375950574875,
                                  1.8479050397872925, -0.049564581364393234};
constexpr std::array<double, 5> kF2Cubic = {0.0, -25.18239974975586, 25.514026641845703, -35.019203186035156,
                                            -20.525270462036133};
constexpr LoadLossFit kLoadLoss[] = {
    {kF1Cubic[0], kF1Cubic[1], kF1Cubic[2], -0.34293487668037415, 0.0, 0.0, kF2Cubic, 0.0, -56.2184944152832},
    {kF1Cubic[0], kF1Cubic[1], kF1Cubic[2], -0.43793487548828125, 0.0, 0.0, kF2Cubic, 0.0, -56.2184944152832},
    {kF1Rational[0], kF1Rational[1], kF1Rational[2], kF1Rational[3], kF1Rational[4], 0.0,
     {0.0, 0.0, 0.0, -15.515138626098633, -17.53594207763672}, 31.286714553833008, -65.33848571777344},
    {kF1Rational[0], kF1Rational[1], kF1Rational[2], kF1Rational[3], kF1Rational[4], -0.10000000149011612,
     {9.05441665649414, -35.808902740478516, 34.28328323364258, -24.93997573852539, -0.22727744281291962}, 0.0,
     -18.638959884643555},
};

// Fixed (no-load) losses in kW over the rating S' by KTURB:
// FL = S' ((a S' + b) S' + c) + d.
struct FixedLossFit {
  double a, b, c, d;
};
constexpr FixedLossFit kFixedLoss[] = {
    {-6.98335974550629e-14, 6.632809856910171e-09, 0.003691159887239337, -2.7806100845336914},
    {0.0, 0.0, 0.002594881458207965, 105.11849975585938},
    {0.0, 3.7999998703242e-09, -0.00044511849409900606, 675.1185302734375},
    {0.0, 0.0, 0.0028200000524520874, 220.0},
    {0.0, 3.7999998703242e-09, -0.00022000000171829015, 790.0},
};

double full_load_percent(const LoadLossFit& f, double L) {
  return (((f.a * L + f.b) * L + f.c) * L + f.d) / (f.e * L + 1.0) + f.offset;
}

double load_scaling(const LoadLossFit& f, double lr) {
  double num = 0.0;
  for (const double k : f.n) num = num * lr + k;
  return num / (lr * (f.q0 * lr + f.q1) + 1.0);
}

double fixed_losses(const FixedLossFit& f, double s) { return s * ((f.a * s + f.b) * s + f.c) + f.d; }

// The index into the power array of a generator's power, 0 when it has none.
std::size_t power_index(std::int32_t k, std::size_t size) {
  if (!ISDEFI(k) || k < 1 || static_cast<std::size_t>(k) > size) return 0;
  return static_cast<std::size_t>(k);
}

}  // namespace

void GENLOS(std::int32_t numgen, std::span<const std::int32_t> genno, std::span<double> genrea,
            std::span<const std::int32_t> genint, std::span<double> power) {
  for (std::int32_t g = 1; g <= numgen; ++g) {
    const auto real = [&](std::int32_t col) -> double& { return at(genrea, numgen, g, col); };
    if (ISDEF(real(kGenEtagen))) continue;
    const std::int32_t no = at(genno, g);
    const std::size_t k = power_index(at(genint, numgen, g, kGenPower), power.size());
    if (k == 0 && !ISDEF(real(kGenCprati))) {
      write_fmt(kUnitMessages,
                "(/' 1.110 ERROR ---> GENERATOR NUMBER',I5/18X,'IF POWER PRODUCTION OF GENERATOR',"
                "' HAS TO BE CALCULATED AND'/18X,'THE GENERATOR EFFICIENCY HAS TO BE',' BE CALCULATED THEN'/"
                "18X,'\"CPRATI\"',' MUST BE SPECIFIED',' IN INPUT!'/)",
                no);
      CNTERR();
      continue;
    }
    if (k != 0 && ISDEF(real(kGenCprati))) {
      write_fmt(kUnitMessages,
                "(/' 1.111 WARNING ---> GENERATOR NUMBER',I5/20X,'IF POWER PRODUCTION OF GENERATOR',"
                "' HAS BEEN SPECIFIED AND'/20X,'THE GENERATOR EFFICIENCY HAS TO BE',' BE CALCULATED THEN'/"
                "20X,'\"CPRATI\"',' SHOULD NOT BE SPECIFIED',' IN INPUT.'/20X,'INPUT OF ','\"CPRATI\"',"
                "' IGNORED !'/)",
                no);
      real(kGenCprati) = kNotGivenPreset;
    }
    const bool from_power = !ISDEF(real(kGenCprati));
    const double cosphi = real(kGenCosphi), s = real(kGenRating);
    const double p = from_power ? power[k - 1] : real(kGenCprati) * cosphi * s;
    double lr = p / (s * cosphi), pl = p;
    const double L = SAFLN(s);
    if (lr <= kFloorRatio) {
      write_fmt(kUnitMessages,
                "(/' 1.109 WARNING ---> FOR CALCULATION OF GENERATOR',' LOSSES OF GENERATOR NO.',I5/"
                "20X,'GENERATOR RATING IS: ',F5.2,' %',' AND IS SET FOR CALCULATION'/"
                "20X,'OF LOSSES TO : 20.0 % .'/)",
                no, 100.0 * lr);
      lr = kFloorRatio;
      pl = kFloorRatio * cosphi * s;
    }
    // The input stage admits only KGEN 1 to 4 and KTURB 1 to 5.
    const std::int32_t kgen = at(genint, numgen, g, kGenKgen), kturb = at(genint, numgen, g, kGenKturb);
    const LoadLossFit& fit = kLoadLoss[kgen - 1];
    const double load_losses = pl * full_load_percent(fit, L) * load_scaling(fit, lr) / (cosphi * 100.0);
    const double rating = kgen <= 2 ? kRatingMargin * s : s;
    const double fixed = fixed_losses(kFixedLoss[kturb - 1], rating);
    const double input = p + load_losses + fixed;
    if (from_power) power[k - 1] = input;
    real(kGenEtagen) = p / input;
    real(kGenFixedLoss) = fixed;
    real(kGenLoadLoss) = load_losses;
  }
}

float ETADRV(double p) {
  struct Point {
    float p, eta;
  };
  constexpr Point kPoints[] = {{1.0F, 0.60F}, {2.0F, 0.74F}, {10.0F, 0.84F},
                               {100.0F, 0.93F}, {1000.0F, 0.95F}, {10000.0F, 0.96F}};
  const auto x = static_cast<float>(p);
  if (x <= kPoints[0].p) return kPoints[0].eta;
  for (std::size_t i = 1; i < std::size(kPoints); ++i) {
    const Point &lo = kPoints[i - 1], &hi = kPoints[i];
    if (hi.p >= x) return lo.eta + (x - lo.p) * (hi.eta - lo.eta) / (hi.p - lo.p);
  }
  return kPoints[std::size(kPoints) - 1].eta;
}

}  // namespace vorcalc
