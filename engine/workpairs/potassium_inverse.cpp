/*
 * Answers potassium state questions posed as a pressure plus one of enthalpy, entropy or volume,
 * or a pressure plus vapour quality. For a given value, REFKAL evaluates the base routine at the
 * reference temperatures to get six values Y1 to Y6 bounding the phases, and INTKAL picks the band
 * holding the value. In a melting or boiling band the temperature is the band's own and any other
 * property is interpolated linearly. Elsewhere RFKALT runs a regula falsi inside the band. A value
 * outside Y1 to Y6 writes the member's message and ends the run.
 */
#include "engine/workpairs/potassium_inverse.h"

#include <cmath>
#include <string_view>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_checks.h"
#include "engine/workpairs/potassium_saturation.h"

namespace vorcalc {

using namespace potassium;

namespace {

// A member that finds bands: its base routine, the tolerance of its
// regula falsi (the quality members have none), and the texts of its
// out-of-range message.
struct Member {
  KalBaseRoutine F;
  // Tolerance is in the given value's unit and only read by RFKALT; the quality members never
  // iterate, so theirs is 0.
  double tolerance;
  // Printed in sequence, so the split of blanks between middle and routine only shifts spacing;
  // the tests expect these texts byte for byte.
  std::string_view lead, middle, routine, unit;
};

constexpr Member kVPH{HPTKAL, 1e-3, "   H=", "KJ/KG OUT OF RANGE IN FUNCTION ", "VPHKAL", "KJ/KG"};
constexpr Member kTPH{HPTKAL, 1e-3, "   H=", "KJ/KG   OUT OF RANGE IN FUNCTION ", "TPHKAL", "KJ/KG"};
constexpr Member kSPH{HPTKAL, 1e-3, "   H=", "KJ/KG   OUT OF RANGE IN FUNCTION ", "SPHKAL", "KJ/KG"};
constexpr Member kXPH{HPTKAL, 0.0, "  H=", "KJ/KG OUT OF RANGE IN FUNCTION", " XPHKAL", "KJ/KG"};
constexpr Member kHPS{SPTKAL, 1e-5, "   S=", "KJ/KG K OUT OF RANGE IN FUNCTION ", "HPSKAL", "KJ/KG K"};
constexpr Member kTPS{SPTKAL, 1e-5, "   S=", "KJ/KG K OUT OF RANGE IN FUNCTION ", "TPSKAL", "KJ/KG K"};
constexpr Member kXPS{SPTKAL, 0.0, "  S=", "KJ/KG K OUT OF RANGE IN FUNCTION", " XPSKAL", "KJ/KG K"};
constexpr Member kTPV{VPTKAL, 1e-7, "   V=", "M**3/KG OUT OF RANGE IN FUNCTION ", "TPVKAL", "M**3/KG"};
constexpr Member kXPV{VPTKAL, 0.0, "  V=", "M**3/KG OUT OF RANGE IN FUNCTION", " XPVKAL", "M**3/KG"};

// Widened from single precision, so the first reference temperature is 0.10000000149011612, not
// 0.1.
constexpr double kLowestReference = f32(0.1);
constexpr double kHighestReference = f32(1299.9);

// Y1 and Y6 are the range ends of the pressure, e.g. "   H= 0.10000D+03KJ/KG   OUT OF RANGE IN
// FUNCTION TPHKAL      0.16256D+03      0.31385D+04KJ/KG" at 1 bar.
[[noreturn]] void out_of_range(double y, double Y1, double Y6, const Member& m) {
  corvane::runtime::write_fmt(kUnitMessages, "(/A,D12.5,A,A,2(5X,D12.5),A/)", m.lead, y, m.middle, m.routine, Y1,
                              Y6, m.unit);
  fatal_end();
}

// The band of a given value that lies in range.
struct Band {
  double Tlo, Thi, Ylo, Yhi;
  std::int32_t flag;

