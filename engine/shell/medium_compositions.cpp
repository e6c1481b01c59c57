// The composition helpers of the medium records: the water of a humid gas,
// element symbols turned into species, the system component list.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/shell/medium_records.h"

namespace vorcalc {

namespace {

using corvane::runtime::same_text;
using corvane::runtime::write_fmt;

constexpr std::string_view kErrorHead = "      ERROR ---> NAMELIST &MEDIUM: PIPE = ";
constexpr std::string_view kFree = "XXXXXXXX";

void missing_with_relhum(std::int32_t pipe, std::string_view key) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,A,A,/,A,/)", kErrorHead, pipe,
            "                 IF \"RELHUM\" HAS BEEN SPECIFIED (>0), THEN \"", key, "\" SHOULD",
            "                 ALSO BE GIVEN.");
  CNTERR();
}

}  // namespace

void HUMWAT(std::int32_t PIPE, double RELHUM, double PMIX, double TMIX, double& X, TextArray SPECIE,
            std::span<const double> fractions, std::int32_t k, bool& failed, double& xw, double& r) {
  if (RELHUM > 0.0) {
    failed = false;
    if (RELHUM > 1.0) {
      write_fmt(kUnitMessages, "(/,A,I3,/,A,E10.3,A,/,A,/)", kErrorHead, PIPE,
                "                 FOR A GAS MIXTURE IS SPECIFIED: \"RELHUM=", RELHUM, "\".",
                "                 \"RELHUM\" SHOULD HAVE A VALUE BETWEEN 0 AND 1.");
      CNTERR();
      failed = true;
    }
    if (!ISDEF(PMIX)) {
      missing_with_relhum(PIPE, "PMIX");
      failed = true;
    }
    if (!ISDEF(TMIX)) {
      missing_with_relhum(PIPE, "TMIX");
      failed = true;
    }
    if (failed) return;
    const double psat = PTXMED(TMIX, 0.5, 1.0, -1.0, PIPE);
    xw = ISDEF(psat) ? RELHUM * psat / PMIX : 1.0;
    if (xw >= 1.0) {
      // Above the boiling or the critical temperature there is no humid gas.
      write_fmt(kUnitMessages, "(/,A,I3,/,A,/,A,/)", kErrorHead, PIPE,
                "                 \"RELHUM\" AT \"TMIX\" AND \"PMIX\" GIVES A GAS OF WATER ONLY;",
                "                 NO WATER IS ADDED.");
      CNTERR();
      failed = true;
      return;
    }
  } else if (X > 0.0) {
    failed = false;
    GASRD();
    double dry = 0.0;
    for (std::int32_t j = 1; j < k; ++j) dry += fractions[static_cast<std::size_t>(j - 1)] * SPMM(SPECIE.view(j));
    X /= 1000.0;
    xw = X / (SPMM("H2O") / dry + X);
  } else {
    failed = true;
    return;
  }
  r = xw / (1.0 - xw);
}

void SPNORM(std::int32_t n, TextArray names, std::span<double> fractions, double WAMSFR, bool by_mass) {
  struct Element {
    std::string_view symbol, species;
  };
  static constexpr std::array<Element, 6> kElements = {
      {{"C", "C(S)"}, {"H", "H2"}, {"O", "O2"}, {"N", "N2"}, {"CL", "CL2"}, {"F", "F2"}}};
  bool water = false;
  for (std::int32_t s = 1; s <= n && static_cast<std::size_t>(s) <= names.size(); ++s) {
    const std::string_view name = names.view(static_cast<std::size_t>(s));
    const auto e = std::ranges::find_if(kElements, [&](const Element& x) { return same_text(name, x.symbol); });
    if (e != kElements.end()) {
      corvane::runtime::assign_text(names[static_cast<std::size_t>(s)], e->species);
      if (!by_mass && e->symbol != "C") fractions[static_cast<std::size_t>(s - 1)] /= 2.0;
      continue;
    }
    if (same_text(name, kFree)) {
      if (!ISDEF(WAMSFR) && !water) corvane::runtime::assign_text(names[static_cast<std::size_t>(s)], "H2O");
      return;
    }
    if (!ISDEF(WAMSFR) && same_text(name, "H2O")) water = true;
  }
}

std::span<SpeciesName> component_names(WorkArea& w) {
  static_assert(sizeof(SpeciesName) == 8 && alignof(SpeciesName) == 1, "names lie back to back");
  const std::span<char> chars = w.chars(cCOMPNM);
  return {reinterpret_cast<SpeciesName*>(chars.data()), chars.size() / sizeof(SpeciesName)};
}

std::int32_t component_position(std::string_view name, std::span<SpeciesName> COMPNM, std::int32_t& NCOMP) {
  const auto room = static_cast<std::int32_t>(std::min<std::size_t>(COMPNM.size(), kMaxComponents));
  for (std::int32_t k = 1; k <= NCOMP; ++k)
    if (same_text(COMPNM[static_cast<std::size_t>(k - 1)].view(), name)) return k;
  if (NCOMP >= room) return 0;
  COMPNM[static_cast<std::size_t>(NCOMP)] = SpeciesName(name);
  return ++NCOMP;
}

}  // namespace vorcalc
