#include "engine/gasmix/heating_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/gasmix/elements.h"
#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_water.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/water_content.h"
#include "platform/runtime/numeric.h"

namespace vorcalc {

namespace {

// The products of complete combustion, in this order.
constexpr std::int32_t kProducts = 11;
constexpr std::array<SpeciesName, kProducts> kCMBPRD = {"CO2", "H2O", "N2", "SO2", "AR", "O2",
                                                         "HCL", "HF",  "HE", "BR2", "NE"};
enum Product : std::size_t { kCO2, kH2O, kN2, kSO2, kAR, kO2, kHCL, kHF, kHE, kBR2, kNE };

// Positions in the species file's element list.
enum Element : std::size_t { C = 1, Ar = 2, Cl = 4, F = 5, Br = 6, O = 7, S = 8, H = 9, N = 10, He = 11, Ne = 12 };
// The three elements whose components are ash: burnt neither for oxygen
// nor into products, they only dilute the fuel.
constexpr std::size_t kAshFirst = 13, kAshLast = 15;

// Moles of O2 that one atom of the element needs for complete combustion.
constexpr std::array<double, kMaxElements> kDemand = [] {
  std::array<double, kMaxElements> d{};
  d[C - 1] = 1.0;
  d[O - 1] = -0.5;
  d[S - 1] = 1.0;
  d[H - 1] = 0.25;
  d[12] = 1.0;
  d[13] = 0.75;
  d[14] = 0.75;
  return d;
}();

constexpr double kExcessOxygen = 1.1;
constexpr double kPureWater = 1e-5;
constexpr double kReferencePressureDefault = 1.01325;  // bar
constexpr double kReferenceTemperatureDefault = 25.0;  // degrees Celsius

// The work composition over the products, NLIN = 2: row 1 the oxidant,
// row 2 the products, row 7 (2 + 5) the products after condensation.
constexpr std::int32_t kWorkLines = 2;
constexpr std::size_t kWorkRows = kWorkLines + 7;
constexpr std::int32_t kOxidant = 1, kProductRow = 2;

struct Work {
  std::array<double, kWorkRows * kProducts> fractions{};
  std::array<double, kWorkRows> molar_masses{};
  std::array<std::int32_t, kProducts> positions{};
  std::array<std::int32_t, kMaxElements * kProducts> counts{};

