#include "engine/base/medium_names.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"
#include "engine/base/medium_lists.h"

namespace vorcalc {

namespace {

using corvane::runtime::NINT;
using Name = corvane::runtime::Text<8>;

template <std::size_t N>
Name listed(const std::array<std::string_view, N>& list, std::int64_t n, std::string_view other) {
  return Name(n >= 1 && n <= static_cast<std::int64_t>(N) ? list[static_cast<std::size_t>(n - 1)] : other);
}

Name refprop_name(double code) {
  const auto n = static_cast<std::int64_t>(-1000.0 * (code + 4.0));
  if (n == 4) return Name("R13b1");
  if (n >= 1 && n <= kRefpropPure) return Name(kRefpropFluids[static_cast<std::size_t>(n - 1)]);
  if (n > 100 && n <= kRefpropMixtureBase + static_cast<std::int64_t>(kRefpropFluids.size()))
    return Name(kRefpropFluids[static_cast<std::size_t>(n - kRefpropMixtureBase - 1)]);
  return Name("REFRIG??");
}

}  // namespace

Name MEDNAM(const double& code) {
  if (code == -1.0) return Name("WATERSTM");
  if (code == 1.0) return Name("GASMIX");
  if (code == 2.0) return Name("FUEL");
  if (code == -2.0) return Name("POTASIUM");
  if (code > -4.0 && code < -3.0) return listed(kDupontFluids, -NINT(10.0 * (code + 3.0)), "FREON ??");
  if (code > -5.0 && code < -4.0) return refprop_name(code);
  if (code == -5.0) return Name("NH3-H2O");
  if (code == -10.0) return Name("LIBR-H2O");
  if (code == -6.0) return Name("Me-LiZn");
  if (code > -8.0 && code < -7.0) return listed(kLiquids, -NINT(100.0 * (code + 7.0)), "LIQUID??");
  if (code > -9.0 && code < -8.0) return listed(kAbsorptionPairs, -NINT(10.0 * (code + 8.0)), "ABS.MIX.");
  if (code == -9.0) return Name("ENERG");
  if (code > -13.0 && code <= -12.0) return listed(kServerPackages, NINT(-10.0 * (code + 12.0)), "Medalis");
  if (ISDEF(code)) return Name("prgerror");
  return Name("-- ? -- ");
}

bool ISGMIX(const double& code) {
  return code < 0.0 && !(code > -8.0 && code <= -7.0) && MEDNAM(code) != "GasMix";
}

}  // namespace vorcalc
