#include "engine/workpairs/potassium_base.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/workpairs/potassium_checks.h"
#include "engine/workpairs/potassium_saturation.h"

namespace vorcalc {

using namespace potassium;

namespace {

constexpr double kMonomerMass = f32(39.102);  // g/mol

// Liquid enthalpy in Btu/lb at tF degrees Fahrenheit.
double liquid_enthalpy(double tF) {
  return f32(87.8783) + f32(0.2022) * tF - 2.177e-5 * tF * tF + 7.741e-9 * tF * tF * tF;
}

// Liquid entropy in Btu/(lb R) at TR degrees Rankine.
double liquid_entropy(double TR) {
  return f32(-0.9646) + f32(0.227126) * std::log(TR) - 6.4848e-5 * TR + 1.1589e-8 * TR * TR;
}

// The vapour at P atm and TR: mole and atom fractions and molar mass.
struct Association {
  double y1, y2, y4, M, phi1, phi2, phi4;
};

Association associate(double P, double TR) {
  Association a{};
  MOLFRA(P, TR, a.y1, a.y2, a.y4, a.M);
  FRCKAL(a.y1, a.y2, a.y4, a.phi1, a.phi2, a.phi4);
  return a;
}

// The saturated vapour at T, and the heat of vaporisation per lb in Btu:
// each species carries the monomer's vaporisation term per atom less its
// binding energy (13500 for the dimer, 34920 for the tetramer, Btu/lbmol).
struct Saturated {
  double P;  // atm
  Association a;
  double latent;  // Btu/lb
};

Saturated saturated_vapour(double T, double TR) {
  Saturated s{};
  s.P = PSLKAL(T) / kBarPerAtmosphere;
  s.a = associate(s.P, TR);
  const double dH = f32(21856.5) - f32(2.1734) * TR + 7.047e-4 * TR * TR - 1.6816e-7 * TR * TR * TR;
  s.latent = kRankinePerKelvin * (s.a.y1 * dH + s.a.y2 * (2.0 * dH - 13500.0) + s.a.y4 * (4.0 * dH - 34920.0)) / s.a.M;
  return s;
}

// Within 1e-4 of the saturation pressure the vapour is taken as saturated.
bool at_saturation(double P, double Psat) { return std::abs(P - Psat) / P < 1e-4; }

// x ln x of a mole fraction; a species that is absent adds nothing.
double mixing_term(double y) { return y > 0.0 ? y * std::log(y) : 0.0; }

void check(const double& p, const double& T, std::string_view name) {
  TCHKAL(T, name);
  PCHKAL(p, name);
}

}  // namespace

double potassium::liquid_density(double T) {
  return f32(841.5) - f32(0.2172) * T - 2.7e-5 * T * T + 4.77e-9 * T * T * T;
}

void MOLFRA(const double& P, const double& TR, double& y1, double& y2, double& y4, double& M) {
  const double a = std::exp(f32(12250.1) / TR - f32(8.9033)) * P;
  const double b = std::exp(f32(31694.6) / TR - f32(23.394)) * P * P * P;
  double y = f32(0.8);
  for (int step = 0; step < kStepLimit; ++step) {
    const double next = y - (b * y * y * y * y + a * y * y + y - 1.0) / (4.0 * b * y * y * y + 2.0 * a * y + 1.0);
    const bool converged = std::abs(next - y) / next <= 1e-6;
    y = next;
    if (converged) {
      y1 = y;
      y2 = a * y1 * y1;
      y4 = 1.0 - y1 - y2;
      M = kMonomerMass * (y1 + 2.0 * y2 + 4.0 * y4);
      return;
    }
  }
  corvane::runtime::write_fmt(kUnitMessages, "('0MAXIMUM OF 40 ITERATIONS IS REACHED IN SUBROUTINEMOLFRA')");
  fatal_end();
}

void FRCKAL(const double& y1, const double& y2, const double& y4, double& phi1, double& phi2, double& phi4) {
  const double D = y1 + 2.0 * y2 + 4.0 * y4;
  phi1 = y1 / D;
  phi2 = 2.0 * y2 / D;
  phi4 = 4.0 * y4 / D;
}

double HPTKAL(const double& p, const double& T, const std::int32_t& flag) {
  check(p, T, "HPTKAL  ");
  const double P = p / kBarPerAtmosphere, TR = rankine(T), tF = kRankinePerKelvin * T + 32.0;
  if (flag < 0) return f32(162.493) + f32(0.7104) * T + 1.0385e-3 * T * T;
  if (flag == 0) return kKJPerBtu * liquid_enthalpy(tF);
  const Saturated sat = saturated_vapour(T, TR);
  const double hgs = liquid_enthalpy(tF) + sat.latent;
  if (at_saturation(P, sat.P)) return kKJPerBtu * hgs;
  // Dissociation heats per atom of the dimer and tetramer, Btu/lb.
  const Association at = associate(P, TR);
  return kKJPerBtu * (hgs + f32(310.67) * (sat.a.phi2 - at.phi2) + f32(401.89) * (sat.a.phi4 - at.phi4));
}

double VPTKAL(const double& p, const double& T, const std::int32_t& flag) {
  check(p, T, "VPTKAL  ");
  if (flag < 0) return 1.0 / (864.0 - f32(0.24162) * T);
  if (flag == 0) return 1.0 / liquid_density(T);
  // Ideal gas of the mean molar mass: v = R T / (p M), p in Pa.
  const Association a = associate(p / kBarPerAtmosphere, rankine(T));
  return f32(8314.32) * (T + kKelvinOffset) / (p * (kMonomerMass * 1e5) * (a.y1 + 2.0 * a.y2 + 4.0 * a.y4));
}

double SPTKAL(const double& p, const double& T, const std::int32_t& flag) {
  check(p, T, "SPTKAL  ");
  const double P = p / kBarPerAtmosphere, TK = T + kKelvinOffset, TR = kRankinePerKelvin * TK;
  if (flag < 0) return f32(0.19474) + 2.077e-3 * TK + f32(0.143048) * std::log(TK);
  if (flag == 0) return kKJPerCalorie * liquid_entropy(TR);
  const Saturated sat = saturated_vapour(T, TR);
  const double sgs = liquid_entropy(TR) + sat.latent / TR;
  if (at_saturation(P, sat.P)) return kKJPerCalorie * sgs;
  // From saturation to P at constant T: the heat of the shifted
  // association over T, the ideal-gas pressure and mixing terms, and the
  // entropies of the dimer and tetramer reactions.
  const Association at = associate(P, TR);
  const Association& s = sat.a;
  const double R = f32(1.98718);
  const double mixing_sat = mixing_term(s.y1) + mixing_term(s.y2) + mixing_term(s.y4);
  const double mixing = mixing_term(at.y1) + mixing_term(at.y2) + mixing_term(at.y4);
  return kKJPerCalorie *
         (sgs + (f32(310.67) * (s.phi2 - at.phi2) + f32(401.89) * (s.phi4 - at.phi4)) / TR +
          R / s.M * (std::log(sat.P) + mixing_sat) - R / at.M * (std::log(P) + mixing) +
          (at.phi2 - s.phi2) * (24308.0 / TR - f32(17.66723)) / f32(78.204) +
          (at.phi4 - s.phi4) * (62893.0 / TR - f32(46.422)) / f32(156.408));
}

}  // namespace vorcalc