  double& x(std::int32_t row, std::size_t product) {
    return fractions[product * kWorkRows + static_cast<std::size_t>(row - 1)];
  }
  void molar_mass(std::int32_t row) { MIXMM(row, fractions, positions, kWorkLines, kProducts, molar_masses); }
  // The specific enthalpy of a work row at the reference state (kJ/kg).
  double h(std::int32_t row, double p, double T) {
    return GASPRP(kSelectH, p, T, row, kCMBPRD, fractions, molar_masses, positions, kProducts, kWorkLines);
  }
  // Element amounts of a work row.
  std::array<double, kMaxElements> elements(std::int32_t row) {
    std::array<double, kMaxElements> amount{};
    for (std::size_t k = 0; k < kProducts; ++k)
      for (std::size_t e = 0; e < kMaxElements; ++e)
        amount[e] += x(row, k) * counts[k * kMaxElements + e];
    return amount;
  }
};

}  // namespace

void HEATVL(std::int32_t NLIN, std::int32_t NCOMP, std::span<const SpeciesName> CMPNAM, std::span<double> CMPFRC,
            std::span<double> PIPMM, std::span<const std::int32_t> CMPIDX, std::span<double> PIPLHV,
            std::span<double> PIPHHV, std::span<const double> MEDCOD, double PENV, double TENV,
            std::int32_t HEAVAL) {
  const bool environment = HEAVAL == 1 || HEAVAL == 2;
  const double pr = environment ? PENV : kReferencePressureDefault;
  const double Tr = environment ? TENV : kReferenceTemperatureDefault;

  Work work;
  for (std::int32_t k = 1; k <= kProducts; ++k) SPINDX(k, kCMBPRD, work.positions);
  ELMMAT(kCMBPRD, kProducts, work.counts);
  work.x(kOxidant, kO2) = 1.0;
  work.molar_mass(kOxidant);
  const double Mw = SPMM("H2O");
  const double latent = mixture_water_latent_heat(Tr);
  const std::array<double, kMaxElements> oxidant = work.elements(kOxidant);
  double supply = 0.0;
  for (std::size_t e = 0; e < kMaxElements; ++e) supply -= kDemand[e] * oxidant[e];

  const auto ncomp = static_cast<std::size_t>(std::max(NCOMP, 0));
  std::vector<std::int32_t> counts(kMaxElements * ncomp);
  ELMMAT(CMPNAM, NCOMP, counts);
  const auto atoms = [&](std::size_t i, std::size_t e) { return counts[i * kMaxElements + e - 1]; };
  const auto ash = [&](std::size_t i) {
    for (std::size_t e = kAshFirst; e <= kAshLast; ++e)
      if (atoms(i, e) != 0) return true;
    return false;
  };
  const auto rows = static_cast<std::size_t>(NLIN) + 7;
  std::vector<double> saved(ncomp);

  for (std::int32_t w = 1; w <= NLIN; ++w) {
    const auto pipe = static_cast<std::size_t>(w - 1);
    const std::int32_t code = corvane::runtime::NINT(MEDCOD[pipe]);
    if (code != 1 && code != 2) {
      PIPLHV[pipe] = PIPHHV[pipe] = 0.0;
      continue;
    }
    const auto x = [&](std::size_t i) -> double& { return CMPFRC[i * rows + pipe]; };
    for (std::size_t i = 0; i < ncomp; ++i) saved[i] = x(i);
    const auto restore = [&] {
      for (std::size_t i = 0; i < ncomp; ++i) x(i) = saved[i];
      MIXMM(w, CMPFRC, CMPIDX, NLIN, NCOMP, PIPMM);
    };

    // The water of a gas and the ash come out; what is left burns.
    double WF = 0.0, ASH = 0.0;
    bool removed = false, pure_water = false;
    for (std::size_t i = 0; i < ncomp && !pure_water; ++i) {
      if (code == 1 && CMPNAM[i] == "H2O") {
        if (std::abs(x(i) - 1.0) <= kPureWater) {
          pure_water = true;
        } else if (x(i) > 0.0) {
          WF = x(i);
          x(i) = 0.0;
          removed = true;
        }
      }
      if (ash(i)) {
        ASH += x(i);
        x(i) = 0.0;
        removed = true;
      }
    }
    if (pure_water || WF + ASH >= 1.0) {
      PIPLHV[pipe] = PIPHHV[pipe] = 0.0;
      if (removed) restore();
      continue;
    }
    const double burnt = 1.0 - WF - ASH;
    if (removed) {
      for (std::size_t i = 0; i < ncomp; ++i) x(i) = std::min(1.0, x(i) / burnt);
      MIXMM(w, CMPFRC, CMPIDX, NLIN, NCOMP, PIPMM);
    }

    // Elements and oxygen demand per mole of the dry, ash-free mixture;
    // the products of burning it with the oxidant.
    std::array<double, kMaxElements + 1> P{};  // by element position, from 1
    double demand = 0.0;
    for (std::size_t i = 0; i < ncomp; ++i)
      for (std::size_t e = 1; e <= kMaxElements; ++e) {
        P[e] += atoms(i, e) * x(i);
        demand += x(i) * kDemand[e - 1] * atoms(i, e);
      }
    const double lambda = std::max(0.0, demand / supply);
    for (std::size_t e = 1; e <= kMaxElements; ++e) P[e] += kExcessOxygen * lambda * oxidant[e - 1];
    std::array<double, kProducts> moles{};
    moles[kCO2] = P[C];
    moles[kH2O] = (P[H] - P[Cl] - P[F]) / 2.0;
    moles[kN2] = P[N] / 2.0;
    moles[kSO2] = P[S];
    moles[kAR] = P[Ar];
    moles[kO2] = (P[O] - 2.0 * P[C] - 2.0 * P[S] - moles[kH2O]) / 2.0;
    moles[kHCL] = P[Cl];
    moles[kHF] = P[F];
    moles[kHE] = P[He];
    moles[kBR2] = P[Br] / 2.0;
    moles[kNE] = P[Ne];
    double Q = 0.0;
    for (const double m : moles) Q += m;
    for (std::size_t k = 0; k < kProducts; ++k) work.x(kProductRow, k) = Q > 0.0 ? std::min(1.0, moles[k] / Q) : 0.0;
    work.molar_mass(kProductRow);
    const double yw = work.x(kProductRow, kH2O);

    if (code == 1) {
      // kJ per mole of the dry, ash-free mixture.
      const double products = work.h(kProductRow, pr, Tr) * work.molar_masses[kProductRow - 1] * Q;
      const double fuel =
          GASPRP(kSelectH, pr, Tr, w, CMPNAM, CMPFRC, PIPMM, CMPIDX, NCOMP, NLIN) * PIPMM[pipe];
      const double oxygen = work.h(kOxidant, pr, Tr) * work.molar_masses[kOxidant - 1] * kExcessOxygen * lambda;
      const double dH = fuel - products + oxygen;
      if (yw > 0.0) {
        std::int32_t row = 0;
        double condensed = 0.0, ps = 0.0;
        H2OCND(pr, Tr, kProductRow, kCMBPRD, work.fractions, work.molar_masses, work.positions, kProducts, kWorkLines,
               row, condensed, ps);
        const double f = condensed / yw;
        const double L = yw * latent * Mw * Q;
        PIPLHV[pipe] = (dH - f * L) * burnt;
        PIPHHV[pipe] = (dH + (1.0 - f) * L) * burnt;
      } else {
        PIPLHV[pipe] = PIPHHV[pipe] = dH * burnt;
      }
    }
    if (removed) restore();

    if (PIPMM[pipe] <= 0.0) continue;
    if (code == 1) {
      PIPLHV[pipe] /= PIPMM[pipe];
      PIPHHV[pipe] /= PIPMM[pipe];
    } else {
      // A fuel keeps its lower value; its moisture burns into product water.
      PIPHHV[pipe] = yw * latent * Mw * (1.0 - ASH) * Q / PIPMM[pipe] + PIPLHV[pipe];
    }
  }
}

}  // namespace vorcalc