  // INTKAL gives a melting or boiling band equal temperature ends; the out-of-range band spans 0.1
  // to 1299.9, so this separates the two uses of kOutside.
  bool two_phase() const { return std::abs(Tlo - Thi) < f32(0.001); }
  // The boiling band's Tlo is T_sat(p), which lies above the melting point within the pressure
  // limits.
  bool melting() const { return std::abs(Tlo - kMeltingPoint) < f32(0.001); }
};

Band band_of(const double& p, const double& y, const Member& m) {
  Band b{};
  INTKAL(p, y, b.Tlo, b.Thi, b.Ylo, b.Yhi, b.flag, m.F);
  if (b.flag == kOutside && !b.two_phase()) out_of_range(y, b.Ylo, b.Yhi, m);
  return b;
}

// The temperature of y at p: the band's temperature in a two-phase band.
double temperature(const double& p, const double& y, const Member& m) {
  const Band b = band_of(p, y, m);
  // Every value in a two-phase band has the band's temperature; no iteration.
  if (b.two_phase()) return b.Tlo;
  return RFKALT(p, y, b.Tlo, b.Thi, b.Ylo, b.Yhi, b.flag, m.tolerance, m.F);
}

// The property G of y at p: in a two-phase band linear in y between the
// two saturated states.
double property(const double& p, const double& y, const Member& m, KalBaseRoutine G) {
  const Band b = band_of(p, y, m);
  if (b.two_phase()) {
    // The melting band lies between solid and liquid, the boiling band between liquid and vapour;
    // second = first + 1 relies on the flag values -1, 0, 1.
    const std::int32_t first = b.melting() ? kSolid : kLiquid, second = first + 1;
    const double Z1 = G(p, b.Tlo, first), Z2 = G(p, b.Tlo, second);
    // At 1 bar, h = 2000 gives (2000 - 809.228) / (2747.04 - 809.228) = 0.6145 of the way from
    // saturated liquid to vapour.
    return Z1 + (y - b.Ylo) / (b.Yhi - b.Ylo) * (Z2 - Z1);
  }
  const double T = RFKALT(p, y, b.Tlo, b.Thi, b.Ylo, b.Yhi, b.flag, m.tolerance, m.F);
  return G(p, T, b.flag);
}

double quality(const double& p, const double& y, const Member& m) {
  std::array<double, 4> T{};
  std::array<double, 6> Y{};
  REFKAL(p, T, Y, m.F);
  double x = 0.0;
  XRFKAL(y, Y, x);
  // XRFKAL signals out of range with -2; valid qualities lie in 0 to 1.
  if (x < -1.0) out_of_range(y, Y[0], Y[5], m);
  return x;
}

// Saturated liquid and vapour mixed by the quality x.
double mixture(const double& p, const double& x, KalBaseRoutine G, std::string_view name) {
  // Checked before TSLKAL, so a bad quality ends the run before any saturation work.
  XCHKAL(x, name);
  const double Ts = TSLKAL(p);
  const double liquid = G(p, Ts, kLiquid), vapour = G(p, Ts, kVapour);
  return (1.0 - x) * liquid + x * vapour;
}

}  // namespace

void REFKAL(const double& p, std::array<double, 4>& T, std::array<double, 6>& Y, KalBaseRoutine F) {
  // Each call finds T_sat(p) anew; evaluating the vapour at 1299.9 degrees writes the run's
  // high-temperature warning under the base routine's name.
  T = {kLowestReference, kMeltingPoint, TSLKAL(p), kHighestReference};
  Y[0] = F(p, T[0], kSolid);
  Y[1] = F(p, T[1], kSolid);
  Y[2] = F(p, T[1], kLiquid);
  Y[3] = F(p, T[2], kLiquid);
  Y[4] = F(p, T[2], kVapour);
  Y[5] = F(p, T[3], kVapour);
}

void INTKAL(const double& p, const double& y, double& Tlo, double& Thi, double& Ylo, double& Yhi, std::int32_t& band,
            KalBaseRoutine F) {
  std::array<double, 4> T{};
  std::array<double, 6> Y{};
  REFKAL(p, T, Y, F);
  // A band: its flag and the indexes of its temperature and value ends.
  struct Row {
    std::int32_t flag;
    std::size_t T1, T2, Y1, Y2;
  };
  const auto pick = [&](const Row& r) {
    band = r.flag;
    Tlo = T[r.T1];
    Thi = T[r.T2];
    Ylo = Y[r.Y1];
    Yhi = Y[r.Y2];
  };
  // The tests rely on Y rising from Y1 to Y6; with <= the values Y2 to Y5 fall in the two-phase
  // bands, Y1 in solid, Y6 in vapour.
  if (y < Y[0] || y > Y[5]) pick({kOutside, 0, 3, 0, 5});
  else if (y < Y[1]) pick({kSolid, 0, 1, 0, 1});
  else if (y <= Y[2]) pick({kOutside, 1, 1, 1, 2});  // melting
  else if (y < Y[3]) pick({kLiquid, 1, 2, 2, 3});
  else if (y <= Y[4]) pick({kOutside, 2, 2, 3, 4});  // boiling
  else pick({kVapour, 2, 3, 4, 5});
}

double RFKALT(const double& p, const double& y, const double& Tlo, const double& Thi, const double& Ylo,
              const double& Yhi, const std::int32_t& band, const double& tolerance, KalBaseRoutine F) {
  // Residuals are taken against y, so the root is where F equals y.
  Bracket b{Tlo, Ylo - y, Thi, Yhi - y};
  for (int step = 0; step < kStepLimit; ++step) {
    const double T = b.next();
    const double f = F(p, T, band) - y;
    if (std::abs(f) <= tolerance) return T;
    b.take(T, f);
  }
  // Reached after exactly 40 evaluations of F.
  iteration_limit("RFKALT");
}

void XRFKAL(const double& y, const std::array<double, 6>& Y, double& x) {
  // Values between Y4 and Y5 give the boiling fraction; above Y5 vapour is 1; solid, melting and
  // liquid are all 0.
  if (y < Y[0] || y > Y[5]) x = -2.0;
  else if (y >= Y[3] && y <= Y[4]) x = (y - Y[3]) / (Y[4] - Y[3]);
  else if (y > Y[4]) x = 1.0;
  else x = 0.0;
}

double VPHKAL(const double& p, const double& h) { return property(p, h, kVPH, VPTKAL); }
double TPHKAL(const double& p, const double& h) { return temperature(p, h, kTPH); }
double SPHKAL(const double& p, const double& h) { return property(p, h, kSPH, SPTKAL); }
double XPHKAL(const double& p, const double& h) { return quality(p, h, kXPH); }
double HPSKAL(const double& p, const double& s) { return property(p, s, kHPS, HPTKAL); }
double TPSKAL(const double& p, const double& s) { return temperature(p, s, kTPS); }
double XPSKAL(const double& p, const double& s) { return quality(p, s, kXPS); }
double TPVKAL(const double& p, const double& v) { return temperature(p, v, kTPV); }
double XPVKAL(const double& p, const double& v) { return quality(p, v, kXPV); }
// The names are padded to the 8 characters the check messages print.
double HPXKAL(const double& p, const double& x) { return mixture(p, x, HPTKAL, "HPXKAL  "); }
double VPXKAL(const double& p, const double& x) { return mixture(p, x, VPTKAL, "VPXKAL  "); }
double SPXKAL(const double& p, const double& x) { return mixture(p, x, SPTKAL, "SPXKAL  "); }

}  // namespace vorcalc
