#include "engine/solver/output_power.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/item_table.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

// Items of APDAT (1-based).
constexpr std::size_t kDELE = item_slot(ty::kSinkSource, "DELE");
constexpr std::size_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::size_t kDELEP = item_slot(ty::kFuelCell, "DELEP");
constexpr std::size_t kDCAC = item_slot(ty::kFuelCell, "DCAC");

constexpr std::size_t kGeneratorTurbines = 10;  // IGAPP entries per generator

std::size_t count(std::int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

double apdat(std::span<const double> APDAT, std::size_t napp, std::size_t pos,
             std::size_t item) {
  return APDAT[pos + (item - 1) * napp];
}

// The turbines (0-based positions below nturb) that some IGAPP entry of
// generator g (0-based) names, in position order, each once; found by
// their numbers sorted once rather than by every turbine for every
// generator.
class GeneratorTurbines {
 public:
  GeneratorTurbines(std::span<const std::int32_t> APNUM, std::size_t nturb) {
    for (std::size_t t = 0; t < nturb; ++t) by_number_.emplace_back(APNUM[t], t);
    std::ranges::sort(by_number_);
  }
  std::vector<std::size_t> of(std::span<const std::int32_t> GENAPP, std::size_t numgen, std::size_t g) const {
    std::vector<std::size_t> turbines;
    for (std::size_t m = 0; m < kGeneratorTurbines; ++m) {
      const auto [first, last] = std::ranges::equal_range(by_number_, GENAPP[g + m * numgen], {},
                                                          &std::pair<std::int32_t, std::size_t>::first);
      for (auto it = first; it != last; ++it) turbines.push_back(it->second);
    }
    std::ranges::sort(turbines);
    turbines.erase(std::unique(turbines.begin(), turbines.end()), turbines.end());
    return turbines;
  }

 private:
  std::vector<std::pair<std::int32_t, std::size_t>> by_number_;
};

// The numbers that some IGAPP entry of any generator names, sorted.
std::vector<std::int32_t> generator_entries(std::span<const std::int32_t> GENAPP, std::size_t numgen) {
  std::vector<std::int32_t> numbers(GENAPP.begin(), GENAPP.begin() + static_cast<std::ptrdiff_t>(numgen * kGeneratorTurbines));
  std::ranges::sort(numbers);
  return numbers;
}

}  // namespace

void IDXSUM(std::int32_t j, std::span<const double> APDAT, std::span<const std::int32_t> TDPTUR,
            std::span<const std::int32_t> TDPPMP, std::int32_t NAPP, std::int32_t NTDP,
            std::int32_t ndim10, std::span<const double> value, double& sum) {
  const std::size_t napp = count(NAPP), ntdp = count(NTDP), cols = count(ndim10);
  const std::size_t pos = static_cast<std::size_t>(j - 1);
  for (std::size_t train = 0; train < ntdp; ++train) {
    if (TDPTUR[train] != j) continue;
    for (std::size_t m = 0; m < cols; ++m) {
      // Entries that hold no apparatus position (the not-given marker) add
      // nothing.
      const std::int32_t k = TDPPMP[train + m * ntdp];
      if (k < 1 || k > NAPP) continue;
      const std::size_t machine = static_cast<std::size_t>(k - 1);
      sum += value[machine] / apdat(APDAT, napp, machine, kETHAM);
    }
    break;
  }
  sum += value[pos] * apdat(APDAT, napp, pos, kETHAM);
}

void EQLOOK(std::int32_t NAPP, std::int32_t NTURB, std::int32_t NTDP, std::int32_t ndim10,
            std::int32_t NUMGEN, std::span<const double> QTOTAL,
            std::span<const std::int32_t> APNUM, std::span<const double> APDAT,
            std::span<const std::int32_t> APTYPE, std::span<const std::int32_t> TDPTUR,
            std::span<const std::int32_t> TDPPMP, std::span<const double> GENREA,
            std::span<const std::int32_t> GENAPP, double& genpow, double& total) {
  const std::size_t napp = count(NAPP), numgen = count(NUMGEN);
  const std::size_t nturb = std::min(count(NTURB), napp);  // turbines come first

  genpow = 0.0;
  const GeneratorTurbines turbines(APNUM, nturb);
  for (std::size_t g = 0; g < numgen; ++g) {
    double shaft = 0.0;
    for (const std::size_t t : turbines.of(GENAPP, numgen, g))
      IDXSUM(static_cast<std::int32_t>(t + 1), APDAT, TDPTUR, TDPPMP, NAPP, NTDP, ndim10, QTOTAL, shaft);
    genpow += shaft * GENREA[g];  // column 1: ETAGEN
  }

  double rest = 0.0;
  const std::vector<std::int32_t> coupled = generator_entries(GENAPP, numgen);
  for (std::size_t a = 0; a < napp; ++a) {
    const std::int32_t type = APTYPE[a] / 10;
    if (shaft_of(type) == Shaft::Gives) {
      if (!std::ranges::binary_search(coupled, APNUM[a])) {
        IDXSUM(static_cast<std::int32_t>(a + 1), APDAT, TDPTUR, TDPPMP, NAPP, NTDP, ndim10,
               QTOTAL, rest);
      }
    } else if (exchange_of(type) == Exchange::PowerAndHeat) {
      const double power = QTOTAL[a];
      const double dele = apdat(APDAT, napp, a, kDELE);
      const double delep = apdat(APDAT, napp, a, kDELEP);
      double own = 0.0;
      if (delep > 0.0) {
        own = power * delep / (delep + 1.0);
      } else if (dele >= 0.0) {
        own = dele;
      }
      rest += apdat(APDAT, napp, a, kDCAC) * (power - own);
    }
  }
  total = rest + genpow;
}

}  // namespace vorcalc
