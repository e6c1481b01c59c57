#include "engine/water_if97/proplist.h"

#include "engine/base/marker.h"
#include "engine/water_if97/auxiliary.h"
#include "engine/water_if97/codes.h"
#include "engine/water_if97/families.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/state_value.h"
#include "engine/water_if97/transport.h"

namespace vorcalc {
namespace {

using if97::Family;
using WetFn = double (*)(double, double, double);

constexpr Family kCp{CP1PT, CP2PT, CP5PT, CP3VT, false};
constexpr Family kCv{CV1PT, CV2PT, CV5PT, CV3VT, false};
constexpr Family kSpeed{W1PT, W2PT, W5PT, W3VT, false};
constexpr Family kExponent{KAP1PT, KAP2PT, KAP5PT, KAP3VT, false};

// The property of the family in regions 1, 2, 3, 5; in region 4 the wet
// state's, or the marker where it has none. Inlined, so that each RGN
// routine calls its region's equation directly rather than through the
// family's pointers.
[[gnu::always_inline]] inline double of_state(const Family& f, std::int32_t region, double x1, double x2, double tol, WetFn wet) {
  return if97::by_region(
      f, region, x1, x2, [&](double x, double T) { return wet != nullptr ? wet(x, T, tol) : UNDEF(); }, UNDEF());
}

// A saturated end state of region 4: at most 1e-6 or at least 0.999999.
bool saturated_end(double x) { return x <= 0.000001 || x >= 0.999999; }

// The volume of a single-phase state for the transport properties.
double volume(std::int32_t region, double x1, double x2) {
  return region == 3 ? x1 : (region == 1 ? V1PT(x1, x2) : V2PT(x1, x2));
}

}  // namespace

double RGNP(std::int32_t region, double x1, double x2) {
  switch (region) {
    case 1:
    case 2:
    case 5:
      return x1;
    case 3:
      return P3VT(x1, x2);
    case 4:
      return PS4T(x2);
    default:
      return UNDEF();
  }
}
double RGNT(std::int32_t region, double T) { return region >= 1 && region <= 5 ? T : UNDEF(); }
double RGNV(std::int32_t region, double x1, double x2, double tol) {
  return of_state(if97::kVolume, region, x1, x2, tol, V4TX);
}
double RGNH(std::int32_t region, double x1, double x2, double tol) {
  return of_state(if97::kEnthalpy, region, x1, x2, tol, H4TX);
}
double RGNS(std::int32_t region, double x1, double x2, double tol) {
  return of_state(if97::kEntropy, region, x1, x2, tol, S4TX);
}
double RGNU(std::int32_t region, double x1, double x2, double tol) {
  return of_state(if97::kEnergy, region, x1, x2, tol, U4TX);
}
double RGNX(std::int32_t region, double x1) {
  switch (region) {
    case 1:
      return 0.0;
    case 2:
    case 5:
      return 1.0;
    case 4:
      return x1;
    default:
      return UNDEF();
  }
}
double RGNCP(std::int32_t region, double x1, double x2, double tol) { return of_state(kCp, region, x1, x2, tol, CP4TX); }
double RGNCV(std::int32_t region, double x1, double x2) { return of_state(kCv, region, x1, x2, 0.0, nullptr); }
double RGNW(std::int32_t region, double x1, double x2, double tol) { return of_state(kSpeed, region, x1, x2, tol, W4TX); }
double RGNIE(std::int32_t region, double x1, double x2) { return of_state(kExponent, region, x1, x2, 0.0, nullptr); }

double RGNDV(std::int32_t region, double x1, double x2, double tol) {
  if (region >= 1 && region <= 3) return DYVWAT(volume(region, x1, x2), x2);
  if (region != 4 || !saturated_end(x1)) return UNDEF();
  const double v = V4TX(x1, x2, tol);
  return v > 0.0 ? DYVWAT(v, x2) : UNDEF();
}

double RGNTC(std::int32_t region, double x1, double x2, double tol) {
  if (region == 1 || region == 2) return WGKWAT(volume(region, x1, x2), x1, x2, region);
  if (region == 3) return WGKWAT(x1, P3VT(x1, x2), x2, 3);
  if (region != 4 || !saturated_end(x1)) return UNDEF();
  // The saturated phase taken as the single-phase region it borders.
  const std::int32_t side = x2 > C97T13() ? 3 : (x1 <= 0.000001 ? 1 : 2);
  return WGKWAT(V4TX(x1, x2, tol), PS4T(x2), x2, side);
}

double RGNST(std::int32_t region, double T) { return region == 4 ? SIGWAT(T) : UNDEF(); }
double RGNDC(std::int32_t region, double x1, double x2) {
  return region >= 1 && region <= 3 ? DIEWAT(volume(region, x1, x2), x2) : UNDEF();
}

namespace {

double value_of(const corvane::runtime::Text<2>& code, std::int32_t region, double x1, double x2, double tol) {
  return dependent_value(dependent_id(code), region, x1, x2, tol);
}

// The codes of a list, one after another. The end of the text ends the
// list as its full stop does.
class CodeWalk {
 public:
  explicit CodeWalk(std::string_view codes) : codes_(codes), done_(at(0) == '.') {}

  // The next code, lower-cased; false at the end of the list. A code is
  // what stands up to the next "," or "." (its first two characters).
  bool next(corvane::runtime::Text<2>& code) {
    if (done_) return false;
    std::size_t end = k_;
    while (at(end) != ',' && at(end) != '.') ++end;
    code = LOWER2(codes_.substr(k_, end - k_));
    k_ = end;
    if (at(k_) == '.' || at(++k_) == '.') done_ = true;
    return true;
  }

 private:
  char at(std::size_t i) const { return i < codes_.size() ? codes_[i] : '.'; }

  std::string_view codes_;
  std::size_t k_ = 0;
  bool done_;
};

}  // namespace

double dependent_value(std::size_t id, std::int32_t region, double x1, double x2, double tol) {
  switch (id) {
    case 0:
      return RGNP(region, x1, x2);
    case 1:
      return RGNT(region, x2);
    case 2:
      return RGNV(region, x1, x2, tol);
    case 3:
      return RGNH(region, x1, x2, tol);
    case 4:
      return RGNS(region, x1, x2, tol);
    case 5:
      return RGNU(region, x1, x2, tol);
    case 6:
      return RGNX(region, x1);
    case 7:
      return RGNW(region, x1, x2, tol);
    case 8:
      return RGNCP(region, x1, x2, tol);
    case 9:
      return RGNCV(region, x1, x2);
    case 10:
      return RGNIE(region, x1, x2);
    case 11:
      return RGNTC(region, x1, x2, tol);
    case 12:
      return RGNDV(region, x1, x2, tol);
    case 13:
      return RGNDC(region, x1, x2);
    case 14:
      return RGNST(region, x2);
    default:
      return UNDEF();
  }
}

void IF97PROP(std::int32_t region, double x1, double x2, double tol, std::string_view codes,
              std::span<double> results) {
  CodeWalk walk(codes);
  corvane::runtime::Text<2> code;
  for (double& r : results) {
    if (!walk.next(code)) return;
    r = value_of(code, region, x1, x2, tol);
  }
}

}  // namespace vorcalc
