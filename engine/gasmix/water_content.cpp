#include "engine/gasmix/water_content.h"

#include <algorithm>

#include "engine/gasmix/species.h"
#include "engine/gasmix/sublimation.h"
#include "platform/runtime/format.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;
constexpr int kMessageUnit = 13;
constexpr double kCoalMoles = 76.7039;  // moles in a kilogram of the dry standard coal

void warn_not_fraction(double w) {
  write_fmt(kMessageUnit, "(/,A,F8.5,A,/,A,/)", " 3.81 WARNING ---> WAMSFR = ", w, " IS IGNORED (IS NOT A FRACTION).",
            "                   WAMSFR MUST BE BETWEEN 0 AND 1 !");
}

void warn_not_by_mass(double w) {
  write_fmt(kMessageUnit, "(/,A,F8.5,A,/,A,/,A,/,A,/)", " 3.82 WARNING ---> WAMSFR = ", w,
            " IS IGNORED, AS COAL IS NOT SPECIFIED", "                   AS A MASSFRACTION.",
            "                   WITH SPECIFIED MOLEFRACTION OF COAL, WAMSFR MUST BE",
            "                   SUBSTITUTED BY HAND !");
}

void warn_capped() {
  write_fmt(kMessageUnit, "(/,A,/,A,/,A,/)", " 3.83 WARNING ---> SUBSTITUTION OF MAXIMUM POSSIBLE VALUE OF WAMSFR.",
            "                   DECREASE WAMSFR OR INCREASE NUMBER OF COMPONENTS",
            "                   O ,O2 ,H OR H2 !");
}

void warn_no_h_or_o(double w) {
  write_fmt(kMessageUnit, "(/,A,F8.5,A,/,A,/)", " 3.84 WARNING ---> WAMSFR = ", w, " IS IGNORED.",
            "                   NO ELEMENTS H OR O IN COAL COMPOSITION !");
}

void warn_water_added() {
  write_fmt(kMessageUnit, "(/,A,/)", " 3.85 WARNING ---> WATER COMPONENT HAS BEEN ADDED TO COAL COMPOSITION !");
}

// Moves nw moles of water per the composition's moles out of its hydrogen
// and oxygen; the amount is capped by what the two can give.
void moisture_by_mass(std::span<double> f, std::span<SpeciesName> names, std::int32_t& ncomp, double w,
                      double sm, double& s) {
  double nw = sm * w / kWaterMolarMass;
  int ih = -1, io = -1, iw = -1;
  double nh = 0.0, no = 0.0;
  for (int i = 0; i < ncomp; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (names[k] == "H2") {
      ih = i;
      nh = f[k];
      if (nw > nh) {
        nw = 2.0 * no;
        if (nh > 2.0 * no && io >= 0) {
          warn_capped();
          nh = 2.0 * no;
        } else {
          nw = nh;
        }
      }
    } else if (names[k] == "O2") {
      io = i;
      no = f[k];
      if (nw > 2.0 * no) {
        if (2.0 * no > nh && ih >= 0) {
          warn_capped();
          nw = nh;
        } else {
          nw = 2.0 * no;
        }
      }
    } else if (names[k] == "H2O") {
      iw = i;
    }
  }
  if (no == 0.0 || nh == 0.0) {
    warn_no_h_or_o(w);
    return;
  }
  if (iw < 0) {
    // The water needs a component of its own; without room it stays where it is.
    if (static_cast<std::size_t>(ncomp) >= std::min(names.size(), f.size())) {
      warn_no_h_or_o(w);
      return;
    }
    iw = ncomp++;
    names[static_cast<std::size_t>(iw)] = SpeciesName("H2O");
    f[static_cast<std::size_t>(iw)] = 0.0;
  }
  f[static_cast<std::size_t>(ih)] -= nw;
  f[static_cast<std::size_t>(io)] -= nw / 2.0;
  if (f[static_cast<std::size_t>(iw)] == 0.0) warn_water_added();
  f[static_cast<std::size_t>(iw)] += nw;
  s -= nw / 2.0;
}

}  // namespace

void FUELH2O(std::span<double> fractions, bool by_mass, bool to_mass, bool normalise, double& WAMSFR,
             std::string_view defaul, std::span<SpeciesName> names, std::int32_t& ncomp) {
  GASRD();
  const auto n = static_cast<std::size_t>(std::max(ncomp, 0));
  double sm = 0.0, s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sm += fractions[i];
    if (by_mass || to_mass) {
      if (const int p = species_position(names[i].view()); p != 0) {
        const double mm = GASDATA.molar_mass(p);
        fractions[i] = by_mass ? fractions[i] / mm : fractions[i] * mm;
      }
    }
    s += fractions[i];
  }

  if (given_above_marker(WAMSFR)) {
    const bool coal = corvane::runtime::same_text(defaul, "STANCOAL");
    if (WAMSFR < 0.0 || WAMSFR > 1.0 || (coal && !by_mass && WAMSFR == 1.0)) {
      // A coal of nothing but water has no dry part to scale.
      warn_not_fraction(WAMSFR);
    } else if (by_mass) {
      moisture_by_mass(fractions, names, ncomp, WAMSFR, sm, s);
    } else if (coal) {
      const auto water = std::ranges::find(names.first(n), SpeciesName("H2O"));
      if (water != names.begin() + static_cast<std::ptrdiff_t>(n)) {
        double& fw = fractions[static_cast<std::size_t>(water - names.begin())];
        WAMSFR = 0.9 * WAMSFR / (1.0 - WAMSFR);
        const double nw = WAMSFR * s / kWaterMolarMass;
        const double old = fw;
        fw = nw / (kCoalMoles + nw);
        s += fw - old;
      }
    } else {
      warn_not_by_mass(WAMSFR);
    }
  }

  if (normalise)
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(ncomp, 0)); ++i) fractions[i] /= s;
}

void H2OCND(double p, double T, std::int32_t pipe, std::span<const SpeciesName> names, std::span<double> CMPFRC,
            std::span<double> PIPMM, std::span<const std::int32_t> CMPIDX, std::int32_t ncomp, std::int32_t NLIN,
            std::int32_t& row, double& condensed, double& ps) {
  row = pipe;
  condensed = 0.0;
  ps = water_saturation_pressure(T);
  if (!ISDEF(ps)) return;
  const auto rows = static_cast<std::size_t>(NLIN) + 7;
  const auto cell = [&](std::int32_t r, std::int32_t c) -> double& {
    return CMPFRC[static_cast<std::size_t>(c - 1) * rows + static_cast<std::size_t>(r - 1)];
  };
  std::int32_t water = 0;
  for (std::int32_t c = 1; c <= ncomp; ++c)
    if (names[static_cast<std::size_t>(c - 1)] == "H2O" && cell(pipe, c) > 0.0) water = c;
  if (water == 0) return;
  const double y = cell(pipe, water);
  if (ps > y * p || ps == p) return;
  const double v = (1.0 - y) / (1.0 - ps / p);
  if (y < 1.0) {
    row = NLIN + 5;
    for (std::int32_t c = 1; c <= ncomp; ++c) cell(row, c) = cell(pipe, c) / v;
    cell(row, water) = ps / p;
  }
  MIXMM(row, CMPFRC, CMPIDX, NLIN, ncomp, PIPMM);
  condensed = 1.0 - v;
}

}  // namespace vorcalc
