#include "engine/gasmix/ash_split.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

// Components that never react.
constexpr std::array<SpeciesName, 6> kAsh = {"AL2O3(S)", "AL2O3(L)", "FE2O3(S)", "SIO2", "SIO2(S)", "SIO2(L)"};

bool is_ash(const SpeciesName& name) { return std::find(kAsh.begin(), kAsh.end(), name) != kAsh.end(); }

// The first estimate of the reacting products.
struct Estimate {
  SpeciesName name;
  double x;
};
const std::array<Estimate, 5> kFirstEstimate = {{{"H2", f32(0.3)}, {"N2", f32(0.3)}, {"CO", f32(0.3)},
                                                 {"H2O", f32(0.05)}, {"CO2", f32(0.05)}}};

std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// Warnings 3.21 and 3.22: more asked of a component than the inlet brings.
void warn_too_much(const char* head, const char* sent_to, const SpeciesName& name, double asked, double available,
                   std::int32_t apparatus) {
  write_fmt(kUnitMessages, "(/,A,A,A,F8.3,A,/,A,A,F8.3,A,/,A,I3,A,/)", head, name.trim(), "):", asked,
            " MOLES/KG FUEL,", "                   IS LARGER THAN AVAILABLE AMOUNT.", sent_to, available,
            " MOLES/KG FUEL", "                   (APPARATUS NUMBER ", apparatus, ").");
}

void warn_all_ash(const SpeciesName& name, double c, std::int32_t apparatus) {
  write_fmt(kUnitMessages, "(/,A,A,A,/,A,A,F8.3,A,A,I3,A,/)", " 3.17 WARNING ---> MAXIMUM POSSIBLE ASHCOMPONENT (",
            name.trim(), ") IS SEND TO THE", "                   ASH LINK OF THE GASIFIER OR", " COMBUSTOR:", c,
            " MOLES/KG FUEL", " (APPARATUS NUMBER ", apparatus, ").");
}

void warn_no_ash_outlet(std::int32_t apparatus) {
  write_fmt(kUnitMessages, "(/,A,A,I3,A,/,A,A,/,A,A,/)", " 3.18 WARNING ---> NO ASHLINK AT GASIFIER OR COMBUSTOR,",
            " (APPARATUS NUMBER ", apparatus, "),", "                   BUT COMPONENTS ARE GIVEN IN",
            " NAMELIST &NONCEC.", "                   INPUT OF NAMELIST &NONCEC IS", " IGNORED !");
}

}  // namespace

