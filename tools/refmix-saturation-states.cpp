// Writes the saturation states and ideal-gas heat capacity of a fluid's
// reference equation of state (engine/medalis/equations) in the form the
// CSD and corresponding-states fit of tools/refmix-fit reads
// (tools/refmix-data/<fluid>.txt): molar mass, critical point, lowest
// temperature of the equation, normal boiling point, saturation states
// from 0.4 Tc (or the equation's lowest temperature) to 0.97 Tc, and cp0
// from there to 1.5 Tc. Units: K, kPa, mol/L, kJ/kmol.
//
//   refmix-saturation-states NH3 > tools/refmix-data/NH3.txt
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"
#include "tools/reference_fluid.h"

namespace {

namespace hz = medalis::helmholtz;

constexpr int kSaturations = 61;
constexpr double kSaturationLow = 0.4;   // T/Tc of the first state, where the equation reaches it
constexpr double kSaturationTop = 0.97;  // T/Tc of the last state
constexpr double kIdealGasTop = 1.5;     // T/Tc of the last cp0, 10 K steps
constexpr double kAtmosphere = 101.325;  // kPa

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: refmix-saturation-states FLUID (NH3, R32, ...)\n");
    return 2;
  }
  const auto [found, fluid] = refmix_tools::reference_fluid(argv[1]);
  if (found == nullptr || fluid == 0 || found->bubble != nullptr) {
    std::fprintf(stderr, "%s: no pure fluid of the library with a reference equation\n", argv[1]);
    return 1;
  }
  const hz::Equation& e = *found;
  const hz::EquationOfState eos(e);
  const double Tc = eos.Tc();
  // The critical density is the equation's reducing density.
  const double rhoc = e.rhor > 0 ? e.rhor : e.rhor_mass / e.M;
  hz::Saturation boiling;
  if (!eos.saturation_p(kAtmosphere, boiling)) return 1;

  std::printf("# %s (fluid %d): saturation states and ideal-gas heat capacity\n"
              "# of the reference equation of state of %s (engine/medalis/equations),\n"
              "# written by tools/refmix-saturation-states.cpp.\n",
              argv[1], fluid, std::string(e.source).c_str());
  std::printf("fluid %d %s\n", fluid, argv[1]);
  std::printf("molar_mass %.5f   # kg/kmol\n", e.M);
  std::printf("critical %.4f %.2f %.6g   # K, kPa, mol/L\n", Tc, eos.pc(), rhoc);
  std::printf("triple %.3f   # K, the equation's lowest temperature\n", e.Tmin);
  std::printf("boiling %.3f   # K, at 101.325 kPa\n", boiling.liquid.T);
  std::printf("# saturation: T (K), p (kPa), liquid and vapour density (mol/L), enthalpy of vaporisation (kJ/kmol)\n");
  const double Tlow = std::max(kSaturationLow * Tc, e.Tmin);
  for (int i = 0; i < kSaturations; ++i) {
    // Rounded as written, so the state is the one the file names.
    const double T = std::round(100 * (Tlow + (kSaturationTop * Tc - Tlow) * i / (kSaturations - 1))) / 100;
    hz::Saturation sat;
    if (!eos.saturation_t(T, sat)) continue;
    std::printf("sat %.2f %.7g %.7g %.7g %.7g\n", T, sat.liquid.p, sat.liquid.rho, sat.vapour.rho,
                sat.vapour.h - sat.liquid.h);
  }
  std::printf("# ideal-gas heat capacity: T (K), cp0 (kJ/(kmol K))\n");
  for (double T = 10 * std::floor(Tlow / 10); T <= 10 * std::ceil(kIdealGasTop * Tc / 10); T += 10)
    std::printf("cp0 %.0f %.6g\n", T, eos.point(T, 1e-9).cp);
  return 0;
}