void ASHNRC(std::int32_t NLIN, std::int32_t ninlets, std::span<const std::int32_t> inlets, std::int32_t product,
            std::span<const double> bypass, std::span<const double> ash, std::span<const SpeciesName> names,
            std::span<double> compositions, std::int32_t MAXCOM, std::span<const double> ratios,
            std::span<double> molar_masses, std::int32_t ncomp, bool ash_outlet, double& A, double& B, double& R,
            double& S, std::span<double> reacting, std::int32_t apparatus, std::int32_t MAINIT,
            std::span<const std::int32_t> positions) {
  const std::size_t lines = count(NLIN), rows = lines + 7, columns = count(MAXCOM), n = count(ncomp);
  // Rows from 1, components from 0.
  auto x = [&](std::size_t row, std::size_t k) -> double& { return compositions[k * rows + row - 1]; };
  const std::size_t estimate = lines + 1, passing = lines + 2, ashes = lines + 3;

  A = B = R = S = 0.0;
  std::fill_n(reacting.begin(), columns, 0.0);
  for (std::size_t k = 0; k < columns; ++k) x(estimate, k) = x(passing, k) = x(ashes, k) = 0.0;
  molar_masses[estimate - 1] = molar_masses[passing - 1] = molar_masses[ashes - 1] = 0.0;

  // An inlet's fraction rows, mole fractions of its mixture.
  std::array<double, kMaxSpecies> to_bypass{}, to_ash{};
  const auto row_of = [&](std::span<const double> fractions, std::size_t pipe, std::span<double> out) {
    const bool by_mass = fractions[columns * lines + pipe - 1] == 1.0;
    for (std::size_t k = 0; k < n; ++k) {
      const double f = fractions[k * lines + pipe - 1];
      out[k] = by_mass ? f * molar_masses[pipe - 1] / GASDATA.molar_mass(positions[k]) : f;
    }
  };

  double all_ratios = 0.0;
  for (std::size_t i = 0; i < count(ninlets); ++i) {
    const auto pipe = static_cast<std::size_t>(inlets[i]);
    const double r = ratios[i];
    all_ratios += r;
    row_of(bypass, pipe, to_bypass);
    row_of(ash, pipe, to_ash);
    const double per_mole = r / molar_masses[pipe - 1];
    for (std::size_t k = 0; k < n; ++k) {
      const double c = x(pipe, k) * per_mole;
      double b = to_bypass[k] * per_mole;
      double a = to_ash[k] * per_mole;
      const auto send = [&](std::size_t row, double& sum, double amount) {
        x(row, k) += amount;
        sum += amount;
      };
      if (is_ash(names[k]) && c != 0.0) {
        if (!ash_outlet) {
          send(passing, B, c);
        } else if (a != 0.0) {
          if (a > c) {
            warn_all_ash(names[k], c, apparatus);
            a = c;
          }
          send(ashes, A, a);
          send(passing, B, c - a);
        } else if (b != 0.0) {
          b = std::min(b, c);
          send(passing, B, b);
          send(ashes, A, c - b);
        } else {
          send(ashes, A, c);
        }
        continue;
      }
      double rest = c;
      if (b != 0.0) {
        if (b > c) {
          warn_too_much(" 3.21 WARNING ---> AMOUNT OF NON-REACTING COMPONENT (", " MAX SENT TO BYPASS:", names[k], b, c,
                        apparatus);
          b = c;
        }
        if (names[k] == "C(S)" || names[k] == "S") S += b;
        send(passing, B, b);
        rest = c - b;
      }
      if (a != 0.0) {
        if (!ash_outlet) {
          warn_no_ash_outlet(apparatus);
          a = 0.0;
        } else if (a > rest) {
          warn_too_much(" 3.22 WARNING ---> AMOUNT OF ASH COMPONENT (", " MAX SENT TO ASH PIPE:", names[k], a, rest,
                        apparatus);
          a = rest;
        }
        send(ashes, A, a);
        rest -= a;
      }
      reacting[k] += rest;
      R += rest;
    }
  }

  for (std::size_t k = 0; k < n; ++k) {
    if (R != 0.0) reacting[k] /= R;
    if (B != 0.0) x(passing, k) /= B;
    if (A != 0.0) x(ashes, k) /= A;
  }
  const auto lin = static_cast<std::int32_t>(lines);
  if (B != 0.0) MIXMM(lin + 2, compositions, positions, lin, ncomp, molar_masses);
  if (A != 0.0) MIXMM(lin + 3, compositions, positions, lin, ncomp, molar_masses);

  if (MAINIT == 0) {
    for (std::size_t k = 0; k < n; ++k)
      for (const Estimate& e : kFirstEstimate)
        if (names[k] == e.name) x(estimate, k) = e.x;
  } else {
    // The product gas per unit of the reference inlet; without any, the
    // product pipe's composition stands as it is.
    const double gas = all_ratios - A * molar_masses[ashes - 1];
    const auto p = static_cast<std::size_t>(product);
    const double f = gas > 0.0 ? B * molar_masses[p - 1] / gas : 0.0;
    for (std::size_t k = 0; k < n; ++k) x(estimate, k) = std::max(0.0, x(p, k) - f * x(passing, k));
  }
  MIXMM(lin + 1, compositions, positions, lin, ncomp, molar_masses);
}

}  // namespace vorcalc
